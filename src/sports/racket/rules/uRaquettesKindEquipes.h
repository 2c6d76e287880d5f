#pragma once
// How the racket sports' teams are composed (model/uKindEquipes), registered
// with their kinds.

void registerRaquettesKindEquipes();
