// Passage orders of rope teams on a real database: alphabetical rising and
// falling, states, one discipline alone, an event without speed, removal,
// and a refused write that changes no order.

#include "EscaladeFixture.h"
#include "core/uTools.h"
#include "rules/uEpreuvesParametres.h"
#include "sports/climbing/rules/rgEscaladeAffectations.h"
#include "sports/climbing/rules/uEscaladeInscription.h"
#include "sports/climbing/rules/uEscaladeResultatCodes.h"
#include "support/SportKinds.h"

#include <gtest/gtest.h>

namespace {

// Runs the passage order rules on rope teams in memory, then reads the orders back from both
// places they are kept: stored() asks the database and passages() the rope team. parametres()
// writes the event's settings to the database and run() loads them afresh, so settings must be
// written before run().
class EscaladeAffectationsTest : public TInscriptionsTest {
protected:
    TEscaladeMemory m;
    QStringList affiche;

    void SetUp() override
    {
        TInscriptionsTest::SetUp();
        setFeedbacksViewer([this](const QString &, const QString &, const QStringList &lines) { affiche = lines; });
        championnat(cs_Escalade);
        epreuve(1, QStringLiteral("C1"), 1, QStringLiteral("E1"));
        for (const char *n : {"A1", "A2", "B1", "B2", "C1", "C2"})
            eleve(QLatin1String(n), QStringLiteral("NOM") + QLatin1String(n), QStringLiteral("P"), GENRE_G);
    }
    void TearDown() override
    {
        // The viewer captures this, so it is removed before the fixture is gone.
        setFeedbacksViewer(nullptr);
        TInscriptionsTest::TearDown();
    }
    void parametres(std::initializer_list<std::pair<const char *, int>> values)
    {
        for (auto [key, value] : values)
            TEpreuvesParametres::updateParametre(S, 1, 1, QLatin1String(key), value);
    }
    // A, B, C in that order of names; C is given the state when asked
    void cordees(int etatC = 0)
    {
        // The climbers are listed out of name order, so that orders taken from the list would
        // show. C1 is item 0 and A1 item 1, which the tests rely on.
        m.cordees({{"C1", "G", 3, "", etatC},
                   {"A1", "G", 1},
                   {"B1", "G", 2},
                   {"C2", "G", 3, "", etatC},
                   {"A2", "G", 1},
                   {"B2", "G", 2}});
    }
    bool run(recEscaladeDisciplines d, bool bRemove = false, int tirage = 0)
    {
        TEpreuvesParametres p;
        p.initialiseCurrentChampionnat();
        // The generator counts up from tirage, which makes the draws predictable.
        TRgEscaladeAffectations a([&tirage] { return tirage++; });
        return bRemove ? a.remove(*m.l, m.c, 1, 1, 1, d, p) : a.initialise(*m.l, m.c, 1, 1, 1, d, p);
    }
    // "lead/boulders/speed" stored for a climber, "-" when absent
    QString stored(const char *numec)
    {
        QStringList l;
        for (int code : {TYPE_RESULTAT_ESCALADE_PASSAGE_DIFFICULTE, TYPE_RESULTAT_ESCALADE_PASSAGE_BLOC,
                         TYPE_RESULTAT_ESCALADE_PASSAGE_VITESSE}) {
            const QString v = iAccessDB->getQueryStrValue(
                QStringLiteral("SELECT VALEUR_RESULTAT FROM RESULTATS WHERE NUMEC_ELEVE = ? AND TYPE_RESULTAT = ?"),
                {SqlStr(QLatin1String(numec)), SqlInt(code)});
            // An empty text means no stored value and is shown as "-", which keeps it apart from a
            // stored "0".
            l << (v.isEmpty() ? QStringLiteral("-") : v);
        }
        return l.join(u'/');
    }
    QString passages(int cordee) const
    {
        const auto &p = m.c.getCordeeEx(1, 1, 1, cordee)->passages;
        return QStringLiteral("%1/%2/%3").arg(p.difficulte).arg(p.bloc).arg(p.vitesse);
    }
};

TEST_F(EscaladeAffectationsTest, AlphabeticalRisingAndFalling)
{
    struct Case {
        int decroissant;
        const char *a, *b, *c;
    };
    for (const Case &k : {Case{0, "1/1/1", "2/2/2", "3/3/3"}, Case{1, "3/3/3", "2/2/2", "1/1/1"}}) {
        SCOPED_TRACE(k.decroissant);
        // Climbers are added, not replaced, so the second case needs an empty memory. The database
        // keeps the first case's rows, so the falling case also checks that stored orders are
        // overwritten.
        m = TEscaladeMemory();
        parametres({{"AFFECTATION_MODE", 1}, {"AFFECTATION_DECROISSANT", k.decroissant}});
        cordees();
        ASSERT_TRUE(run({true, true, true}));
        for (auto [numec, attendu] : {std::pair{"A1", k.a}, {"A2", k.a}, {"B2", k.b}, {"C1", k.c}})
            EXPECT_EQ(stored(numec), QLatin1String(attendu)) << numec;
        EXPECT_EQ(passages(1), QLatin1String(k.a));
        // Item 1 is A1. The first character is enough because the three orders are equal in each
        // case: "3/3/3" gives 3.
        EXPECT_EQ(escaladeOf(m.l->item(1)->data).passages.bloc, QString::fromLatin1(k.a).left(1).toInt());
        EXPECT_TRUE(affiche.contains(QStringLiteral("           VITESSES")));
    }
}

TEST_F(EscaladeAffectationsTest, AnAbsentRopeTeamGetsZeroEverywhere)
{
    parametres({{"AFFECTATION_MODE", 1}});
    cordees(1);
    // The flags go boulders, lead, speed, whereas stored() and passages() put lead first. This run
    // is lead alone, yet a team with a state gets 0 in the three disciplines, while B gets just
    // its lead order, 2.
    ASSERT_TRUE(run({false, true, false}));
    EXPECT_EQ(stored("C1"), QStringLiteral("0/0/0"));
    EXPECT_EQ(stored("C2"), QStringLiteral("0/0/0"));
    EXPECT_EQ(stored("B1"), QStringLiteral("2/-/-"));
    EXPECT_EQ(passages(3), QStringLiteral("0/0/0"));
}

TEST_F(EscaladeAffectationsTest, BouldersAloneKeepTheOtherOrdersAndNoSpeedEventGivesNoSpeedOrders)
{
    parametres({{"AFFECTATION_MODE", 1}, {"ESCALADE_VITESSE", 0}});
    cordees();
    // Known values in memory show what a run leaves alone: boulders go from 8 to 2, while lead 7
    // and speed 9 stay.
    for (int id = 1; id <= 3; ++id)
        m.c.getCordeeEx(1, 1, 1, id)->passages = {7, 8, 9};
    ASSERT_TRUE(run({true, false, false}));
    EXPECT_EQ(passages(2), QStringLiteral("7/2/9"));
    EXPECT_EQ(stored("B1"), QStringLiteral("-/2/-"));

    // With ESCALADE_VITESSE at 0, a run for speed alone succeeds but leaves the orders as they
    // were and shows no speed heading.
    ASSERT_TRUE(run({false, false, true}));
    EXPECT_EQ(passages(2), QStringLiteral("7/2/9"));
    EXPECT_FALSE(affiche.contains(QStringLiteral("           VITESSES")));
}

TEST_F(EscaladeAffectationsTest, RandomKeysComeFromTheGeneratorAndRemovalWritesZero)
{
    cordees(1);
    // A draws 5, B 6 (C has a state): rising orders by draw
    ASSERT_TRUE(run({false, true, false}, false, 5));
    EXPECT_EQ(stored("A1"), QStringLiteral("1/-/-"));
    EXPECT_EQ(stored("B2"), QStringLiteral("2/-/-"));
    // Removal writes 0 for lead instead of deleting the row. The loop compares the first figure
    // alone because the rest differs: C already has 0/0/0 from its state, A1 ends with 0/-/-.
    ASSERT_TRUE(run({false, true, false}, true));
    for (const char *n : {"A1", "A2", "B1", "B2", "C1", "C2"})
        EXPECT_EQ(stored(n).left(1), QStringLiteral("0")) << n;
    EXPECT_EQ(stored("A1"), QStringLiteral("0/-/-"));
}

TEST_F(EscaladeAffectationsTest, ARefusedWriteChangesNoOrder)
{
    parametres({{"AFFECTATION_MODE", 1}});
    cordees();
    iAccessDB->execSQL(QStringLiteral("CREATE EXCEPTION E_REFUS 'refus'"));
    // C2 is in the last team by name, so a write that kept earlier rows could leave orders for A1
    // or B1. One refused row must undo them all, and the orders in memory must stay at 0.
    iAccessDB->execSQL(QStringLiteral("CREATE TRIGGER T_REFUS FOR RESULTATS BEFORE INSERT AS BEGIN"
                                      " IF (NEW.NUMEC_ELEVE = 'C2') THEN EXCEPTION E_REFUS; END"));
    EXPECT_FALSE(run({true, true, true}));
    for (const char *n : {"A1", "B1", "C1"})
        EXPECT_EQ(stored(n), QStringLiteral("-/-/-")) << n;
    EXPECT_EQ(passages(1), QStringLiteral("0/0/0"));
    EXPECT_EQ(escaladeOf(m.l->item(1)->data).passages.difficulte, 0);
    EXPECT_FALSE(dialogs.messages.isEmpty());
}

} // namespace
