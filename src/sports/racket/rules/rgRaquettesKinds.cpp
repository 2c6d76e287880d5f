/*
 * Registers the menus and the sort words of the four racket kinds, and nothing else of them.
 * registerRaquettesKindTables registers the same two things with the same values, so a change to a
 * word or a menu option has to be made in both places.
 */
#include "sports/racket/rules/rgRaquettesKinds.h"

#include "model/uKindMenus.h"
#include "rules/rgSortCompetitions.h"

void registerRaquettesKinds()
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
    // The team menus are the singles' menus plus the teams, so options common to both must be set
    // on simple before this line.
    TChampionnatKindMenus equipe = simple;
    equipe.equipesVisible = true;
    equipe.equipes = eg_Toujours;
    for (const eChampionnatSports kind : {cs_Raquette_Badminton, cs_Raquette_TennisTable}) {
        registerKindMenus(kind, simple);
        registerKindSortWords(kind, words);
    }
    for (const eChampionnatSports kind : {cs_Raquette_Badminton_Equipe, cs_Raquette_TennisTable_Equipe}) {
        registerKindMenus(kind, equipe);
        registerKindSortWords(kind, words);
    }
}
