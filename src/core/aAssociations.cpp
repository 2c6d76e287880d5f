/*
 * Upserts associations, territories and the sub-championship type of an association, and reads
 * them back by code or acronym. Single writes go through execWriterSQL or the thread's iAccessDB,
 * while the batch overloads run the same SQL text inside the caller's batch, so both paths store
 * identical rows. The two list functions only build a statement with its parameters; they run
 * nothing and need no connection.
 */
#include "core/aAssociations.h"

#include "core/aCommon.h"
#include "core/uTools.h"

namespace {

const QString kUpsertAssociation = QStringLiteral("UPDATE OR INSERT INTO ASSOCIATIONS (NUMEC_ASSOCIATION, NOM, SIGLE,"
                                                  " VILLE) VALUES (?, ?, ?, ?) MATCHING (NUMEC_ASSOCIATION)");
const QString kUpsertTerritoire = QStringLiteral("UPDATE OR INSERT INTO TERRITOIRES (NUMEC_TERRITOIRE, NOM)"
                                                 " VALUES (?, ?) MATCHING (NUMEC_TERRITOIRE)");

// Takes the values in the order of the public functions (nom, ville, sigle) but returns them in
// the column order of kUpsertAssociation (NOM, SIGLE, VILLE). Both lists must change together: all
// are text, so a swap would store the town as the acronym without any error.
SqlParams associationParams(const QString &numec, const QString &nom, const QString &ville, const QString &sigle)
{
    return {SqlStr(numec), SqlStr(nom), SqlStr(sigle), SqlStr(ville)};
}

} // namespace

bool insertOrUpdateAssociation(const QString &numec, const QString &nom, const QString &ville, const QString &sigle)
{
    // The test uses the trimmed code because SqlStr trims too: "  " would otherwise be bound as a
    // blank key in MATCHING.
    if (DelphiTrim(numec).isEmpty())
        return false;
    return execWriterSQL(QStringLiteral("insertOrUpdateAssociation"), kUpsertAssociation,
                         associationParams(numec, nom, ville, sigle));
}

bool insertOrUpdateAssociation(TSqlBatch &batch, const QString &numec, const QString &nom, const QString &ville,
                               const QString &sigle)
{
    if (DelphiTrim(numec).isEmpty())
        return false;
    // Unlike the overload above, true here means only that the statement went through the batch
    // without raising; whether the row stays depends on the batch's transaction.
    batch.exec(kUpsertAssociation, associationParams(numec, nom, ville, sigle));
    return true;
}

bool insertOrUpdateTerritoire(const QString &numec, const QString &nom)
{
    if (DelphiTrim(numec).isEmpty())
        return false;
    return execWriterSQL(QStringLiteral("insertOrUpdateTerritoire"), kUpsertTerritoire, {SqlStr(numec), SqlStr(nom)});
}

bool insertOrUpdateTerritoire(TSqlBatch &batch, const QString &numec, const QString &nom)
{
    if (DelphiTrim(numec).isEmpty())
        return false;
    batch.exec(kUpsertTerritoire, {SqlStr(numec), SqlStr(nom)});
    return true;
}

int countAssociationBdd()
{
    if (!iAccessDB)
        return 0;
    // 0 stands for an empty table, a missing connection and a failed read alike.
    return iAccessDB->getQueryIntValue(QStringLiteral("SELECT COUNT(NUMEC_ASSOCIATION) AS NB_ASS FROM ASSOCIATIONS"),
                                       0);
}

QString getAssociationNumecBySigle(const QString &sigle)
{
    if (!iAccessDB)
        return {};
    // Without an ORDER BY, which code comes back is unspecified if several associations share the
    // acronym.
    return iAccessDB->getQueryStrValue(
        QStringLiteral("SELECT NUMEC_ASSOCIATION AS NUMEC FROM ASSOCIATIONS WHERE SIGLE = ?"), {SqlStr(sigle)});
}

QString getAssociationSigle(const QString &numec)
{
    if (!iAccessDB)
        return {};
    return iAccessDB->getQueryStrValue(QStringLiteral("SELECT SIGLE FROM ASSOCIATIONS WHERE NUMEC_ASSOCIATION = ?"),
                                       {SqlStr(numec)});
}

bool existAssociation(const QString &sigle)
{
    return !getAssociationNumecBySigle(sigle).isEmpty();
}

void setChampionnatAssociationFor(const QString &sStructureNumec, int nChampionnatId, const QString &sAssosNumec,
                                  int nTypeSsChp)
{
    if (!iAccessDB)
        return;
    // Structure, championship and association together form the key, and the type is the one
    // column outside it. Writing type 1 and then type 2 for the same three values leaves a single
    // row holding 2.
    iAccessDB->insertOrUpdateSQL(
        QStringLiteral(
            "UPDATE OR INSERT INTO CHAMPIONNATS_ASSOCIATIONS"
            " (FK_STRUCTURES_NUMEC, FK_CHAMPIONNATS_ID, FK_ASSOCIATIONS_NUMEC, TYPE_SOUS_CHAMPIONNAT)"
            " VALUES (?, ?, ?, ?) MATCHING (FK_STRUCTURES_NUMEC, FK_CHAMPIONNATS_ID, FK_ASSOCIATIONS_NUMEC)"),
        {SqlStr(sStructureNumec), SqlInt(nChampionnatId), SqlStr(sAssosNumec), SqlInt(nTypeSsChp)});
}

int getChampionnatAssociationFor(const QString &sStructureNumec, int nChampionnatId, const QString &sAssosNumec)
{
    if (!iAccessDB)
        return -1;
    // The -1 passed as default is the same answer as for a missing connection, so a negative
    // result means the type could not be read.
    return iAccessDB->getQueryIntValue(QStringLiteral("SELECT TYPE_SOUS_CHAMPIONNAT FROM CHAMPIONNATS_ASSOCIATIONS"
                                                      " WHERE FK_STRUCTURES_NUMEC = ? AND FK_CHAMPIONNATS_ID = ?"
                                                      "   AND FK_ASSOCIATIONS_NUMEC = ?"),
                                       -1, {SqlStr(sStructureNumec), SqlInt(nChampionnatId), SqlStr(sAssosNumec)});
}

// The students are counted in a correlated subquery, so an association without any is still
// listed, with NB_ELEVES at 0; an inner join on ELEVES would drop it.
TSqlSelect associationsListSelect()
{
    return {QStringLiteral(
                "SELECT ASSOCIATIONS.*     , (SELECT COUNT(ELEVES.NUMEC_ELEVE)          FROM ELEVES         WHERE "
                "ELEVES.FK_ASSOCIATIONS_NUMEC = ASSOCIATIONS.NUMEC_ASSOCIATION)AS NB_ELEVES FROM ASSOCIATIONS"),
            {}};
}

// Works from the inside out: competitions of the championship, their day entries, the
// registrations, the licences, then the students and their associations. DISTINCT applies to the
// whole row, so students of one association that yield identical rows collapse into one. The
// championship condition on ca sits in the ON clause: an association with no stored type keeps its
// row with a NULL type, whereas in WHERE it would vanish.
TSqlSelect championnatAssociationsListSelect(int nChampionnatId)
{
    return {QStringLiteral(
                " SELECT DISTINCT(e.fk_associations_numec), a.*, ca.type_sous_championnat FROM eleves e"
                " JOIN associations a ON a.numec_association = e.fk_associations_numec"
                " LEFT OUTER JOIN championnats_associations ca ON ca.FK_ASSOCIATIONS_NUMEC = e.fk_associations_numec"
                "                                            AND ca.FK_CHAMPIONNATS_ID = ?"
                " WHERE e.fk_licences_id IN ("
                "               SELECT i.fk_licences_id"
                "                 FROM inscriptions i"
                "                WHERE id IN ("
                "                        SELECT ij.fk_inscriptions_id"
                "                          FROM inscriptions_journees ij"
                "                         WHERE ij.fk_competitions_id IN ("
                "                                     SELECT id"
                "                                       FROM competitions"
                "                                      WHERE FK_CHAMPIONNATS_ID = ? )))"),
            {SqlInt(nChampionnatId), SqlInt(nChampionnatId)}};
}
