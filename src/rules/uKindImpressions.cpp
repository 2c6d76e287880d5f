/*
 * Keeps one record of print and display facts per kind of championship in a typed table, and reads
 * it back by kind or for the current championship.
 */
#include "rules/uKindImpressions.h"

#include "core/uKindTable.h"
#include "model/uChampionnats.h"

namespace {

} // namespace

void registerKindImpressions(eChampionnatSports kind, const TKindImpressions &impressions)
{
    registeredKindValues<TKindImpressions>().set(kind, impressions);
}

const TKindImpressions &kindImpressions(eChampionnatSports kind)
{
    return registeredKindValue<TKindImpressions>(kind);
}

const TKindImpressions &currentKindImpressions()
{
    return kindImpressions(igCurrentChampionnat.getChampionnatSport());
}
