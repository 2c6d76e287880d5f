// Finals A and B: who is ranked (active, no heat state, a heat time, a
// correct relay), in which order (time, then priority, then numec; long
// times after short ones), non-starters that move the next swimmer up,
// relays placed once, and the lookup.

#include "core/aChampionnatsParametres.h"
#include "core/aCompetitionsParametres.h"
#include "core/uConstantes.h"
#include "model/uChampionnatsParametres.h"
#include "rules/rgInscriptionsPerfsFilled.h"
#include "sports/swimming/rules/rgNatationRules.h"
#include "sports/swimming/rules/rgNatationTourManager.h"
#include "sports/swimming/rules/uNatationInscription.h"
#include "sports/swimming/rules/uNatationResultatCodes.h"
#include "support/InscriptionsFixture.h"
#include "support/SportKinds.h"

#include <gtest/gtest.h>

namespace {

// Checks how swimmers and relays are shared out between finals A and B from their heats. The first
// tests fill a list in memory through nageur, call manage with the number of places in each final,
// then read the competitions it built or ask through finale which final an entry reached. States
// and verdicts are set on the entries before manage is called, as it ranks them then. The last
// test loads its entries from the database and follows the same choice into the completeness
// check.
class NatationTourManagerTest : public ::testing::Test {
protected:
    TInscriptionsMemory m;
    void SetUp() override { m.kind(cs_Natation); }

    rInscription &nageur(const QString &numec, int temps, int priorite = 0, int competition = 1, int relais = 0)
    {
        rInscription &r = m.add(numec, QStringLiteral("G"), competition, 1, relais);
        natationOf(r).serie.perf = temps;
        natationOf(r).serie.priorite = priorite;
        return r;
    }
    // Builds the key that estQualifie looks up: identifier, competition, event and day. A relay
    // goes by its relay id and a swimmer by the identifiant of the entry, so the members of one
    // relay share a key.
    enumNatationTour finale(const TNatationTourManager &t, const rInscription &r)
    {
        return t.estQualifie({r.competition.is_relais ? TNatationTourManager::getIdentifiantRelais(0, r.relais.id)
                                                      : QString::number(r.identifiant),
                              r.competition.id, r.epreuve.id, r.journee.numero});
    }
};

// As 7 and 20 have no common factor, the formula gives each time from 3000 to 3190 once; item 6
// gets 42 % 20 = 2, hence 3020. The non-starter counts as having reached final A without using one
// of its eight places: ranks 0 to 8 are in final A, 9 to 16 in final B and 17 to 19 in neither.
TEST_F(NatationTourManagerTest, EightAndEightOfTwenty)
{
    for (int i = 0; i < 20; ++i)
        nageur(QStringLiteral("N%1").arg(i, 2, 10, QLatin1Char('0')), 3000 + (i * 7) % 20 * 10); // shuffled times
    natationOf(m.l->item(6)->data).finale_A.etat = NATATION_ETAT_NON_PARTANT; // third fastest (time 3020)
    TNatationTourManager t;
    t.manage(*m.l, 8, 8);
    ASSERT_EQ(t.competitions.size(), 1u);
    const TNatationTourManagerCompetition &c = *t.competitions[0];
    EXPECT_EQ(c.finale_A.qualifies.count(), 8);
    // The list holds identifiants, not positions: item 6 has identifiant 7.
    EXPECT_EQ(c.finale_A.non_partants, QStringList{"7"});
    EXPECT_EQ(c.finale_B.qualifies.count(), 8);
    int a = 0, b = 0, none = 0;
    for (int i = 0; i < m.l->count(); ++i) {
        const rInscription &r = m.l->item(i)->data;
        const enumNatationTour f = finale(t, r);
        const int rang = (natationOf(r).serie.perf - 3000) / 10; // 0 fastest
        // the non-starter still reached final A; the ninth moved up
        EXPECT_EQ(f, rang < 9 ? nt_Finale_A : rang < 17 ? nt_Finale_B : nt_None) << rang;
        (f == nt_Finale_A ? a : f == nt_Finale_B ? b : none)++;
    }
    EXPECT_EQ(a, 9);
    EXPECT_EQ(b, 8);
    EXPECT_EQ(none, 3);
}

// Time comes first, so N3 with 2900 leads despite its priority of 5. Numecs compare as text, which
// puts N10 before N9. Times compare as numbers: as text, 100000 would come before 95999.
TEST_F(NatationTourManagerTest, OrderOfEqualAndLongTimes)
{
    struct Case {
        const char *name;
        std::vector<std::tuple<const char *, int, int>> nageurs; // numec, time, priority
        const char *finaleA;                                     // numecs in order
    } cases[] = {
        {"equal time: lower priority first", {{"N1", 3000, 2}, {"N2", 3000, 1}, {"N3", 2900, 5}}, "N3,N2"},
        {"equal time and priority: lower numec", {{"N9", 3000, 1}, {"N10", 3000, 1}, {"N5", 3100, 0}}, "N10,N9"},
        {"ten minutes and more after shorter times",
         {{"N1", 100000, 0}, {"N2", 95999, 0}, {"N3", 1000000, 0}},
         "N2,N1"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // A new list for each case keeps the previous swimmers out of the ranking; the kind has to
        // be set on it again.
        m = TInscriptionsMemory();
        m.kind(cs_Natation);
        // Maps the identifiants found in qualifies back to the numecs in which the cases are
        // written.
        QHash<QString, QString> numecs;
        for (auto [numec, temps, priorite] : c.nageurs)
            numecs.insert(QString::number(nageur(QLatin1String(numec), temps, priorite).identifiant),
                          QLatin1String(numec));
        TNatationTourManager t;
        t.manage(*m.l, 2, 0);
        QStringList a;
        for (const QString &id : t.competitions[0]->finale_A.qualifies)
            a << numecs.value(id);
        EXPECT_EQ(a.join(QLatin1Char(',')), QLatin1String(c.finaleA));
        EXPECT_TRUE(t.competitions[0]->finale_B.qualifies.isEmpty());
    }
}

// In competition 1 only the swimmer with 2500 is ranked, though two others show 2000. In
// competition 2 relay 8 has the best time, 3000, but is incorrect, so relay 9 with 3500 comes
// before relay 7 with 4000.
TEST_F(NatationTourManagerTest, WhoIsLeftOutAndRelays)
{
    rInscription &abandon = nageur(QStringLiteral("AB"), 2000);
    natationOf(abandon).serie.etat = NATATION_ETAT_ABANDON;
    rInscription &sansTemps = nageur(QStringLiteral("ST"), 0);
    rInscription &inactif = nageur(QStringLiteral("IN"), 2000);
    inactif.flag_actif = 0;
    rInscription &rapide = nageur(QStringLiteral("RA"), 2500);
    // a relay of four legs, its verdict computed at load time
    for (const char *leg : {"L1", "L2", "L3", "L4"})
        nageur(QLatin1String(leg), 4000, 0, 2, 7).relais.is_correct_relais = RELAIS_CORRECT;
    nageur(QStringLiteral("X1"), 3000, 0, 2, 8).relais.is_correct_relais = RELAIS_INCORRECT;
    // a relay never checked is checked now instead of raising
    nageur(QStringLiteral("U1"), 3500, 0, 2, 9).relais.is_correct_relais = RELAIS_INDEFINI;

    TNatationTourManager t;
    t.manage(*m.l, 0, 8); // no final A: the fastest go to final B
    EXPECT_EQ(finale(t, abandon), nt_None);
    EXPECT_EQ(finale(t, sansTemps), nt_None);
    EXPECT_EQ(finale(t, inactif), nt_None);
    EXPECT_EQ(finale(t, rapide), nt_Finale_B);
    ASSERT_EQ(t.competitions.size(), 2u);
    // Relay 7 has four entries and appears once. Ids are padded with zeros to five digits; the
    // longer one below is kept whole.
    EXPECT_EQ(t.competitions[1]->finale_B.qualifies, (QStringList{"00009", "00007"}));
    EXPECT_TRUE(t.competitions[1]->est_relais);
    EXPECT_EQ(t.estQualifie({QStringLiteral("00007"), 2, 1, 2}), nt_None); // another day

    EXPECT_EQ(TNatationTourManager::getIdentifiantRelais(3, 123456), "123456");
    EXPECT_EQ(TNatationTourManager::getIdentifiantRelais(3, 0), EMPTY_VALUE);

    TNatationTourManager vide;
    vide.manage(*m.l, 0, 0);
    EXPECT_EQ(finale(vide, rapide), nt_None);
}

// The completeness check of swimming performances asks this manager who swims the finals.
class NatationFinalesCheckTest : public TInscriptionsTest {};

// Three swimmers have a heats time and no final time. With one place in each final, E1 is reported
// for A and E2 for B, while E3 reaches neither and gets no line.
TEST_F(NatationFinalesCheckTest, FinalistsWithoutTheirFinalTime)
{
    championnat(cs_Natation);
    epreuve(1, QStringLiteral("50 m"), 11, QStringLiteral("50 NL"));
    setCompetitionParametre(S, 1, 11, QStringLiteral("NOMBRE_TOURS"), QStringLiteral("2"));
    setCurrentChampionnatParametre(CHP_PARAM_NOMBRE_QUALIFIES, QStringLiteral("1"));
    for (auto [numec, nom, temps] : {std::tuple{"E1", "RAPIDE", 3000}, {"E2", "LENT", 3100}, {"E3", "DERNIER", 3200}}) {
        eleve(QLatin1String(numec), QLatin1String(nom), QStringLiteral("P"), GENRE_G);
        inscrire(QLatin1String(numec), 1, 11);
        resultat(QLatin1String(numec), 1, -9999, TYPE_RESULTAT_NATATION_INT_SERIE_PERFS, temps);
    }
    // Loaded once the results are written, as the check works on this list.
    auto l = TInscriptions::createForCurrentChampionnat();
    recCompletelyPerformanceFilled r;
    QStringList lines;
    natation_isCompletelyFilled(*l, 1, 11, r, lines, makeNatationFinalesQualification);
    EXPECT_TRUE(lines.contains(QStringLiteral("FINALE A : RAPIDE P"))) << lines.join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(lines.contains(QStringLiteral("FINALE B : LENT P")));
    EXPECT_TRUE(lines.filter(QStringLiteral("DERNIER")).isEmpty());
}

} // namespace
