// Teams and relays read from their tables, and the groupings built from an
// entry list: by competition, event and day; by team with its members'
// texts; by student.

#include "core/aRelais.h"
#include "model/uEquipes.h"
#include "support/InscriptionsFixture.h"
#include "support/SportKinds.h"
#include "support/TestHelpers.h"

#include <gtest/gtest.h>

namespace {

// Adds nothing to the base fixture; it only gives these tests a suite name of their own.
class TEquipesTest : public TInscriptionsTest {};

// Of the two teams stored, Brest belongs to structure S2 and championship 99, so a query that
// ignored its filters would count it under S as well.
TEST_F(TEquipesTest, TeamsWithAndWithoutFilter)
{
    championnat(cs_Natation);
    epreuve(1, QStringLiteral("Natation"), 10, QStringLiteral("50 NL"));
    ASSERT_GT(insertOrUpdateEquipe(EMPTY_INT_ID, 1, QStringLiteral("Rennes 1"), S, CHAMPIONNAT, 1, 1), 0);
    ASSERT_GT(insertOrUpdateEquipe(EMPTY_INT_ID, 2, QStringLiteral("Brest"), QStringLiteral("S2"), 99, EMPTY_INT_ID, 0),
              0);
    // A null structure with championship 0 restricts nothing, so both teams come back.
    EXPECT_EQ(TEquipes::createWithParams(QString(), 0)->count(), 2);
    auto l = TEquipes::createWithParams(S, CHAMPIONNAT);
    ASSERT_EQ(l->count(), 1);
    // The reference points into the list held by l, which has to stay alive as long as e is read.
    const rEquipe &e = l->item(0)->data;
    EXPECT_EQ(e.nom, QStringLiteral("Rennes 1"));
    EXPECT_EQ(e.competition.nom, QStringLiteral("Natation"));
    EXPECT_EQ(e.sous_championnat.id, EMPTY_INT_ID);
    EXPECT_EQ(e.sous_championnat.nom, EMPTY_VALUE);

    // The 5 is a marker set before the copy: assignedToRecord must overwrite the name yet leave
    // this count as it was.
    rEquipe copie;
    copie.competitions.nombre = 5;
    l->item(0)->assignedToRecord(copie);
    EXPECT_EQ(copie.nom, e.nom);
    EXPECT_EQ(copie.competitions.nombre, 5) << "the counts are the node's own";
}

// Two members entered on two days make four entry-day rows. The expected nb_membres of 2 fails if
// rows are counted instead of distinct entries.
TEST_F(TEquipesTest, RelayMembersAreDistinctEntriesOnAnyDay)
{
    championnat(cs_Natation);
    epreuve(1, QStringLiteral("Relais"), 10, QStringLiteral("4x50"));
    // The same event of the same competition, held again on day 2.
    epreuve(1, QStringLiteral("Relais"), 10, QStringLiteral("4x50"), QString(), 2);
    epreuve(2, QStringLiteral("Autre"), 20, QStringLiteral("4x100"));
    const int r = insertOrUpdateRelais(EMPTY_INT_ID, QStringLiteral("R1"), EMPTY_INT_ID, S, CHAMPIONNAT, 1, 10);
    ASSERT_GT(insertOrUpdateRelais(EMPTY_INT_ID, QStringLiteral("R2"), EMPTY_INT_ID, S, CHAMPIONNAT, 2, 20), 0);
    eleve(QStringLiteral("A"), QStringLiteral("ALLARD"), QStringLiteral("Léa"), GENRE_F);
    eleve(QStringLiteral("B"), QStringLiteral("BLANC"), QStringLiteral("Tom"), GENRE_G);
    const int a = inscrire(QStringLiteral("A"), 1, 10, 1, EMPTY_INT_ID, r);
    const int b = inscrire(QStringLiteral("B"), 1, 10, 1, EMPTY_INT_ID, r);
    for (int id : {a, b})
        ASSERT_TRUE(
            insertOrUpdateInscriptionJournee(S, id, 2, 1, 10, EMPTY_INT_ID, r, EMPTY_INT_ID, EMPTY_INT_ID, 1, 0));
    // Competition 0 and event 0 do not restrict, so R1 and R2 are both found; the pair 1 and 10
    // below leaves R1 alone.
    EXPECT_EQ(TRelais::createWithParams(S, CHAMPIONNAT, 0, 0)->count(), 2);
    auto l = TRelais::createWithParams(S, CHAMPIONNAT, 1, 10);
    ASSERT_EQ(l->count(), 1);
    EXPECT_EQ(l->item(0)->data.nb_membres, 2);
    EXPECT_EQ(l->item(0)->data.inscription.epreuve.lib, QStringLiteral("4x50"));
}

class TGroupingsTest : public ::testing::Test {
protected:
    TInscriptionsMemory m;
    void SetUp() override { m.kind(cs_Natation); }
    // The current championship outlives a test, so it is reset here to keep the kind chosen in
    // SetUp from reaching the next one.
    void TearDown() override { resetCurrentChampionnat(); }

    // Builds an entry in memory and returns it by reference, so that a test can still change it,
    // as the last test does with flag_actif. Team 0 stands for no team.
    rInscription &membre(const char *numec, const char *nom, const char *prenom, int equipe, int competition = 1,
                         int epreuve = 10, int journee = 1)
    {
        rInscription &r = m.add(QLatin1String(numec), QStringLiteral("F"), competition, epreuve, 0, {"B"}, journee);
        r.eleve.nom = QString::fromUtf8(nom);
        r.eleve.prenom = QString::fromUtf8(prenom);
        r.equipe.id = equipe;
        r.equipe.nom = QStringLiteral("Equipe %1").arg(equipe);
        return r;
    }
};

// The day is part of the grouping key: competition 1 with event 10 gives one group for day 1 (A
// and D) and another for day 2 (B). C has no team and must not create one, hence a single team in
// the first group.
TEST_F(TGroupingsTest, TeamsPerCompetitionEventAndDay)
{
    membre("A", "ALLARD", "Léa", 3);
    membre("B", "BLANC", "Tom", 3, 1, 10, 2);
    membre("C", "COLIN", "Zoé", 0);
    membre("D", "DURAND", "Tom", 3);
    TCompetitionsEquipesFromInscriptions g;
    g.initWith(*m.l);
    ASSERT_EQ(g.competitions.size(), 2u);
    ASSERT_EQ(g.competitions[0]->equipes.size(), 1u);
    EXPECT_EQ(g.competitions[0]->equipes[0]->membres.size(), 2);
    EXPECT_EQ(g.competitions[1]->data.journee.numero, 2);
    EXPECT_EQ(g.competitions[1]->equipes[0]->membres.size(), 1);
}

TEST_F(TGroupingsTest, TeamTextsAreSortedWithoutDuplicates)
{
    rInscription &a = membre("A", "DURAND", "Tom", 3);
    a.eleve.association.sigle = QStringLiteral("AS");
    a.eleve.association.nom = QStringLiteral("Association");
    a.eleve.association.ville = QStringLiteral("LYON");
    membre("B", "ALLARD", "Léa", 3);
    membre("C", "DURAND", "Tom", 3, 2, 20);
    membre("D", "BLANC", "Zoé", 4, 2, 20);

    // The pair 1 and 10 keeps A and B, both of team 3.
    auto seul = TInscriptionsEquipes::createWith(*m.l, 1, 10);
    ASSERT_EQ(seul->list.size(), 1u);
    EXPECT_EQ(seul->list[0]->membres.size(), 2u);

    auto toutes = TInscriptionsEquipes::createWith(*m.l, EMPTY_INT_ID, EMPTY_INT_ID);
    ASSERT_EQ(toutes->list.size(), 2u);
    const TInscriptionsEquipe *e = toutes->getEquipe(3);
    ASSERT_NE(e, nullptr);
    EXPECT_EQ(e->membres.size(), 3u);
    // A and C are separate members with the same text, so team 3 has three members but shows two
    // names, sorted: ALLARD comes first although it was added second.
    EXPECT_EQ(e->getMembres(), QStringLiteral("ALLARD Léa, DURAND Tom"));
    // Keys are padded to eight digits so that text order follows numeric order; unpadded, "10"
    // would sort before "3".
    EXPECT_EQ(toutes->keys, (QStringList{QStringLiteral("00000003"), QStringLiteral("00000004")}));

    TInscriptionsEquipe un;
    un.membres.push_back(std::make_unique<TInscriptionsEquipeMembre>());
    un.membres[0]->association = {QStringLiteral("AS"), QStringLiteral("Association"), QStringLiteral("LYON")};
    // The flags choose acronym, name and town in that order; with the middle one off, the name is
    // dropped together with its separator.
    EXPECT_EQ(un.getAssociations(true, false, true), QStringLiteral("AS - LYON"));

    const QStringList l{QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c")};
    EXPECT_EQ(getText(l, QStringLiteral(", "), EMPTY_INT_ID), QStringLiteral("a, b, c"));
    // The last argument limits how many texts are joined, and EMPTY_INT_ID above means no limit.
    EXPECT_EQ(getText(l, QStringLiteral("/"), 2), QStringLiteral("a/b"));
}

TEST_F(TGroupingsTest, EntriesPerStudentLeaveOutDisabledOnes)
{
    for (int c : {1, 2, 3})
        membre("A", "ALLARD", "Léa", 0, c, 10 * c);
    // Were this disabled entry kept, the count would be 4 and the text would end with "C4 - E40".
    membre("A", "ALLARD", "Léa", 0, 4, 40).flag_actif = 0;
    membre("B", "BLANC", "Tom", 0);
    TRgElevesInscriptions g;
    g.dispatchInscriptions(*m.l);
    ASSERT_EQ(g.eleves.size(), 2u);
    EXPECT_EQ(g.eleves[0]->inscriptions.size(), 3);
    EXPECT_EQ(g.eleves[0]->getEpreuvesText(), QStringLiteral("C1 - E10;C2 - E20;C3 - E30"));
}

} // namespace
