#pragma once
// What the competition and event parameters need of the rules: the default
// rounds mode of an event, and the rounds of an event as text, as the kind's
// sport registered them (TKindParametres, rules/uEpreuvesParametres).

#include "model/uCurrentChampionnatTools.h" // getCurrentChampionnatTour

#include <QString>

// Makes getCompetitionParametre give the current kind's default of "NOMBRE_TOURS"
// (none for a kind without). Installed at
// start-up with the parameter model; calling it again changes nothing.
void installCompetitionParametreDefaults();
// The default itself; the names are read when empty. Raises when the kind's
// sport does for an event it does not know.
QString competitionParametreDefault(int nCompetitionId, int nEpreuveId, const QString &sCompetitionLib,
                                    const QString &sEpreuveLib, const QString &sKey);

// The name of a round for the current championship and event: round 1 is
// "Groupes" for the events the kind runs in groups; an empty event label
// counts as no event.
QString getCurrentChampionnatTourWithEpreuve(int nTour, const QString &sCompetition, const QString &sEpreuve);

// NOMBRE_TOURS of a competition and event written at once; false, with
// "Erreur setCompetitionParametre : " and the reason shown, when not stored.
bool setCompetitionNombreTours(const QString &sStructureNumec, int nCompetitionId, int nEpreuveId, int nNombreTours);

// The rounds of an event as shown in configuration lists, e.g.
// "Séries + Demi-F  [16] + Finale  [8]" (no brackets for 0 qualifiers).
QString competitionNombreTourToStr(int nModeTour, int nNbQualifiesDemi, int nNbQualifiesFinale,
                                   const QString &sCompetition, const QString &sEpreuve);
