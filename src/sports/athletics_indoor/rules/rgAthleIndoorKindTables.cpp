/*
 * Registers the tables that describe indoor athletics and the two indoor triathlon kinds to the
 * shared code: menus, sort words, default event parameters, results, championship settings, entry
 * ranges and result codes. The helper functions choose a row of defaults from the event label, and
 * registerAthleIndoorKindTables installs them as callbacks. It also calls the set-up, team and
 * print registrations of the same kinds, so this single call covers them all.
 */
#include "sports/athletics_indoor/rules/rgAthleIndoorKindTables.h"
#include "core/aChampionnatsParametres.h"
#include "model/uChampionnats.h"

#include "core/aEpreuves.h"
#include "core/uConstantes.h"
#include "model/uKindMenus.h"
#include "model/uResultatsSens.h"
#include "rules/rgSortCompetitions.h"
#include "rules/uEpreuvesParametres.h"
#include "sports/athletics/rules/rgAthleIndoor.h"
#include "sports/athletics/rules/rgAthlePleinAirKindTables.h"
#include "sports/athletics/rules/rgAthleSaisie.h"
#include "sports/athletics_indoor/rules/rgAthleIndoorKindImpressions.h"
#include "sports/athletics_indoor/rules/rgAthleIndoorKindSetup.h"
#include "sports/athletics_indoor/rules/rgAthleIndoorLecture.h"
#include "sports/athletics_indoor/rules/uAthleIndoorKindEquipes.h"
#include "sports/athletics_indoor/rules/uAthleIndoorKinds.h"

namespace {

// Tests the event label from top to bottom and returns the first row that fits. The values fill
// TParametresDefaut by position, so a change in the order of its fields would shift every row.
TParametresDefaut parametresAthleIndoor(const QString &sCompetition, const QString &sEpreuve)
{
    using T = TRgAthleIndoor;
    // Hurdles are tested before the flat 50 and 60 m, so a label that both tests accept gets the
    // hurdles' row.
    if (T::is_50M_or_60M_Haies(sEpreuve))
        return {"AthleIndoor_50M_Haies", 4, 6, 6, 1, 6, 12, 6, 2, 4, 0, 10, 2, 0, false};
    if (T::is_50M_or_60M(sEpreuve))
        return {"AthleIndoor_50M", 4, 6, 6, 1, 6, 12, 6, 2, 3, 0, 10, 2, 0, false};
    if (T::is_200M(sEpreuve))
        return {"AthleIndoor_200M", 4, 6, 6, 2, 5, 6, 6, 1, 3, 0, 10, 2, 0, false};
    if (T::is_1000M(sEpreuve))
        return {"AthleIndoor_1000M", 4, 6, 999, 1, 10, 8, 8, 0, 7, 0, 10, 2, 1, true};
    // The remaining events share one row and differ only in these two values. Both stay 0 for an
    // event that is neither the shot, the triple jump nor the long jump.
    int tours = 0;
    int heat = 0;
    if (T::is_Poids(sEpreuve)) {
        tours = 1;
        // The only default that depends on the competition: 45 when isCJG accepts its label,
        // otherwise 50.
        heat = T::isCJG(sCompetition) ? 45 : 50;
    } else if (T::is_TripleSaut(sEpreuve)) {
        tours = 1;
        heat = 45;
    } else if (T::is_Longueur(sEpreuve)) {
        tours = 1;
        heat = 60;
    }
    return {"AthleIndoor", 4, 6, 8, 1, 8, 8, 8, tours, heat, 0, 10, 2, 1, true};
}

TParametresDefaut parametresAthleIndoorTriathlon(const QString &sEpreuve)
{
    using T = TRgAthleIndoorTriathlon;
    // Fills in what the triathlon rows have in common. The lanes value is written twice, as the
    // 4th and the 6th field, so the 1000 m call with 10, 8, 12 puts 10 in both, 8 as the 10th
    // field and 12 as the 12th.
    const auto row = [](const char *set, int lanes, int heat, int perHeat) {
        return TParametresDefaut{set, 0, 0, lanes, 1, lanes, 0, 0, 0, heat, 0, perHeat, 2, 1, true};
    };
    if (T::is_1000M(sEpreuve))
        return row("AthleIndoorTriathlon_1000M", 10, 8, 12);
    // As in the indoor table, the hurdles come before the flat 50 m so that the more specific test
    // wins.
    if (T::is_50M_Haies(sEpreuve))
        return row("AthleIndoorTriathlon_50M_Haies", 6, 4, 10);
    if (T::is_50M(sEpreuve))
        return row("AthleIndoorTriathlon_50M", 6, 3, 10);
    if (T::is_Hauteur_ou_Perche(sEpreuve))
        return row("AthleIndoorTriathlon_Hauteur", 6, 0, 10);
    if (T::is_Longueur(sEpreuve))
        return row("AthleIndoorTriathlon_Longueur", 6, 45, 10);
    if (T::is_TripleSaut(sEpreuve))
        return row("AthleIndoorTriathlon_50M", 6, 60, 10);
    if (T::isLancer(sEpreuve))
        return row("AthleIndoorTriathlon_Lancer", 6, 45, 10);
    // Reached by a label that no test above accepts, so every event gets a row.
    return row("AthleIndoorTriathlon", 10, 3, 10);
}

// Gives parametresAthleIndoor the signature that the defaut callback expects. The kind is ignored,
// since this callback is registered for cs_AthleIndoor alone.
void parametresIndoor(eChampionnatSports, const QString &sCompetition, const QString &sEpreuve,
                      recEpreuvesParametresCompetitionValues &r)
{
    applyParametresDefaut(r, parametresAthleIndoor(sCompetition, sEpreuve));
}

// Serves both triathlon kinds with the same rows. Neither the kind nor the competition label
// changes the defaults; only the event does.
void parametresAthleIndoorTriathlonPaire(eChampionnatSports, const QString &, const QString &sEpreuve,
                                         recEpreuvesParametresCompetitionValues &r)
{
    applyParametresDefaut(r, parametresAthleIndoorTriathlon(sEpreuve));
}

} // namespace

void registerAthleIndoorKindTables()
{
    // indoor and triathlon events share their words
    const TSortWords epreuves = {{"50m Haies", 2},
                                 {"50m 4 Haies", 3},
                                 {"50m 5 Haies", 4},
                                 {"50m", 1},
                                 {"50m-60m", 1},
                                 {"50m - 60m", 1},
                                 {"50m Haies-60m Haies", 2},
                                 {"50m Haies - 60m Haies", 2},
                                 {"60m", 5},
                                 {"200m", 6},
                                 {"1000m", 7},
                                 {"hauteur", 8},
                                 {"longueur", 9},
                                 {"triple", 10},
                                 {"perche", 11},
                                 {"poids", 12}};

    TChampionnatKindMenus indoor = athleKindMenus();
    indoor.resultatsPrevus = true;
    registerKindMenus(cs_AthleIndoor, indoor);
    // Labels with the same number in epreuves rank together: "50m" and "50m-60m" are both 1, ahead
    // of the hurdles at 2 to 4 and "60m" at 5. A new spelling of an event needs its own entry with
    // the number already used.
    registerKindSortWords(
        cs_AthleIndoor, {{{"BF "}, {"BG "}, {"CF "}, {"CG "}, {"CJF "}, {"CJG "}, {"MF "}, {"MG "}}, epreuves, false});
    TKindParametres parametres;
    parametres.performance = true;
    parametres.defaut = parametresIndoor;
    // The caller may leave the label empty; it is then looked up from the event id, because the
    // number of rounds is chosen by label.
    parametres.nombreToursDefaut = [](eChampionnatSports, int, int nEpreuveId, const QString &,
                                      const QString &sEpreuveLib) {
        return TRgAthleIndoor::getNombreTourDefault(sEpreuveLib.isEmpty() ? getEpreuveLibelle(nEpreuveId)
                                                                          : sEpreuveLib);
    };
    // True for every event that is not run in heats and lanes.
    parametres.serieEnGroupes = [](const QString &, const QString &sEpreuve) {
        return !TRgAthleIndoor::isEpreuveSerieEtCouloir(sEpreuve);
    };
    registerKindParametres(cs_AthleIndoor, parametres);
    registerKindResultats(cs_AthleIndoor, athleKindResultats());

    TChampionnatKindMenus triathlon = athleKindMenus();
    triathlon.equipes = eg_SelonParametre;
    // A new object, not a copy of the indoor one, so the triathlon gets no nombreToursDefaut
    // callback from here.
    TKindParametres parametresTriathlon;
    parametresTriathlon.performance = true;
    parametresTriathlon.defaut = parametresAthleIndoorTriathlonPaire;
    // Only the high jump and the pole vault are put in groups here, whereas the indoor callback
    // above does so for everything outside heats and lanes.
    parametresTriathlon.serieEnGroupes = [](const QString &, const QString &sEpreuve) {
        return TRgAthleIndoorTriathlon::is_Hauteur_ou_Perche(sEpreuve);
    };
    // its competition labels are stored without the space the words end with
    for (const eChampionnatSports kind : {cs_AthleIndoorTriathlon_CJ, cs_AthleIndoorTriathlon_BM}) {
        registerKindMenus(kind, triathlon);
        registerKindSortWords(kind, {{{"BF "}, {"BG "}, {"MF "}, {"MG "}}, epreuves, true});
        registerKindParametres(kind, parametresTriathlon);
        registerKindResultats(kind, athleKindResultats());
    }
    // what the set-up windows ask of its kinds
    registerAthleIndoorKindSetup();
    registerAthleIndoorKindEquipes();
    registerAthleIndoorKindImpressions();
    // settings' defaults: six lanes indoors; the triathlon's teams have settings of their own
    TKindChampionnat athle;
    // These values are common to the three kinds: salle and triathlonSettings both start as copies
    // of athle, so a change here reaches them all.
    athle.bonusJuryEquipe = true;
    athle.bonusJuryDefaut = 30;
    athle.chambreAppel = 20;
    athle.chambreAppel2 = 35;
    TKindChampionnat salle = athle;
    salle.couloirs = 6;
    salle.qualifies = 6;
    // Indoor teams get plain figures with no settings key: 6 for the team and 5 for the
    // calculation.
    salle.equipe = {QString(), 6};
    salle.equipeCalcul = {QString(), 5};
    registerKindChampionnat(cs_AthleIndoor, salle);
    TKindChampionnat triathlonSettings = athle;
    // Each triathlon figure is paired with the settings key it belongs to. Automatic and ordinary
    // teams have separate keys but the same defaults, 5 for the team and 4 for the calculation.
    triathlonSettings.equipeAuto = {CHP_PARAM_ATINTR_RESULTATS_NB_PAR_EQUIPE_AUTO, 5};
    triathlonSettings.equipeAutoCalcul = {CHP_PARAM_ATINTR_RESULTATS_NB_PAR_EQUIPE_POUR_CALCUL_AUTO, 4};
    triathlonSettings.equipe = {CHP_PARAM_ATINTR_RESULTATS_NB_PAR_EQUIPE, 5};
    triathlonSettings.equipeCalcul = {CHP_PARAM_ATINTR_RESULTATS_NB_PAR_EQUIPE_POUR_CALCUL, 4};
    triathlonSettings.typeEquipeCle = CHP_PARAM_ATINTR_RESULTATS_EQUIPE;
    registerKindChampionnat(cs_AthleIndoorTriathlon_CJ, triathlonSettings);
    registerKindChampionnat(cs_AthleIndoorTriathlon_BM, triathlonSettings);
    // the range of each event's marks, as outdoors
    for (const eChampionnatSports kind : {cs_AthleIndoor, cs_AthleIndoorTriathlon_CJ, cs_AthleIndoorTriathlon_BM})
        registerKindSaisie(kind, {athleSaisieMarqueInscription});
    // what its grids write under each round's codes, with the states of their menus and of their sheets (absent)
    const std::vector<int> etats{PARTICIPANT_ETAT_ABANDON, PARTICIPANT_ETAT_DISQUALIFIE, PARTICIPANT_ETAT_NON_PARTANT,
                                 PARTICIPANT_ETAT_ABSENT, PARTICIPANT_ETAT_NON_CLASSE};
    // Each kind of event has its own list of round codes, and each list is registered twice, for
    // the meaning of the results and for their names. A list added to one pair of calls belongs in
    // the other as well.
    registerResultatSens(resultatSensTours(athleIndoorCodesTour, etats));
    registerResultatSens(resultatSensTours(athleIndoorTriathlonCodesTour, etats));
    registerResultatNoms(resultatNomsTours(athleIndoorCodesTour));
    registerResultatNoms(resultatNomsTours(athleIndoorTriathlonCodesTour));
}
