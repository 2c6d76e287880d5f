// Criterium points: the look-up by time, sex and categories on the built-in
// rows and on small files, the decoding of labels, the points-table store's
// view of the tables, and files that are missing or malformed.

#include "NatationTablesFixture.h"
#include "demo/uDemoDatabase.h"
#include "model/uCompetitions.h"
#include "model/uSportHooks.h"
#include "model/uSportRules.h"
#include "sports/swimming/rules/rgNatationCriteriumCotations.h"
#include "sports/swimming/rules/rgNatationTablesFichier.h"
#include "sports/swimming/rules/uNatationDemo.h"
#include "support/ChampionnatTest.h"
#include "support/CurrentKind.h"

#include <QSet>
#include <gtest/gtest.h>

#include <stdexcept>

namespace {

recNatationCriteriumMode mode(eNatationCriteriumEpreuve epreuve)
{
    return {ncn_college_elite, epreuve};
}

// One girls' table whose 50 m freestyle column crosses a minute, and whose
// rows are not strictly increasing, as the federation's are not.
const char *const SMALL = R"(# test
[table]
libelle=Petite - Filles
genre=F
values=B1
identifiant=PF
secondaires=P
ordre=1
100:01480;0;0;05980;0;0
99:01490;0;0;10020;0;0
98:01490;0;0;10100;0;0
97:01600;0;0;10000;0;0
)";

TEST(NatationCriteriumCotations, TimesAgainstRows)
{
    const auto c = TNatationCriteriumCotations::createSourceOnly(writeTablesFile("small.txt", SMALL));
    ASSERT_EQ(c->list.size(), 1u);
    struct Case {
        eNatationCriteriumEpreuve epreuve;
        int temps;
        int points;
    };
    const Case cases[] = {
        {nce_25m_pap, 0, 0},             // no time
        {nce_25m_pap, 1200, 100},        // faster than the first row
        {nce_25m_pap, 1480, 100},        // equal to the first row, the second is slower
        {nce_25m_pap, 1485, 100},        // exactly half-way: the better row
        {nce_25m_pap, 1486, 99},         // past half-way: the worse row
        {nce_25m_pap, 1490, 98},         // equal times of two rows: the last of them
        {nce_50m_nage_libre, 10000, 99}, // half-way is taken on the integers (8000), not in seconds
        {nce_50m_nage_libre, 7999, 100},
        {nce_25m_pap, 1600, 1}, // equal to the slowest row
        {nce_25m_pap, 9000, 1}, // slower than every row
        {nce_50m_dos, 3000, 1}, // an empty column gives nothing
    };
    for (const Case &k : cases) {
        const recNatationCriteriumPoint p = c->getCotation(mode(k.epreuve), QStringLiteral("B1"), "F", k.temps);
        EXPECT_EQ(p.points, k.points) << k.epreuve << " " << k.temps;
        EXPECT_EQ(p.category, k.temps ? QStringLiteral("Petite - Filles") : QString()) << k.temps;
    }
}

TEST(NatationCriteriumCotations, WhichTableScores)
{
    resetNatationTablesFichiers();
    const auto c = TNatationCriteriumCotations::createSourceOnly();
    ASSERT_EQ(c->list.size(), 21u);
    struct Case {
        eNatationCriteriumEpreuve epreuve;
        const char *genre;
        const char *categories;
        int temps;
        int points;
        const char *table;
    };
    const Case cases[] = {
        {nce_25m_pap, "F", "B1", 1400, 100, "Benjamines 1 - Filles"},
        {nce_200m_nage_libre, "G", "J", 40940, 1, "Juniors - Garçons"},
        {nce_25m_pap, "G", "C2", 1100, 100, "Cadets 2 - Garçons"},
        // "P" alone: the first-year Benjamin table of the sex, through the secondary codes
        {nce_25m_pap, "F", "P", 1400, 100, "Benjamines 1 - Filles"},
        {nce_25m_pap, "G", "X9,P", 1400, 100, "Benjamins 1 - Garçons"},
        // a first-pass match wins over a second-pass one
        {nce_25m_pap, "F", "P,M2", 1390, 100, "Minimes 2 - Filles"},
        // relays: by the number of girls, in the column of the event, whatever the level
        {nce_relais_4x25m_nage_libre, "", "3F", 5000, 100, "3 Filles - 1 Garçon"},
        {nce_relais_4x25m_4_nages, "", "0F", 13000, 1, "Aucune Fille - 4 Garçons"},
        // an individual never meets a relay table, a relay never an individual one
        {nce_relais_4x25m_4_nages, "F", "3F", 5000, 1, ""},
        {nce_25m_pap, "", "B1", 1400, 1, ""},
        // sex or categories no table holds; sex is exact
        {nce_25m_pap, "X", "B1", 1400, 1, ""},
        {nce_25m_pap, "f", "B1", 1400, 1, ""},
        {nce_25m_pap, "F", "", 1400, 1, ""},
        {nce_25m_pap, "F", "BF1", 1400, 1, ""},
    };
    for (const Case &k : cases) {
        const recNatationCriteriumPoint p =
            c->getCotation(mode(k.epreuve), QLatin1String(k.categories), QLatin1String(k.genre), k.temps);
        EXPECT_EQ(p.points, k.points) << k.genre << " " << k.categories;
        EXPECT_EQ(p.category, QString::fromUtf8(k.table)) << k.genre << " " << k.categories;
    }
    // the "Cadettes 2 - Filles" last row is kept as received
    const auto &cadettes = *c->list[5];
    EXPECT_EQ(cadettes.category.libelle, "Cadettes 2 - Filles");
    EXPECT_EQ(cadettes.points.back()->performances.p200M_nage_libre, 4328);
    EXPECT_EQ(cadettes.points.back()->point, 1);
}

TEST(NatationCriteriumCotations, LabelsDecode)
{
    struct Case {
        const char *competition;
        const char *epreuve;
        eNatationCriteriumNiveau niveau;
        eNatationCriteriumEpreuve code;
    };
    const Case cases[] = {
        {"collège élite", "25m pap", ncn_college_elite, nce_25m_pap},
        {"Collège Promotionnel", "50m Dos", ncn_college_promotion, nce_50m_dos},
        {"Lycée Elite", "50M Brasse", ncn_lycee_elite, nce_50m_brasse},
        {"LYCEE PROMOTIONNEL", "50m NL", ncn_lycee_promotion, nce_50m_nage_libre},
        {"COLLEGE ELITE PROMOTIONNEL", "100m 4 nages", ncn_college_elite, nce_100m_4_nages},
        {"LYCEE COLLEGE PROMOTIONNEL", "200m NL", ncn_college_promotion, nce_200m_nage_libre},
        {"Collège Elite", "4x25m 4 nages", ncn_college_elite, nce_relais_4x25m_4_nages},
        {"Collège Elite", "4X25M NL", ncn_college_elite, nce_relais_4x25m_nage_libre},
    };
    for (const Case &k : cases) {
        const recNatationCriteriumMode m =
            getNatationCriteriumMode(QString::fromUtf8(k.competition), QString::fromUtf8(k.epreuve), "ignoré");
        EXPECT_EQ(m.niveau, k.niveau) << k.competition;
        EXPECT_EQ(m.epreuve, k.code) << k.epreuve;
    }
    EXPECT_EQ((recNatationCriteriumMode{ncn_lycee_elite, nce_50m_dos}.value()), 2 + 256);

    // a label that names no level or no stroke: which, what is expected, and what to do
    const QString suite =
        QStringLiteral(" Les temps de ses nageurs sont gardés, sans points. ") + NATATION_CRITERIUM_CORRIGER_NOMS;
    const QString niveau = QStringLiteral("ne nomme aucun niveau du Critérium : son nom doit contenir « Collège » ou "
                                          "« Lycée », et « Elite » ou « Promotionnel » (par exemple « Collège "
                                          "Promotionnel »).");
    const QString nages = QStringLiteral("n'est pas une nage du Critérium : les noms attendus sont 25m pap, 50m dos, "
                                         "50m brasse, 50m NL, 100m 4 nages, 200m NL, 4x25m 4 nages et 4x25m NL.");
    const struct {
        const char *competition, *epreuve;
        QString expected;
    } refus[] = {
        {"Benjamins", "25m pap", "La compétition « Benjamins » " + niveau},
        {"Lycée", "25m pap", "La compétition « Lycée » " + niveau},
        {"Elite", "25m pap", "La compétition « Elite » " + niveau},
        {"College Elite", "50 m NL", "L'épreuve « 50 m NL » " + nages},
        {"College Elite", "100m NL", "L'épreuve « 100m NL » " + nages},
        {"Benjamins", "100m NL", "La compétition « Benjamins » " + niveau}, // the level first
    };
    for (const auto &k : refus) {
        EXPECT_EQ(raisedText([&] { getNatationCriteriumMode(QString::fromUtf8(k.competition), k.epreuve); }),
                  k.expected + suite);
        EXPECT_FALSE(raisedText([&] {
                         getNatationCriteriumMode(QString::fromUtf8(k.competition), k.epreuve);
                     }).contains("getNatationCriteriumMode"));
    }
}

// What a download says of a championship's names: each unreadable one once, with the names expected.
TEST(NatationCriteriumCotations, UnreadableNamesOfAContent)
{
    EXPECT_TRUE(natationCriteriumLibellesIncompris({{"Collège Promotionnel", "50m NL"}, {"Lycée Elite", "4x25m NL"}})
                    .isEmpty());
    const QString texte = natationCriteriumLibellesIncompris({{"Benjamins", "50 m nage libre"},
                                                              {"Benjamins", "100 m brasse"},
                                                              {"Minimes", "50 m nage libre"},
                                                              {"Collège Elite", "50m NL"}});
    EXPECT_EQ(texte.split("\r\n"),
              (QStringList{"Ce championnat de Critérium nomme des compétitions ou des épreuves que le programme ne "
                           "sait pas lire :",
                           "- " + natationCriteriumNiveauInconnu("Benjamins"),
                           "- " + natationCriteriumEpreuveInconnue("50 m nage libre"),
                           "- " + natationCriteriumEpreuveInconnue("100 m brasse"),
                           "- " + natationCriteriumNiveauInconnu("Minimes"),
                           "Les temps de leurs nageurs seront gardés, mais sans points, et les résultats ne pourront "
                           "être ni imprimés ni envoyés.",
                           "Faites corriger ces noms sur Tessor, puis « Mettre à jour le contenu du championnat... » "
                           "dans la liste des championnats."}));
}

TEST(NatationCriteriumCotations, BadFilesScoreOnePoint)
{
    struct Case {
        const char *name;
        const char *text; // nullptr: no file
        const char *reason;
    };
    const Case cases[] = {
        {"absent.txt", nullptr, "fichier absent"},
        {"sans-table.txt", "libelle=X\n", "ligne 1"},
        {"champ.txt", "[table]\nlibele=X\n", "champ inconnu « libele »"},
        {"points.txt", "[table]\n101:01480;0;0;0;0;0\n", "ligne 2"},
        {"ordre.txt", "[table]\n99:01480;0;0;0;0;0\n99:01490;0;0;0;0;0\n", "ligne 3"},
        {"ligne.txt", "[table]\n01480;0;0;0;0;0\n", "ni champ"},
    };
    for (const Case &k : cases) {
        const QString path =
            k.text ? writeTablesFile(k.name, QString::fromUtf8(k.text)) : testDataFolder() + "/" + k.name;
        const TTablesTexte t = lireNatationTablesFichier(path, {QStringLiteral("libelle")});
        EXPECT_TRUE(t.tables.isEmpty()) << k.name;
        EXPECT_TRUE(t.erreur.contains(QString::fromUtf8(k.reason))) << t.erreur.toStdString();
        const auto c = TNatationCriteriumCotations::createSourceOnly(path);
        EXPECT_TRUE(c->list.empty());
        const recNatationCriteriumPoint p = c->getCotation(mode(nce_25m_pap), "B1", "F", 1480);
        EXPECT_EQ(p.points, 1);
        EXPECT_EQ(p.category, QString());
    }
    // a piece that is no number reads 0, like an empty column
    const auto c = TNatationCriteriumCotations::createSourceOnly(
        writeTablesFile("piece.txt", "[table]\ngenre=F\nvalues=B1\n100:abc;02000;0;0;0;0\n"));
    ASSERT_EQ(c->list.size(), 1u);
    EXPECT_EQ(c->list[0]->points[0]->performances.p25M_papillon, 0);
    EXPECT_EQ(c->list[0]->points[0]->performances.p50M_dos, 2000);
}

TEST(NatationCriteriumCotations, SharedTablesAndTheStore)
{
    resetNatationTablesFichiers();
    registerNatationCriteriumCotationsSource(sportHooks());
    natationTablesFichiers().criterium = writeTablesFile("shared.txt", SMALL);
    igNatationCriteriumCotations.reset();
    EXPECT_EQ(getNatationCriteriumCotations(mode(nce_25m_pap), "F", "B1", 1486).points, 99);
    const TNatationCriteriumCotations *built = igNatationCriteriumCotations.get();
    EXPECT_EQ(getNatationCriteriumCotations(mode(nce_25m_pap), "F", "B1", 1480).points, 100);
    EXPECT_EQ(igNatationCriteriumCotations.get(), built); // built once

    // the store reads the rows of an event by table, and its change makes the tables be built again
    const TCotationsTablesSource *source = sportHooks().cotations.at(COTATIONS_SPORT_NATATION_CRIT).tables;
    ASSERT_NE(source, nullptr);
    const QVector<TCotationLigne> lignes = source->getLignes(QStringLiteral("50M_NL"));
    ASSERT_EQ(lignes.size(), 4);
    EXPECT_EQ(lignes[0].categorie, "PF");
    EXPECT_EQ(lignes[1].performance, 10020);
    EXPECT_TRUE(source->getLignes(QStringLiteral("RELAI_4x25M_NL")).isEmpty());
    EXPECT_TRUE(source->getLignes(QStringLiteral("800M")).isEmpty());
    EXPECT_NE(igNatationCriteriumCotations, nullptr);
    source->freeCache();
    EXPECT_EQ(igNatationCriteriumCotations, nullptr);

    resetNatationTablesFichiers();
    sportHooks().cotations.erase(COTATIONS_SPORT_NATATION_CRIT);
}

// The demo's Criterium names its competitions by level and its events by stroke, as the points
// and the press results read them.
class DemoCriteriumTest : public TChampionnatTest {};

TEST_F(DemoCriteriumTest, EveryCompetitionAndEventOfTheDemoDecodes)
{
    buildDemoDatabase(0);
    const rDemoDatabase &d = demoDatabase();
    ASSERT_TRUE(igCurrentChampionnat.setSelectedChampionnat(DEMO_NATATION_CHAMPIONNAT, d.structureNumec));
    const auto list = TCompetitions::CreateForChampionnat();
    ASSERT_GT(list->list.count(), 0);
    QSet<int> niveaux;
    for (int i = 0; i < list->list.count(); ++i) {
        const rCompetition &c = list->item(i)->data;
        try {
            niveaux << getNatationCriteriumMode(c.libelle, c.epreuve.value, c.groupes).niveau;
        } catch (const std::exception &e) {
            ADD_FAILURE() << qPrintable(c.libelle) << " / " << qPrintable(c.epreuve.value) << " : " << e.what();
        }
    }
    EXPECT_EQ(niveaux, (QSet<int>{ncn_college_elite, ncn_college_promotion}));
}

} // namespace
