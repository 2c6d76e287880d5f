/*
 * Keeps the structures, their links to championships and competitions with an active flag, and the
 * dates of their last imports. The link writers switch the flag on each time they run, while
 * setCompetitionFlagActif sets it for a whole championship at once. A student import can also
 * record the next page to read in PARAMETRES, under a key for each structure, so that it can be
 * taken up again; reading, writing and clearing that position share the same key builder.
 */
#include "core/aStructures.h"

#include "core/aCommon.h"

// Matched on the structure's number: a known structure has its five other columns overwritten,
// including by empty values passed in.
bool insertOrUpdateStructure(const QString &sNumec, const QString &sNom, const QString &sTypeStructure,
                             const QString &sAdresse, const QString &sCodePostal, const QString &sVille)
{
    return execWriterSQL(
        QStringLiteral("insertOrUpdateStructure"),
        QStringLiteral("UPDATE OR INSERT INTO STRUCTURES (NUMEC_STRUCTURE, NOM, TYPE_STRUCTURE, ADRESSE,"
                       " CODE_POSTAL, VILLE) VALUES (?, ?, ?, ?, ?, ?) MATCHING (NUMEC_STRUCTURE)"),
        {SqlStr(sNumec), SqlStr(sNom), SqlStr(sTypeStructure), SqlStr(sAdresse), SqlStr(sCodePostal), SqlStr(sVille)});
}

bool setStructureDernierImportDateTime(const QString &sStructureNumec, TDateTime dtDate, const QString &sFieldname)
{
    // the column name is part of the statement: only the two import columns
    const QString field = sFieldname.trimmed().toUpper();
    // A column name cannot be a bound parameter, so it is put into the text below; this test keeps
    // any other name out of the statement. Case and outer spaces are already removed, so they do
    // not cause a refusal.
    if (field != STRUCTURE_DHDI_CHAMPIONNATS && field != STRUCTURE_DHDI_ELEVES)
        return false;
    return execSilentSQL(QStringLiteral("UPDATE STRUCTURES SET %1 = ? WHERE NUMEC_STRUCTURE = ?").arg(field),
                         {SqlDatetime(dtDate), SqlStr(sStructureNumec)});
}

// FLAG_ACTIF is written as 1 on update as well as on insert, so calling this for a disabled link
// enables it again.
bool insertOrUpdateStructureChampionnat(const QString &sStructureNumec, int nChampionnatId)
{
    return execWriterSQL(
        QStringLiteral("insertOrUpdateStructureChampionnat"),
        QStringLiteral("UPDATE OR INSERT INTO STRUCTURES_CHAMPIONNATS (FK_STRUCTURES_NUMEC, FK_CHAMPIONNATS_ID,"
                       " FLAG_ACTIF) VALUES (?, ?, 1) MATCHING (FK_STRUCTURES_NUMEC, FK_CHAMPIONNATS_ID)"),
        {SqlStr(sStructureNumec), SqlInt(nChampionnatId)});
}

// A plain update: the link must already exist, through insertOrUpdateStructureChampionnat for
// instance, or no date is stored.
bool setChampionnatLastImportDateTime(const QString &sStructureNumec, int nChampionnatId, TDateTime dtDate)
{
    return execSilentSQL(QStringLiteral("UPDATE STRUCTURES_CHAMPIONNATS SET DATE_HEURE_DERNIER_IMPORT = ?"
                                        " WHERE FK_STRUCTURES_NUMEC = ? AND FK_CHAMPIONNATS_ID = ?"),
                         {SqlDatetime(dtDate), SqlStr(sStructureNumec), SqlInt(nChampionnatId)});
}

// Also sets the flag back to 1. After setCompetitionFlagActif with 0, calling this for two of five
// linked competitions leaves those two active and the other three disabled.
bool insertOrUpdateStructureCompetition(const QString &sStructureNumec, int nChampionnatId, int nCompetitionId)
{
    return execWriterSQL(
        QStringLiteral("insertOrUpdateStructureCompetition"),
        QStringLiteral("UPDATE OR INSERT INTO STRUCTURES_COMPETITIONS (FK_STRUCTURES_NUMEC, FK_CHAMPIONNATS_ID,"
                       " FK_COMPETITIONS_ID, FLAG_ACTIF) VALUES (?, ?, ?, 1)"
                       " MATCHING (FK_STRUCTURES_NUMEC, FK_CHAMPIONNATS_ID, FK_COMPETITIONS_ID)"),
        {SqlStr(sStructureNumec), SqlInt(nChampionnatId), SqlInt(nCompetitionId)});
}

// There is no competition in the filter: every competition linked to this structure and
// championship takes the flag.
void setCompetitionFlagActif(const QString &sStructureNumec, int nChampionnatId, int nFlag)
{
    if (!iAccessDB)
        return;
    iAccessDB->execSQL(QStringLiteral("UPDATE STRUCTURES_COMPETITIONS SET FLAG_ACTIF = ?"
                                      " WHERE FK_STRUCTURES_NUMEC = ? AND FK_CHAMPIONNATS_ID = ?"),
                       {SqlInt(nFlag), SqlStr(sStructureNumec), SqlInt(nChampionnatId)});
}

// Both counts take active links only, and being subqueries they give 0 rather than drop a
// structure that has none.
TSqlSelect structuresListSelect()
{
    return {
        QStringLiteral(
            "SELECT STRUCTURES.*, (SELECT COUNT(FK_STRUCTURES_NUMEC)FROM STRUCTURES_ELEVES WHERE FK_STRUCTURES_NUMEC = "
            "STRUCTURES.NUMEC_STRUCTURE AND STRUCTURES_ELEVES.FLAG_ACTIF = 1) AS NB_ELEVES, (SELECT "
            "COUNT(FK_STRUCTURES_NUMEC)FROM STRUCTURES_CHAMPIONNATS WHERE FK_STRUCTURES_NUMEC = "
            "STRUCTURES.NUMEC_STRUCTURE "
            "AND STRUCTURES_CHAMPIONNATS.FLAG_ACTIF = 1) AS NB_CHAMPIONNATS FROM STRUCTURES"),
        {}};
}

// Without a connection the answer is 0, the same as for an empty table.
int countStructures()
{
    if (!iAccessDB)
        return 0;
    return iAccessDB->getQueryIntValue(QStringLiteral("SELECT COUNT(*) AS NB FROM STRUCTURES"), 0);
}

namespace {

// Structure "0123" gives "IMPORT_ELEVES_REPRISE_0123", so imports of different structures keep
// separate positions.
QString repriseKey(const QString &sStructureNumec)
{
    return QStringLiteral("IMPORT_ELEVES_REPRISE_") + sStructureNumec;
}

} // namespace

int getImportElevesReprise(const QString &sStructureNumec)
{
    if (!iAccessDB)
        return -1;
    bool ok = false;
    const int n = iAccessDB
                      ->getQueryStrValue(QStringLiteral("SELECT VALEUR FROM PARAMETRES WHERE CLE = ?"),
                                         {SqlStr(repriseKey(sStructureNumec))})
                      .toInt(&ok);
    // Page 0 is a valid position, hence -1 for none. A stored "12" gives 12; an empty, non-numeric
    // or negative value such as "-3" gives -1.
    return ok && n >= 0 ? n : -1;
}

// Goes through the caller's batch rather than the shared connection, so the position is written
// along with the batch's other statements. A negative page would be stored but read back as -1.
void setImportElevesReprise(TSqlBatch &batch, const QString &sStructureNumec, int nNextPage)
{
    batch.exec(QStringLiteral("UPDATE OR INSERT INTO PARAMETRES (CLE, VALEUR) VALUES (?, ?) MATCHING (CLE)"),
               {SqlStr(repriseKey(sStructureNumec)), QString::number(nNextPage)});
}

// Once the row is deleted, getImportElevesReprise has no position to return for this structure.
// Other structures' rows are untouched, as the whole key is compared.
void clearImportElevesReprise(const QString &sStructureNumec)
{
    if (iAccessDB)
        iAccessDB->execSQL(QStringLiteral("DELETE FROM PARAMETRES WHERE CLE = ?"),
                           {SqlStr(repriseKey(sStructureNumec))});
}
