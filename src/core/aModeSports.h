#pragma once
// MODE_SPORTS: the championship modes (individual, team).

#include <QString>

bool insertOrUpdateModeSport(int nId, const QString &titre);
