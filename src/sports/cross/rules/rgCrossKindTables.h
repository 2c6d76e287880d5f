#pragma once
// What the shared layers read of cross-country before any window
// opens: the main menu of each kind, the sort order of its labels and its
// events' parameter defaults.

void registerCrossKindTables();
