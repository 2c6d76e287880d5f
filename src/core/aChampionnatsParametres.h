#pragma once
// CHAMPIONNATS_PARAMETRES: one text value per (structure, championship, key). The keys
// shared code reads are here; a sport keeps its own in its folder.
// A key without a row, or with an empty value, takes the reader's default.

#include <QList>
#include <QPair>
#include <QString>
#include <QtGlobal>

inline const QString CHP_PARAM_PREMIER_COULOIR = QStringLiteral("PREMIER_COULOIR");
inline const QString CHP_PARAM_NOMBRE_COULOIRS = QStringLiteral("NOMBRE_COULOIRS");
inline const QString CHP_PARAM_NOMBRE_COULOIRS_UTILISABLES = QStringLiteral("NOMBRE_COULOIRS_UTILISABLES");
inline const QString CHP_PARAM_NOMBRE_QUALIFIES = QStringLiteral("NOMBRE_QUALIFIES");
inline const QString CHP_PARAM_METHODE_MESURE = QStringLiteral("METHODE_MESURE");
inline const QString CHP_PARAM_COTATIONS_EPREUVE = QStringLiteral("COTATIONS_EPREUVE");
// "DEMONSTRATION": the demonstration database scores with its sport's demonstration
// tables (Ressources/<sport>/*_demo.txt), never a real championship
inline const QString CHP_PARAM_COTATIONS_TABLES = QStringLiteral("COTATIONS_TABLES");
inline const QString CHP_PARAM_COTATIONS_TABLES_DEMONSTRATION = QStringLiteral("DEMONSTRATION");
inline const QString CHP_PARAM_TRI_COULOIRS = QStringLiteral("TRI_COULOIRS");
inline const QString CHP_PARAM_TRI_COULOIRS_ORDRE = QStringLiteral("TRI_COULOIRS_ORDRE");
inline const QString CHP_PARAM_NOTE_MINIMALE_POUR_FINALE = QStringLiteral("NOTE_MINIMALE_POUR_FINALE");
inline const QString CHP_PARAM_LONGUEUR_BASSIN = QStringLiteral("LONGUEUR_BASSIN");
inline const QString CHP_PARAM_RESULTATS_EQUIPE = QStringLiteral("RESULTATS_EQUIPE");
inline const QString CHP_PARAM_ATINTR_RESULTATS_EQUIPE = QStringLiteral("ATINTR_RESULTATS_EQUIPE");
inline const QString CHP_PARAM_RESULTATS_NB_PAR_EQUIPE = QStringLiteral("RESULTATS_NB_PAR_EQUIPE");
inline const QString CHP_PARAM_RESULTATS_NB_PAR_EQUIPE_POUR_CALCUL =
    QStringLiteral("RESULTATS_NB_PAR_EQUIPE_POUR_CALCUL");
inline const QString CHP_PARAM_ATINTR_RESULTATS_NB_PAR_EQUIPE = QStringLiteral("ATINTR_RESULTATS_NB_PAR_EQUIPE");
inline const QString CHP_PARAM_ATINTR_RESULTATS_NB_PAR_EQUIPE_POUR_CALCUL =
    QStringLiteral("ATINTR_RESULTATS_NB_PAR_EQUIPE_POUR_CALCUL");
inline const QString CHP_PARAM_ATINTR_RESULTATS_NB_PAR_EQUIPE_AUTO =
    QStringLiteral("ATINTR_RESULTATS_NB_PAR_EQUIPE_AUTO");
inline const QString CHP_PARAM_ATINTR_RESULTATS_NB_PAR_EQUIPE_POUR_CALCUL_AUTO =
    QStringLiteral("ATINTR_RESULTATS_NB_PAR_EQUIPE_POUR_CALCUL_AUTO");
inline const QString CHP_PARAM_NOMBRE_MIN_EQUIPE = QStringLiteral("NOMBRE_MIN_EQUIPE");
inline const QString CHP_PARAM_NOMBRE_MAX_EQUIPE = QStringLiteral("NOMBRE_MAX_EQUIPE");
inline const QString CHP_PARAM_EQUIPE_JURY_BONUS = QStringLiteral("EQUIPE_JURY_BONUS");
inline const QString CHP_PARAM_PP_CHAMBRE_APPEL = QStringLiteral("PP_CHAMBRE_APPEL");
inline const QString CHP_PARAM_PP_CHAMBRE_APPEL_2 = QStringLiteral("PP_CHAMBRE_APPEL_2");
inline const QString CHP_PARAM_PP_TEMPS_SERIE = QStringLiteral("PP_TEMPS_SERIE");
inline const QString CHP_PARAM_PP_TEMPS_COMPET = QStringLiteral("PP_TEMPS_COMPET");
inline const QString CHP_PARAM_PP_MOMENT_AVANT_EPREUVE = QStringLiteral("PP_MOMENT_AVANT_EPREUVE");
// Followed by 1 to 7: the sponsor logos of the reports and of the bibs.
inline const QString CHP_PARAM_LOGO_ = QStringLiteral("LOGO_");
inline const QString CHP_PARAM_LOGO_DOSSARDS = QStringLiteral("LOGO_DOSSARDS");

// Choice values
inline const QString CHP_PARAM_TRI_COULOIRS_ALEATOIRE = QStringLiteral("TRI_COULOIRS_ALEATOIRE");
inline const QString CHP_PARAM_TRI_COULOIRS_EQUILIBRE = QStringLiteral("TRI_COULOIRS_EQUILIBRE");
inline const QString CHP_PARAM_TRI_COULOIRS_ALPHABETIQUE = QStringLiteral("TRI_COULOIRS_ALPHABETIQUE");
inline const QString CHP_PARAM_TRI_ORDRE_CROISSANT = QStringLiteral("TRI_ORDRE_CROISSANT");
inline const QString CHP_PARAM_TRI_ORDRE_DECROISSANT = QStringLiteral("TRI_ORDRE_DECROISSANT");
inline const QString CHP_PARAM_METHODE_MESURE_MANUELLE = QStringLiteral("METHODE_MESURE_MANUELLE");
inline const QString CHP_PARAM_METHODE_MESURE_ELECTRIQUE = QStringLiteral("METHODE_MESURE_ELECTRIQUE");
inline const QString CHP_PARAM_COTATIONS_EPREUVE_50M = QStringLiteral("COTATIONS_EPREUVE_50M");
inline const QString CHP_PARAM_COTATIONS_EPREUVE_60M = QStringLiteral("COTATIONS_EPREUVE_60M");
inline const QString CHP_PARAM_EQUIPE_NONE = QStringLiteral("NONE");
inline const QString CHP_PARAM_EQUIPE_AUTO = QStringLiteral("AUTO");
inline const QString CHP_PARAM_EQUIPE_FORMEE = QStringLiteral("FORMEE");
inline const QString CHP_PARAM_EQUIPE_FORMEE_ET_AUTO = QStringLiteral("FORMEE_ET_AUTO");

bool existChampionnatParametre(const QString &sStructureNumec, int nChampionnatId, const QString &sKey);
// The stored value; the default when it is empty, missing, or the query fails.
QString getChampionnatParametre(const QString &sStructureNumec, int nChampionnatId, const QString &sKey,
                                const QString &sDefault);
// Updates the key's row or inserts it; database errors reach the caller.
void setChampionnatParametre(const QString &sStructureNumec, int nChampionnatId, const QString &sKey,
                             const QString &sValue);
// Several keys at once, all or none, in one transaction; on a database
// error shows "Erreur setChampionnatParametres :" and the message, and answers false.
bool setChampionnatParametres(const QString &sStructureNumec, int nChampionnatId,
                              const QList<QPair<QString, QString>> &keysAndValues);

// Counts the writes of championship parameters in this process: what is
// built from a parameter (the points tables' sprint columns) is built again
// once it changed, whichever window or exchange saved it.
quint64 championnatParametresGeneration();

// Display texts of stored choice values.
// "EQUIPES AUTO", "EQUIPES FORMEES", "EQUIPES FORMEES ET AUTO", else "AUCUNE EQUIPE".
QString getChampionnatModeEquipeStr(const QString &sValue);
// "MESURES ELECTRIQUES", "MESURES MANUELLES", else empty.
QString getChampionnatTypeMesureStr(const QString &sValue);
