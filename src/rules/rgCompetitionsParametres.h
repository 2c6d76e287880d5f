#pragma once
// What the competition and event parameters need of the rules: the default
// rounds mode of athletics events, and the rounds of an event as text.

#include "model/uCurrentChampionnatTools.h" // getCurrentChampionnatTour

#include <QString>

// Makes getCompetitionParametre give the athletics default of "NOMBRE_TOURS"
// (indoor and outdoor, decided by the current championship). Installed at
// start-up with the parameter model; calling it again changes nothing.
void installCompetitionParametreDefaults();
// The default itself; the names are read when empty. Raises for an outdoor
// event that does not classify.
QString competitionParametreDefault(int nCompetitionId, int nEpreuveId, const QString &sCompetitionLib,
                                    const QString &sEpreuveLib, const QString &sKey);

// The name of a round for the current championship and event: in athletics,
// round 1 is "Groupes" for the events run in groups; an empty event label
// counts as no event.
QString getCurrentChampionnatTourWithEpreuve(int nTour, const QString &sCompetition, const QString &sEpreuve);

// NOMBRE_TOURS of a competition and event written at once; false, with
// "Erreur setCompetitionParametre : " and the reason shown, when not stored.
bool setCompetitionNombreTours(const QString &sStructureNumec, int nCompetitionId, int nEpreuveId, int nNombreTours);

// The rounds of an event as shown in configuration lists, e.g.
// "Séries + Demi-F  [16] + Finale  [8]" (no brackets for 0 qualifiers).
QString competitionNombreTourToStr(int nModeTour, int nNbQualifiesDemi, int nNbQualifiesFinale,
                                   const QString &sCompetition, const QString &sEpreuve);
