#pragma once
// A round's entry window (ui/fListHeaderInputBase) driven as the user does: a competition and event chosen,
// a runner's row found by his student.

#include "ui/fListHeaderInputBase.h"

#include <gtest/gtest.h>

// The answer of the competition chooser applied and the rows filled; false when the window kept its choice.
inline bool chooseCompetition(TFormListHeaderInputBase &form, const QString &structure, int competition,
                              const QString &competitionNom, int epreuve, const QString &epreuveNom)
{
    rInscriptionIdentifiants answer;
    answer.structure_numec = structure;
    answer.competition.id = competition;
    answer.competition.nom = competitionNom;
    answer.epreuve.id = epreuve;
    answer.epreuve.nom = epreuveNom;
    form.saisie().initInscriptions();
    if (!form.saisie().applyCompetitionChoice(answer))
        return false;
    form.adaptButtonCaption();
    form.fillData(true);
    return true;
}

// The row of that student, nullptr when the window lists none.
inline PVirtualNode listHeaderInputNode(const TFormListHeaderInputBase &form, const QString &numec)
{
    for (PVirtualNode n = form.vstListe->GetFirst(); n; n = form.vstListe->GetNext(n))
        if (TFormListHeaderInputBase::row(n)->eleve.numec == numec)
            return n;
    return nullptr;
}
