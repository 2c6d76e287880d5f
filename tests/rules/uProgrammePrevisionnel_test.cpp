// The provisional timetable: items and rounds built from the entries, the
// stored ranks and starts read back (the second attempt under TOUR 21), the
// renumbering of ranks, the labels, the moments (identifiers that never
// collide, deletion limited to the championship), and the calculation of
// start times round by round and heat by heat.

#include "core/aCompetitionsParametres.h"
#include "core/aProgrammesPrevisionnels.h"
#include "core/uClock.h"
#include "core/uDateTools.h"
#include "core/uKindRegistry.h"
#include "model/uChampionnatsParametres.h"
#include "model/uSportHooks.h"
#include "rules/rgProgrammePrevisionnelPlanner.h"
#include "rules/uEpreuvesParametres.h"
#include "rules/uProgrammePrevisionnel.h"
#include "sports/swimming/rules/uNatationInscription.h"
#include "support/ChampionnatTest.h"
#include "support/InscriptionsFixture.h"
#include "support/SportKinds.h"
#include "support/TestHelpers.h"

#include <gtest/gtest.h>

namespace {

// Fixes the day at 14 May 2025 so that tests give only the hour and minute. The day still matters
// where a full date is compared, such as "14/05/25 09:00" in the feedback or "20250514093000" in
// the sort key.
TDateTime atTime(int h, int m)
{
    return TDateTime::fromDateTime(QDateTime(QDate(2025, 5, 14), QTime(h, m)));
}

// A null start becomes "-", so a start that was not calculated cannot be mistaken for midnight,
// which prints as "00:00".
QString hm(TDateTime dt)
{
    return dt.isNull() ? QStringLiteral("-") : dt.toDateTime().toString(QStringLiteral("HH:mm"));
}

// Entries are gathered in `m`, a timetable is built from them, and the setters act on that
// timetable. Tests that check storage let the first timetable go out of scope and then query the
// table or build a second one, so what they read has come back from the database and not from
// memory.
class TProgrammeTest : public TChampionnatTest {
protected:
    TInscriptionsMemory m;

    void SetUp() override { TChampionnatTest::SetUp(); }
    void TearDown() override
    {
        sportHooks().rules.clear();
        // The hooks and the clock are global and outlive each test. The fake clock is a local of
        // the test body, already destroyed at this point, so its pointer must not be left in place
        // for the next test.
        setClock(nullptr);
        TChampionnatTest::TearDown();
    }

    // An entry in heat `serie` of the first round (and of the final when given).
    rInscription &entree(const QString &numec, int competition, int epreuve, int serie, int journee = 1, int finale = 0)
    {
        // The heat number goes into both the swimming block and the common rounds, because kinds
        // differ in which one they read. A test that needs the two to differ changes one of them
        // afterwards through the returned reference. Zero stands for no heat, in the first round
        // as in the final.
        rInscription &r = m.add(numec, QStringLiteral("G"), competition, epreuve, 0, {"B"}, journee);
        natationOf(r).serie.serie = serie;
        r.tours.serie.serie = serie;
        r.tours.finale.serie = finale;
        natationOf(r).finale_A.serie = finale;
        r.groupes = QStringLiteral("SAUTS");
        return r;
    }

    // Builds from the entries as they stand at the call, together with the rows already stored.
    // Parameters, hooks and entries therefore have to be set before it, and a second call serves
    // as the read-back.
    std::unique_ptr<TProgrammePrevisionnel> programme()
    {
        return TProgrammePrevisionnel::createWithInscription(m.l.get());
    }

    // Gives one string per row with the columns joined by "|". The explicit ordering keeps the
    // comparison with a literal list independent of the order in which rows were written.
    QStringList rows()
    {
        return queryRows(QStringLiteral("SELECT COMPETITION_ID, EPREUVE_ID, JOURNEE_NUMERO, TOUR, SERIE, RANG,"
                                        " DATE_HEURE_DEBUT FROM PROGRAMMES_PREVISIONNELS"
                                        " ORDER BY COMPETITION_ID, EPREUVE_ID, TOUR, SERIE"));
    }
};

TEST_F(TProgrammeTest, ItemsPerCompetitionEventAndDayWithTheirHeatsAndActiveRounds)
{
    m.kind(cs_Natation);
    // This parameter is what makes the final active for competition 1, event 10: none of its
    // entries has a heat in the final. Competition 2 is left without it, and its final is expected
    // to be inactive.
    setCompetitionParametre(QStringLiteral("S1"), 1, 10, COMP_PARAM_NOMBRE_TOURS, QStringLiteral("1"));
    entree(QStringLiteral("A"), 1, 10, 1);
    entree(QStringLiteral("B"), 1, 10, 2);
    entree(QStringLiteral("C"), 1, 10, 2, 2); // same event, another day: another item
    rInscription &d = entree(QStringLiteral("D"), 1, 10, 1);
    d.flag_actif = 0; // a disabled entry still makes its heat but takes no place
    // Only the swimming block moves to heat 3, while the common rounds still say 1. Finding heat 3
    // with no participant, and heat 1 with A alone, shows that swimming is planned from its own
    // block.
    natationOf(d).serie.serie = 3;
    entree(QStringLiteral("E"), 2, 20, 0); // no heat yet

    auto p = programme();
    ASSERT_EQ(p->competitions.size(), 3u);
    const TProgrammePrevisionnelCompetition &c = *p->competitions[0];
    EXPECT_EQ(c.tours.qualification.series.size(), 3u);
    EXPECT_EQ(c.tours.qualification.getSerie(1)->participants.size(), 1u);
    EXPECT_EQ(c.tours.qualification.getSerie(3)->participants.size(), 0u);
    // A and B count; D is disabled and C belongs to the item of day 2.
    EXPECT_EQ(c.tours.qualification.getTotalParticipants(), 2);
    EXPECT_TRUE(c.tours.finale.actif);
    EXPECT_FALSE(c.tours.demi.actif);
    EXPECT_FALSE(c.tours.qualification_second_essai.actif);
    EXPECT_EQ(p->competitions[1]->data.journee.numero, 2);
    EXPECT_FALSE(p->competitions[2]->tours.finale.actif);
    EXPECT_TRUE(p->competitions[2]->tours.qualification.series.empty());
}

TEST_F(TProgrammeTest, AKindWithoutTimetableRaises)
{
    m.kind(cs_GymnastiqueElite);
    entree(QStringLiteral("A"), 1, 10, 1);
    // The refusal comes while the timetable is being built, so the caller never receives an
    // object. Only the start of the message is checked here; the full wording is checked in the
    // next test.
    EXPECT_TRUE(raisedText([&] { programme(); }).startsWith(QStringLiteral("Message d'erreur : ")));
}

// A sport the timetable does not know: with nothing registered but its kind,
// it plans round by round from the common rounds, in "Série", its marks
// lengthening no heat; what its sport registers (where an entry stands, groups,
// a second attempt, heat by heat) is what the timetable then does. Once the
// sport is gone, the timetable says so by the kind's name.
TEST_F(TProgrammeTest, AKindOfItsOwnPlansWithTheCommonRoundsUntilItsSportRegistersOtherwise)
{
    const eChampionnatSports kind = eChampionnatSports(911);
    const eKindFamily family = eKindFamily(911);
    registerSportPlateforme({family, QStringLiteral("Sport planifié"), QStringLiteral("sport_planifie_id"),
                             QStringLiteral("SPORT_PLANIFIE_ID"), 9110, 9110});
    TKindFacts facts;
    facts.programme = facts.relais = facts.relaisSecondEssai = true;
    registerKind({kind, family, QStringLiteral("Sport planifié"), {}, facts, {}, {}});
    TKindParametres parametres;
    parametres.defaut = [](eChampionnatSports, const QString &, const QString &,
                           recEpreuvesParametresCompetitionValues &r) {
        applyParametresDefaut(r, parametresDefautVides("Essai", 2, 4));
    };
    registerKindParametres(kind, parametres);
    m.kind(kind);
    // The relay flag has no visible effect on the first timetable. It is there for the
    // `secondEssai` hook registered further down, which answers from it.
    entree(QStringLiteral("A"), 1, 10, 2).competition.is_relais = true;
    {
        // This timetable is built before any hook is registered and is destroyed with its scope,
        // so the second block starts from a new one and shows the hooks alone making the
        // difference.
        auto p = programme();
        ASSERT_EQ(p->competitions.size(), 1u);
        const TProgrammePrevisionnelCompetition &c = *p->competitions[0];
        ASSERT_NE(c.tours.qualification.getSerie(2), nullptr);
        EXPECT_EQ(c.tours.qualification.getSerie(2)->participants.size(), 1u);
        // The entry is a relay and the kind's facts already allow a second attempt for relays, yet
        // the round stays inactive until the hook says otherwise.
        EXPECT_FALSE(c.tours.qualification_second_essai.actif);
        EXPECT_EQ(c.data.competition.type_performance, tp_Lancer);
        EXPECT_EQ(ppMotSerie(kind, c.data), QStringLiteral("Série"));
        EXPECT_FALSE(TProgrammePrevisionnel::isProgrammePrevisionnelSerie());
    }

    TKindProgramme own;
    // Shifts the first round by 4 so the hook's answer cannot be confused with the common rounds:
    // the entry in heat 2 must appear in heat 6, and heat 2 must no longer exist. Other indexes
    // return 0, which places the entry nowhere.
    own.placement = [](const rInscription &d, int nIndex) {
        return TPPPlacement{nIndex == 0 ? d.tours.serie.serie + 4 : 0, 0, 0};
    };
    own.secondEssai = [](const recPPCompetition &c) { return c.competition.is_relais; };
    // Answering true changes the word for a heat from "Série" to "Groupe".
    own.groupes = [](const recPPCompetition &) { return true; };
    own.parSerie = true;
    registerKindProgramme(kind, own);
    {
        auto p = programme();
        const TProgrammePrevisionnelCompetition &c = *p->competitions[0];
        ASSERT_NE(c.tours.qualification.getSerie(6), nullptr);
        EXPECT_EQ(c.tours.qualification.getSerie(6)->participants.size(), 1u);
        EXPECT_EQ(c.tours.qualification.getSerie(2), nullptr);
        EXPECT_TRUE(c.tours.qualification_second_essai.actif);
        EXPECT_EQ(ppMotSerie(kind, c.data), QStringLiteral("Groupe"));
        EXPECT_TRUE(TProgrammePrevisionnel::isProgrammePrevisionnelSerie());
    }

    // Registrations are global, so they are undone here: empty values replace the hooks and the
    // parameters, then the kind and its sport are removed.
    registerKindProgramme(kind, {});
    registerKindParametres(kind, {});
    unregisterKind(kind);
    unregisterSportPlateforme(family);
    // Selects the number again now that no kind stands behind it. The name "Sport planifié" went
    // away with the registration, so the message falls back on the name for an unknown kind.
    m.kind(kind);
    EXPECT_EQ(raisedText([&] { programme(); }),
              QStringLiteral("Message d'erreur : le programme prévisionnel n'existe pas pour le type de championnat "
                             "\"Type de championnat inconnu\" !"));
}

TEST_F(TProgrammeTest, RoundRanksAreStoredAndReadBackAndReorderedWithTies)
{
    m.kind(cs_Natation);
    for (int c = 1; c <= 4; ++c)
        entree(QStringLiteral("N%1").arg(c), c, 10, 1);
    {
        auto p = programme();
        // The values have gaps and a tie. Renumbering gives each item one more than the number of
        // items ranked before it: 3 becomes 1, both 7s become 2, and 12 becomes 4 because three
        // items precede it.
        const int rangs[] = {3, 7, 7, 12};
        for (int c = 1; c <= 4; ++c)
            p->setRang(c, 10, 1, 1, 1, EMPTY_INT_ID, rangs[c - 1]);
        p->setRang(99, 10, 1, 1, 1, EMPTY_INT_ID, 5); // no such item: nothing
        EXPECT_EQ(p->getMaxRang(), 12);
        p->ReorderRang();
    }
    auto p = programme();
    QList<int> lus;
    for (int c = 1; c <= 4; ++c)
        lus << p->getRang(c, 10, 1, 1, 1);
    EXPECT_EQ(lus, (QList<int>{1, 2, 2, 4}));
    // Four rows and not five: the call for competition 99 stored nothing.
    EXPECT_EQ(rows().size(), 4);
    EXPECT_EQ(p->getLibelle(2), QStringLiteral("C3 - E10 - QUALIFICATION")); // the last item holding it
    EXPECT_EQ(p->getLibelle(0), QString());
    // Rank 3 is the number skipped after the tie, so no item holds it and the label is empty.
    EXPECT_EQ(p->getLibelle(3), QString());
}

TEST_F(TProgrammeTest, ASecondAttemptIsStoredUnderTour21AndReadBackIntoItsOwnRound)
{
    m.kind(cs_NatationPromotionnel);
    rInscription &r = entree(QStringLiteral("A"), 1, 10, 1);
    r.competition.is_relais = true;
    natationOf(r).serie.second_essai.serie = 1;
    {
        auto p = programme();
        ASSERT_TRUE(p->competitions[0]->tours.qualification_second_essai.actif);
        p->setRang(1, 10, 1, 1, 1, EMPTY_INT_ID, 4);
        // The fifth argument is the attempt. With 2, the row is written under TOUR 21, which keeps
        // it apart from the first attempt's row although competition, event, day and heat are the
        // same.
        p->setRang(1, 10, 1, 1, 2, EMPTY_INT_ID, 6);
    }
    // In a round-by-round row the heat column holds -9999, and a start that was never set is
    // stored as 18991230000000.
    EXPECT_EQ(rows(), (QStringList{QStringLiteral("1|10|1|1|-9999|4|18991230000000"),
                                   QStringLiteral("1|10|1|21|-9999|6|18991230000000")}));
    auto p = programme();
    EXPECT_EQ(p->competitions[0]->tours.qualification.rang, 4);
    EXPECT_EQ(p->competitions[0]->tours.qualification_second_essai.rang, 6);
}

TEST_F(TProgrammeTest, HeatByHeatRowsKeepEachHeatAndClearingTimesKeepsTheirRanks)
{
    m.kind(cs_AthleIndoorTriathlon_BM);
    entree(QStringLiteral("A"), 1, 10, 1, 1, 0);
    entree(QStringLiteral("B"), 1, 10, 2, 1, 0);
    setCompetitionParametre(QStringLiteral("S1"), 1, 10, COMP_PARAM_NOMBRE_TOURS, QStringLiteral("1"));
    {
        auto p = programme();
        // an active final without entries still has its empty heat 1
        ASSERT_NE(p->competitions[0]->tours.finale.getSerie(1), nullptr);
        // For this kind the sixth argument is a real heat number, where round-by-round kinds pass
        // `EMPTY_INT_ID`, so each heat has its own row, rank and start.
        p->setRang(1, 10, 1, 1, 1, 1, 1);
        p->setRang(1, 10, 1, 1, 1, 2, 2);
        p->setRang(1, 10, 1, 1, 1, 7, 3); // no heat 7: nothing
        p->setDateHeureDebut(1, 10, 1, 1, 1, 1, atTime(10, 0));
        p->setDateHeureDebut(1, 10, 1, 1, 1, 2, atTime(10, 5));
        // The maximum stays at 2 because rank 3 was offered to a heat that does not exist.
        EXPECT_EQ(p->getMaxRang(), 2);
        EXPECT_EQ(p->getLibelle(2), QStringLiteral("C1 - E10 - QUALIFICATION"));
        p->clearHoraires();
    }
    EXPECT_EQ(rows(), (QStringList{QStringLiteral("1|10|1|1|1|1|18991230000000"),
                                   QStringLiteral("1|10|1|1|2|2|18991230000000")}));
}

TEST_F(TProgrammeTest, RoundByRoundStartsFollowHeatsAndTheGapBetweenCompetitions)
{
    m.kind(cs_Natation);
    for (int s : {1, 2})
        entree(QStringLiteral("A%1").arg(s), 1, 10, s);
    for (int s : {1, 2})
        entree(QStringLiteral("B%1").arg(s), 2, 20, s);
    entree(QStringLiteral("C"), 3, 30, 1);
    auto p = programme();
    p->setRang(1, 10, 1, 1, 1, EMPTY_INT_ID, 1);
    // Only this round gets a fixed start; everything expected below is derived from it. Without
    // reference times a heat takes three minutes, so A's heats start at 09:00 and 09:03, and B,
    // next in rank, follows at 09:06 and 09:09.
    p->setDateHeureDebut(1, 10, 1, 1, 1, EMPTY_INT_ID, atTime(9, 0));
    p->setRang(2, 20, 1, 1, 1, EMPTY_INT_ID, 2);
    QStringList feedback;
    p->calculateProgrammePrevisionnelGlobal(&feedback);
    const auto &a = p->competitions[0]->tours.qualification;
    const auto &b = p->competitions[1]->tours.qualification;
    EXPECT_EQ(hm(a.date_heure_debut_calculee), QStringLiteral("09:00"));
    EXPECT_EQ(hm(a.getSerie(2)->date_heure_debut_calculee), QStringLiteral("09:03"));
    EXPECT_EQ(hm(b.date_heure_debut_calculee), QStringLiteral("09:06"));
    EXPECT_EQ(hm(b.getSerie(1)->date_heure_debut_calculee), QStringLiteral("09:06"));
    EXPECT_EQ(hm(b.getSerie(2)->date_heure_debut_calculee), QStringLiteral("09:09"));
    // a round of rank 0 is never placed
    EXPECT_TRUE(p->competitions[2]->tours.qualification.date_heure_debut_calculee.isNull());
    EXPECT_TRUE(feedback.contains(QStringLiteral("***** Date et heure défini : C1 /E10:1 => 14/05/25 09:00")));
}

TEST_F(TProgrammeTest, RoundByRoundNothingIsTimedBeforeAFixedStartAndReferenceTimesLengthenHeats)
{
    m.kind(cs_Natation);
    entree(QStringLiteral("A"), 1, 10, 1);
    rInscription &b = entree(QStringLiteral("B"), 2, 20, 1);
    // The digits read as minutes, seconds and hundredths, so 10500 is 1:05.00 and 20000 below is
    // 2:00.00.
    natationOf(b).reference.perf = 10500; // 1 min 05 s
    rInscription &b2 = entree(QStringLiteral("B2"), 2, 20, 1);
    natationOf(b2).reference.perf = 20000;
    entree(QStringLiteral("C"), 3, 30, 1);
    auto p = programme();
    p->setRang(1, 10, 1, 1, 1, EMPTY_INT_ID, 1);
    p->setRang(2, 20, 1, 1, 1, EMPTY_INT_ID, 2);
    p->setDateHeureDebut(2, 20, 1, 1, 1, EMPTY_INT_ID, atTime(10, 0));
    p->setRang(3, 30, 1, 1, 1, EMPTY_INT_ID, 3);
    p->calculateProgrammePrevisionnel(true, nullptr);
    // Times run forward from a fixed start and are not worked out backwards, so a round ranked
    // ahead of the first fixed start stays without one.
    EXPECT_TRUE(p->competitions[0]->tours.qualification.date_heure_debut_calculee.isNull());
    EXPECT_EQ(hm(p->competitions[1]->tours.qualification.date_heure_debut_calculee), QStringLiteral("10:00"));
    // 65 s of the fastest reference plus the 180 s after the last heat
    const TDateTime c = p->competitions[2]->tours.qualification.date_heure_debut_calculee;
    // Compared as a time because `hm` would drop the seconds. 10:00:00 plus 65 s plus 180 s gives
    // 10:04:05; had the slower reference of 2 minutes counted, the result would be 10:05:00.
    EXPECT_EQ(c.toDateTime().time(), QTime(10, 4, 5));
}

TEST_F(TProgrammeTest, HeatByHeatGlobalAndPreciseSpacing)
{
    m.kind(cs_AthleIndoorTriathlon_BM);
    for (int s : {1, 2, 3})
        entree(QStringLiteral("A%1").arg(s), 1, 10, s);
    for (int s : {1, 2})
        entree(QStringLiteral("B%1").arg(s), 2, 20, s);
    for (int s : {1, 2})
        entree(QStringLiteral("C%1").arg(s), 3, 30, s); // heat 1 unranked: never placed
    // Sets 120 s per heat for the global spacing. The precise spacing is expected to ignore it and
    // use the event's own duration.
    setCurrentChampionnatParametre(CHP_PARAM_PP_TEMPS_SERIE, QStringLiteral("120"));
    struct Case {
        bool global;
        QStringList expected;
    };
    // the event's own heat duration of the "précis" spacing is its default
    const int nMinutes = [&] {
        auto p = programme();
        return p->parametre_epreuve->getParametres(1, 10).temps_pp.entre_serie;
    }();
    const auto plus = [](TDateTime t, int minutes) {
        return hm(TDateTime::fromDateTime(t.toDateTime().addSecs(minutes * 60)));
    };
    // Each list holds A's three heats, then B's two. In global mode heats are 2 minutes apart, but
    // A's last heat at 10:04 is followed by B at 10:07: the change of competition takes 3 minutes
    // in place of the heat duration. The precise mode keeps those 3 minutes and changes only the
    // step between heats.
    const Case cases[] = {
        {true, {"10:00", "10:02", "10:04", "10:07", "10:09"}},
        {false,
         {"10:00", plus(atTime(10, 0), nMinutes), plus(atTime(10, 0), 2 * nMinutes),
          plus(atTime(10, 0), 2 * nMinutes + 3), plus(atTime(10, 0), 3 * nMinutes + 3)}},
    };
    for (const Case &k : cases) {
        auto p = programme();
        // Both passes share one database, so starts stored by the first are cleared before the
        // second sets its own.
        p->clearHoraires();
        p->setRang(1, 10, 1, 1, 1, 1, 1);
        p->setDateHeureDebut(1, 10, 1, 1, 1, 1, atTime(10, 0));
        // Ranking heat 1 is enough for the heats after it: A's heats 2 and 3 and B's heat 2 have
        // no rank of their own and still receive times. C is ranked from heat 2, so its heat 1 is
        // not reached.
        p->setRang(2, 20, 1, 1, 1, 1, 2);
        p->setRang(3, 30, 1, 1, 1, 2, 3);
        p->calculateProgrammePrevisionnel(k.global, nullptr);
        const auto &a = p->competitions[0]->tours.qualification;
        const auto &b = p->competitions[1]->tours.qualification;
        QStringList got;
        for (int s : {1, 2, 3})
            got << hm(a.getSerie(s)->date_heure_debut_calculee);
        for (int s : {1, 2})
            got << hm(b.getSerie(s)->date_heure_debut_calculee);
        EXPECT_EQ(got, k.expected) << (k.global ? "global" : "précis");
        EXPECT_TRUE(p->competitions[2]->tours.qualification.getSerie(1)->date_heure_debut_calculee.isNull());
    }
}

TEST_F(TProgrammeTest, KeysNeverMixCompetitionAndEventIdentifiers)
{
    m.kind(cs_Natation);
    // The identifiers are chosen to collide if simply joined: 1 and 25 give "125", and so do 12
    // and 5.
    entree(QStringLiteral("A"), 1, 25, 1);
    entree(QStringLiteral("B"), 12, 5, 1);
    auto p = programme();
    const QString a = TProgrammePrevisionnel::getKey(3, p->competitions[0]->tours.qualification);
    const QString b = TProgrammePrevisionnel::getKey(3, p->competitions[1]->tours.qualification);
    EXPECT_NE(a, b);
    // The leading number is padded to four digits, so keys compared as text keep its numeric
    // order, with 0003 before 0012.
    EXPECT_TRUE(a.startsWith(QStringLiteral("0003")));
}

TEST_F(TProgrammeTest, RelayPositionsFollowTheTeamWithinEachHeat)
{
    m.kind(cs_Natation);
    for (auto [numec, equipe] : {std::pair{"A", "Rennes"}, {"B", "RENNES"}, {"C", "Brest"}}) {
        rInscription &r = entree(QLatin1String(numec), 1, 10, 1);
        r.competition.is_relais = true;
        r.equipe.nom = QLatin1String(equipe);
    }
    auto p = programme();
    p->calculateProgrammePrevisionnel(true, nullptr);
    QList<int> positions;
    for (const auto &part : p->competitions[0]->tours.qualification.getSerie(1)->participants)
        positions << part->relais_position;
    // "Rennes" and "RENNES" count as one team, so B is second in it, while C starts again at 1 for
    // Brest. No rank or start was set, so positions do not depend on the round being timed.
    EXPECT_EQ(positions, (QList<int>{1, 2, 1}));
}

TEST_F(TProgrammeTest, MomentsMadeInTheSameSecondKeepTheirOwnRowAndRemovalStaysInTheChampionnat)
{
    m.kind(cs_Natation);
    // The fake clock lets both moments be created at the same time, where an identifier drawn from
    // the time alone would be given twice.
    TFakeClock clock;
    setClock(&clock);
    auto p = programme();
    recProgramePrevisionnelMoment moment;
    // An empty identifier asks for a new moment. The same variable is passed twice and must still
    // give two rows, each with its own identifier.
    moment.id = EMPTY_VALUE;
    moment.structureNumec = EMPTY_VALUE;
    moment.description = QStringLiteral("Pause");
    TProgrammePrevisionnel::insertOrUpdateMoment(moment, p.get());
    moment.description = QStringLiteral("Podium");
    TProgrammePrevisionnel::insertOrUpdateMoment(moment, p.get());
    ASSERT_EQ(p->moments.size(), 2u);
    EXPECT_NE(p->moments[0]->data.id, p->moments[1]->data.id);

    // the same id in another championship is not touched
    recProgramePrevisionnelMoment autre = p->moments[0]->data;
    // The copy keeps the identifier and changes only the championship. It is saved directly,
    // without going through `p`, so the list in memory still holds two moments before the removal
    // and one after it.
    autre.championnatId = 77;
    insertOrUpdatePPrevisionnelMoment(autre);
    p->removeMoment(autre.id);
    EXPECT_EQ(p->moments.size(), 1u);
    // The row of championship 77 survives, which shows that the identifier alone does not decide
    // what is deleted.
    EXPECT_EQ(getPPrevisionnelsMoments(QStringLiteral("S1"), 77).size(), 1);
}

TEST_F(TProgrammeTest, EarliestStartsIgnoreRowsWithoutTime)
{
    m.kind(cs_Natation);
    entree(QStringLiteral("A"), 1, 10, 1);
    entree(QStringLiteral("B"), 1, 10, 1, 2);
    entree(QStringLiteral("C"), 2, 20, 1);
    {
        auto p = programme();
        // The later start is written first, so a result of 09:30 comes from comparing times and
        // not from taking the first row. The two rows differ in day number, yet both count for the
        // same competition and event.
        p->setDateHeureDebut(1, 10, 2, 1, 1, EMPTY_INT_ID, atTime(14, 0));
        p->setDateHeureDebut(1, 10, 1, 1, 1, EMPTY_INT_ID, atTime(9, 30));
        // Setting a rank creates a row whose start is the stored empty date of 1899. Taken as a
        // real time it would be the earliest of all, so such a row has to count as no start.
        p->setRang(2, 20, 1, 1, 1, EMPTY_INT_ID, 1); // a row without time
    }
    // Created once the timetable has gone out of scope, and given no reference to it, so it works
    // from the stored rows.
    TProgrammePrevisionnelHorairesCompetitionEpreuve h;
    EXPECT_EQ(h.getCompetitionHoraire(1, 10), QStringLiteral("14/05/2025 09:30:00"));
    EXPECT_EQ(h.getCompetitionHoraireDateTimeToSort(1, 10), QStringLiteral("20250514093000"));
    EXPECT_FALSE(h.existCompetitionHoraire(2, 20));
}

} // namespace
