#pragma once
// NIVEAUX: the championship levels.

#include <QString>

bool insertOrUpdateNiveau(int nId, const QString &sLibelle);
