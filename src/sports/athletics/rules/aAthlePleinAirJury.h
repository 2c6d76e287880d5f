#pragma once
// The outdoor athletics jury: one value per role, at the date origin of the
// championship jury store (core/aChampionnatsJury).

#include "core/aChampionnatsJury.h"

TDateTime athlePleinAirJuryDateReference();
bool existAthlePleinAirJuryParametre(const QString &sStructureNumec, int nChampionnatId, const QString &sKey,
                                     TDateTime dtReference);
QString getAthlePleinAirJuryParametre(const QString &sStructureNumec, int nChampionnatId, const QString &sKey,
                                      TDateTime dtReference);
bool setAthlePleinAirJuryParametre(const QString &sStructureNumec, int nChampionnatId, const QString &sKey,
                                   const QString &sValue, TDateTime dtReference);
// "_" a blank, "4" an apostrophe, "*" a degree sign, lower case with a capital first letter.
QString athlePleinAirJuryKeyToStr(const QString &sKey);
