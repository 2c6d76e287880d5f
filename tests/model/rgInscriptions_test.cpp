// Removing entries: a platform entry is disabled and re-enabled (with the
// satellite's changed flag), a local entry deleted with its results and
// entry marker; the warning; a refused write that leaves the entry and its
// results; and the collector of entries without performance.

#include "core/aRelais.h"
#include "core/uSession.h"
#include "model/rgInscriptions.h"
#include "sports/athletics/rules/uAthleIndoorResultatCodes.h"
#include "support/InscriptionsFixture.h"
#include "support/SportKinds.h"
#include "support/TestHelpers.h"

#include <gtest/gtest.h>

namespace {

// The performance type used in these tests. resultats() returns types as text, so an expected list
// holds QString::number(PERF), not the stored value 1234.
constexpr int PERF = TYPE_RESULTAT_ATHLE_INDOOR_INT_QUALIF_PERFS;

// Each test starts with one event on two days and three students without an entry. It writes its
// entries first and then calls charger(), because the removal functions work on the loaded list as
// well as on the database.
class TRemovalTest : public TInscriptionsTest {
protected:
    // Null until charger() runs and replaced at each call, so an item reference taken before a
    // reload must not be used after it.
    std::unique_ptr<TInscriptions> l;

    void SetUp() override
    {
        TInscriptionsTest::SetUp();
        championnat(cs_AthleIndoor);
        epreuve(1, QStringLiteral("Courses"), 10, QStringLiteral("50 m"));
        // The same event is declared again with 2 as last argument, for the tests that enter a
        // student on days 1 and 2.
        epreuve(1, QStringLiteral("Courses"), 10, QStringLiteral("50 m"), QString(), 2);
        for (auto [numec, nom] : {std::pair{"E1", "ALLARD"}, {"E2", "BLANC"}, {"E3", "COLIN"}})
            eleve(QLatin1String(numec), QLatin1String(nom), QStringLiteral("Léa"), GENRE_F);
    }
    void TearDown() override
    {
        // The session is global and the satellite case is the last one of its test, so without
        // this reset the flag would still be set for the next test.
        igSession.poste_satellite = false;
        TInscriptionsTest::TearDown();
    }

    // A platform entry of the student on that day.
    int inscrireTessor(const QString &numec, int journee = 1, int flagActif = 1, int relais = EMPTY_INT_ID)
    {
        // Both numbers derive from the licence, so entering one student on two days passes the
        // same pair twice.
        const int id = insertOrUpdateInscription(EMPTY_INT_ID, 5000 + licences.value(numec), licences.value(numec));
        // EXPECT and not ASSERT: the fatal form returns without a value, which a function
        // returning an int does not allow. A flagActif of 0 writes an entry that is already
        // disabled.
        EXPECT_TRUE(insertOrUpdateInscriptionJournee(S, id, journee, 1, 10, EMPTY_INT_ID, relais, EMPTY_INT_ID,
                                                     EMPTY_INT_ID, 0, flagActif));
        return id;
    }
    void charger()
    {
        l = TInscriptions::createWithParams(S, CHAMPIONNAT, EMPTY_INT_ID, EMPTY_INT_ID, EMPTY_INT_ID,
                                            INSCRIPTION_ETAT_NONE, EMPTY_INT_ID);
    }
    // Columns are joined by a bar and a null reads NULL: "1|0|NULL" is day 1, disabled, changed
    // flag not set.
    QStringList journees()
    {
        return queryRows(QStringLiteral("SELECT FK_JOURNEES_NUMERO, FLAG_ACTIF, FLAG_ACTIF_UPDATED"
                                        " FROM INSCRIPTIONS_JOURNEES ORDER BY FK_JOURNEES_NUMERO"));
    }
    // It reads the types of all events and days, so an empty list means that the entry marker is
    // gone too.
    QStringList resultats(const QString &numec)
    {
        return queryRows(QStringLiteral("SELECT TYPE_RESULTAT FROM RESULTATS WHERE NUMEC_ELEVE = ?"
                                        " ORDER BY TYPE_RESULTAT"),
                         {numec});
    }
};

// The removal targets day 1 only. With one day entered, event 10 has no active entry left and the
// 1234 performance goes; with two, day 2 is still active and the PERF row stays.
TEST_F(TRemovalTest, DisablingRemovesResultsOnlyWithTheLastEntryOfTheEvent)
{
    struct Case {
        int jours;
        QStringList resultats;
    } cases[] = {{1, {}}, {2, {QString::number(PERF)}}};
    for (const Case &k : cases) {
        // Both cases share one database, so rows left by the first would count in the second.
        iAccessDB->execSQL(QStringLiteral("DELETE FROM INSCRIPTIONS_JOURNEES"));
        iAccessDB->execSQL(QStringLiteral("DELETE FROM RESULTATS"));
        for (int j = 1; j <= k.jours; ++j)
            inscrireTessor(QStringLiteral("E1"), j);
        resultat(QStringLiteral("E1"), 1, 10, PERF, 1234);
        charger();
        // The final false removes without asking, which is why no message is expected even for a
        // platform entry.
        supprimeInscriptionWithFlag(*l, QStringLiteral("E1"), INSCRIPTION_TESSOR, 1, 10, 1, false);
        EXPECT_EQ(resultats(QStringLiteral("E1")), k.resultats) << k.jours;
        ASSERT_EQ(l->count(), k.jours) << "a disabled entry stays listed";
        EXPECT_EQ(l->item(0)->data.flag_actif, 0);
        EXPECT_EQ(l->item(0)->data.relais.id, EMPTY_INT_ID);
        EXPECT_TRUE(dialogs.messages.isEmpty());
    }
}

TEST_F(TRemovalTest, ReEnablingSetsTheChangedFlagOnlyOnASatellite)
{
    struct Case {
        bool satellite;
        const char *ligne;
    } cases[] = {{false, "1|1|NULL"}, {true, "1|1|1"}};
    for (const Case &k : cases) {
        iAccessDB->execSQL(QStringLiteral("DELETE FROM INSCRIPTIONS_JOURNEES"));
        igSession.poste_satellite = k.satellite;
        const int id = inscrireTessor(QStringLiteral("E1"), 1, 0);
        // The state passed in decides the direction: given an entry that is already disabled, the
        // call enables it again. The row then reads "1|1|NULL" on an ordinary station and "1|1|1"
        // on a satellite.
        EXPECT_EQ(diseableOrRemoveOrActivateInscription(INSCRIPTION_TESSOR, INSCRIPTION_ETAT_DESACTIVE,
                                                        QStringLiteral("E1"), QStringLiteral("ALLARD Léa"), S, id, 1,
                                                        10, 1, true, true),
                  INSCRIPTION_RESULTAT_REACTIVEE);
        EXPECT_EQ(journees(), QStringList{QLatin1String(k.ligne)}) << k.satellite;
    }
}

TEST_F(TRemovalTest, ALocalEntryIsDeletedWithItsResultsAndMarker)
{
    inscrire(QStringLiteral("E2"), 1, 10);
    resultat(QStringLiteral("E2"), 1, 10, PERF, 1234);
    resultat(QStringLiteral("E2"), 1, 10, TYPE_RESULTAT_COMMON_INSCRIPTION, 1);
    charger();
    supprimeInscription(*l, QStringLiteral("E2"), 1, 10, 1, true);
    EXPECT_TRUE(journees().isEmpty());
    EXPECT_TRUE(resultats(QStringLiteral("E2")).isEmpty());
    // Unlike a platform entry, which stays listed with flag 0, a local one leaves the list.
    EXPECT_EQ(l->count(), 0);
}

TEST_F(TRemovalTest, AnsweringNoOrARefusedWriteLeavesTheEntryAndItsResults)
{
    inscrireTessor(QStringLiteral("E1"));
    inscrire(QStringLiteral("E2"), 1, 10);
    for (const char *numec : {"E1", "E2"})
        resultat(QLatin1String(numec), 1, 10, PERF, 1234);
    charger();

    dialogs.answers = {mrNo};
    supprimeInscription(*l, QStringLiteral("E1"), 1, 10, 1, true);
    ASSERT_EQ(dialogs.messages.size(), 1);
    EXPECT_TRUE(dialogs.messages[0].startsWith(
        QStringLiteral("Il s'agit d'une inscription provenant de Tessor.\r\nL'inscription de l'élève ALLARD Léa")));

    // the results cannot be deleted: the entry-day removal is rolled back with them
    dropTable(QStringLiteral("RESULTATS"));
    // With false no question is asked, so the second message can only be the failure.
    supprimeInscription(*l, QStringLiteral("E2"), 1, 10, 1, false);
    // Both rows are still active for different reasons: E1's because of the No, E2's because its
    // removal was rolled back. The list must agree with the database, hence the checks of its
    // count and flag.
    EXPECT_EQ(journees(), (QStringList{QStringLiteral("1|1|NULL"), QStringLiteral("1|1|NULL")}));
    EXPECT_EQ(l->count(), 2);
    EXPECT_EQ(l->item(0)->data.flag_actif, 1);
    EXPECT_EQ(dialogs.messages.size(), 2) << "the failure is told";
}

TEST_F(TRemovalTest, ABatchOfRemovalsIsWrittenWhollyOrNotAtAll)
{
    // E1 on two days (its first removal keeps the results), E2 local, E3 disabled (left alone)
    inscrireTessor(QStringLiteral("E1"), 1);
    inscrireTessor(QStringLiteral("E1"), 2);
    inscrire(QStringLiteral("E2"), 1, 10);
    inscrireTessor(QStringLiteral("E3"), 1, 0);
    for (const char *numec : {"E1", "E2"})
        resultat(QLatin1String(numec), 1, 10, PERF, 1234);
    // The last number of a key is the day. Order matters for E1: day 1 goes while day 2 is still
    // active and keeps the results, then day 2 is the last one and deletes them.
    const QVector<recInscriptionCle> cles{{QStringLiteral("E1"), INSCRIPTION_TESSOR, 1, 10, 1},
                                          {QStringLiteral("E1"), INSCRIPTION_TESSOR, 1, 10, 2},
                                          {QStringLiteral("E2"), INSCRIPTION_LOCALE, 1, 10, 1},
                                          {QStringLiteral("E3"), INSCRIPTION_TESSOR, 1, 10, 1}};
    const QString avant = queryRows(QStringLiteral("SELECT FK_INSCRIPTIONS_ID, FK_JOURNEES_NUMERO, FLAG_ACTIF FROM"
                                                   " INSCRIPTIONS_JOURNEES ORDER BY 1, 2"))
                              .join(QLatin1Char(';'));

    // the results of E1's last day cannot be deleted: nothing of the batch is kept
    charger();
    // The exception must exist before the trigger that raises it. From then on deleting a
    // RESULTATS row fails while entry rows can still be updated: E1's day 1 is disabled first and
    // must be brought back when day 2 fails.
    iAccessDB->execSQL(QStringLiteral("CREATE EXCEPTION E_REFUS 'refus'"));
    iAccessDB->execSQL(QStringLiteral("CREATE TRIGGER T_REFUS FOR RESULTATS BEFORE DELETE AS BEGIN"
                                      " EXCEPTION E_REFUS; END"));
    EXPECT_FALSE(supprimeInscriptionsWithFlag(*l, cles));
    EXPECT_EQ(queryRows(QStringLiteral("SELECT FK_INSCRIPTIONS_ID, FK_JOURNEES_NUMERO, FLAG_ACTIF FROM"
                                       " INSCRIPTIONS_JOURNEES ORDER BY 1, 2"))
                  .join(QLatin1Char(';')),
              avant);
    ASSERT_FALSE(dialogs.messages.isEmpty());
    EXPECT_TRUE(dialogs.messages.last().startsWith(
        QStringLiteral("Les inscriptions n'ont pas pu être supprimées, aucune ne l'a été :")));

    iAccessDB->execSQL(QStringLiteral("DROP TRIGGER T_REFUS"));
    // A fresh list, so that the second attempt does not depend on what the refused one left in
    // memory.
    charger();
    // E3 is already disabled and stays so: the batch does not enable it again, as
    // diseableOrRemoveOrActivateInscription does for a single entry.
    EXPECT_TRUE(supprimeInscriptionsWithFlag(*l, cles));
    EXPECT_EQ(queryRows(QStringLiteral("SELECT FK_JOURNEES_NUMERO, FLAG_ACTIF FROM INSCRIPTIONS_JOURNEES"
                                       " ORDER BY FK_INSCRIPTIONS_ID, 1")),
              (QStringList{"1|0", "2|0", "1|0"}))
        << "E1 disabled on both days, E2 deleted, E3 left disabled";
    EXPECT_TRUE(resultats(QStringLiteral("E1")).isEmpty()) << "removed with E1's last entry of the event";
    EXPECT_TRUE(resultats(QStringLiteral("E2")).isEmpty());
    EXPECT_EQ(l->count(), 3);
}

TEST_F(TRemovalTest, ACrossEntryLosesItsBibWhenDisabled)
{
    TInscriptionsMemory mem;
    mem.kind(cs_Cross);
    // r refers to the item inside the list and is read after the removal. This holds because a
    // platform entry is disabled in place; a local one would leave the list.
    rInscription &r = mem.add(QStringLiteral("E1"), QStringLiteral("F"), 1, 10);
    r.flag_local = INSCRIPTION_TESSOR;
    r.common.dossard = 42;
    r.equipe.id = 3;
    r.equipe.nom = QStringLiteral("Equipe");
    supprimeInscription(*mem.l, QStringLiteral("E1"), 1, 10, EMPTY_INT_ID, false);
    EXPECT_EQ(r.common.dossard, EMPTY_INT_ID);
    EXPECT_EQ(r.equipe.id, EMPTY_INT_ID);
    EXPECT_EQ(r.equipe.nom, QString());
}

TEST_F(TRemovalTest, TheCollectorTakesOnlyEntriesWithoutStateOrPerformance)
{
    // The students are taken only if both states are 0 and neither slot has a performance, 0 and
    // -9999 counting as none. One value in either slot, such as perf2 = 1250, rejects both E1 and
    // E2.
    struct Case {
        int etat1, perf1, etat2, perf2;
        bool pris;
    } cases[] = {{0, 0, 0, 0, true},     {0, -9999, 0, 0, true}, {2, 0, 0, 0, false},
                 {0, 0, 0, 1250, false}, {0, 1250, 0, 0, false}, {0, 0, 3, 0, false}};
    for (const Case &k : cases) {
        TSuppressionsInscriptions c(1, 10, 1);
        c.ajouteInscriptions(QStringLiteral("E1;E2"), k.etat1, k.perf1, k.etat2, k.perf2);
        EXPECT_EQ(c.inscriptions.size(), k.pris ? 2 : 0) << k.etat1 << k.perf1 << k.etat2 << k.perf2;
    }
    TSuppressionsInscriptions c(1, 10, 1);
    // 0 is no relay and is ignored, so only 7 is kept, as text.
    c.ajouteRelais(0);
    c.ajouteRelais(7);
    EXPECT_EQ(c.relais, QStringList{QStringLiteral("7")});

    // Answers are served in order: pi_aucune makes the first call return false, pi_toutes makes
    // the second return true and is kept as the perimeter.
    dialogs.perimetres = {pi_aucune, pi_toutes};
    EXPECT_FALSE(c.demandePerimetre());
    EXPECT_TRUE(c.demandePerimetre());
    EXPECT_EQ(c.perimetre, pi_toutes);
    EXPECT_EQ(dialogs.perimetreQuestions.first(),
              QStringLiteral("UNIQUEMENT au participant courant / A TOUS les participants sans performance"));
}

TEST_F(TRemovalTest, TheCollectorRemovesItsStudentsThenTheRelaysLeftEmpty)
{
    const int relais = insertOrUpdateRelais(EMPTY_INT_ID, QStringLiteral("R1"), EMPTY_INT_ID, S, CHAMPIONNAT, 1, 10);
    const auto relaisRows = [] { return queryRows(QStringLiteral("SELECT ID FROM RELAIS")); };
    inscrireTessor(QStringLiteral("E1"), 1, 1, relais);
    inscrireTessor(QStringLiteral("E2"), 1, 1, relais);
    inscrire(QStringLiteral("E3"), 1, 10);
    charger();

    {
        TSuppressionsInscriptions rien(1, 10, 1);
        rien.ajouteRelais(relais);
        // Without a student the call answers false and the relay stays, with its two members.
        EXPECT_FALSE(rien.supprimeInscriptions(*l));
        EXPECT_EQ(relaisRows().size(), 1);
    }
    {
        // one student: the platform warning is asked; No keeps the relay with its member
        TSuppressionsInscriptions un(1, 10, 1);
        un.ajouteInscription(QStringLiteral("E1"), 0, 0, 0, 0);
        un.ajouteRelais(relais);
        dialogs.answers = {mrNo};
        // True even after the No. E1 is still active, so the relay is not empty and must stay.
        EXPECT_TRUE(un.supprimeInscriptions(*l));
        EXPECT_EQ(dialogs.messages.size(), 1);
        EXPECT_EQ(relaisRows().size(), 1);
    }
    TSuppressionsInscriptions deux(1, 10, 1);
    deux.ajouteInscriptions(QStringLiteral("E1;E2"), 0, 0, 0, 0);
    deux.ajouteRelais(relais);
    // Both members are disabled first, and only then is the relay empty and deleted. E3 was not
    // collected and keeps its active row.
    EXPECT_TRUE(deux.supprimeInscriptions(*l));
    EXPECT_EQ(dialogs.messages.size(), 1) << "no warning for two students";
    EXPECT_TRUE(relaisRows().isEmpty());
    EXPECT_EQ(journees(),
              (QStringList{QStringLiteral("1|0|NULL"), QStringLiteral("1|0|NULL"), QStringLiteral("1|1|NULL")}));
}

} // namespace
