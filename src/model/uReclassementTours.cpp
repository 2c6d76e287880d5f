/*
 * Finds the kind's registered re-ranking object, which the hooks table keeps owning.
 */
#include "model/uReclassementTours.h"

#include "model/uSportHooks.h"

const IReclassementTours *reclassementTours(eChampionnatSports kind)
{
    const auto *r = sportHooks().reclassements.find(kind);
    return r ? r->get() : nullptr;
}
