#pragma once
// Sort keys of competition and event labels, in the order of each kind's
// programme. Until the kinds' word lists are in place every label gets the
// key of a kind without list: "---*****" followed by the label, so that
// lists sort by label.

#include "core/uChampionnatSports.h"

#include <QString>

QString getSortCompetitionString(const QString &sLabel);
QString getSortCompetitionStringWithSport(const QString &sLabel, eChampionnatSports kind);
QString getSortEpreuveString(const QString &sLabel);
QString getSortEpreuveStringWithSport(const QString &sLabel, eChampionnatSports kind);
