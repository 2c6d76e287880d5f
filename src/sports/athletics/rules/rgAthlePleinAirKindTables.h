#pragma once
// What the shared layers read of the outdoor athletics kinds before any window
// opens: the main menu of each kind, the sort order of its labels and its
// events' parameter defaults.

#include "model/uSportRules.h"

void registerAthlePleinAirKindTables();

// The menu every athletics kind starts from: its entry sheets.
TChampionnatKindMenus athleKindMenus();
