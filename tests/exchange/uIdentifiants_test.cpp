// The identifier cache of an import run on a real database: what it reads,
// which row wins, and how a page rolled back leaves it.
#include "support/TestDatabase.h"

#include "core/DataModSGBD.h"
#include "core/aCommon.h"
#include "core/aEleves.h"
#include "core/aEtablissements.h"
#include "core/uConstantes.h"
#include "exchange/uIdentifiants.h"

#include <gtest/gtest.h>

namespace {

// Both helpers go through iAccessDB, the object the tests also hand to TIdentifiants, so the rows
// set up in SQL and the answers of the cache concern the same database.
class IdentifiantsTest : public TDialogDatabaseTest {
protected:
    void exec(const QString &sql) { iAccessDB->execSQL(sql); }
    // COUNT(*) cannot give -1, so this default cannot pass for an expected 0 or 1.
    int count(const QString &sql) { return iAccessDB->getQueryIntValue(sql, -1); }
};

TEST_F(IdentifiantsTest, ReadsTheDatabaseOnceAndTheFirstRowPerKeyWins)
{
    // The own id and the platform id differ (7 and 700), so mixing them up shows. Licence 8 has no
    // holder: it is there for the lookup with an empty holder further down.
    exec(QStringLiteral("INSERT INTO LICENCES (ID, TESSOR_LICENCE_ID, NUMERO) VALUES (7, 700, 'L7')"));
    exec(QStringLiteral("INSERT INTO LICENCES (ID, TESSOR_LICENCE_ID, NUMERO) VALUES (8, 800, 'L8')"));
    // The student's own numec and platform numec differ on purpose: getEleve is asked with T1,
    // getLicence and haveEleveCategorieSport with A. No association is given, which leaves that
    // column NULL.
    exec(QStringLiteral("INSERT INTO ELEVES (NUMEC_ELEVE, NOM, PRENOM, DATE_NAISSANCE, FK_GENRES_ID, FK_LICENCES_ID,"
                        " TESSOR_ELEVE_NUMEC, FK_ETABLISSEMENTS_NUMEC) VALUES ('A', 'Durand', 'Léa', '2010-03-04', 2,"
                        " 7, 'T1', 'ETB1')"));
    // a second student claiming the same platform numec comes later in the table
    exec(QStringLiteral("INSERT INTO ELEVES (NUMEC_ELEVE, NOM, TESSOR_ELEVE_NUMEC) VALUES ('B', 'Autre', 'T1')"));
    exec(QStringLiteral("INSERT INTO ELEVES (NUMEC_ELEVE, NOM) VALUES ('LOCAL', 'Saisi sur le poste')"));
    exec(QStringLiteral("INSERT INTO ELEVES_CATEGORIES_SPORTS VALUES ('A', 3, 58)"));
    exec(QStringLiteral("INSERT INTO ELEVES_CATEGORIES_SPORTS VALUES ('A', 4, NULL)"));

    // The rows are in place before the cache is built, so the answers below hold whether it loads
    // at construction or at the first question.
    TIdentifiants ids(*iAccessDB);
    const TIdentifiantsEleveLocalData *a = ids.getEleve(QStringLiteral("T1"));
    ASSERT_NE(a, nullptr);
    // B claims T1 too; if a later row replaced an earlier one, this would read B.
    EXPECT_EQ(a->numec, QStringLiteral("A"));
    EXPECT_EQ(a->date_naissance, TDateTime::fromDate(QDate(2010, 3, 4)));
    EXPECT_EQ(a->etb_numec, QStringLiteral("ETB1"));
    EXPECT_EQ(a->asso_numec, EMPTY_VALUE) << "NULL reads as the no-text marker";
    EXPECT_EQ(a->licence, 7);
    EXPECT_EQ(ids.getEleve(QStringLiteral("LOCAL")), nullptr) << "a workstation's student has no platform numec";
    ASSERT_NE(ids.getLicence(QStringLiteral("A")), nullptr);
    EXPECT_EQ(ids.getLicence(QStringLiteral("A"))->tessor_licence_id, 700);
    EXPECT_EQ(ids.getLicence(QString()), nullptr) << "a licence nobody holds is found by nobody";
    EXPECT_TRUE(ids.haveEleveCategorieSport(QStringLiteral("A"), 3, 58));
    // The row's sport is NULL, and the pair is found under sport 0.
    EXPECT_TRUE(ids.haveEleveCategorieSport(QStringLiteral("A"), 4, 0));
    // Category 3 is held, but with sport 58: both parts of the pair must match.
    EXPECT_FALSE(ids.haveEleveCategorieSport(QStringLiteral("A"), 3, 6));
    EXPECT_EQ(ids.haveEquipeId(12), EMPTY_INT_ID);
    // The database already ties A to platform licence 700, yet this lookup gives nothing until
    // addNumecAndTessorLicence records the pair.
    EXPECT_EQ(ids.haveEleveNumec(700), EMPTY_VALUE);
    ids.addIdAndTessorId(il_Equipe, 1, 12);
    // A second id for platform id 12 does not replace the first: haveEquipeId(12) gives 1 below.
    ids.addIdAndTessorId(il_Equipe, 2, 12);
    ids.addIdAndTessorId(il_Relais, 3, 13);
    ids.addNumecAndTessorLicence(QStringLiteral("A"), 700);
    EXPECT_EQ(ids.haveEquipeId(12), 1);
    EXPECT_EQ(ids.haveEquipeId(13), EMPTY_INT_ID) << "a relay is not a team";
    EXPECT_EQ(ids.haveEleveNumec(700), QStringLiteral("A"));
}

TEST_F(IdentifiantsTest, ARolledBackPageLeavesNeitherRowsNorMemories)
{
    exec(QStringLiteral("INSERT INTO ELEVES (NUMEC_ELEVE, NOM, TESSOR_ELEVE_NUMEC) VALUES ('A', 'Durand', 'A')"));
    exec(QStringLiteral("INSERT INTO STRUCTURES_ELEVES VALUES ('S1', 'A', 1)"));
    TIdentifiants ids(*iAccessDB);
    // One page's worth of changes: a row written through batch(), a value replaced (A) and values
    // added (B). It is run twice, so the second call also proves that the rollback restored the
    // starting point.
    const auto writePage = [&] {
        insertOrUpdateEtablissement(ids.batch(), QStringLiteral("ETB1"), QStringLiteral("Collège"), {}, {});
        ids.addEtab(QStringLiteral("ETB1"));
        ids.addGenre(2);
        // getEleve gives a pointer to the remembered student; the copy lets the name change
        // without touching the memory before setEleve. The dereference relies on the row A
        // inserted above.
        TIdentifiantsEleveLocalData changed = *ids.getEleve(QStringLiteral("A"));
        changed.nom = QStringLiteral("Martin");
        ids.setEleve(changed);
        TIdentifiantsEleveLocalData added;
        added.numec = added.tessor_numec = QStringLiteral("B");
        ids.setEleve(added);
        ids.addLicence({9, QStringLiteral("L9"), 900, QStringLiteral("B")});
        ids.addEleveCategorieSport(QStringLiteral("B"), 3, 58);
        ids.addEleveLink(QStringLiteral("S1"), QStringLiteral("B"));
        ids.addIdAndTessorId(il_Equipe, 1, 12);
    };
    EXPECT_TRUE(ids.isEleveLinked(QStringLiteral("S1"), QStringLiteral("A")));
    EXPECT_FALSE(ids.isEleveLinked(QStringLiteral("S1"), QStringLiteral("B")));
    writePage();
    ids.rollbackPage();
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM ETABLISSEMENTS")), 0);
    EXPECT_FALSE(ids.isEtabExists(QStringLiteral("ETB1")));
    EXPECT_FALSE(ids.isGenreExists(2));
    // A was replaced, not added, so the rollback has to bring back the former value rather than
    // drop the entry.
    EXPECT_EQ(ids.getEleve(QStringLiteral("A"))->nom, QStringLiteral("Durand"));
    EXPECT_EQ(ids.getEleve(QStringLiteral("B")), nullptr);
    EXPECT_EQ(ids.getLicence(QStringLiteral("B")), nullptr);
    EXPECT_FALSE(ids.haveEleveCategorieSport(QStringLiteral("B"), 3, 58));
    EXPECT_FALSE(ids.isEleveLinked(QStringLiteral("S1"), QStringLiteral("B")));
    // A is linked in the table and isEleveLinked said so, yet this set is empty: it holds the
    // links added through addEleveLink, not those read. After the committed page it is {B},
    // without A.
    EXPECT_TRUE(ids.elevesLinked(QStringLiteral("S1")).isEmpty());
    EXPECT_EQ(ids.haveEquipeId(12), EMPTY_INT_ID);

    // the same page again, committed: all of it stays
    writePage();
    // The rollback that follows straight away must find nothing to undo: a commit also has to
    // forget the page's former values.
    ids.commitPage();
    ids.rollbackPage();
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM ETABLISSEMENTS")), 1);
    EXPECT_TRUE(ids.isEtabExists(QStringLiteral("ETB1")));
    EXPECT_EQ(ids.getEleve(QStringLiteral("A"))->nom, QStringLiteral("Martin"));
    EXPECT_NE(ids.getLicence(QStringLiteral("B")), nullptr);
    EXPECT_TRUE(ids.isEleveLinked(QStringLiteral("S1"), QStringLiteral("B")));
    EXPECT_EQ(ids.elevesLinked(QStringLiteral("S1")), QSet<QString>{QStringLiteral("B")});
    EXPECT_EQ(ids.haveEquipeId(12), 1);
}

TEST(IdentifiantsEleve, IsSameComparesEveryValue)
{
    TIdentifiantsEleveLocalData e;
    e.numec = e.tessor_numec = QStringLiteral("A");
    e.nom = QStringLiteral("Durand");
    e.prenom = QStringLiteral("Léa");
    e.date_naissance = TDateTime::fromDate(QDate(2010, 3, 4));
    e.etb_numec = QStringLiteral("ETB1");
    e.asso_numec = e.territoire_numec = EMPTY_VALUE;
    e.genre = 2;
    e.licence = 0;
    struct Case {
        const char *name;
        std::function<void(TIdentifiantsEleveLocalData &)> change;
        bool same;
    };
    // Each changing case alters one field, so a failure names the value isSame overlooks. Upper
    // and lower case count ("durand"), accents count ("Lea"), and an empty association is not the
    // EMPTY_VALUE marker.
    const Case cases[] = {
        {"identical", [](auto &) {}, true},
        {"no licence either way (0 and -9999)", [](auto &x) { x.licence = EMPTY_INT_ID; }, true},
        {"a licence", [](auto &x) { x.licence = 7; }, false},
        {"name", [](auto &x) { x.nom = QStringLiteral("durand"); }, false},
        {"first name", [](auto &x) { x.prenom = QStringLiteral("Lea"); }, false},
        {"birth surname", [](auto &x) { x.nom_patro = QStringLiteral("D"); }, false},
        {"birth date", [](auto &x) { x.date_naissance = TDateTime(); }, false},
        {"school", [](auto &x) { x.etb_numec = EMPTY_VALUE; }, false},
        {"association", [](auto &x) { x.asso_numec = QString(); }, false},
        {"territory", [](auto &x) { x.territoire_numec = QStringLiteral("T1"); }, false},
        {"gender", [](auto &x) { x.genre = 1; }, false},
        {"platform numec", [](auto &x) { x.tessor_numec = QStringLiteral("B"); }, false},
        {"edit flag", [](auto &x) { x.flag_edit = 1; }, false},
    };
    for (const Case &c : cases) {
        TIdentifiantsEleveLocalData o = e;
        c.change(o);
        // isSame takes the values one by one and several neighbours are texts, so swapped
        // arguments would still compile; the one-field cases are what catches them.
        EXPECT_EQ(e.isSame(o.numec, o.nom, o.nom_patro, o.prenom, o.date_naissance, o.etb_numec, o.asso_numec,
                           o.territoire_numec, o.genre, o.licence, o.tessor_numec, o.flag_edit),
                  c.same)
            << c.name;
    }
}

} // namespace
