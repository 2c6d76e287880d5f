#include "sports/climbing/rules/rgEscaladeKindImpressions.h"

#include "rules/uKindImpressions.h"
#include "sports/climbing/rules/uEscaladeJournees.h"
#include "sports/climbing/rules/uEscaladeKinds.h"

void registerEscaladeKindImpressions()
{
    TKindImpressions impressions;
    impressions.typePerformance = [](const QString &) { return tp_Lancer; };
    // the rope team stands where the licence would, on the three large models, without bar code by default
    impressions.dossards.equipeCommeLicence = true;
    impressions.dossards.grandsModelesSeuls = true;
    impressions.dossards.sansCodeBarre = true;
    impressions.dossards.logosSponsors = true;
    impressions.dossards.premierDossardDemande = true;
    impressions.presse = {false, true, false};
    registerKindImpressions(cs_Escalade, impressions);

    registerEscaladeJourneesParametres();
}
