#include "sports/swimming/uSportNatation.h"

#include "ui/uSportRegistration.h"

void registerSportNatation(TSportRegistration &r)
{
    (void)r;
}
