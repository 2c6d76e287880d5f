#pragma once
// TYPE_SPORTS: the championship types (Criterium, Elite, BM, CJ...).

#include <QString>

bool insertOrUpdateTypeSport(int nId, const QString &titre);
