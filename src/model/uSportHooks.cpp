/*
 * Holds the program-wide hook set and the counter behind registry generations.
 */
#include "model/uSportHooks.h"

#include <atomic>

TSportHooks &sportHooks()
{
    static TSportHooks hooks;
    return hooks;
}

quint64 TCotationsTablesRegistry::nextGeneration()
{
    static std::atomic<quint64> generation{0};
    // Pre-increment makes the first generation 1, leaving 0 unused.
    return ++generation;
}
