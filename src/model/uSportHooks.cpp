#include "model/uSportHooks.h"

TSportHooks &sportHooks()
{
    static TSportHooks hooks;
    return hooks;
}
