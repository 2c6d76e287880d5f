/*
 * Holds the default settings of the outdoor events and registers what the two kinds, BM and CJ,
 * need at start. For an event's settings, the competition and event labels are first turned into
 * an event code, the minutes for a heat are looked up from it, and both go into the BM or CJ
 * table. The registration function hands these lookups to the shared code together with menus,
 * sort ranks, result columns and championship defaults, then calls the set-up, team and print
 * registrations.
 */
#include "sports/athletics/rules/rgAthlePleinAirKindTables.h"
#include "core/aChampionnatsParametres.h"

#include "core/aCompetitions.h"
#include "core/aEpreuves.h"
#include "core/uConstantes.h"
#include "model/uChampionnats.h"
#include "model/uKindMenus.h"
#include "model/uResultatsSens.h"
#include "rules/rgSortCompetitions.h"
#include "rules/uEpreuvesParametres.h"
#include "sports/athletics/rules/rgAthlePleinAir.h"
#include "sports/athletics/rules/rgAthlePleinAirKindImpressions.h"
#include "sports/athletics/rules/rgAthlePleinAirKindSetup.h"
#include "sports/athletics/rules/rgAthlePleinAirLecture.h"
#include "sports/athletics/rules/rgAthleSaisie.h"
#include "sports/athletics/rules/uAthlePleinAirKindEquipes.h"
#include "sports/athletics/rules/uAthlePleinAirKinds.h"

namespace {

// One row for each group of BM events, in the field order of TParametresDefaut; the values are
// positional, so one left out or added shifts those after it. heat is passed in because it depends
// on the competition's categories as well as on the event. Events without a case of their own,
// such as the long jump and the throws, take the last row.
TParametresDefaut parametresAthlePleinAirBM(enumAthlePleinAirEpreuve e, int heat)
{
    switch (e) {
    case apae_50m:
    case apae_80m:
    case apae_50mh:
        return {"AthlePleinAir_Param1", 4, 6, 8, 1, 8, 16, 8, 2, heat, 0, 8, 2, 0, false};
    case apae_120m:
        return {"AthlePleinAir_Param11", 4, 6, 8, 1, 8, 16, 8, 1, heat, 0, 8, 2, 0, false};
    case apae_80mh:
    case apae_100mh:
    case apae_200mh:
        return {"AthlePleinAir_Param2", 4, 6, 8, 1, 8, 16, 8, 1, heat, 0, 8, 2, 0, false};
    case apae_1000m:
    case apae_2000m:
        return {"AthlePleinAir_Param3", 4, 6, 999, 1, 10, 16, 8, 0, heat, 0, 8, 2, 1, true};
    // Pole vault and high jump share a name and differ in one value, the 50 or 0 just after heat,
    // so they cannot be merged into one case.
    case apae_perche:
        return {"AthlePleinAir_Param4", 4, 6, 8, 1, 8, 16, 8, 0, heat, 50, 10, 2, 1, true};
    case apae_hauteur:
        return {"AthlePleinAir_Param4", 4, 6, 8, 1, 8, 16, 8, 0, heat, 0, 10, 2, 1, true};
    // The relays carry the same name as the vertical jumps but other values: the name alone does
    // not identify a row.
    case apae_relai:
    case apae_relai_mixte:
        return {"AthlePleinAir_Param4", 4, 6, 8, 1, 8, 16, 8, 2, heat, 0, 8, 2, 0, false};
    default:
        return {"AthlePleinAir_Param5", 4, 6, 8, 1, 8, 8, 8, 0, heat, 0, 10, 2, 1, true};
    }
}

// The CJ counterpart of the BM table, with the same positional layout. The mixed relay has its own
// row here, whereas BM gives both relays the same one, and the jumps for distance and the throws
// are listed explicitly instead of falling to the default.
TParametresDefaut parametresAthlePleinAirCJ(enumAthlePleinAirEpreuve e, int heat)
{
    switch (e) {
    case apae_100m:
        return {"AthlePleinAir_100M", 4, 6, 8, 1, 8, 16, 8, 2, heat, 0, 10, 2, 0, false};
    case apae_relai:
        return {"AthlePleinAir_RELAIS", 4, 6, 8, 1, 8, 16, 8, 2, heat, 0, 10, 2, 0, false};
    case apae_relai_mixte:
        return {"AthlePleinAir_RELAIS_MIXTE", 4, 6, 8, 1, 8, 16, 8, 0, heat, 0, 10, 2, 1, true};
    case apae_400m:
    case apae_100mh:
    case apae_200mh:
        return {"AthlePleinAir_COURSE", 4, 6, 8, 1, 8, 16, 8, 1, heat, 0, 10, 2, 0, false};
    case apae_800m:
        return {"AthlePleinAir_800m", 4, 6, 8, 1, 8, 16, 8, 1, heat, 0, 10, 2, 0, false};
    case apae_3000m:
        return {"AthlePleinAir_3000M", 4, 6, 999, 1, 10, 16, 8, 0, heat, 0, 10, 2, 1, true};
    case apae_perche:
        return {"AthlePleinAir_HAUTEUR", 4, 6, 8, 1, 8, 16, 8, 0, heat, 50, 10, 2, 1, true};
    case apae_hauteur:
        return {"AthlePleinAir_HAUTEUR", 4, 6, 8, 1, 8, 16, 8, 0, heat, 0, 10, 2, 1, true};
    case apae_longueur:
    case apae_triplesaut:
    case apae_poids:
    case apae_javelot:
    case apae_disque:
    case apae_marteau:
        return {"AthlePleinAir_AUTRES", 4, 6, 8, 1, 8, 8, 8, 1, heat, 0, 10, 2, 1, true};
    default:
        return {"AthlePleinAir", 4, 6, 8, 1, 8, 8, 8, 0, heat, 0, 10, 2, 0, false};
    }
}

void parametresAthlePleinAir(eChampionnatSports kind, const QString &sCompetition, const QString &sEpreuve,
                             recEpreuvesParametresCompetitionValues &r)
{
    // The event code is needed twice, for the minutes and for the row, so it is worked out once.
    // For a BM 50m hurdles whose competition label contains "BF", heat is 4 and the row is
    // "AthlePleinAir_Param1".
    const enumAthlePleinAirEpreuve e = TRgAthlePleinAir::getEpreuve(sCompetition, sEpreuve);
    const int heat = athlePleinAirMinutesParSerie(kind, sCompetition, e);
    // Whatever is not BM reads the CJ table; the function is registered for these two kinds only.
    applyParametresDefaut(r, kind == cs_AthlePleinAir_BM ? parametresAthlePleinAirBM(e, heat)
                                                         : parametresAthlePleinAirCJ(e, heat));
}

} // namespace

// The short form takes the kind from the current championship; code dealing with another
// championship must pass the kind itself.
int athlePleinAirNombreToursDefaut(const QString &sCompetition, const QString &sEpreuve)
{
    return athlePleinAirNombreToursDefaut(igCurrentChampionnat.getChampionnatSport(), sCompetition, sEpreuve);
}

// The two kinds are read in opposite ways. CJ names the events that have 1 or 2 and gives 0 to the
// others, so an unlisted event gets 0. BM names those that have 1 or 0 and gives 2 to the others,
// so its sprints and relays, but also an unlisted event, get 2. A kind other than these two gets
// 0.
int athlePleinAirNombreToursDefaut(eChampionnatSports kind, const QString &sCompetition, const QString &sEpreuve)
{
    if (kind == cs_AthlePleinAir_CJ) {
        switch (TRgAthlePleinAir::getEpreuve(sCompetition, sEpreuve)) {
        case apae_100m:
        case apae_relai:
            return 2;
        case apae_400m:
        case apae_800m:
        case apae_100mh:
        case apae_110mh:
        case apae_200mh:
        case apae_longueur:
        case apae_triplesaut:
        case apae_poids:
        case apae_javelot:
        case apae_disque:
        case apae_marteau:
            return 1;
        default:
            return 0;
        }
    }
    if (kind == cs_AthlePleinAir_BM) {
        const enumAthlePleinAirEpreuve e = TRgAthlePleinAir::getEpreuve(sCompetition, sEpreuve);
        if (e == apae_80mh || e == apae_100mh || e == apae_200mh)
            return 1;
        if (e == apae_1000m || e == apae_2000m || TRgAthlePleinAir::isEpreuveConcours(e))
            return 0;
        return 2;
    }
    return 0;
}

// Minutes planned for one heat or group, 0 where the table gives no figure for the event. Some
// events depend on the categories too, which are looked for as text in the competition label, with
// capitals as written here. A kind other than CJ and BM gets 4.
int athlePleinAirMinutesParSerie(eChampionnatSports kind, const QString &sCompetition, enumAthlePleinAirEpreuve epreuve)
{
    const auto has = [&sCompetition](const char *s) { return sCompetition.contains(QLatin1String(s)); };
    if (kind == cs_AthlePleinAir_CJ) {
        switch (epreuve) {
        case apae_100m:
            return 3;
        case apae_400m:
            return 4;
        case apae_800m:
            return 6;
        case apae_3000m:
            return 15;
        case apae_100mh:
        case apae_110mh:
        case apae_200mh:
            return 5;
        case apae_longueur:
        case apae_triplesaut:
        case apae_poids:
        case apae_disque:
        case apae_marteau:
            return 60;
        case apae_hauteur:
            // A label with both "CJF" and "CJG" counts as CJF and gives 60; one with neither gives
            // 0.
            return has("CJF") ? 60 : (has("CJG") ? 75 : 0);
        case apae_javelot:
            return 75;
        case apae_relai:
        case apae_relai_mixte:
            return 7;
        default:
            return 0;
        }
    }
    if (kind == cs_AthlePleinAir_BM) {
        switch (epreuve) {
        case apae_50m:
        case apae_80m:
        case apae_120m:
            return 3;
        case apae_1000m:
            return 7;
        case apae_2000m:
            return 14;
        case apae_50mh:
            return has("BF") || has("BG") ? 4 : 5;
        case apae_80mh:
        case apae_100mh:
        case apae_200mh:
        case apae_relai:
        case apae_relai_mixte:
            return 5;
        // The order of the tests decides for a label with several categories: "BF BG" gives 75
        // because BF is tested before BG, and "MF MG" gives 0 because MF is tested before MG.
        case apae_triplesaut:
            if (has("BF"))
                return 75;
            if (has("MF"))
                return 0;
            if (has("BG"))
                return 60;
            return has("MG") ? 75 : 0;
        case apae_javelot:
            // BF again comes first, so "BF BG" gives 75 and "BG" alone 60.
            if (has("BF"))
                return 75;
            return has("MF") || has("BG") || has("MG") ? 60 : 0;
        case apae_disque:
            if (has("BF") || has("MF") || has("BG"))
                return 75;
            return has("MG") ? 60 : 0;
        case apae_marteau:
            return 75;
        default:
            return 0;
        }
    }
    return 4;
}

TChampionnatKindMenus athleKindMenus()
{
    TChampionnatKindMenus m;
    m.feuillesVisible = true;
    m.feuillesPrevues = true;
    m.feuillesCaption = QStringLiteral("Feuilles de saisies...");
    return m;
}

TKindResultats athleKindResultats()
{
    TKindResultats r;
    // The labels follow the round numbers, 1 series, 2 final, 3 semi-final, which is why the final
    // stands before the semi-final.
    r.tours = {QStringLiteral("Séries"), QStringLiteral("Finale"), QStringLiteral("Demi-Finale")};
    r.serieEnGroupes = QStringLiteral("Groupes");
    r.recordEgale = true;
    r.bonusJury = true;
    return r;
}

void registerAthlePleinAirKindTables()
{
    TChampionnatKindMenus menus = athleKindMenus();
    // Set on this function's own copy, so other users of athleKindMenus() do not get the sports
    // associations entry.
    menus.associationsSportives = true;
    TKindSortWords words;
    // Both spellings of a pair, with and without the space, have the same rank. The pairs stand
    // before the single categories they contain, and in the events below "4x100m" and "100m Haies"
    // likewise stand before "100m".
    words.competitions = {{"BFBG", 3},  {"BF BG", 3}, {"BGBF", 4},  {"BG BF", 4}, {"MFMG", 7},
                          {"MF MG", 7}, {"MGMF", 8},  {"MG MF", 8}, {"BF", 1},    {"BG", 2},
                          {"MF", 5},    {"MG", 6},    {"CJF", 9},   {"CJG", 10},  {"medley", 11}};
    words.epreuves = {{"4x60m mixte", 25}, {"4x60m non mixte", 26},
                      {"4x100m", 24},      {"50m Haies", 6},
                      {"80m Haies", 7},    {"100m Haies", 8},
                      {"110m Haies", 9},   {"200m Haies", 10},
                      {"50m", 1},          {"80m", 2},
                      {"100m", 3},         {"120m", 4},
                      {"400m", 5},         {"800m", 11},
                      {"1000m", 12},       {"2000m", 13},
                      {"3000m", 14},       {"hauteur", 15},
                      {"perche", 16},      {"longueur", 17},
                      {"triple", 18},      {"poids", 19},
                      {"disque", 20},      {"javelot", 21},
                      {"marteau", 22},     {"medley", 23}};
    TKindParametres parametres;
    parametres.defaut = parametresAthlePleinAir;
    parametres.performance = true;
    parametres.nombreToursDefaut = [](eChampionnatSports kind, int nCompetitionId, int nEpreuveId,
                                      const QString &sCompetitionLib, const QString &sEpreuveLib) {
        // A label is looked up by its id only when the caller left it empty, because the rules
        // work on labels, not on ids.
        return athlePleinAirNombreToursDefaut(
            kind, sCompetitionLib.isEmpty() ? getCompetitionLibelle(nCompetitionId) : sCompetitionLib,
            sEpreuveLib.isEmpty() ? getEpreuveLibelle(nEpreuveId) : sEpreuveLib);
    };
    parametres.serieEnGroupes = athlePleinAir_getLibelleSerieIsGroupe;
    // Menus, sort ranks, settings and result columns are the same for both kinds; their
    // differences lie inside the functions, which receive the kind.
    for (const eChampionnatSports kind : {cs_AthlePleinAir_CJ, cs_AthlePleinAir_BM}) {
        registerKindMenus(kind, menus);
        registerKindSortWords(kind, words);
        registerKindParametres(kind, parametres);
        registerKindResultats(kind, athleKindResultats());
    }
    // what the set-up windows ask of its kinds
    registerAthlePleinAirKindSetup();
    registerAthlePleinAirKindEquipes();
    registerAthlePleinAirKindImpressions();
    // settings' defaults: the team jury bonus and the call room; a CJ association joins the challenge
    TKindChampionnat bm;
    bm.bonusJuryEquipe = true;
    bm.bonusJuryDefaut = 30;
    bm.chambreAppel = 20;
    bm.chambreAppel2 = 35;
    // CJ is copied at this point on purpose: it takes the jury bonus of 30 and the call-room times
    // 20 and 35, but not the BM team sizes set below. Moving the copy down would give CJ the BM
    // equipeCalcul of 5, which nothing here resets.
    TKindChampionnat cj = bm;
    bm.equipe = {QString(), 9};
    bm.equipeCalcul = {QString(), 5};
    cj.equipe = {QString(), 6};
    cj.sousChampionnatChallenge = true;
    registerKindChampionnat(cs_AthlePleinAir_BM, bm);
    registerKindChampionnat(cs_AthlePleinAir_CJ, cj);
    // the range of each event's marks
    for (const eChampionnatSports kind : {cs_AthlePleinAir_BM, cs_AthlePleinAir_CJ})
        registerKindSaisie(kind, {athleSaisieMarqueInscription});
    // what its grids write under each round's codes, with the states of their menu and of their sheets (absent)
    registerResultatSens(resultatSensTours(
        athlePleinAirCodesTour, {PARTICIPANT_ETAT_ABANDON, PARTICIPANT_ETAT_DISQUALIFIE, PARTICIPANT_ETAT_NON_PARTANT,
                                 PARTICIPANT_ETAT_ABSENT, PARTICIPANT_ETAT_NON_CLASSE}));
    // Uses the same round codes as the registration above, so names and meanings stay in step.
    registerResultatNoms(resultatNomsTours(athlePleinAirCodesTour));
}
