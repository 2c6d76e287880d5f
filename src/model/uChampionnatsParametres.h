#pragma once
// The championship parameters of the current championship (its structure
// and identifier), over aChampionnatsParametres.

#include "core/aChampionnatsParametres.h"

#include <QString>

// The default when the value is empty, missing, or the query fails.
QString getCurrentChampionnatParametre(const QString &sKey, const QString &sDefault);
// The default also when the value is not a number.
int getCurrentChampionnatParametreInt(const QString &sKey, int nDefault);
// Database errors reach the caller.
void setCurrentChampionnatParametre(const QString &sKey, const QString &sValue);
