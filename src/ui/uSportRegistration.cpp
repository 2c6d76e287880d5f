#include "ui/uSportRegistration.h"

void registerSports(TSportRegistration &tables, std::initializer_list<TSportRegistrar> sports)
{
    for (TSportRegistrar sport : sports)
        if (sport)
            sport(tables);
}

void registerSports(std::initializer_list<TSportRegistrar> sports)
{
    TSportRegistration tables{sportDispatch(), shellWindows(), sportHooks(), exportResultatsBuilders()};
    registerSports(tables, sports);
}
