#pragma once
// What the shared layers read of the mountain-bike kinds before any window
// opens: the main menu of each kind and the sort order of its labels.

void registerVttKinds();
