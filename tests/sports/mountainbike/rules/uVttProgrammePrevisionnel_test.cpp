// The planned programme on a real database: one item per enabled event kind
// of each day (one per day for teams) with the times of the day parameters,
// stored times read back, and the moments written, read, keyed apart when
// made in the same second, and deleted; schedule texts, malformed ones too.

#include "core/aJourneesParametres.h"
#include "core/aProgrammesPrevisionnels.h"
#include "core/uClock.h"
#include "rules/uEpreuvesParametres.h"
#include "sports/mountainbike/rules/uVttProgrammePrevisionnel.h"
#include "support/InscriptionsFixture.h"
#include "support/SportKinds.h"

#include <gtest/gtest.h>

namespace {

// Builds planned programmes from a database that the test fills, then checks the items, stored
// times and moments they give back. create() reads the store when called, so a test that has
// written something makes a new programme to see it. item() and items() flatten a programme into
// short strings in its own order, so one list comparison covers names, days, kinds, times and
// sorting. The last test needs no database: it runs the text of a moment's schedule through its
// reader and its writer.
class VttProgrammeTest : public TInscriptionsTest {
protected:
    void SetUp() override { TInscriptionsTest::SetUp(); }
    // The kind appears as its enum number, and minutes are padded to two digits but hours are not:
    // 8 h 0 gives "8:00".
    static QString item(const TVttIndividuelProgrammePrevisionnel &p, int i)
    {
        const auto &e = *p.epreuves.object(i);
        return QStringLiteral("%1/%2/%3 %4:%5-%6:%7")
            .arg(e.competition.nom)
            .arg(e.journee.numero)
            .arg(int(e.type_epreuve))
            .arg(e.horaires.debut.heure)
            .arg(e.horaires.debut.minute, 2, 10, QLatin1Char('0'))
            .arg(e.horaires.fin.heure)
            .arg(e.horaires.fin.minute, 2, 10, QLatin1Char('0'));
    }
    static QStringList items(const TVttIndividuelProgrammePrevisionnel &p)
    {
        QStringList l;
        for (int i = 0; i < p.epreuves.count(); ++i)
            l << item(p, i);
        return l;
    }
};

TEST_F(VttProgrammeTest, ItemsOfEachEnabledKindWithTheirTimes)
{
    championnat(cs_Vtt_Individuel);
    epreuve(1, QStringLiteral("Benjamins"), 1, QStringLiteral("VTT"));
    // Minimes has an event and a pair like Benjamins, but its three kinds are switched off below,
    // so it must add no item.
    epreuve(2, QStringLiteral("Minimes"), 1, QStringLiteral("VTT"), QString(), 1, QDate(2025, 5, 15));
    paire(1, 1, CAT_B, GENRE_G);
    paire(2, 1, CAT_B, GENRE_G);
    TEpreuvesParametres::updateParametre(S, 1, 1, QStringLiteral("VTT_INDIVIDUEL_DENIVELE_ENABLED"), 0);
    for (const char *k :
         {"VTT_INDIVIDUEL_TRIAL_ENABLED", "VTT_INDIVIDUEL_DENIVELE_ENABLED", "VTT_INDIVIDUEL_CROSS_ENABLED"})
        TEpreuvesParametres::updateParametre(S, 2, 1, QLatin1String(k), 0);
    // the cross of the first day starts at 8:30, a minute that does not read counts 0
    insertOrUpdateJourneeParametre(S, 1, 1, 1, 3, PARAM_VTT_INDIVIDUEL_HORAIRE_DEBUT_H, QStringLiteral("8"));
    insertOrUpdateJourneeParametre(S, 1, 1, 1, 3, PARAM_VTT_INDIVIDUEL_HORAIRE_FIN_M, QStringLiteral("x"));
    auto p = TVttIndividuelProgrammePrevisionnel::create();
    // Benjamins keeps the cross (2) and the trial (0). The cross has a stored start hour of 8 and
    // the trial the default 9:00, so the cross comes first: items follow their start time, not the
    // number of their kind.
    EXPECT_EQ(items(*p),
              QStringList({QStringLiteral("Benjamins/1/2 8:00-10:00"), QStringLiteral("Benjamins/1/0 9:00-10:00")}));
    EXPECT_EQ(p->getOrdrePP(1, 1, 1, te_trial).ordre, 1);
    EXPECT_EQ(p->getOrdrePP(1, 1, 1, te_speciale).ordre, EMPTY_INT_ID);
    ASSERT_NE(p->getEpreuve(1, 1, 1, te_cross), nullptr);

    // A copy is edited, so p keeps its old times and only insertOrUpdate() can carry the new ones
    // to the store.
    TVttIndividuelProgrammePrevisionnel_Epreuve cross = *p->getEpreuve(1, 1, 1, te_cross);
    cross.horaires.debut = {13, 5};
    cross.horaires.fin = {14, 45};
    ASSERT_TRUE(cross.insertOrUpdate());
    // Now starting at 13:05, after the trial's 9:00, the cross has moved from index 0 to index 1.
    EXPECT_EQ(item(*TVttIndividuelProgrammePrevisionnel::create(), 1), QStringLiteral("Benjamins/1/2 13:05-14:45"));

    // teams: one item per day, whatever the kinds
    championnat(cs_Vtt_Equipe, 11);
    epreuve(3, QStringLiteral("Collèges"), 1, QStringLiteral("VTT"), QString(), 1, QDate(2025, 5, 14), 11);
    epreuve(3, QStringLiteral("Collèges"), 1, QStringLiteral("VTT"), QString(), 2, QDate(2025, 5, 15), 11);
    paire(3, 1, CAT_B, GENRE_G);
    for (const char *k :
         {"VTT_INDIVIDUEL_TRIAL_ENABLED", "VTT_INDIVIDUEL_DENIVELE_ENABLED", "VTT_INDIVIDUEL_CROSS_ENABLED"})
        TEpreuvesParametres::updateParametre(S, 3, 1, QLatin1String(k), 0);
    EXPECT_EQ(items(*TVttEquipeProgrammePrevisionnel::create()),
              QStringList({QStringLiteral("Collèges/1/3 9:00-10:00"), QStringLiteral("Collèges/2/3 9:00-10:00")}));
}

TEST_F(VttProgrammeTest, MomentsWrittenReadBackAndDeleted)
{
    championnat(cs_Vtt_Individuel);
    auto p = TVttIndividuelProgrammePrevisionnel::create();
    const TDateTime jour = TDateTime::fromDate(QDate(2025, 5, 14));
    auto *repas = p->addMoments(QStringLiteral(" Repas "), jour, 12, 30, 13, 30);
    auto *podium = p->addMoments(QStringLiteral("Podium"), jour, 16, 0, 16, 30);
    ASSERT_TRUE(repas && podium);
    // two moments of the same second each keep a row of their own
    EXPECT_NE(repas->id, podium->id);
    const auto rows = getPPrevisionnelsMoments(S, CHAMPIONNAT);
    ASSERT_EQ(rows.size(), 2);
    // The order of the rows is not relied on: either one may hold the meal.
    EXPECT_TRUE(rows.at(0).detail == QStringLiteral("D:14/05/2025;S:1230;E:1330") ||
                rows.at(1).detail == QStringLiteral("D:14/05/2025;S:1230;E:1330"));

    auto relu = TVttIndividuelProgrammePrevisionnel::create();
    ASSERT_EQ(relu->moments.count(), 2);
    const auto &m = *relu->moments.object(0);
    EXPECT_EQ(QList<QString>({m.description, m.id}), QList<QString>({QStringLiteral("Repas"), repas->id}));
    EXPECT_EQ(QList<int>({m.horaires.debut.heure, m.horaires.debut.minute, m.horaires.fin.heure}),
              QList<int>({12, 30, 13}));
    EXPECT_EQ(m.horaires.date.toDate(), QDate(2025, 5, 14));

    EXPECT_TRUE(relu->deleteMoments(repas->id));
    // An unknown id returns true as well; the single row left of two shows that it removed nothing
    // more.
    EXPECT_TRUE(relu->deleteMoments(QStringLiteral("inconnu")));
    EXPECT_EQ(getPPrevisionnelsMoments(S, CHAMPIONNAT).size(), 1);
}

TEST(VttMomentsTest, ScheduleTexts)
{
    struct Case {
        const char *detail;
        QDate date;
        int dh, dm, fh, fm;
    };
    // A part that is absent or does not read counts as zero, or as no date: 31 February gives a
    // null date and S:x9 gives 0:00. A lone digit is an hour, so E:1 is 1:00. The unknown key Z is
    // passed over and the E after it still read.
    const Case cases[] = {
        {"D:01/06/2025;S:0905", QDate(2025, 6, 1), 9, 5, 0, 0},
        {"", QDate(), 0, 0, 0, 0},
        {"D:31/02/2025;S:x9;E:1", QDate(), 0, 0, 1, 0},
        {"Z:1;E:2359", QDate(), 0, 0, 23, 59},
    };
    for (const Case &c : cases) {
        TVttIndividuelProgrammePrevisionnel_Moment m;
        // Starting from 7:07 proves that a text without a readable S overwrites the old time with
        // 0:00 instead of leaving it.
        m.horaires.debut = {7, 7};
        fillMomentHoraires(QString::fromUtf8(c.detail), m);
        EXPECT_EQ(m.horaires.date.isNull() ? QDate() : m.horaires.date.toDate(), c.date) << c.detail;
        EXPECT_EQ(
            QList<int>({m.horaires.debut.heure, m.horaires.debut.minute, m.horaires.fin.heure, m.horaires.fin.minute}),
            QList<int>({c.dh, c.dm, c.fh, c.fm}))
            << c.detail;
    }
    // Keys without a value are still written: D: stays empty and the unset end becomes 0000.
    recVttIndividuelProgrammePrevisionnelHoraires h;
    h.debut = {9, 5};
    EXPECT_EQ(generateMomentHoraires(h), QStringLiteral("D:;S:0905;E:0000"));
}

} // namespace
