// The planned passage schedule: the worked example of two routes with a
// moment, moments at position 0, beyond the routes or sharing a slot, the
// order keys, and the clock past midnight.

#include "EscaladeFixture.h"
#include "rules/uEpreuvesParametres.h"
#include "sports/climbing/rules/rgEscaladePassagesPrevisionnels.h"
#include "support/SportKinds.h"

#include <gtest/gtest.h>

namespace {

class EscaladePassagesTest : public TInscriptionsTest {
protected:
    TEscaladeMemory m;
    TJourneesParametres journees;

    void SetUp() override
    {
        TInscriptionsTest::SetUp();
        championnat(cs_Escalade);
        epreuve(1, QStringLiteral("C1"), 1, QStringLiteral("E1"));
        for (auto [key, value] : {std::pair{"ESCALADE_NB_VOIES", 2}, {"ESCALADE_BLOC", 0}, {"ESCALADE_VITESSE", 0}})
            TEpreuvesParametres::updateParametre(S, 1, 1, QLatin1String(key), value);
    }
    TJourneeParametres &difficulte()
    {
        return *journees.getJourneeParametres(1, 1, 1, JOURNEE_PARAM_ESCALADE_MODE_DIFFICULTE);
    }
    void moment(int position, int perimetre, const QString &description)
    {
        difficulte().addMoment(PARAM_ESCALADE_PERIODES_ + QString::number(difficulte().parametres.moments.count()),
                               escaladeMomentToStr(description, position, perimetre));
    }
    // A, B, C with those lead orders (0: none)
    const TRgEscaladePassagesPrevisionnelsCompetitions &calcule(TRgEscaladePassagesPrevisionnels &pp, int a, int b,
                                                                int c)
    {
        m.cordees({{"A1", "G", 1}, {"B1", "G", 2}, {"C1", "G", 3}});
        const int ordres[] = {a, b, c};
        for (int id = 1; id <= 3; ++id)
            m.c.getCordeeEx(1, 1, 1, id)->passages.difficulte = ordres[id - 1];
        TEpreuvesParametres p;
        p.initialiseCurrentChampionnat();
        pp.initWith(m.c, -9999, -9999, -9999, false, p, true, true, true, &journees);
        for (const auto &g : pp.competitions)
            if (g->mode == mcp_Voie)
                return *g;
        throw std::logic_error("no lead schedule");
    }
    // "period start route1 route2" of each period, a moment as its text, a rope team as its climber's name
    static QStringList table(const TRgEscaladePassagesPrevisionnelsCompetitions &g)
    {
        QStringList l;
        for (const auto &[n, p] : g.periodes) {
            QStringList row{QString::number(n), p->horaire.start};
            for (int k = 1; k <= 2; ++k)
                row << (p->p(k).special.state ? p->p(k).special.texte : p->p(k).e1);
            l << row.join(u'|');
        }
        return l;
    }
};

TEST_F(EscaladePassagesTest, TheWorkedExample)
{
    moment(1, 0, QStringLiteral("Pause"));
    TRgEscaladePassagesPrevisionnels pp;
    const auto &g = calcule(pp, 1, 2, 0);
    EXPECT_EQ(table(g), (QStringList{"0|09:00|NOMA1 PA1|", "1|09:10|Pause|", "2|09:20|NOMB1 PB1|NOMA1 PA1",
                                     "3|09:30|NOMC1 PC1|Pause", "4|09:40||NOMB1 PB1", "5|09:50||NOMC1 PC1"}));
    EXPECT_EQ(g.startHoraire(2), QStringLiteral("09:20"));
    EXPECT_EQ(g.endHoraire(1), QStringLiteral("09:30"));
    EXPECT_EQ(g.startHoraire(3), EMPTY_VALUE);
    EXPECT_EQ(g.sJournee, QStringLiteral("J1 - 14/05/2025"));
    // the disciplines the event has not get their groups, without periods
    EXPECT_EQ(pp.competitions.size(), 3U);
}

TEST_F(EscaladePassagesTest, MomentsAtZeroBeyondTheRoutesAndSharingASlot)
{
    moment(0, 0, QStringLiteral("Accueil"));
    moment(0, 1, QStringLiteral("Photo"));
    moment(0, 3, QStringLiteral("Voie 3 absente"));
    TRgEscaladePassagesPrevisionnels pp;
    const auto &g = calcule(pp, 1, 2, 3);
    EXPECT_EQ(table(g), (QStringList{"0|09:00|Accueil\r\nPhoto|", "1|09:10|NOMA1 PA1|", "2|09:20|NOMB1 PB1|Accueil",
                                     "3|09:30|NOMC1 PC1|NOMA1 PA1", "4|09:40||NOMB1 PB1", "5|09:50||NOMC1 PC1"}));
}

TEST_F(EscaladePassagesTest, OrderKeysTiesByIdAndNoOrderLast)
{
    TRgEscaladePassagesPrevisionnels pp;
    difficulte().parametres.horaire.debut = {23, 50};
    const auto &g = calcule(pp, 0, 4, 4);
    // B and C tie on 4 (B has the smaller id), A has none
    EXPECT_EQ(table(g).mid(0, 3),
              (QStringList{"0|23:50|NOMB1 PB1|", "1|24:00|NOMC1 PC1|", "2|24:10|NOMA1 PA1|NOMB1 PB1"}));
}

// One rope team booked in two places at once is listed with both places and their times; disciplines run one
// after the other are not.
TEST_F(EscaladePassagesTest, ARopeTeamBookedTwiceAtOnceIsListed)
{
    TEpreuvesParametres::updateParametre(S, 1, 1, QStringLiteral("ESCALADE_BLOC"), 1);
    TEpreuvesParametres::updateParametre(S, 1, 1, QStringLiteral("ESCALADE_NB_BLOCS"), 2);
    m.cordees({{"A1", "G", 1}, {"A2", "G", 1}, {"B1", "G", 2}, {"C1", "G", 3}});
    for (int id = 1; id <= 3; ++id) {
        m.c.getCordeeEx(1, 1, 1, id)->passages.difficulte = id;
        m.c.getCordeeEx(1, 1, 1, id)->passages.bloc = id;
    }
    TEpreuvesParametres p;
    p.initialiseCurrentChampionnat();
    TJourneeParametres &blocs = *journees.getJourneeParametres(1, 1, 1, JOURNEE_PARAM_ESCALADE_MODE_BLOC);
    const auto calculer = [&](int heure, int minute) {
        blocs.parametres.horaire.debut = {heure, minute};
        auto pp = std::make_unique<TRgEscaladePassagesPrevisionnels>();
        pp->initWith(m.c, -9999, -9999, -9999, false, p, true, true, false, &journees);
        return pp;
    };

    // both from 9:00: each rope team climbs its first route and its first boulder in the same period
    const auto ensemble = calculer(9, 0);
    const std::vector<recEscaladeConflitPassage> conflits = ensemble->conflits();
    ASSERT_FALSE(conflits.empty());
    const recEscaladeConflitPassage &a = conflits.front();
    EXPECT_EQ(a.cordee, QStringLiteral("Cordée A"));
    EXPECT_EQ(a.grimpeurs, QStringLiteral("NOMA1 PA1 / NOMA2 PA2"));
    EXPECT_EQ(QStringList({a.debut1 + QLatin1Char(' ') + a.lieu1, a.debut2 + QLatin1Char(' ') + a.lieu2}),
              QStringList({QStringLiteral("09:00 DIFFICULTÉS - VOIE 1"), QStringLiteral("09:00 BLOCS - BLOC 1")}));
    const QString message = escaladeConflitsMessage(conflits);
    EXPECT_TRUE(message.contains(QStringLiteral("- Cordée A (NOMA1 PA1 / NOMA2 PA2) : 09:00 en DIFFICULTÉS - VOIE 1 et "
                                                "09:00 en BLOCS - BLOC 1")))
        << message.toStdString();
    EXPECT_TRUE(message.contains(QStringLiteral("Décalez l'horaire de début"))) << message.toStdString();
    // every pair of overlapping places of one rope team, and only those
    for (const recEscaladeConflitPassage &c : conflits)
        EXPECT_NE(c.slot1, c.slot2);

    // the boulders from the end of the lead: no rope team twice at once
    int finVoies = 0;
    for (const auto &g : ensemble->competitions)
        if (g->mode == mcp_Voie)
            finVoies = TRgEscaladePassagesPrevisionnels::fin(*g, 0);
    EXPECT_EQ(finVoies, 9 * 60 + 50); // five periods of ten minutes
    EXPECT_TRUE(calculer(finVoies / 60, finVoies % 60)->conflits().empty());
    EXPECT_EQ(escaladeConflitsMessage({}), QString());
}

} // namespace
