/*
 * Hooks one handler to the badminton and table tennis kinds, individual and team. When called, it
 * sets the same three phase results whatever the event, then loads that event's parameters into
 * the global igEpreuvesParametres, which callers find changed afterwards.
 */
#include "sports/racket/rules/rgRaquettesRules.h"

#include "model/uSportHooks.h"
#include "rules/rgInscriptionsPerfsFilled.h"
#include "rules/uEpreuvesParametres.h"
#include "sports/racket/rules/uRaquettesKinds.h"

void raquette_isCompletelyFilled(TInscriptions &, int nCompetitionId, int nEpreuveId, recCompletelyPerformanceFilled &r,
                                 QStringList &)
{
    r.serie = {true, false};
    r.demi = {false, false};
    r.finale = {false, false};
    // the racket windows read the pair's values from the program's parameters
    igEpreuvesParametres.initialiseCurrentChampionnat();
    igEpreuvesParametres.getCompetition(nCompetitionId, nEpreuveId);
}

void registerRaquettesSportRules(TSportHooks &hooks)
{
    // One const rules object is shared by the four kinds, so it can hold no state per kind.
    hooks.rules.set(
        {cs_Raquette_Badminton, cs_Raquette_Badminton_Equipe, cs_Raquette_TennisTable, cs_Raquette_TennisTable_Equipe},
        std::make_shared<const TRgPerfsFilledRules>(raquette_isCompletelyFilled));
}
