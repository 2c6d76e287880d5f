#pragma once
// The championship keys cross-country keeps: its teams' mode and counts (CHAMPIONNATS_PARAMETRES,
// core/aChampionnatsParametres).

#include <QString>

inline const QString CHP_PARAM_CROSS_RESULTATS_EQUIPE = QStringLiteral("CROSS_RESULTATS_EQUIPE");
inline const QString CHP_PARAM_CROSS_RESULTATS_NB_PAR_EQUIPE = QStringLiteral("CROSS_RESULTATS_NB_PAR_EQUIPE");
inline const QString CHP_PARAM_CROSS_RESULTATS_NB_PAR_EQUIPE_POUR_CALCUL =
    QStringLiteral("CROSS_RESULTATS_NB_PAR_EQUIPE_POUR_CALCUL");
