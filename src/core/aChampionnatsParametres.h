#pragma once
// CHAMPIONNATS_PARAMETRES: one text value per (structure, championship, key).
// A key without a row, or with an empty value, takes the reader's default.

#include <QString>

inline const QString CHP_PARAM_PREMIER_COULOIR = QStringLiteral("PREMIER_COULOIR");
inline const QString CHP_PARAM_NOMBRE_COULOIRS = QStringLiteral("NOMBRE_COULOIRS");
inline const QString CHP_PARAM_NOMBRE_COULOIRS_UTILISABLES = QStringLiteral("NOMBRE_COULOIRS_UTILISABLES");
inline const QString CHP_PARAM_NOMBRE_QUALIFIES = QStringLiteral("NOMBRE_QUALIFIES");
inline const QString CHP_PARAM_METHODE_MESURE = QStringLiteral("METHODE_MESURE");
inline const QString CHP_PARAM_COTATIONS_EPREUVE = QStringLiteral("COTATIONS_EPREUVE");
inline const QString CHP_PARAM_TRI_COULOIRS = QStringLiteral("TRI_COULOIRS");
inline const QString CHP_PARAM_TRI_COULOIRS_ORDRE = QStringLiteral("TRI_COULOIRS_ORDRE");
inline const QString CHP_PARAM_NOTE_MINIMALE_POUR_FINALE = QStringLiteral("NOTE_MINIMALE_POUR_FINALE");
inline const QString CHP_PARAM_LONGUEUR_BASSIN = QStringLiteral("LONGUEUR_BASSIN");
inline const QString CHP_PARAM_RESULTATS_EQUIPE = QStringLiteral("RESULTATS_EQUIPE");
inline const QString CHP_PARAM_CROSS_RESULTATS_EQUIPE = QStringLiteral("CROSS_RESULTATS_EQUIPE");
inline const QString CHP_PARAM_ATINTR_RESULTATS_EQUIPE = QStringLiteral("ATINTR_RESULTATS_EQUIPE");
inline const QString CHP_PARAM_RESULTATS_NB_PAR_EQUIPE = QStringLiteral("RESULTATS_NB_PAR_EQUIPE");
inline const QString CHP_PARAM_RESULTATS_NB_PAR_EQUIPE_POUR_CALCUL = QStringLiteral("RESULTATS_NB_PAR_EQUIPE_POUR_CALCUL");
inline const QString CHP_PARAM_CROSS_RESULTATS_NB_PAR_EQUIPE = QStringLiteral("CROSS_RESULTATS_NB_PAR_EQUIPE");
inline const QString CHP_PARAM_CROSS_RESULTATS_NB_PAR_EQUIPE_POUR_CALCUL =
    QStringLiteral("CROSS_RESULTATS_NB_PAR_EQUIPE_POUR_CALCUL");
inline const QString CHP_PARAM_ATINTR_RESULTATS_NB_PAR_EQUIPE = QStringLiteral("ATINTR_RESULTATS_NB_PAR_EQUIPE");
inline const QString CHP_PARAM_ATINTR_RESULTATS_NB_PAR_EQUIPE_POUR_CALCUL =
    QStringLiteral("ATINTR_RESULTATS_NB_PAR_EQUIPE_POUR_CALCUL");
inline const QString CHP_PARAM_ATINTR_RESULTATS_NB_PAR_EQUIPE_AUTO = QStringLiteral("ATINTR_RESULTATS_NB_PAR_EQUIPE_AUTO");
inline const QString CHP_PARAM_ATINTR_RESULTATS_NB_PAR_EQUIPE_POUR_CALCUL_AUTO =
    QStringLiteral("ATINTR_RESULTATS_NB_PAR_EQUIPE_POUR_CALCUL_AUTO");
inline const QString CHP_PARAM_VTT_EQUIPE_RESULTATS_EQUIPE = QStringLiteral("VTT_EQUIPE_RESULTATS_EQUIPE");
inline const QString CHP_PARAM_NOMBRE_MIN_EQUIPE = QStringLiteral("NOMBRE_MIN_EQUIPE");
inline const QString CHP_PARAM_NOMBRE_MAX_EQUIPE = QStringLiteral("NOMBRE_MAX_EQUIPE");
inline const QString CHP_PARAM_EQUIPE_JURY_BONUS = QStringLiteral("EQUIPE_JURY_BONUS");
inline const QString CHP_PARAM_PP_CHAMBRE_APPEL = QStringLiteral("PP_CHAMBRE_APPEL");
inline const QString CHP_PARAM_PP_CHAMBRE_APPEL_2 = QStringLiteral("PP_CHAMBRE_APPEL_2");

bool existChampionnatParametre(const QString &sStructureNumec, int nChampionnatId, const QString &sKey);
// The stored value; the default when it is empty, missing, or the query fails.
QString getChampionnatParametre(const QString &sStructureNumec, int nChampionnatId, const QString &sKey,
                                const QString &sDefault);
// Updates the key's row or inserts it; database errors reach the caller.
void setChampionnatParametre(const QString &sStructureNumec, int nChampionnatId, const QString &sKey, const QString &sValue);
