/*
 * Registers the climbing menu flags and label sort words under cs_Escalade, with the same values
 * that registerEscaladeKindTables gives for this kind.
 */
#include "sports/climbing/rules/rgEscaladeKinds.h"

#include "model/uKindMenus.h"
#include "rules/rgSortCompetitions.h"

void registerEscaladeKinds()
{
    TChampionnatKindMenus menus;
    menus.jeunesOfficielsVisible = true;
    menus.programmePrevisionnelPropre = true;
    registerKindMenus(cs_Escalade, menus);
    registerKindSortWords(
        cs_Escalade,
        {{{"BFG"}, {"BF"}, {"BG"}, {"MF"}, {"MG"}, {"MFG"}, {"CF"}, {"CG"}, {"CFG"}, {"JFG"}, {"JF"}, {"JG"}},
         {},
         false});
}
