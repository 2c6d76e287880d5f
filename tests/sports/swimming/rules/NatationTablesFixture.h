#pragma once
// Small table files written for a test in the temporary data folder, so
// that a case shows the rows it is about.

#include "support/TestDatabase.h"

#include <QDir>
#include <QFile>
#include <QString>

// Writes the text to a file of the data folder; answers its path.
inline QString writeTablesFile(const QString &name, const QString &text)
{
    QString path = QDir(testDataFolder()).filePath(name);
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return {};
    file.write(text.toUtf8());
    return path;
}
