#pragma once
// How cross-country's teams are managed and its relays checked, and what a
// relay member takes from the relay's referent (model/uKindEquipes),
// registered with its kind.

void registerCrossKindEquipes();
