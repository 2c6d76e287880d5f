#include "sports/racket/rules/rgRaquettesKindTables.h"
#include "core/aChampionnatsParametres.h"
#include "model/uChampionnats.h"

#include "model/uKindMenus.h"
#include "rules/rgSortCompetitions.h"
#include "rules/uEpreuvesParametres.h"
#include "sports/racket/rules/rgRaquettesKindImpressions.h"
#include "sports/racket/rules/rgRaquettesKindSetup.h"
#include "sports/racket/rules/uRaquettesKindEquipes.h"
#include "sports/racket/rules/uRaquettesKinds.h"

namespace {

void parametresRaquettes(eChampionnatSports, const QString &, const QString &,
                         recEpreuvesParametresCompetitionValues &r)
{
    r.raquettes.mode = EPREUVE_PARAM_RAQUETTE_MODE_POULE_ET_ELIMINATOIRE_DIRECT;
    r.raquettes.nb_participants_par_poule = 4;
    r.raquettes.nb_sortants_par_poule = 2;
    r.raquettes.poule_accepte_participants = EPREUVE_PARAM_RAQUETTE_POULE_ACCEPTE_MOINS;
    r.raquettes.nb_sets_gagnants = EPREUVE_PARAM_RAQUETTE_NB_SETS_GAGNANTS_3;
    r.raquettes.nb_rencontres = EPREUVE_PARAM_RAQUETTE_NB_RENCONTRES_1;
    r.raquettes.nb_points_par_set = 21;
    r.raquettes.nb_points_par_rencontre = 75;
    r.raquettes.tableau = EPREUVE_PARAM_RAQUETTE_TABLEAU_32_PARTICIPANTS;
    r.raquettes.repechage = EPREUVE_PARAM_RAQUETTE_REPECHAGE_OUI;
}

} // namespace

void registerRaquettesKindTables()
{
    const TKindSortWords words = {{{"Benjamines"},
                                   {"Benjamin"},
                                   {"Minimes Filles"},
                                   {"Minimes Garçons"},
                                   {"Minimes F et G"},
                                   {"Cadettes"},
                                   {"Cadets"},
                                   {"BF"},
                                   {"BG"},
                                   {"MF"},
                                   {"MG"},
                                   {"CF"},
                                   {"CG"},
                                   {"JF"},
                                   {"JG"}},
                                  {{"Matchs"}},
                                  false};
    TChampionnatKindMenus simple;
    simple.poulesEtTableaux = true;
    TChampionnatKindMenus equipe = simple;
    equipe.equipesVisible = true;
    equipe.equipes = eg_Toujours;
    for (const eChampionnatSports kind : {cs_Raquette_Badminton, cs_Raquette_TennisTable}) {
        registerKindMenus(kind, simple);
        registerKindSortWords(kind, words);
    }
    TKindParametres parametres;
    parametres.defaut = parametresRaquettes;
    parametres.raquettes = true;
    for (const eChampionnatSports kind :
         {cs_Raquette_Badminton, cs_Raquette_TennisTable, cs_Raquette_Badminton_Equipe, cs_Raquette_TennisTable_Equipe})
        registerKindParametres(kind, parametres);
    for (const eChampionnatSports kind : {cs_Raquette_Badminton_Equipe, cs_Raquette_TennisTable_Equipe}) {
        registerKindMenus(kind, equipe);
        registerKindSortWords(kind, words);
    }
    // what the set-up windows ask of its kinds
    registerRaquettesKindSetup();
    registerRaquettesKindEquipes();
    registerRaquettesKindImpressions();
    // settings' defaults: entries carry their territory
    TKindChampionnat raquettes;
    raquettes.territoire = true;
    for (eChampionnatSports kind :
         {cs_Raquette_Badminton, cs_Raquette_Badminton_Equipe, cs_Raquette_TennisTable, cs_Raquette_TennisTable_Equipe})
        registerKindChampionnat(kind, raquettes);
}
