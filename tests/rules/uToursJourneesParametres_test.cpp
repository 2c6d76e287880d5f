// Heat parameters (the wind of a heat) and the climbing and mountain-bike
// day settings: what a missing or bad stored value reads as, writes that
// replace, NULL heat numbers, and the moments of a climbing day.

#include "core/aChampionnatsParametres.h"
#include "core/aJourneesParametres.h"
#include "core/aToursSeriesParametres.h"
#include "rules/uJourneesParametres.h"
#include "rules/uTourSerieParametres.h"
#include "sports/climbing/rules/uEscaladeJournees.h"
#include "sports/mountainbike/rules/uVttJournees.h"
#include "support/InscriptionsFixture.h"
#include "support/SportKinds.h"
#include "support/TestHelpers.h"

#include <gtest/gtest.h>

namespace {

// Both helpers read the tables directly, so a test compares what is stored and not what the object
// under test still holds in memory. The championships are built by the inherited fixture.
class TParametresTest : public TInscriptionsTest {
protected:
    // Each row comes back as its columns joined by "|", with NULL spelled out: "10|NULL|VENT|0,0".
    // The sort stops at the heat number, so two keys on one heat would come back in no fixed
    // order.
    QStringList tsp()
    {
        return queryRows(QStringLiteral("SELECT CHAMPIONNAT_ID, SERIE_NUMERO, CLE, VALEUR FROM TOURS_SERIES_PARAMETRES"
                                        " ORDER BY CHAMPIONNAT_ID, SERIE_NUMERO"));
    }
    // Sorted by key alone. Rows that share a key under two modes have no fixed order, so the tests
    // count the rows or filter them down to one key.
    QStringList jp()
    {
        return queryRows(QStringLiteral("SELECT MODE, CLE, VALEUR FROM JOURNEES_PARAMETRES ORDER BY CLE"));
    }
};

TEST_F(TParametresTest, WindPerHeatIsReadWrittenOnceAndRemoved)
{
    championnat(cs_AthlePleinAir_BM);
    TTourSerieParametres p;
    p.initialiseCurrentChampionnat();
    EXPECT_EQ(p.getValue(1, 10, 1, 1, 2, TSP_KEY_VENT), QString());
    EXPECT_TRUE(tsp().isEmpty()) << "reading writes nothing";

    p.insertOrUpdate(1, 10, 1, 1, 2, TSP_KEY_VENT, QStringLiteral("+1,2"));
    // The same heat written twice must leave one row holding the second value, hence a single
    // "10|2|VENT|-0,4" in the dump below.
    p.insertOrUpdate(1, 10, 1, 1, 2, TSP_KEY_VENT, QStringLiteral("-0,4"));
    // Heat 0 is stored as a NULL SERIE_NUMERO, which the dump lists before heat 2. Finding that
    // row again to replace or remove it needs a test for NULL, since "=" does not match NULL in
    // SQL.
    p.insertOrUpdate(1, 10, 1, 1, 0, TSP_KEY_VENT, QStringLiteral("0,0"));
    EXPECT_EQ(tsp(), (QStringList{QStringLiteral("10|NULL|VENT|0,0"), QStringLiteral("10|2|VENT|-0,4")}));

    // A second object, loaded from the database, shows that the values were stored and not just
    // remembered by the first one.
    TTourSerieParametres lu;
    lu.initialiseCurrentChampionnat();
    EXPECT_EQ(lu.getValue(1, 10, 1, 1, 2, TSP_KEY_VENT), QStringLiteral("-0,4"));
    EXPECT_EQ(lu.getValue(1, 10, 1, 1, 0, TSP_KEY_VENT), QStringLiteral("0,0")) << "heat 0 reads back as 0";
    // No heat is passed here: the two values are those of heat 0 and heat 2 in the same round.
    EXPECT_EQ(lu.getKeysValues(1, 10, 1, 1).size(), 2u);

    // a heat 0 row is removed too, and after removal the value is empty
    lu.remove(1, 10, 1, 1, 0, TSP_KEY_VENT);
    lu.remove(1, 10, 1, 1, 2, TSP_KEY_VENT);
    lu.remove(1, 10, 1, 1, 3, TSP_KEY_VENT); // never set
    EXPECT_TRUE(tsp().isEmpty());
    EXPECT_EQ(lu.getValue(1, 10, 1, 1, 2, TSP_KEY_VENT), QString());
}

TEST_F(TParametresTest, HeatParametersAreRemovedForTheChampionnatTheyWereLoadedFor)
{
    championnat(cs_AthlePleinAir_BM);
    // The two rows differ only by championship, 10 (the current one) and 11, and by value. A
    // removal that used the current championship would delete the wrong one and leave
    // "11|1|VENT|2".
    TTourSerieParametres::insertOrUpdateSql(S, 10, 1, 10, 1, 1, 1, TSP_KEY_VENT, QStringLiteral("1"));
    TTourSerieParametres::insertOrUpdateSql(S, 11, 1, 10, 1, 1, 1, TSP_KEY_VENT, QStringLiteral("2"));
    TTourSerieParametres autre;
    autre.initialise(S, 11); // another championship than the current one
    autre.remove(1, 10, 1, 1, 1, TSP_KEY_VENT);
    EXPECT_EQ(tsp(), QStringList{QStringLiteral("10|1|VENT|1")});
}

TEST_F(TParametresTest, DaySettingsDefaultsAndUnreadableValues)
{
    championnat(cs_Escalade);
    epreuve(1, QStringLiteral("Escalade"), 10, QStringLiteral("Bloc"));
    // An hour that is no number must read as the default of its mode, not as a common one: 9 for
    // the climbing day (mode 1), 0 for the mountain-bike day (mode 3). The valid value stored
    // beside it, 4 or 45, must still be read.
    insertOrUpdateJourneeParametre(S, 1, 10, 1, 1, PARAM_ESCALADE_HORAIRE_DEBUT_H, QStringLiteral("x"));
    insertOrUpdateJourneeParametre(S, 1, 10, 1, 1, PARAM_ESCALADE_NB_DECALAGE, QStringLiteral("4"));
    insertOrUpdateJourneeParametre(S, 1, 10, 1, 3, PARAM_VTT_INDIVIDUEL_HORAIRE_DEBUT_H, QStringLiteral("x"));
    insertOrUpdateJourneeParametre(S, 1, 10, 1, 3, PARAM_VTT_INDIVIDUEL_HORAIRE_FIN_M, QStringLiteral("45"));
    TJourneesParametres p;
    p.initialiseCurrentChampionnat();
    // Day 2 has no stored row, yet the call returns an object filled with the climbing defaults: 9
    // to 10 o'clock, and 2 for nb_decalage_passage_suivante.
    const TJourneeParametres *neuf = p.getJourneeParametres(1, 10, 2, 1);
    EXPECT_EQ(neuf->parametres.horaire.debut.heure, 9);
    EXPECT_EQ(neuf->parametres.horaire.fin.heure, 10);
    EXPECT_EQ(neuf->parametres.nb_decalage_passage_suivante, 2);
    const TJourneeParametres *escalade = p.getJourneeParametres(1, 10, 1, 1);
    EXPECT_EQ(escalade->parametres.horaire.debut.heure, 9);
    EXPECT_EQ(escalade->parametres.nb_decalage_passage_suivante, 4);
    const TJourneeParametres *vtt = p.getJourneeParametres(1, 10, 1, 3);
    EXPECT_EQ(vtt->parametres.horaire.debut.heure, 0);
    EXPECT_EQ(vtt->parametres.horaire.fin.minute, 45);
}

TEST_F(TParametresTest, ClimbingMomentsComeBackInPositionOrderAndAreReplaced)
{
    championnat(cs_Escalade);
    epreuve(1, QStringLiteral("Escalade"), 10, QStringLiteral("Bloc"));
    {
        TJourneesParametres p;
        p.initialiseCurrentChampionnat();
        TJourneeParametres *j = p.getJourneeParametres(1, 10, 1, JOURNEE_PARAM_ESCALADE_MODE_BLOC);
        j->parametres.horaire.debut.heure = 8;
        // "Podium" is added first and has the smaller key, but its position is 12 against 5 for
        // "Pause". Reading "Pause" back first therefore proves an order by position, not by
        // insertion or by key.
        j->addMoment(PARAM_ESCALADE_PERIODES_ + QStringLiteral("20250514100000"),
                     escaladeMomentToStr(QStringLiteral("Podium"), 12, 1));
        j->addMoment(PARAM_ESCALADE_PERIODES_ + QStringLiteral("20250514100001"),
                     escaladeMomentToStr(QStringLiteral("Pause"), 5, 1));
        p.insertOrUpdate(1, 10, 1, JOURNEE_PARAM_ESCALADE_MODE_BLOC);
    }
    // Three rows for the climbing settings themselves, plus one for each of the two moments.
    EXPECT_EQ(jp().size(), 5);
    TJourneesParametres lu;
    lu.initialiseCurrentChampionnat();
    TJourneeParametres *j = lu.getJourneeParametres(1, 10, 1, JOURNEE_PARAM_ESCALADE_MODE_BLOC);
    EXPECT_EQ(j->parametres.horaire.debut.heure, 8);
    ASSERT_EQ(j->parametres.moments.count(), 2);
    EXPECT_EQ(j->parametres.moments.at(0), QStringLiteral("005|01|Pause"));
    EXPECT_EQ(j->parametres.moments.at(1), QStringLiteral("012|01|Podium"));

    // The old moments are dropped before the new one is added under another key. Writing alone
    // would not be enough to replace them, since a moment's key is its identity.
    j->deleteMoments();
    j->parametres.moments.clear();
    j->addMoment(PARAM_ESCALADE_PERIODES_ + QStringLiteral("20250514110000"), QStringLiteral("001|00|Accueil"));
    j->insertOrUpdate();
    EXPECT_EQ(jp().filter(QStringLiteral("PERIODES")),
              QStringList{QStringLiteral("1|PARAM_ESCALADE_PERIODES_20250514110000|001|00|Accueil")});
}

TEST_F(TParametresTest, OnlyClimbingAndIndividualMountainBikeWriteDaySettings)
{
    struct Case {
        eChampionnatSports kind;
        int rows;
    } cases[] = {{cs_Escalade, 3}, {cs_Vtt_Individuel, 4}, {cs_GymnastiqueElite, 0}};
    for (const Case &k : cases) {
        // Emptied for each kind, so that the count belongs to that kind alone.
        iAccessDB->execSQL(QStringLiteral("DELETE FROM JOURNEES_PARAMETRES"));
        setCurrentKind(k.kind, CHAMPIONNAT, S);
        TJourneeParametres j;
        // Filled by hand, without loading a championship: the kind set just above decides which
        // settings insertOrUpdate writes, if any.
        j.structure = S;
        j.competition = 1;
        j.epreuve = 10;
        j.journee = 1;
        j.insertOrUpdate();
        EXPECT_EQ(jp().size(), k.rows) << int(k.kind);
    }
}

TEST(TJourneesParametresText, MomentTextsAndModes)
{
    EXPECT_EQ(escaladeMomentToStr(QStringLiteral("Pause"), 5, 1), QStringLiteral("005|01|Pause"));
    // The prefix "001|01|" takes 7 characters and the description is cut to 250, so 300 letters
    // give a text of 257.
    EXPECT_EQ(escaladeMomentToStr(QString(300, QLatin1Char('x')), 1, 1).size(), 7 + 250);
    // Missing or non-numeric numbers read as 0 and a missing description as empty. Only the first
    // two bars separate fields, so "Repas|midi" keeps its own.
    struct Case {
        const char *text;
        int position;
        int perimetre;
        const char *description;
    } cases[] = {
        {"005|01|Pause", 5, 1, "Pause"},           {"7", 7, 0, ""},    {"", 0, 0, ""}, {"a|b|c", 0, 0, "c"},
        {"003|02|Repas|midi", 3, 2, "Repas|midi"}, {"004|", 4, 0, ""},
    };
    for (const Case &k : cases) {
        const recEscaladeMoment r = escaladeStrMomentToRec(QString::fromUtf8(k.text));
        EXPECT_EQ(r.position, k.position) << k.text;
        EXPECT_EQ(r.perimetre, k.perimetre) << k.text;
        EXPECT_EQ(r.description, QString::fromUtf8(k.description)) << k.text;
    }
    // An event type without a mode gives -9999, which cannot be mistaken for a real mode such as
    // 3.
    EXPECT_EQ(vttIndividuelTypeEpreuveToMode(te_None), -9999);
    EXPECT_EQ(vttIndividuelTypeEpreuveToMode(te_cross), 3);
    EXPECT_EQ(escaladeTypeToMode(mcp_Voie), 2);
    EXPECT_EQ(escaladeTypeToStr(mcp_Vitesse), QStringLiteral("DIFFICULTE"));
}

} // namespace
