/*
 * Keeps team answers and relay answers in separate tables, picked by value type and keyed by kind,
 * so registering one for a kind leaves the other unchanged.
 */
#include "model/uKindEquipes.h"

#include "core/uKindTable.h"

void registerKindEquipes(eChampionnatSports kind, const TKindEquipes &equipes)
{
    registeredKindValues<TKindEquipes>().set(kind, equipes);
}

void registerKindRelais(eChampionnatSports kind, const TKindRelais &relais)
{
    registeredKindValues<TKindRelais>().set(kind, relais);
}

const TKindEquipes &kindEquipes(eChampionnatSports kind)
{
    return registeredKindValue<TKindEquipes>(kind);
}

const TKindRelais &kindRelais(eChampionnatSports kind)
{
    return registeredKindValue<TKindRelais>(kind);
}
