#pragma once
// The main menu of each kind, registered by its sport at start-up: the
// answer of ISportRules::menus unless the sport's rules say otherwise. A kind
// that no sport registered shows none of the kinds' items.

#include "model/uSportRules.h"

void registerKindMenus(eChampionnatSports kind, const TChampionnatKindMenus &menus);
