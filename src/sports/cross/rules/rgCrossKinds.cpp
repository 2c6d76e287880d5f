/*
 * Registers the menus and label sort words of cs_Cross, with the same values as
 * registerCrossKindTables, and leaves the other cross-country tables alone.
 */
#include "sports/cross/rules/rgCrossKinds.h"

#include "model/uKindMenus.h"
#include "rules/rgSortCompetitions.h"

void registerCrossKinds()
{
    TChampionnatKindMenus menus;
    menus.equipesVisible = true;
    menus.resultatsVisible = true;
    menus.saisieArrivees = true;
    menus.equipes = eg_SelonParametre;
    menus.resultatsPrevus = true;
    registerKindMenus(cs_Cross, menus);
    registerKindSortWords(
        cs_Cross, {{{"BF1"}, {"BF2"}, {"BG1"}, {"BG2"}, {"MF1"}, {"MF2"}, {"MG1"}, {"MG2"}, {"CJF"}, {"CJG"}, {"CJ "}},
                   {},
                   false});
}
