#pragma once
// The platform's result texts of a plain swimming championship: one text per
// competition, individuals or relays, from the entries' best round values.

#include <QString>

class TCompetition;
class TInscription;
class TInscriptions;

// What an entry sends: its best time of all rounds, and the place of the
// last round the rounds mode counts (99999999 for none of either). A round
// with a state gives neither.
struct recNatationBestValues {
    int place = 99999999;
    int temps = 99999999;
    QString info; // "Perf : SERIE Place : FINALE A"; empty without a time
};

recNatationBestValues getBestValues(const TInscription &inscription, int nModeTour);
// "0" for no time, else the time's text.
QString formatBestPerf(int nTemps);

// Whether the entry has a time in one of its rounds. An entry without one is
// not ranked and sends nothing: the service takes a time, not a state, and the
// results print leaves him out too (a state is printed, never ranked).
bool natationASwimTime(const TInscription &inscription, int nModeTour);

// The texts of one competition, from entries already loaded (those of that
// competition); a relay is sent with every member once one has a time.
QString prepareResultatsNatationIndividuel(const TInscriptions &inscriptions, int nModeTour);
QString prepareResultatsNatationRelais(const TInscriptions &inscriptions, int nModeTour);
// The active entries of the competition, loaded for it, in the layout its relay flag asks.
QString prepareResultatsNatation(const TCompetition &competition);
