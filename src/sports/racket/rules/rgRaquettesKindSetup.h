#pragma once
// What the set-up windows ask of the racket sports (model/uKindSetup): a
// player's level and performance.

void registerRaquettesKindSetup();
