#include "app/uSports.h"

#include "sports/swimming/uSportNatation.h"
#include "ui/uSportRegistration.h"

// A new sport: its folder under src/sports/ and its registrar in this list
// (with the include of its registration header above).
void registerProgramSports()
{
    registerSports({
        registerSportNatation,
    });
}
