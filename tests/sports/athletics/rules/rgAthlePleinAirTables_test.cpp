// The outdoor points tables on a small fixture file: look-ups through the
// common rules' facade, the ranges the entry window shows, relay categories,
// the store's tables over the file's columns and files that are refused.

#include "model/uSportHooks.h"
#include "sports/athletics/rules/rgAthleCotations.h"
#include "sports/athletics/rules/rgAthlePleinAirInscriptionsHooks.h"
#include "sports/athletics/rules/rgAthlePleinAirTables.h"
#include "support/CurrentKind.h"
#include "support/InscriptionsFixture.h"
#include "support/SportKinds.h"
#include "support/TestDatabase.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

namespace {

// Checks how a performance becomes points by pointing the tables' file path at a small fixture, so
// that the expected numbers hold whatever the shipped file contains. Each test sets the
// championship kind first, because the kind decides which tables are loaded, then asks through the
// static look-ups. The path, the registered hooks and the current championship are state shared by
// the whole process, so they are set before every test and put back after it. Two tests leave the
// shared path aside and build tables directly, from a store in memory or from files written to the
// test folder.
const QString ELEC = QStringLiteral("METHODE_MESURE_ELECTRIQUE");
const QString MANUEL = QStringLiteral("METHODE_MESURE_MANUELLE");

QString fixture()
{
    return testSourceDir() + QStringLiteral("/sports/athletics/rules/cotations_athle_plein_air_test.txt");
}

// Returns the path even when the file cannot be opened, in which case the reader meets a missing
// or older file. The QFile is closed by its destructor on return, so the text is on disk before
// the caller reads it.
QString writeFile(const QString &name, const QString &text)
{
    QString path = QDir(testDataFolder()).filePath(name);
    QFile file(path);
    if (file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        file.write(text.toUtf8());
    return path;
}

// The order in the set-up matters: the tables are registered first, since the last step fetches
// them by family, and the path is changed before the cache is dropped.
class AthlePleinAirTablesTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        registerAthlePleinAirCotationsTables(sportHooks());
        athlePleinAirTablesFichier() = fixture();
        // Tables cached by an earlier test may come from another file; dropping them makes the
        // next look-up read the fixture.
        getAthleCotationsTables(acf_PleinAir)->freeCache();
    }
    void TearDown() override
    {
        resetAthlePleinAirTablesFichier();
        // Registering a null table removes this family's entry, so a later test of the same
        // program does not score through these tables by accident.
        registerAthleCotationsTables(sportHooks(), acf_PleinAir, nullptr);
        resetCurrentChampionnat();
    }
};

// In the BF 50 m column a time earns the points of the row it reaches: 648 and anything faster
// give 50, 1164 still gives 2, and 1165 falls to the floor of 1. A state comes before the time:
// states 1, 2 and 99 give 1 point and state 3 gives 0, even with 648. No time and no state gives
// 0, not the floor.
TEST_F(AthlePleinAirTablesTest, PointsOfAPerformance)
{
    const struct {
        eChampionnatSports kind;
        const char *categorie, *competition, *epreuve;
        int performance;
        const QString &mesure;
        int etat, points;
    } cases[] = {
        {cs_AthlePleinAir_BM, "BF", "BF", "50M", 648, ELEC, 0, 50},
        {cs_AthlePleinAir_BM, "BF", "BF", "50M", 600, ELEC, 0, 50},
        {cs_AthlePleinAir_BM, "BF", "BF", "50M", 1164, ELEC, 0, 2},
        {cs_AthlePleinAir_BM, "BF", "BF", "50M", 1165, ELEC, 0, 1},
        // the 28-point cell holds no height: the next row that has one gives the points
        {cs_AthlePleinAir_BM, "BF", "BF", "Hauteur", 118, ELEC, 0, 27},
        {cs_AthlePleinAir_CJ, "CG", "CJG", "100M", 1030, ELEC, 0, 50},
        // hand-timed: looked up as 10.50 s
        {cs_AthlePleinAir_CJ, "CG", "CJG", "100M", 1030, MANUEL, 0, 48},
        // 59.80 s hand-timed reads 1 min 00.00 s, not 60.00 s
        {cs_AthlePleinAir_CJ, "JG", "CJG", "400M", 5980, MANUEL, 0, 30},
        {cs_AthlePleinAir_BM, "BF", "BF", "50M", 2000, ELEC, 1, 1},
        {cs_AthlePleinAir_BM, "BF", "BF", "50M", 2000, ELEC, 2, 1},
        {cs_AthlePleinAir_BM, "BF", "BF", "50M", 0, ELEC, 99, 1},
        {cs_AthlePleinAir_BM, "BF", "BF", "50M", 648, ELEC, 3, 0},
        {cs_AthlePleinAir_BM, "BF", "BF", "50M", 0, ELEC, 0, 0},
        // no CJ table in a BM championship: the floor
        {cs_AthlePleinAir_BM, "CG", "CJG", "100M", 1030, ELEC, 0, 1},
        // no table scores the 200 m: its column reads 999
        {cs_AthlePleinAir_BM, "MF", "MF", "200M", 2500, ELEC, 0, 1},
        {cs_AthlePleinAir_BM, "MF", "MF", "200M", 999, ELEC, 0, 50},
    };
    for (const auto &c : cases) {
        // Set for each case because BM and CJ rows are mixed in the list and the CJ tables are
        // loaded in a CJ championship alone.
        setCurrentKind(c.kind);
        EXPECT_EQ(TRgAthlePleinAirCotations::getCotation(QLatin1String(c.categorie), QLatin1String(c.competition),
                                                         QLatin1String(c.epreuve), c.performance, c.mesure, c.etat),
                  c.points)
            << c.categorie << " " << c.epreuve << " " << c.performance << " " << c.mesure.toStdString() << " "
            << c.etat;
    }
}

TEST_F(AthlePleinAirTablesTest, RangesTitlesAndTheTablesOfTheKind)
{
    setCurrentKind(cs_AthlePleinAir_BM);
    const struct {
        const char *categorie, *epreuve;
        bool exist;
        // Bounds of the column. For the BF 50 m, bottom is 1071, the value at index 44 and so the
        // 6-point row, not the slowest time that scores: 1164 still earns 2 points.
        int top, bottom;
    } cases[] = {
        {"BF", "50M", true, 648, 1071},
        {"MF", "200M", true, 999, 999},
        {"BF", "80M", false, 0, 0}, // a column the table has not
        {"CG", "100M", false, 0, 0},
    };
    // A missing column and a missing table answer alike: exist is false and both bounds stay at 0.
    for (const auto &c : cases) {
        const recAthlePleinAirExistCotation e = TRgAthlePleinAirCotationsTables::existCotation(
            QLatin1String(c.categorie), QString(), QLatin1String(c.epreuve));
        EXPECT_EQ(e.exist, c.exist) << c.categorie << c.epreuve;
        EXPECT_EQ(e.top, c.top) << c.categorie << c.epreuve;
        EXPECT_EQ(e.bottom, c.bottom) << c.categorie << c.epreuve;
    }
    ASSERT_EQ(TRgAthlePleinAirCotationsTables::tables().list.size(), 4u);
    // The rows go from 50 points down to 2, which makes 49. One point has no row, being what is
    // given when no row is reached.
    for (const auto &t : TRgAthlePleinAirCotationsTables::tables().list)
        EXPECT_EQ(t->points.size(), size_t(ATHLE_PLEIN_AIR_LIGNES)) << t->category.identifiant.toStdString();

    // a CJ championship rebuilds them with the two CJ tables
    setCurrentKind(cs_AthlePleinAir_CJ);
    // Taken after the change of kind, because that change rebuilds the list. The CJ tables come
    // after the four others, at indexes 4 and 5.
    const TRgAthlePleinAirTables &cj = TRgAthlePleinAirCotationsTables::tables();
    ASSERT_EQ(cj.list.size(), 6u);
    EXPECT_EQ(cj.list[4]->category.identifiant, "CJF");
    // One table can serve several categories: values holds their codes separated by commas.
    EXPECT_EQ(cj.list[5]->category.values, "CG,JG");
    EXPECT_TRUE(TRgAthlePleinAirCotationsTables::existCotation("JF", QString(), "100M").exist);

    // Titles are asked by competition and event; an event without a title gets a fixed fallback
    // text instead of an exception.
    EXPECT_EQ(TRgAthlePleinAirCotationPoint::getCotationPerformanceTitle("BF", apae_relai), "4x60m");
    EXPECT_EQ(TRgAthlePleinAirCotationPoint::getCotationPerformanceTitle("CJG", apae_relai_mixte), "Medley Mixte");
    EXPECT_EQ(TRgAthlePleinAirCotationPoint::getCotationPerformanceTitle("MG", apae_110mh), "110 m. Haies");
    EXPECT_EQ(TRgAthlePleinAirCotationPoint::getCotationPerformanceTitle("MG", apae_400mh), "unknow");

    // what the store seeds from: every table that has the column, 49 rows each
    const QVector<TCotationLigne> lignes = getAthleCotationsTables(acf_PleinAir)->getLignes("50M");
    ASSERT_EQ(lignes.size(), 2 * ATHLE_PLEIN_AIR_LIGNES);
    EXPECT_EQ(lignes[0].categorie, "BF");
    EXPECT_EQ(lignes[0].performance, 648);
    EXPECT_EQ(lignes[44].performance, 1071);
    EXPECT_EQ(lignes[ATHLE_PLEIN_AIR_LIGNES].categorie, "BG");
    EXPECT_TRUE(getAthleCotationsTables(acf_PleinAir)->getLignes("60M").isEmpty());
}

// Three columns are put in the store for BF: one whole, one too short and one with a value that is
// not a number. Only the first may replace the file's column.
TEST_F(AthlePleinAirTablesTest, StoreTablesReplaceTheirColumnWhenWhole)
{
    TCotationsManager store;
    auto sport = std::make_unique<TCotationsSport>();
    auto categorie = std::make_unique<TCotationsCategory>();
    // Adds to the category through a reference, so every call must come before the category is
    // moved into the sport; after that the pointer is null.
    const auto table = [&](const char *epreuve, const QString &valeurs) {
        auto t = std::make_unique<TCotationsEpreuve>();
        t->sport.identifiant = COTATIONS_SPORT_ATHLE_PLEIN_AIR;
        t->categorie.identifiant = QStringLiteral("BF");
        t->epreuve.identifiant = QLatin1String(epreuve);
        t->valeurs = valeurs;
        categorie->epreuves.push_back(std::move(t));
    };
    QStringList whole, short30, letters;
    // The whole column runs from 700 to 1180 in steps of 10. The column with letters has the right
    // length and a single bad value, at index 10, which is enough to have it refused.
    for (int i = 0; i < ATHLE_PLEIN_AIR_LIGNES; ++i) {
        whole << QString::number(700 + 10 * i);
        letters << (i == 10 ? QStringLiteral("12a") : QString::number(200 - i));
        if (i < 30)
            short30 << QString::number(3000 + i);
    }
    table("50M", whole.join(';'));
    table("1000M", short30.join(';'));
    table("HAUTEUR", letters.join(';'));
    sport->categories.push_back(std::move(categorie));
    store.sports.push_back(std::move(sport));

    const auto tables = TRgAthlePleinAirTables::create(false, store, fixture());
    // A reference into the tables just created, valid as long as they are kept.
    const TRgAthlePleinAirCotation &bf = *tables->list.front();
    // by position: the first value is the 50-point row's, the 25th the 26-point row's
    EXPECT_EQ(bf.points[0].performances[apac_50M], 700);
    // Index 24 holds 700 + 10 x 24 = 940, and the last index, 48, holds 1180.
    EXPECT_EQ(bf.points[24].performances[apac_50M], 940);
    EXPECT_EQ(bf.points[48].performances[apac_50M], 1180);
    // refused whole: the file's values stand
    EXPECT_EQ(bf.points[0].performances[apac_1000M], 25924);
    // Row 30 stays at 0, the file's own empty cell. Had the 30 values been applied in part, row 0
    // would read 3000 instead of 25924.
    EXPECT_EQ(bf.points[30].performances[apac_1000M], 0);
    EXPECT_EQ(bf.points[0].performances[apac_Hauteur], 173);
    // Index 23 is the 27-point row, which the 118 of the points test reaches. The store's column
    // would have put 200 - 23 = 177 here.
    EXPECT_EQ(bf.points[23].performances[apac_Hauteur], 118);
    // untouched columns
    EXPECT_EQ(bf.points[0].performances[apac_Relai], 2975);
}

// The cases are a missing file, a row with 2 columns instead of 13, a letter in a number, a row
// for 51 points, a second table with nothing but an identifier, and a field name the header does
// not use.
TEST_F(AthlePleinAirTablesTest, ARefusedFileScoresOnePointEverywhere)
{
    const QString bf = QStringLiteral("[table]\nlibelle=Benjamines\nvalues=BF\nidentifiant=BF\nprint_order=1\n");
    const QString row13 =
        QStringLiteral("00648;25924;00755;00173;00330;00567;01171;01550;04559;05942;04668;02975;03050");
    const struct {
        const char *name;
        QString text; // empty: no file
    } cases[] = {
        {"absent.txt", QString()},
        {"colonnes.txt", bf + "50:00648;25924\n"},
        {"lettres.txt", bf + "50:" + QString(row13).replace("00755", "7s55") + "\n"},
        {"points.txt", bf + "51:" + row13 + "\n"},
        {"table.txt", bf + "50:" + row13 + "\n[table]\nidentifiant=XX\n"},
        {"champ.txt", bf + "categorie=BF\n"},
    };
    setCurrentKind(cs_AthlePleinAir_BM);
    for (const auto &c : cases) {
        const QString path = c.text.isEmpty() ? QDir(testDataFolder()).filePath(QLatin1String(c.name))
                                              : writeFile(QLatin1String(c.name), c.text);
        // A refused file leaves no table at all, not a partial list.
        EXPECT_TRUE(TRgAthlePleinAirTables::createSourceOnly(true, path)->list.empty()) << c.name;
        athlePleinAirTablesFichier() = path;
        // Without this the tables of the previous case could answer for the new path.
        getAthleCotationsTables(acf_PleinAir)->freeCache();
        // The same time earns 50 points with the fixture, so 1 shows that the floor is used when
        // no table is loaded.
        EXPECT_EQ(TRgAthlePleinAirCotations::getCotation("BF", "BF", "50M", 648, ELEC, 0), 1) << c.name;
        EXPECT_FALSE(TRgAthlePleinAirCotationsTables::existCotation("BF", QString(), "50M").exist) << c.name;
    }
    // the shipped file reads whole
    resetAthlePleinAirTablesFichier();
    // Without a path argument the file in force is read, which is the shipped one once the path is
    // reset.
    EXPECT_EQ(TRgAthlePleinAirTables::createSourceOnly(true)->list.size(), 6u);
    EXPECT_EQ(TRgAthlePleinAirCotations::getCotation("BF", "BF", "50M", 820, ELEC, 0), 26);
}

// Inherits the fixture path and the registered tables, and gives the relay test a suite name of
// its own.
class AthlePleinAirRelaisTest : public AthlePleinAirTablesTest {};

// Age and sex are taken from the team as a whole, not from one member. Relay 7 has one M, a girl,
// and one boy, a B: together they give MG, a category none of the four belongs to. Relay 8 has an
// M and no boy, hence MF.
TEST_F(AthlePleinAirRelaisTest, ARelayIsScoredUnderItsOldestMemberAndAnyBoy)
{
    TInscriptionsMemory m;
    m.kind(cs_AthlePleinAir_BM);
    const struct {
        const char *numec, *genre, *categorie;
        int relais;
    } membres[] = {
        {"F1", "F", "B", 7}, {"F2", "F", "M", 7}, {"F3", "F", "B", 7}, {"G1", "G", "B", 7},
        {"F4", "F", "B", 8}, {"F5", "F", "M", 8}, {"F6", "F", "B", 8}, {"F7", "F", "B", 8},
    };
    for (const auto &mb : membres)
        m.add(QLatin1String(mb.numec), QLatin1String(mb.genre), 1, 1, mb.relais, {mb.categorie});
    const TRgAthlePleinAirInscriptionsHooks hooks;
    EXPECT_EQ(hooks.relaisCategorie(*m.l, 1, 7, 0, 1, 1), "MG");
    EXPECT_EQ(hooks.relaisCategorie(*m.l, 1, 8, 0, 1, 1), "MF");
    // no member: no category, rather than the last one asked
    EXPECT_EQ(hooks.relaisCategorie(*m.l, 1, 9, 0, 1, 1), QString());
    // Relay 7 has members, but they were entered under 1; asked with 2 in the fifth argument, none
    // matches and the category is empty.
    EXPECT_EQ(hooks.relaisCategorie(*m.l, 1, 7, 0, 2, 1), QString());
}

} // namespace
