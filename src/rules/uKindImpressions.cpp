#include "rules/uKindImpressions.h"

#include "core/uKindTable.h"
#include "model/uChampionnats.h"

namespace {

TKindTable<TKindImpressions> &registeredKindImpressions()
{
    static TKindTable<TKindImpressions> table;
    return table;
}

} // namespace

void registerKindImpressions(eChampionnatSports kind, const TKindImpressions &impressions)
{
    registeredKindImpressions().set(kind, impressions);
}

const TKindImpressions &kindImpressions(eChampionnatSports kind)
{
    static const TKindImpressions none;
    const TKindImpressions *found = registeredKindImpressions().find(kind);
    return found ? *found : none;
}

const TKindImpressions &currentKindImpressions()
{
    return kindImpressions(igCurrentChampionnat.getChampionnatSport());
}
