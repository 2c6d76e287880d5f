// The entry-count limits of a swimmer: which rule each combination of
// individual events and relays breaks (only the first), the report lines,
// what is not counted, and the per-student index the automatic teams use.

#include "sports/swimming/rules/rgNatationInscriptions.h"

#include "NatationEquipesFixture.h"
#include "support/SportKinds.h"

#include <gtest/gtest.h>

namespace {

// Fills the fixture's in-memory list m.l with swims and relays, runs the entry-count check over it
// and compares both the returned bool and the feedback lines with literal expectations. Entries
// are always added first; the check then reads the list as it stands, optionally narrowed to one
// numec. Tests that make several runs use a new check object for each, and those that loop over
// cases empty the shared list between them. The last test builds the index from the same list and
// requires it to agree with the full check swimmer by swimmer.
class NatationInscriptions : public NatationEquipesTest {
protected:
    void SetUp() override
    {
        NatationEquipesTest::SetUp();
        kind(cs_NatationPromotionnel);
    }
    // A swimmer with that many individual swims (distinct strokes) and those relays.
    void swimmer(const QString &numec, int individuels, std::initializer_list<eNatationNage> relais)
    {
        // The counter is cast straight to the stroke, so 4 gives butterfly, backstroke,
        // breaststroke and freestyle, the order the report lines expect.
        for (int i = 0; i < individuels; ++i)
            swim(numec, 0, eNatationNage(i));
        // Relay numbers restart at 101 for every swimmer: two relays of one swimmer differ (101,
        // 102), while the first relays of two swimmers share number 101.
        int r = 0;
        for (eNatationNage n : relais)
            relay(numec, 0, 100 + ++r, n);
    }
};

// Several cases break more than one rule at once and so pin the precedence: 4 swims with 3 relays
// reports the relays, but 4 swims with 2 relays reports the swims.
TEST_F(NatationInscriptions, FirstBrokenRuleOfASwimmer)
{
    const QString ok;
    struct Case {
        int individuels;
        std::initializer_list<eNatationNage> relais;
        // Empty stands for a correct swimmer and selects which branch of the loop below is
        // checked.
        QString erreur;
    } cases[] = {
        {3, {nn_RelaisNL}, ok},
        {3, {nn_RelaisNL, nn_Relais4N}, QStringLiteral("INCORRECT : 3 nages individuelles + 2 relais")},
        {2, {nn_RelaisNL, nn_Relais4N}, ok},
        {0, {nn_RelaisNL, nn_Relais4N}, ok},
        {0, {nn_RelaisNL, nn_Relais4N, nn_Relais4N}, QStringLiteral("INCORRECT : 3 relais (et +)")},
        {4, {nn_RelaisNL, nn_Relais4N, nn_Relais4N}, QStringLiteral("INCORRECT : 3 relais (et +)")},
        {1, {nn_RelaisNL, nn_RelaisNL}, QStringLiteral("INCORRECT : trop de relais nages libres")},
        {1, {nn_Relais4N, nn_Relais4N}, QStringLiteral("INCORRECT : trop de relais 4 nages")},
        {4, {}, QStringLiteral("INCORRECT : 4 nages individuelles et +")},
        {4, {nn_RelaisNL, nn_Relais4N}, QStringLiteral("INCORRECT : 4 nages individuelles et +")},
        {4, {nn_RelaisNL}, QStringLiteral("INCORRECT : 4 nages individuelles et +")},
        {3, {}, ok},
    };
    for (const Case &c : cases) {
        // All cases reuse numec N1, so entries left from the previous case would be added to this
        // one's counts.
        m.l->list.clear();
        swimmer(QStringLiteral("N1"), c.individuels, c.relais);
        TRgNatationInscriptions check;
        const bool correct = check.validate(m.l.get(), QString());
        SCOPED_TRACE(c.individuels);
        SCOPED_TRACE(int(c.relais.size()));
        EXPECT_EQ(correct, c.erreur.isEmpty());
        if (c.erreur.isEmpty()) {
            EXPECT_EQ(check.feedbacks, QStringList{QStringLiteral("Toutes les inscriptions sont correctes")});
        } else {
            // One line for the swimmer, one for the rule, then one per entry: 4 swims and 3 relays
            // give 2 + 4 + 3 = 9. It is an ASSERT because the next line reads index 1.
            ASSERT_EQ(check.feedbacks.size(), 2 + c.individuels + int(c.relais.size()));
            EXPECT_EQ(check.feedbacks[1], QStringLiteral("     ") + c.erreur);
        }
    }
}

TEST_F(NatationInscriptions, ReportLinesAndFilters)
{
    // N2 is entered before N1, yet the expected report starts with N1: the order comes from the
    // numec, not from the list.
    swimmer(QStringLiteral("N2"), 2, {nn_RelaisNL, nn_RelaisNL});
    swimmer(QStringLiteral("N1"), 4, {});
    swimmer(QStringLiteral("N3"), 3, {nn_RelaisNL});
    // an inactive fourth swim and third relay count for nothing
    swim(QStringLiteral("N3"), 0, nn_4Nages).flag_actif = 0;
    // Counted, these would bring N3 to 3 relays and break a rule; ignored, N3 stays at 3 swims and
    // 1 relay, which is allowed.
    relay(QStringLiteral("N3"), 0, 9, nn_Relais4N).flag_actif = 0;
    relay(QStringLiteral("N3"), 0, 8, nn_Relais4N).flag_actif = 0;

    TRgNatationInscriptions check;
    EXPECT_FALSE(check.validate(m.l.get(), QString()));
    // N3 has no line at all: only faulty swimmers are reported, each with its entries, swims
    // before relays.
    const QStringList expected{
        QStringLiteral("N1 - NOMN1 PN1 - ASA Association A"),
        QStringLiteral("     INCORRECT : 4 nages individuelles et +"),
        QStringLiteral("     individuel : C1 BF , 25m pap"),
        QStringLiteral("     individuel : C1 BF , 50m dos"),
        QStringLiteral("     individuel : C1 BF , 50m brasse"),
        QStringLiteral("     individuel : C1 BF , 50m NL"),
        QStringLiteral("N2 - NOMN2 PN2 - ASA Association A"),
        QStringLiteral("     INCORRECT : trop de relais nages libres"),
        QStringLiteral("     individuel : C1 BF , 25m pap"),
        QStringLiteral("     individuel : C1 BF , 50m dos"),
        QStringLiteral("     relais     : C2 BF , 4x25m NL [R101]"),
        QStringLiteral("     relais     : C2 BF , 4x25m NL [R102]"),
    };
    EXPECT_EQ(check.feedbacks, expected);

    // one swimmer only, by exact numec; the same entries as a plain list
    TRgNatationInscriptions one;
    // True although N1 and N2 are still faulty in the same list: the filter limits the verdict as
    // well as the lines.
    EXPECT_TRUE(one.validate(m.l.get(), QStringLiteral("N3")));
    EXPECT_EQ(one.feedbacks, QStringList{QStringLiteral("Toutes les inscriptions sont correctes")});
    QVector<TInscription *> plain;
    for (int i = 0; i < m.l->count(); ++i)
        plain << m.l->item(i);
    TRgNatationInscriptions two;
    EXPECT_FALSE(two.validate(&plain, QStringLiteral("N2")));
    // Header, rule, two swims and two relays.
    EXPECT_EQ(two.feedbacks.size(), 6);
    EXPECT_EQ(two.items.count(), 1);

    // no list is no entry
    TRgNatationInscriptions none;
    // The cast picks the overload; a bare nullptr would fit the plain-list one too.
    EXPECT_TRUE(none.validate(static_cast<const TInscriptions *>(nullptr), QString()));
    EXPECT_EQ(none.feedbacks, QStringList{QStringLiteral("Toutes les inscriptions sont correctes")});
}

// Two relays with the same label break a rule only if the kind counts that label in a category, so
// a correct result here means the label was not counted.
TEST_F(NatationInscriptions, RelayCategoriesFollowTheKind)
{
    struct Case {
        eChampionnatSports kind;
        const char *epreuve;
        bool correct;
    } cases[] = {
        {cs_NatationPromotionnel, "4x25m NL", false}, {cs_NatationPromotionnel, "4X25M 4 nages", false},
        {cs_NatationPromotionnel, "4x50m NL", true},  {cs_NatationElite, "4x50m NL", false},
        {cs_NatationElite, "4x25m NL", true},         {cs_Natation, "4x25m NL", true},
        {cs_NatationCriterium, "4x25m NL", true},
    };
    for (const Case &c : cases) {
        kind(c.kind);
        m.l->list.clear();
        // The label is overwritten after the entry is added, so the kind and the label are all
        // that differ between cases. The mixed-case "4X25M" checks that case is ignored.
        for (int r : {1, 2})
            m.add(QStringLiteral("N1"), "F", 2, 7, r).epreuve.libelle = QLatin1String(c.epreuve);
        TRgNatationInscriptions check;
        EXPECT_EQ(check.validate(m.l.get(), QString()), c.correct) << c.kind << " " << c.epreuve;
    }
}

TEST_F(NatationInscriptions, IndexAnswersAsTheFullCheck)
{
    swimmer(QStringLiteral("N1"), 4, {});
    swimmer(QStringLiteral("N2"), 3, {nn_RelaisNL});
    relay(QStringLiteral("N3"), 0, 101, nn_RelaisNL).flag_actif = 0; // inactive, still a member of the relay
    swim(QStringLiteral("N4"), 0, nn_Dos).flag_actif = 0;

    const TRgNatationInscriptionsIndex index(*m.l);
    // N1 fails and the others pass; N4 has only an inactive swim and N9 has no entry, and both
    // must still answer as correct.
    for (const char *numec : {"N1", "N2", "N3", "N4", "N9"}) {
        TRgNatationInscriptions check;
        EXPECT_EQ(index.isCorrect(QLatin1String(numec)), check.validate(m.l.get(), QLatin1String(numec))) << numec;
    }
    // Three swims and one relay.
    EXPECT_EQ(index.of(QStringLiteral("N2")).size(), 4);
    EXPECT_TRUE(index.of(QStringLiteral("N4")).isEmpty());
    // Relay 101 in competition 2, with the event id being 1 plus the stroke value. N2 got number
    // 101 from swimmer(), and the inactive N3 is still listed as a member.
    EXPECT_EQ(index.relaisNumecMembres(101, 2, 1 + nn_RelaisNL), (QStringList{"N2", "N3"}));
    EXPECT_EQ(index.relaisNumecMembres(101, 2, 1 + nn_RelaisNL).join(QLatin1Char(';')),
              m.l->getRelaisNumecMembres(101, 2, 1 + nn_RelaisNL));
}

} // namespace
