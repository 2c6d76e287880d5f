// Completeness of performances: which rounds of a competition and event are
// enabled and which still lack values, per championship kind, with the
// French lines naming the incomplete entries. Swimming's checks among the
// common ones, as the program registers them.

#include "core/aCompetitionsParametres.h"
#include "core/uSession.h"
#include "core/uTools.h"
#include "rules/rgInscriptionsPerfsFilled.h"
#include "sports/climbing/rules/uEscaladeInscription.h"
#include "sports/cross/rules/uCrossInscription.h"
#include "sports/mountainbike/rules/uVttInscription.h"
#include "sports/swimming/rules/rgNatationRules.h"
#include "sports/swimming/rules/uNatationInscription.h"
#include "support/InscriptionsFixture.h"
#include "support/SportKinds.h"
#include "support/SportsLectures.h"

#include <gtest/gtest.h>

namespace {

// Builds small sets of entries in memory, runs the completeness check of a competition and event
// on them, and compares the enabled and complete flags of each round and the lines reported.
// setup() comes first, as it sets the championship, stores the event and keeps the labels that
// entry() copies into each entry; param() then writes the round settings to the database. check()
// hands the list to the rules registered for the championship's kind. Those rules, the feedback
// viewer and the debug flag are shared state, so SetUp() rebuilds the rules and TearDown() resets
// all three.
class PerfsFilledTest : public TInscriptionsTest {
protected:
    std::unique_ptr<TInscriptions> l = TBusinessClass::createEmpty<TInscriptions>();
    QString competitionLib, epreuveLib, groupe;

    void SetUp() override
    {
        TInscriptionsTest::SetUp();
        // Starts from empty hooks so that rules left by another test cannot answer; swimming
        // registers its own after the common ones.
        sportHooks().clear();
        registerSportsRules(sportHooks());
        registerNatationRules(sportHooks());
    }
    void TearDown() override
    {
        sportHooks().clear();
        // A test's viewer may hold references to its local variables, so it must not stay
        // installed once the test has returned.
        setFeedbacksViewer(nullptr);
        igSession.mode_debug = false;
        TInscriptionsTest::TearDown();
    }

    // The championship of that kind, with event 1 of competition 1 on day 1.
    void setup(eChampionnatSports kind, const char *competition, const char *epreuveName, const char *groupeName = "")
    {
        championnat(kind);
        // The check works from the list's own championship record, so the current one has to be
        // copied there.
        l->iChampionnat.data = igCurrentChampionnat.data;
        competitionLib = QString::fromUtf8(competition);
        epreuveLib = QString::fromUtf8(epreuveName);
        groupe = QString::fromUtf8(groupeName);
        epreuve(1, competitionLib, 1, epreuveLib, groupe);
    }
    // Writes a setting for event 1 of competition 1 only; a test with a second event must set that
    // one's parameters itself.
    void param(const char *key, int value)
    {
        setCompetitionParametre(S, 1, 1, QString::fromUtf8(key), QString::number(value));
    }
    // Adds an active entry numbered from the list's size, so the second one is NOM2 P2 with series
    // place 2, and clearing the list restarts at 1. The time defaults to 0, meaning none. The
    // reference points to the entry now owned by the list, so a test can go on changing it until
    // the list is cleared.
    rInscription &entry(int seriePerformance = 0)
    {
        auto i = std::make_unique<TInscription>();
        rInscription &r = i->data;
        r.identifiant = l->count() + 1;
        r.structure.numec = S;
        r.eleve.numec_eleve = QStringLiteral("N%1").arg(r.identifiant);
        r.eleve.nom = QStringLiteral("NOM%1").arg(r.identifiant);
        r.eleve.prenom = QStringLiteral("P%1").arg(r.identifiant);
        r.competition.id = 1;
        r.competition.libelle = competitionLib;
        r.epreuve.id = 1;
        r.epreuve.libelle = epreuveLib;
        r.groupes = groupe;
        r.journee.numero = 1;
        r.flag_actif = INSCRIPTION_ETAT_ACTIVE;
        r.tours.serie.performance = seriePerformance;
        r.tours.serie.place = r.identifiant;
        return l->list.add(std::move(i))->data;
    }
    recCompletelyPerformanceFilled check(QStringList *lines = nullptr, bool bDisplay = false)
    {
        return l->isCompletelyPerformanceFilled(1, 1, bDisplay, lines);
    }
};

// {enable, complete} of series, semi-final, final.
using Flags = std::array<int, 6>;
// Puts the six flags in one value, so that a single comparison covers the rounds that should be
// disabled as well.
Flags flags(const recCompletelyPerformanceFilled &r)
{
    return {r.serie.enable, r.serie.complete, r.demi.enable, r.demi.complete, r.finale.enable, r.finale.complete};
}

TEST_F(PerfsFilledTest, AthleticsSemiFinalistWithoutTimeOutdoorAndIndoor)
{
    const struct {
        eChampionnatSports kind;
        const char *competition, *epreuve, *groupe;
        Flags expected;
        const char *line;
    } rows[] = {
        // outdoor: only the semi-final is incomplete
        {cs_AthlePleinAir_CJ, "CJG", "100M", "VITESSE", {1, 1, 1, 0, 1, 1}, "DEMI : NOM2 P2"},
        // indoor: the missing semi-final leaves the final incomplete too
        {cs_AthleIndoor, "BF", "60m", "GROUPE I", {1, 1, 1, 0, 1, 0}, "DEMI et FINALE : NOM2 P2"},
    };
    for (const auto &row : rows) {
        // Restarts the numbering, so that NOM2 is the semi-finalist in both rows.
        l->list.clear();
        setup(row.kind, row.competition, row.epreuve, row.groupe);
        // Two rounds follow the series: places 1 and 2 go to the semi-final and one runner to the
        // final. The first entry has all three times, so whatever is lacking comes from the
        // second.
        param("NOMBRE_TOURS", 2);
        param("QUALIFIES_DEMI", 2);
        param("QUALIFIES_FINALE", 1);
        rInscription &a = entry(1200);
        a.tours.demi.performance = 1190;
        a.tours.finale.performance = 1180;
        entry(1210); // semi-finalist without a semi-final time
        entry(1300); // not qualified: owes nothing after the series
        QStringList lines;
        const recCompletelyPerformanceFilled r = check(&lines);
        EXPECT_TRUE(r.calculated);
        EXPECT_EQ(flags(r), row.expected) << row.kind;
        EXPECT_TRUE(lines.contains(QString::fromUtf8(row.line))) << lines.join(QLatin1Char('\n')).toStdString();
        EXPECT_TRUE(lines.contains(QStringLiteral("Vérification pour la journée : 14/05/2025 [1]")));
        EXPECT_TRUE(lines.contains(QStringLiteral("DEMI (FINALE B) : ACTIVE mais incomplète !")));
        // The line with the number of days is expected for the indoor kind and must be absent for
        // the outdoor one.
        EXPECT_EQ(lines.contains(QStringLiteral("Nombre de journées : 1")), row.kind == cs_AthleIndoor);
    }
}

// A run of checks over several pairs shares one round manager and one read of
// the days: each pair must still be judged on its own entries, parameters and days.
TEST_F(PerfsFilledTest, ASharedSessionJudgesEachPairAsAloneWould)
{
    setup(cs_AthlePleinAir_CJ, "CJG", "100M", "VITESSE");
    // The second event has its own day, so its lines must show 15/05/2025 and not the day of the
    // first.
    epreuve(1, competitionLib, 2, QStringLiteral("200M"), groupe, 2, QDate(2025, 5, 15));
    param("NOMBRE_TOURS", 2);
    param("QUALIFIES_DEMI", 2);
    param("QUALIFIES_FINALE", 1);
    // The 200 m has a single round after the series and one finalist, hence no semi-final.
    setCompetitionParametre(S, 1, 2, QStringLiteral("NOMBRE_TOURS"), QStringLiteral("1"));
    setCompetitionParametre(S, 1, 2, QStringLiteral("QUALIFIES_FINALE"), QStringLiteral("1"));
    rInscription &a = entry(1200);
    a.tours.demi.performance = 1190;
    a.tours.finale.performance = 1180;
    entry(1210); // semi-finalist of the 100 m without a semi-final time
    // These become entries 3 and 4. The faster 2400 belongs to NOM4, who is the one finalist and
    // is named below, although she was added last.
    for (const int perf : {2500, 2400}) {
        rInscription &e = entry(perf); // the 200 m on day 2: its finalist has no final time
        e.epreuve.id = 2;
        e.epreuve.libelle = QStringLiteral("200M");
        e.journee.numero = 2;
    }
    const auto run = [this] {
        QList<QPair<Flags, QStringList>> out;
        // Coming back to event 1 after event 2 shows whether anything held for one pair leaks into
        // the next.
        for (const int epreuveId : {1, 2, 1}) {
            QStringList lines;
            out.append({flags(l->isCompletelyPerformanceFilled(1, epreuveId, false, &lines)), lines});
        }
        return out;
    };
    // The reference results are taken before any session exists.
    const auto alone = run();
    EXPECT_EQ(alone[0].first, (Flags{1, 1, 1, 0, 1, 1}));
    // The semi-final is disabled yet complete, since the series before it has all its times.
    EXPECT_EQ(alone[1].first, (Flags{1, 1, 0, 1, 1, 0}));
    EXPECT_TRUE(alone[1].second.contains(QStringLiteral("FINALE : NOM4 P4")))
        << alone[1].second.join(u'\n').toStdString();
    EXPECT_TRUE(alone[1].second.contains(QStringLiteral("Vérification pour la journée : 15/05/2025 [2]")));
    // The session lasts until the end of the test; the same three checks must now give identical
    // flags and identical lines, in the same order.
    const TPerfsFilledSession session;
    EXPECT_EQ(run(), alone);
}

TEST_F(PerfsFilledTest, IncompleteSeriesMakesTheLaterRoundsIncomplete)
{
    setup(cs_AthlePleinAir_CJ, "CJG", "100M", "VITESSE");
    param("NOMBRE_TOURS", 1);
    param("QUALIFIES_FINALE", 1);
    entry(1200).tours.finale.performance = 1190; // the finalist has a time
    entry(0);                                    // a runner without a time
    // A runner who gave up and a deactivated entry owe no time, so only NOM2 is named under
    // QUALIF.
    entry(0).tours.serie.etat = PARTICIPANT_ETAT_ABANDON;
    entry(0).flag_actif = INSCRIPTION_ETAT_DESACTIVE;
    QStringList lines;
    // The final is incomplete although its finalist has a time, because the series may still
    // change who qualifies. The disabled semi-final is marked incomplete as well.
    EXPECT_EQ(flags(check(&lines)), (Flags{1, 0, 0, 0, 1, 0}));
    EXPECT_EQ(lines.filter(QStringLiteral("QUALIF")), QStringList{QStringLiteral("QUALIF : NOM2 P2")});
    // The two closing lines follow each other directly: a disabled round gets no line, even when
    // its flag says incomplete.
    EXPECT_EQ(lines.mid(lines.size() - 2),
              (QStringList{QStringLiteral("SERIE : ACTIVE mais incomplète !"),
                           QStringLiteral("FINALE (FINALE A) : ACTIVE mais incomplète !")}));
}

TEST_F(PerfsFilledTest, SeriesOnlyKindsAndTheirActiveRule)
{
    const struct {
        eChampionnatSports kind;
        const char *competition, *epreuve;
        void (*missing)(rInscription &); // makes the entry lack its value
        // True for the kinds where a deactivated entry without a value still makes the series
        // incomplete.
        bool disabledCounts;
    } rows[] = {
        {cs_NatationCriterium, "Criterium BM", "50m NL", [](rInscription &) {}, false},
        {cs_Natation, "BF", "50m NL", [](rInscription &) {}, false},
        {cs_Cross, "BF1", "Cross", [](rInscription &) {}, true},
        {cs_AthleIndoorTriathlon_BM, "BF", "50m", [](rInscription &r) { r.tours.serie.performance = 0; }, true},
    };
    for (const auto &row : rows) {
        l->list.clear();
        setup(row.kind, row.competition, row.epreuve, "COURSES");
        rInscription &done = entry(1000);
        // Swimming reads its own time and cross-country the arrival time. Filling both beside the
        // common performance makes this entry complete for each kind in the table.
        natationOf(done).serie.perf = 3500;
        crossOf(done).date_heure_arrivee = TDateTime::fromDate(QDate(2025, 5, 14));
        rInscription &off = entry(0);
        row.missing(off);
        off.flag_actif = INSCRIPTION_ETAT_DESACTIVE;
        QStringList lines;
        const recCompletelyPerformanceFilled r = check(&lines);
        // an incomplete series leaves the (disabled) later rounds incomplete too
        const int complete = !row.disabledCounts;
        EXPECT_EQ(flags(r), (Flags{1, complete, 0, complete, 0, complete})) << row.kind;
        if (row.kind == cs_AthleIndoorTriathlon_BM) {
            EXPECT_EQ(lines.value(0), QStringLiteral("Nombre de tours : UNIQUEMENT DES QUALIFICATION en triathlon"));
        }
        if (row.kind == cs_Cross) {
            EXPECT_TRUE(lines.contains(QStringLiteral("NOM2 P2"))); // no round label in cross-country
        }
    }
}

TEST_F(PerfsFilledTest, SwimmingFinalsComeFromTheSwimmingQualification)
{
    setup(cs_Natation, "BF", "50m NL");
    natationOf(entry()).serie.perf = 3500;
    natationOf(entry()).serie.perf = 3600;

    // 0 rounds: finals disabled, only the series examined
    param("NOMBRE_TOURS", 0);
    // The disabled finals still count as complete, because both swimmers have a series time.
    EXPECT_EQ(flags(check()), (Flags{1, 1, 0, 1, 0, 1}));

    // 2 rounds: the first in final A, the second in final B, neither swum yet
    struct TFake : TNatationFinalesQualification {
        void manageForEpreuve(TInscriptions &, int, int, int, int, int) override {}
        // A 2 places the swimmer in final A and a 1 in final B. The empty manageForEpreuve() keeps
        // the outcome independent of any real ranking.
        int estQualifie(const TInscription &i) override { return i.data.identifiant == 1 ? 2 : 1; }
    };
    // Replaces the swimming rules registered in SetUp() with ones whose factory creates the fake.
    sportHooks().rules.set(
        cs_Natation, std::make_shared<const TRgNatationRules>(cs_Natation, [] { return std::make_unique<TFake>(); }));
    param("NOMBRE_TOURS", 2);
    QStringList lines;
    // Final B is held in the semi-final's flags and final A in the final's, so both are enabled
    // and incomplete.
    EXPECT_EQ(flags(check(&lines)), (Flags{1, 1, 1, 0, 1, 0}));
    EXPECT_TRUE(lines.contains(QStringLiteral("FINALE A : NOM1 P1")));
    EXPECT_TRUE(lines.contains(QStringLiteral("FINALE B : NOM2 P2")));
}

TEST_F(PerfsFilledTest, GymnasticsFinalistWithoutFinalScore)
{
    setup(cs_GymnastiqueElite, "BF", "poutre");
    // A single round after the series means a final without a semi-final. The limit of 5 qualified
    // is not set here: it comes from the check itself.
    param("NOMBRE_TOURS", 1);
    entry(1200).tours.finale.performance = 1300;
    entry(1100);                       // place 2 of 5 qualified: owes a final score
    entry(1000).tours.serie.place = 9; // beyond the qualified
    QStringList lines;
    EXPECT_EQ(flags(check(&lines)), (Flags{1, 1, 0, 1, 1, 0}));
    EXPECT_EQ(lines.filter(QStringLiteral("FINALE :")), QStringList{QStringLiteral("FINALE : NOM2 P2")});
    EXPECT_TRUE(lines.contains(QStringLiteral("Nombre de qualifiés : 5")));
}

TEST_F(PerfsFilledTest, MountainBikeTrialRatioAndTeams)
{
    // A trial may be complete with some scores lacking: 10 scored out of 13 pass, while 2 out of 5
    // and 0 out of 1 do not.
    const struct {
        int withPoints, without;
        bool complete;
    } rows[] = {{10, 3, true}, {2, 3, false}, {0, 1, false}};
    for (const auto &row : rows) {
        l->list.clear();
        setup(cs_Vtt_Individuel, "BF", "VTT");
        // Only the trial is enabled, so the absent climb and cross results cannot affect the flag.
        param("VTT_INDIVIDUEL_TRIAL_ENABLED", 1);
        param("VTT_INDIVIDUEL_DENIVELE_ENABLED", 0);
        param("VTT_INDIVIDUEL_CROSS_ENABLED", 0);
        for (int k = 0; k < row.withPoints; ++k)
            vttIndividuelOf(entry()).trial.points = 40;
        for (int k = 0; k < row.without; ++k)
            entry();
        QStringList lines;
        EXPECT_EQ(check(&lines).serie.complete, row.complete) << row.withPoints << "/" << row.without;
        // Entries without points are named even when the ratio lets the series pass, as with the 3
        // of the first row.
        EXPECT_EQ(lines.filter(QStringLiteral("Trial : ")).size(), row.without);
    }

    l->list.clear();
    setup(cs_Vtt_Equipe, "BF", "VTT");
    entry(); // no team: named, but the series stays complete
    QStringList lines;
    EXPECT_TRUE(check(&lines).serie.complete);
    EXPECT_TRUE(lines.contains(QStringLiteral("Aucune equipe : NOM1 P1")));
    // Once an entry belongs to a team, its lack of a performance does make the series incomplete.
    // The teamless entry is still in the list.
    rInscription &team = entry();
    team.equipe.id = 4;
    team.equipe.nom = QStringLiteral("Rouges");
    // Emptied so that the next expectation can only be met by the second check.
    lines.clear();
    EXPECT_FALSE(check(&lines).serie.complete);
    EXPECT_TRUE(lines.contains(QStringLiteral("Performance : NOM2 P2 - équipe : Rouges")));
}

TEST_F(PerfsFilledTest, ClimbingNamesEachMissingRouteWithTheRopeTeam)
{
    setup(cs_Escalade, "BF", "Difficulté");
    param("ESCALADE_DIFFICULTE", 1);
    param("ESCALADE_BLOC", 0);
    param("ESCALADE_VITESSE", 0);
    // Two routes are counted, so only voie_1 and voie_2 matter. The first keeps its initial value
    // and is not named; the -1 set below is what marks a route as lacking a result.
    param("ESCALADE_NB_VOIES", 2);
    rInscription &r = entry();
    r.equipe.id = 3;
    r.equipe.nom = QStringLiteral("Cordée A");
    escaladeOf(r).voie_2.valeur = -1;
    escaladeOf(r).voie_3.valeur = -1; // beyond the number of routes
    QStringList lines;
    EXPECT_FALSE(check(&lines).serie.complete);
    EXPECT_EQ(lines.filter(QStringLiteral("VOIE")),
              QStringList{QStringLiteral("DIFFICULTE - VOIE 2 : NOM1 P1 - cordée : Cordée A")});
    EXPECT_TRUE(lines.contains(QStringLiteral("Type d'épreuve : DIFFICULTE")));
}

TEST_F(PerfsFilledTest, RacketAlwaysIncompleteAndKindsWithoutCheck)
{
    setup(cs_Raquette_Badminton, "BF", "Matchs");
    // The series is enabled but incomplete even with no entry in the list.
    EXPECT_EQ(flags(check()), (Flags{1, 0, 0, 0, 0, 0}));

    // no check for the kind: nothing enabled; a developer note in debug mode only
    sportHooks().rules.erase(cs_Raquette_Badminton);
    igSession.mode_debug = true;
    const recCompletelyPerformanceFilled r = check();
    EXPECT_TRUE(r.calculated);
    EXPECT_EQ(flags(r), (Flags{0, 0, 0, 0, 0, 0}));
    EXPECT_EQ(dialogs.messages.size(), 1);

    // no championship: nothing computed
    l->iChampionnat.data.identifiant = EMPTY_INT_ID;
    // Here the calculated flag itself is false, which tells a check that did not run from one that
    // found nothing enabled.
    EXPECT_FALSE(check().calculated);
}

TEST_F(PerfsFilledTest, LinesGoToTheViewerOnlyWhenAskedAndIncomplete)
{
    setup(cs_NatationCriterium, "Criterium BM", "50m NL");
    entry();
    QString prefix;
    int shown = 0;
    // Counts the calls and keeps the prefix instead of displaying anything; both variables are
    // captured by reference.
    setFeedbacksViewer([&](const QString &, const QString &p, const QStringList &) {
        prefix = p;
        ++shown;
    });
    check(nullptr, false);
    EXPECT_EQ(shown, 0);
    check(nullptr, true);
    EXPECT_EQ(shown, 1);
    EXPECT_EQ(prefix, QStringLiteral("competition_completely_filled"));
    // With the swimmer's time filled in, the display is still asked for but the counter must stay
    // at 1.
    natationOf(l->item(0)->data).serie.perf = 3500;
    check(nullptr, true);
    EXPECT_EQ(shown, 1);
}

// Needs neither database nor rules, as the line is built from the entry alone.
TEST(PerfsFilledLine, EntryLineNamesRelayAndTeam)
{
    TInscription i;
    rInscription &r = i.data;
    r.eleve.nom = QStringLiteral("MARTIN");
    r.eleve.prenom = QStringLiteral("Léa");
    // An empty label also drops the separator after it, and asking for the team adds nothing while
    // the entry has none.
    EXPECT_EQ(perfsFilledEntryLine(i, QString(), true), QStringLiteral("MARTIN Léa"));
    r.competition.is_relais = true;
    r.relais.nom = QStringLiteral("Relais 1");
    r.equipe.id = 2;
    r.equipe.nom = QStringLiteral("Bleus");
    // The relay is named in both cases, but the team appears only when the last argument asks for
    // it.
    EXPECT_EQ(perfsFilledEntryLine(i, QStringLiteral("QUALIF"), false),
              QStringLiteral("QUALIF : MARTIN Léa - relais : Relais 1"));
    EXPECT_EQ(perfsFilledEntryLine(i, QStringLiteral("QUALIF"), true),
              QStringLiteral("QUALIF : MARTIN Léa - relais : Relais 1 - équipe : Bleus"));
}

} // namespace
