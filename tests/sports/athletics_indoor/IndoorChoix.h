#pragma once
// An indoor grid's rules on an entry's competition, event and day, as the competition and day choosers answer.

#include "core/aJournees.h"
#include "demo/uDemoDatabase.h"
#include "rules/rgListHeaderInput.h"

#include <gtest/gtest.h>

// The choice given; false when the grid took it for no change (the same event already shown).
inline bool choisirEpreuveIndoor(TRgListHeaderInput &s, const rInscription &d)
{
    rInscriptionIdentifiants answer;
    answer.structure_numec = demoDatabase().structureNumec;
    answer.competition.id = d.competition.id;
    answer.competition.nom = d.competition.libelle;
    answer.competition.groupes = d.groupes;
    answer.epreuve.id = d.epreuve.id;
    answer.epreuve.nom = d.epreuve.libelle;
    if (!s.applyCompetitionChoice(answer))
        return false;
    if (s.selectHeaderIdentifiants.journee.numero == EMPTY_INT_ID)
        s.applyJourneeChoice(
            getJourneeSiUniqueOrSameDate(demoDatabase().structureNumec, d.competition.id, d.epreuve.id, TDateTime()));
    return true;
}
