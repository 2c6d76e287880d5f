/*
 * Fills the shared tables for cs_Escalade in one call: menus, default event parameters, result
 * wording, label sort words and team sizes. It also calls the registrations kept in other climbing
 * units, so a single call to registerEscaladeKindTables covers them too.
 */
#include "sports/climbing/rules/rgEscaladeKindTables.h"
#include "core/aChampionnatsParametres.h"
#include "model/uChampionnats.h"

#include "core/uConstantes.h"
#include "model/uKindMenus.h"
#include "rules/rgSortCompetitions.h"
#include "rules/uEpreuvesParametres.h"
#include "sports/climbing/rules/rgEscaladeKindImpressions.h"
#include "sports/climbing/rules/rgEscaladeKindSetup.h"
#include "sports/climbing/rules/uEscaladeKindEquipes.h"
#include "sports/climbing/rules/uEscaladeKinds.h"
#include "sports/climbing/rules/uEscaladeParametres.h"

void registerEscaladeKindTables()
{
    // registerEscaladeKinds registers the same menu flags and sort words, so a change made in only
    // one of the two leaves them disagreeing.
    TChampionnatKindMenus menus;
    menus.jeunesOfficielsVisible = true;
    menus.programmePrevisionnelPropre = true;
    registerKindMenus(cs_Escalade, menus);
    TKindParametres parametres;
    // The first three arguments are ignored, so the defaults do not vary with them. parSerie has
    // to be set before v is applied to r.
    parametres.defaut = [](eChampionnatSports, const QString &, const QString &,
                           recEpreuvesParametresCompetitionValues &r) {
        TParametresDefaut v = parametresDefautVides("Escalade", 2, 2);
        v.parSerie = 10;
        applyParametresDefaut(r, v);
    };
    registerKindParametres(cs_Escalade, parametres);
    registerEscaladeParametres();
    // its teams are roped parties
    TKindResultats resultats;
    resultats.equipe = QStringLiteral("cordée");
    registerKindResultats(cs_Escalade, resultats);
    registerKindSortWords(
        cs_Escalade,
        {{{"BFG"}, {"BF"}, {"BG"}, {"MF"}, {"MG"}, {"MFG"}, {"CF"}, {"CG"}, {"CFG"}, {"JFG"}, {"JF"}, {"JG"}},
         {},
         false});
    // what the set-up windows ask of its kinds
    registerEscaladeKindSetup();
    registerEscaladeKindEquipes();
    registerEscaladeKindImpressions();
    // settings' defaults: teams of two
    TKindChampionnat escalade;
    escalade.equipe = {QString(), 2};
    escalade.equipeCalcul = {QString(), 2};
    registerKindChampionnat(cs_Escalade, escalade);
}
