/*
 * Declares both mountain-bike kinds to the shared layers: menus, event parameter defaults, set-up
 * windows, prints, championship defaults and the way result codes are entered. Menus and
 * parameters are filled for the individual kind, registered, then altered in place and registered
 * for the team kind. The set-up, team and print registrations are delegated to their own
 * functions.
 */
#include "sports/mountainbike/rules/rgVttKindTables.h"
#include "core/aChampionnatsParametres.h"
#include "model/uChampionnats.h"

#include "core/uConstantes.h"
#include "model/uKindMenus.h"
#include "model/uResultatsSens.h"
#include "rules/uEpreuvesParametres.h"
#include "sports/mountainbike/rules/rgVttKindImpressions.h"
#include "sports/mountainbike/rules/rgVttKindSetup.h"
#include "sports/mountainbike/rules/uVttChampionnatParametres.h"
#include "sports/mountainbike/rules/uVttKindEquipes.h"
#include "sports/mountainbike/rules/uVttKinds.h"
#include "sports/mountainbike/rules/uVttParametres.h"
#include "sports/mountainbike/rules/uVttResultatCodes.h"
#include "sports/mountainbike/rules/uVttSaisie.h"

void registerVttKindTables()
{
    // What is set before the first registration holds for both kinds; the team fields come after
    // it so that individuals do not get them.
    TChampionnatKindMenus menus;
    menus.programmePrevisionnelPropre = true;
    registerKindMenus(cs_Vtt_Individuel, menus);
    menus.equipesVisible = true;
    menus.equipes = eg_Toujours;
    registerKindMenus(cs_Vtt_Equipe, menus);

    TKindParametres parametres;
    // The sport and both strings are ignored: every event of the kind starts from the same empty
    // defaults under its label.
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
    // what its grids write: the special stage's, the cross's and a team's times in their own ranges, and the states of
    // the individual grid's menu
    const auto temps = [](int code, TSaisieMarque (*saisie)()) {
        // The same code fills the first two fields, and the range function is called only when an
        // entry's range is asked for, not at registration.
        return TResultatSens{
            code, code, rs_Performance, {}, [saisie](eChampionnatSports, const rInscription &) { return saisie(); }};
    };
    const std::vector<int> etats{PARTICIPANT_ETAT_ABSENT, PARTICIPANT_ETAT_ABANDON, PARTICIPANT_ETAT_DISQUALIFIE,
                                 PARTICIPANT_ETAT_NON_PARTANT};
    std::vector<TResultatSens> sens{temps(TYPE_RESULTAT_VTT_INDIVIDUEL_SPECIALE_PERF, vttSaisieSpeciale),
                                    temps(TYPE_RESULTAT_VTT_INDIVIDUEL_CROSS_TEMPS, vttSaisieCross),
                                    temps(TYPE_RESULTAT_VTT_EQUIPE_PERFORMANCE, vttSaisieEquipe)};
    // The three state codes share one list of allowed states and carry no range function, unlike
    // the times above.
    for (const int etat : {TYPE_RESULTAT_VTT_INDIVIDUEL_TRIAL_ETAT, TYPE_RESULTAT_VTT_INDIVIDUEL_SPECIALE_ETAT,
                           TYPE_RESULTAT_VTT_INDIVIDUEL_CROSS_ETAT})
        sens.push_back({etat, etat, rs_Etat, etats, {}});
    registerResultatSens(sens);
}
