/*
 * Reads a swimmer's record by round, so that callers pass a round number instead of choosing
 * between the heats and the two finals themselves. The simple getters hand a small field reader to
 * fieldOf or secondOf, which pick the right part of the record and answer 0 when there is none.
 * Reference values come from the stage before: the entry's own reference for the heats, the heats
 * for the finals. The remaining functions decide which rounds may be opened, whether an entry
 * still counts in a round, and how a state is worded.
 */
#include "sports/swimming/rules/rgNatationGet.h"

#include "core/aCompetitionsParametres.h"
#include "core/aResultats.h"
#include "core/uConstantes.h"
#include "model/uChampionnats.h"
#include "model/uInscriptions.h"
#include "sports/swimming/rules/uNatationInscription.h"
#include "sports/swimming/rules/uNatationResultatCodes.h"

namespace {

// The round's part of the record, nullptr outside the three rounds.
const rInscriptionSerie *tourOf(int nTour, const TInscription &inscription)
{
    const auto &n = natationOf(inscription.data);
    switch (nTour) {
    case NATATION_TOUR_SERIE:
        return &n.serie;
    case NATATION_TOUR_FINALE_A:
        return &n.finale_A;
    case NATATION_TOUR_FINALE_B:
        return &n.finale_B;
    default:
        return nullptr;
    }
}

// The reader is called only when the round exists; any other round number gives 0, which callers
// cannot tell from a stored 0.
template <class F> int fieldOf(int nTour, const TInscription &inscription, F field)
{
    const rInscriptionSerie *s = tourOf(nTour, inscription);
    return s ? field(*s) : 0;
}

// The second attempt is read from the heats only, so both finals give 0 here.
template <class F> int secondOf(int nTour, const TInscription &inscription, F field)
{
    return nTour == NATATION_TOUR_SERIE ? field(natationOf(inscription.data).serie.second_essai) : 0;
}

} // namespace

int TRgNatationGet::getInscriptionPerformanceFor(int nTour, const TInscription &inscription)
{
    return fieldOf(nTour, inscription, [](const rInscriptionSerie &s) { return s.perf; });
}

int TRgNatationGet::getInscriptionPlaceFor(int nTour, const TInscription &inscription)
{
    return fieldOf(nTour, inscription, [](const rInscriptionSerie &s) { return s.place; });
}

int TRgNatationGet::getInscriptionSerieFor(int nTour, const TInscription &inscription)
{
    return fieldOf(nTour, inscription, [](const rInscriptionSerie &s) { return s.serie; });
}

int TRgNatationGet::getInscriptionLigneFor(int nTour, const TInscription &inscription)
{
    return fieldOf(nTour, inscription, [](const rInscriptionSerie &s) { return s.ligne; });
}

int TRgNatationGet::getInscriptionEtatFor(int nTour, const TInscription &inscription)
{
    return fieldOf(nTour, inscription, [](const rInscriptionSerie &s) { return s.etat; });
}

int TRgNatationGet::getInscriptionMotifFor(int nTour, const TInscription &inscription)
{
    return fieldOf(nTour, inscription, [](const rInscriptionSerie &s) { return s.motif; });
}

int TRgNatationGet::getInscriptionQualifie(int nTour, const TInscription &inscription)
{
    return fieldOf(nTour, inscription, [](const rInscriptionSerie &s) { return s.qualifie; });
}

// In either final the reference is the place obtained in the heats; in the heats it is the place
// given by the reference time.
int TRgNatationGet::getInscriptionPlaceReferenceFor(int nTour, const TInscription &inscription)
{
    const auto &n = natationOf(inscription.data);
    switch (nTour) {
    case NATATION_TOUR_SERIE:
        return n.reference.place;
    case NATATION_TOUR_FINALE_A:
    case NATATION_TOUR_FINALE_B:
        return n.serie.place;
    default:
        return 0;
    }
}

int TRgNatationGet::getInscriptionPerformance2For(int nTour, const TInscription &inscription)
{
    return secondOf(nTour, inscription, [](const auto &s) { return s.perf; });
}

int TRgNatationGet::getInscriptionSerie2For(int nTour, const TInscription &inscription)
{
    return secondOf(nTour, inscription, [](const auto &s) { return s.serie; });
}

int TRgNatationGet::getInscriptionLigne2For(int nTour, const TInscription &inscription)
{
    return secondOf(nTour, inscription, [](const auto &s) { return s.ligne; });
}

int TRgNatationGet::getInscriptionEtat2For(int nTour, const TInscription &inscription)
{
    return secondOf(nTour, inscription, [](const auto &s) { return s.etat; });
}

int TRgNatationGet::getInscriptionMotif2For(int nTour, const TInscription &inscription)
{
    return secondOf(nTour, inscription, [](const auto &s) { return s.motif; });
}

int TRgNatationGet::getInscriptionPerformanceReferenceFor(int nTour, const TInscription &inscription,
                                                          const TInscriptions &inscriptions)
{
    // Needed before the last line, which treats every round other than the heats as a final and
    // would return the heats' time for an unknown one.
    if (nTour != NATATION_TOUR_SERIE && nTour != NATATION_TOUR_FINALE_A && nTour != NATATION_TOUR_FINALE_B)
        return 0;
    const rInscription &d = inscription.data;
    // A relay's time is looked up among all the entries, by relay id and start of the day, and
    // also depends on the round mode set for the event.
    if (d.competition.is_relais) {
        const int nModeTour = igCurrentChampionnat.getParamModeTour(d.competition.id, d.epreuve.id);
        return inscriptions.getRelaisBestPerf(d.competition.id, d.epreuve.id, false, nTour, nModeTour, d.relais.id,
                                              d.journee.debut);
    }
    // For an individual swimmer, a final refers to the time of the heats, and the heats to the
    // entry's reference time.
    return nTour == NATATION_TOUR_SERIE ? natationOf(d).reference.perf : natationOf(d).serie.perf;
}

// Each mode sets how far the rounds go: heats only, or heats and final A, which leaves final B
// closed. Any other mode opens every round, even a number that is none of the three.
bool TRgNatationGet::canOpenTourWithMode(int nTour, int nModeTour)
{
    switch (nModeTour) {
    case COMP_PARAM_NOMBRE_TOURS_SERIE:
        return nTour == NATATION_TOUR_SERIE;
    case COMP_PARAM_NOMBRE_TOURS_FINALE_A:
        return nTour == NATATION_TOUR_SERIE || nTour == NATATION_TOUR_FINALE_A;
    default:
        return true;
    }
}

bool TRgNatationGet::canOpenTour(int nTour, const QString &sStructureNumec, int nCompetitionId, int nEpreuveId)
{
    (void)sStructureNumec;
    // The mode comes from the current championship, so the answer depends on that global and not
    // on the structure passed in.
    return canOpenTourWithMode(nTour, igCurrentChampionnat.getParamModeTour(nCompetitionId, nEpreuveId));
}

bool TRgNatationGet::existResultatsForFinale(const QString &sStructureNumec, int nCompetitionId)
{
    // Only times and places are searched for; a heat or lane already assigned in a final does not
    // count as a result.
    return existResultatsValeurs(sStructureNumec, {nCompetitionId}, EMPTY_INT_ID,
                                 {TYPE_RESULTAT_NATATION_INT_FINALE_A_PERFS, TYPE_RESULTAT_NATATION_INT_FINALE_A_PLACE,
                                  TYPE_RESULTAT_NATATION_INT_FINALE_B_PERFS,
                                  TYPE_RESULTAT_NATATION_INT_FINALE_B_PLACE});
}

bool TRgNatationGet::isCorrectInscription(const TInscription &inscription, int nTour, int nNiveau)
{
    return isCorrectInscription(inscription.data, nTour, nNiveau);
}

// An inactive entry is refused whatever the round. An active one is correct as long as no state,
// such as a withdrawal or disqualification, is recorded for that round; an unknown round adds no
// condition.
bool TRgNatationGet::isCorrectInscription(const rInscription &d, int nTour, int nNiveau)
{
    if (d.flag_actif != INSCRIPTION_ETAT_ACTIVE)
        return false;
    switch (nTour) {
    case NATATION_TOUR_SERIE:
        // Level 1 reads the first attempt and any other level the second. The finals ignore the
        // level.
        return (nNiveau == 1 ? natationOf(d).serie.etat : natationOf(d).serie.second_essai.etat) == NATATION_ETAT_NONE;
    case NATATION_TOUR_FINALE_A:
        return natationOf(d).finale_A.etat == NATATION_ETAT_NONE;
    case NATATION_TOUR_FINALE_B:
        return natationOf(d).finale_B.etat == NATATION_ETAT_NONE;
    default:
        return true;
    }
}

QString getNatationEtat(int code, bool bShort)
{
    switch (code) {
    case NATATION_ETAT_ABANDON:
        return bShort ? QStringLiteral("ABD") : QStringLiteral("Abandon");
    case NATATION_ETAT_DISQUALIFIE:
        return bShort ? QStringLiteral("DSQ") : QStringLiteral("Disqualifié");
    case NATATION_ETAT_NON_PARTANT:
    // Both codes share one wording, so the text cannot be turned back into the code.
    case NATATION_ETAT_FORFAIT_SANS_REPECHAGE:
        return bShort ? QStringLiteral("FO") : QStringLiteral("Forfait");
    // No state, or a code not listed above, gives an empty string.
    default:
        return {};
    }
}
