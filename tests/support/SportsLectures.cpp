// Every sport's kinds of championship, and how its entries read from the
// results store, registered before any test runs (as the program's sports do
// at start-up), so that every test program classifies championships and loads
// entries as the program does. Tests that clear the hooks keep the reading:
// see TSportHooks.
#include "support/SportsLectures.h"

#include "core/uKindRegistry.h"
#include "model/uSportHooks.h"
#include "support/SportsRegistrars.h"

#include <algorithm>

void registerSportsKinds()
{
    for (TSportKindsRegistrar r : kSportsKinds)
        r();
}

void registerSportsLectures(TSportHooks &hooks)
{
    for (TSportHooksRegistrar r : kSportsLectures)
        r(hooks);
}

void registerSportsRules(TSportHooks &hooks)
{
    for (TSportHooksRegistrar r : kSportsRules)
        r(hooks);
}

const std::vector<eChampionnatSports> &programKinds()
{
    // taken when the sports register, before any test adds a kind of its own
    static const std::vector<eChampionnatSports> kinds = [] {
        registerSportsKinds();
        std::vector<eChampionnatSports> v;
        for (const TKindDescription &d : registeredKinds())
            v.push_back(d.kind);
        return v;
    }();
    return kinds;
}

eChampionnatSports kindSansSport()
{
    int highest = int(cs_None);
    for (const TKindDescription &d : registeredKinds())
        highest = std::max(highest, int(d.kind));
    return eChampionnatSports(highest + 1);
}

namespace {

[[maybe_unused]] const bool registered = (programKinds(), registerSportsLectures(sportHooks()), true);

} // namespace
