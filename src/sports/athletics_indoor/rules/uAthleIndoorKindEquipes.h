#pragma once
// How indoor athletics' teams are composed and checked, and where its relays
// keep their reference (model/uKindEquipes), registered with its kinds.

void registerAthleIndoorKindEquipes();
