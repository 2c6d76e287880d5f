/*
 * Keeps the entries of licence holders, their entry-days and their teams in a Firebird database,
 * and builds the query that lists the entry-days. An entry-day is found by five values: entry,
 * day, structure, competition and event. The shared WHERE text and keyParams carry that key
 * through the reads, updates and deletes. insertOrUpdateInscription gives the entry identifier
 * that the entry-day calls take, so it comes first. The TSqlBatch overloads leave errors and the
 * transaction to the caller, while the upserts through iAccessDB catch database errors and show
 * them.
 */
#include "core/aInscriptions.h"
#include "core/uResultatsChanges.h"

#include "core/aCommon.h"
#include "core/aResultats.h"
#include "core/uConstantes.h"
#include "core/uDebugLog.h"
#include "core/uTools.h"

#include <QVector>

#include <ibase.h>

namespace {

// The leading space lets this text follow a statement directly. Its placeholders come last in the
// statements built with it, so the key values are appended after those of the SET part.
const QString kWhereInscriptionJournee = QStringLiteral(" WHERE FK_INSCRIPTIONS_ID = ? AND FK_JOURNEES_NUMERO = ?"
                                                        "   AND FK_STRUCTURES_NUMEC = ? AND FK_COMPETITIONS_ID = ?"
                                                        "   AND FK_EPREUVES_ID = ?");

// The list follows the placeholders, not the arguments: the structure comes first in the call but
// third in the list. Binding is by position, so a new column order in kWhereInscriptionJournee or
// kInsertJournee must be repeated here.
SqlParams keyParams(const QString &sStructureNumec, int nInscriptionId, int nJourneeNumero, int nCompetitionId,
                    int nEpreuveId)
{
    return {SqlInt(nInscriptionId), SqlInt(nJourneeNumero), SqlStr(sStructureNumec), SqlInt(nCompetitionId),
            SqlInt(nEpreuveId)};
}

// A link given to an entry-day update: above 0 written, -9998 cleared.
bool isLinkGiven(int n)
{
    // 0 and the other negative values leave the stored link alone: 12 is written, CLEAR_INT_ID
    // empties the column, 0 changes nothing.
    return n > 0 || n == CLEAR_INT_ID;
}

// Names are kept at the capacity of the records that read them back.
QString nomStored(const QString &sNom)
{
    // The lookups by name in insertOrUpdateEquipe use the same shortened text as the writes. A
    // 260-character name is stored as its first 250, and the next import searches for those 250;
    // with the full name it would find nothing and add a second team.
    return DelphiTrim(sNom).left(250);
}

} // namespace

// ---------------------------------------------------------------- entries

int insertOrUpdateInscription(int nInscriptionId, int nTessorInscriptionId, int nLicenceId)
{
    // Three keys are tried in order: the local identifier, the platform identifier, then the
    // licence. The first valid one decides which row is updated or created. The result is the
    // identifier of that row, or EMPTY_INT_ID when there is no connection, the licence is refused
    // or the database reports an error.
    if (!iAccessDB)
        return EMPTY_INT_ID;
    // every entry without a licence would share one row: such an entry is refused
    if (!isCorrectIdInt(nLicenceId)) {
        addDebugMemoLog(QStringLiteral("insertOrUpdateInscription : licence %1 refusée").arg(nLicenceId));
        return EMPTY_INT_ID;
    }
    try {
        // The caller's identifier is itself the key, so it is returned without a read; a row that
        // does not exist yet is created under it.
        if (isCorrectIdInt(nInscriptionId)) {
            iAccessDB->insertOrUpdateSQL(
                QStringLiteral("UPDATE OR INSERT INTO INSCRIPTIONS (ID, FK_LICENCES_ID, TESSOR_INSCRIPTION_ID)"
                               " VALUES (?, ?, ?) MATCHING (ID)"),
                {SqlInt(nInscriptionId), SqlInt(nLicenceId), SqlIntOrNull(nTessorInscriptionId)});
            return nInscriptionId;
        }
        // Matching on the platform identifier lets an entry change licence: if 900 is stored for
        // licence 5, a call with 900 and licence 8 moves the same row to 8 and keeps its ID. The
        // statement does not name ID, so a second query reads it back.
        if (isCorrectIdInt(nTessorInscriptionId)) {
            iAccessDB->insertOrUpdateSQL(
                QStringLiteral("UPDATE OR INSERT INTO INSCRIPTIONS (FK_LICENCES_ID, TESSOR_INSCRIPTION_ID)"
                               " VALUES (?, ?) MATCHING (TESSOR_INSCRIPTION_ID)"),
                {SqlInt(nLicenceId), SqlInt(nTessorInscriptionId)});
            return iAccessDB->getQueryIntValue(
                QStringLiteral("SELECT ID FROM INSCRIPTIONS WHERE TESSOR_INSCRIPTION_ID = ?"), EMPTY_INT_ID,
                {SqlInt(nTessorInscriptionId)});
        }
        // With no platform identifier, the licence is the only key left, and a licence already
        // entered reuses its row instead of gaining one at each call.
        iAccessDB->insertOrUpdateSQL(
            QStringLiteral("UPDATE OR INSERT INTO INSCRIPTIONS (FK_LICENCES_ID, TESSOR_INSCRIPTION_ID)"
                           " VALUES (?, ?) MATCHING (FK_LICENCES_ID)"),
            {SqlInt(nLicenceId), SqlIntOrNull(nTessorInscriptionId)});
        return iAccessDB->getQueryIntValue(QStringLiteral("SELECT ID FROM INSCRIPTIONS WHERE FK_LICENCES_ID = ?"),
                                           EMPTY_INT_ID, {SqlInt(nLicenceId)});
    } catch (const std::exception &e) {
        showSqlError(QStringLiteral("insertOrUpdateInscription"), e);
        return EMPTY_INT_ID;
    }
}

// Chooses the key as the other overload does, without the local identifier. RETURNING ID gives the
// identifier whether the row was updated or inserted, which saves the second query. An invalid
// licence writes nothing and gives EMPTY_INT_ID, here without a log line.
int insertOrUpdateInscription(TSqlBatch &batch, int nTessorInscriptionId, int nLicenceId)
{
    if (!isCorrectIdInt(nLicenceId))
        return EMPTY_INT_ID;
    const bool byTessor = isCorrectIdInt(nTessorInscriptionId);
    // Both statements list the same two columns in the same order, so one parameter list serves
    // either; only the MATCHING key differs.
    const QVariant id = batch.value(
        byTessor ? QStringLiteral("UPDATE OR INSERT INTO INSCRIPTIONS (FK_LICENCES_ID, TESSOR_INSCRIPTION_ID)"
                                  " VALUES (?, ?) MATCHING (TESSOR_INSCRIPTION_ID) RETURNING ID")
                 : QStringLiteral("UPDATE OR INSERT INTO INSCRIPTIONS (FK_LICENCES_ID, TESSOR_INSCRIPTION_ID)"
                                  " VALUES (?, ?) MATCHING (FK_LICENCES_ID) RETURNING ID"),
        {SqlInt(nLicenceId), SqlIntOrNull(nTessorInscriptionId)});
    return id.isNull() ? EMPTY_INT_ID : id.toInt();
}

// Loads the entries that carry a platform identifier in one query, so that a caller can compare
// many of them without a query for each. The NULL filter matters: toInt turns NULL into 0, and the
// local entries would all fall on key 0.
QHash<int, recInscriptionTessor> readInscriptionsTessor()
{
    QHash<int, recInscriptionTessor> held;
    const auto ds = connectedDB().getQueryDataset(QStringLiteral(
        "SELECT TESSOR_INSCRIPTION_ID, ID, FK_LICENCES_ID FROM INSCRIPTIONS WHERE TESSOR_INSCRIPTION_ID IS NOT NULL"));
    for (const QVariantList row : ds->rows())
        held.insert(row.at(0).toInt(), {row.at(1).toInt(), row.at(2).toInt()});
    return held;
}

// The structure is left out, so a key is unique only within one structure, which is how
// readInscriptionsJourneesLinks uses it. The separators keep neighbours apart: entry 1 with day 23
// begins "1|23" and entry 12 with day 3 begins "12|3", where bare digits would both begin "123".
QString inscriptionJourneeKey(int nInscriptionId, int nJourneeNumero, int nCompetitionId, int nEpreuveId)
{
    return QStringLiteral("%1|%2|%3|%4").arg(nInscriptionId).arg(nJourneeNumero).arg(nCompetitionId).arg(nEpreuveId);
}

// A link that is NULL in the table reads as 0 in the record, since toInt gives 0 for NULL.
QHash<QString, recInscriptionJourneeLinks> readInscriptionsJourneesLinks(const QString &sStructureNumec)
{
    QHash<QString, recInscriptionJourneeLinks> held;
    const auto ds = connectedDB().getQueryDataset(
        QStringLiteral("SELECT FK_INSCRIPTIONS_ID, FK_JOURNEES_NUMERO, FK_COMPETITIONS_ID, FK_EPREUVES_ID,"
                       " FK_EQUIPES_ID, FK_RELAIS_ID, RELAIS_POSITION, FK_SOUS_CHAMPIONNATS_ID"
                       " FROM INSCRIPTIONS_JOURNEES WHERE FK_STRUCTURES_NUMEC = ?"),
        {SqlStr(sStructureNumec)});
    // Columns 0 to 3 form the key, and 4 to 7 fill the record by position: team, relay, running
    // order, sub-championship. The SELECT list and the fields of the record must keep the same
    // order.
    for (const QVariantList row : ds->rows())
        held.insert(inscriptionJourneeKey(row.at(0).toInt(), row.at(1).toInt(), row.at(2).toInt(), row.at(3).toInt()),
                    {row.at(4).toInt(), row.at(5).toInt(), row.at(6).toInt(), row.at(7).toInt()});
    return held;
}

// Here 0, not EMPTY_INT_ID, stands for no entry or no connection. MAX_ID is only a column label:
// no maximum is taken. Database errors are not caught.
int getIdInscriptions(int nLicenceId)
{
    if (!iAccessDB)
        return 0;
    return iAccessDB->getQueryIntValue(QStringLiteral("SELECT ID AS MAX_ID FROM INSCRIPTIONS WHERE FK_LICENCES_ID = ?"),
                                       0, {SqlInt(nLicenceId)});
}

namespace {

// The first five columns follow the order of keyParams and the other six that of
// insertJourneeParams, which makes the eleven placeholders.
const QString kInsertJournee =
    QStringLiteral("INSERT INTO INSCRIPTIONS_JOURNEES (FK_INSCRIPTIONS_ID, FK_JOURNEES_NUMERO,"
                   " FK_STRUCTURES_NUMEC, FK_COMPETITIONS_ID, FK_EPREUVES_ID, FK_EQUIPES_ID, FK_RELAIS_ID,"
                   " RELAIS_POSITION, FK_SOUS_CHAMPIONNATS_ID, FLAG_LOCAL, FLAG_ACTIF)"
                   " VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)");

// All four links are written, given or not, because a new row has no stored value to keep. The two
// flags go in as they are.
SqlParams insertJourneeParams(const SqlParams &key, int nEquipeId, int nRelaisId, int nRelaisPosition,
                              int nSousChampionnatId, int nFlagLocal, int nFlagActif)
{
    return key + SqlParams{SqlIntOrNull(nEquipeId),          SqlIntOrNull(nRelaisId), SqlIntOrNull(nRelaisPosition),
                           SqlIntOrNull(nSousChampionnatId), SqlInt(nFlagLocal),      SqlInt(nFlagActif)};
}

// The update of an existing entry-day: only the links given; empty when none is.
struct TJourneeUpdate {
    // The text and its values are built together, one value for each placeholder. An empty text
    // means that there is nothing to write, and both callers test for it.
    QString sql;
    SqlParams params;
};

// For day 3 and team 12, with the other links and the local flag at 0, the SET part is
// "FK_JOURNEES_NUMERO = ?, FK_EQUIPES_ID = ?" and the values are 3 and 12, followed by the five of
// the key.
TJourneeUpdate journeeUpdate(const SqlParams &key, int nJourneeNumero, int nEquipeId, int nRelaisId,
                             int nRelaisPosition, int nSousChampionnatId, int nFlagLocal)
{
    QString set;
    // The day is set to the value that the WHERE part already requires, so it changes nothing. It
    // gives the SET list a first item, and each column added after it can begin with a comma.
    SqlParams params{SqlInt(nJourneeNumero)};
    const auto add = [&](const char *column, const QVariant &value) {
        set += QStringLiteral(", %1 = ?").arg(QLatin1String(column));
        params << value;
    };
    if (isLinkGiven(nEquipeId))
        add("FK_EQUIPES_ID", SqlIntOrNull(nEquipeId));
    // A flag of 0 leaves the stored one, so an update can set the local flag but not bring it back
    // to 0.
    if (nFlagLocal > 0)
        add("FLAG_LOCAL", SqlInt(nFlagLocal));
    // A position is looked at only when a relay is given or cleared; alone, it is ignored. Relay 8
    // with position 0 changes the relay only, relay 8 with position 2 changes both.
    if (isLinkGiven(nRelaisId)) {
        add("FK_RELAIS_ID", SqlIntOrNull(nRelaisId));
        // the running order set at the venue stays unless a position is given or the relay goes
        if (nRelaisId == CLEAR_INT_ID || isLinkGiven(nRelaisPosition))
            add("RELAIS_POSITION", SqlIntOrNull(nRelaisPosition));
    }
    if (isLinkGiven(nSousChampionnatId))
        add("FK_SOUS_CHAMPIONNATS_ID", SqlIntOrNull(nSousChampionnatId));
    // The test is on the added columns, since the day alone would make an update without effect.
    if (set.isEmpty())
        return {};
    return {QStringLiteral("UPDATE INSCRIPTIONS_JOURNEES SET FK_JOURNEES_NUMERO = ?") + set + kWhereInscriptionJournee,
            params + key};
}

} // namespace

// Reads first, then inserts or updates. nFlagActif counts only for a new row: an existing
// entry-day keeps its state, which enableOrDiseableInscription changes. The result is also true
// when the row exists and there is nothing to update; false means no connection or a database
// error.
bool insertOrUpdateInscriptionJournee(const QString &sStructureNumec, int nInscriptionId, int nJourneeNumero,
                                      int nCompetitionId, int nEpreuveId, int nEquipeId, int nRelaisId,
                                      int nRelaisPosition, int nSousChampionnatId, int nFlagLocal, int nFlagActif)
{
    if (!iAccessDB)
        return false;
    const SqlParams key = keyParams(sStructureNumec, nInscriptionId, nJourneeNumero, nCompetitionId, nEpreuveId);
    try {
        auto ds = iAccessDB->getQueryDataset(
            QStringLiteral("SELECT FK_INSCRIPTIONS_ID AS EXIST_ID FROM INSCRIPTIONS_JOURNEES") +
                kWhereInscriptionJournee,
            key);
        if (ds->isEmpty()) {
            iAccessDB->execSQL(kInsertJournee, insertJourneeParams(key, nEquipeId, nRelaisId, nRelaisPosition,
                                                                   nSousChampionnatId, nFlagLocal, nFlagActif));
            return true;
        }
        const TJourneeUpdate update =
            journeeUpdate(key, nJourneeNumero, nEquipeId, nRelaisId, nRelaisPosition, nSousChampionnatId, nFlagLocal);
        if (!update.sql.isEmpty())
            iAccessDB->execSQL(update.sql, update.params);
        return true;
    } catch (const std::exception &e) {
        showSqlError(QStringLiteral("insertOrUpdateInscriptionJournee"), e);
        return false;
    }
}

// An update with RETURNING tests for the row and writes it at once; a null answer means that no
// row had the key, and the insert follows. When no link is given, a plain SELECT makes the test
// instead. As in the other overload, nFlagActif counts only for the insert.
void insertOrUpdateInscriptionJournee(TSqlBatch &batch, const QString &sStructureNumec, int nInscriptionId,
                                      int nJourneeNumero, int nCompetitionId, int nEpreuveId, int nEquipeId,
                                      int nRelaisId, int nRelaisPosition, int nSousChampionnatId, int nFlagLocal,
                                      int nFlagActif)
{
    const SqlParams key = keyParams(sStructureNumec, nInscriptionId, nJourneeNumero, nCompetitionId, nEpreuveId);
    const TJourneeUpdate update =
        journeeUpdate(key, nJourneeNumero, nEquipeId, nRelaisId, nRelaisPosition, nSousChampionnatId, nFlagLocal);
    // the row is the unique key: RETURNING says whether the update found it
    const QString found =
        update.sql.isEmpty()
            ? QStringLiteral("SELECT FK_INSCRIPTIONS_ID FROM INSCRIPTIONS_JOURNEES") + kWhereInscriptionJournee
            : update.sql + QStringLiteral(" RETURNING FK_INSCRIPTIONS_ID");
    // The values must fit the statement chosen above: the SELECT takes the key alone, the UPDATE
    // takes the SET values and then the key.
    if (!batch.value(found, update.sql.isEmpty() ? key : update.params).isNull())
        return;
    batch.exec(kInsertJournee, insertJourneeParams(key, nEquipeId, nRelaisId, nRelaisPosition, nSousChampionnatId,
                                                   nFlagLocal, nFlagActif));
}

// Meant for rows expected to be new: the insert is tried first, so such a row costs a single
// statement. If the row exists after all, the duplicate error leads to the usual update, with the
// same outcome as insertOrUpdateInscriptionJournee.
void insertOrUpdateNouvelleInscriptionJournee(TSqlBatch &batch, const QString &sStructureNumec, int nInscriptionId,
                                              int nJourneeNumero, int nCompetitionId, int nEpreuveId, int nEquipeId,
                                              int nRelaisId, int nRelaisPosition, int nSousChampionnatId,
                                              int nFlagLocal, int nFlagActif)
{
    const SqlParams key = keyParams(sStructureNumec, nInscriptionId, nJourneeNumero, nCompetitionId, nEpreuveId);
    try {
        batch.exec(kInsertJournee, insertJourneeParams(key, nEquipeId, nRelaisId, nRelaisPosition, nSousChampionnatId,
                                                       nFlagLocal, nFlagActif));
    } catch (const fb::EFbError &e) {
        // Firebird reports a duplicate either as a violated key constraint or as a duplicate value
        // in a unique index, hence the two codes. Other errors, such as a foreign key without a
        // target, go on to the caller, because an update would not cure them.
        if (!e.hasCode(isc_unique_key_violation) && !e.hasCode(isc_no_dup))
            throw;
        insertOrUpdateInscriptionJournee(batch, sStructureNumec, nInscriptionId, nJourneeNumero, nCompetitionId,
                                         nEpreuveId, nEquipeId, nRelaisId, nRelaisPosition, nSousChampionnatId,
                                         nFlagLocal, nFlagActif);
    }
}

// The statement deletes the entry-day only: the INSCRIPTIONS row stays, even after its last day.
// purgeDuplicateInscriptions, by contrast, also deletes an entry that it has emptied.
bool removeInscriptionJournee(const QString &sStructureNumec, int nInscriptionId, int nJourneeNumero,
                              int nCompetitionId, int nEpreuveId)
{
    return execSilentSQL(QStringLiteral("DELETE FROM INSCRIPTIONS_JOURNEES") + kWhereInscriptionJournee,
                         keyParams(sStructureNumec, nInscriptionId, nJourneeNumero, nCompetitionId, nEpreuveId));
}

// Clears the team alone; the relay and the running order stay as they are.
void removeEquipeFromInscriptionJournee(const QString &sStructureNumec, int nInscriptionId, int nJourneeNumero,
                                        int nCompetitionId, int nEpreuveId)
{
    if (!iAccessDB)
        return;
    iAccessDB->execSQL(QStringLiteral("UPDATE INSCRIPTIONS_JOURNEES SET FK_EQUIPES_ID = NULL") +
                           kWhereInscriptionJournee,
                       keyParams(sStructureNumec, nInscriptionId, nJourneeNumero, nCompetitionId, nEpreuveId));
}

// The running order is cleared with the relay, since a position has no meaning without one. The
// sub-championship stays. This call goes through connectedDB() and does not return quietly when
// iAccessDB is unset.
void removeEquipeEtRelaisFromInscriptionJournee(const QString &sStructureNumec, int nInscriptionId, int nJourneeNumero,
                                                int nCompetitionId, int nEpreuveId)
{
    connectedDB().execSQL(
        QStringLiteral(
            "UPDATE INSCRIPTIONS_JOURNEES SET FK_EQUIPES_ID = NULL, FK_RELAIS_ID = NULL, RELAIS_POSITION = NULL") +
            kWhereInscriptionJournee,
        keyParams(sStructureNumec, nInscriptionId, nJourneeNumero, nCompetitionId, nEpreuveId));
}

// Overwrites all three links each time, unlike insertOrUpdateInscriptionJournee: a value that
// SqlIntOrNull turns into NULL removes the stored link. The caller must therefore pass the links
// to keep as well as those to change. The running order is not touched, and a key without a row
// changes nothing.
void updateInscriptionEquipeRelaisSousChampionnat(const QString &sStructureNumec, int nInscriptionId,
                                                  int nCompetitionId, int nEpreuveId, int nJourneeNumero, int nEquipeId,
                                                  int nRelaisId, int nSsChampionnatId)
{
    if (!iAccessDB)
        return;
    iAccessDB->execSQL(QStringLiteral("UPDATE INSCRIPTIONS_JOURNEES SET FK_EQUIPES_ID = ?, FK_RELAIS_ID = ?,"
                                      " FK_SOUS_CHAMPIONNATS_ID = ?") +
                           kWhereInscriptionJournee,
                       SqlParams{SqlIntOrNull(nEquipeId), SqlIntOrNull(nRelaisId), SqlIntOrNull(nSsChampionnatId)} +
                           keyParams(sStructureNumec, nInscriptionId, nJourneeNumero, nCompetitionId, nEpreuveId));
}

// Changes the state of an existing entry-day; a missing one is not created. The SET list and its
// values grow in the same order, and the key values are added last, as the WHERE text requires.
void enableOrDiseableInscription(const QString &sStructureNumec, int nInscriptionId, int nJourneeNumero,
                                 int nCompetitionId, int nEpreuveId, int nFlagActif, int nFlagActifUpdated)
{
    if (!iAccessDB)
        return;
    QString sql = QStringLiteral("UPDATE INSCRIPTIONS_JOURNEES SET FLAG_ACTIF = ?");
    SqlParams params{SqlInt(nFlagActif)};
    // With INSCRIPTION_FLAG_ACTIF_UPDATED_INCHANGE the column is left out of the statement, so its
    // stored value survives the change of state.
    if (nFlagActifUpdated != INSCRIPTION_FLAG_ACTIF_UPDATED_INCHANGE) {
        sql += QStringLiteral(", FLAG_ACTIF_UPDATED = ?");
        params << SqlInt(nFlagActifUpdated);
    }
    // A deactivated entry-day leaves its team, relay and sub-championship. The old links are not
    // saved here, so enabling it again does not bring them back. The NULLs stand in the text
    // itself and add nothing to params.
    if (nFlagActif == INSCRIPTION_ETAT_DESACTIVE)
        sql += QStringLiteral(", FK_EQUIPES_ID = NULL, FK_RELAIS_ID = NULL, FK_SOUS_CHAMPIONNATS_ID = NULL");
    iAccessDB->execSQL(sql + kWhereInscriptionJournee,
                       params + keyParams(sStructureNumec, nInscriptionId, nJourneeNumero, nCompetitionId, nEpreuveId));
}

void enableInscription(const QString &sStructureNumec, int nInscriptionId, int nJourneeNumero, int nCompetitionId,
                       int nEpreuveId, int nFlagActifUpdated)
{
    enableOrDiseableInscription(sStructureNumec, nInscriptionId, nJourneeNumero, nCompetitionId, nEpreuveId,
                                INSCRIPTION_ETAT_ACTIVE, nFlagActifUpdated);
}

void diseableInscription(const QString &sStructureNumec, int nInscriptionId, int nJourneeNumero, int nCompetitionId,
                         int nEpreuveId, int nFlagActifUpdated)
{
    enableOrDiseableInscription(sStructureNumec, nInscriptionId, nJourneeNumero, nCompetitionId, nEpreuveId,
                                INSCRIPTION_ETAT_DESACTIVE, nFlagActifUpdated);
}

// Removes the entry-days held more than once under different platform identifiers, and keeps the
// one with the highest. The reads and deletes share one transaction, committed once at the end.
// The result counts the entry-days removed, not the entries; database errors reach the caller.
int purgeDuplicateInscriptions()
{
    if (!iAccessDB)
        return 0;
    struct Row {
        int inscription, journee, competition, epreuve;
        QString structure;
    };
    auto tr = iAccessDB->startTransaction();
    // The duplicates are listed in full before the first delete, and the block below ends the
    // query by then. Deleting during the fetch could change what its EXISTS test sees.
    QVector<Row> duplicates;
    {
        // entry-days that have a twin: same licence, day, structure, competition
        // and event under another platform identifier; the highest identifier first
        fb::TFbStatement twins(
            *tr, QStringLiteral(
                     "SELECT IJ.FK_INSCRIPTIONS_ID, IJ.FK_JOURNEES_NUMERO, IJ.FK_STRUCTURES_NUMEC,"
                     " IJ.FK_COMPETITIONS_ID, IJ.FK_EPREUVES_ID, I.FK_LICENCES_ID"
                     " FROM INSCRIPTIONS_JOURNEES IJ JOIN INSCRIPTIONS I ON I.ID = IJ.FK_INSCRIPTIONS_ID"
                     " WHERE I.TESSOR_INSCRIPTION_ID IS NOT NULL AND EXISTS (SELECT 1"
                     "   FROM INSCRIPTIONS_JOURNEES IJ2 JOIN INSCRIPTIONS I2 ON I2.ID = IJ2.FK_INSCRIPTIONS_ID"
                     "  WHERE I2.FK_LICENCES_ID = I.FK_LICENCES_ID AND IJ2.FK_JOURNEES_NUMERO = IJ.FK_JOURNEES_NUMERO"
                     "    AND IJ2.FK_STRUCTURES_NUMEC = IJ.FK_STRUCTURES_NUMEC"
                     "    AND IJ2.FK_COMPETITIONS_ID = IJ.FK_COMPETITIONS_ID"
                     "    AND IJ2.FK_EPREUVES_ID = IJ.FK_EPREUVES_ID AND I2.TESSOR_INSCRIPTION_ID IS NOT NULL"
                     "    AND I2.TESSOR_INSCRIPTION_ID <> I.TESSOR_INSCRIPTION_ID)"
                     " ORDER BY IJ.FK_STRUCTURES_NUMEC, IJ.FK_COMPETITIONS_ID, IJ.FK_EPREUVES_ID,"
                     " IJ.FK_JOURNEES_NUMERO, I.FK_LICENCES_ID, I.TESSOR_INSCRIPTION_ID DESC"));
        twins.execute();
        // Each row is compared with the one before, which works because the ORDER BY puts equal
        // identities side by side. For one identity with platform identifiers 900, 850 and 700,
        // the row of 900 comes first and stays, and the other two are listed for deletion. An
        // identity contains separators, so the first row never equals the empty starting value.
        QString previous;
        while (twins.fetch()) {
            // The structure is the last field of Row but the third column of the query, hence the
            // order 0, 1, 3, 4, 2.
            const Row r{twins.value(0).toInt(), twins.value(1).toInt(), twins.value(3).toInt(), twins.value(4).toInt(),
                        twins.value(2).toString()};
            // The licence stands here in place of the entry identifier: twins are different
            // entries of one licence, and their own identifiers would make them look unrelated.
            // These are the columns of the ORDER BY without the platform identifier, and the two
            // lists must stay in step.
            const QString identity =
                QStringList{r.structure, QString::number(r.competition), QString::number(r.epreuve),
                            QString::number(r.journee), twins.value(5).toString()}
                    .join(QLatin1Char('|'));
            if (identity != previous)
                previous = identity; // the highest platform identifier stays
            else
                duplicates.append(r);
        }
    }
    fb::TFbStatement deleteJournee(*tr, QStringLiteral("DELETE FROM INSCRIPTIONS_JOURNEES") + kWhereInscriptionJournee);
    // the entry goes only with its last entry-day: its other events stay entered
    fb::TFbStatement deleteInscription(
        *tr, QStringLiteral("DELETE FROM INSCRIPTIONS WHERE ID = ?"
                            " AND NOT EXISTS (SELECT 1 FROM INSCRIPTIONS_JOURNEES WHERE FK_INSCRIPTIONS_ID = ?)"));
    for (const Row &r : duplicates) {
        // The entry-day goes first, because the second statement looks for remaining ones. An
        // entry with two duplicate days and no other survives the first pass and goes at the
        // second. Its identifier is bound twice, once for each placeholder.
        deleteJournee.execute(keyParams(r.structure, r.inscription, r.journee, r.competition, r.epreuve));
        deleteInscription.execute({SqlInt(r.inscription), SqlInt(r.inscription)});
    }
    tr->commit();
    return int(duplicates.size());
}

// Applies the corrections in one transaction. Each part of a repair is optional and is skipped
// when its value is 0 or below, so a repair runs between zero and three statements. An empty list
// returns before a transaction is opened or a change is announced.
void applyRelaisMembresRepairs(const QVector<recRelaisMembreRepair> &repairs)
{
    if (!iAccessDB || repairs.isEmpty())
        return;
    auto tr = iAccessDB->startTransaction();
    fb::TFbStatement equipe(*tr, QStringLiteral("UPDATE INSCRIPTIONS_JOURNEES SET FK_EQUIPES_ID = ?") +
                                     kWhereInscriptionJournee);
    fb::TFbStatement sousChampionnat(
        *tr, QStringLiteral("UPDATE INSCRIPTIONS_JOURNEES SET FK_SOUS_CHAMPIONNATS_ID = ?") + kWhereInscriptionJournee);
    fb::TFbStatement reference(*tr, sqlInsertOrUpdateResultat());
    for (const recRelaisMembreRepair &r : repairs) {
        const SqlParams key =
            keyParams(r.structure_numec, r.inscription_id, r.journee_numero, r.competition_id, r.epreuve_id);
        if (r.equipe_id > 0)
            equipe.execute(SqlParams{SqlInt(r.equipe_id)} + key);
        if (r.sous_championnat_id > 0)
            sousChampionnat.execute(SqlParams{SqlInt(r.sous_championnat_id)} + key);
        // The result is written on reference_epreuve_id, not on the event of the entry-day key.
        // The values go by position into the statement of sqlInsertOrUpdateResultat(), so a change
        // of its columns must be repeated here.
        if (r.reference_type_resultat > 0)
            reference.execute({SqlStr(r.eleve_numec), SqlStr(r.structure_numec), SqlInt(r.competition_id),
                               SqlInt(r.reference_epreuve_id), SqlInt(r.reference_type_resultat),
                               QString::number(r.reference)});
    }
    tr->commit();
    // Announced after the commit, so that a reader who reloads on this signal finds the new rows.
    notifyResultatsChanged();
}

// ---------------------------------------------------------------- teams

int insertOrUpdateEquipe(TSqlBatch &batch, int nTessorEquipeId, const QString &sNom, const QString &sStructureNumec,
                         int nChampionnatId, int nCompetitionId)
{
    // A valid platform identifier is the key, together with the structure and the championship;
    // otherwise the name replaces it and the competition joins the key. A platform team found
    // under another competition therefore takes the new one in the update, while a local team of
    // the same name in another competition counts as a different team.
    const QString nom = nomStored(sNom);
    // IS NOT DISTINCT FROM treats two NULLs as equal, so a team without a championship is found
    // again; with a plain = it would be inserted anew at each import. When several rows fit, ORDER
    // BY ID ROWS 1 takes the lowest identifier.
    QVariant id;
    if (isCorrectIdInt(nTessorEquipeId))
        id = batch.value(QStringLiteral("SELECT ID FROM EQUIPES WHERE TESSOR_EQUIPE_ID = ? AND STRUCTURE_NUMEC = ?"
                                        " AND CHAMPIONNAT_ID IS NOT DISTINCT FROM ? ORDER BY ID ROWS 1"),
                         {SqlInt(nTessorEquipeId), SqlStr(sStructureNumec), SqlIntOrNull(nChampionnatId)});
    else
        id = batch.value(
            QStringLiteral("SELECT ID FROM EQUIPES WHERE NOM = ? AND STRUCTURE_NUMEC = ?"
                           " AND CHAMPIONNAT_ID IS NOT DISTINCT FROM ?"
                           " AND COMPETITION_ID IS NOT DISTINCT FROM ? ORDER BY ID ROWS 1"),
            {SqlStr(nom), SqlStr(sStructureNumec), SqlIntOrNull(nChampionnatId), SqlIntOrNull(nCompetitionId)});
    if (!id.isNull()) {
        // the bonus flag set at the venue stays
        batch.exec(QStringLiteral("UPDATE EQUIPES SET NOM = ?, COMPETITION_ID = ? WHERE ID = ?"),
                   {SqlStr(nom), SqlIntOrNull(nCompetitionId), id});
        return id.toInt();
    }
    // A new team starts with its bonus flag at 0.
    return batch
        .value(QStringLiteral("INSERT INTO EQUIPES (NOM, TESSOR_EQUIPE_ID, STRUCTURE_NUMEC, CHAMPIONNAT_ID,"
                              " COMPETITION_ID, FLAG_BONUS) VALUES (?, ?, ?, ?, ?, 0) RETURNING ID"),
               {SqlStr(nom), SqlIntOrNull(nTessorEquipeId), SqlStr(sStructureNumec), SqlIntOrNull(nChampionnatId),
                SqlIntOrNull(nCompetitionId)})
        .toInt();
}

// An nEquipeId above 0 takes precedence over the other keys; next comes the platform identifier,
// and last the name. The result is the team's identifier, or EMPTY_INT_ID when there is no
// connection or after a database error has been shown.
int insertOrUpdateEquipe(int nEquipeId, int nTessorEquipeId, const QString &sNom, const QString &sStructureNumec,
                         int nChampionnatId, int nCompetitionId, int nBonus)
{
    if (!iAccessDB)
        return EMPTY_INT_ID;
    const QString nom = nomStored(sNom);
    // a key on an invalid platform identifier (NULL) would take in every local team
    const bool byTessor = isCorrectIdInt(nTessorEquipeId);
    try {
        int bonus = nBonus;
        // EMPTY_INT_ID asks for the stored flag. It is read through the platform identifier or
        // else the local one, with 0 when no row is found; a team with neither gets 1. Another
        // nBonus is written as given.
        if (nBonus == EMPTY_INT_ID) {
            // an existing team keeps its bonus flag through a new import
            if (nTessorEquipeId > 0)
                bonus = iAccessDB->getQueryIntValue(
                    QStringLiteral("SELECT FLAG_BONUS FROM EQUIPES WHERE TESSOR_EQUIPE_ID = ?"), 0,
                    {SqlInt(nTessorEquipeId)});
            else if (nEquipeId > 0)
                bonus = iAccessDB->getQueryIntValue(QStringLiteral("SELECT FLAG_BONUS FROM EQUIPES WHERE ID = ?"), 0,
                                                    {SqlInt(nEquipeId)});
            else
                bonus = 1;
        }
        // These values follow the order of the columns text below. Both upserts use the same list;
        // the one keyed on ID puts the identifier in front, which makes seven values.
        const SqlParams values{SqlStr(nom),
                               SqlIntOrNull(nTessorEquipeId),
                               SqlStr(sStructureNumec),
                               SqlIntOrNull(nChampionnatId),
                               SqlIntOrNull(nCompetitionId),
                               SqlInt(bonus)};
        const QString columns =
            QStringLiteral("NOM, TESSOR_EQUIPE_ID, STRUCTURE_NUMEC, CHAMPIONNAT_ID, COMPETITION_ID, FLAG_BONUS");
        if (nEquipeId > 0) {
            iAccessDB->insertOrUpdateSQL(QStringLiteral("UPDATE OR INSERT INTO EQUIPES (ID, %1)"
                                                        " VALUES (?, ?, ?, ?, ?, ?, ?) MATCHING (ID)")
                                             .arg(columns),
                                         SqlParams{SqlInt(nEquipeId)} + values);
            return nEquipeId;
        }
        // readBack must find the row that the upsert has just written, so both are chosen
        // together: each column of MATCHING has its condition in the SELECT. Firebird's MATCHING
        // takes two NULLs as equal, which is why the championship is read back with IS NOT
        // DISTINCT FROM.
        QString matching;
        QString readBack;
        SqlParams readParams;
        if (byTessor) {
            matching = QStringLiteral("TESSOR_EQUIPE_ID, STRUCTURE_NUMEC, CHAMPIONNAT_ID");
            readBack = QStringLiteral("SELECT ID AS EQP_ID FROM EQUIPES WHERE TESSOR_EQUIPE_ID = ?"
                                      " AND STRUCTURE_NUMEC = ? AND CHAMPIONNAT_ID IS NOT DISTINCT FROM ?");
            readParams = {SqlInt(nTessorEquipeId), SqlStr(sStructureNumec), SqlIntOrNull(nChampionnatId)};
        } else {
            // The competition belongs to the key only when there is one. Without it, a team of
            // that name, structure and championship is matched whatever its competition.
            matching = nCompetitionId > 0 ? QStringLiteral("NOM, STRUCTURE_NUMEC, CHAMPIONNAT_ID, COMPETITION_ID")
                                          : QStringLiteral("NOM, STRUCTURE_NUMEC, CHAMPIONNAT_ID");
            readBack = QStringLiteral("SELECT ID AS EQP_ID FROM EQUIPES WHERE NOM = ?"
                                      " AND STRUCTURE_NUMEC = ? AND CHAMPIONNAT_ID IS NOT DISTINCT FROM ?");
            readParams = {SqlStr(nom), SqlStr(sStructureNumec), SqlIntOrNull(nChampionnatId)};
        }
        // This serves both keys: the row just written carries this competition even where MATCHING
        // leaves it out, so the condition narrows the search without losing that row.
        if (nCompetitionId > 0) {
            readBack += QStringLiteral(" AND COMPETITION_ID = ?");
            readParams << SqlInt(nCompetitionId);
        }
        iAccessDB->insertOrUpdateSQL(
            QStringLiteral("UPDATE OR INSERT INTO EQUIPES (%1) VALUES (?, ?, ?, ?, ?, ?) MATCHING (%2)")
                .arg(columns, matching),
            values);
        return iAccessDB->getQueryIntValue(readBack + QStringLiteral(" ORDER BY ID"), EMPTY_INT_ID, readParams);
    } catch (const std::exception &e) {
        showSqlError(QStringLiteral("insertOrUpdateEquipe"), e);
        return EMPTY_INT_ID;
    }
}

// Builds the text and its values without running them. Each filter is optional: a number of 0 or
// below, an empty structure or INSCRIPTION_ETAT_NONE leaves it out.
TSqlSelect inscriptionsListSelect(const QString &sStructureNumec, int nChampionnatId, int nJourneeNumero,
                                  int nCompetitionId, int nEpreuveId, int nInscriptionId, int nFlagActif)
{
    // The outer joins keep an entry-day that has no team, relay or place, with NULL in those
    // columns. SOUS_CHAMPIONNATS is joined twice: through the entry-day for SS_CHP_NOM, and as
    // SS_CHP through the team for EQUIPE_SS_CHP_NOM. The two names may differ.
    TSqlSelect select{
        QStringLiteral(
            "SELECT INSCRIPTIONS_JOURNEES.*, ELEVES.NUMEC_ELEVE, INSCRIPTIONS.TESSOR_INSCRIPTION_ID ,"
            " COMPETITIONS.NOM AS COMPETITIONS_LIB, COMPETITIONS.DATE_HEURE_DEBUT, EPREUVES.NOM AS EPREUVE_NOM,"
            " inscriptions.id AS INSCRIPTION_ID , EQUIPES.NOM AS EQUIPE_NOM, EQUIPES.TESSOR_EQUIPE_ID AS "
            "EQUIPE_TESSOR_ID,"
            " EQUIPES.FLAG_BONUS AS EQUIPE_FLAG_BONUS , EQUIPES.FK_SOUS_CHAMPIONNATS_ID AS EQUIPE_SSCHP_ID,"
            " SS_CHP.NOM AS EQUIPE_SS_CHP_NOM , RELAIS.NOM AS RELAIS_NOM, RELAIS.TESSOR_RELAIS_ID AS RELAIS_TESSOR_ID ,"
            " JOURNEES.DATE_DEBUT, JOURNEES.DATE_FIN , SOUS_CHAMPIONNATS.NOM AS SS_CHP_NOM ,"
            " LOCALISATIONS.VILLE AS LOC_VILLE "
            " FROM INSCRIPTIONS_JOURNEES %1 competitions on competitions.id = INSCRIPTIONS_JOURNEES.fk_competitions_id "
            " left outer join inscriptions on inscriptions.id = inscriptions_journees.fk_inscriptions_id "
            " left outer join eleves on eleves.fk_licences_id = inscriptions.fk_licences_id "
            " left outer join sous_championnats on sous_championnats.id = "
            "INSCRIPTIONS_JOURNEES.fk_sous_championnats_id "
            " left outer join epreuves on epreuves.id = INSCRIPTIONS_JOURNEES.fk_epreuves_id "
            " left outer join journees on journees.numero = INSCRIPTIONS_JOURNEES.FK_JOURNEES_NUMERO"
            "      and INSCRIPTIONS_JOURNEES.fk_structures_numec = journees.fk_structures_numec"
            "      and INSCRIPTIONS_JOURNEES.fk_competitions_id = journees.fk_competitions_id"
            "      and INSCRIPTIONS_JOURNEES.fk_epreuves_id = journees.fk_epreuves_id"
            " left outer join LOCALISATIONS on Localisations.id = journees.fk_localisations_id"
            " left outer join equipes on equipes.id = INSCRIPTIONS_JOURNEES.fk_equipes_id"
            " left outer join sous_championnats SS_CHP on SS_CHP.id = EQUIPES.fk_sous_championnats_id"
            " left outer join relais on relais.id = INSCRIPTIONS_JOURNEES.fk_relais_id")
            // A championship's entries: joined to their competitions first, so that the engine filters the
            // structure's entries on them before it joins anything else (an outer join would be joined last).
            .arg(nChampionnatId > 0 ? QLatin1String("join") : QLatin1String("left outer join")),
        {}};
    // This condition is what allows the inner join above: an entry-day without a competition would
    // have NULL here and be filtered out in either case.
    if (nChampionnatId > 0)
        addWhereClause(select, QStringLiteral("COMPETITIONS.FK_CHAMPIONNATS_ID = ?"), SqlInt(nChampionnatId));
    if (!sStructureNumec.isEmpty())
        addWhereClause(select, QStringLiteral("INSCRIPTIONS_JOURNEES.FK_STRUCTURES_NUMEC = ?"),
                       SqlStr(sStructureNumec));
    if (nJourneeNumero > 0)
        addWhereClause(select, QStringLiteral("INSCRIPTIONS_JOURNEES.FK_JOURNEES_NUMERO = ?"), SqlInt(nJourneeNumero));
    if (nCompetitionId > 0)
        addWhereClause(select, QStringLiteral("INSCRIPTIONS_JOURNEES.FK_COMPETITIONS_ID  = ?"), SqlInt(nCompetitionId));
    if (nEpreuveId > 0)
        addWhereClause(select, QStringLiteral("INSCRIPTIONS_JOURNEES.FK_EPREUVES_ID = ?"), SqlInt(nEpreuveId));
    if (nInscriptionId > 0)
        addWhereClause(select, QStringLiteral("INSCRIPTIONS_JOURNEES.FK_INSCRIPTIONS_ID = ?"), SqlInt(nInscriptionId));
    // This must remain the last condition: ORDER BY is appended to the text next, and a WHERE
    // clause placed after it would break the statement.
    if (nFlagActif != INSCRIPTION_ETAT_NONE)
        addWhereClause(select, QStringLiteral("INSCRIPTIONS_JOURNEES.FLAG_ACTIF = ?"), SqlInt(nFlagActif));
    // the rest of the key after the competition: one order at every load
    select.sql +=
        QStringLiteral(" ORDER BY INSCRIPTIONS_JOURNEES.FK_COMPETITIONS_ID, INSCRIPTIONS_JOURNEES.FK_EPREUVES_ID,"
                       " INSCRIPTIONS_JOURNEES.FK_JOURNEES_NUMERO, INSCRIPTIONS_JOURNEES.FK_INSCRIPTIONS_ID");
    return select;
}
