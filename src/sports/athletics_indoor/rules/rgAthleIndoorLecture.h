#pragma once
// How indoor athletics and the indoor triathlon read their entries from the
// results store: the rounds of each athlete and their points.

#include "model/uInscriptionsLecture.h"

struct TSportHooks;

// The result codes of an indoor round (1 heats, 2 final, 3 semi-final), of a triathlon event (its one round).
TCodesTour athleIndoorCodesTour(int nTour);
TCodesTour athleIndoorTriathlonCodesTour(int nTour);

void registerAthleIndoorLecture(TSportHooks &hooks);
