/*
 * Decides which athletics entries go on from the series to the semi-final and the final, outdoors,
 * indoors and in the indoor triathlon. The manager classes give TTourManagerBase what differs by
 * kind: the sort key of an entry, the leaders of heats dispatched ahead of the common rule, and
 * the clearing of a round's results. The free functions after them answer the same question for
 * one entry, through a manager when there is one and by places otherwise. The last ones read an
 * event's rounds mode to tell which rounds it runs and which comes next.
 */
#include "sports/athletics/rules/rgAthleTourManager.h"

#include "core/uConstantes.h"
#include "model/uCurrentChampionnatTools.h"
#include "model/uInscriptions.h"
#include "sports/athletics/rules/rgAthleCotations.h"
#include "sports/athletics/rules/rgAthleIndoor.h"
#include "sports/athletics/rules/rgAthlePleinAir.h"

#include "core/aCompetitionsParametres.h"

#include <QHash>

// ---------------------------------------------------------------- athletics

bool TTourManager_Athle::isSportCourse(const TInscription &)
{
    // Without an override no event counts as a race, so the heat leader rule below selects nobody.
    return false;
}

// The heat leaders are dispatched before the base class shares out the list. isSportCourse is
// virtual, so the lambda asks the concrete kind whether the event is a race.
void TTourManager_Athle::manageForTour_Dispatch(TSortList &sorted, enumTourManager tour)
{
    // Semi-finalists come out of the series, hence the series heat as the grouping value.
    if (tour == tm_demi)
        dispatchHeatLeaders(
            sorted, tour, 1, [this](const TInscription &i) { return isSportCourse(i); },
            [](const TInscription &i) { return i.data.tours.serie.serie; });
    TTourManagerBase::manageForTour_Dispatch(sorted, tour);
}

// ---------------------------------------------------------------- outdoor

bool TTourManager_AthlePleinAir::isSportCourse(const TInscription &inscription)
{
    // Outdoors the group decides, not the event label. Every group outside these four gets false
    // and relies on the common dispatch alone.
    switch (TRgAthlePleinAir::getGroupe(inscription.data.groupes)) {
    case apag_Vitesse:
    case apag_Haies:
    case apag_Distance:
    case apag_Relais:
        return true;
    default:
        return false;
    }
}

// Fills sl800M, which the sort keys of the final read through isBest800M: it has to run before
// those keys are built.
void TTourManager_AthlePleinAir::manageForTour_Initialization(TInscriptions &inscriptions, int nCompetitionId,
                                                              enumTourManager tour, int nJourneeNumero, int nEpreuveId)
{
    // Emptied before the early return, so that another round does not find the entry pointers of
    // an earlier final.
    sl800M.clear();
    if (tour != tm_finale)
        return;
    for (int i = 0; i < inscriptions.count(); ++i) {
        TInscription *inscription = inscriptions.item(i);
        const rInscription &r = inscription->data;
        // a disabled runner or one with a state is nobody's heat winner
        if (r.flag_actif != INSCRIPTION_ETAT_ACTIVE || r.tours.serie.etat != PARTICIPANT_ETAT_NONE ||
            r.tours.serie.performance <= 0 || !isSelected(*inscription, nCompetitionId, nJourneeNumero, nEpreuveId) ||
            TRgAthlePleinAir::getEpreuve(r.competition.libelle, r.epreuve.libelle) != apae_800m)
            continue;
        // The first eligible runner of a heat takes its slot; the next ones have to beat the
        // holder.
        const QString sHeat = heatKey(*inscription, r.tours.serie.serie);
        int index = 0;
        if (!sl800M.find(sHeat, index)) {
            sl800M.add(sHeat, inscription);
            continue;
        }
        const recInscriptionTourValues &held = sl800M.object(index)->data.tours.serie;
        const recInscriptionTourValues &v = r.tours.serie;
        // The lower time wins, then the lower tie priority: against a holder at 14500 with
        // priority 2, a runner at 14500 with priority 1 takes the slot. When both are equal the
        // first one met stays.
        if (v.performance < held.performance ||
            (v.performance == held.performance && v.exaequo_priorite < held.exaequo_priorite))
            sl800M.object(index) = inscription;
    }
}

// Compares addresses, not values: the entry has to be the very object that the initialization
// walked through, a copy of it is not recognised.
bool TTourManager_AthlePleinAir::isBest800M(const TInscription &inscription) const
{
    const int index = sl800M.indexOf(heatKey(inscription, inscription.data.tours.serie.serie));
    return index >= 0 && sl800M.object(index) == &inscription;
}

QString TTourManager_AthlePleinAir::manageIdentifiantSortInscription(const TInscription &inscription,
                                                                     const recInscriptionTourValues &values,
                                                                     enumTourManager tour)
{
    // The prefix marks the best 800 m runner of a heat, in the final only. Points and state also
    // enter the outdoor key, while the indoor keys do without them.
    const rInscription &r = inscription.data;
    const bool bDesc = TRgAthlePleinAirCotations::getSortCotation(r.competition.libelle, r.epreuve.libelle);
    const bool bPrefixe = tour == tm_finale &&
                          TRgAthlePleinAir::getEpreuve(r.competition.libelle, r.epreuve.libelle) == apae_800m &&
                          isBest800M(inscription);
    return TRgAthlePleinAir::getIdentifiantSort(values.performance, values.exaequo_priorite, bPrefixe,
                                                bDesc ? esc_Desc : esc_Asc, values.points, values.etat);
}

void TTourManager_AthlePleinAir::manageForTour_Dispatch(TSortList &sorted, enumTourManager tour)
{
    // Only an event that runs a semi-final has semi-final heats to take leaders from. For the
    // semi-final itself this block is skipped and the parent class takes the series winners.
    if (tour == tm_finale)
        dispatchHeatLeaders(
            sorted, tour, 1,
            [this](const TInscription &i) {
                return isSportCourse(i) && modeTourOf(i) == COMP_PARAM_NOMBRE_TOURS_DEMI_ET_FINALE;
            },
            [](const TInscription &i) { return i.data.tours.demi.serie; });
    TTourManager_Athle::manageForTour_Dispatch(sorted, tour);
}

// Resets one round on both sides: the rules class is called with the entry's ids, then the loaded
// values go back to their defaults. The series and the final stay as they are.
void TTourManager_AthlePleinAir::clearResultats_Demi(TInscription &inscription)
{
    rInscription &r = inscription.data;
    TRgAthlePleinAir::clearFullResultats_Demi(r.eleve.numec_eleve, r.structure.numec, r.epreuve.id, r.competition.id);
    TInscription::setDefault(r.tours.demi);
}

// Same pairing as for the semi-final, on the final's values alone.
void TTourManager_AthlePleinAir::clearResultats_Finale(TInscription &inscription)
{
    rInscription &r = inscription.data;
    TRgAthlePleinAir::clearFullResultats_Finale(r.eleve.numec_eleve, r.structure.numec, r.epreuve.id, r.competition.id);
    TInscription::setDefault(r.tours.finale);
}

// ---------------------------------------------------------------- indoor

bool TTourManager_AthleIndoor::isSportCourse(const TInscription &inscription)
{
    // Indoors the event label decides, where the outdoor class reads the group.
    return TRgAthleIndoor::isEpreuveCourses(inscription.data.epreuve.libelle);
}

// The round is not used: an indoor entry is keyed alike in each of them, with the sort direction
// taken from the event's scoring table.
QString TTourManager_AthleIndoor::manageIdentifiantSortInscription(const TInscription &inscription,
                                                                   const recInscriptionTourValues &values,
                                                                   enumTourManager)
{
    return TRgAthleIndoor::getIdentifiantSort(
        values.performance, values.exaequo_priorite,
        TRgAthleIndoorTableCotations::getSortCotationEpreuve(inscription.data.epreuve.libelle));
}

void TTourManager_AthleIndoor::manageForTour_Dispatch(TSortList &sorted, enumTourManager tour)
{
    // Narrower than isSportCourse: only the 50 m and 60 m send semi-final heat leaders to the
    // final, with 2 passed where outdoors passes 1. Other indoor races are left to the common
    // dispatch.
    if (tour == tm_finale)
        dispatchHeatLeaders(
            sorted, tour, 2,
            [this](const TInscription &i) {
                return TRgAthleIndoor::is_50M_or_60M(i.data.epreuve.libelle) &&
                       modeTourOf(i) == COMP_PARAM_NOMBRE_TOURS_DEMI_ET_FINALE;
            },
            [](const TInscription &i) { return i.data.tours.demi.serie; });
    TTourManager_Athle::manageForTour_Dispatch(sorted, tour);
}

void TTourManager_AthleIndoor::clearResultats_Demi(TInscription &inscription)
{
    rInscription &r = inscription.data;
    TRgAthleIndoor::clearFullResultats_Demi(r.eleve.numec_eleve, r.structure.numec, r.epreuve.id, r.competition.id);
    TInscription::setDefault(r.tours.demi);
}

void TTourManager_AthleIndoor::clearResultats_Finale(TInscription &inscription)
{
    rInscription &r = inscription.data;
    TRgAthleIndoor::clearFullResultats_Finale(r.eleve.numec_eleve, r.structure.numec, r.epreuve.id, r.competition.id);
    TInscription::setDefault(r.tours.finale);
}

// ---------------------------------------------------------------- indoor triathlon

bool TTourManager_AthleIndoorTriathlon::isSportCourse(const TInscription &inscription)
{
    // The triathlon goes by group again, as outdoors, but with its own group test.
    return TRgAthleIndoorTriathlon::isGroupeCourses(inscription.data.groupes);
}

QString TTourManager_AthleIndoorTriathlon::manageIdentifiantSortInscription(const TInscription &inscription,
                                                                            const recInscriptionTourValues &values,
                                                                            enumTourManager)
{
    return TRgAthleIndoorTriathlon::getIdentifiantSort(
        values.performance, values.exaequo_priorite,
        TRgAthleIndoorTriathlonTableCotations::getSortCotationEpreuve(inscription.data.epreuve.libelle));
}

// Goes through the indoor class's clearing, which the triathlon shares; only the keys and the race
// test are its own.
void TTourManager_AthleIndoorTriathlon::clearResultats_Demi(TInscription &inscription)
{
    rInscription &r = inscription.data;
    TRgAthleIndoor::clearFullResultats_Demi(r.eleve.numec_eleve, r.structure.numec, r.epreuve.id, r.competition.id);
    TInscription::setDefault(r.tours.demi);
}

void TTourManager_AthleIndoorTriathlon::clearResultats_Finale(TInscription &inscription)
{
    rInscription &r = inscription.data;
    TRgAthleIndoor::clearFullResultats_Finale(r.eleve.numec_eleve, r.structure.numec, r.epreuve.id, r.competition.id);
    TInscription::setDefault(r.tours.finale);
}

// The three numbers serve only the fallback by places; a manager's answer comes first and ignores
// them.
bool athlePleinAirIsQualifieWith(const TInscription &inscription, int nTour, TTourManagerBase *manager,
                                 int nNbQualifiesDemi, int nNbQualifiesFinale, int nModeTour)
{
    if (nTour == COMMON_TOUR_SERIE)
        return true;
    if (manager)
        return tourManagerEstQualifie(*manager, inscription, nTour);
    return TRgAthlePleinAir::estQualifiePourTour(inscription.data.tours.serie, inscription.data.tours.demi,
                                                 nNbQualifiesDemi, nModeTour, nTour, nNbQualifiesFinale);
}

bool athleIndoorIsQualifieWith(TInscriptions &inscriptions, const TInscription &inscription, int nModeTour,
                               int nNbQualifiesFinale, int nNbQualifiesDemi, TTourManagerBase *manager, int nTour)
{
    if (nTour == COMMON_TOUR_SERIE)
        return true;
    if (manager)
        return tourManagerEstQualifie(*manager, inscription, nTour);
    const rInscription &d = inscription.data;
    // the sprints go on by heat winners and times, which places alone do not tell
    if (TRgAthleIndoor::is_50M_or_60M(d.epreuve.libelle)) {
        // This manager is built for a single answer and dropped, so a loop over many entries costs
        // much less with a manager passed in.
        TTourManager_AthleIndoor temporaire;
        temporaire.manageForEpreuve(inscriptions, d.competition.id, d.journee.numero, d.epreuve.id);
        return tourManagerEstQualifie(temporaire, inscription, nTour);
    }
    return TRgAthleIndoor::estQualifiePourTour(d.tours.serie, d.tours.demi, nNbQualifiesDemi, nModeTour, nTour,
                                               nNbQualifiesFinale);
}

// A mode that is neither of the two runs the series alone. An unknown round number counts as run.
bool athleTourCouru(int nModeTour, int nTour)
{
    switch (nTour) {
    case COMMON_TOUR_FINALE:
        return nModeTour == COMP_PARAM_NOMBRE_TOURS_FINALE || nModeTour == COMP_PARAM_NOMBRE_TOURS_DEMI_ET_FINALE;
    case COMMON_TOUR_DEMI:
        return nModeTour == COMP_PARAM_NOMBRE_TOURS_DEMI_ET_FINALE;
    default:
        return true;
    }
}

void athleOublieToursNonCourus(TInscriptions &inscriptions)
{
    QHash<QPair<int, int>, int> modes; // by competition and event, read once
    for (int i = 0; i < inscriptions.count(); ++i) {
        rInscription &r = inscriptions.item(i)->data;
        auto &t = r.tours;
        const QPair<int, int> paire{r.competition.id, r.epreuve.id};
        auto mode = modes.constFind(paire);
        // insert returns the iterator of the new pair, so the mode is valid below whether it was
        // found or just read.
        if (mode == modes.constEnd())
            mode = modes.insert(paire, inscriptions.iChampionnat.getParamModeTour(r.competition.id, r.epreuve.id));
        // In a mode with a final only, the semi-final values are reset and the final's kept; in a
        // mode with neither, both go.
        if (!athleTourCouru(*mode, COMMON_TOUR_DEMI))
            TInscription::setDefault(t.demi);
        if (!athleTourCouru(*mode, COMMON_TOUR_FINALE))
            TInscription::setDefault(t.finale);
    }
}

int athleTourSuivant(int nTour, int nModeTour)
{
    if (nTour == COMMON_TOUR_SERIE)
        return nModeTour == COMP_PARAM_NOMBRE_TOURS_DEMI_ET_FINALE ? COMMON_TOUR_DEMI
               : nModeTour == COMP_PARAM_NOMBRE_TOURS_FINALE       ? COMMON_TOUR_FINALE
                                                                   : 0;
    // A semi-final leads on only in the mode that runs one; after the final the answer is 0.
    return nTour == COMMON_TOUR_DEMI && nModeTour == COMP_PARAM_NOMBRE_TOURS_DEMI_ET_FINALE ? COMMON_TOUR_FINALE : 0;
}

// The zero test comes first, so the manager is not asked about a round that does not exist.
bool athleVaAuTourSuivant(TTourManagerBase &manager, const TInscription &inscription, int nTour, int nModeTour)
{
    const int suivant = athleTourSuivant(nTour, nModeTour);
    return suivant != 0 && tourManagerEstQualifie(manager, inscription, suivant);
}

QString athleTexteTourSuivant(int nTour, int nModeTour)
{
    const int suivant = athleTourSuivant(nTour, nModeTour);
    return suivant == 0 ? QString() : QStringLiteral("→ ") + getCurrentChampionnatTour(suivant);
}
