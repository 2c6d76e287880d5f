/*
 * Stores sub-championships and their links to structures and competitions, finds one by link or by
 * name, and assigns one to an entry day. Two link tables are in play: one ties a sub-championship
 * to a structure's championship, the other also to a competition, and each lookup reads one of
 * them. An id of -9999 means that nothing was found. Error handling differs by function: some log
 * and return that value, others let the error through, so a caller must know which one it uses.
 */
#include "core/aSousChampionnats.h"

#include "core/aCommon.h"
#include "core/uTools.h"

#include <stdexcept>

// Matching on ID alone means that a known identifier is renamed in place, and its links, which
// hold only the identifier, stay valid.
void insertOrUpdateSousChampionnats(int nSsChampionnatId, const QString &sSsChampionnatNom)
{
    execSilentSQL(QStringLiteral("UPDATE OR INSERT INTO SOUS_CHAMPIONNATS (ID, NOM) VALUES (?, ?) MATCHING (ID)"),
                  {SqlInt(nSsChampionnatId), SqlStr(sSsChampionnatNom)});
}

// Every column is part of the match, so repeating the call for a link that exists adds no second
// row.
void insertOrUpdateStructureSousChampionnat(const QString &sStructureNumec, int nChampionnatId, int nSsChampionnatId)
{
    execSilentSQL(
        QStringLiteral("UPDATE OR INSERT INTO STRUCTURES_SOUS_CHAMPIONNATS (FK_STRUCTURES_NUMEC, FK_CHAMPIONNATS_ID,"
                       " FK_SOUS_CHAMPIONNATS_ID) VALUES (?, ?, ?)"
                       " MATCHING (FK_STRUCTURES_NUMEC, FK_CHAMPIONNATS_ID, FK_SOUS_CHAMPIONNATS_ID)"),
        {SqlStr(sStructureNumec), SqlInt(nChampionnatId), SqlInt(nSsChampionnatId)});
}

// The values follow the column list (sub-championship, competition, structure, championship), not
// the order of the function's arguments; the two must be kept in step.
void insertOrUpdateSousChampionnatCompetition(const QString &sStructure, int nChampionnatId, int nSsChampionnatId,
                                              int nCompetitionId)
{
    execSilentSQL(
        QStringLiteral(
            "UPDATE OR INSERT INTO SOUS_CHAMPIONNATS_COMPETITIONS (FK_SOUS_CHAMPIONNATS_ID,"
            " FK_COMPETITIONS_ID, FK_STRUCTURES_NUMEC, FK_CHAMPIONNATS_ID) VALUES (?, ?, ?, ?)"
            " MATCHING (FK_SOUS_CHAMPIONNATS_ID, FK_COMPETITIONS_ID, FK_STRUCTURES_NUMEC, FK_CHAMPIONNATS_ID)"),
        {SqlInt(nSsChampionnatId), SqlInt(nCompetitionId), SqlStr(sStructure), SqlInt(nChampionnatId)});
}

int getSousChampionnatCompetition(const QString &sStructureNumec, int nChampionnatId, int nCompetitionId)
{
    if (!iAccessDB)
        return -9999;
    try {
        auto ds = iAccessDB->getQueryDataset(
            QStringLiteral("SELECT FK_SOUS_CHAMPIONNATS_ID FROM SOUS_CHAMPIONNATS_COMPETITIONS"
                           " WHERE FK_STRUCTURES_NUMEC = ? AND FK_CHAMPIONNATS_ID = ?"
                           "   AND FK_COMPETITIONS_ID = ?"),
            {SqlStr(sStructureNumec), SqlInt(nChampionnatId), SqlInt(nCompetitionId)});
        // Two or more links are ambiguous and are answered like none at all: the function does not
        // pick one.
        if (ds->recordCount() != 1)
            return -9999;
        ds->first();
        return ds->value(0).toInt();
    } catch (const std::exception &e) {
        // The error is logged and answered with -9999, so the caller cannot tell a failed query
        // from a missing link.
        logSwallowedError(QStringLiteral("getSousChampionnatCompetition"), e);
        return -9999;
    }
}

recSousChampionnat getSousChampionnatStructure(const QString &sStructureNumec, int nChampionnatId,
                                               const QString &sSearch)
{
    recSousChampionnat r;
    if (!iAccessDB)
        return r;
    try {
        // Both sides are put in upper case to ignore case, but accents still count here, unlike in
        // getSousChampionnatsId. The doubled backslash of the C++ literal reaches the server as a
        // single one, the escape character of the LIKE pattern.
        auto ds = iAccessDB->getQueryDataset(
            QStringLiteral("SELECT SS.ID, SS.NOM FROM STRUCTURES_SOUS_CHAMPIONNATS SSC"
                           " JOIN SOUS_CHAMPIONNATS SS ON SS.ID = SSC.FK_SOUS_CHAMPIONNATS_ID"
                           " WHERE SSC.FK_STRUCTURES_NUMEC = ? AND SSC.FK_CHAMPIONNATS_ID = ?"
                           "   AND UPPER(SS.NOM) LIKE ? ESCAPE '\\'"),
            {SqlStr(sStructureNumec), SqlInt(nChampionnatId), likeContainsPattern(sSearch.toUpper())});
        // The search text must be precise enough: if it is found in two names, the result is the
        // same as for no match.
        if (ds->recordCount() != 1)
            return r;
        ds->first();
        r.id = ds->value(0).toInt();
        r.nom = ds->value(1).toString();
    } catch (const std::exception &e) {
        logSwallowedError(QStringLiteral("getSousChampionnatStructure"), e);
        // Resets the record in case the failure came after the id was read, so that no half-filled
        // result is returned.
        r = recSousChampionnat();
    }
    return r;
}

recSousChampionnat getSousChampionnatsId(const QString &sStructureNumec, int nChampionnatId, const QString &searchText,
                                         int competitionId)
{
    recSousChampionnat r;
    if (!iAccessDB)
        return r;
    QString sql = QStringLiteral("SELECT SS.ID, SS.NOM FROM SOUS_CHAMPIONNATS_COMPETITIONS SSC"
                                 " JOIN SOUS_CHAMPIONNATS SS ON SS.ID = SSC.FK_SOUS_CHAMPIONNATS_ID"
                                 " WHERE SSC.FK_STRUCTURES_NUMEC = ? AND SSC.FK_CHAMPIONNATS_ID = ?");
    SqlParams params{SqlStr(sStructureNumec), SqlInt(nChampionnatId)};
    // Only -9999 lifts the competition filter; 0 or another negative number is still compared with
    // the column.
    if (competitionId != -9999) {
        sql += QStringLiteral(" AND SSC.FK_COMPETITIONS_ID = ?");
        params << SqlInt(competitionId);
    }
    // Without a competition filter, a sub-championship linked to three competitions would come
    // back three times; grouping leaves it once.
    sql += QStringLiteral(" GROUP BY SS.ID, SS.NOM");
    auto ds = iAccessDB->getQueryDataset(sql, params);
    for (ds->first(); !ds->eof(); ds->next()) {
        const QString nom = ds->value(1).toString();
        // The name is normalised here rather than in SQL, and searchText is compared as given, so
        // callers must pass it already normalised, such as "CRITERIUM". The loop does not stop at
        // a match, and the query sets no order, so the winner among several matches is not fixed.
        if (cleanStringToToken(nom).contains(searchText)) {
            r.id = ds->value(0).toInt();
            r.nom = nom;
        }
    }
    return r;
}

// This wrapper and the four below only fix the search word; the lookup rules and the errors are
// those of getSousChampionnatsId.
recSousChampionnat getSousChampionnatsCriteriumId(const QString &sStructureNumec, int nChampionnatId, int competitionId)
{
    return getSousChampionnatsId(sStructureNumec, nChampionnatId, QStringLiteral("CRITERIUM"), competitionId);
}

recSousChampionnat getSousChampionnatsChampionnatId(const QString &sStructureNumec, int nChampionnatId,
                                                    int competitionId)
{
    return getSousChampionnatsId(sStructureNumec, nChampionnatId, QStringLiteral("CHAMPIONNAT"), competitionId);
}

// The search word is plural, so a name holding only the singular does not match. The last argument
// searches across all competitions, as for the throws and jumps below.
recSousChampionnat getSousChampionnatsCourseId(const QString &sStructureNumec, int nChampionnatId)
{
    return getSousChampionnatsId(sStructureNumec, nChampionnatId, QStringLiteral("COURSES"), -9999);
}

recSousChampionnat getSousChampionnatsLancerId(const QString &sStructureNumec, int nChampionnatId)
{
    return getSousChampionnatsId(sStructureNumec, nChampionnatId, QStringLiteral("LANCERS"), -9999);
}

recSousChampionnat getSousChampionnatsSautId(const QString &sStructureNumec, int nChampionnatId)
{
    return getSousChampionnatsId(sStructureNumec, nChampionnatId, QStringLiteral("SAUTS"), -9999);
}

void updateSousChampionnatInscriptionJournee(const QString &sStructureNumec, int nCompetitionId, int nEpreuveId,
                                             int nJourneeNumero, int nInscriptionId, int nSsChampionnatId)
{
    if (!iAccessDB)
        return;
    try {
        // The five keys limit the change to one entry on one day for one event. When no row
        // matches, nothing is written and no error is raised.
        iAccessDB->execSQL(
            QStringLiteral("UPDATE INSCRIPTIONS_JOURNEES SET FK_SOUS_CHAMPIONNATS_ID = ?"
                           " WHERE FK_STRUCTURES_NUMEC = ? AND FK_INSCRIPTIONS_ID = ?"
                           "   AND FK_COMPETITIONS_ID = ? AND FK_EPREUVES_ID = ? AND FK_JOURNEES_NUMERO = ?"),
            {SqlIntOrNull(nSsChampionnatId), SqlStr(sStructureNumec), SqlInt(nInscriptionId), SqlInt(nCompetitionId),
             SqlInt(nEpreuveId), SqlInt(nJourneeNumero)});
    } catch (const std::exception &e) {
        // Rethrown with a readable text rather than logged, so the caller learns that the
        // assignment was not stored.
        throw std::runtime_error((QStringLiteral("Message d'erreur : ") + sqlErrorText(e)).toStdString());
    }
}

QVector<recSousChampionnat> getSousChampionnatsListe(const QString &sStructureNumec, int nChampionnatId,
                                                     int nCompetitionId)
{
    QString sql;
    SqlParams params{SqlStr(sStructureNumec), SqlInt(nChampionnatId)};
    // Here any value of 0 or less means no competition, while getSousChampionnatsId recognises
    // only -9999. The third parameter is added in this branch alone because the other query has
    // just two placeholders.
    if (nCompetitionId > 0) {
        sql = QStringLiteral("SELECT SS.ID, SS.NOM FROM SOUS_CHAMPIONNATS_COMPETITIONS SSC"
                             " JOIN SOUS_CHAMPIONNATS SS ON SSC.FK_SOUS_CHAMPIONNATS_ID = SS.ID"
                             " WHERE SSC.FK_STRUCTURES_NUMEC = ? AND SSC.FK_CHAMPIONNATS_ID = ?"
                             "   AND SSC.FK_COMPETITIONS_ID = ?");
        params << SqlInt(nCompetitionId);
    } else {
        sql = QStringLiteral("SELECT SS.ID, SS.NOM FROM STRUCTURES_SOUS_CHAMPIONNATS SSC"
                             " JOIN SOUS_CHAMPIONNATS SS ON SSC.FK_SOUS_CHAMPIONNATS_ID = SS.ID"
                             " WHERE SSC.FK_STRUCTURES_NUMEC = ? AND SSC.FK_CHAMPIONNATS_ID = ?");
    }
    QVector<recSousChampionnat> rows;
    auto ds = connectedDB().getQueryDataset(sql, params);
    // Names are cut to 250 characters, so a longer one differs from what the database holds. The
    // queries set no order, so a caller that needs one must sort.
    for (ds->first(); !ds->eof(); ds->next())
        rows.append({ds->value(0).toInt(), ds->value(1).toString().left(250)});
    return rows;
}
