#pragma once
// How the gymnastics kinds read their entries from the results store: the
// qualification and final of each gymnast, without points.

#include "model/uInscriptionsLecture.h"

struct TSportHooks;

// The result codes of a gymnastics round (1 qualification, 2 final); none for another round.
TCodesTour gymnastiqueCodesTour(int nTour);

void registerGymnastiqueLecture(TSportHooks &hooks);
