#include "sports/racket/uSportRaquettes.h"

#include "ui/uSportRegistration.h"

void registerSportRaquettes(TSportRegistration &)
{
    // the pools, draws and rankings are rules without a window yet: nothing to register
}
