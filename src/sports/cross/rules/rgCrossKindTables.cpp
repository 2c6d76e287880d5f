/*
 * Fills one structure per concern for cs_Cross and hands each to its shared registry: menus,
 * parameter defaults, result layout, label sort words and championship defaults. The same call
 * also runs the set-up, team and print registrations, so one entry point covers them all.
 */
#include "sports/cross/rules/rgCrossKindTables.h"
#include "core/aChampionnatsParametres.h"
#include "model/uChampionnats.h"

#include "core/uConstantes.h"
#include "model/uKindMenus.h"
#include "model/uResultatsSens.h"
#include "rules/rgSortCompetitions.h"
#include "rules/uEpreuvesParametres.h"
#include "sports/cross/rules/rgCrossKindImpressions.h"
#include "sports/cross/rules/rgCrossKindSetup.h"
#include "sports/cross/rules/uCrossChampionnatParametres.h"
#include "sports/cross/rules/uCrossKindEquipes.h"
#include "sports/cross/rules/uCrossKinds.h"
#include "sports/cross/rules/uCrossResultatCodes.h"

// Fields not assigned here keep the defaults of their structure. The result meanings are
// registered without a kind, since their rows are keyed by result code.
void registerCrossKindTables()
{
    TChampionnatKindMenus menus;
    menus.equipesVisible = true;
    menus.resultatsVisible = true;
    menus.saisieArrivees = true;
    menus.equipes = eg_SelonParametre;
    menus.resultatsPrevus = true;
    registerKindMenus(cs_Cross, menus);
    TKindParametres parametres;
    parametres.competitionSeule = true;
    // The kind and both strings go unused: every caller gets the same cross-country defaults,
    // written into r.
    parametres.defaut = [](eChampionnatSports, const QString &, const QString &,
                           recEpreuvesParametresCompetitionValues &r) {
        applyParametresDefaut(r, parametresDefautVides("Cross", 4, 6));
    };
    registerKindParametres(cs_Cross, parametres);
    // a race keeps its values per competition
    TKindResultats resultats;
    resultats.sansEpreuve = true;
    registerKindResultats(cs_Cross, resultats);
    // The words are listed girls before boys within each age group. The last one keeps its
    // trailing space, so it cannot match a label starting with CJF or CJG.
    registerKindSortWords(
        cs_Cross, {{{"BF1"}, {"BF2"}, {"BG1"}, {"BG2"}, {"MF1"}, {"MF2"}, {"MG1"}, {"MG2"}, {"CJF"}, {"CJG"}, {"CJ "}},
                   {},
                   false});
    // its ranks, and the states of its non-arrivals' menu and of the chip-timing files
    registerResultatSens(
        {{TYPE_RESULTAT_CROSS_INT_RANG, TYPE_RESULTAT_CROSS_INT_RANG, rs_Place, {}, {}},
         {TYPE_RESULTAT_CROSS_INT_RANG_SECONDAIRE, TYPE_RESULTAT_CROSS_INT_RANG_SECONDAIRE, rs_Place, {}, {}},
         {TYPE_RESULTAT_CROSS_INT_ETAT,
          TYPE_RESULTAT_CROSS_INT_ETAT,
          rs_Etat,
          {PARTICIPANT_ETAT_ABANDON, PARTICIPANT_ETAT_DISQUALIFIE, PARTICIPANT_ETAT_NON_PARTANT,
           PARTICIPANT_ETAT_HORS_CONCOURS, PARTICIPANT_ETAT_NON_CLASSE},
          {}}});
    // what the set-up windows ask of its kinds
    registerCrossKindSetup();
    registerCrossKindEquipes();
    registerCrossKindImpressions();
    // settings' defaults: bibs race by race, given back by a disabled entry; its team settings
    TKindChampionnat cross;
    cross.dossardParChampionnat = false;
    cross.dossardEffaceSiDesactive = true;
    // Each pair is a setting's key and its default. With 5 per team and 4 for the calculation, a
    // full team has one result left out of the count.
    cross.equipe = {CHP_PARAM_CROSS_RESULTATS_NB_PAR_EQUIPE, 5};
    cross.equipeCalcul = {CHP_PARAM_CROSS_RESULTATS_NB_PAR_EQUIPE_POUR_CALCUL, 4};
    cross.typeEquipeCle = CHP_PARAM_CROSS_RESULTATS_EQUIPE;
    registerKindChampionnat(cs_Cross, cross);
}
