#pragma once
// How team mountain bike's teams are composed and checked, and the results
// their members share (model/uKindEquipes), registered with its kinds.

#include "model/uKindEquipes.h"

// A team's size: 3 on a bonified team competition, else 2.
recTailleEquipe tailleEquipeVtt(bool bBonifiable);

void registerVttKindEquipes();
