/*
 * Keeps one menu per kind in a map private to these functions: registering a kind again replaces
 * its entry, and a lookup returns a reference to the stored entry or to a shared empty one.
 */
#include "model/uKindMenus.h"

#include <map>

namespace {

std::map<eChampionnatSports, TChampionnatKindMenus> &registeredKindMenus()
{
    static std::map<eChampionnatSports, TChampionnatKindMenus> menus;
    return menus;
}

} // namespace

void registerKindMenus(eChampionnatSports kind, const TChampionnatKindMenus &menus)
{
    registeredKindMenus()[kind] = menus;
}

const TChampionnatKindMenus &kindMenus(eChampionnatSports kind)
{
    static const TChampionnatKindMenus none{};
    const auto &menus = registeredKindMenus();
    const auto it = menus.find(kind);
    return it == menus.end() ? none : it->second;
}
