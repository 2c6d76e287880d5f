// Entries, entry-days, teams and relays: how each writer finds its row, what
// an entry-day update writes or leaves, the duplicate purge, and the errors.

#include "core/DataModSGBD.h"
#include "core/aCommon.h"
#include "core/aEquipes.h"
#include "core/aInscriptions.h"
#include "core/aRelais.h"
#include "core/uConstantes.h"
#include "support/TestDatabase.h"
#include "support/TestHelpers.h"

#include <gtest/gtest.h>

namespace {

// journee() binds this same value, so an entry-day written under another structure would read back
// as "absent".
const QString STRUCTURE = QStringLiteral("S1");

// Both readers go straight to the tables through iAccessDB rather than through the functions under
// test, so a writer's answer is compared with what is really stored.
class InscriptionsAccessTest : public TDialogDatabaseTest {
protected:
    // Team, relay, position, sub-championship, local, active, changed flags of one entry-day.
    static QString journee(int inscription, int journee = 1, int competition = 7, int epreuve = 3)
    {
        // queryRows gives one string per row, with the columns joined by "|" and a null shown as
        // NULL, which is the form of the expected strings below. Only the first row is returned,
        // so tests that must rule out a second one also call count().
        const QStringList rows =
            queryRows("SELECT FK_EQUIPES_ID, FK_RELAIS_ID, RELAIS_POSITION, FK_SOUS_CHAMPIONNATS_ID, FLAG_LOCAL,"
                      " FLAG_ACTIF, FLAG_ACTIF_UPDATED FROM INSCRIPTIONS_JOURNEES WHERE FK_INSCRIPTIONS_ID = ?"
                      " AND FK_JOURNEES_NUMERO = ? AND FK_STRUCTURES_NUMEC = ? AND FK_COMPETITIONS_ID = ?"
                      " AND FK_EPREUVES_ID = ?",
                      {inscription, journee, STRUCTURE, competition, epreuve});
        return rows.value(0, QStringLiteral("absent"));
    }
    // The table name is joined into the text because SQL cannot bind an identifier. The default of
    // -1 is a number COUNT(*) can't give, so it can't be mistaken for an empty table.
    static int count(const QString &table)
    {
        return iAccessDB->getQueryIntValue(QStringLiteral("SELECT COUNT(*) FROM ") + table, -1);
    }
};

// The key is picked in a fixed order: the local identifier, then the platform identifier, then the
// licence. The row numbers returned by the early calls are reused further down, hence the ASSERTs
// on them.
TEST_F(InscriptionsAccessTest, EntryKeyPicking)
{
    // a licence has one local entry however many events it is entered in
    const int local = insertOrUpdateInscription(EMPTY_INT_ID, EMPTY_INT_ID, 41);
    ASSERT_GT(local, 0);
    // In the two identifiers, 0 and CLEAR_INT_ID count as not given just like EMPTY_INT_ID, so the
    // search falls through to licence 41 and finds the first row.
    EXPECT_EQ(insertOrUpdateInscription(0, CLEAR_INT_ID, 41), local);
    EXPECT_EQ(getIdInscriptions(41), local);
    // A licence without any entry is answered with 0, and the lookup creates nothing.
    EXPECT_EQ(getIdInscriptions(99), 0);

    // a platform entry sent again updates its row, even for another licence
    const int tessor = insertOrUpdateInscription(EMPTY_INT_ID, 5001, 42);
    ASSERT_GT(tessor, 0);
    EXPECT_NE(tessor, local);
    EXPECT_EQ(insertOrUpdateInscription(EMPTY_INT_ID, 5001, 43), tessor);
    // The platform identifier 5001 decided the row, so licence 43 has overwritten 42 in it instead
    // of opening a new entry.
    EXPECT_EQ(queryRows("SELECT FK_LICENCES_ID FROM INSCRIPTIONS WHERE ID = ?", {tessor}), QStringList{"43"});

    // the local identifier comes first and is answered as given
    EXPECT_EQ(insertOrUpdateInscription(local, 5002, 41), local);
    // This row had no platform identifier until now; the update fills in 5002 and the row keeps
    // its own number.
    EXPECT_EQ(queryRows("SELECT TESSOR_INSCRIPTION_ID FROM INSCRIPTIONS WHERE ID = ?", {local}), QStringList{"5002"});
    // Five successful calls have produced two rows: one for licence 41 and one for platform entry
    // 5001.
    EXPECT_EQ(count("INSCRIPTIONS"), 2);

    // without a licence every such entry would share one row: refused, nothing written
    for (int licence : {0, EMPTY_INT_ID, CLEAR_INT_ID})
        EXPECT_EQ(insertOrUpdateInscription(EMPTY_INT_ID, EMPTY_INT_ID, licence), EMPTY_INT_ID) << licence;
    EXPECT_EQ(count("INSCRIPTIONS"), 2);
    // A refusal for want of a licence is told by the return value alone, unlike the database
    // errors of the last test, which show a message.
    EXPECT_TRUE(dialogs.messages.isEmpty());
}

TEST_F(InscriptionsAccessTest, EntryDayWritesOnlyTheLinksGiven)
{
    // After the structure come entry 1, day 1, competition 7 and event 3, which form the key. Then
    // come team 10, relay 20, position 2, sub-championship 30, and the local and active flags.
    ASSERT_TRUE(insertOrUpdateInscriptionJournee(STRUCTURE, 1, 1, 7, 3, 10, 20, 2, 30, 1, 1));
    // The seventh field stays NULL because this writer does not set FLAG_ACTIF_UPDATED, neither
    // here nor in the updates below.
    EXPECT_EQ(journee(1), "10|20|2|30|1|1|NULL");

    // The cases build on one another: each expected string is the row left by the case before,
    // with one change. EMPTY_INT_ID leaves a link as it is and CLEAR_INT_ID writes NULL. Moving,
    // adding or removing a case therefore changes the expected strings after it.
    struct {
        const char *what;
        int equipe, relais, position, sousChampionnat, flagLocal, flagActif;
        const char *expected;
    } cases[] = {
        {"nothing given", EMPTY_INT_ID, EMPTY_INT_ID, EMPTY_INT_ID, EMPTY_INT_ID, 0, 0, "10|20|2|30|1|1|NULL"},
        {"a new team", 11, EMPTY_INT_ID, EMPTY_INT_ID, EMPTY_INT_ID, 0, 0, "11|20|2|30|1|1|NULL"},
        {"team cleared", CLEAR_INT_ID, EMPTY_INT_ID, EMPTY_INT_ID, EMPTY_INT_ID, 0, 0, "NULL|20|2|30|1|1|NULL"},
        {"same relay, no position: the running order stays", EMPTY_INT_ID, 20, EMPTY_INT_ID, EMPTY_INT_ID, 0, 0,
         "NULL|20|2|30|1|1|NULL"},
        {"another relay with its position", EMPTY_INT_ID, 21, 4, EMPTY_INT_ID, 0, 0, "NULL|21|4|30|1|1|NULL"},
        {"relay cleared: the position goes with it", EMPTY_INT_ID, CLEAR_INT_ID, EMPTY_INT_ID, EMPTY_INT_ID, 0, 0,
         "NULL|NULL|NULL|30|1|1|NULL"},
        {"sub-championship cleared", EMPTY_INT_ID, EMPTY_INT_ID, EMPTY_INT_ID, CLEAR_INT_ID, 0, 0,
         "NULL|NULL|NULL|NULL|1|1|NULL"},
        // a platform entry sent again neither turns a local one back nor switches it on or off
        {"flags", 12, EMPTY_INT_ID, EMPTY_INT_ID, EMPTY_INT_ID, 0, 0, "12|NULL|NULL|NULL|1|1|NULL"},
    };
    for (const auto &c : cases) {
        // ASSERT rather than EXPECT, since a failed write would make every later expected string
        // wrong as well.
        ASSERT_TRUE(insertOrUpdateInscriptionJournee(STRUCTURE, 1, 1, 7, 3, c.equipe, c.relais, c.position,
                                                     c.sousChampionnat, c.flagLocal, c.flagActif))
            << c.what;
        EXPECT_EQ(journee(1), c.expected) << c.what;
    }
    // The insert and the eight updates share one key, so they must all have landed in a single
    // row.
    EXPECT_EQ(count("INSCRIPTIONS_JOURNEES"), 1);
}

TEST_F(InscriptionsAccessTest, ABulkEntryDayKnownAbsentIsInsertedOrElseUpdated)
{
    // The batch works on the shared connection, and the row is read only after commit().
    TSqlBatch batch(*iAccessDB);
    insertOrUpdateNouvelleInscriptionJournee(batch, STRUCTURE, 1, 1, 7, 3, 10, 20, 2, 30, 0, 1);
    // another writer made the row meanwhile: the links given update it, nothing fails
    insertOrUpdateNouvelleInscriptionJournee(batch, STRUCTURE, 1, 1, 7, 3, 11, EMPTY_INT_ID, EMPTY_INT_ID, CLEAR_INT_ID,
                                             0, 1);
    batch.commit();
    // Traced from 10|20|2|30: team 11 replaces 10, the two EMPTY_INT_ID keep relay 20 and position
    // 2, and CLEAR_INT_ID turns sub-championship 30 into NULL.
    EXPECT_EQ(journee(1), "11|20|2|NULL|0|1|NULL");
    EXPECT_EQ(count("INSCRIPTIONS_JOURNEES"), 1);
}

TEST_F(InscriptionsAccessTest, DisablingLeavesTheTeamRelayAndSubChampionship)
{
    ASSERT_TRUE(insertOrUpdateInscriptionJournee(STRUCTURE, 1, 1, 7, 3, 10, 20, 2, 30, 0, 1));
    // The last argument ends up in FLAG_ACTIF_UPDATED. The row is kept with its three links set to
    // NULL, but position 2 stays, whereas clearing the relay through
    // insertOrUpdateInscriptionJournee removes the position too.
    diseableInscription(STRUCTURE, 1, 1, 7, 3, 1);
    EXPECT_EQ(journee(1), "NULL|NULL|2|NULL|0|0|1");
    // Enabling again only switches FLAG_ACTIF back to 1: the links lost on disabling do not
    // return, and the INCHANGE constant leaves the changed flag at the 1 written before.
    enableInscription(STRUCTURE, 1, 1, 7, 3, INSCRIPTION_FLAG_ACTIF_UPDATED_INCHANGE);
    EXPECT_EQ(journee(1), "NULL|NULL|2|NULL|0|1|1");

    // Team 10 is written, while 0 for the relay and CLEAR_INT_ID for the sub-championship both end
    // as NULL. The position and the flags are not touched.
    updateInscriptionEquipeRelaisSousChampionnat(STRUCTURE, 1, 7, 3, 1, 10, 0, CLEAR_INT_ID);
    EXPECT_EQ(journee(1), "10|NULL|2|NULL|0|1|1");
    // Only the team link goes; the entry-day itself stays until removeInscriptionJournee deletes
    // its row.
    removeEquipeFromInscriptionJournee(STRUCTURE, 1, 1, 7, 3);
    EXPECT_EQ(journee(1), "NULL|NULL|2|NULL|0|1|1");

    EXPECT_TRUE(removeInscriptionJournee(STRUCTURE, 1, 1, 7, 3));
    EXPECT_EQ(journee(1), "absent");
}

TEST_F(InscriptionsAccessTest, RelayLinksOfAnEntryDay)
{
    ASSERT_TRUE(insertOrUpdateInscriptionJournee(STRUCTURE, 1, 1, 7, 3, EMPTY_INT_ID, 20, 2, EMPTY_INT_ID, 1, 1));
    // rang chooses the writer: true sets the position in the relay, false sets the relay itself.
    // The cases run in sequence on one row, so each starts from the previous expected string.
    struct {
        bool rang;
        int value;
        const char *expected;
    } cases[] = {
        {true, 3, "NULL|20|3|NULL|1|1|NULL"},
        {true, 0, "NULL|20|NULL|NULL|1|1|NULL"},
        {true, 4, "NULL|20|4|NULL|1|1|NULL"},
        {true, CLEAR_INT_ID, "NULL|20|NULL|NULL|1|1|NULL"},
        {false, 21, "NULL|21|NULL|NULL|1|1|NULL"},
        {true, 1, "NULL|21|1|NULL|1|1|NULL"},
        {false, EMPTY_INT_ID, "NULL|NULL|NULL|NULL|1|1|NULL"},
    };
    for (const auto &c : cases) {
        // For the position, 0 and CLEAR_INT_ID both write NULL. For the relay, EMPTY_INT_ID
        // removes the link, and position 1 with it, whereas insertOrUpdateInscriptionJournee takes
        // the same value as "leave it alone". Both writers take competition and event right after
        // the structure, unlike that function.
        ASSERT_TRUE(c.rang ? updateInscriptionRelaisRang(STRUCTURE, 7, 3, 1, 1, c.value)
                           : updateInscriptionRelais(STRUCTURE, 7, 3, 1, 1, c.value));
        EXPECT_EQ(journee(1), c.expected) << c.rang << " " << c.value;
    }
}

TEST_F(InscriptionsAccessTest, TeamKeyPickingAndBonus)
{
    // a local team without competition: by name, structure and championship
    const int a =
        insertOrUpdateEquipe(EMPTY_INT_ID, EMPTY_INT_ID, "Les Aigles", STRUCTURE, 10, EMPTY_INT_ID, EMPTY_INT_ID);
    ASSERT_GT(a, 0);
    // The name is trimmed before the comparison, and 0 stands for "not given" in the identifiers
    // and the competition, so this call finds the first team again.
    EXPECT_EQ(insertOrUpdateEquipe(0, 0, " Les Aigles ", STRUCTURE, 10, 0, EMPTY_INT_ID), a);
    // Championship 11 instead of 10 is enough to make another team of the same name.
    const int other = insertOrUpdateEquipe(EMPTY_INT_ID, EMPTY_INT_ID, "Les Aigles", STRUCTURE, 11, 0, EMPTY_INT_ID);
    EXPECT_NE(other, a);
    // another local team is a row of its own, even without platform identifier
    const int b = insertOrUpdateEquipe(EMPTY_INT_ID, 0, "Les Hérons", STRUCTURE, 10, 0, EMPTY_INT_ID);
    EXPECT_NE(b, a);
    EXPECT_EQ(queryRows("SELECT NOM FROM EQUIPES WHERE ID = ?", {a}), QStringList{"Les Aigles"});
    // with a competition the competition is part of the key
    const int c = insertOrUpdateEquipe(EMPTY_INT_ID, EMPTY_INT_ID, "Les Aigles", STRUCTURE, 10, 7, EMPTY_INT_ID);
    EXPECT_EQ(insertOrUpdateEquipe(EMPTY_INT_ID, EMPTY_INT_ID, "Les Aigles", STRUCTURE, 10, 7, EMPTY_INT_ID), c);

    // a platform team: by its identifier; a new one gets no bonus, an existing one keeps its own
    const int p = insertOrUpdateEquipe(EMPTY_INT_ID, 700, "Équipe 700", STRUCTURE, 10, 7, EMPTY_INT_ID);
    ASSERT_GT(p, 0);
    // The last argument of insertOrUpdateEquipe is the bonus flag. Left at EMPTY_INT_ID, it lets
    // the writer choose for a new team: 0 with a platform identifier, 1 for the local team a.
    EXPECT_EQ(getBonusEquipe(STRUCTURE, 10, p).flag_bonus, 0);
    EXPECT_EQ(getBonusEquipe(STRUCTURE, 10, a).flag_bonus, 1);
    ASSERT_TRUE(updateBonusEquipe(STRUCTURE, 10, p, 1));
    ASSERT_TRUE(updateValeurBonusEquipe(STRUCTURE, 10, p, 30));
    // Platform identifier 700 finds the row despite the new name. The flag of 1 and the value of
    // 30 set just above must survive, because EMPTY_INT_ID does not reset the bonus of an existing
    // team.
    EXPECT_EQ(insertOrUpdateEquipe(EMPTY_INT_ID, 700, "Équipe 700 renommée", STRUCTURE, 10, 7, EMPTY_INT_ID), p);
    const recEquipeBonus bonus = getBonusEquipe(STRUCTURE, 10, p);
    EXPECT_EQ(bonus.flag_bonus, 1);
    EXPECT_EQ(bonus.valeur, 30);
    // a team that does not exist has no bonus
    EXPECT_EQ(getBonusEquipe(STRUCTURE, 10, 9999).flag_bonus, 0);

    // the identifier given comes first
    EXPECT_EQ(insertOrUpdateEquipe(a, EMPTY_INT_ID, "Les Aigles II", STRUCTURE, 10, 0, 0), a);
    // An explicit 0 for the bonus is written, so the flag that was 1 by default for this local
    // team becomes 0 along with the new name.
    EXPECT_EQ(queryRows("SELECT NOM, FLAG_BONUS FROM EQUIPES WHERE ID = ?", {a}), QStringList{"Les Aigles II|0"});
    EXPECT_TRUE(dialogs.messages.isEmpty());
}

TEST_F(InscriptionsAccessTest, RelayKeyPicking)
{
    const int r1 = insertOrUpdateRelais(EMPTY_INT_ID, "Relais 1", EMPTY_INT_ID, STRUCTURE, 10, 7, 3);
    ASSERT_GT(r1, 0);
    // A platform identifier of 0 means none, so the relay is found by its name within structure,
    // championship, competition and event.
    EXPECT_EQ(insertOrUpdateRelais(EMPTY_INT_ID, "Relais 1", 0, STRUCTURE, 10, 7, 3), r1);
    // the same name in another event is another relay
    const int r2 = insertOrUpdateRelais(EMPTY_INT_ID, "Relais 1", EMPTY_INT_ID, STRUCTURE, 10, 7, 4);
    EXPECT_NE(r2, r1);
    const int r3 = insertOrUpdateRelais(EMPTY_INT_ID, "Relais 2", EMPTY_INT_ID, STRUCTURE, 10, 7, 3);
    EXPECT_NE(r3, r1);
    const int t = insertOrUpdateRelais(EMPTY_INT_ID, "Relais Tessor", 800, STRUCTURE, 10, 7, 3);
    // With platform identifier 800 the name is no longer part of the key: the same row is found
    // and renamed.
    EXPECT_EQ(insertOrUpdateRelais(EMPTY_INT_ID, "Relais Tessor renommé", 800, STRUCTURE, 10, 7, 3), t);
    EXPECT_EQ(queryRows("SELECT NOM FROM RELAIS WHERE ID = ?", {t}), QStringList{"Relais Tessor renommé"});
    EXPECT_EQ(insertOrUpdateRelais(r1, "Relais Un", EMPTY_INT_ID, STRUCTURE, 10, 7, 3), r1);
    // Seven calls leave four relays: r1, r2, r3 and t. Each repeated call updated a row.
    EXPECT_EQ(count("RELAIS"), 4);
    EXPECT_TRUE(supprimerRelais(r1));
    EXPECT_EQ(count("RELAIS"), 3);
}

TEST_F(InscriptionsAccessTest, PurgeKeepsTheHighestPlatformEntryAndTheOtherEvents)
{
    // licence 41 sent twice for event 3 (platform 5001 and 5002); entry 5001 also holds event 4
    const int low = insertOrUpdateInscription(EMPTY_INT_ID, 5001, 41);
    // The licence is the same, but a different platform identifier makes a separate entry; this is
    // how the duplicates arise.
    const int high = insertOrUpdateInscription(EMPTY_INT_ID, 5002, 41);
    ASSERT_TRUE(insertOrUpdateInscriptionJournee(STRUCTURE, low, 1, 7, 3, EMPTY_INT_ID, EMPTY_INT_ID, EMPTY_INT_ID,
                                                 EMPTY_INT_ID, 0, 1));
    ASSERT_TRUE(insertOrUpdateInscriptionJournee(STRUCTURE, low, 1, 7, 4, EMPTY_INT_ID, EMPTY_INT_ID, EMPTY_INT_ID,
                                                 EMPTY_INT_ID, 0, 1));
    ASSERT_TRUE(insertOrUpdateInscriptionJournee(STRUCTURE, high, 1, 7, 3, EMPTY_INT_ID, EMPTY_INT_ID, EMPTY_INT_ID,
                                                 EMPTY_INT_ID, 0, 1));
    // licence 42 sent twice for event 3 only: its lower entry goes entirely
    const int gone = insertOrUpdateInscription(EMPTY_INT_ID, 6001, 42);
    const int kept = insertOrUpdateInscription(EMPTY_INT_ID, 6002, 42);
    for (int id : {gone, kept})
        ASSERT_TRUE(insertOrUpdateInscriptionJournee(STRUCTURE, id, 1, 7, 3, EMPTY_INT_ID, EMPTY_INT_ID, EMPTY_INT_ID,
                                                     EMPTY_INT_ID, 0, 1));
    // a local entry and another day are no duplicates
    const int local = insertOrUpdateInscription(EMPTY_INT_ID, EMPTY_INT_ID, 43);
    ASSERT_TRUE(insertOrUpdateInscriptionJournee(STRUCTURE, local, 1, 7, 3, EMPTY_INT_ID, EMPTY_INT_ID, EMPTY_INT_ID,
                                                 EMPTY_INT_ID, 1, 1));
    // The same entry, event and competition on day 2: the day belongs to the key, so this row must
    // outlive the purge.
    ASSERT_TRUE(insertOrUpdateInscriptionJournee(STRUCTURE, high, 2, 7, 3, EMPTY_INT_ID, EMPTY_INT_ID, EMPTY_INT_ID,
                                                 EMPTY_INT_ID, 0, 1));

    // The answer counts entry-days, not entries: event 3 of low and event 3 of gone make 2, though
    // only one row of INSCRIPTIONS disappears.
    EXPECT_EQ(purgeDuplicateInscriptions(), 2);
    EXPECT_EQ(journee(low), "absent");
    EXPECT_NE(journee(low, 1, 7, 4), "absent"); // its other event stays entered
    EXPECT_NE(journee(high), "absent");
    EXPECT_NE(journee(high, 2), "absent");
    // gone is missing because it had no entry-day left, while low stays for its event 4. The
    // expected list follows the order of creation and so relies on rising identifiers.
    EXPECT_EQ(
        queryRows("SELECT ID FROM INSCRIPTIONS ORDER BY ID"),
        (QStringList{QString::number(low), QString::number(high), QString::number(kept), QString::number(local)}));
    // A second run finds nothing more, so the purge can be repeated without further loss.
    EXPECT_EQ(purgeDuplicateInscriptions(), 0);
}

TEST_F(InscriptionsAccessTest, Errors)
{
    // With the tables gone, every statement on them fails, which brings out how each function
    // reports an error.
    for (const char *table : {"EQUIPES", "RELAIS", "INSCRIPTIONS_JOURNEES"})
        dropTable(QLatin1String(table));
    EXPECT_EQ(insertOrUpdateEquipe(EMPTY_INT_ID, EMPTY_INT_ID, "E", STRUCTURE, 10, 0, 1), EMPTY_INT_ID);
    EXPECT_EQ(insertOrUpdateRelais(EMPTY_INT_ID, "R", EMPTY_INT_ID, STRUCTURE, 10, 7, 3), EMPTY_INT_ID);
    EXPECT_FALSE(insertOrUpdateInscriptionJournee(STRUCTURE, 1, 1, 7, 3, 0, 0, 0, 0, 1, 1));
    // One message for each of the three failing writers; ASSERT, because the lines below index
    // into the list.
    ASSERT_EQ(dialogs.messages.size(), 3);
    EXPECT_TRUE(dialogs.messages.at(0).startsWith("Erreur insertOrUpdateEquipe :")) << dialogs.messages.at(0);
    EXPECT_TRUE(dialogs.messages.at(1).startsWith("Erreur insertOrUpdateRelais :")) << dialogs.messages.at(1);
    EXPECT_TRUE(dialogs.messages.at(2).startsWith("Erreur insertOrUpdateInscriptionJournee :"))
        << dialogs.messages.at(2);

    // the silent writers answer false, the team link of an entry-day raises
    dialogs.messages.clear();
    EXPECT_FALSE(updateSousChampionnatEquipe(STRUCTURE, 10, 1, 2));
    EXPECT_FALSE(removeInscriptionJournee(STRUCTURE, 1, 1, 7, 3));
    // A failed read gives the same flag of 0 as a team that does not exist, so a caller can't tell
    // the two apart.
    EXPECT_EQ(getBonusEquipe(STRUCTURE, 10, 1).flag_bonus, 0);
    EXPECT_TRUE(dialogs.messages.isEmpty());
    try {
        // This call must leave by an exception; if it returns, FAIL() on the next line ends the
        // test.
        updateEquipeInscriptionJournee(STRUCTURE, 7, 3, 1, 1, 5);
        FAIL() << "no error raised";
    } catch (const std::exception &e) {
        EXPECT_TRUE(QString::fromUtf8(e.what()).startsWith("Message d'erreur : ")) << e.what();
    }
    // the relay links show the database message alone
    EXPECT_FALSE(updateInscriptionRelais(STRUCTURE, 7, 3, 1, 1, 20));
    ASSERT_EQ(dialogs.messages.size(), 1);
    // Unlike the three writers above, no "Erreur <function> :" prefix is put before the text.
    EXPECT_FALSE(dialogs.messages.at(0).startsWith("Erreur")) << dialogs.messages.at(0);
}

} // namespace
