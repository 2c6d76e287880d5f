#pragma once
// The swimming rounds an import changed, ranked again as an edit in the
// swimming grid ranks them (uReclassementTours): the places of the heats and
// of both finals are what the grid computes.

struct TSportHooks;

void registerNatationReclassement(TSportHooks &hooks);
