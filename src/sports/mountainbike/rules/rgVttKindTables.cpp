#include "sports/mountainbike/rules/rgVttKindTables.h"
#include "core/aChampionnatsParametres.h"
#include "model/uChampionnats.h"

#include "model/uKindMenus.h"
#include "rules/uEpreuvesParametres.h"
#include "sports/mountainbike/rules/rgVttKindImpressions.h"
#include "sports/mountainbike/rules/rgVttKindSetup.h"
#include "sports/mountainbike/rules/uVttChampionnatParametres.h"
#include "sports/mountainbike/rules/uVttKindEquipes.h"
#include "sports/mountainbike/rules/uVttKinds.h"
#include "sports/mountainbike/rules/uVttParametres.h"

void registerVttKindTables()
{
    TChampionnatKindMenus menus;
    menus.programmePrevisionnelPropre = true;
    registerKindMenus(cs_Vtt_Individuel, menus);
    menus.equipesVisible = true;
    menus.equipes = eg_Toujours;
    registerKindMenus(cs_Vtt_Equipe, menus);

    TKindParametres parametres;
    parametres.defaut = [](eChampionnatSports, const QString &, const QString &,
                           recEpreuvesParametresCompetitionValues &r) {
        applyParametresDefaut(r, parametresDefautVides("VTT Individuel", 0, 0));
    };
    registerKindParametres(cs_Vtt_Individuel, parametres);
    parametres.defaut = [](eChampionnatSports, const QString &, const QString &,
                           recEpreuvesParametresCompetitionValues &r) {
        applyParametresDefaut(r, parametresDefautVides("VTT Equipe", 0, 0));
    };
    registerKindParametres(cs_Vtt_Equipe, parametres);
    registerVttParametres();
    // what the set-up windows ask of its kinds
    registerVttKindSetup();
    registerVttKindEquipes();
    registerVttKindImpressions();
    // settings' defaults: a team shares its bib; its size setting
    TKindChampionnat equipe;
    equipe.dossardEquipe = true;
    equipe.equipe = {CHP_PARAM_VTT_EQUIPE_RESULTATS_EQUIPE, 3};
    registerKindChampionnat(cs_Vtt_Equipe, equipe);
}
