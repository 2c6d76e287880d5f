#pragma once
// SPORTS: the platform's sports.

#include <QString>

struct TSqlSelect;

bool insertOrUpdateSport(int nId, const QString &titre);

// The list of every sport, with its number of championships.
TSqlSelect sportsListSelect();
