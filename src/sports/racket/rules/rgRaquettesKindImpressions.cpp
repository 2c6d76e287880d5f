/*
 * Registers the print traits of the four racket kinds: tables for the first round everywhere,
 * participants by team for the two team kinds.
 */
#include "sports/racket/rules/rgRaquettesKindImpressions.h"

#include "rules/uKindImpressions.h"
#include "sports/racket/rules/uRaquettesKinds.h"

void registerRaquettesKindImpressions()
{
    TKindImpressions impressions;
    impressions.premierTourTableaux = true;
    registerKindImpressions(cs_Raquette_Badminton, impressions);
    registerKindImpressions(cs_Raquette_TennisTable, impressions);
    // premierTourTableaux stays set here, so the team kinds get both traits.
    impressions.participantsParEquipes = true;
    registerKindImpressions(cs_Raquette_Badminton_Equipe, impressions);
    registerKindImpressions(cs_Raquette_TennisTable_Equipe, impressions);
}
