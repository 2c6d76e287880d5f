// The parameter model of the competition events: the default tables by
// kind and event, the stored rows over them (the event's row winning over
// the competition's), the save in one transaction and its reload, another
// championship than the current one, and the display texts.

#include "core/DataModSGBD.h"
#include "core/aChampionnats.h"
#include "core/aCompetitions.h"
#include "core/aCompetitionsParametres.h"
#include "core/aEpreuves.h"
#include "core/aStructures.h"
#include "core/uDialogService.h"
#include "demo/uDemoDatabase.h"
#include "rules/rgCompetitionsParametres.h"
#include "rules/uEpreuvesParametres.h"
#include "sports/athletics/rules/rgAthlePleinAir.h"
#include "sports/athletics_indoor/rules/uAthleIndoorDemo.h"
#include "sports/climbing/rules/uEscaladeParametres.h"
#include "sports/mountainbike/rules/uVttParametres.h"
#include "sports/racket/rules/uRaquettesKinds.h"
#include "sports/racket/rules/uRaquettesParametres.h"
#include "sports/swimming/rules/uNatationDemo.h"
#include "support/ChampionnatTest.h"
#include "support/CurrentKind.h"
#include "support/SportKinds.h"
#include "support/TestDatabase.h"

#include <gtest/gtest.h>

namespace {

using R = recEpreuvesParametresCompetitionValues;

// Runs the default tables for one kind and one pair of labels, with no row stored or loaded: the
// model and the item are both local, and the filled record goes back by value. What
// initialiseParametresDefaut raises for a label it does not know passes through to the caller,
// which the unknown-event test relies on.
R defaults(eChampionnatSports kind, const char *competition, const char *epreuve)
{
    TEpreuvesParametres p;
    // The kind is written straight into the request. The two initialise methods would take it from
    // a championship, which a plain TEST has not set up.
    p.request.sport.type_championnat = kind;
    TEpreuvesParametresCompetition item;
    item.competition_lib = QString::fromUtf8(competition);
    item.epreuve_lib = QString::fromUtf8(epreuve);
    // Fills param_defaut, so that is the record to return; parametres is the working copy that
    // stored rows are laid over.
    p.initialiseParametresDefaut(&item);
    return item.param_defaut;
}

// Every field, for comparing two records whole.
QStringList dump(const R &r)
{
    // Both names are references into r, so they hold only as long as the caller's record does.
    const auto &t = vttParametresOf(r).individuel.trial;
    const auto &p = t.points.portes;
    // The order of this list is part of the contract: SavedThenReloadedReadsBackEveryField
    // replaces one entry by its index. It holds 56 numbers: 18 common ones from relais.min to
    // records.value, 11 for climbing, 10 for the racket sports and 17 for mountain bike. Flags are
    // widened to 0 or 1. A new field of the record must be added here too, or a difference in it
    // goes unseen by the tests that compare whole records.
    const QList<int> v = {r.relais.min,
                          r.relais.max,
                          r.temps_pp.entre_serie,
                          r.temps_pp.chambre_appel,
                          r.minima.territoire,
                          r.minima.susceptible_national,
                          r.minima.national,
                          r.couloir.nombre,
                          r.couloir.numero_premier,
                          r.couloir.utilisables,
                          r.affectations.mode,
                          r.affectations.decroissant,
                          r.affectations.par_serie,
                          r.affectations.repartition,
                          r.qualifies.demi,
                          r.qualifies.finale,
                          r.tour.mode,
                          r.records.value,
                          escaladeParametresOf(r).nb_voies,
                          escaladeParametresOf(r).nb_blocs,
                          escaladeParametresOf(r).vitesse_voies,
                          escaladeParametresOf(r).type_epreuve.bloc,
                          escaladeParametresOf(r).type_epreuve.difficulte,
                          escaladeParametresOf(r).type_epreuve.vitesse,
                          escaladeParametresOf(r).temps.voie_realisation,
                          escaladeParametresOf(r).temps.voie_rotation,
                          escaladeParametresOf(r).temps.bloc_realisation,
                          escaladeParametresOf(r).temps.bloc_rotation,
                          escaladeParametresOf(r).temps.vitesse_tentative,
                          raquettesParametresOf(r).mode,
                          raquettesParametresOf(r).nb_participants_par_poule,
                          raquettesParametresOf(r).nb_sortants_par_poule,
                          raquettesParametresOf(r).poule_accepte_participants,
                          raquettesParametresOf(r).nb_sets_gagnants,
                          raquettesParametresOf(r).nb_points_par_set,
                          raquettesParametresOf(r).nb_points_par_rencontre,
                          raquettesParametresOf(r).nb_rencontres,
                          raquettesParametresOf(r).tableau,
                          raquettesParametresOf(r).repechage,
                          t.actif,
                          t.nombre_de_portes,
                          t.points.total,
                          p.p1,
                          p.p2,
                          p.p3,
                          p.p4,
                          p.p5,
                          p.p6,
                          p.p7,
                          p.p8,
                          p.p9,
                          p.p10,
                          vttParametresOf(r).individuel.speciale.actif,
                          vttParametresOf(r).individuel.cross.actif,
                          vttParametresOf(r).individuel.cross.minutes_ecarts,
                          vttParametresOf(r).equipe.bonifiable};
    // The name of the default set takes index 0, so each number sits one place further in the
    // result than in v: tour.mode is v[16] and comes out at index 17.
    QStringList out{r.identifiant};
    for (int n : v)
        out << QString::number(n);
    return out;
}

// ---- Default tables

struct TDefaultRow {
    // The kind and the two labels are the input of defaults(); the members after them are what the
    // resulting record must hold.
    eChampionnatSports kind;
    const char *competition;
    const char *epreuve;
    // Expected identifiant, the name of the default set. Rows sharing a name need not share their
    // values: AthlePleinAir_Param4 covers the pole vault with 50 call room minutes and the 4X60M
    // with two heats settings of its own, mode 2 and 5 minutes.
    const char *set;
    // Thirteen integers filled by position, so two swapped numbers in a row still compile. Against
    // the record: couloirs, premier and utilisables are the couloir block, demi and finale the
    // qualifies block, tours is tour.mode, heat is temps_pp.entre_serie, call is
    // temps_pp.chambre_appel, and parSerie, mode and repartition belong to affectations.
    int relaisMin, relaisMax, couloirs, premier, utilisables, demi, finale, tours, heat, call, parSerie, mode,
        repartition;
    bool decroissant;
};

// The aliases cover the kinds with many rows; BM is used again below by the unknown-event test.
constexpr auto BM = cs_AthlePleinAir_BM;
constexpr auto CJ = cs_AthlePleinAir_CJ;
constexpr auto SALLE = cs_AthleIndoor;

// To read a row, take BM "MG" "1000M": relays of 4 to 6, 999 lanes numbered from 1 with 10 usable,
// 16 and 8 qualified, round mode 0, 7 minutes a heat, no call room, 8 per heat, mode 2,
// repartition 1, decreasing order. The category counts as well as the event: the BM triple jump
// has 75 minutes for BF and 0 for MF. Upper and lower case are mixed in the indoor labels, so both
// spellings are covered.
const TDefaultRow kRows[] = {
    // outdoor BM; the heat minutes are the planned minutes of the event and category
    {BM, "BF", "50M", "AthlePleinAir_Param1", 4, 6, 8, 1, 8, 16, 8, 2, 3, 0, 8, 2, 0, false},
    {BM, "MG", "80M", "AthlePleinAir_Param1", 4, 6, 8, 1, 8, 16, 8, 2, 3, 0, 8, 2, 0, false},
    {BM, "BG", "50M HAIES", "AthlePleinAir_Param1", 4, 6, 8, 1, 8, 16, 8, 2, 4, 0, 8, 2, 0, false},
    {BM, "MF", "50M HAIES", "AthlePleinAir_Param1", 4, 6, 8, 1, 8, 16, 8, 2, 5, 0, 8, 2, 0, false},
    {BM, "MG", "120M", "AthlePleinAir_Param11", 4, 6, 8, 1, 8, 16, 8, 1, 3, 0, 8, 2, 0, false},
    {BM, "MF", "80M HAIES", "AthlePleinAir_Param2", 4, 6, 8, 1, 8, 16, 8, 1, 5, 0, 8, 2, 0, false},
    {BM, "MG", "100M HAIES", "AthlePleinAir_Param2", 4, 6, 8, 1, 8, 16, 8, 1, 5, 0, 8, 2, 0, false},
    {BM, "MG", "200M HAIES", "AthlePleinAir_Param2", 4, 6, 8, 1, 8, 16, 8, 1, 5, 0, 8, 2, 0, false},
    {BM, "MG", "1000M", "AthlePleinAir_Param3", 4, 6, 999, 1, 10, 16, 8, 0, 7, 0, 8, 2, 1, true},
    {BM, "MG", "2000M", "AthlePleinAir_Param3", 4, 6, 999, 1, 10, 16, 8, 0, 14, 0, 8, 2, 1, true},
    {BM, "MG", "Perche", "AthlePleinAir_Param4", 4, 6, 8, 1, 8, 16, 8, 0, 0, 50, 10, 2, 1, true},
    {BM, "BF", "Hauteur", "AthlePleinAir_Param4", 4, 6, 8, 1, 8, 16, 8, 0, 0, 0, 10, 2, 1, true},
    {BM, "BF", "4X60M", "AthlePleinAir_Param4", 4, 6, 8, 1, 8, 16, 8, 2, 5, 0, 8, 2, 0, false},
    {BM, "BF BG", "4X60M", "AthlePleinAir_Param4", 4, 6, 8, 1, 8, 16, 8, 2, 5, 0, 8, 2, 0, false},
    {BM, "MG", "100M", "AthlePleinAir_Param5", 4, 6, 8, 1, 8, 8, 8, 0, 0, 0, 10, 2, 1, true},
    {BM, "MG", "800M", "AthlePleinAir_Param5", 4, 6, 8, 1, 8, 8, 8, 0, 0, 0, 10, 2, 1, true},
    {BM, "BF", "Triple saut", "AthlePleinAir_Param5", 4, 6, 8, 1, 8, 8, 8, 0, 75, 0, 10, 2, 1, true},
    {BM, "MF", "Triple saut", "AthlePleinAir_Param5", 4, 6, 8, 1, 8, 8, 8, 0, 0, 0, 10, 2, 1, true},
    {BM, "MF", "Javelot", "AthlePleinAir_Param5", 4, 6, 8, 1, 8, 8, 8, 0, 60, 0, 10, 2, 1, true},
    {BM, "MG", "Disque", "AthlePleinAir_Param5", 4, 6, 8, 1, 8, 8, 8, 0, 60, 0, 10, 2, 1, true},
    {BM, "MG", "Marteau", "AthlePleinAir_Param5", 4, 6, 8, 1, 8, 8, 8, 0, 75, 0, 10, 2, 1, true},
    {BM, "MG", "Longueur", "AthlePleinAir_Param5", 4, 6, 8, 1, 8, 8, 8, 0, 0, 0, 10, 2, 1, true},
    // outdoor CJ
    {CJ, "CJF", "100M", "AthlePleinAir_100M", 4, 6, 8, 1, 8, 16, 8, 2, 3, 0, 10, 2, 0, false},
    {CJ, "CJG", "4X100M", "AthlePleinAir_RELAIS", 4, 6, 8, 1, 8, 16, 8, 2, 7, 0, 10, 2, 0, false},
    {CJ, "CJF", "4X400M", "AthlePleinAir_RELAIS_MIXTE", 4, 6, 8, 1, 8, 16, 8, 0, 7, 0, 10, 2, 1, true},
    {CJ, "CJF", "400M", "AthlePleinAir_COURSE", 4, 6, 8, 1, 8, 16, 8, 1, 4, 0, 10, 2, 0, false},
    {CJ, "CJF", "100M HAIES", "AthlePleinAir_COURSE", 4, 6, 8, 1, 8, 16, 8, 1, 5, 0, 10, 2, 0, false},
    {CJ, "CJG", "200M HAIES", "AthlePleinAir_COURSE", 4, 6, 8, 1, 8, 16, 8, 1, 5, 0, 10, 2, 0, false},
    {CJ, "CJG", "800M", "AthlePleinAir_800m", 4, 6, 8, 1, 8, 16, 8, 1, 6, 0, 10, 2, 0, false},
    {CJ, "CJG", "3000M", "AthlePleinAir_3000M", 4, 6, 999, 1, 10, 16, 8, 0, 15, 0, 10, 2, 1, true},
    {CJ, "CJG", "Perche", "AthlePleinAir_HAUTEUR", 4, 6, 8, 1, 8, 16, 8, 0, 0, 50, 10, 2, 1, true},
    {CJ, "CJF", "Hauteur", "AthlePleinAir_HAUTEUR", 4, 6, 8, 1, 8, 16, 8, 0, 60, 0, 10, 2, 1, true},
    {CJ, "CJG", "Hauteur", "AthlePleinAir_HAUTEUR", 4, 6, 8, 1, 8, 16, 8, 0, 75, 0, 10, 2, 1, true},
    {CJ, "CJF", "Longueur", "AthlePleinAir_AUTRES", 4, 6, 8, 1, 8, 8, 8, 1, 60, 0, 10, 2, 1, true},
    {CJ, "CJF", "Triple saut", "AthlePleinAir_AUTRES", 4, 6, 8, 1, 8, 8, 8, 1, 60, 0, 10, 2, 1, true},
    {CJ, "CJG", "Poids", "AthlePleinAir_AUTRES", 4, 6, 8, 1, 8, 8, 8, 1, 60, 0, 10, 2, 1, true},
    {CJ, "CJG", "Javelot", "AthlePleinAir_AUTRES", 4, 6, 8, 1, 8, 8, 8, 1, 75, 0, 10, 2, 1, true},
    {CJ, "CJG", "Disque", "AthlePleinAir_AUTRES", 4, 6, 8, 1, 8, 8, 8, 1, 60, 0, 10, 2, 1, true},
    {CJ, "CJG", "Marteau", "AthlePleinAir_AUTRES", 4, 6, 8, 1, 8, 8, 8, 1, 60, 0, 10, 2, 1, true},
    {CJ, "CJG", "110M HAIES", "AthlePleinAir", 4, 6, 8, 1, 8, 8, 8, 0, 5, 0, 10, 2, 0, false},
    {CJ, "CJG", "200M", "AthlePleinAir", 4, 6, 8, 1, 8, 8, 8, 0, 0, 0, 10, 2, 0, false},
    {CJ, "CJG", "400M HAIES", "AthlePleinAir", 4, 6, 8, 1, 8, 8, 8, 0, 0, 0, 10, 2, 0, false},
    // indoor, tests in order on the event name
    {SALLE, "BG", "50M haies", "AthleIndoor_50M_Haies", 4, 6, 6, 1, 6, 12, 6, 2, 4, 0, 10, 2, 0, false},
    {SALLE, "CJG", "60M HAIES", "AthleIndoor_50M_Haies", 4, 6, 6, 1, 6, 12, 6, 2, 4, 0, 10, 2, 0, false},
    {SALLE, "BG", "50M", "AthleIndoor_50M", 4, 6, 6, 1, 6, 12, 6, 2, 3, 0, 10, 2, 0, false},
    {SALLE, "CJG", "60m", "AthleIndoor_50M", 4, 6, 6, 1, 6, 12, 6, 2, 3, 0, 10, 2, 0, false},
    {SALLE, "CJG", "200M", "AthleIndoor_200M", 4, 6, 6, 2, 5, 6, 6, 1, 3, 0, 10, 2, 0, false},
    {SALLE, "MF", "1000m", "AthleIndoor_1000M", 4, 6, 999, 1, 10, 8, 8, 0, 7, 0, 10, 2, 1, true},
    {SALLE, "CJG", "Poids", "AthleIndoor", 4, 6, 8, 1, 8, 8, 8, 1, 45, 0, 10, 2, 1, true},
    {SALLE, "CJF", "Poids", "AthleIndoor", 4, 6, 8, 1, 8, 8, 8, 1, 50, 0, 10, 2, 1, true},
    {SALLE, "MF", "Triple saut", "AthleIndoor", 4, 6, 8, 1, 8, 8, 8, 1, 45, 0, 10, 2, 1, true},
    {SALLE, "MF", "Longueur", "AthleIndoor", 4, 6, 8, 1, 8, 8, 8, 1, 60, 0, 10, 2, 1, true},
    {SALLE, "MF", "Hauteur", "AthleIndoor", 4, 6, 8, 1, 8, 8, 8, 0, 0, 0, 10, 2, 1, true},
    {SALLE, "MF", "Perche", "AthleIndoor", 4, 6, 8, 1, 8, 8, 8, 0, 0, 0, 10, 2, 1, true},
    {SALLE, "MF", "Relais 4x1 tour", "AthleIndoor", 4, 6, 8, 1, 8, 8, 8, 0, 0, 0, 10, 2, 1, true},
    // indoor triathlon, both age classes
    {cs_AthleIndoorTriathlon_CJ, "CJG", "1000M", "AthleIndoorTriathlon_1000M", 0, 0, 10, 1, 10, 0, 0, 0, 8, 0, 12, 2, 1,
     true},
    {cs_AthleIndoorTriathlon_BM, "BG", "50m haies", "AthleIndoorTriathlon_50M_Haies", 0, 0, 6, 1, 6, 0, 0, 0, 4, 0, 10,
     2, 1, true},
    {cs_AthleIndoorTriathlon_BM, "BG", "50M", "AthleIndoorTriathlon_50M", 0, 0, 6, 1, 6, 0, 0, 0, 3, 0, 10, 2, 1, true},
    {cs_AthleIndoorTriathlon_CJ, "CJF", "Saut en hauteur", "AthleIndoorTriathlon_Hauteur", 0, 0, 6, 1, 6, 0, 0, 0, 0, 0,
     10, 2, 1, true},
    {cs_AthleIndoorTriathlon_CJ, "CJF", "Perche", "AthleIndoorTriathlon_Hauteur", 0, 0, 6, 1, 6, 0, 0, 0, 0, 0, 10, 2,
     1, true},
    {cs_AthleIndoorTriathlon_BM, "MF", "Longueur", "AthleIndoorTriathlon_Longueur", 0, 0, 6, 1, 6, 0, 0, 0, 45, 0, 10,
     2, 1, true},
    {cs_AthleIndoorTriathlon_BM, "MF", "Triple saut", "AthleIndoorTriathlon_50M", 0, 0, 6, 1, 6, 0, 0, 0, 60, 0, 10, 2,
     1, true},
    {cs_AthleIndoorTriathlon_BM, "MF", "Lancer de poids", "AthleIndoorTriathlon_Lancer", 0, 0, 6, 1, 6, 0, 0, 0, 45, 0,
     10, 2, 1, true},
    {cs_AthleIndoorTriathlon_BM, "MF", "Relais", "AthleIndoorTriathlon", 0, 0, 10, 1, 10, 0, 0, 0, 3, 0, 10, 2, 1,
     true},
    // the other kinds do not look at the event
    {cs_Natation, "", "50 m nage libre", "Natation", 4, 6, 8, 1, 8, 8, 8, 0, 0, 0, 10, 1, 0, true},
    {cs_NatationCriterium, "", "", "Natation", 4, 6, 8, 1, 8, 8, 8, 0, 0, 0, 10, 1, 0, true},
    {cs_NatationPromotionnel, "", "", "NatationPromotionnel", 4, 5, 8, 1, 8, 8, 8, 0, 0, 0, 10, 2, 0, true},
    {cs_NatationElite, "", "", "NatationElite", 4, 5, 8, 1, 8, 8, 8, 0, 0, 0, 10, 2, 0, true},
    {cs_Escalade, "", "", "Escalade", 2, 2, 0, 0, 0, 0, 0, 0, 0, 0, 10, 0, 0, false},
    {cs_Vtt_Individuel, "", "", "VTT Individuel", 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, false},
    {cs_Vtt_Equipe, "", "", "VTT Equipe", 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, false},
    {cs_GymnastiquePromotionelHomme, "", "", "Gymnastique Promotionnelle", 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,
     false},
    {cs_GymnastiquePromotionelFemme, "", "", "Gymnastique Promotionnelle", 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,
     false},
    // the high-school programme is the promotional one
    {cs_GymnastiquePromotionelLycee, "", "", "Gymnastique Promotionnelle", 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,
     false},
    {cs_GymnastiquePromotionelMixte, "", "", "Gymnastique Promotionnelle Mixte", 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,
     false},
    {cs_GymnastiqueEliteHomme, "", "", "Gymnastique Elite Homme", 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, false},
    {cs_GymnastiqueElite, "", "", "Gymnastique Elite Femme", 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, false},
    {cs_Cross, "", "Cross", "Cross", 4, 6, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, false},
};

// Each row gets a fresh model and record, so no value can leak from one row to the next. The
// checks are EXPECT, not ASSERT: a wrong row is reported and the remaining ones still run.
TEST(EpreuvesParametresDefaults, KindAndEventTables)
{
    for (const TDefaultRow &e : kRows) {
        const R r = defaults(e.kind, e.competition, e.epreuve);
        // Added to each message, since a bare mismatch between two numbers would not tell which
        // row of the table it came from. The kind appears as its enum number, followed by the two
        // labels.
        const std::string at = std::to_string(e.kind) + " " + e.competition + " " + e.epreuve;
        EXPECT_EQ(r.identifiant, QString::fromUtf8(e.set)) << at;
        EXPECT_EQ(r.relais.min, e.relaisMin) << at;
        EXPECT_EQ(r.relais.max, e.relaisMax) << at;
        EXPECT_EQ(r.couloir.nombre, e.couloirs) << at;
        EXPECT_EQ(r.couloir.numero_premier, e.premier) << at;
        EXPECT_EQ(r.couloir.utilisables, e.utilisables) << at;
        EXPECT_EQ(r.qualifies.demi, e.demi) << at;
        EXPECT_EQ(r.qualifies.finale, e.finale) << at;
        EXPECT_EQ(r.tour.mode, e.tours) << at;
        EXPECT_EQ(r.temps_pp.entre_serie, e.heat) << at;
        EXPECT_EQ(r.temps_pp.chambre_appel, e.call) << at;
        EXPECT_EQ(r.affectations.par_serie, e.parSerie) << at;
        EXPECT_EQ(r.affectations.mode, e.mode) << at;
        EXPECT_EQ(r.affectations.repartition, e.repartition) << at;
        EXPECT_EQ(r.affectations.decroissant, e.decroissant) << at;
        // the common values of every kind but the racket sports
        EXPECT_EQ(escaladeParametresOf(r).nb_voies, 4) << at;
        EXPECT_EQ(escaladeParametresOf(r).nb_blocs, 3) << at;
        // The three flags share one check, so a failure names the row but not the flag that was
        // off. The mountain bike flags below are tested the same way.
        EXPECT_TRUE(escaladeParametresOf(r).type_epreuve.bloc && escaladeParametresOf(r).type_epreuve.difficulte &&
                    escaladeParametresOf(r).type_epreuve.vitesse)
            << at;
        EXPECT_EQ(escaladeParametresOf(r).temps.voie_realisation, 9) << at;
        EXPECT_EQ(escaladeParametresOf(r).temps.bloc_realisation, 4) << at;
        EXPECT_EQ(escaladeParametresOf(r).temps.vitesse_tentative, 15) << at;
        EXPECT_TRUE(vttParametresOf(r).individuel.trial.actif && vttParametresOf(r).individuel.speciale.actif &&
                    vttParametresOf(r).individuel.cross.actif)
            << at;
        EXPECT_EQ(vttParametresOf(r).individuel.trial.nombre_de_portes, 5) << at;
        EXPECT_EQ(vttParametresOf(r).individuel.trial.points.total, 60) << at;
        EXPECT_EQ(vttParametresOf(r).individuel.cross.minutes_ecarts, 2) << at;
        EXPECT_EQ(vttParametresOf(r).equipe.bonifiable, 1) << at;
        // Zero is expected of all four values, hence of their sum. The racket one is among them
        // because the kinds of this table leave the racket block alone, whereas the racket sports
        // set 21 or 11 there.
        EXPECT_EQ(
            r.records.value + r.minima.territoire + r.minima.national + raquettesParametresOf(r).nb_points_par_set, 0)
            << at;
    }
}

// Each racket sport's own match: badminton in two winning sets of 21 points, table tennis in three of 11.
TEST(EpreuvesParametresDefaults, RacketSportsSetOnlyTheirBlock)
{
    // The team variant of each sport must give the same match as the individual one, so each pair
    // of rows differs only by its kind.
    const struct {
        eChampionnatSports kind;
        int sets, points;
    } cas[] = {{cs_Raquette_Badminton, EPREUVE_PARAM_RAQUETTE_NB_SETS_GAGNANTS_2, 21},
               {cs_Raquette_Badminton_Equipe, EPREUVE_PARAM_RAQUETTE_NB_SETS_GAGNANTS_2, 21},
               {cs_Raquette_TennisTable, EPREUVE_PARAM_RAQUETTE_NB_SETS_GAGNANTS_3, 11},
               {cs_Raquette_TennisTable_Equipe, EPREUVE_PARAM_RAQUETTE_NB_SETS_GAGNANTS_3, 11}};
    for (const auto &[kind, sets, points] : cas) {
        const R r = defaults(kind, "", "Simple");
        // Starts from a record as constructed and fills in six racket fields. Everything else must
        // come out untouched: the set name, the common relay, climbing and mountain bike values
        // that the other kinds receive, and the four remaining racket fields (mode,
        // poule_accepte_participants, nb_rencontres and tableau).
        R expected;
        raquettesParametresOf(expected).nb_participants_par_poule = 4;
        raquettesParametresOf(expected).nb_sortants_par_poule = 2;
        raquettesParametresOf(expected).nb_sets_gagnants = sets;
        raquettesParametresOf(expected).nb_points_par_set = points;
        raquettesParametresOf(expected).nb_points_par_rencontre = 75;
        raquettesParametresOf(expected).repechage = EPREUVE_PARAM_RAQUETTE_REPECHAGE_OUI;
        // Comparing the whole dump is what proves the "only" in the test's name: one common value
        // written for a racket kind, such as the 4 climbing routes, would make the lists differ.
        EXPECT_EQ(dump(r), dump(expected)) << kind;
        // One key for each of the ten racket numbers in dump().
        EXPECT_EQ(TEpreuvesParametres::keysForKind(kind).size(), 10);
    }
    // The 56 numbers of dump() less the ten racket ones and tour.mode leave 45. The save test
    // below finds the same number of rows in the database.
    EXPECT_EQ(TEpreuvesParametres::keysForKind(cs_Escalade).size(), 45);
    // The rounds mode has a field in the record and a default, yet it is not among the keys the
    // model saves. It is stored apart, through setCompetitionParametre, as the last test does.
    EXPECT_FALSE(TEpreuvesParametres::keysForKind(cs_AthlePleinAir_BM).contains(QStringLiteral("NOMBRE_TOURS")));
}

// Both ways for the defaults to fail: a kind without a table, and an event label the rules of the
// kind do not know. Each must raise its exact message rather than return a half-filled record.
TEST(EpreuvesParametresDefaults, KindsWithoutDefaultsAndUnknownEventsAddNothing)
{
    {
        TEpreuvesParametres p;
        p.request.sport.type_championnat = cs_None;
        // No pair exists yet, so getCompetition has to create 1/2, and creating it calls for the
        // defaults, which cs_None does not have.
        EXPECT_EQ(raisedText([&] { p.getCompetition(1, 2); }),
                  QStringLiteral("Message d'erreur : type de sport non géré dans initialiseParametresDefaut !"));
        // The pair may join the list only once its defaults are in. Were it added first, it would
        // stay after the error and the next call would find it there, without values.
        EXPECT_EQ(p.count(), 0);
    }
    // Outdoor athletics knows this event as "Hauteur". The longer label is accepted by the indoor
    // triathlon, as the table above shows, so a label valid for one kind can raise for another.
    EXPECT_EQ(raisedText([] { defaults(BM, "BF", "Saut en hauteur"); }),
              QStringLiteral("Message d'erreur : Epreuve inconnu \"Saut en hauteur\" dans la methode "
                             "\"TRgAthlePleinAir.getEpreuve\" !"));
}

// Feeds key and value texts straight to the item, without a database, to fix how each kind of
// field reads its text and what a bad or missing one does.
TEST(EpreuvesParametresRows, StoredValuesOverTheDefaults)
{
    // One item serves all the rows and keeps what earlier rows wrote, so their order matters: the
    // last three expect the 8 that RELAIS_MAX was given before them, not the default of 6.
    TEpreuvesParametresCompetition item;
    // The swimming defaults have decroissant on, so the first row, which expects 0 after "2",
    // shows a real change.
    item.parametres = defaults(cs_Natation, "", "");
    const struct {
        const char *key, *value;
        // Reads the one field the key should reach, as an int, so that flags and numbers fit in
        // the same table.
        std::function<int(const R &)> field;
        int expected;
    } rows[] = {
        {"AFFECTATION_DECROISSANT", "2", [](const R &r) { return int(r.affectations.decroissant); }, 0},
        {"AFFECTATION_DECROISSANT", "1", [](const R &r) { return int(r.affectations.decroissant); }, 1},
        {"AFFECTATION_DECROISSANT", "oui", [](const R &r) { return int(r.affectations.decroissant); }, 0},
        {"ESCALADE_BLOC", "0", [](const R &r) { return int(escaladeParametresOf(r).type_epreuve.bloc); }, 0},
        {"COULOIR_NOMBRE", " 6 ", [](const R &r) { return r.couloir.nombre; }, 6},
        {"COULOIR_NOMBRE", "six", [](const R &r) { return r.couloir.nombre; }, 0},
        {"EPREUVE_PARAM_RAQUETTE_REPECHAGE", "x", [](const R &r) { return raquettesParametresOf(r).repechage; }, 1},
        {"EPREUVE_PARAM_RAQUETTE_REPECHAGE", "0", [](const R &r) { return raquettesParametresOf(r).repechage; }, 0},
        {"ESCALADE_TEMPS_VITESSE", "20", [](const R &r) { return escaladeParametresOf(r).temps.vitesse_tentative; },
         20},
        {"NOMBRE_TOURS", "2", [](const R &r) { return r.tour.mode; }, 2},
        {"VTT_INDIVIDUEL_TRIAL_POINTSZ24", "7",
         [](const R &r) { return vttParametresOf(r).individuel.trial.points.portes.p10; }, 7},
        {"RELAIS_MAX", "8", [](const R &r) { return r.relais.max; }, 8},
        {"relais_max", "9", [](const R &r) { return r.relais.max; }, 8}, // keys are exact
        {"RELAIS_MAX", "", [](const R &r) { return r.relais.max; }, 8},  // empty: missing
        {"INCONNUE", "3", [](const R &r) { return r.relais.max; }, 8},
    };
    // A flag is on for "1" and off for the other texts tried, "2" and "oui" included. A number may
    // have spaces around it: " 6 " gives 6. Text that is not a number replaces the value instead
    // of leaving it: "six" turns the 6 lanes into 0, while for the repechage key "x" gives 1. An
    // unknown key is ignored without an error.
    for (const auto &r : rows) {
        item.initialise(QString::fromUtf8(r.key), QString::fromUtf8(r.value));
        EXPECT_EQ(r.field(item.parametres), r.expected) << r.key << "=" << r.value;
    }
    // the relay maximum of promotional and elite swimming stays at 5
    for (eChampionnatSports kind : {cs_NatationPromotionnel, cs_NatationElite}) {
        // There is no model behind this item, so its kind is given by hand; the fixed maximum
        // depends on it.
        TEpreuvesParametresCompetition fixed;
        fixed.type_championnat = kind;
        // Both kinds start from relays of 4 to 5.
        fixed.parametres = defaults(kind, "", "");
        fixed.initialise(QStringLiteral("RELAIS_MAX"), QStringLiteral("8"));
        // The minimum goes from 4 to 3, which shows that only the maximum is held and that the
        // item still takes stored values.
        fixed.initialise(QStringLiteral("RELAIS_MIN"), QStringLiteral("3"));
        EXPECT_EQ(fixed.parametres.relais.max, 5) << kind;
        EXPECT_EQ(fixed.parametres.relais.min, 3) << kind;
    }
}

// ---- On the database

class EpreuvesParametresTest : public TChampionnatTest {
protected:
    // The base class prepares the database, then the demo data goes in, then the labels are
    // changed, and the championship is selected last, so the tests start from the final labels. A
    // failed ASSERT in SetUp keeps the test body from running on half-prepared data.
    void SetUp() override
    {
        TChampionnatTest::SetUp();
        buildDemoDatabase(0);
        // outdoor labels as the platform writes them
        for (auto [id, nom] :
             {std::pair{1, "50M"}, {2, "LONGUEUR"}, {3, "POIDS"}, {4, "4X60M"}, {5, "100M"}, {6, "HAUTEUR"}})
            ASSERT_TRUE(insertOrUpdateEpreuve(id, QString::fromUtf8(nom)));
        // The label of the competition is what gives the category. "BF BG" is a pair the outdoor
        // tables know: with 4X60M it leads to 5 minutes a heat and round mode 2.
        ASSERT_TRUE(insertOrUpdateCompetition(1011, QStringLiteral("BF BG"), demoDatabase().championnatCourant));
        // Must come before a test calls initialiseCurrentChampionnat, which takes the structure
        // and the kind from this selection.
        ASSERT_TRUE(igCurrentChampionnat.setSelectedChampionnat(demoDatabase().championnatCourant, S));
    }
    void TearDown() override
    {
        // The global model outlives the test. Without this, the pairs loaded by one test would
        // still be there for the next one.
        igEpreuvesParametres.clear();
        TChampionnatTest::TearDown();
    }
    // Writes a row by plain SQL, so that a test decides the order of insertion and can store what
    // it likes, an empty value for instance. A default QVariant as event is bound as NULL, which
    // makes it a row of the competition as a whole.
    void insertRow(int competition, const QVariant &epreuve, const QString &key, const QString &value)
    {
        // The values follow the column list, where the event comes last, and not the order of the
        // function's arguments.
        iAccessDB->execSQL(
            QStringLiteral("INSERT INTO COMPETITIONS_PARAMETRES (STRUCTURES_NUMEC, COMPETITIONS_ID, CLE, VALEUR,"
                           " EPREUVES_ID) VALUES (?, ?, ?, ?, ?)"),
            {S, competition, key, value, epreuve});
    }
    // Rows of one pair as they stand in the table, read without the model under test. Rows of the
    // whole competition are left out, because in SQL a NULL event does not satisfy "EPREUVES_ID =
    // ?". QMap sorts by key, so keys() comes back in alphabetical order whatever the order of the
    // rows.
    QMap<QString, QString> stored(int competition, int epreuve)
    {
        QMap<QString, QString> m;
        auto ds = iAccessDB->getQueryDataset(QStringLiteral("SELECT CLE, VALEUR FROM COMPETITIONS_PARAMETRES"
                                                            " WHERE COMPETITIONS_ID = ? AND EPREUVES_ID = ?"),
                                             {competition, epreuve});
        for (ds->first(); !ds->eof(); ds->next())
            m.insert(ds->value(0).toString(), ds->value(1).toString());
        return m;
    }
    // Structure used by all the tests of this fixture. It has to be one the demo championship
    // accepts, since SetUp asserts that the selection succeeds with it.
    const QString S = QStringLiteral("S0001");
};

// Reading a pair that has no stored row must create it from the defaults of its labels, and must
// create it once only.
TEST_F(EpreuvesParametresTest, APairWithoutRowsGetsItsDefaultsAndStays)
{
    TEpreuvesParametres p;
    p.initialiseCurrentChampionnat();
    EXPECT_EQ(p.request.structure_numec, S);
    EXPECT_EQ(p.request.sport.type_championnat, cs_AthlePleinAir_BM);
    EXPECT_EQ(p.request.sport.type_sport, ts_BM);
    // Loading builds pairs only from stored rows, and the demo has none for the events of this
    // championship. Later tests that count pairs depend on this too.
    EXPECT_EQ(p.count(), 0);
    // Given two ids only, the model has to find the labels itself before it can choose the
    // defaults; they are the ones SetUp wrote.
    TEpreuvesParametresCompetition *item = p.getCompetition(1011, 4);
    EXPECT_EQ(item->competition_lib, QStringLiteral("BF BG"));
    EXPECT_EQ(item->epreuve_lib, QStringLiteral("4X60M"));
    EXPECT_EQ(item->groupe, QStringLiteral("RELAIS"));
    EXPECT_EQ(dump(item->parametres), dump(defaults(cs_AthlePleinAir_BM, "BF BG", "4X60M")));
    // Both records start out equal. They part when a stored row or an edit changes parametres.
    EXPECT_EQ(dump(item->param_defaut), dump(item->parametres));
    // The same pointer, not an equal copy: the tests below edit parametres through it and then
    // save by ids, which works only if the model still holds that object.
    EXPECT_EQ(p.getCompetition(1011, 4), item);
    EXPECT_EQ(p.count(), 1);
    EXPECT_EQ(p.getParametres(1011, 4).temps_pp.entre_serie, 5);
}

// Gives each saved field a value of its own, saves, and reads back through a second model. With
// distinct numbers, two keys swapped between writing and reading would show, which equal values
// would hide.
TEST_F(EpreuvesParametresTest, SavedThenReloadedReadsBackEveryField)
{
    TEpreuvesParametres p;
    p.initialiseCurrentChampionnat();
    // A reference into the model's own item. With a copy here, insertOrUpdate would save the
    // untouched defaults.
    R &v = p.getCompetition(1011, 2)->parametres;
    int n = 1;
    // The fields get 101, 102 and so on in list order, up to 138 for the 38th. The position
    // matters below: temps.vitesse_tentative is the 24th and so gets 124. A field inserted before
    // it shifts that number.
    for (int *f : {&v.relais.min,
                   &v.relais.max,
                   &v.temps_pp.entre_serie,
                   &v.temps_pp.chambre_appel,
                   &v.minima.territoire,
                   &v.minima.susceptible_national,
                   &v.minima.national,
                   &v.couloir.nombre,
                   &v.couloir.numero_premier,
                   &v.couloir.utilisables,
                   &v.affectations.mode,
                   &v.affectations.par_serie,
                   &v.affectations.repartition,
                   &v.qualifies.demi,
                   &v.qualifies.finale,
                   &v.records.value,
                   &escaladeParametresOf(v).nb_voies,
                   &escaladeParametresOf(v).nb_blocs,
                   &escaladeParametresOf(v).vitesse_voies,
                   &escaladeParametresOf(v).temps.voie_realisation,
                   &escaladeParametresOf(v).temps.voie_rotation,
                   &escaladeParametresOf(v).temps.bloc_realisation,
                   &escaladeParametresOf(v).temps.bloc_rotation,
                   &escaladeParametresOf(v).temps.vitesse_tentative,
                   &vttParametresOf(v).individuel.trial.nombre_de_portes,
                   &vttParametresOf(v).individuel.trial.points.total,
                   &vttParametresOf(v).individuel.trial.points.portes.p1,
                   &vttParametresOf(v).individuel.trial.points.portes.p2,
                   &vttParametresOf(v).individuel.trial.points.portes.p3,
                   &vttParametresOf(v).individuel.trial.points.portes.p4,
                   &vttParametresOf(v).individuel.trial.points.portes.p5,
                   &vttParametresOf(v).individuel.trial.points.portes.p6,
                   &vttParametresOf(v).individuel.trial.points.portes.p7,
                   &vttParametresOf(v).individuel.trial.points.portes.p8,
                   &vttParametresOf(v).individuel.trial.points.portes.p9,
                   &vttParametresOf(v).individuel.trial.points.portes.p10,
                   &vttParametresOf(v).individuel.cross.minutes_ecarts,
                   &vttParametresOf(v).equipe.bonifiable})
        *f = 100 + n++;
    // Flags hold only 0 or 1, so they are handled apart from the loop. Inverting this one makes it
    // differ from its default whichever way that stands.
    v.affectations.decroissant = !v.affectations.decroissant;
    // These flags are on by default, so turning them off proves that the stored "0" is read back.
    // The difficulty and special flags stay on, which covers the "1" as well.
    escaladeParametresOf(v).type_epreuve.bloc = false;
    escaladeParametresOf(v).type_epreuve.vitesse = false;
    vttParametresOf(v).individuel.trial.actif = false;
    vttParametresOf(v).individuel.cross.actif = false;
    v.tour.mode = 2; // not written by the save
    // Taken before the save, so it records what was asked for and not something the save may have
    // altered.
    const QStringList written = dump(v);
    p.insertOrUpdate(1011, 2);

    const QMap<QString, QString> rows = stored(1011, 2);
    // 38 numbers from the loop plus seven flags: the decreasing order, the three of climbing and
    // the three of mountain bike.
    EXPECT_EQ(rows.size(), 45);
    EXPECT_EQ(rows.value(QStringLiteral("ESCALADE_TEMPS_VITESSE")), QStringLiteral("124"));
    // Left at its default, and written all the same: a save stores every key of the kind, not just
    // the changed ones.
    EXPECT_EQ(rows.value(QStringLiteral("ESCALADE_DIFFICULTE")), QStringLiteral("1"));
    EXPECT_EQ(rows.value(QStringLiteral("ESCALADE_BLOC")), QStringLiteral("0"));
    EXPECT_FALSE(rows.contains(QStringLiteral("NOMBRE_TOURS")));

    // A new model has only the database to read from. Asking p again would just show the values
    // still in its memory.
    TEpreuvesParametres reloaded;
    reloaded.initialise(S, demoDatabase().championnatCourant);
    // Only 1011/2 has rows, so only that pair is loaded; the others wait for getCompetition.
    EXPECT_EQ(reloaded.count(), 1);
    QStringList expected = written;
    // Index 17 is tour.mode, with the set name at 0 and the numbers following it from 1.
    expected[17] = QStringLiteral("0"); // tour.mode: the default, not the unsaved 2
    EXPECT_EQ(dump(reloaded.getCompetition(1011, 2)->parametres), expected);

    // saving again updates, and the defaults were kept apart
    p.insertOrUpdate(1011, 2);
    // The second save finds the 45 keys in place and must leave the same number.
    EXPECT_EQ(stored(1011, 2).size(), 45);
    // Stored values go into parametres alone. param_defaut still holds the plain table values
    // after a reload, so the two can be compared or the defaults restored.
    EXPECT_EQ(dump(reloaded.getCompetition(1011, 2)->param_defaut),
              dump(defaults(cs_AthlePleinAir_BM, "BF BG", "LONGUEUR")));
}

// A save writes its keys one after the other. When one is refused, those already written must go
// too, and the error must reach the caller.
TEST_F(EpreuvesParametresTest, ASaveIsOneTransaction)
{
    // the database refuses one key in the middle of the save
    iAccessDB->execSQL(QStringLiteral("CREATE EXCEPTION E_REFUS 'refus'"));
    // The trigger names E_REFUS, so the exception has to exist first. It fires on inserts only,
    // which is enough here because the pair has no row for this key and the save must insert it.
    iAccessDB->execSQL(QStringLiteral("CREATE TRIGGER T_REFUS FOR COMPETITIONS_PARAMETRES BEFORE INSERT AS BEGIN"
                                      " IF (NEW.CLE = 'MINIMA_NATIONAL') THEN EXCEPTION E_REFUS; END"));
    TEpreuvesParametres p;
    p.initialiseCurrentChampionnat();
    // Two pictures of the table before the save: the rows of this pair, and the count over the
    // whole table, which would also reveal a row left under another pair or under no event.
    const QMap<QString, QString> avant = stored(1011, 1);
    const int nbAvant = iAccessDB->getQueryIntValue(QStringLiteral("SELECT COUNT(*) FROM COMPETITIONS_PARAMETRES"), -1);
    p.getCompetition(1011, 1)->parametres.records.value = 812;
    // The database error must come out of insertOrUpdate. Swallowed there, the caller would take
    // the save as done.
    EXPECT_THROW(p.insertOrUpdate(1011, 1), std::exception);
    EXPECT_EQ(stored(1011, 1), avant);
    // the shared access object is still usable, and nothing of the save stayed
    EXPECT_EQ(iAccessDB->getQueryIntValue(QStringLiteral("SELECT COUNT(*) FROM COMPETITIONS_PARAMETRES"), -1), nbAvant);
}

// For a racket kind the save must write the ten racket keys and none of the 45 common ones.
TEST_F(EpreuvesParametresTest, RacketSportsSaveTheirTenKeys)
{
    // Builds a badminton championship beside the demo ones. The order follows the ids:
    // championship 107 first, then its link to the structure, then competition 1071 inside it,
    // then the link that names all three.
    ASSERT_TRUE(
        insertOrUpdateChampionnat(107, QStringLiteral("Badminton"), SPORTS_RAQUETTE_BADMINTON_ID_DEFAULT, 1, 1, 0));
    ASSERT_TRUE(insertOrUpdateStructureChampionnat(S, 107));
    ASSERT_TRUE(insertOrUpdateCompetition(1071, QStringLiteral("Simple"), 107));
    ASSERT_TRUE(insertOrUpdateStructureCompetition(S, 107, 1071));
    TEpreuvesParametres p;
    // The current championship is still outdoor athletics; the kind must come from the sport of
    // the one asked for.
    p.initialise(S, 107);
    EXPECT_EQ(p.request.sport.type_championnat, cs_Raquette_Badminton);
    // Changes one field before the save, so that the stored rows show both an edited value and
    // plain defaults.
    raquettesParametresOf(p.getCompetition(1071, 50)->parametres).tableau =
        EPREUVE_PARAM_RAQUETTE_TABLEAU_64_PARTICIPANTS;
    p.insertOrUpdate(1071, 50);
    const QMap<QString, QString> rows = stored(1071, 50);
    // The expected list is in alphabetical order because QMap::keys() returns it so. A key added
    // to the racket block must be inserted here at its sorted place.
    EXPECT_EQ(rows.keys(),
              (QList<QString>{QStringLiteral("EPREUVE_PARAM_RAQUETTE_REPECHAGE"), QStringLiteral("RAQUETTE_MODE"),
                              QStringLiteral("RAQUETTE_NB_PAR_POULE"), QStringLiteral("RAQUETTE_NB_POINTS_RENCONTRE"),
                              QStringLiteral("RAQUETTE_NB_POINTS_SET"), QStringLiteral("RAQUETTE_NB_RENCONTRES"),
                              QStringLiteral("RAQUETTE_NB_SETS_GAGNANTS"), QStringLiteral("RAQUETTE_NB_SORTANTS_POULE"),
                              QStringLiteral("RAQUETTE_POULE_ACCEPTE"), QStringLiteral("RAQUETTE_TABLEAU")}));
    // The row holds the number of the constant, 4, and not the 64 participants it stands for.
    // Renumbering the constants would change the meaning of rows already stored.
    EXPECT_EQ(rows.value(QStringLiteral("RAQUETTE_TABLEAU")), QStringLiteral("4"));
    // Not touched by the test: this is the racket default, written along with the rest.
    EXPECT_EQ(rows.value(QStringLiteral("EPREUVE_PARAM_RAQUETTE_REPECHAGE")), QStringLiteral("1"));
}

// Two levels of rows can carry the same key: one for the competition, with a NULL event, and one
// for the event. The event's row must win however the database returns them, so both orders of
// insertion are tried.
TEST_F(EpreuvesParametresTest, TheEventsRowWinsOverTheCompetitionsRowInAnyOrder)
{
    // competition 1011: the competition's row first; 1012: the event's first
    insertRow(1011, QVariant(), QStringLiteral("TEMPS_SERIE"), QStringLiteral("11"));
    insertRow(1011, 1, QStringLiteral("TEMPS_SERIE"), QStringLiteral("22"));
    insertRow(1012, 1, QStringLiteral("TEMPS_SERIE"), QStringLiteral("22"));
    insertRow(1012, QVariant(), QStringLiteral("TEMPS_SERIE"), QStringLiteral("11"));
    insertRow(1012, 5, QStringLiteral("CHAMBRE_APPEL"), QString()); // empty: missing
    // Gives 1012 a category the outdoor tables know. For this label the 100M, event 5, has 0
    // minutes for both the heat and the call room, which the last two checks build on.
    ASSERT_TRUE(insertOrUpdateCompetition(1012, QStringLiteral("MG"), demoDatabase().championnatCourant));
    TEpreuvesParametres p;
    p.initialiseCurrentChampionnat();
    // The pairs are 1011/1, 1012/1 and 1012/5. The two rows without an event make no pair, while
    // the row with an empty value still makes one.
    EXPECT_EQ(p.count(), 3); // the pairs with rows of their own
    for (int competition : {1011, 1012}) {
        EXPECT_EQ(p.getParametres(competition, 1).temps_pp.entre_serie, 22) << competition;
        // Event 3 has no row and is built on this call: first its defaults, then the competition's
        // 11 over them. The model therefore has to remember the competition rows after loading.
        EXPECT_EQ(p.getParametres(competition, 3).temps_pp.entre_serie, 11) << competition; // created later
        // The same question put to the database directly, without the model. Both ways of reading
        // must agree, or a window and a print could show different times.
        EXPECT_EQ(getIntCompetitionParametre(S, competition, 1, QStringLiteral("TEMPS_SERIE")), 22) << competition;
        EXPECT_EQ(getIntCompetitionParametre(S, competition, 3, QStringLiteral("TEMPS_SERIE")), 11) << competition;
    }
    // The empty text counts as no value, so the default of 0 stays.
    EXPECT_EQ(p.getParametres(1012, 5).temps_pp.chambre_appel, 0);
    // Having a row of its own does not cut a pair off from the competition's values: for a key the
    // event does not store, the 11 still applies.
    EXPECT_EQ(p.getParametres(1012, 5).temps_pp.entre_serie, 11);
}

// Loading by ids must not lean on the current selection, neither for the kind nor for the rows it
// picks up.
TEST_F(EpreuvesParametresTest, AnotherChampionshipReadsItsOwnRows)
{
    // the current championship is outdoor athletics; the swimming one is asked for
    const int natation = DEMO_NATATION_CHAMPIONNAT;
    // Static, so it writes to the table with no model loaded. The next call does the same with a
    // text value.
    TEpreuvesParametres::updateParametre(S, 1031, 20, QStringLiteral("RELAIS_MAX"), 8);
    // A row of the current championship, there to be left out: if it were loaded, the count below
    // would be 2.
    TEpreuvesParametres::updateStringParametre(S, 1011, 1, QStringLiteral("RELAIS_MAX"), QStringLiteral("9"));
    TEpreuvesParametres p;
    p.initialise(S, natation);
    EXPECT_EQ(p.request.championnat_id, natation);
    EXPECT_EQ(p.request.sport.type_championnat, cs_NatationCriterium);
    EXPECT_EQ(p.request.sport.type_sport, ts_Criterium);
    // ASSERT because the next line takes item 0, which must exist.
    ASSERT_EQ(p.count(), 1);
    EXPECT_EQ(p.item(0)->competition_id, 1031);
    EXPECT_EQ(p.getParametres(1031, 20).relais.max, 8); // plain swimming takes the stored value
    // The criterium kind shares the plain swimming set, whose maximum is 6. The 8 read above can
    // thus only come from the stored row.
    EXPECT_EQ(p.getParametres(1031, 20).identifiant, QStringLiteral("Natation"));
}

// Same stored 8 as in the plain swimming test, but this kind holds the maximum at 5. The earlier
// test showed it on a lone item; here the value goes through the table and the loading of a model.
TEST_F(EpreuvesParametresTest, PromotionalSwimmingKeepsFiveRelayMembers)
{
    const int promo = DEMO_NATATION_CHAMPIONNAT_PROMOTIONNEL;
    TEpreuvesParametres::updateParametre(S, 1051, 22, QStringLiteral("RELAIS_MAX"), 8);
    TEpreuvesParametres p;
    p.initialise(S, promo);
    EXPECT_EQ(p.getParametres(1051, 22).relais.max, 5);
}

// The global is a snapshot. Writing a parameter changes the table only, so whoever writes must
// reload the global before its readers see the new value.
TEST_F(EpreuvesParametresTest, TheGlobalAndTheCallRoom)
{
    // Loaded before the row is written, otherwise the stale read below would already give 25.
    igEpreuvesParametres.initialiseCurrentChampionnat();
    TEpreuvesParametres::updateParametre(S, 1012, 6, QStringLiteral("CHAMBRE_APPEL"), 25);
    EXPECT_EQ(getParamEpreuveValueChambreAppel(1011, 1), 0);
    // the global is read as it stands: the new row shows after a reload
    EXPECT_EQ(getParamEpreuveValueChambreAppel(1012, 6), 0);
    // The reload has to replace what the global answered so far: the same pair goes from its
    // default 0 to the stored 25.
    igEpreuvesParametres.initialiseCurrentChampionnat();
    EXPECT_EQ(getParamEpreuveValueChambreAppel(1012, 6), 25);
}

// The rounds mode does not go through the saved keys of the model: its default is worked out when
// the parameter is read, from the kind of the current championship and the labels.
TEST_F(EpreuvesParametresTest, RoundsModeDefaultOfAthleticsEvents)
{
    // installed with the parameter model
    EXPECT_EQ(getIntCompetitionParametre(S, 1011, 1, COMP_PARAM_NOMBRE_TOURS), 2); // BM 50 m
    EXPECT_EQ(getIntCompetitionParametre(S, 1011, 2, COMP_PARAM_NOMBRE_TOURS), 0); // long jump
    // The 4X60M, read through the current championship instead of the free function.
    EXPECT_EQ(igCurrentChampionnat.getParamModeTour(1011, 4), 2);
    // The arguments are round, structure, event, then competition. The highest round that opens is
    // the mode plus one: with mode 2, round 3 opens; with mode 0, round 1 opens and round 2 does
    // not.
    EXPECT_TRUE(TRgAthlePleinAir::canOpenTour(3, S, 1, 1011));
    EXPECT_TRUE(TRgAthlePleinAir::canOpenTour(1, S, 2, 1011));
    EXPECT_FALSE(TRgAthlePleinAir::canOpenTour(2, S, 2, 1011));
    // A stored value takes the place of the default. Mode 1 now lets the long jump open round 2,
    // but not round 3.
    setCompetitionParametre(S, 1011, 2, COMP_PARAM_NOMBRE_TOURS, QStringLiteral("1"));
    EXPECT_TRUE(TRgAthlePleinAir::canOpenTour(2, S, 2, 1011));
    EXPECT_FALSE(TRgAthlePleinAir::canOpenTour(3, S, 2, 1011));
    // an outdoor event that does not classify has no default
    ASSERT_TRUE(insertOrUpdateEpreuve(5, QStringLiteral("Saut en hauteur")));
    // The defaults of the model raise for this label, but reading the parameter must not: it gives
    // an empty text, the same as a value never set.
    EXPECT_EQ(getCompetitionParametre(S, 1012, 5, COMP_PARAM_NOMBRE_TOURS), QString());

    // indoor: the event name alone decides
    ASSERT_TRUE(insertOrUpdateEpreuve(30, QStringLiteral("50M haies")));
    // The kind of the selected championship decides which default applies, so the selection must
    // change before the indoor checks.
    ASSERT_TRUE(igCurrentChampionnat.setSelectedChampionnat(DEMO_ATHLE_INDOOR_CHAMPIONNAT, S));
    EXPECT_EQ(igCurrentChampionnat.getParamModeTour(1041, 30), 2);
    EXPECT_EQ(igCurrentChampionnat.getParamModeTour(1041, 31), 0);
    // other kinds have none
    ASSERT_TRUE(igCurrentChampionnat.setSelectedChampionnat(DEMO_NATATION_CHAMPIONNAT, S));
    // The swimming record does hold a tour.mode of 0, yet the parameter itself has no default: the
    // answer is an empty text and not "0".
    EXPECT_EQ(getCompetitionParametre(S, 1031, 20, COMP_PARAM_NOMBRE_TOURS), QString());
}

} // namespace
