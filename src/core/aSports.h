#pragma once
// SPORTS: the platform's sports.

#include <QString>

bool insertOrUpdateSport(int nId, const QString &titre);
