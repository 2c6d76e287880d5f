#include "sports/climbing/rules/rgEscaladeKindTables.h"

#include "model/uKindMenus.h"
#include "rules/rgSortCompetitions.h"
#include "rules/uEpreuvesParametres.h"
#include "sports/climbing/rules/uEscaladeKinds.h"

void registerEscaladeKindTables()
{
    TChampionnatKindMenus menus;
    menus.jeunesOfficielsVisible = true;
    menus.programmePrevisionnelPropre = true;
    registerKindMenus(cs_Escalade, menus);
    TKindParametres parametres;
    parametres.defaut = [](eChampionnatSports, const QString &, const QString &,
                           recEpreuvesParametresCompetitionValues &r) {
        TParametresDefaut v = parametresDefautVides("Escalade", 2, 2);
        v.parSerie = 10;
        applyParametresDefaut(r, v);
    };
    registerKindParametres(cs_Escalade, parametres);
    registerKindSortWords(
        cs_Escalade,
        {{{"BFG"}, {"BF"}, {"BG"}, {"MF"}, {"MG"}, {"MFG"}, {"CF"}, {"CG"}, {"CFG"}, {"JFG"}, {"JF"}, {"JG"}},
         {},
         false});
}
