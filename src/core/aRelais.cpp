/*
 * Saves, deletes and lists relays, and ties the entries of a competition day to them. A relay is
 * found by its local ID, else by its platform identifier, else by its name within its structure
 * and championship. There are two ways to save: one works on the shared connection, shows errors
 * and returns EMPTY_INT_ID, while the other runs inside a caller's TSqlBatch and lets exceptions
 * through. The updates of INSCRIPTIONS_JOURNEES share one WHERE clause, and relaisListSelect only
 * builds a query for its caller to run.
 */
#include "core/aRelais.h"

#include "core/aCommon.h"
#include "core/uConstantes.h"
#include "core/uDialogService.h"
#include "core/uTools.h"

namespace {

// Names one entry on one day. Callers must bind the SET value first, then entry, structure,
// competition, event and day in this order.
const QString kWhereInscription = QStringLiteral(" WHERE FK_INSCRIPTIONS_ID = ? AND FK_STRUCTURES_NUMEC = ?"
                                                 "   AND FK_COMPETITIONS_ID = ? AND FK_EPREUVES_ID = ?"
                                                 "   AND FK_JOURNEES_NUMERO = ?");

// True means that the statement raised no exception; whether a row matched is not checked.
bool execShowingMessage(const QString &sql, const SqlParams &params)
{
    if (!iAccessDB)
        return false;
    try {
        iAccessDB->execSQL(sql, params);
        return true;
    } catch (const std::exception &e) {
        ShowError(sqlErrorText(e));
        return false;
    }
}

} // namespace

// Tries the keys from the surest to the loosest and returns the ID of the row written. An existing
// row takes all six values, so an invalid identifier passed here replaces the stored one with
// NULL.
int insertOrUpdateRelais(int nRelaisId, const QString &sRelaisNom, int nTessorRelaisId, const QString &sStructureNumec,
                         int nChampionnatId, int nCompetitionId, int nEpreuveId)
{
    if (!iAccessDB)
        return EMPTY_INT_ID;
    // The name is cut once, before it is used, so the value stored, the one matched and the one
    // read back are the same. With a longer text the read-back would miss the row.
    const QString nom = DelphiTrim(sRelaisNom).left(250);
    const QString columns =
        QStringLiteral("NOM, TESSOR_RELAIS_ID, STRUCTURE_NUMEC, CHAMPIONNAT_ID, COMPETITION_ID, EPREUVE_ID");
    // The order must follow columns, because both statements below bind this list as it stands.
    const SqlParams values{SqlStr(nom),
                           SqlIntOrNull(nTessorRelaisId),
                           SqlStr(sStructureNumec),
                           SqlIntOrNull(nChampionnatId),
                           SqlIntOrNull(nCompetitionId),
                           SqlIntOrNull(nEpreuveId)};
    try {
        if (nRelaisId > 0) {
            // With a known ID, the ID goes in front of the six values, which makes the seven
            // placeholders.
            iAccessDB->insertOrUpdateSQL(
                QStringLiteral("UPDATE OR INSERT INTO RELAIS (ID, %1) VALUES (?, ?, ?, ?, ?, ?, ?) MATCHING (ID)")
                    .arg(columns),
                SqlParams{SqlInt(nRelaisId)} + values);
            return nRelaisId;
        }
        // MATCHING decides which row is written and readBack finds it again, so the two must be
        // built on the same columns. A column added to one must be added to the other, with its
        // parameter.
        QString matching;
        QString readBack;
        SqlParams readParams;
        // a key on an invalid platform identifier (NULL) would take in every local relay
        if (isCorrectIdInt(nTessorRelaisId)) {
            matching = QStringLiteral("TESSOR_RELAIS_ID, STRUCTURE_NUMEC, CHAMPIONNAT_ID, COMPETITION_ID, EPREUVE_ID");
            // MATCHING treats two NULLs as equal, while "= NULL" is true for no row. IS NOT
            // DISTINCT FROM gives the read-back the same rule.
            readBack =
                QStringLiteral("SELECT ID AS RELAIS_ID FROM RELAIS WHERE TESSOR_RELAIS_ID = ?"
                               " AND STRUCTURE_NUMEC = ? AND CHAMPIONNAT_ID IS NOT DISTINCT FROM ?"
                               " AND COMPETITION_ID IS NOT DISTINCT FROM ? AND EPREUVE_ID IS NOT DISTINCT FROM ?");
            readParams = {SqlInt(nTessorRelaisId), SqlStr(sStructureNumec), SqlIntOrNull(nChampionnatId),
                          SqlIntOrNull(nCompetitionId), SqlIntOrNull(nEpreuveId)};
        } else {
            matching = QStringLiteral("NOM, STRUCTURE_NUMEC, CHAMPIONNAT_ID");
            readBack = QStringLiteral("SELECT ID AS RELAIS_ID FROM RELAIS WHERE NOM = ?"
                                      " AND STRUCTURE_NUMEC = ? AND CHAMPIONNAT_ID IS NOT DISTINCT FROM ?");
            readParams = {SqlStr(nom), SqlStr(sStructureNumec), SqlIntOrNull(nChampionnatId)};
            // The key by name narrows only as far as the place is known. With competition 12 and
            // event 0 it is name, structure, championship and competition; an event without a
            // competition is not used at all.
            if (nCompetitionId > 0) {
                matching += QStringLiteral(", COMPETITION_ID");
                readBack += QStringLiteral(" AND COMPETITION_ID = ?");
                readParams << SqlInt(nCompetitionId);
                if (nEpreuveId > 0) {
                    matching += QStringLiteral(", EPREUVE_ID");
                    readBack += QStringLiteral(" AND EPREUVE_ID = ?");
                    readParams << SqlInt(nEpreuveId);
                }
            }
        }
        iAccessDB->insertOrUpdateSQL(
            QStringLiteral("UPDATE OR INSERT INTO RELAIS (%1) VALUES (?, ?, ?, ?, ?, ?) MATCHING (%2)")
                .arg(columns, matching),
            values);
        // If several rows fit the key, the ordering puts the smallest ID first.
        return iAccessDB->getQueryIntValue(readBack + QStringLiteral(" ORDER BY ID"), EMPTY_INT_ID, readParams);
    } catch (const std::exception &e) {
        showSqlError(QStringLiteral("insertOrUpdateRelais"), e);
        return EMPTY_INT_ID;
    }
}

bool supprimerRelais(int nRelaisId)
{
    return execSilentSQL(QStringLiteral("DELETE FROM RELAIS WHERE ID = ?"), {SqlInt(nRelaisId)});
}

bool updateInscriptionRelais(const QString &sStructure, int nCompetitionId, int nEpreuveId, int nJourneeId,
                             int nInscriptionId, int nRelaiId)
{
    // An invalid relay number becomes NULL, which takes the entry out of its relay.
    const QVariant relais = SqlIntOrNull(nRelaiId);
    // without a relay the position means nothing
    const QString set = relais.isNull() ? QStringLiteral("UPDATE INSCRIPTIONS_JOURNEES SET FK_RELAIS_ID = ?,"
                                                         " RELAIS_POSITION = NULL")
                                        : QStringLiteral("UPDATE INSCRIPTIONS_JOURNEES SET FK_RELAIS_ID = ?");
    // Both forms of the statement have one placeholder before the WHERE clause, so the same
    // parameter list suits either.
    return execShowingMessage(set + kWhereInscription,
                              {relais, SqlInt(nInscriptionId), SqlStr(sStructure), SqlInt(nCompetitionId),
                               SqlInt(nEpreuveId), SqlInt(nJourneeId)});
}

bool updateInscriptionRelaisRang(const QString &sStructure, int nCompetitionId, int nEpreuveId, int nJourneeId,
                                 int nInscriptionId, int nRang)
{
    // A rank that SqlIntOrNull does not accept is stored as NULL, which clears the position. The
    // relay itself is not touched.
    return execShowingMessage(QStringLiteral("UPDATE INSCRIPTIONS_JOURNEES SET RELAIS_POSITION = ?") +
                                  kWhereInscription,
                              {SqlIntOrNull(nRang), SqlInt(nInscriptionId), SqlStr(sStructure), SqlInt(nCompetitionId),
                               SqlInt(nEpreuveId), SqlInt(nJourneeId)});
}

// Looks the relay up first, then updates or inserts it, all within the caller's batch. Unlike the
// other overload, its search by name always includes competition and event, with NULL matching
// only NULL.
int insertOrUpdateRelais(TSqlBatch &batch, const QString &sRelaisNom, int nTessorRelaisId,
                         const QString &sStructureNumec, int nChampionnatId, int nCompetitionId, int nEpreuveId)
{
    const QString nom = DelphiTrim(sRelaisNom).left(250);
    const SqlParams place{SqlStr(sStructureNumec), SqlIntOrNull(nChampionnatId), SqlIntOrNull(nCompetitionId),
                          SqlIntOrNull(nEpreuveId)};
    // Its placeholders are those of place, in the same order, after the identifier or the name.
    // ROWS 1 with the ordering picks the smallest ID among duplicates.
    const QString where =
        QStringLiteral(" AND STRUCTURE_NUMEC = ? AND CHAMPIONNAT_ID IS NOT DISTINCT FROM ?"
                       " AND COMPETITION_ID IS NOT DISTINCT FROM ? AND EPREUVE_ID IS NOT DISTINCT FROM ?"
                       " ORDER BY ID ROWS 1");
    // a key on an invalid platform identifier (NULL) would take in every local relay
    const QVariant id = isCorrectIdInt(nTessorRelaisId)
                            ? batch.value(QStringLiteral("SELECT ID FROM RELAIS WHERE TESSOR_RELAIS_ID = ?") + where,
                                          SqlParams{SqlInt(nTessorRelaisId)} + place)
                            : batch.value(QStringLiteral("SELECT ID FROM RELAIS WHERE NOM = ?") + where,
                                          SqlParams{SqlStr(nom)} + place);
    if (!id.isNull()) {
        // Only the name is written, the place being part of the search already. A row found by
        // name therefore keeps the platform identifier it has.
        batch.exec(QStringLiteral("UPDATE RELAIS SET NOM = ? WHERE ID = ?"), {SqlStr(nom), id});
        return id.toInt();
    }
    // RETURNING hands back the generated ID from the insert itself, so no second query is needed.
    return batch
        .value(QStringLiteral("INSERT INTO RELAIS (NOM, TESSOR_RELAIS_ID, STRUCTURE_NUMEC, CHAMPIONNAT_ID,"
                              " COMPETITION_ID, EPREUVE_ID) VALUES (?, ?, ?, ?, ?, ?) RETURNING ID"),
               SqlParams{SqlStr(nom), SqlIntOrNull(nTessorRelaisId)} + place)
        .toInt();
}

TSqlSelect relaisListSelect(const QString &sStructureNumec, int nChampionnatId, int nCompetitionId, int nEpreuveId)
{
    // NB_MEMBRES counts distinct entries, since an entry has a row for each day: one swimming on
    // two days counts once. The outer joins keep relays that have no competition or event.
    TSqlSelect select{
        QStringLiteral("SELECT RELAIS.*, COMPETITIONS.NOM AS COMPETITION_NOM, EPREUVES.NOM AS EPREUVE_NOM,"
                       " (SELECT COUNT(DISTINCT INSCRIPTIONS_JOURNEES.FK_INSCRIPTIONS_ID) FROM INSCRIPTIONS_JOURNEES"
                       " WHERE INSCRIPTIONS_JOURNEES.FK_RELAIS_ID = RELAIS.ID) AS NB_MEMBRES FROM RELAIS"
                       " LEFT OUTER JOIN COMPETITIONS ON COMPETITIONS.ID = RELAIS.COMPETITION_ID"
                       " LEFT OUTER JOIN EPREUVES ON EPREUVES.ID = RELAIS.EPREUVE_ID"),
        {}};
    // An empty structure or an identifier of 0 or less adds no condition, so with none given the
    // query lists all relays. Each clause is added with its own value, which keeps placeholders
    // and parameters in step.
    if (!sStructureNumec.isEmpty())
        addWhereClause(select, QStringLiteral("RELAIS.STRUCTURE_NUMEC = ?"), SqlStr(sStructureNumec));
    if (nChampionnatId > 0)
        addWhereClause(select, QStringLiteral("RELAIS.CHAMPIONNAT_ID = ?"), SqlInt(nChampionnatId));
    if (nCompetitionId > 0)
        addWhereClause(select, QStringLiteral("RELAIS.COMPETITION_ID = ?"), SqlInt(nCompetitionId));
    if (nEpreuveId > 0)
        addWhereClause(select, QStringLiteral("RELAIS.EPREUVE_ID = ?"), SqlInt(nEpreuveId));
    return select;
}
