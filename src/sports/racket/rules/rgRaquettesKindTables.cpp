/*
 * Registers what the shared code needs to know of the four racket kinds: menus, sort words,
 * settings, set-up windows, teams, prints and championship defaults. Singles and team kinds differ
 * here only in their menus; the sort words and the championship defaults are common to both. The
 * parts with their own registration function are called from here, so this one call covers them.
 */
#include "sports/racket/rules/rgRaquettesKindTables.h"
#include "core/aChampionnatsParametres.h"
#include "model/uChampionnats.h"

#include "model/uKindMenus.h"
#include "rules/rgSortCompetitions.h"
#include "sports/racket/rules/rgRaquettesKindImpressions.h"
#include "sports/racket/rules/rgRaquettesKindSetup.h"
#include "sports/racket/rules/uRaquettesKindEquipes.h"
#include "sports/racket/rules/uRaquettesKinds.h"
#include "sports/racket/rules/uRaquettesParametres.h"

void registerRaquettesKindTables()
{
    // One set of words serves both loops below, so a category added here reaches the singles and
    // the team kinds alike.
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
    // Starting from simple keeps poulesEtTableaux set for the team kinds; a menu option meant for
    // all four kinds therefore belongs above this copy.
    TChampionnatKindMenus equipe = simple;
    equipe.equipesVisible = true;
    equipe.equipes = eg_Toujours;
    for (const eChampionnatSports kind : {cs_Raquette_Badminton, cs_Raquette_TennisTable}) {
        registerKindMenus(kind, simple);
        registerKindSortWords(kind, words);
    }
    registerRaquettesParametres();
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
