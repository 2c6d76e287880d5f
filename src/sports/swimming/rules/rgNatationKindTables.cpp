/*
 * Registers what shared code looks up by kind for the four swimming kinds: menus, results, entry
 * of marks, event settings, sort words and championship defaults. Most structures are filled in
 * stages and registered between them, so the order of the statements decides which kind gets which
 * option. Result codes and column names are registered once, without a kind. The set-up, teams and
 * prints parts have their own functions, called towards the end.
 */
#include "sports/swimming/rules/rgNatationKindTables.h"
#include "core/aChampionnatsParametres.h"
#include "model/uChampionnats.h"

#include "core/uConstantes.h"
#include "model/uKindMenus.h"
#include "model/uResultatsSens.h"
#include "rules/rgSortCompetitions.h"
#include "rules/uEpreuvesParametres.h"
#include "sports/swimming/rules/rgNatationKindImpressions.h"
#include "sports/swimming/rules/rgNatationKindSetup.h"
#include "sports/swimming/rules/rgNatationSaisie.h"
#include "sports/swimming/rules/rgNatationSaisieMarque.h"
#include "sports/swimming/rules/uNatationKindEquipes.h"
#include "sports/swimming/rules/uNatationKinds.h"
#include "sports/swimming/rules/uNatationResultatCodes.h"

namespace {

// The values are matched by position, so their order must follow TParametresDefaut. Only the
// identifier, the relay maximum and the lane mode vary between the swimming kinds; the rest is
// common to them.
TParametresDefaut parametresNatation(const char *identifiant, int relaisMax, int mode)
{
    return {identifiant, 4, relaisMax, 8, 1, 8, 8, 8, 0, 0, 0, 10, mode, 0, true};
}

} // namespace

void registerNatationKindTables()
{
    TChampionnatKindMenus menus;
    menus.feuillesVisible = true;
    menus.feuillesPrevues = true;
    menus.feuillesCaption = QStringLiteral("Feuilles de nage...");
    menus.calculAffectations = true;

    const TSortWords promotionnel = {{"BF "},  {"BG "},  {"B Mixte "}, {"BFBG Mixte "},   {"BGBF Mixte "},
                                     {"MF "},  {"MG "},  {"M Mixte "}, {"MFMG Mixte "},   {"MGMF Mixte "},
                                     {"CJF "}, {"CJG "}, {"CJ Mixte"}, {"Criterium BM "}, {"Criterium CJ "}};
    // The Elite list is the promotional one with the two open races in front, so a label added to
    // promotionnel reaches both kinds.
    TSortWords elite = {{"200m Open Filles"}, {"200m Open Garçons"}};
    elite.insert(elite.end(), promotionnel.begin(), promotionnel.end());
    const TSortWords nages = {{"25m Pap"},      {"50m Dos"},  {"50m Brasse"},   {"50m NL"},
                              {"100m 4 nages"}, {"4x25m NL"}, {"4x25m 4 Nages"}};

    // the heats and two finals; a non-starter is named so; an equalled record counts; the
    // qualification marks name the final reached
    TKindResultats resultats;
    // The labels follow the round numbers: 1 the heats, 2 final A, 3 final B.
    resultats.tours = {QStringLiteral("Séries"), QStringLiteral("Finale A"), QStringLiteral("Finale B")};
    resultats.nonPartant = true;
    resultats.recordEgale = true;
    resultats.qualifieFinales = true;
    // All four kinds start from the same menus, results and mark entry. Plain swimming has its
    // results registered again further down, once sansEpreuve is set.
    for (const eChampionnatSports kind :
         {cs_Natation, cs_NatationCriterium, cs_NatationPromotionnel, cs_NatationElite}) {
        registerKindMenus(kind, menus);
        registerKindResultats(kind, resultats);
        registerKindSaisie(kind, {natationSaisieMarqueInscription});
    }
    // what its grids write under each code: the times, places and states of the three swims
    const std::vector<int> etats{NATATION_ETAT_ABANDON, NATATION_ETAT_DISQUALIFIE, NATATION_ETAT_NON_PARTANT,
                                 NATATION_ETAT_FORFAIT_SANS_REPECHAGE};
    // Collects 13 codes in all: five times, four places and four states. A code missing here would
    // not be declared to the shared results code by this function.
    std::vector<TResultatSens> sens;
    // The reference and the second attempt each have a time of their own, beside the heats and the
    // two finals.
    for (const int perf : {TYPE_RESULTAT_NATATION_INT_SERIE_PERFS, TYPE_RESULTAT_NATATION_INT_SERIE_PERFS_2,
                           TYPE_RESULTAT_NATATION_INT_FINALE_A_PERFS, TYPE_RESULTAT_NATATION_INT_FINALE_B_PERFS,
                           TYPE_RESULTAT_NATATION_INT_REFERENCE_PERFS})
        sens.push_back({perf, perf, rs_Performance, {}, {}});
    // The second attempt has no place code in this list, while the reference has one.
    for (const int place : {TYPE_RESULTAT_NATATION_INT_SERIE_PLACE, TYPE_RESULTAT_NATATION_INT_FINALE_A_PLACE,
                            TYPE_RESULTAT_NATATION_INT_FINALE_B_PLACE, TYPE_RESULTAT_NATATION_INT_REFERENCE_PLACE})
        sens.push_back({place, place, rs_Place, {}, {}});
    // Only the state codes carry the list of permitted values: abandon, disqualification,
    // non-starter and forfeit. The reference swim has no state.
    for (const int etat : {TYPE_RESULTAT_NATATION_INT_SERIE_ETAT, TYPE_RESULTAT_NATATION_INT_SERIE_ETAT_2,
                           TYPE_RESULTAT_NATATION_INT_FINALE_A_ETAT, TYPE_RESULTAT_NATATION_INT_FINALE_B_ETAT})
        sens.push_back({etat, etat, rs_Etat, etats, {}});
    registerResultatSens(sens);
    // the names of its columns, by swim
    std::vector<TResultatNom> noms{
        {TYPE_RESULTAT_NATATION_INT_REFERENCE_PERFS, 0, QStringLiteral("référence")},
        {TYPE_RESULTAT_NATATION_INT_REFERENCE_PLACE, 0, QStringLiteral("place de référence")},
        {TYPE_RESULTAT_NATATION_INT_SERIE_LIGNE_2, NATATION_TOUR_SERIE, QStringLiteral("ligne du second essai")},
        {TYPE_RESULTAT_NATATION_INT_SERIE_SERIE_2, NATATION_TOUR_SERIE, QStringLiteral("série du second essai")},
        {TYPE_RESULTAT_NATATION_INT_SERIE_PERFS_2, NATATION_TOUR_SERIE, QStringLiteral("performance du second essai")},
        {TYPE_RESULTAT_NATATION_INT_SERIE_ETAT_2, NATATION_TOUR_SERIE, QStringLiteral("état du second essai")},
        {TYPE_RESULTAT_NATATION_INT_SERIE_ETAT_MOTIF_2, NATATION_TOUR_SERIE, QStringLiteral("motif du second essai")}};
    // Adds six names for each of three rounds to the seven above, 25 in all. The finals and the
    // heats share the same words and are told apart by the round number; the second attempt
    // carries the heats' number too, which is why its names above say "second essai".
    for (const int tour : {NATATION_TOUR_SERIE, NATATION_TOUR_FINALE_A, NATATION_TOUR_FINALE_B}) {
        // Taking the codes from the round's own record lets one loop body serve the heats and both
        // finals.
        const rNatationCodesTour &c = natationCodesTour(tour);
        noms.push_back({c.ligne, tour, QStringLiteral("ligne")});
        noms.push_back({c.serie, tour, QStringLiteral("série")});
        noms.push_back({c.perfs, tour, QStringLiteral("performance")});
        noms.push_back({c.place, tour, QStringLiteral("place")});
        noms.push_back({c.etat, tour, QStringLiteral("état")});
        noms.push_back({c.motif, tour, QStringLiteral("motif")});
    }
    registerResultatNoms(noms);
    // plain swimming keeps its values per competition
    resultats.sansEpreuve = true;
    registerKindResultats(cs_Natation, resultats);

    // One object serves four registrations and its flags are only ever added. Criterium comes
    // first because it must not get finalesAetB; plain swimming follows, then the two kinds with a
    // fixed relay maximum. Registering Criterium later would give it their options.
    TKindParametres parametres;
    parametres.modeTourParCompetition = true;
    // The callback ignores the kind and both strings, so Criterium and plain swimming get
    // identical defaults under the identifier "Natation": at most 6 relays and alphabetical lanes.
    parametres.defaut = [](eChampionnatSports, const QString &, const QString &,
                           recEpreuvesParametresCompetitionValues &r) {
        applyParametresDefaut(r, parametresNatation("Natation", 6, EPREUVE_PARAM_AFFECTATION_MODE_ALPHABETIQUE));
    };
    registerKindParametres(cs_NatationCriterium, parametres);
    parametres.finalesAetB = true;
    registerKindParametres(cs_Natation, parametres);
    // the teams the user forms: their relay maximum is fixed, their lanes go by performance
    parametres.relaisMaxFixe = parametres.performance = true;
    // Replaces the earlier callback from here on: the relay maximum falls from 6 to 5 and lanes go
    // by performance instead of alphabetically.
    parametres.defaut = [](eChampionnatSports, const QString &, const QString &,
                           recEpreuvesParametresCompetitionValues &r) {
        applyParametresDefaut(
            r, parametresNatation("NatationPromotionnel", 5, EPREUVE_PARAM_AFFECTATION_MODE_PERFORMANCE));
    };
    registerKindParametres(cs_NatationPromotionnel, parametres);
    // Differs from the Promotionnel defaults in the identifier alone, so a change to one of the
    // two calls usually has to be weighed for the other.
    parametres.defaut = [](eChampionnatSports, const QString &, const QString &,
                           recEpreuvesParametresCompetitionValues &r) {
        applyParametresDefaut(r, parametresNatation("NatationElite", 5, EPREUVE_PARAM_AFFECTATION_MODE_PERFORMANCE));
    };
    registerKindParametres(cs_NatationElite, parametres);
    // the plain and Criterium competitions keep their labels' order
    registerKindSortWords(cs_Natation, {{}, nages, false});
    registerKindSortWords(cs_NatationCriterium, {{}, nages, false});
    // Uses the same swim names as the two kinds above, but with the category words, where those
    // pass an empty list.
    registerKindSortWords(cs_NatationPromotionnel, {promotionnel, nages, false});
    // Elite needs its own swim names because its distances differ: its relays are 4x50m where
    // nages has 4x25m, and its single strokes are 100m.
    registerKindSortWords(cs_NatationElite, {elite,
                                             {{"200m Open"},
                                              {"100m Pap"},
                                              {"100m Dos"},
                                              {"100m Brasse"},
                                              {"100m NL"},
                                              {"200m 4 nages"},
                                              {"4x50m NL"},
                                              {"4x50m 4 Nages"}},
                                             false});
    // what the set-up windows ask of its kinds
    registerNatationKindSetup();
    registerNatationKindEquipes();
    registerNatationKindImpressions();
    // settings' defaults: the team jury bonus, formed teams; the user forms Promotionnel and Elite teams
    TKindChampionnat natation;
    // These values are the base for every swimming kind, the formed-team kinds included, since
    // those start from a copy.
    natation.bonusJuryEquipe = true;
    natation.bonusJuryDefaut = 50;
    natation.typeEquipeDefaut = QStringLiteral("FORMEE");
    registerKindChampionnat(cs_Natation, natation);
    registerKindChampionnat(cs_NatationCriterium, natation);
    // The family gets the common values, registered before the formed-team settings exist.
    registerFamilyChampionnat(kf_Natation, natation);
    // A copy, so the team limits and the cleared parametreQualifies stay out of natation.
    TKindChampionnat formees = natation;
    formees.parametreQualifies = false;
    // Each limit pairs the name of a championship setting with its default, giving teams of 4 to 8
    // swimmers unless the setting says otherwise.
    formees.equipeMax = {CHP_PARAM_NOMBRE_MAX_EQUIPE, 8};
    formees.equipe = {CHP_PARAM_NOMBRE_MIN_EQUIPE, 4};
    registerKindChampionnat(cs_NatationPromotionnel, formees);
    registerKindChampionnat(cs_NatationElite, formees);
}
