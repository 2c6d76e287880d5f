#pragma once
// What the shared layers read of the outdoor athletics kinds before any window
// opens: the main menu of each kind, the sort order of its labels and its
// events' parameter defaults.

#include "core/uConstantes.h"
#include "model/uSportRules.h"
#include "sports/athletics/rules/rgAthlePleinAir.h"

void registerAthlePleinAirKindTables();

// The menu every athletics kind starts from: its entry sheets.
TChampionnatKindMenus athleKindMenus();
// The rounds, records and team bonus of every athletics kind: heats (or groups), semi-final
// and final; an equalled record counts; a team the jury validates has its bonus.
TKindResultats athleKindResultats();

// The default rounds mode of an event of the kind (0 for another kind), or of the current championship.
int athlePleinAirNombreToursDefaut(eChampionnatSports kind, const QString &sCompetition, const QString &sEpreuve);
int athlePleinAirNombreToursDefaut(const QString &sCompetition, const QString &sEpreuve);
// Planned minutes per heat (4 for another kind); the competition label is searched as it is (case counts).
int athlePleinAirMinutesParSerie(eChampionnatSports kind, const QString &sCompetition,
                                 enumAthlePleinAirEpreuve epreuve);
