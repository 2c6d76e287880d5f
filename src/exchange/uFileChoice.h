#pragma once
// The file and folder choices of the exchanges, asked through the window
// layer, which installs real dialogs; tests install answers of their own.
// Without a window every choice is cancelled. The wait box steps aside while a
// choice is asked.

#include <QString>

#include <functional>

struct TFileChoice {
    // The chosen file, empty when cancelled; filter as "Fichier d'import (*.csv)".
    std::function<QString(const QString &caption, const QString &filter)> open;
    // The same, starting in that folder; without it, `open`.
    std::function<QString(const QString &caption, const QString &sDir, const QString &filter)> openIn;
    // The chosen file, empty when cancelled; proposes sFileName.
    std::function<QString(const QString &caption, const QString &sFileName, const QString &filter)> save;
    // The chosen folder, empty when cancelled.
    std::function<QString(const QString &caption)> folder;
};

TFileChoice &fileChoice();
QString chooseOpenFile(const QString &caption, const QString &filter);
QString chooseOpenFileIn(const QString &caption, const QString &sDir, const QString &filter);
QString chooseSaveFile(const QString &caption, const QString &sFileName, const QString &filter);
QString chooseFolder(const QString &caption);
