/*
 * Both functions rebuild a tree the same way: load the competitions, empty the list, then add a
 * row for each one that belongs to the current championship. They differ in the data a node
 * stores, a competition with its sort text or the bare record, so code that reads the rows must
 * ask for the type its filler put there.
 */
#include "ui/uCompetitionsConfiguration.h"

#include "platform/widgets/VirtualTrees.h"
#include "rules/rgSortCompetitions.h"
#include "ui/fBase.h"

void fillCompetitionsConfiguration(TVirtualStringTree *liste)
{
    const auto competitions = TCompetitions::CreateForChampionnat();
    liste->BeginUpdate();
    liste->Clear();
    for (int i = 0; i < competitions->list.count(); ++i) {
        const rCompetition &c = competitions->item(i)->data;
        if (c.championnatIdentifiant != TFormBase::getCurrentChampionat())
            continue;
        // The competition text leads, so comparing the joined texts orders rows by competition
        // before event.
        rLigneCompetitionConfiguration ligne{c, getSortCompetitionString(c.libelle) +
                                                    getSortEpreuveString(c.epreuve.value)};
        liste->SetMultiLine(liste->AddChild(nullptr, ligne), true);
    }
    liste->EndUpdate();
}

void fillCompetitionsRows(TVirtualStringTree *liste)
{
    const auto competitions = TCompetitions::CreateForChampionnat();
    liste->BeginUpdate();
    liste->Clear();
    for (int i = 0; i < competitions->list.count(); ++i) {
        const rCompetition &c = competitions->item(i)->data;
        if (c.championnatIdentifiant == TFormBase::getCurrentChampionat())
            liste->SetMultiLine(liste->AddChild(nullptr, c), true);
    }
    liste->EndUpdate();
}
