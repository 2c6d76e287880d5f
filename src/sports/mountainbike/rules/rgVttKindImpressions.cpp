/*
 * Registers the print settings of the two mountain-bike kinds, then the day's parameters.
 */
#include "sports/mountainbike/rules/rgVttKindImpressions.h"

#include "rules/uKindImpressions.h"
#include "sports/mountainbike/rules/uVttJournees.h"
#include "sports/mountainbike/rules/uVttKinds.h"

void registerVttKindImpressions()
{
    TKindImpressions impressions;
    impressions.typePerformance = [](const QString &) { return tp_Lancer; };
    impressions.dossards.categorie = dc_TitreEtCompetition;
    impressions.dossards.sansCodeBarre = true;
    impressions.presse = {true, false, false};
    registerKindImpressions(cs_Vtt_Individuel, impressions);
    // The same object goes on to the team kind: performance type, title and missing bar code carry
    // over, and only what differs is set.
    impressions.dossards.equipeRequise = true;
    impressions.equipeEpreuveCompetition = true;
    impressions.presse = {false, true, false};
    registerKindImpressions(cs_Vtt_Equipe, impressions);

    registerVttJourneesParametres();
}
