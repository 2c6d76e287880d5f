// The indoor and indoor triathlon points tables: the shipped files' known
// rows through the common rules' class-level look-ups, event names, every
// row of small synthetic full tables, the store's columns, refused files
// and, on a real database, the entry load and COTATIONS_EPREUVE.

#include "core/aChampionnatsParametres.h"
#include "core/uDebugLog.h"
#include "core/uSession.h"
#include "model/uSportHooks.h"
#include "platform/FbClient.h"
#include "rules/rgInscriptionsHooks.h"
#include "sports/athletics/rules/rgAthleCotations.h"
#include "sports/athletics/rules/rgAthleIndoor.h"
#include "sports/athletics/rules/uAthleIndoorResultatCodes.h"
#include "sports/athletics_indoor/rules/IndoorTablesFixture.h"
#include "sports/athletics_indoor/rules/rgAthleIndoorTables.h"
#include "support/CurrentKind.h"
#include "support/InscriptionsFixture.h"
#include "support/SportKinds.h"
#include "support/SportsLectures.h"
#include "support/TestDatabase.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

namespace {

// The two measuring methods passed to the look-ups. Any other text is treated as hand timing.
const QString ELEC = QStringLiteral("METHODE_MESURE_ELECTRIQUE");
const QString MANUEL = QStringLiteral("METHODE_MESURE_MANUELLE");

// Writes the text as UTF-8, replacing an earlier file of that name. The path is returned even if
// the file could not be opened; the failure then shows up as a refused table.
QString writeFile(const QString &name, const QString &text)
{
    QString path = QDir(testDataFolder()).filePath(name);
    QFile file(path);
    if (file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        file.write(text.toUtf8());
    return path;
}

// Sends one look-up to the class of the chosen family, so a single table of cases can mix both.
// Any family other than acf_Indoor goes to the triathlon.
int points(eAthleCotationsFamille famille, const QString &sCategorie, const QString &sEpreuve, int nPerformance,
           const QString &sMesure = ELEC)
{
    return famille == acf_Indoor
               ? TRgAthleIndoorTableCotations::getCotation(sCategorie, sEpreuve, sMesure, nPerformance)
               : TRgAthleIndoorTriathlonTableCotations::getCotation(sCategorie, sEpreuve, sMesure, nPerformance);
}

// Tables stay in memory once read. After a file path changes they have to be dropped, or the next
// look-up would answer from the old file.
void freeTables()
{
    for (eAthleCotationsFamille f : {acf_Indoor, acf_IndoorTriathlon})
        getAthleCotationsTables(f)->freeCache();
}

// Tests in this class score without a database: they register the tables, use the shipped files
// unless they set another path, and put the shared state back afterwards.
class AthleIndoorTablesTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The hooks, file paths and current championship kind are shared by the whole program, so
        // each test sets them itself instead of relying on what ran before.
        registerAthleIndoorCotationsTables(sportHooks());
        resetAthleIndoorTablesFichiers();
        setCurrentKind(cs_AthleIndoor);
    }
    void TearDown() override
    {
        resetAthleIndoorTablesFichiers();
        // Registering a null pointer withdraws the family's tables, so the next test does not find
        // them by accident.
        registerAthleCotationsTables(sportHooks(), acf_Indoor, nullptr);
        registerAthleCotationsTables(sportHooks(), acf_IndoorTriathlon, nullptr);
        resetCurrentChampionnat();
    }
};

// Reads known cells at their limits. In the 50 m for MF, 6.42 s is worth 50 and 6.43 s already 49;
// by hand, 6.22 s is read as 6.42 s and 6.23 s as 6.43 s.
TEST_F(AthleIndoorTablesTest, PointsOfTheShippedRows)
{
    const auto T = acf_IndoorTriathlon;
    const auto I = acf_Indoor;
    const struct {
        eAthleCotationsFamille famille;
        const char *categorie, *epreuve;
        int performance;
        // A reference, yet the literal given in one row stays valid: a temporary bound while an
        // aggregate is initialised with braces lives as long as the aggregate.
        const QString &mesure;
        int points;
    } cases[] = {
        {T, "MF", "50M", 642, ELEC, 50},
        {T, "MF", "50M", 643, ELEC, 49},
        {T, "MF", "50M", 1064, ELEC, 1},
        // hand-timed: read 0.20 s slower
        {T, "MF", "50M", 622, MANUEL, 50},
        {T, "MF", "50M", 623, MANUEL, 49},
        // an unknown measuring method is not electric
        {T, "MF", "50M", 623, QStringLiteral("CHRONO"), 49},
        // the 28-point high jump cell is empty: the 27-point row answers
        {T, "MF", "HAUTEUR", 131, ELEC, 29},
        {T, "MF", "HAUTEUR", 130, ELEC, 27},
        {T, "MF", "HAUTEUR", 181, ELEC, 50},
        {T, "MF", "200M", 2500, ELEC, 1},
        {T, "MG1", "50M 5 HAIES", 690, ELEC, 50},
        {I, "CG", "60M", 678, ELEC, 50},
        {I, "CG", "60M", 679, ELEC, 49},
        {I, "CG", "60M", 1017, ELEC, 1},
        {I, "CG", "60M", 1018, ELEC, 1},
        {I, "CF", "HAUTEUR", 187, ELEC, 50},
        {I, "CF", "HAUTEUR", 100, ELEC, 1},
        {I, "CF", "HAUTEUR", 99, ELEC, 1},
        {I, "JF", "TRIPLE SAUT", 1342, ELEC, 50},
        {I, "MF", "TRIPLE SAUT", 1342, ELEC, 1},
        {I, "CG", "60M HAIES", 1328, ELEC, 1},
        {I, "CG", "60M HAIES", 748, ELEC, 50},
        // names: upper-cased; the store's key form is no event
        {I, "CG", "longueur", 783, ELEC, 50},
        {I, "CG", "TRIPLE SAUT", 1634, ELEC, 50},
        {I, "CG", "TRIPLE_SAUT", 1634, ELEC, 1},
        {I, "CG", "Lancer de marteau", 5000, ELEC, 1},
        // the combined name reads the 50 m under the default COTATIONS_EPREUVE
        {I, "CG", "50M - 60M", 589, ELEC, 49},
        // 1'82"60 typed is 2'22"60: worse than the 50-point 2'22"50
        {I, "CG", "1000M", 18260, ELEC, 49},
        // bad input: no performance, no category, codes with spaces, unknown codes
        {I, "CG", "60M", 0, ELEC, 0},
        {I, "CG", "60M", -678, ELEC, 0},
        {I, "", "60M", 678, ELEC, 1},
        {T, " MF ,", "50M", 642, ELEC, 50},
        {I, "XX", "60M", 678, ELEC, 1},
    };
    // Two kinds of bad input must stay apart: a performance of zero or less gives 0, whereas an
    // unknown category or event with a real performance gives the floor of 1. A category list may
    // hold spaces and an empty item.
    for (const auto &c : cases)
        EXPECT_EQ(
            points(c.famille, QString::fromUtf8(c.categorie), QString::fromUtf8(c.epreuve), c.performance, c.mesure),
            c.points)
            << c.famille << " " << c.categorie << " " << c.epreuve << " " << c.performance << " "
            << c.mesure.toStdString();

    // a hand-timed 3'59"85 is 4'00"05
    EXPECT_EQ(athleIndoorTriathlonPerformanceElectrique(35985, QStringLiteral("1000M"), MANUEL), 40005);
}

// Covers the small rules around the tables: reading event names, sort direction, discipline, known
// categories, points for a state, and the way back from points to a performance.
TEST_F(AthleIndoorTablesTest, EventNamesCategoriesStatesAndPointsBack)
{
    const struct {
        const char *nom;
        // The event expected when the flag is true, then when it is false. They differ only for
        // names that cover both distances.
        eAthleIndoorTriathlonEpreuve epreuve50M, epreuve60M;
        eSortCotations sort;
        eAthleIndoorTriathlonDiscipline discipline;
        // Whether the event is a timed one, for which a hand-timed mark gets the correction.
        bool chrono;
    } cases[] = {
        {"longueur", aite_longueur, aite_longueur, esc_Desc, aitd_Saut, false},
        {"TRIPLE SAUT", aite_triplesaut, aite_triplesaut, esc_Desc, aitd_Saut, false},
        {"POIDS", aite_poids, aite_poids, esc_Desc, aitd_Lancer, false},
        {"50M 5 HAIES", aite_50mh, aite_50mh, esc_Asc, aitd_Course, true},
        {"50m - 60m", aite_50m, aite_60m, esc_Asc, aitd_Course, true},
        {"50M HAIES (60M NATIONAL)", aite_50mh, aite_60mh, esc_Asc, aitd_Course, true},
        // no event, yet its name holds a jump's: never hand-corrected
        {"TRIPLE_SAUT", AITE_COUNT, AITE_COUNT, esc_Desc, aitd_Course, false},
        {"100 yards", AITE_COUNT, AITE_COUNT, esc_Desc, aitd_Course, true},
    };
    for (const auto &c : cases) {
        const QString nom = QLatin1String(c.nom);
        EXPECT_EQ(athleIndoorTriathlonEpreuveToEnum(nom, true), c.epreuve50M) << c.nom;
        EXPECT_EQ(athleIndoorTriathlonEpreuveToEnum(nom, false), c.epreuve60M) << c.nom;
        // Both classes must give the same direction: ascending for times, where less is better,
        // descending for marks, and descending too for a name that is no event.
        EXPECT_EQ(TRgAthleIndoorTableCotations::getSortCotationEpreuve(nom), c.sort) << c.nom;
        EXPECT_EQ(TRgAthleIndoorTriathlonTableCotations::getSortCotationEpreuve(nom), c.sort) << c.nom;
        EXPECT_EQ(athleIndoorTriathlonEpreuveDiscipline(nom), c.discipline) << c.nom;
        EXPECT_EQ(athleIndoorTriathlonIsPerformanceElectrique(nom), c.chrono) << c.nom;
    }
    TAthleIndoorTriathlonTableCotationPoints row;
    // The row is filled with 7 so that the 0 expected next can only come from the check on the
    // event, not from an empty cell.
    row.performances.fill(7);
    EXPECT_EQ(row.getEpreuvePerformance(AITE_COUNT), 0);

    EXPECT_TRUE(TRgAthleIndoorTriathlonTableCotations::existCotation("MG1"));
    EXPECT_FALSE(TRgAthleIndoorTriathlonTableCotations::existCotation("CG"));
    // One known code in the list is enough; the unknown XX before it does no harm.
    EXPECT_TRUE(TRgAthleIndoorTableCotations::existCotation("XX,JF"));
    // The families cover different categories: MF is in the triathlon tables only, as CG is in the
    // indoor ones only.
    EXPECT_FALSE(TRgAthleIndoorTableCotations::existCotation("MF"));

    // States 1, 2 and 99 earn one point; the absence of a state and state 3 earn none.
    for (const auto &[etat, cotation] : {std::pair{1, 1}, {2, 1}, {99, 1}, {0, 0}, {3, 0}})
        EXPECT_EQ(TRgAthleIndoorTableCotations::getCotationEtat(etat), cotation) << etat;

    // the row worth the points asked; the floor where the file has none
    const struct {
        // 49 points give back 647, the slowest time still worth them, although 643 scores 49 too.
        // Asking for 10 or 60 finds no row and gives 1, and zero or less gives 0.
        int points, performance;
    } retours[] = {{50, 642}, {49, 647}, {2, 1063}, {10, 1}, {0, 0}, {-3, 0}, {60, 1}};
    for (const auto &r : retours)
        EXPECT_EQ(TRgAthleIndoorTriathlonTableCotations::getPerformanceCotationByPoints("MF", "50M", r.points),
                  r.performance)
            << r.points;
}

// ---------------------------------------------------------------- full synthetic tables

const char *const NOMS[AITE_COUNT] = {"50M",      "50M HAIES", "60M",    "60M HAIES",   "200M", "1000M",
                                      "LONGUEUR", "HAUTEUR",   "PERCHE", "TRIPLE SAUT", "POIDS"};

// Builds a full file for each family and checks every cell three ways: from performance to points,
// from points back to performance, and in the list of rows.
TEST_F(AthleIndoorTablesTest, EveryRowOfFullTables)
{
    const struct {
        eAthleCotationsFamille famille;
        const char *identifiant;
        const std::vector<eAthleIndoorTriathlonEpreuve> &colonnes;
        // The lowest points with a row of their own: the triathlon stops at 2 and leaves 1 as the
        // floor, the indoor table goes down to 1.
        int pointsMin;
        const char *absente; // an event the family has no column for
    } familles[] = {
        {acf_IndoorTriathlon, "MF", COLONNES_TRIATHLON, 2, "60M"},
        {acf_Indoor, "CG", COLONNES_INDOOR, 1, nullptr},
    };
    for (const auto &f : familles) {
        athleIndoorTablesFichier(f.famille) = writeFile(QStringLiteral("complet_%1.txt").arg(f.identifiant),
                                                        fichierComplet(f.identifiant, f.colonnes, f.pointsMin));
        const TAthleCotationsTables &tables = *getAthleCotationsTables(f.famille);
        // The path has just changed, so tables kept from an earlier file must be dropped before
        // the first look-up.
        tables.freeCache();
        const QString categorie = QLatin1String(f.identifiant);
        for (eAthleIndoorTriathlonEpreuve e : f.colonnes) {
            const QString nom = QLatin1String(NOMS[e]);
            // Relies on the order of the enumeration, where the runs come first and the jumps and
            // throws start at aite_longueur.
            const bool desc = e >= aite_longueur;
            // Rows are asked for by the store's key, such as 50M_H or TRIPLE_SAUT, while the
            // scoring below uses the event's displayed name. The array must follow the order of
            // the enumeration.
            const QVector<TCotationLigne> lignes = tables.getLignes(
                QString::fromLatin1(std::array{"50M", "50M_H", "60M", "60M_H", "200M", "1000M", "LONGUEUR", "HAUTEUR",
                                               "PERCHE", "TRIPLE_SAUT", "POIDS"}[e]));
            // From 50 down to 2 there are 49 rows, from 50 down to 1 there are 50.
            ASSERT_EQ(lignes.size(), 51 - f.pointsMin) << NOMS[e];
            for (int p = 50; p >= f.pointsMin; --p) {
                const int cell = cellule(e, p);
                EXPECT_EQ(points(f.famille, categorie, nom, cell), p) << NOMS[e] << " " << p;
                // One unit worse than the cell, shorter for a mark or slower for a time, drops to
                // the next row. The lowest row drops to 1 at most, never to 0.
                EXPECT_EQ(points(f.famille, categorie, nom, desc ? cell - 1 : cell + 1), std::max(p - 1, 1))
                    << NOMS[e] << " " << p;
                EXPECT_EQ(tables.getPerformanceCotation(categorie, nom, p), cell) << NOMS[e] << " " << p;
                // Rows are ordered from the best, so 50 points sit at index 0 and 2 points at
                // index 48.
                EXPECT_EQ(lignes[50 - p].performance, cell) << NOMS[e] << " " << p;
                EXPECT_EQ(lignes[50 - p].categorie, categorie);
            }
        }
        // An event without a column has no rows, and any performance in it scores the floor of 1.
        // The indoor family has no such event in this test, hence its null pointer.
        if (f.absente) {
            EXPECT_TRUE(tables.getLignes(QLatin1String(f.absente)).isEmpty());
            EXPECT_EQ(points(f.famille, categorie, QLatin1String(f.absente), 1), 1);
        }
    }
}

// Scoring must depend on what a text says, not on where it is stored, even after its memory has
// been reused for another text.
TEST_F(AthleIndoorTablesTest, NamesInNewMemoryOrKeptScoreAlike)
{
    // the look-ups remember texts by their memory: fresh copies by the hundred, beside copies of
    // kept texts, fill and empty that memory many times over
    athleIndoorTablesFichier(acf_Indoor) =
        writeFile(QStringLiteral("memoire.txt"), fichierComplet(QStringLiteral("CG"), COLONNES_INDOOR, 1));
    freeTables();
    const QString categorieGardee = QStringLiteral("CG");
    const QString epreuveGardee = QStringLiteral("POIDS");
    // Three hundred rounds with new strings each time give the allocator many chances to hand out
    // an address already seen with another event's name.
    for (int i = 0; i < 300; ++i) {
        const eAthleIndoorTriathlonEpreuve e = COLONNES_INDOOR[size_t(i) % COLONNES_INDOOR.size()];
        // Runs from 50 down to 1 and starts again, so the expected points change at every step and
        // a stale answer is noticed.
        const int p = 50 - i % 50;
        EXPECT_EQ(points(acf_Indoor, QString::fromLatin1("CG"), QString::fromLatin1(NOMS[e]), cellule(e, p)), p)
            << NOMS[e] << " " << p;
        // The same two strings are used throughout, mixed with the fresh ones, so remembered
        // entries are read again after others have come and gone.
        EXPECT_EQ(points(acf_Indoor, categorieGardee, epreuveGardee, cellule(aite_poids, p)), p) << p;
        // An unknown category beside a known event must fall to 1. A category remembered from the
        // CG look-ups would give p instead.
        EXPECT_EQ(points(acf_Indoor, QString::fromLatin1("XX"), epreuveGardee, cellule(aite_poids, p)), 1) << p;
    }
}

// A column from the store replaces the file's column only when it has the family's exact number of
// rows and nothing but numbers; otherwise the file's values stay.
TEST_F(AthleIndoorTablesTest, StoreTablesReplaceTheirColumnByPositionWhenWhole)
{
    TCotationsManager store;
    auto sport = std::make_unique<TCotationsSport>();
    auto categorie = std::make_unique<TCotationsCategory>();
    // Adds one table to the shared category. Each table names its own sport, category and event,
    // which lets both sports sit in one branch here. The parameter sport hides the outer variable
    // of that name.
    const auto table = [&](const QString &sport, const char *cat, const char *epreuve, const QString &valeurs) {
        auto t = std::make_unique<TCotationsEpreuve>();
        t->sport.identifiant = sport;
        t->categorie.identifiant = QLatin1String(cat);
        t->epreuve.identifiant = QLatin1String(epreuve);
        t->valeurs = valeurs;
        categorie->epreuves.push_back(std::move(t));
    };
    // Makes n consecutive numbers starting at base, so the value expected at row i is simply base
    // + i.
    const auto valeurs = [](int n, int base) {
        QStringList v;
        for (int i = 0; i < n; ++i)
            v << QString::number(base + i);
        return v.join(QLatin1Char(';'));
    };
    table(COTATIONS_SPORT_ATHLE_TRIATHLON, "MF", "50M", valeurs(49, 700));
    // Thirty values where 49 are needed: the column is refused as a whole instead of being filled
    // in part.
    table(COTATIONS_SPORT_ATHLE_TRIATHLON, "MF", "POIDS", valeurs(30, 1000));
    table(COTATIONS_SPORT_ATHLE_TRIATHLON, "MF", "60M", valeurs(50, 600)); // the indoor size: refused
    table(COTATIONS_SPORT_ATHLE_INDOOR, "CG", "60M", valeurs(50, 600));
    // The count of 50 is right, but the last value is not a number, and that alone refuses the
    // column.
    table(COTATIONS_SPORT_ATHLE_INDOOR, "CG", "HAUTEUR", valeurs(49, 100) + QStringLiteral(";1a0"));
    // The category is handed over only now, because the lambda above adds to it through this
    // pointer, which is empty after the move.
    sport->categories.push_back(std::move(categorie));
    store.sports.push_back(std::move(sport));

    auto triathlon = TAthleIndoorTriathlonTableCotations::createSourceOnly<TAthleIndoorTriathlonTableCotations>();
    triathlon->setTablesFromManager(store);
    // Picked by position, so the identifier is asserted next: a change in the order of the file
    // would otherwise compare the wrong category.
    const TAthleIndoorTriathlonTableCotation &mf = *triathlon->list[2];
    ASSERT_EQ(mf.category.identifiant, "MF");
    ASSERT_EQ(mf.points.size(), 49u);
    EXPECT_EQ(mf.points[0].performances[aite_50m], 700);
    // Values are placed by row: the 49th, 700 + 48 = 748, lands on the last row, worth 2 points.
    EXPECT_EQ(mf.points[48].performances[aite_50m], 748);
    // The shot put keeps the file's value, since its store table was too short.
    EXPECT_EQ(mf.points[0].performances[aite_poids], 1574);
    // The triathlon has no 60 m column, so the refused table leaves nothing behind.
    EXPECT_EQ(mf.points[0].performances[aite_60m], 0);
    EXPECT_EQ(mf.points[0].performances[aite_hauteur], 180);

    auto indoor = TAthleIndoorTriathlonTableCotations::createSourceOnly<TAthleIndoorTableCotations>();
    indoor->setTablesFromManager(store);
    const TAthleIndoorTriathlonTableCotation &cg = *indoor->list[0];
    ASSERT_EQ(cg.points.size(), 50u);
    EXPECT_EQ(cg.points[49].point, 1);
    // The last of the fifty values, 600 + 49 = 649, is worth 1 point.
    EXPECT_EQ(cg.points[49].performances[aite_60m], 649);
    EXPECT_EQ(cg.points[0].performances[aite_hauteur], 220);
    // 648 is the value at index 48, which is the row for 50 - 48 = 2 points, so look-ups read the
    // replaced column.
    EXPECT_EQ(indoor->getCotation("CG", "60M", 648, ELEC), 2);
}

// Whatever is wrong with the file, the whole table is refused: scoring falls to one point, the
// category is unknown, and a single log line names the file.
TEST_F(AthleIndoorTablesTest, ARefusedFileScoresOnePointAndSaysSoOnce)
{
    // A correct heading for one category. Most cases add a single defect after it, so each refusal
    // has one cause.
    const QString mf = QStringLiteral("[table]\nlibelle=Minimes Filles\nvalues=MF\nidentifiant=MF\n");
    // Eight cells, one for each triathlon event. On its own this row is valid and 642 would score
    // 50, which is why a score of 1 proves the refusal.
    const QString row = QStringLiteral("00642;00739;25065;00180;00657;01331;00391;01574");
    const struct {
        const char *name;
        QString text; // empty: no file
    } cases[] = {
        {"absent.txt", QString()},
        {"tronque.txt", mf + "50:00642;00739;25065\n"},
        {"lettres.txt", mf + "50:" + QString(row).replace("00739", "7s39") + "\n"},
        {"negatif.txt", mf + "50:" + QString(row).replace("00739", "-0739") + "\n"},
        {"ordre.txt", mf + "49:" + row + "\n50:" + row + "\n"},
        {"bornes.txt", mf + "50:" + row + "\n1:" + row + "\n"},
        {"ligne.txt", mf + "50:" + row + "\nn'importe quoi\n"},
        {"identifiant.txt", "[table]\nlibelle=Minimes Filles\nvalues=MF\n50:" + row + "\n"},
        {"champ.txt", mf + "categorie=MF\n"},
    };
    QStringList lignes;
    igSession.mode_debug = true;
    // The listener collects log lines in the local list, so it has to be removed while that list
    // still exists.
    const int listener = addDebugLogListener([&](const QString &line) { lignes << line; });
    for (const auto &c : cases) {
        lignes.clear();
        // For the missing file only the path is made and nothing is written.
        const QString path = c.text.isEmpty() ? QDir(testDataFolder()).filePath(QLatin1String(c.name))
                                              : writeFile(QLatin1String(c.name), c.text);
        athleIndoorTablesFichier(acf_IndoorTriathlon) = path;
        // Besides loading the new path, dropping the tables forgets the previous refusal, so that
        // each case logs again.
        freeTables();
        EXPECT_EQ(points(acf_IndoorTriathlon, "MF", "50M", 642), 1) << c.name;
        EXPECT_FALSE(TRgAthleIndoorTriathlonTableCotations::existCotation("MF")) << c.name;
        EXPECT_EQ(TRgAthleIndoorTriathlonTableCotations::getPerformanceCotationByPoints("MF", "50M", 50), 1) << c.name;
        // Three look-ups have run by now and only one line was logged, so the refusal is
        // remembered and the file is not reported again.
        ASSERT_EQ(lignes.size(), 1) << c.name;
        EXPECT_TRUE(lignes[0].contains(path)) << lignes[0].toStdString();
        EXPECT_TRUE(lignes[0].contains(QStringLiteral("triathlon en salle"))) << lignes[0].toStdString();
    }
    removeDebugLogListener(listener);
    igSession.mode_debug = false;
    // the other family's file is not concerned
    EXPECT_EQ(points(acf_Indoor, "CG", "60M", 678), 50);
}

// The rows are read from the highest points down and the first one the performance satisfies
// answers. A search by halves would need a sorted column.
TEST_F(AthleIndoorTablesTest, AColumnOutOfOrderIsWalkedRowByRow)
{
    // the 49-point 50 m is better than the 50-point one: the first row reached still answers
    athleIndoorTablesFichier(acf_IndoorTriathlon) =
        writeFile(QStringLiteral("desordre.txt"), QStringLiteral("[table]\nlibelle=M\nvalues=MF\nidentifiant=MF\n"
                                                                 "50:00700;0;0;0;0;0;0;0\n"
                                                                 "49:00650;0;0;0;0;0;0;0\n"
                                                                 "2:01000;0;0;0;0;0;0;0\n"));
    freeTables();
    // 640 satisfies both 700 and 650 and gets 50, the first reached. 720 fails both and stops at
    // 1000 for 2 points; 1001 fails all three rows and gets 1.
    for (const auto &[performance, cotation] : {std::pair{680, 50}, {640, 50}, {720, 2}, {1001, 1}})
        EXPECT_EQ(points(acf_IndoorTriathlon, "MF", "50M", performance), cotation) << performance;
}

// ---------------------------------------------------------------- on a database

class AthleIndoorLoadTest : public TInscriptionsTest {
protected:
    void SetUp() override
    {
        // The base class prepares what the test needs first, and in TearDown it is called last,
        // after the hooks have been withdrawn.
        TInscriptionsTest::SetUp();
        registerInscriptionsRules(sportHooks());
        registerSportsRules(sportHooks());
        registerAthleIndoorCotationsTables(sportHooks());
        resetAthleIndoorTablesFichiers();
    }
    void TearDown() override
    {
        sportHooks().clear();
        resetAthleIndoorTablesFichiers();
        registerAthleCotationsTables(sportHooks(), acf_Indoor, nullptr);
        registerAthleCotationsTables(sportHooks(), acf_IndoorTriathlon, nullptr);
        TInscriptionsTest::TearDown();
    }
};

// Follows a time from the stored result through the loading of entries to its points, and checks
// that a change of COTATIONS_EPREUVE takes effect without any reload of the tables by hand.
TEST_F(AthleIndoorLoadTest, TheEntryLoadScoresAnIndoorRoundUnderItsChampionshipsCotationsEpreuve)
{
    championnat(cs_AthleIndoor);
    // Electric timing keeps 5.89 s as it is. Timed by hand it would be read as 6.09 s and scored
    // from another row.
    setChampionnatParametre(S, CHAMPIONNAT, CHP_PARAM_METHODE_MESURE, QStringLiteral("METHODE_MESURE_ELECTRIQUE"));
    epreuve(1, QStringLiteral("Cadets"), 1, QStringLiteral("50M - 60M"), QStringLiteral("GROUPE I"));
    ASSERT_TRUE(insertOrUpdateGenreCategorie(31, QStringLiteral("CG"), GENRE_G, CAT_C));
    // Scoring needs the category code CG, so the code is created for boys of this category and
    // then tied to the event.
    ASSERT_TRUE(insertOrUpdateCompetitionEpreuveGenreCategorie(1, 1, 31));
    eleve(QStringLiteral("RAPIDE"), QStringLiteral("NOM"), QStringLiteral("P"), GENRE_G, {CAT_C});
    inscrire(QStringLiteral("RAPIDE"), 1, 1);
    resultat(QStringLiteral("RAPIDE"), 1, 1, TYPE_RESULTAT_ATHLE_INDOOR_INT_QUALIF_PERFS, 589);

    const auto load = [&] {
        auto l = TInscriptions::createWithParams(S, CHAMPIONNAT, EMPTY_INT_ID, EMPTY_INT_ID, EMPTY_INT_ID,
                                                 INSCRIPTION_ETAT_ACTIVE, EMPTY_INT_ID);
        // Gives -1 when there is not exactly one entry, a value no scoring yields, so a failed
        // load cannot pass for a low score.
        return l->count() == 1 ? l->item(0)->data.tours.serie.points : -1;
    };
    // 5.89 in the 50 m column
    EXPECT_EQ(load(), 49);

    // once built, a look-up asks the database nothing
    {
        // Counts the database statements made while it exists, so the block keeps the loads before
        // and after out of the count.
        fb::TStatementCounter statements;
        // Twenty different performances are used, so remembering the last answer would not be
        // enough to explain a count of zero.
        for (int i = 0; i < 20; ++i)
            EXPECT_EQ(points(acf_Indoor, "CG", "50M - 60M", 589 + i), i == 0 ? 49 : 1);
        EXPECT_EQ(statements.count(), 0);
    }

    // the 60 m column as soon as the parameter is saved, whoever saves it; an unknown value is the default
    const struct {
        const char *valeur;
        // In the 60 m column 5.89 s beats the 6.78 s needed for 50 points. The unknown value sits
        // between two valid ones to show that it returns to the 50 m column instead of keeping the
        // last choice.
        int points;
    } sauvegardes[] = {{"COTATIONS_EPREUVE_60M", 50}, {"COTATIONS_EPREUVE_100M", 49}, {"COTATIONS_EPREUVE_60M", 50}};
    for (const auto &c : sauvegardes) {
        setChampionnatParametre(S, CHAMPIONNAT, CHP_PARAM_COTATIONS_EPREUVE, QLatin1String(c.valeur));
        // Checked through a fresh load and, on the next line, through a direct look-up, since both
        // must follow the parameter as soon as it is saved.
        EXPECT_EQ(load(), c.points) << c.valeur;
        EXPECT_EQ(points(acf_Indoor, "CG", "50M - 60M", 589), c.points) << c.valeur;
    }
    // Saves through the function that takes several parameters at once, which must refresh the
    // scoring just as the single one does.
    ASSERT_TRUE(
        setChampionnatParametres(S, CHAMPIONNAT, {{CHP_PARAM_COTATIONS_EPREUVE, CHP_PARAM_COTATIONS_EPREUVE_50M}}));
    EXPECT_EQ(points(acf_Indoor, "CG", "50M - 60M", 589), 49);
}

} // namespace
