#pragma once
// The platform's result texts of a plain swimming championship: one text per
// competition, individuals or relays, from the entries' best round values.

#include <QString>

class TCompetition;
class TInscription;
class TInscriptions;

// What an entry sends: its best time of all rounds, and the place of the
// last round the rounds mode counts (99999999 for none of either).
struct recNatationBestValues {
    int place = 99999999;
    int temps = 99999999;
    QString info; // "Perf : SERIE Place : FINALE A"; empty without a time
};

recNatationBestValues getBestValues(const TInscription &inscription, int nModeTour);
// "0" for no time, else the time's text.
QString formatBestPerf(int nTemps);

// The texts of one competition, from entries already loaded (those of that competition).
QString prepareResultatsNatationIndividuel(const TInscriptions &inscriptions, int nModeTour);
QString prepareResultatsNatationRelais(const TInscriptions &inscriptions, int nModeTour);
// The active entries of the competition, loaded for it, in the layout its relay flag asks.
QString prepareResultatsNatation(const TCompetition &competition);
