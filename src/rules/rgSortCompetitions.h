#pragma once
// Sort keys of competitions and events in the order of each sport (young
// to old, girls before boys, events in programme order) rather than by
// label: the rank of the first known word found in the label, on 3 digits;
// "999*****" + label when the kind has words but none is found; "---*****"
// + label when the kind has none. As text, "---" keys come first, then the
// ranks, then the "999" keys. Each sport registers its kinds' words at start-up.

#include "core/uChampionnatSports.h"

#include <QString>

#include <vector>

// A word and its rank; -1 for its position in the list.
struct TSortWord {
    const char *word;
    int rank = -1;
};
using TSortWords = std::vector<TSortWord>;

struct TKindSortWords {
    TSortWords competitions, epreuves;
    // while a championship of the kind is current, a competition label is read
    // with one space appended, whatever the kind asked, so that "BF " finds "BF"
    bool competitionEspace = false;
};

void registerKindSortWords(eChampionnatSports kind, TKindSortWords words);

// For the kind of the current championship.
QString getSortCompetitionString(const QString &sCompetition);
QString getSortEpreuveString(const QString &sEpreuve);

// The label is read as the current kind says (competitionEspace).
QString getSortCompetitionStringWithSport(const QString &sCompetition, eChampionnatSports kind);
QString getSortEpreuveStringWithSport(const QString &sEpreuve, eChampionnatSports kind);
