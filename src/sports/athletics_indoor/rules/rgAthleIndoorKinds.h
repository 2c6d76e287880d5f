#pragma once
// What the shared layers read of indoor athletics and the indoor triathlon before any window
// opens: the main menu of each kind and the sort order of its labels.

void registerAthleIndoorKinds();
