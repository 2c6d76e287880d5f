#pragma once
// The championship keys mountain bike keeps: its teams' results and its jury sheet (CHAMPIONNATS_PARAMETRES,
// core/aChampionnatsParametres).

#include <QString>

inline const QString CHP_PARAM_VTT_EQUIPE_RESULTATS_EQUIPE = QStringLiteral("VTT_EQUIPE_RESULTATS_EQUIPE");
// The jury sheet; its main safety head is stored under the climbing key.
inline const QString CHP_PARAM_VTT_JURY_DATE = QStringLiteral("VTT_JURY_DATE");
inline const QString CHP_PARAM_VTT_JURY_LIEU = QStringLiteral("VTT_JURY_LIEU");
inline const QString CHP_PARAM_VTT_JURY_RESPONSABLE_SPORTIF = QStringLiteral("VTT_JURY_RESPONSABLE_SPORTIF");
inline const QString CHP_PARAM_VTT_JURY_REPRESANTANT_CTN = QStringLiteral("VTT_JURY_REPRESANTANT_CTN");
inline const QString CHP_PARAM_VTT_JURY_REPRESENTANT_CSN = QStringLiteral("VTT_JURY_REPRESENTANT_CSN");
inline const QString CHP_PARAM_VTT_JURY_REPRESENTANT_BUREAU = QStringLiteral("VTT_JURY_REPRESENTANT_BUREAU");
inline const QString CHP_PARAM_VTT_JURY_RESPONSABLES_SECURITE = QStringLiteral("VTT_JURY_RESPONSABLES_SECURITE");
inline const QString CHP_PARAM_VTT_JURY_RESPONSABLE_PRINCIPAL_SECURITE =
    QStringLiteral("ESCALADE_JURY_RESPONSABLE_PRINCIPAL_SECURITE");
