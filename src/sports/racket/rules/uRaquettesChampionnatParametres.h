#pragma once
// The championship keys the racket sports keep (CHAMPIONNATS_PARAMETRES, core/aChampionnatsParametres).

#include <QString>

inline const QString CHP_PARAM_RAQUETTE_DISPLAY_FEEDBACKS = QStringLiteral("RAQUETTE_DISPLAY_FEEDBACKS");
