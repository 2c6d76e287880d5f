#pragma once
// Performances as texts. Times are HHMMSSCC integers (hours, minutes,
// seconds, hundredths), distances and heights centimetres; -9999 is no value.

#include "core/uConstantes.h"

#include <QString>

enum eModeConvert { emc_Screen = 0, emc_JSON = 1 };

// 10520 gives 1' 05" 20; in JSON mode 1'05\"20.
QString convertIntegerToDisplayChrono(int value, eModeConvert mode = emc_Screen);
// 1234 gives 12,34 m; in JSON mode 12 m34.
QString convertIntegerToDisplayDistance(int value, eModeConvert mode = emc_Screen);
QString convertIntegerToDisplayHauteur(int value, eModeConvert mode = emc_Screen);
// By the event group: "SAUTS" height, "LANCERS" distance, "COURSES" time.
QString convertIntegerToDisplayGroup(int value, eModeConvert mode, const QString &groupe);
QString convertIntegerToDisplayTypePerformance(int value, enumTypePerformance type);
QString convertIntegerToRelaisGenre(int filles, int garcons);

// Time integers as counts.
qint64 convertInputToMilliSeconde(int value); // comparable count; 0 for no value
int convertResultatMsChronoToMs(int value);   // hundredths of a second
int convertResultatMsChronoToSeconds(int value);
int convertResultatMsToMsChrono(int hundredths);
int convertSecChronoToInput(int seconds); // HHMMSS
int substractSecondesToMsChrono(int value, int seconds);
