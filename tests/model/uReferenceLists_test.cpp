// The reference lists on the demo database.

#include "core/aCategories.h"
#include "core/uConstantes.h"
#include "core/uUtilisateurs.h"
#include "demo/uDemoDatabase.h"
#include "model/uAssociations.h"
#include "model/uCategories.h"
#include "model/uChampionnats.h"
#include "model/uCompetitionsEpreuvesGenres.h"
#include "model/uEpreuves.h"
#include "model/uEtablissements.h"
#include "model/uGenres.h"
#include "model/uGroupes.h"
#include "model/uSports.h"
#include "model/uStructures.h"
#include "sports/athletics/rules/uAthlePleinAirKinds.h"
#include "sports/cross/rules/uCrossKinds.h"
#include "sports/swimming/rules/uNatationKinds.h"
#include "support/TestDatabase.h"
#include "support/TestHelpers.h"

#include <gtest/gtest.h>

namespace {

// The one structure of the demo data that these tests read. The entries they insert are put under
// it too.
const QString NUMEC = QStringLiteral("S0001");

class ReferenceListsTest : public TDatabaseTest {
protected:
    void SetUp() override
    {
        // The base class goes first, since the demo data needs a database to be written to. The
        // user and the current championship are globals that outlive a test, so they are reset
        // before the data is built. The 12 is the number of students, which the counts below rely
        // on.
        TDatabaseTest::SetUp();
        resetUtilisateur();
        igUtilisateur.loadSportIds();
        resetCurrentChampionnat();
        buildDemoDatabase(12);
    }
    void TearDown() override
    {
        resetCurrentChampionnat();
        TDatabaseTest::TearDown();
    }
    // An entry of a student (by licence) in a competition event of structure NUMEC.
    void inscription(int id, int licence, int competition, int epreuve)
    {
        iAccessDB->execSQL(QStringLiteral("INSERT INTO INSCRIPTIONS (ID, FK_LICENCES_ID) VALUES (?, ?)"),
                           {id, licence});
        // An entry takes two rows: INSCRIPTIONS ties the identifier to a licence, and this one
        // places it in a competition event. The day is fixed at 1 and the entry is active. The
        // values are bound by position, so their order must follow the question marks.
        iAccessDB->execSQL(
            QStringLiteral("INSERT INTO INSCRIPTIONS_JOURNEES (FK_INSCRIPTIONS_ID, FK_JOURNEES_NUMERO,"
                           " FK_STRUCTURES_NUMEC, FK_COMPETITIONS_ID, FK_EPREUVES_ID, FLAG_ACTIF, FLAG_LOCAL)"
                           " VALUES (?, 1, ?, ?, ?, 1, 0)"),
            {id, NUMEC, competition, epreuve});
    }
    int licenceOf(const QString &numec)
    {
        // A student who is not found gives licence 0.
        return iAccessDB->getQueryIntValue(QStringLiteral("SELECT FK_LICENCES_ID FROM ELEVES WHERE NUMEC_ELEVE = ?"), 0,
                                           {numec});
    }
};

TEST_F(ReferenceListsTest, StructuresWithTheirCounts)
{
    const rStructure s = getStructure(NUMEC);
    EXPECT_EQ(s.nom, QStringLiteral("Service départemental d'Ille-et-Vilaine"));
    EXPECT_EQ(s.nb_eleves, 12);
    // the championships the sports' demos wrote for it
    EXPECT_EQ(s.nb_championnats, iAccessDB->getQueryIntValue(
                                     QStringLiteral("SELECT COUNT(*) FROM STRUCTURES_CHAMPIONNATS WHERE FLAG_ACTIF = "
                                                    "1 AND FK_STRUCTURES_NUMEC = ?"),
                                     -1, {NUMEC}));
    // Keeps the comparison above from passing on two zeros, as both of its sides come from the
    // database.
    EXPECT_GT(s.nb_championnats, 1);
    EXPECT_FALSE(s.date_heure_dernier_import_eleves.isNull());
    EXPECT_EQ(getStructure(QStringLiteral("S0002")).numec, EMPTY_VALUE);
    // As a pattern "S%" would match S0001. Getting the empty record shows that the number is
    // compared exactly.
    EXPECT_EQ(getStructure(QStringLiteral("S%")).numec, EMPTY_VALUE);
}

TEST_F(ReferenceListsTest, SportsGenresCategoriesEventsGroups)
{
    auto sports = TBusinessClass::create<TSports>();
    // the sports the demo wrote, whichever the program has
    EXPECT_EQ(sports->list.count(), iAccessDB->getQueryIntValue(QStringLiteral("SELECT COUNT(*) FROM SPORTS"), -1));
    EXPECT_GT(sports->list.count(), 1);
    for (int i = 0; i < sports->list.count(); ++i) {
        // The sport is looked for by its identifier, not its position, and a program without
        // swimming simply checks nothing here.
        if (sports->item(i)->data.identifiant == SPORTS_NATATION_ID_DEFAULT) {
            EXPECT_EQ(sports->item(i)->data.nb_championnats, 2);
        }
    }
    rSport node;
    node.imageIndex = 7;
    sports->item(0)->assignedToNode(node);
    EXPECT_EQ(node.imageIndex, 7); // the node keeps its own picture
    EXPECT_FALSE(node.nom.isEmpty());

    auto genres = TBusinessClass::create<TGenres>();
    ASSERT_NE(genres->getCategorie(2), nullptr);
    EXPECT_EQ(genres->getCategorie(2)->data.libelle_court, QStringLiteral("F"));
    EXPECT_EQ(genres->getCategorie(3), nullptr);

    // The two names carry the word in different places and in mixed case, so the filter has to
    // find it anywhere and ignore case.
    ASSERT_TRUE(insertOrUpdateCategorie(90, QStringLiteral("Ceinture judo"), QStringLiteral("Judo")));
    ASSERT_TRUE(insertOrUpdateCategorie(91, QStringLiteral("jUdO minimes"), QStringLiteral("Judo")));
    auto categories = TBusinessClass::create<TCategories>();
    EXPECT_EQ(categories->list.count(), 4); // the judo categories are left out
    EXPECT_EQ(categories->getCategorie(90), nullptr);
    rCategorie c;
    c.selected = true;
    // Copying a category onto a tree node fills in its texts but leaves the node's own selection
    // as it was.
    categories->getCategorie(2)->assignedToNode(c);
    EXPECT_EQ(c.libelle_long, QStringLiteral("Minime"));
    EXPECT_TRUE(c.selected);

    auto epreuves = TBusinessClass::create<TEpreuves>();
    ASSERT_NE(epreuves->getItem(4), nullptr);
    EXPECT_EQ(epreuves->getItem(4)->data.nom, QStringLiteral("4x60m"));
    auto groupes = TBusinessClass::create<TEpreuvesGroupes>();
    // Group numbers have a meaning only within a sport: 3 is "LANCERS" for outdoor athletics,
    // while cross-country has no group 3 and gives an empty text.
    EXPECT_EQ(groupes->getLibelle(SPORTS_ATHLE_PLEIN_AIR_ID_DEFAULT, 3), QStringLiteral("LANCERS"));
    EXPECT_EQ(groupes->getLibelle(SPORTS_CROSS_ID_DEFAULT, 3), QString());
    EXPECT_EQ(TBusinessClass::create<TGroupes>()->list.count(), 8); // outdoor families and indoor groups
}

TEST_F(ReferenceListsTest, PairsOfACompetitionEventJoinedWithoutBlanks)
{
    auto pairs = TBusinessClass::create<TCompetitionsEpreuvesGenres>();
    QStringList labels = pairs->getLibelle(1041, 30).split(QLatin1Char(','));
    // The order of the labels is not part of what is checked, so they are sorted first. The split
    // is on the comma alone, so a blank after it would stay in a label and fail the comparison.
    labels.sort();
    EXPECT_EQ(labels, (QStringList{"BF", "BG", "MF", "MG"}));
    EXPECT_EQ(pairs->getLibelle(1041, 1), QString());
}

TEST_F(ReferenceListsTest, SchoolsAndAssociations)
{
    auto etablissements = TBusinessClass::create<TEtablissements>();
    ASSERT_EQ(etablissements->list.count(), 3);
    int total = 0;
    for (int i = 0; i < etablissements->list.count(); ++i)
        total += etablissements->item(i)->data.nb_eleves;
    // The schools' counts must add up to the 12 students of the demo, so nobody is left out or
    // counted twice.
    EXPECT_EQ(total, 12);

    const rAssociation a = getAssociation(QStringLiteral("AS002"));
    EXPECT_EQ(a.sigle, QStringLiteral("AS ADB"));
    EXPECT_EQ(a.nb_eleves, 4);
    // The start of a real number is not enough to find an association.
    EXPECT_EQ(getAssociation(QStringLiteral("AS00")).numec, EMPTY_VALUE);
}

TEST_F(ReferenceListsTest, AssociationsOfTheCurrentChampionship)
{
    // no current championship: empty
    EXPECT_TRUE(TBusinessClass::create<TChampionnatAssociations>()->list.isEmpty());

    // The list is built for the championship selected here, so this has to come before the create
    // call below. The entries in 1011 and 1012 belong to it, while the one in 1021 does not.
    igCurrentChampionnat.setSelectedChampionnat(101, NUMEC);
    inscription(1, licenceOf(QStringLiteral("E000001")), 1011, 1);  // AS001
    inscription(2, licenceOf(QStringLiteral("E000004")), 1011, 2);  // AS001 again
    inscription(3, licenceOf(QStringLiteral("E000002")), 1012, 1);  // AS002
    inscription(4, licenceOf(QStringLiteral("E000003")), 1021, 10); // AS003, in the cross
    setChampionnatAssociation(QStringLiteral("AS001"), 3);
    auto l = TBusinessClass::create<TChampionnatAssociations>();
    // Three entries count for this championship but only two associations, as AS001 has two
    // students entered and is listed once.
    EXPECT_EQ(l->list.count(), 2);
    EXPECT_EQ(l->getTypeSousChampionnat(QStringLiteral("AS001")), 3);
    EXPECT_EQ(l->getTypeSousChampionnat(QStringLiteral("AS002")), 0); // taking part, no type recorded
    // The answer 0 covers both an association without a recorded type and one that is absent, so
    // it cannot be used to tell whether an association takes part.
    EXPECT_EQ(l->getTypeSousChampionnat(QStringLiteral("AS003")), 0); // not taking part
}

} // namespace
