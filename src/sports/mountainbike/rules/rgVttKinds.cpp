/*
 * Registers the menus of both kinds, the team kind reusing the individual settings with its teams
 * added.
 */
#include "sports/mountainbike/rules/rgVttKinds.h"

#include "model/uKindMenus.h"

void registerVttKinds()
{
    TChampionnatKindMenus menus;
    menus.programmePrevisionnelPropre = true;
    registerKindMenus(cs_Vtt_Individuel, menus);
    menus.equipesVisible = true;
    menus.equipes = eg_Toujours;
    registerKindMenus(cs_Vtt_Equipe, menus);
}
