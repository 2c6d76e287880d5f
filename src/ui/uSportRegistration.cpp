/*
 * Fills the registration tables by calling each sport's registrar in the order given, skipping
 * null ones. Only the overload without tables works on the program's own and adds the common rules
 * and uploads first.
 */
#include "ui/uSportRegistration.h"

#include "rules/rgInscriptionsHooks.h"
#include "ui/uEnvoiResultats.h"

void registerSports(TSportRegistration &tables, std::span<const TSportRegistrar> sports)
{
    for (TSportRegistrar sport : sports)
        if (sport)
            sport(tables);
}

void registerSports(TSportRegistration &tables, std::initializer_list<TSportRegistrar> sports)
{
    // The span only borrows the list's elements, which live until this call ends.
    registerSports(tables, std::span(sports.begin(), sports.size()));
}

void registerSports(std::span<const TSportRegistrar> sports)
{
    TSportRegistration tables{sportDispatch(), shellWindows(), sportHooks(), exportResultatsBuilders()};
    // first what every kind has, which a sport then replaces for its kinds
    registerInscriptionsRules(tables.hooks);
    registerResultatsUploads(tables.dispatch);
    registerSports(tables, sports);
}
