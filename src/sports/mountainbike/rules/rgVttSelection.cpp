/*
 * Picks the entries a computation works on and loads the event parameters that go with them, both
 * from the same entry list.
 */
#include "sports/mountainbike/rules/rgVttSelection.h"

#include "core/uConstantes.h"
#include "model/uInscriptions.h"
#include "rules/uEpreuvesParametres.h"

// Returns the list's own entry pointers, not copies, so a change made through one shows in the
// list. No match gives an empty vector.
QVector<TInscription *> vttInscriptionsOf(const TInscriptions &inscriptions, int nCompetitionId, int nEpreuveId)
{
    QVector<TInscription *> l;
    for (int i = 0; i < inscriptions.count(); ++i) {
        const rInscription &r = inscriptions.item(i)->data;
        if (r.competition.id == nCompetitionId && r.epreuve.id == nEpreuveId)
            l.append(inscriptions.item(i));
    }
    return l;
}

void vttParametresInitialise(TEpreuvesParametres &parametres, const TInscriptions &inscriptions)
{
    if (inscriptions.request.nChampionnatId == EMPTY_INT_ID)
        parametres.initialiseCurrentChampionnat();
    else
        parametres.initialise(inscriptions.request.sStructureNumec, inscriptions.request.nChampionnatId);
}
