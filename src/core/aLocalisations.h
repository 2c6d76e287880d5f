#pragma once
// LOCALISATIONS: the places of the competition days.

#include <QString>

bool insertOrUpdateLocalisation(int nId, const QString &sAdresse, const QString &sCodePostal, const QString &sVille);
