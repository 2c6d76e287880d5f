/*
 * Builds one print description for cs_Cross and registers it; its participation callback answers
 * nullopt whatever the entry and round number it is given.
 */
#include "sports/cross/rules/rgCrossKindImpressions.h"

#include "rules/uKindImpressions.h"
#include "sports/cross/rules/uCrossKinds.h"

void registerCrossKindImpressions()
{
    TKindImpressions impressions;
    impressions.dossards.categorie = dc_Competition;
    impressions.dossards.logosSponsors = true;
    impressions.equipesParEpreuve = true;
    // a race has no rounds to list
    impressions.participationTour = [](const rInscription &, int) -> std::optional<TParticipationTour> {
        return std::nullopt;
    };
    registerKindImpressions(cs_Cross, impressions);
}
