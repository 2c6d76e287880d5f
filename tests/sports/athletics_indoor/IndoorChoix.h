#pragma once
// An indoor grid's rules on an entry's competition, event and day, as the competition and day choosers answer.

#include "core/aJournees.h"
#include "demo/uDemoDatabase.h"
#include "rules/rgListHeaderInput.h"

#include <gtest/gtest.h>

// The choice given; false when the grid took it for no change (the same event already shown), unless the
// grid opened on it (a window opened again is on the event chosen last).
inline bool choisirEpreuveIndoor(TRgListHeaderInput &s, const rInscription &d)
{
    rInscriptionIdentifiants answer;
    answer.structure_numec = demoDatabase().structureNumec;
    answer.competition.id = d.competition.id;
    answer.competition.nom = d.competition.libelle;
    answer.competition.groupes = d.groupes;
    answer.epreuve.id = d.epreuve.id;
    answer.epreuve.nom = d.epreuve.libelle;
    const bool ouverteDessus = s.selectHeaderIdentifiants.competition.id == d.competition.id &&
                               s.selectHeaderIdentifiants.epreuve.id == d.epreuve.id;
    if (!s.applyCompetitionChoice(answer) && !ouverteDessus)
        return false;
    if (s.selectHeaderIdentifiants.journee.numero == EMPTY_INT_ID)
        s.applyJourneeChoice(
            getJourneeSiUniqueOrSameDate(demoDatabase().structureNumec, d.competition.id, d.epreuve.id, TDateTime()));
    return true;
}
