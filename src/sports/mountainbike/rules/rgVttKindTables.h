#pragma once
// What the shared layers read of the mountain-bike kinds before any window
// opens: the main menu of each kind, the sort order of its labels and its
// events' parameter defaults.

void registerVttKindTables();
