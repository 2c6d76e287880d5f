// The athletics round manager: who goes on to the semi-final and the final
// of each event from the results in an entry list, with the rounds mode and
// qualifier numbers stored for the event; heat winners, the best 800 m
// runner of each heat, relays, and the clearing of rounds no longer open.

#include "core/aCompetitionsParametres.h"
#include "core/aResultats.h"
#include "core/uTools.h"
#include "rules/rgTourManager.h"
#include "sports/athletics/rules/rgAthleTourManager.h"
#include "sports/athletics/rules/uAthlePleinAirResultatCodes.h"
#include "support/InscriptionsFixture.h"
#include "support/SportKinds.h"

#include <gtest/gtest.h>

namespace {

struct TTourEvent {
    QString competition;
    QString epreuve;
    QString groupe;
};

class TourManagerTest : public TInscriptionsTest {
protected:
    std::unique_ptr<TInscriptions> l = TBusinessClass::createEmpty<TInscriptions>();
    QHash<QPair<int, int>, TTourEvent> events;

    void SetUp() override
    {
        TInscriptionsTest::SetUp();
        championnat(cs_AthlePleinAir_CJ);
    }

    // An event in the database with its rounds mode and qualifier numbers.
    void event(int competition, const char *competitionLib, int epreuveId, const char *epreuveLib, const char *groupe,
               int mode, int demi, int finale)
    {
        const TTourEvent e{QString::fromUtf8(competitionLib), QString::fromUtf8(epreuveLib), QString::fromUtf8(groupe)};
        epreuve(competition, e.competition, epreuveId, e.epreuve, e.groupe);
        events.insert({competition, epreuveId}, e);
        setCompetitionParametre(S, competition, epreuveId, COMP_PARAM_NOMBRE_TOURS, QString::number(mode));
        setCompetitionParametre(S, competition, epreuveId, QStringLiteral("QUALIFIES_DEMI"), QString::number(demi));
        setCompetitionParametre(S, competition, epreuveId, QStringLiteral("QUALIFIES_FINALE"), QString::number(finale));
    }

    // An active entry (identifier = its rank in the list, from 1) with a series result.
    rInscription &entry(int competition, int epreuveId, int performance, int heat = 1)
    {
        auto i = std::make_unique<TInscription>();
        rInscription &r = i->data;
        r.identifiant = l->count() + 1;
        r.structure.numec = S;
        r.eleve.numec_eleve = QStringLiteral("N%1").arg(r.identifiant, 3, 10, QLatin1Char('0'));
        const TTourEvent e = events.value({competition, epreuveId});
        r.competition.id = competition;
        r.competition.libelle = e.competition;
        r.epreuve.id = epreuveId;
        r.epreuve.libelle = e.epreuve;
        r.groupes = e.groupe;
        r.journee.numero = 1;
        r.flag_actif = INSCRIPTION_ETAT_ACTIVE;
        r.tours.serie.performance = performance;
        r.tours.serie.serie = heat;
        return l->list.add(std::move(i))->data;
    }

    static QStringList ids(std::initializer_list<int> list)
    {
        QStringList out;
        for (int n : list)
            out << QString::number(n);
        return out;
    }

    template <class M = TTourManager_AthlePleinAir> std::unique_ptr<M> managed()
    {
        auto m = std::make_unique<M>();
        m->manage(*l);
        return m;
    }
    static const TTourManagerCompetition &item(TTourManagerBase &m, int competition = 1, int epreuveId = 1)
    {
        return *m.getCompetitionWith(competition, epreuveId, false, 1);
    }
};

TEST_F(TourManagerTest, RoundsModeDecidesWhichListsFill)
{
    const struct {
        int mode, demi, finale;
        QStringList expectedDemi, expectedFinale;
    } rows[] = {
        {0, 8, 8, {}, {}},
        // the 8 fastest in order; no semi-final
        {1, 9, 8, {}, ids({1, 2, 3, 4, 5, 6, 7, 8})},
        // no semi-final results yet: nobody in the final
        {2, 9, 8, ids({1, 2, 3, 4, 5, 6, 7, 8, 9}), {}},
        // a mode outside 0 to 2 opens nothing
        {3, 9, 8, {}, {}},
        {-1, 9, 8, {}, {}},
    };
    for (const auto &row : rows) {
        l->list.clear();
        event(1, "CJG", 1, "100M", "VITESSE", row.mode, row.demi, row.finale);
        // entered slowest first: the order of the lists is the order of the times
        for (int k = 12; k >= 1; --k)
            entry(1, 1, 1200 + 10 * k).identifiant = k;
        auto m = managed();
        EXPECT_EQ(item(*m).demi_finale.qualifies, row.expectedDemi) << row.mode;
        EXPECT_EQ(item(*m).finale.qualifies, row.expectedFinale) << row.mode;
        if (row.mode == 0) {
            EXPECT_EQ(m->getNiveauQualification(QStringLiteral("1"), 1, 1, 1), tm_None);
        }
    }
}

TEST_F(TourManagerTest, SeriesHeatWinnersGoToTheSemiFinalFirst)
{
    const struct {
        int demi;
        QStringList expected;
    } rows[] = {
        // the three winners (1 in 12.00, 5 in 12.40, 9 in 13.00) first, then six by time
        {9, ids({1, 5, 9, 2, 3, 4, 6, 7, 8})},
        // more winners than places: all of them, nobody else
        {2, ids({1, 5, 9})},
    };
    for (const auto &row : rows) {
        l->list.clear();
        event(1, "CJG", 1, "100M", "VITESSE", 2, row.demi, 8);
        for (int perf : {1200, 1210, 1220, 1230})
            entry(1, 1, perf, 1);
        for (int perf : {1240, 1250, 1260, 1270})
            entry(1, 1, perf, 2);
        for (int perf : {1300, 1310, 1320, 1330})
            entry(1, 1, perf, 3);
        auto m = managed();
        EXPECT_EQ(item(*m).demi_finale.qualifies, row.expected) << row.demi;
    }
}

TEST_F(TourManagerTest, FieldEventsTakeTheGreatestMarksAndNoHeatWinners)
{
    event(1, "CJG", 1, "LONGUEUR", "SAUTS", 2, 2, 1);
    entry(1, 1, 450, 1);
    entry(1, 1, 520, 1);
    entry(1, 1, 480, 2); // a group of its own, but jumps have no heat winners
    entry(1, 1, 470, 2);
    auto m = managed();
    EXPECT_EQ(item(*m).demi_finale.qualifies, ids({2, 3}));
}

TEST_F(TourManagerTest, OnlyCleanResultsQualify)
{
    event(1, "CJG", 1, "100M", "VITESSE", 1, 0, 8);
    entry(1, 1, 1100).tours.serie.etat = PARTICIPANT_ETAT_DISQUALIFIE; // 1: fastest, but disqualified
    entry(1, 1, 1110).tours.serie.etat = PARTICIPANT_ETAT_ABANDON;     // 2
    entry(1, 1, 0);                                                    // 3: no time
    entry(1, 1, 1120).flag_actif = INSCRIPTION_ETAT_DESACTIVE;         // 4
    entry(1, 1, 1300);                                                 // 5
    entry(1, 1, 1250);                                                 // 6
    auto m = managed();
    EXPECT_EQ(item(*m).finale.qualifies, ids({6, 5}));
    EXPECT_EQ(m->getNiveauQualification(QStringLiteral("1"), 1, 1, 1), tm_None);
    EXPECT_EQ(m->getNiveauQualification(QStringLiteral("6"), 1, 1, 1), tm_finale);
}

TEST_F(TourManagerTest, TiesAtTheLastPlaceGoByPriorityElseBothGoIn)
{
    const struct {
        int finalistes, prioriteA, prioriteB;
        QStringList expected;
    } rows[] = {
        {2, 0, 0, ids({1, 2, 3})}, // equal at the last place: both share it and both go in
        {2, 2, 1, ids({1, 3})},    // the lower priority wins the place
        {3, 0, 0, ids({1, 2, 3})}, // a tie inside the places changes nothing
        {1, 0, 0, ids({1})},
    };
    for (const auto &row : rows) {
        l->list.clear();
        event(1, "CJG", 1, "100M", "VITESSE", 1, 0, row.finalistes);
        entry(1, 1, 1200);
        entry(1, 1, 1210).tours.serie.exaequo_priorite = row.prioriteA;
        entry(1, 1, 1210).tours.serie.exaequo_priorite = row.prioriteB;
        entry(1, 1, 1220);
        auto m = managed();
        EXPECT_EQ(item(*m).finale.qualifies, row.expected) << row.finalistes << row.prioriteA << row.prioriteB;
    }
}

TEST_F(TourManagerTest, ThreeRoundFinalTakesSemiFinalistsAndSemiHeatWinnersFirst)
{
    event(1, "CJG", 1, "100M", "VITESSE", 2, 4, 3);
    // series: 1 to 6, one heat; 1 to 4 go to the semi-final
    for (int perf : {1200, 1210, 1220, 1230, 1240, 1250})
        entry(1, 1, perf, 1);
    const struct {
        int index, perf, heat;
    } demi[] = {{0, 1190, 1}, {1, 1180, 1}, {2, 1250, 2}, {3, 1260, 2}, {4, 1000, 1}};
    for (const auto &d : demi) {
        recInscriptionTourValues &v = l->item(d.index)->data.tours.demi;
        v.performance = d.perf;
        v.serie = d.heat;
    }
    auto m = managed();
    EXPECT_EQ(item(*m).demi_finale.qualifies, ids({1, 2, 3, 4}));
    // winners of semi heats 1 (2) and 2 (3), then the best other (1); 5 was
    // not a semi-finalist however fast its semi-final time
    EXPECT_EQ(item(*m).finale.qualifies, ids({2, 3, 1}));
    EXPECT_EQ(m->getNiveauQualification(QStringLiteral("4"), 1, 1, 1), tm_demi);
    EXPECT_EQ(m->getNiveauQualification(QStringLiteral("5"), 1, 1, 1), tm_None);
}

TEST_F(TourManagerTest, IndoorSprintFinalTakesTheFirstTwoOfEachSemiHeat)
{
    championnat(cs_AthleIndoor);
    event(1, "BF", 1, "60m", "GROUPE I", 2, 12, 8);
    for (int k = 0; k < 12; ++k)
        entry(1, 1, 900 + k, 1);
    for (int k = 0; k < 12; ++k) {
        recInscriptionTourValues &v = l->item(k)->data.tours.demi;
        // semi heat 1 is the fast one
        v.serie = k < 6 ? 1 : 2;
        v.performance = (k < 6 ? 800 : 900) + k % 6;
    }
    auto m = managed<TTourManager_AthleIndoor>();
    EXPECT_EQ(item(*m).finale.qualifies, ids({1, 2, 7, 8, 3, 4, 5, 6}));
}

// Two semi-finalists tied on the last place their heat sends on share it: both go to the final, however
// full the heat winners already made it.
TEST_F(TourManagerTest, RunnersTiedForTheirHeatsLastPlaceBothGoOn)
{
    championnat(cs_AthleIndoor);
    event(1, "BG", 1, "50m haies", "GROUPE II", 2, 12, 6);
    const struct {
        int heat, perf;
    } demi[] = {{1, 900}, {1, 930}, {1, 930}, {2, 910}, {2, 920}, {2, 940}, {3, 905}, {3, 915}, {3, 950}};
    for (const auto &d : demi) {
        rInscription &r = entry(1, 1, 1000, 1);
        r.tours.demi.serie = d.heat;
        r.tours.demi.performance = d.perf;
    }
    auto m = managed<TTourManager_AthleIndoor>();
    EXPECT_EQ(item(*m).finale.qualifies, ids({1, 7, 4, 8, 5, 2, 3}));
    // a priority given by the jury splits them
    l->item(2)->data.tours.demi.exaequo_priorite = 1;
    m = managed<TTourManager_AthleIndoor>();
    EXPECT_EQ(item(*m).finale.qualifies, ids({1, 7, 4, 8, 5, 2}));
}

TEST_F(TourManagerTest, Best800mRunnerOfEachHeatComesFirstInTheFinal)
{
    event(1, "CJF", 1, "800M", "DISTANCE", 1, 0, 3);
    entry(1, 1, 23000, 1);                                             // 1
    entry(1, 1, 23100, 1);                                             // 2
    entry(1, 1, 23200, 1);                                             // 3
    entry(1, 1, 24100, 2);                                             // 4
    entry(1, 1, 24000, 2);                                             // 5: best of heat 2
    entry(1, 1, 22000, 2).tours.serie.etat = PARTICIPANT_ETAT_ABANDON; // 6: no heat winner with a state
    auto m = managed();
    EXPECT_EQ(item(*m).finale.qualifies, ids({1, 5, 2}));
}

TEST_F(TourManagerTest, RelayIsQualifiedOnceUnderItsTeamAndRelayKey)
{
    event(1, "CJG", 1, "4X100M", "RELAIS", 1, 0, 2);
    const auto member = [this](int perf, int equipe, int relais, int correct) {
        rInscription &r = entry(1, 1, perf);
        r.competition.is_relais = true;
        r.equipe.id = equipe;
        r.relais.id = relais;
        r.relais.is_correct_relais = correct;
    };
    for (int k = 0; k < 4; ++k)
        member(5000, 7, 3, RELAIS_CORRECT);
    member(4800, 8, 4, RELAIS_INCORRECT); // fastest, but not a correct relay
    for (int k = 0; k < 4; ++k)
        member(5100, 12, 45, RELAIS_CORRECT);
    auto m = managed();
    EXPECT_EQ(item(*m).finale.qualifies, (QStringList{"0000700003", "0001200045"}));
    EXPECT_EQ(TTourManagerBase::getIdentifiantRelais(7, 0), EMPTY_VALUE);

    // a relay never verified is a programming error
    l->item(0)->data.relais.is_correct_relais = RELAIS_INDEFINI;
    EXPECT_TRUE(raisedText([&] { managed(); }).startsWith(QStringLiteral("NOTE DEVELOPPEUR")));
}

TEST_F(TourManagerTest, SelectionLimitsToOneEventAndEachRunStartsAfresh)
{
    event(1, "CJG", 1, "100M", "VITESSE", 1, 0, 1);
    event(2, "CJF", 2, "100M", "VITESSE", 1, 0, 1);
    entry(1, 1, 1200);
    entry(2, 2, 1300);
    TTourManager_AthlePleinAir m;
    m.manageForEpreuve(*l, 2, 1, 2);
    EXPECT_EQ(m.getNiveauQualification(QStringLiteral("2"), 1, 2, 2), tm_None); // another day
    EXPECT_EQ(m.getNiveauQualification(QStringLiteral("2"), 2, 1, 2), tm_finale);
    EXPECT_EQ(m.getNiveauQualification(QStringLiteral("1"), 1, 1, 1), tm_None);
    m.manage(*l);
    m.manage(*l);
    EXPECT_EQ(m.getNiveauQualification(QStringLiteral("1"), 1, 1, 1), tm_finale);
    EXPECT_EQ(item(m, 2, 2).finale.qualifies, ids({2}));
}

TEST_F(TourManagerTest, EmptySelectionAndUnknownGroup)
{
    event(1, "CJG", 1, "100M", "VITESSE", 2, 8, 8);
    TTourManager_AthlePleinAir m;
    m.manage(*l); // no entry at all
    EXPECT_TRUE(m.competitions.empty());
    entry(1, 1, 1200);
    m.manageForEpreuve(*l, 1, 2, 1); // a day without entries
    EXPECT_TRUE(m.competitions.empty());
    EXPECT_EQ(m.getNiveauQualification(QStringLiteral("1"), 1, 2, 1), tm_None);

    // a race group the classification does not know reaches the caller
    event(2, "CJG", 2, "200M", "SPRINT", 2, 8, 8);
    entry(2, 2, 2500);
    EXPECT_TRUE(raisedText([&] { managed(); }).startsWith(QStringLiteral("Le groupe d'épreuves « ")));
}

TEST_F(TourManagerTest, QualificationByRoundWithAndWithoutManager)
{
    event(1, "CJG", 1, "100M", "VITESSE", 2, 2, 1);
    entry(1, 1, 1200).tours.demi.performance = 1190; // 1: semi-final and final
    entry(1, 1, 1210).tours.demi.performance = 1250; // 2: semi-final only
    entry(1, 1, 1220);                               // 3: out
    auto m = managed();
    const struct {
        int index, tour;
        bool expected;
    } rows[] = {{2, COMMON_TOUR_SERIE, true}, {0, COMMON_TOUR_DEMI, true},    {0, COMMON_TOUR_FINALE, true},
                {1, COMMON_TOUR_DEMI, true},  {1, COMMON_TOUR_FINALE, false}, {2, COMMON_TOUR_DEMI, false}};
    for (const auto &row : rows)
        EXPECT_EQ(athlePleinAirIsQualifieWith(*l->item(row.index), row.tour, m.get(), 2, 1, 2), row.expected)
            << row.index << " " << row.tour;

    // without a manager the places decide
    l->item(1)->data.tours.serie.place = 2;
    l->item(2)->data.tours.serie.place = 3;
    EXPECT_TRUE(athlePleinAirIsQualifieWith(*l->item(1), COMMON_TOUR_DEMI, nullptr, 2, 1, 2));
    EXPECT_FALSE(athlePleinAirIsQualifieWith(*l->item(2), COMMON_TOUR_DEMI, nullptr, 2, 1, 2));
}

TEST_F(TourManagerTest, ClearingKeepsOnlyTheRoundsTheLevelOpens)
{
    event(1, "CJG", 1, "100M", "VITESSE", 2, 2, 1);
    const struct {
        enumTourManager niveau;
        bool demiKept, finaleKept;
    } rows[] = {{tm_finale, true, true}, {tm_demi, true, false}, {tm_None, false, false}};
    for (const auto &row : rows) {
        l->list.clear();
        rInscription &r = entry(1, 1, 1200);
        r.tours.demi.performance = 1190;
        r.tours.finale.performance = 1180;
        resultat(r.eleve.numec_eleve, 1, 1, TYPE_RESULTAT_ATHLE_PLEIN_AIR_INT_DEMI_PERFS, 1190);
        resultat(r.eleve.numec_eleve, 1, 1, TYPE_RESULTAT_ATHLE_PLEIN_AIR_INT_FINALE_PERFS, 1180);
        resultat(r.eleve.numec_eleve, 1, 1, TYPE_RESULTAT_ATHLE_PLEIN_AIR_INT_QUALIF_PERFS, 1200);
        TTourManager_AthlePleinAir m;
        m.clearResultats(*l->item(0), row.niveau);
        const auto stored = [&](int code) { return existResultat(r.eleve.numec_eleve, S, 1, 1, code); };
        EXPECT_EQ(stored(TYPE_RESULTAT_ATHLE_PLEIN_AIR_INT_DEMI_PERFS), row.demiKept) << row.niveau;
        EXPECT_EQ(stored(TYPE_RESULTAT_ATHLE_PLEIN_AIR_INT_FINALE_PERFS), row.finaleKept) << row.niveau;
        EXPECT_TRUE(stored(TYPE_RESULTAT_ATHLE_PLEIN_AIR_INT_QUALIF_PERFS));
        EXPECT_EQ(r.tours.demi.performance, row.demiKept ? 1190 : 0);
        EXPECT_EQ(r.tours.finale.performance, row.finaleKept ? 1180 : 0);
    }
}

TEST_F(TourManagerTest, DisplayListsEachEventsQualified)
{
    event(1, "CJG", 1, "100M", "VITESSE", 1, 0, 1);
    entry(1, 1, 1200);
    QStringList shown;
    QString prefix;
    setFeedbacksViewer([&](const QString &, const QString &p, const QStringList &lines) {
        prefix = p;
        shown = lines;
    });
    auto m = managed();
    const QStringList lines = m->displayManagment();
    setFeedbacksViewer(nullptr);
    EXPECT_EQ(prefix, QStringLiteral("TOUR"));
    EXPECT_EQ(shown, lines);
    ASSERT_EQ(lines.size(), 5);
    EXPECT_EQ(lines[0], QStringLiteral("1 - 1"));
    EXPECT_TRUE(lines[1].startsWith(QStringLiteral("Configuration : ")));
    EXPECT_EQ(lines.mid(2), (QStringList{"Demi", "Finale", "  1"}));
}

} // namespace
