// The students list (filters, records, straight into a list control), the
// entered students, the categories of a student, loaded alone or many at once.

#include "core/DataModSGBD.h"
#include "core/aEleves.h"
#include "core/uConstantes.h"
#include "core/uDialogService.h"
#include "core/uSession.h"
#include "core/uWaitBox.h"
#include "model/uChampionnats.h"
#include "model/uEleves.h"
#include "support/TestDatabase.h"
#include "support/TestHelpers.h"

#include <QDate>

#include <gtest/gtest.h>

#include <algorithm>

namespace {

// Fills a test database with students, links and categories, then checks that the readers of the
// model give those rows back as expected. SetUp writes the reference rows and selects the current
// sport; the helpers add students and categories, and raw SQL stores states the helpers do not
// produce. TEleves::createWithParam reads the students back, either into its own list or into a
// record sink, and categories follow later, on a bulk call or when a reader first needs them. The
// current championship, the session, the dialog service and the wait box are global, so TearDown
// puts them back after each test.
constexpr int SPORT = 6; // the current championship's sport
constexpr int OTHER_SPORT = 58;

// A node sink that keeps the records, as a list control would.
struct TRecordsSink : TBusinessRecordSink<rEleve> {
    // Copies of the records, so they can still be examined once the load has ended.
    std::vector<rEleve> nodes;
    int begins = 0, ends = 0;
    bool updating = false;
    bool addedOutsideUpdate = false;
    void beginUpdate() override
    {
        ++begins;
        updating = true;
    }
    void endUpdate() override
    {
        ++ends;
        updating = false;
    }
    void addNode(const rEleve &record) override
    {
        // The flag keeps its earlier value, so one record added outside beginUpdate and endUpdate
        // stays visible however many correct ones follow.
        addedOutsideUpdate = addedOutsideUpdate || !updating;
        nodes.push_back(record);
    }
};

// Fixture that owns the dialog service and the wait box whose addresses are handed to global
// setters. They must be unset before the fixture is destroyed, or the globals would point at dead
// objects.
class ElevesTest : public TDatabaseTest {
protected:
    TScriptedDialogService dialogs;
    TNullWaitBox box;
    void SetUp() override
    {
        TDatabaseTest::SetUp();
        setDialogService(&dialogs);
        setWaitBox(&box);
        resetCurrentChampionnat();
        // Set after the reset so that it is the value the tests run with. The category readers
        // take rows of this sport as the student's sport categories and ignore those of
        // OTHER_SPORT.
        igCurrentChampionnat.data.sport.identifiant = SPORT;
        exec("INSERT INTO GENRES VALUES (1, 'Garçon', 'G')");
        exec("INSERT INTO GENRES VALUES (2, 'Fille', 'F')");
        exec("INSERT INTO ETABLISSEMENTS VALUES ('ETB1', 'Collège Anne de Bretagne', 'Rennes', '0350001A')");
        exec("INSERT INTO ETABLISSEMENTS VALUES ('ETB2', 'Collège Jean Moulin', 'Brest', '0290002B')");
        exec("INSERT INTO ASSOCIATIONS VALUES ('AS1', 'AS du collège Anne de Bretagne', 'ASAB', 'Rennes')");
        exec("INSERT INTO ASSOCIATIONS VALUES ('AS2', 'AS Jean Moulin', 'ASJM', 'Brest')");
        exec("INSERT INTO TERRITOIRES VALUES ('T35', 'Région Bretagne')");
        // Students refer to these rows by ID, and a licence of 0 in the helper below stands for
        // none. Licence 1 is shared by E1 and E5, which the championship test relies on.
        exec("INSERT INTO LICENCES (ID, TESSOR_LICENCE_ID, NUMERO) VALUES (1, 501, 'L1')");
        exec("INSERT INTO LICENCES (ID, TESSOR_LICENCE_ID, NUMERO) VALUES (3, NULL, 'L3')");
        // The position gives the ID, starting at 1: B is 1, M 2, C 3, J 4, B1 5, M2 6 and JUDO M
        // 7. The tests use these numbers directly, so inserting a label in the middle would shift
        // their expectations.
        const char *labels[][2] = {{"B", "Benjamin"},    {"M", "Minime"},    {"C", "Cadet"},           {"J", "Junior"},
                                   {"B1", "Benjamin 1"}, {"M2", "Minime 2"}, {"JUDO M", "Judo minime"}};
        for (int i = 0; i < 7; ++i)
            exec("INSERT INTO CATEGORIES VALUES (?, ?, ?)", {i + 1, labels[i][0], QString::fromUtf8(labels[i][1])});
    }
    void TearDown() override
    {
        // TearDown also runs when an ASSERT has left the test early, so debug mode cannot leak
        // into the next test and prefix its texts.
        igSession.mode_debug = false;
        resetCurrentChampionnat();
        setWaitBox(nullptr);
        setDialogService(nullptr);
        TDatabaseTest::TearDown();
    }
    static void exec(const QString &sql, const SqlParams &params = {}) { iAccessDB->execSQL(sql, params); }
    // Writes a student and one active link per structure. The same text serves as both
    // identifiers, which is why tessor_eleve_numec reads back as "E1" for E1. A failed ASSERT here
    // leaves this helper, not the calling test, which then goes on with incomplete data.
    static void eleve(const QString &numec, const QString &nom, int licence, const QString &etb, const QString &assos,
                      const QStringList &structures)
    {
        ASSERT_TRUE(
            insertOrUpdateEleve(numec, numec, nom, "", "Zoé", dayOf(2012, 5, 6), licence, etb, assos, "T35", 2, 0));
        for (const QString &s : structures)
            ASSERT_TRUE(insertOrUpdateStructureEleve(s, numec));
    }
    // E1..E5 as the filter cases expect them.
    static void someStudents()
    {
        // Each row serves some filter case: E2 has a lower-case accented name and no licence, E3
        // is attached to two structures, and E4 has the SQL wildcards in its name.
        eleve("E1", "DUPONT", 1, "ETB1", "AS1", {"S1"});
        eleve("E2", "dupré", 0, "ETB1", "AS2", {"S1"});
        eleve("E3", "MARTIN", 3, "ETB2", "AS1", {"S1", "S10"});
        eleve("E4", "100%_X", 0, "ETB2", "AS2", {"S10"});
        eleve("E5", "DURAND", 1, "ETB1", "AS1", {"S1"});
        // E5 matches S1, AS1, ETB1, the licence filter and the prefix "du", so it would show up in
        // many cases if the inactive link were not left out.
        exec("UPDATE STRUCTURES_ELEVES SET FLAG_ACTIF = 0 WHERE FK_ELEVES_NUMEC = 'E5'");
    }
    // Sorts the identifiers, so comparisons do not depend on the order of the rows, and keeps
    // duplicates, so a student listed twice is seen twice.
    static QStringList numecs(const TEleves &l)
    {
        QStringList out;
        for (int i = 0; i < l.list.count(); ++i)
            out << l.item(i)->data.numec_eleve;
        std::sort(out.begin(), out.end());
        return out;
    }
    // Adds one row per category for the given sport; EMPTY_INT_ID as the sport makes them default
    // categories. No student row is required, and several tests use that to check categories
    // alone.
    static void categories(const QString &numec, const QList<int> &ids, int sport)
    {
        for (int id : ids)
            ASSERT_TRUE(insertEleveCategorieSport(numec, id, sport));
    }
};

TEST_F(ElevesTest, Filters)
{
    someStudents();
    // An empty text and this marker both mean that the filter is not applied, so the second case
    // narrows by structure alone.
    const QString M = EMPTY_VALUE;
    // The fields follow the argument order of createWithParam, and the filters add up. In the last
    // case ETB2 leaves E3 and E4, S1 then drops E4, and E3 also passes AS1, "MAR" and the licence
    // condition.
    struct {
        QString eleve, structure, assos, etb, start;
        bool licence;
        QStringList expected;
    } cases[] = {
        {"", "S1", "", "", "", false, {"E1", "E2", "E3"}},
        {M, "S10", M, M, M, false, {"E3", "E4"}},
        {"", "", "", "", "", false, {"E1", "E2", "E3", "E3", "E4"}}, // once per active attachment
        {"E3", "S1", "", "", "", false, {"E3"}},
        {"E3", "S", "", "", "", false, {}}, // the structure exactly, never a prefix
        {"", "S1", "AS1", "", "", false, {"E1", "E3"}},
        {"", "S1", "", "ETB1", "", false, {"E1", "E2"}},
        {"", "S1", "", "", "du", false, {"E1", "E2"}}, // any case
        {"", "S1", "", "", "Dupré", false, {"E2"}},
        {"", "", "", "", "100%", false, {"E4"}},
        {"", "", "", "", "1_0", false, {}}, // "%" and "_" are letters here
        {"", "", "", "", "%", false, {}},
        {"", "S1", "", "", "", true, {"E1", "E3"}},
        {"", "S1", "AS1", "ETB2", "MAR", true, {"E3"}},
    };
    for (const auto &c : cases) {
        auto l = TEleves::createWithParam(c.eleve, c.structure, c.assos, c.etb, c.start, c.licence);
        EXPECT_EQ(numecs(*l), c.expected)
            << c.eleve << "|" << c.structure << "|" << c.assos << "|" << c.etb << "|" << c.start << "|" << c.licence;
    }
}

TEST_F(ElevesTest, RecordOfAStudent)
{
    someStudents();
    auto l = TEleves::createWithParam("", "S1", "", "", "", false);
    // The pointer leads into the list, so it is usable while l lives. An unknown identifier gives
    // null, hence the ASSERT before the record is read.
    const TEleve *e1 = l->getItem("E1");
    ASSERT_NE(e1, nullptr);
    const rEleve &d = e1->data;
    EXPECT_EQ(d.nom, "DUPONT");
    EXPECT_EQ(d.prenom, "Zoé");
    EXPECT_EQ(d.nom_patro, QString()); // not read
    EXPECT_EQ(d.tessor_eleve_numec, "E1");
    EXPECT_EQ(d.date_naissance.toDate(), QDate(2012, 5, 6));
    EXPECT_EQ(d.etablissement.numec, "ETB1");
    EXPECT_EQ(d.etablissement.nom, "Collège Anne de Bretagne");
    EXPECT_EQ(d.etablissement.ville, "Rennes");
    EXPECT_EQ(d.etablissement.code_rne, "0350001A");
    EXPECT_EQ(d.association.numec, "AS1");
    EXPECT_EQ(d.association.sigle, "ASAB");
    EXPECT_EQ(d.territoire.numec, "T35");
    // The territory row stores no acronym: this one is derived from its name, "Région Bretagne".
    EXPECT_EQ(d.territoire.sigle, "BZH");
    EXPECT_EQ(d.genre.id, 2);
    EXPECT_EQ(d.genre.libelle_court, "F");
    EXPECT_EQ(d.licence.id, 1);
    EXPECT_EQ(d.licence.numero, "L1");
    EXPECT_EQ(d.licence.tessor_licence_id, 501);
    EXPECT_EQ(d.structure_numec, "S1");
    // Loading the list does not read categories. The flag stays false until loadCategories or a
    // reader fills them.
    EXPECT_FALSE(d.categories.loaded);
    const TEleve *e2 = l->getItem("E2");
    ASSERT_NE(e2, nullptr);
    // A student without a licence still gets a record, with 0 and an empty number instead of being
    // dropped from the unfiltered list.
    EXPECT_EQ(e2->data.licence.id, 0);
    EXPECT_EQ(e2->data.licence.numero, QString());
    EXPECT_EQ(l->getItem("E9"), nullptr);

    // the structure comes from the link when none is asked; a requested marker is kept as it is
    auto all = TEleves::createWithParam("E4", "", "", "", "", false);
    ASSERT_EQ(all->list.count(), 1);
    EXPECT_EQ(all->item(0)->data.structure_numec, "S10");
    auto marker = TEleves::createWithParam("E4", EMPTY_VALUE, "", "", "", false);
    ASSERT_EQ(marker->list.count(), 1);
    EXPECT_EQ(marker->item(0)->data.structure_numec, EMPTY_VALUE);
}

TEST_F(ElevesTest, DebugModeMarksSchoolAndAssociationTexts)
{
    exec("INSERT INTO ASSOCIATIONS VALUES ('AS9', ?, 'AS9', 'Saint-Malo')", {QString(50, QLatin1Char('n'))});
    eleve("E1", "A", 1, "ETB1", "AS9", {"S1"});
    igSession.mode_debug = true;
    auto l = TEleves::createWithParam("", "S1", "", "", "", false);
    ASSERT_EQ(l->list.count(), 1);
    const rEleve &d = l->item(0)->data;
    // The mark takes 4 characters and the result stops at 50, so 46 of the 50 letters remain: the
    // text is cut after the mark is added, not before.
    EXPECT_EQ(d.association.nom, "[an]" + QString(46, QLatin1Char('n')));
    EXPECT_EQ(d.association.ville, "[av]Saint-Malo");
    EXPECT_EQ(d.association.sigle, "[as]AS9");
    EXPECT_EQ(d.etablissement.nom, "[en]Collège Anne de Bretagne");
    EXPECT_EQ(d.etablissement.ville, "[ev]Rennes");
}

// The reference rows are read once for a load, not joined to each student:
// whatever a student's links hold, his record says what the join would say.
TEST_F(ElevesTest, ReferenceRowsReadOnceAnswerAsTheJoin)
{
    exec("INSERT INTO TERRITOIRES VALUES ('T29', 'Région Hauts de France')");
    // The last two rows differ in a way that matters: "ETB2 " must find its school and give the
    // key as the school row holds it, whereas "etb1" must find nothing. A lookup in memory has to
    // follow the same comparison rules as the engine.
    struct {
        const char *numec;
        QVariant genre, etablissement, association, territoire; // the links as stored
    } cases[] = {
        {"L1", 2, "ETB1", "AS1", "T35"},     {"L2", QVariant(), QVariant(), QVariant(), QVariant()}, // no link
        {"L3", 9, "NOPE", "NOPE", "NOPE"},   // links that name no row
        {"L4", 1, "ETB2 ", "AS2  ", "T29 "}, // trailing blanks, which the engine ignores
        {"L5", 0, "etb1", "as1", "t35"},     // another case: another text
    };
    for (const auto &c : cases) {
        // Raw SQL puts nulls, dangling keys and trailing blanks into the links exactly as listed.
        exec("INSERT INTO ELEVES (NUMEC_ELEVE, NOM, FK_GENRES_ID, FK_ETABLISSEMENTS_NUMEC, FK_ASSOCIATIONS_NUMEC,"
             " FK_TERRITOIRES_NUMEC) VALUES (?, 'X', ?, ?, ?, ?)",
             {c.numec, c.genre, c.etablissement, c.association, c.territoire});
        exec("INSERT INTO STRUCTURES_ELEVES VALUES ('S1', ?, 1)", {c.numec});
    }
    // what the join gives, one text per student
    const auto joined = [](const QString &numec) {
        // The thirteen columns come back as one text separated by "|", and a missing match gives
        // NULL, which is turned into an empty field. The column order must stay that of the lambda
        // below and of the indexes cleared further down.
        return queryRows("SELECT G.ID, G.LIBELLE, G.LIBELLE_COURT, ET.NUMEC_ETABLISSEMENT, ET.NOM, ET.VILLE,"
                         " ET.CODE_RNE, A.NUMEC_ASSOCIATION, A.NOM, A.SIGLE, A.VILLE, T.NUMEC_TERRITOIRE, T.NOM"
                         " FROM ELEVES E LEFT JOIN GENRES G ON G.ID = E.FK_GENRES_ID"
                         " LEFT JOIN ETABLISSEMENTS ET ON ET.NUMEC_ETABLISSEMENT = E.FK_ETABLISSEMENTS_NUMEC"
                         " LEFT JOIN ASSOCIATIONS A ON A.NUMEC_ASSOCIATION = E.FK_ASSOCIATIONS_NUMEC"
                         " LEFT JOIN TERRITOIRES T ON T.NUMEC_TERRITOIRE = E.FK_TERRITOIRES_NUMEC"
                         " WHERE E.NUMEC_ELEVE = ?",
                         {numec})
            .value(0)
            .replace(QStringLiteral("NULL"), QString());
    };
    const auto loaded = [](const rEleve &e, bool withTerritoire) {
        // Lays the record out in the same thirteen fields as the join. An ID of 0 becomes empty
        // because a gender that was not found reads as NULL on the other side.
        return QStringList{e.genre.id ? QString::number(e.genre.id) : QString(),
                           e.genre.libelle,
                           e.genre.libelle_court,
                           e.etablissement.numec,
                           e.etablissement.nom,
                           e.etablissement.ville,
                           e.etablissement.code_rne,
                           e.association.numec,
                           e.association.nom,
                           e.association.sigle,
                           e.association.ville,
                           withTerritoire ? e.territoire.numec : QString(),
                           withTerritoire ? e.territoire.nom : QString()}
            .join(QLatin1Char('|'));
    };
    auto items = TEleves::createWithParam("", "S1", "", "", "", false);
    TRecordsSink sink;
    TEleves::createWithParam("", "S1", "", "", "", false, &sink);
    ASSERT_EQ(items->list.count(), int(std::size(cases)));
    ASSERT_EQ(int(sink.nodes.size()), int(std::size(cases)));
    for (const auto &c : cases) {
        const TEleve *item = items->getItem(c.numec);
        ASSERT_NE(item, nullptr) << c.numec;
        EXPECT_EQ(loaded(item->data, true), joined(c.numec)) << c.numec;
        const auto node = std::find_if(sink.nodes.begin(), sink.nodes.end(),
                                       [&](const rEleve &e) { return e.numec_eleve == c.numec; });
        ASSERT_NE(node, sink.nodes.end()) << c.numec;
        // Loading into a sink leaves the territory empty, so fields 11 and 12, its key and name
        // counted from 0, are blanked in the expected text before comparing.
        QStringList withoutTerritoire = joined(c.numec).split(QLatin1Char('|'));
        withoutTerritoire[11].clear();
        withoutTerritoire[12].clear();
        EXPECT_EQ(loaded(*node, false), withoutTerritoire.join(QLatin1Char('|'))) << c.numec << " (list control)";
    }
    EXPECT_EQ(items->getItem("L4")->data.territoire.sigle, "HDF");
    // No territory found gives an empty acronym, not the "Inconnu !" used for a name that is not
    // recognised.
    EXPECT_EQ(items->getItem("L3")->data.territoire.sigle, QString());

    // debug mode marks the texts of a student without school or association too
    igSession.mode_debug = true;
    auto debug = TEleves::createWithParam("L2", "S1", "", "", "", false);
    ASSERT_EQ(debug->list.count(), 1);
    EXPECT_EQ(debug->item(0)->data.etablissement.nom, "[en]");
    EXPECT_EQ(debug->item(0)->data.association.sigle, "[as]");
}

TEST_F(ElevesTest, CategoriesAndTheirReaders)
{
    // E1: sport B and M, defaults B1 and M2; E2: defaults only; E3: none; E4: judo left out
    categories("E1", {1, 2}, SPORT);
    categories("E1", {5, 6}, EMPTY_INT_ID);
    categories("E1", {4}, OTHER_SPORT); // another sport: never read
    categories("E2", {5, 6}, EMPTY_INT_ID);
    categories("E4", {7, 3}, SPORT);

    rEleveCategories c1, c2, c3, c4;
    EXPECT_EQ(getEleveCategories("E1", c1), "B,M");
    EXPECT_TRUE(c1.loaded); // filled by the first reader
    EXPECT_EQ(getEleveCategorieLibelle("E1", c1, true), "B,M");
    EXPECT_EQ(getEleveCategorieLibelle("E1", c1, false), "B1,M2");
    // The rank is the position in "PBMCJ": M stands after B, so it wins. P, the first letter, is
    // the answer when no label matches.
    EXPECT_EQ(getHighterCategorieEleve("E1", c1, true), "M");
    EXPECT_EQ(getHighterCategorieEleve("E1", c1, false), "P"); // "B1" and "M2" are not letters of "PBMCJ"
    EXPECT_EQ(getEleveCategoriePrincipaleLibelle("E1", c1), "B");
    EXPECT_EQ(getEleveTypeCategoriePrincipale("E1", c1), "B");
    // The search by label covers both kinds, as M2 is a default category here. The search by ID
    // below takes a flag instead: ID 2 is found among the sport categories and not among the
    // defaults.
    EXPECT_TRUE(haveEleveSpecificCategorie("E1", c1, "M2"));
    EXPECT_FALSE(haveEleveSpecificCategorie("E1", c1, "J"));
    EXPECT_TRUE(haveEleveSpecificCategorieById("E1", c1, 2, true));
    EXPECT_FALSE(haveEleveSpecificCategorieById("E1", c1, 2, false));

    EXPECT_EQ(getEleveCategories("E2", c2), "B1,M2");
    EXPECT_EQ(getEleveCategorieLibelle("E2", c2, true), "B1,M2");
    // Unlike the label reader just above, this check does not fall back on the defaults: E2 has no
    // sport category, so the answer is false.
    EXPECT_FALSE(haveEleveCategories("E2", c2, true));
    EXPECT_TRUE(haveEleveCategories("E2", c2, false));
    EXPECT_EQ(getEleveCategoriePrincipale("E2", c2).libelle_long, "Benjamin 1");
    EXPECT_EQ(getEleveTypeCategoriePrincipale("E2", c2), "B");

    const rEleveCategories unloaded = c3;
    EXPECT_EQ(getHighterCategorieEleve("E3", unloaded, true), "P");
    EXPECT_FALSE(unloaded.loaded); // it works on a copy
    EXPECT_EQ(getEleveCategoriePrincipale("E3", c3).id, EMPTY_INT_ID);
    EXPECT_EQ(getEleveTypeCategoriePrincipale("E3", c3), QString());
    EXPECT_EQ(getEleveCategories("E3", c3), QString());

    EXPECT_EQ(getEleveCategories("E4", c4), "C");
    EXPECT_EQ(getHighterCategorieEleve("E4", c4, true), "C");

    // The first default category is returned, ID 5, although E1 also has sport categories 1 and 2.
    // Without a default the answer is 0.
    EXPECT_EQ(getCategorieForLocalEleve("E1"), 5);
    EXPECT_EQ(getCategorieForLocalEleve("E3"), 0);
}

TEST_F(ElevesTest, TheTwoLineCategoriesCellNeverRepeatsALabel)
{
    categories("E1", {1, 2}, SPORT);
    categories("E1", {5, 6}, EMPTY_INT_ID);
    categories("E2", {5, 6}, EMPTY_INT_ID); // no sport category: the sport reader falls back on the defaults
    categories("E4", {1}, SPORT);
    categories("E4", {1}, EMPTY_INT_ID);
    categories("E5", {3}, SPORT);
    // The sport labels come first, then the defaults after a line break. When both lines would
    // read the same, as for E2 through the fallback and for E4 with B in both kinds, one line is
    // left.
    const std::pair<const char *, QString> cases[] = {
        {"E1", QStringLiteral("B,M\r\nB1,M2")},
        {"E2", QStringLiteral("B1,M2")},
        {"E3", QString()},
        {"E4", QStringLiteral("B")},
        {"E5", QStringLiteral("C")},
    };
    for (const auto &[numec, expected] : cases) {
        // A new record for each student: once filled, it holds the categories of the one it was
        // read for.
        rEleveCategories c;
        EXPECT_EQ(getEleveCategoriesDeuxLignes(QLatin1String(numec), c), expected) << numec;
    }
}

TEST_F(ElevesTest, FiveCategoriesOfAKindAtMost)
{
    categories("E5", {1, 2, 3, 4, 5}, EMPTY_INT_ID);
    categories("E6", {1, 2, 3, 4, 5, 6}, EMPTY_INT_ID);
    categories("E7", {1, 2, 3, 4, 5, 6}, SPORT);
    categories("E8", {1, 2, 3, 7, 4, 5}, SPORT); // the judo one does not count

    rEleveCategories c;
    loadEleveCategories("E5", c);
    EXPECT_EQ(getEleveCategorieLibelle("E5", c, false), "B,M,C,J,B1");
    // Five categories take slots 0 to 4, and the next one keeps the ID 0 that marks an unused
    // slot.
    EXPECT_EQ(c.defaults[5].id, 0);
    loadEleveCategories("E8", c);
    EXPECT_EQ(getEleveCategories("E8", c), "B,M,C,J,B1");

    struct {
        const char *numec;
        const char *message;
    } tooMany[] = {{"E6", "L'élève possède trop de catégories pour le Default. Est-ce normal !!! "},
                   {"E7", "L'élève possède trop de catégories le sport. Est-ce normal !!! "}};
    for (const auto &t : tooMany) {
        rEleveCategories six;
        try {
            loadEleveCategories(t.numec, six);
            // Reached when nothing was thrown. It records the failure without stopping, so the
            // other student is still checked.
            ADD_FAILURE() << t.numec;
        } catch (const EEleveCategories &e) {
            EXPECT_EQ(e.message(), QString::fromUtf8(t.message));
        }
        // the list read for that student raises the same
        eleve(t.numec, "X", 0, "ETB1", "AS1", {"S1"});
        // Reading a single student loads the categories at once, so the error comes out of the
        // creation itself. The student row is written just before because the direct load above
        // did not need it.
        EXPECT_THROW(TEleve::createWithNumec(t.numec, "S1"), EEleveCategories) << t.numec;
    }
}

TEST_F(ElevesTest, CategoriesOfManyStudentsAtOnceAnswerAsOneByOne)
{
    // rows of many students interleaved, defaults and sport, judo, other sport, a sixth
    const int n = 40;
    for (int round = 0; round < 3; ++round)
        for (int i = 0; i < n; ++i) {
            // Padded to three digits, giving E000 to E039, so the student singled out below is
            // E007.
            const QString numec = QStringLiteral("E%1").arg(i, 3, 10, QLatin1Char('0'));
            if (round == 0)
                eleve(numec, QStringLiteral("NOM%1").arg(i), 0, "ETB1", "AS1", {"S1"});
            // Over the three rounds a student gets one default and two sport categories, since one
            // of three consecutive numbers is a multiple of 3. For i = 8 the sums 8, 9 and 10 give
            // sport category 2, default 3 and sport category 4. A remainder of 6 modulo 7 gives
            // the judo category.
            categories(numec, {1 + (i + round) % 7}, (i + round) % 3 == 0 ? EMPTY_INT_ID : SPORT);
            if (i % 5 == 0)
                categories(numec, {1 + (i * round) % 6}, OTHER_SPORT);
        }
    categories("E007", {1, 2, 3, 4, 5, 6}, EMPTY_INT_ID); // too many
    eleve("E999", "SANS", 0, "ETB1", "AS1", {"S1"});      // none

    auto many = TEleves::createWithParam("", "S1", "", "", "", false);
    ASSERT_EQ(many->list.count(), n + 1);
    // One call fills the whole list. A student with too many categories does not interrupt it: he
    // is left unloaded, and the error is raised when a reader asks for his categories.
    many->loadCategories();
    for (int i = 0; i < many->list.count(); ++i) {
        rEleve &e = many->item(i)->data;
        rEleveCategories alone;
        if (e.numec_eleve == "E007") {
            EXPECT_FALSE(e.categories.loaded);
            EXPECT_THROW(getEleveCategories(e.numec_eleve, e.categories), EEleveCategories);
            continue;
        }
        loadEleveCategories(e.numec_eleve, alone);
        ASSERT_TRUE(e.categories.loaded) << e.numec_eleve;
        // The unused slots are compared too, so a leftover from another student in the bulk load
        // would show.
        for (int s = 0; s < ELEVE_CATEGORIES_SLOTS; ++s) {
            EXPECT_EQ(e.categories.sports[s].id, alone.sports[s].id) << e.numec_eleve << " " << s;
            EXPECT_EQ(e.categories.sports[s].libelle, alone.sports[s].libelle) << e.numec_eleve;
            EXPECT_EQ(e.categories.defaults[s].id, alone.defaults[s].id) << e.numec_eleve << " " << s;
            EXPECT_EQ(e.categories.defaults[s].libelle_long, alone.defaults[s].libelle_long) << e.numec_eleve;
        }
    }
}

TEST_F(ElevesTest, SavingCategoriesReplacesDefaultAndCurrentSportOnes)
{
    categories("E1", {1}, EMPTY_INT_ID);
    categories("E1", {2}, SPORT);
    categories("E1", {3}, OTHER_SPORT);
    rEleveCategories c;
    loadEleveCategories("E1", c);
    // Changing the IDs is enough, and the labels are left as loaded. Reading back B1, M2 and J
    // shows that the save goes by ID.
    c.defaults[0].id = 5;
    c.defaults[1].id = 6;
    c.sports[0].id = 4;
    ASSERT_TRUE(saveEleveCategories("E1", c));
    // An empty record forces a read from the database; c would merely give back what was set in
    // memory.
    rEleveCategories again;
    EXPECT_EQ(getEleveCategorieLibelle("E1", again, false), "B1,M2");
    EXPECT_EQ(getEleveCategories("E1", again), "J");
    // The row of the other sport, 58, must survive the save, which replaces the defaults and the
    // rows of the current sport.
    EXPECT_EQ(iAccessDB->getQueryIntValue(
                  "SELECT COUNT(*) FROM ELEVES_CATEGORIES_SPORTS WHERE FK_SPORTS_ID = 58 AND FK_CATEGORIES_ID = 3", 0),
              1);
}

TEST_F(ElevesTest, StraightIntoAListControl)
{
    someStudents();
    categories("E1", {1}, SPORT);
    TRecordsSink sink;
    // With a sink the records go to it and the returned list stays empty.
    auto l = TEleves::createWithParam("", "S1", "", "", "", false, &sink);
    EXPECT_TRUE(l->list.isEmpty());
    EXPECT_EQ(sink.begins, 1);
    EXPECT_EQ(sink.ends, 1);
    EXPECT_FALSE(sink.addedOutsideUpdate);
    QStringList got;
    for (const rEleve &e : sink.nodes) {
        got << e.numec_eleve;
        EXPECT_EQ(e.territoire.numec, QString()); // left empty in the list control
        EXPECT_EQ(e.structure_numec, "S1");
        EXPECT_FALSE(e.categories.loaded);
    }
    std::sort(got.begin(), got.end());
    EXPECT_EQ(got, (QStringList{"E1", "E2", "E3"}));
    const auto e1 =
        std::find_if(sink.nodes.begin(), sink.nodes.end(), [](const rEleve &e) { return e.numec_eleve == "E1"; });
    ASSERT_NE(e1, sink.nodes.end());
    EXPECT_EQ(e1->association.nom, "AS du collège Anne de Bretagne");
    EXPECT_EQ(e1->licence.numero, "L1");

    // nodes of another record type are refused
    struct TOtherSink : TBusinessRecordSink<rGenre> {
        void addNode(const rGenre &) override {}
    } other;
    // The sink is passed through a common base, so the compiler accepts the wrong record type and
    // the mismatch is caught at run time.
    EXPECT_THROW(TEleves::createWithParam("", "S1", "", "", "", false, &other), std::invalid_argument);
}

TEST_F(ElevesTest, ListControlLoadShowsItsProgress)
{
    const int n = 20000;
    {
        // One transaction and two prepared statements keep 40000 inserts affordable. The commit is
        // needed because the load does not use this transaction and would not see uncommitted
        // rows.
        auto tr = iAccessDB->startTransaction();
        fb::TFbStatement ins(*tr, "INSERT INTO ELEVES (NUMEC_ELEVE, NOM) VALUES (?, ?)");
        fb::TFbStatement link(*tr, "INSERT INTO STRUCTURES_ELEVES VALUES ('S1', ?, 1)");
        for (int i = 0; i < n; ++i) {
            const QString numec = QStringLiteral("N%1").arg(i);
            ins.execute({numec, QStringLiteral("NOM")});
            link.execute({numec});
        }
        tr->commit();
    }
    TRecordsSink sink;
    // The box must be shown before the load: the progress is added as a second line under the
    // message given here.
    box.displayWaitingBox("Eleves", "Chargement de la liste des élèves...");
    TEleves::createWithParam("", "S1", "", "", "", false, &sink);
    EXPECT_EQ(int(sink.nodes.size()), n);
    EXPECT_EQ(box.message, QStringLiteral("Chargement de la liste des élèves...\r\n20000 / 20000"));
    // 20000 rows pass the 10000 mark twice, which with the display makes at least 3.
    EXPECT_GE(box.processed, 3); // the display, then every 10000 rows

    // without the box, the queue is not served
    box.hideWaitingBox();
    // Taken after hiding the box, so that the comparison covers the second load alone.
    const int served = box.processed;
    TRecordsSink quiet;
    TEleves::createWithParam("", "S1", "", "", "", false, &quiet);
    EXPECT_EQ(box.processed, served);
}

TEST_F(ElevesTest, StudentsEnteredInAChampionship)
{
    someStudents();
    exec("INSERT INTO COMPETITIONS (ID, NOM, FK_CHAMPIONNATS_ID) VALUES (10, 'C10', 101)");
    exec("INSERT INTO COMPETITIONS (ID, NOM, FK_CHAMPIONNATS_ID) VALUES (20, 'C20', 102)");
    exec("INSERT INTO INSCRIPTIONS (ID, FK_LICENCES_ID) VALUES (100, 1)"); // E1 and E5 hold licence 1
    exec("INSERT INTO INSCRIPTIONS (ID, FK_LICENCES_ID) VALUES (300, 3)"); // E3
    // Competition 10 belongs to championship 101 and 20 to 102, so the fourth row falls out by
    // championship and the fifth by structure.
    const struct {
        int inscription;
        const char *structure;
        int competition, epreuve;
    } days[] = {{100, "S1", 10, 1}, {100, "S1", 10, 2}, {300, "S1", 10, 1}, {300, "S1", 20, 1}, {300, "S10", 10, 1}};
    for (const auto &d : days)
        exec("INSERT INTO INSCRIPTIONS_JOURNEES (FK_INSCRIPTIONS_ID, FK_JOURNEES_NUMERO, FK_STRUCTURES_NUMEC,"
             " FK_COMPETITIONS_ID, FK_EPREUVES_ID) VALUES (?, 1, ?, ?, ?)",
             {d.inscription, d.structure, d.competition, d.epreuve});
    auto l = TElevesInscrits::createWithParam("S1", 101);
    // one item per entry row
    EXPECT_EQ(numecs(*l), (QStringList{"E1", "E1", "E3", "E5", "E5"}));
    for (int i = 0; i < l->list.count(); ++i)
        EXPECT_EQ(l->item(i)->data.structure_numec, "S1");
}

TEST_F(ElevesTest, OneStudentAndWritingOne)
{
    someStudents();
    categories("E3", {2}, SPORT);
    const TEleve e3 = TEleve::createWithNumec("E3", "S10");
    EXPECT_EQ(e3.data.nom, "MARTIN");
    EXPECT_EQ(e3.data.structure_numec, "S10");
    EXPECT_TRUE(e3.data.categories.loaded);
    EXPECT_EQ(e3.data.categories.sports[0].libelle, "M");
    // A student who is not found gives a default record rather than an error, so callers must test
    // for an empty identifier.
    for (const QString &absent : {QStringLiteral("E4x"), QString(), EMPTY_VALUE}) {
        const TEleve none = TEleve::createWithNumec(absent, "S1");
        EXPECT_EQ(none.data.numec_eleve, QString()) << absent;
    }
    EXPECT_EQ(TEleve::createWithNumec("E4", "S1").data.numec_eleve, QString()); // not of that structure

    auto l = TEleves::createWithParam("", "S1", "", "", "", false);
    // A copy, so changing the identifier and name below leaves E1 in the list untouched.
    rEleve r = l->getItem("E1")->data;
    r.numec_eleve = "E9";
    r.nom = "NOUVEAU";
    // The insertion writes the database row and adds the item to the list; both are checked below.
    ASSERT_TRUE(l->insertItem(r));
    EXPECT_EQ(l->getItem("E9")->data.nom, "NOUVEAU");
    EXPECT_EQ(iAccessDB->getQueryStrValue("SELECT NOM FROM ELEVES WHERE NUMEC_ELEVE = 'E9'"), "NOUVEAU");
    // The copied record still carries E1's tessor_eleve_numec, yet the new row must hold NULL
    // there, while the licence is kept.
    EXPECT_EQ(iAccessDB->getQueryIntValue("SELECT COUNT(*) FROM ELEVES WHERE NUMEC_ELEVE = 'E9'"
                                          " AND TESSOR_ELEVE_NUMEC IS NULL AND FK_LICENCES_ID = 1",
                                          0),
              1);
    const int before = l->list.count();
    // The empty marker is refused as an identifier, and the refusal must leave the list at its
    // former length.
    r.numec_eleve = EMPTY_VALUE;
    EXPECT_FALSE(l->insertItem(r));
    EXPECT_EQ(l->list.count(), before);
}

// The region is found inside a longer name and in any case, as "Académie de Bretagne" and the
// upper-case Bourgogne show. Hyphens and accents do count, so "Hauts-de-France" is unknown. An
// empty name gives an empty acronym.
TEST(Territoires, RegionAcronyms)
{
    struct {
        const char *nom;
        const char *sigle;
    } cases[] = {
        {"", ""},
        {"Auvergne Rhone Alpes", "AURA"},
        {"BOURGOGNE FRANCHE COMTE", "BFC"},
        {"Académie de Bretagne", "BZH"},
        {"Centre Val de Loire", "CVL"},
        {"Grand Est", "GDE"},
        {"Hauts de France", "HDF"},
        {"Hauts-de-France", "Inconnu !"},
        {"Ile de France", "IDF"},
        {"Île de France", "Inconnu !"}, // accents are kept
        {"Normandie", "NORM"},
        {"Nouvelle Aquitaine", "NA"},
        {"Occitanie", "OCC"},
        {"Pays de la Loire", "PDL"},
        {"Provence Alpes Cote d'Azur", "PACA"},
        {"Corse", "Inconnu !"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(getTerritoire(QString::fromUtf8(c.nom), true), QString::fromUtf8(c.sigle)) << c.nom;
}

} // namespace
