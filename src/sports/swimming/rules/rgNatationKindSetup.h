#pragma once
// What the set-up windows ask of swimming (model/uKindSetup): the
// participants hub's commands and a swimmer's values in each round, the
// pool's lines and its finals A and B.

void registerNatationKindSetup();
