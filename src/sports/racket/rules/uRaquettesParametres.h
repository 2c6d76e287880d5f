#pragma once
// What the racket sports keep of their parameters: their event record (draw
// mode and size, pools, sets, matches and repechage) on the event parameters'
// extension slot, the keys it is stored under in COMPETITIONS_PARAMETRES (the
// racket kinds keep these alone), its value constants and display texts.

#include "rules/uEpreuvesParametres.h"

#include <QString>

constexpr int EPREUVE_PARAM_RAQUETTE_MODE_POULE_ET_ELIMINATOIRE_DIRECT = 0;
constexpr int EPREUVE_PARAM_RAQUETTE_MODE_POULE_ET_DOUBLE_ELIMINATION = 1;
constexpr int EPREUVE_PARAM_RAQUETTE_MODE_ELIMINATOIRE_DIRECT = 2;
constexpr int EPREUVE_PARAM_RAQUETTE_MODE_DOUBLE_ELIMINATION = 3;
constexpr int EPREUVE_PARAM_RAQUETTE_MODE_POULE_UNIQUEMENT = 4;

constexpr int EPREUVE_PARAM_RAQUETTE_TABLEAU_32_PARTICIPANTS = 0;
constexpr int EPREUVE_PARAM_RAQUETTE_TABLEAU_16_PARTICIPANTS = 1;
constexpr int EPREUVE_PARAM_RAQUETTE_TABLEAU_8_PARTICIPANTS = 2;
constexpr int EPREUVE_PARAM_RAQUETTE_TABLEAU_4_PARTICIPANTS = 3;
constexpr int EPREUVE_PARAM_RAQUETTE_TABLEAU_64_PARTICIPANTS = 4; // 64 comes last

constexpr int EPREUVE_PARAM_RAQUETTE_NB_SETS_GAGNANTS_1 = 0;
constexpr int EPREUVE_PARAM_RAQUETTE_NB_SETS_GAGNANTS_2 = 1;
constexpr int EPREUVE_PARAM_RAQUETTE_NB_SETS_GAGNANTS_3 = 2;
constexpr int EPREUVE_PARAM_RAQUETTE_NB_SETS_GAGNANTS_4 = 3;

constexpr int EPREUVE_PARAM_RAQUETTE_NB_RENCONTRES_1 = 0;
constexpr int EPREUVE_PARAM_RAQUETTE_NB_RENCONTRES_2 = 1;
constexpr int EPREUVE_PARAM_RAQUETTE_NB_RENCONTRES_3 = 2;
constexpr int EPREUVE_PARAM_RAQUETTE_NB_RENCONTRES_4 = 3;
constexpr int EPREUVE_PARAM_RAQUETTE_NB_RENCONTRES_5 = 4;

constexpr int EPREUVE_PARAM_RAQUETTE_POULE_ACCEPTE_MOINS = 0;
constexpr int EPREUVE_PARAM_RAQUETTE_POULE_ACCEPTE_PLUS = 1;

constexpr int EPREUVE_PARAM_RAQUETTE_REPECHAGE_NON = 0;
constexpr int EPREUVE_PARAM_RAQUETTE_REPECHAGE_OUI = 1;

// Zero until the racket kinds' defaults fill it (registerRaquettesParametres).
struct recRaquettesParametres {
    int mode = 0;
    int nb_participants_par_poule = 0;
    int nb_sortants_par_poule = 0;
    int poule_accepte_participants = 0;
    int nb_sets_gagnants = 0;
    int nb_points_par_set = 0;
    int nb_points_par_rencontre = 0;
    int nb_rencontres = 0;
    int tableau = 0;
    int repechage = 0;
    bool operator==(const recRaquettesParametres &) const = default;
};

inline constexpr TParametresSport<recRaquettesParametres> raquettesParametresOf;

// The racket kinds' parameters: their record's defaults and their keys alone.
void registerRaquettesParametres();

QString getRaquettesModeToStr(int nMode);
int getRaquettesModeStrToIndex(const QString &sText);
QString getRaquettesTableauToStr(int nIndex); // empty for an unknown index
int getRaquettesTableauStrToIndex(const QString &sText);
QString getRaquettesRepechageToStr(int nValue);
QString getRaquettesNbSetsToStr(int nIndex);
QString getRaquettesNbRencontresToStr(int nIndex);
QString getRaquettesPouleAccepteToStr(int nValue);
