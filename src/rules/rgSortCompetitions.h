#pragma once
// Sort keys of competitions and events in the order of each sport (young
// to old, girls before boys, events in programme order) rather than by
// label: the rank of the first known word found in the label, on 3 digits;
// "999*****" + label when the kind has words but none is found; "---*****"
// + label when the kind has none. As text, "---" keys come first, then the
// ranks, then the "999" keys.

#include "core/uChampionnatSports.h"

#include <QString>

// For the kind of the current championship.
QString getSortCompetitionString(const QString &sCompetition);
QString getSortEpreuveString(const QString &sEpreuve);

// In an indoor triathlon current championship a competition label is read
// with one space appended, whatever the kind asked, so that "BF" finds "BF ".
QString getSortCompetitionStringWithSport(const QString &sCompetition, eChampionnatSports kind);
QString getSortEpreuveStringWithSport(const QString &sEpreuve, eChampionnatSports kind);
