#include "model/uKindEquipes.h"

#include "core/uKindTable.h"

namespace {

TKindTable<TKindEquipes> &kindEquipesTable()
{
    static TKindTable<TKindEquipes> table;
    return table;
}

TKindTable<TKindRelais> &kindRelaisTable()
{
    static TKindTable<TKindRelais> table;
    return table;
}

} // namespace

void registerKindEquipes(eChampionnatSports kind, const TKindEquipes &equipes)
{
    kindEquipesTable().set(kind, equipes);
}

void registerKindRelais(eChampionnatSports kind, const TKindRelais &relais)
{
    kindRelaisTable().set(kind, relais);
}

const TKindEquipes &kindEquipes(eChampionnatSports kind)
{
    static const TKindEquipes neutre{};
    const TKindEquipes *equipes = kindEquipesTable().find(kind);
    return equipes ? *equipes : neutre;
}

const TKindRelais &kindRelais(eChampionnatSports kind)
{
    static const TKindRelais neutre{};
    const TKindRelais *relais = kindRelaisTable().find(kind);
    return relais ? *relais : neutre;
}
