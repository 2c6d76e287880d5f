// The planner's edits and commands on the timetable: the rank toggle and
// its spread to every heat of a round planned heat by heat, the empty ranks
// filled after the highest, locked starts, juries, moments, and the
// computed starts written for every row.

#include "core/aCompetitionsParametres.h"
#include "core/aProgrammesPrevisionnels.h"
#include "core/uClock.h"
#include "model/uChampionnatsParametres.h"
#include "rules/rgProgrammePrevisionnelPlanner.h"
#include "sports/swimming/rules/uNatationInscription.h"
#include "support/ChampionnatTest.h"
#include "support/InscriptionsFixture.h"
#include "support/SportKinds.h"
#include "support/TestHelpers.h"

#include <gtest/gtest.h>

namespace {

// Seconds are zero and the day is fixed, so two starts built here are equal exactly when their
// hour and minute are.
TDateTime at(int h, int m)
{
    return TDateTime::fromDateTime(QDateTime(QDate(2025, 5, 14), QTime(h, m)));
}

class TPlannerTest : public TChampionnatTest {
protected:
    // The entries live in the fixture, so each planner opened in a test reads the same list. What
    // differs between two openings then comes from the stored timetable.
    TInscriptionsMemory m;

    void TearDown() override
    {
        // A test may have installed a clock that is a local variable of its body, already
        // destroyed when TearDown runs. The pointer is dropped before the base class tears down,
        // so that nothing reads the dead clock.
        setClock(nullptr);
        TChampionnatTest::TearDown();
    }

    // The heat is written both in the swimming part of the entry and in the common round data,
    // because the tests use this helper for swimming and for the indoor triathlon.
    void entree(const QString &numec, int competition, int epreuve, int serie)
    {
        rInscription &r = m.add(numec, QStringLiteral("G"), competition, epreuve, 0, {"B"}, 1);
        natationOf(r).serie.serie = serie;
        r.tours.serie.serie = serie;
        r.groupes = QStringLiteral("SAUTS");
    }

    // Builds a new programme and fills its rows, which must happen before a test reads them.
    // Calling it a second time is how the tests read back what an earlier planner stored.
    std::unique_ptr<TProgrammePrevisionnelPlanner> planner()
    {
        auto p =
            std::make_unique<TProgrammePrevisionnelPlanner>(TProgrammePrevisionnel::createWithInscription(m.l.get()));
        p->fillRows();
        return p;
    }

    // The row of that competition and heat (-9999: the round's row).
    static int row(const TProgrammePrevisionnelPlanner &p, int competition, int serie = EMPTY_INT_ID)
    {
        // Only rows of round 1 match. Callers use the result directly as an index, so a test must
        // ask for a row that its own entries created.
        for (int i = 0; i < int(p.rows.size()); ++i)
            if (p.rows[size_t(i)].competition.competition.identifiant == competition &&
                p.rows[size_t(i)].serie == serie && p.rows[size_t(i)].tour == 1)
                return i;
        return -1;
    }

    // The ranks come in row order, not sorted: position 0 is the first row of the timetable
    // whatever its rank, which is how the expected lists must be read.
    static QList<int> rangs(const TProgrammePrevisionnelPlanner &p)
    {
        QList<int> r;
        for (const recProgramePrevisionnel &x : p.rows)
            r << x.rang;
        return r;
    }

    // Reads the table itself, past the planner. The sort by competition then heat makes the list
    // independent of the order of the writes, and each row is one text with its columns separated
    // by a bar.
    QStringList stored()
    {
        return queryRows(QStringLiteral("SELECT COMPETITION_ID, SERIE, RANG, JURY, DATE_HEURE_DEBUT"
                                        " FROM PROGRAMMES_PREVISIONNELS ORDER BY COMPETITION_ID, SERIE"));
    }
};

TEST_F(TPlannerTest, RoundByRoundTheRankTogglesAndEmptyRanksFollowTheHighest)
{
    m.kind(cs_Natation);
    for (int c = 1; c <= 5; ++c)
        entree(QStringLiteral("N%1").arg(c), c, 10, 1);
    auto p = planner();
    ASSERT_EQ(p->rows.size(), 5u);
    EXPECT_EQ(p->texte(0, 2, false), QStringLiteral("Aucun\r\nrang"));
    // nothing ranked: 1, then 2; a second toggle removes it
    EXPECT_EQ(p->toggleRang(row(*p, 1)), 1);
    EXPECT_EQ(p->toggleRang(row(*p, 2)), 2);
    EXPECT_EQ(p->toggleRang(row(*p, 2)), 0);
    // Ranks 1, 2 and 5 leave a gap at 3 and 4 on purpose, to show that filling starts after the
    // highest rank and not in the first hole.
    p->applyRang(row(*p, 2), 2);
    p->applyRang(row(*p, 3), 5);
    // list order 5, 4, 3, 2, 1: the empty ones take 6 and 7 in that order
    p->remplirRangsVides({row(*p, 5), row(*p, 4), row(*p, 3), row(*p, 2), row(*p, 1)});
    // The highest rank is 5, so competition 5, first in the list passed, takes 6 and competition 4
    // takes 7. Seen in row order, that is 1, 2, 5, 7, 6; rows already ranked keep their value.
    EXPECT_EQ(rangs(*p), (QList<int>{1, 2, 5, 7, 6}));
    // read back by a new opening
    auto again = planner();
    EXPECT_EQ(rangs(*again), (QList<int>{1, 2, 5, 7, 6}));
    // Reordering closes the gaps but keeps the sequence: 1, 2, 5, 6, 7 become 1, 2, 3, 4, 5, so
    // competition 5 stays ahead of competition 4.
    again->reorderRangs();
    EXPECT_EQ(rangs(*again), (QList<int>{1, 2, 3, 5, 4}));
    // the highest rank the input allows is stored as given
    again->applyRang(row(*again, 1), 99999);
    // The index found in one planner is used in another. This holds because rows stay in
    // competition order whatever their ranks.
    EXPECT_EQ(planner()->rows[size_t(row(*again, 1))].rang, 99999);
}

TEST_F(TPlannerTest, HeatByHeatEveryHeatOfTheRoundTakesTheRank)
{
    m.kind(cs_AthleIndoorTriathlon_BM);
    // Both events get their round count before the planner opens. The row counts and the spreading
    // of ranks below need the heat by heat mode, which is why p->serie() is asserted first.
    setCompetitionParametre(QStringLiteral("S1"), 1, 10, COMP_PARAM_NOMBRE_TOURS, QStringLiteral("0"));
    setCompetitionParametre(QStringLiteral("S1"), 2, 20, COMP_PARAM_NOMBRE_TOURS, QStringLiteral("0"));
    for (int s : {1, 2, 3})
        entree(QStringLiteral("A%1").arg(s), 1, 10, s);
    entree(QStringLiteral("B1"), 2, 20, 1);
    auto p = planner();
    ASSERT_TRUE(p->serie());
    ASSERT_EQ(p->rows.size(), 4u);
    EXPECT_EQ(p->texte(row(*p, 1, 2), 0, false), QStringLiteral("C1 - E10 - Groupe 2"));
    EXPECT_EQ(p->texte(row(*p, 1, 2), 6, false), QStringLiteral("2/3"));
    EXPECT_EQ(p->texte(row(*p, 1, 2), 7, false), QStringLiteral("1/3"));

    EXPECT_EQ(p->toggleRang(row(*p, 1, 2)), 1);
    EXPECT_EQ(rangs(*p), (QList<int>{1, 1, 1, 0}));
    // The next rank is the highest plus one, not the number of ranked rows plus one: three heats
    // share rank 1, so the second competition gets 2.
    EXPECT_EQ(p->toggleRang(row(*p, 2, 1)), 2);
    // Every heat has its own stored row with the shared rank. A row without a start is stored as
    // 30 December 1899 at midnight, the zero of TDateTime, and an empty jury leaves nothing
    // between its bars.
    EXPECT_EQ(stored(),
              (QStringList{QStringLiteral("1|1|1||18991230000000"), QStringLiteral("1|2|1||18991230000000"),
                           QStringLiteral("1|3|1||18991230000000"), QStringLiteral("2|1|2||18991230000000")}));
    // toggled again from any heat, the whole round loses it
    EXPECT_EQ(p->toggleRang(row(*p, 1, 3)), 0);
    // Removing a rank does not renumber the others: the second competition keeps 2 although
    // nothing holds 1 any more.
    EXPECT_EQ(rangs(*p), (QList<int>{0, 0, 0, 2}));
}

TEST_F(TPlannerTest, LockedStartsSurviveTheClearingButNotAReopening)
{
    m.kind(cs_Natation);
    for (int c = 1; c <= 3; ++c)
        entree(QStringLiteral("N%1").arg(c), c, 10, 1);
    {
        auto p = planner();
        // Competitions 1, 2 and 3 start at 9:01, 9:02 and 9:03, so a start kept on the wrong row
        // would show.
        for (int c = 1; c <= 3; ++c)
            p->setDateHeureDebut(row(*p, c), at(9, c));
        // The lock is set on the row in memory only. It therefore survives fillRows on this
        // planner but is gone in the next one, while the start it protected is read back.
        p->rows[size_t(row(*p, 2))].locked = true;
        p->clearHorairesNonVerrouilles();
        EXPECT_TRUE(p->rows[size_t(row(*p, 1))].date_heure_debut.isNull());
        EXPECT_EQ(p->rows[size_t(row(*p, 2))].date_heure_debut, at(9, 2));
        EXPECT_TRUE(p->rows[size_t(row(*p, 3))].date_heure_debut.isNull());
        // a refill keeps the locks of the opening
        p->fillRows();
        EXPECT_TRUE(p->rows[size_t(row(*p, 2))].locked);
    }
    auto p = planner();
    EXPECT_EQ(p->rows[size_t(row(*p, 2))].date_heure_debut, at(9, 2));
    EXPECT_FALSE(p->rows[size_t(row(*p, 2))].locked);
    p->clearHorairesNonVerrouilles();
    EXPECT_TRUE(p->rows[size_t(row(*p, 2))].date_heure_debut.isNull());
}

TEST_F(TPlannerTest, JuryAndCommentAreStoredAsTheInputGivesThem)
{
    m.kind(cs_Natation);
    entree(QStringLiteral("N1"), 1, 10, 1);
    auto p = planner();
    // The jury is put in capitals and cut to 15 characters: "juges de la ligne d'arrivée" stops
    // after "LIG". The empty case comes last, so it also shows that an empty input erases the jury
    // stored before it.
    const struct {
        const char *saisi;
        const char *stocke;
    } cases[] = {
        {"jury a", "JURY A"},
        {"juges de la ligne d'arrivée", "JUGES DE LA LIG"},
        {"", ""},
    };
    for (const auto &k : cases) {
        p->setJury(0, QString::fromUtf8(k.saisi));
        EXPECT_EQ(p->rows[0].jury, QString::fromUtf8(k.stocke));
        auto relu = planner();
        EXPECT_EQ(relu->rows[0].jury, QString::fromUtf8(k.stocke)) << k.saisi;
    }
    // Unlike the jury, the comment keeps its case and its 17 characters.
    p->setComment(0, QStringLiteral("Attention au vent"));
    EXPECT_EQ(planner()->rows[0].commentaire, QStringLiteral("Attention au vent"));
}

TEST_F(TPlannerTest, MomentsAreCutTo250AndTwoInTheSameSecondAreBothKept)
{
    m.kind(cs_Natation);
    // The fake clock puts both saves in the same second. It is declared before the planner, so it
    // is destroyed after it.
    TFakeClock clock;
    setClock(&clock);
    auto p = planner();
    recProgramePrevisionnelMoment moment;
    moment.id = EMPTY_VALUE;
    // Both texts exceed the limit of 250, by 50 and by 10 characters, so the cut is checked on
    // each field.
    moment.description = QString(300, QLatin1Char('d'));
    moment.detail = QString(260, QLatin1Char('x'));
    moment.rang = 3;
    moment.date_heure_debut = QStringLiteral("20250514120000");
    p->enregistrerMoment(moment);
    moment.description = QStringLiteral("Podium");
    p->enregistrerMoment(moment);
    const auto lus = getPPrevisionnelsMoments(QStringLiteral("S1"), 10);
    ASSERT_EQ(lus.size(), 2);
    ASSERT_EQ(p->programme().moments.size(), 2u);
    QStringList descriptions{lus[0].description, lus[1].description};
    // Sorted because the reading order of two moments with the same start is not what is tested.
    // Capitals sort before small letters, so "Podium" comes before the row of d's.
    descriptions.sort();
    EXPECT_EQ(descriptions[0], QStringLiteral("Podium"));
    EXPECT_EQ(descriptions[1], QString(250, QLatin1Char('d')));
    EXPECT_EQ(lus[0].detail.size(), 250);
    // One moment is left after deleting by identifier, which also proves that the two saves
    // received different identifiers.
    p->supprimerMoment(lus[0].id);
    EXPECT_EQ(p->programme().moments.size(), 1u);
}

TEST_F(TPlannerTest, TheComputationStoresEveryRowsStartAndExplainsItself)
{
    m.kind(cs_Natation);
    for (int s : {1, 2})
        entree(QStringLiteral("A%1").arg(s), 1, 10, s);
    entree(QStringLiteral("B"), 2, 20, 1);
    auto p = planner();
    p->applyRang(row(*p, 1), 1);
    p->applyRang(row(*p, 2), 2);
    // Only the first row is given a start; the start of the second must come from the computation.
    p->setDateHeureDebut(row(*p, 1), at(9, 0));
    recPPConfiguration c;
    c.temps_entre_series_secondes = 120;
    c.temps_entre_competitions_secondes = 300;
    c.moments_avant_epreuve = 0;
    QStringList lines;
    p->calculer(true, c, &lines);
    ASSERT_GE(lines.size(), 6);
    // Only the six header lines are compared exactly. The value 0 for moments_avant_epreuve is the
    // one reported as "non".
    EXPECT_EQ(lines.mid(0, 6),
              (QStringList{QStringLiteral("Calcul du planning prévisionnel"), QStringLiteral("Paramètres :"),
                           QStringLiteral("  temps en séries  : 120"), QStringLiteral("  temps en compet. : 300"),
                           QStringLiteral("  moment avant épreuve  : non"), QStringLiteral("Calcul :")}));
    EXPECT_TRUE(lines.contains(QStringLiteral("raffraichissement de la liste :")));
    // two heats of 2 minutes, then 5 minutes between competitions
    EXPECT_EQ(p->rows[size_t(row(*p, 2))].date_heure_debut, at(9, 7));
    recPPConfiguration lu;
    // The computation also saves its settings: a configuration filled afresh returns the values
    // passed to calculer.
    TProgrammePrevisionnel::initConfiguration(lu);
    EXPECT_EQ(lu.temps_entre_competitions_secondes, 300);
    EXPECT_EQ(lu.moments_avant_epreuve, 0);
    auto relu = planner();
    EXPECT_EQ(relu->rows[size_t(row(*relu, 1))].date_heure_debut, at(9, 0));
    EXPECT_EQ(relu->rows[size_t(row(*relu, 2))].date_heure_debut, at(9, 7));
}

} // namespace
