/*
 * Stores the settings of a day as key and value rows, under a structure, competition, event, day
 * number and mode. Reading takes a whole championship at once, while writing works on one day and
 * mode: a single upsert, a deletion by exact keys, or a replacement of the keys under a prefix.
 * The two that run several statements commit only after the last one, so an error on the way
 * leaves the commit undone.
 */
#include "core/aJourneesParametres.h"

#include "core/DataModSGBD.h"
#include "core/aCommon.h"

#include <QStringList>

#include <stdexcept>

QVector<recJourneeParametreRow> getJourneesParametresRows(const QString &sStructureNumec, int nChampionnatId)
{
    QVector<recJourneeParametreRow> rows;
    // The structure is bound twice, for the rows and for its competitions. IN rather than a join
    // keeps a setting from being repeated when several link rows name the same competition.
    auto ds = connectedDB().getQueryDataset(
        QStringLiteral("SELECT COMPETITIONS_ID, EPREUVES_ID, JOURNEES_NUMERO, MODE, CLE, VALEUR"
                       " FROM JOURNEES_PARAMETRES WHERE STRUCTURES_NUMEC = ? AND COMPETITIONS_ID IN"
                       " (SELECT FK_COMPETITIONS_ID FROM STRUCTURES_COMPETITIONS"
                       " WHERE FK_STRUCTURES_NUMEC = ? AND FK_CHAMPIONNATS_ID = ?)"),
        {SqlStr(sStructureNumec), SqlStr(sStructureNumec), SqlInt(nChampionnatId)});
    for (ds->first(); !ds->eof(); ds->next()) {
        recJourneeParametreRow r;
        // Values are read by position, so the order here must follow the column list of the
        // SELECT.
        r.competition_id = ds->value(0).toInt();
        r.epreuve_id = ds->value(1).toInt();
        r.journee_numero = ds->value(2).toInt();
        r.mode = ds->value(3).toInt();
        r.cle = ds->value(4).toString();
        r.valeur = ds->value(5).toString();
        rows.append(r);
    }
    return rows;
}

void insertOrUpdateJourneeParametre(const QString &sStructureNumec, int nCompetitionId, int nEpreuveId,
                                    int nJourneeNumero, int nMode, const QString &sCle, const QString &sValeur)
{
    // VALEUR is outside the MATCHING list: writing a key again under the same day and mode
    // replaces its value instead of adding a row.
    connectedDB().insertOrUpdateSQL(
        QStringLiteral("UPDATE OR INSERT INTO JOURNEES_PARAMETRES (STRUCTURES_NUMEC, COMPETITIONS_ID, EPREUVES_ID,"
                       " JOURNEES_NUMERO, MODE, CLE, VALEUR) VALUES (?, ?, ?, ?, ?, ?, ?)"
                       " MATCHING (STRUCTURES_NUMEC, COMPETITIONS_ID, EPREUVES_ID, JOURNEES_NUMERO, MODE, CLE)"),
        {SqlStr(sStructureNumec), SqlInt(nCompetitionId), SqlInt(nEpreuveId), SqlInt(nJourneeNumero), SqlInt(nMode),
         SqlStr(sCle), sValeur});
}

void deleteJourneeParametres(const QString &sStructureNumec, int nCompetitionId, int nEpreuveId, int nJourneeNumero,
                             int nMode, const QStringList &keys)
{
    // No keys means no work, and no transaction is opened for it.
    if (keys.isEmpty())
        return;
    TDB &d = connectedDB();
    auto tr = d.startTransaction();
    for (const QString &k : keys)
        tr->execute(QStringLiteral("DELETE FROM JOURNEES_PARAMETRES WHERE STRUCTURES_NUMEC = ? AND COMPETITIONS_ID = ?"
                                   " AND EPREUVES_ID = ? AND JOURNEES_NUMERO = ? AND MODE = ? AND CLE = ?"),
                    {SqlStr(sStructureNumec), SqlInt(nCompetitionId), SqlInt(nEpreuveId), SqlInt(nJourneeNumero),
                     SqlInt(nMode), SqlStr(k)});
    tr->commit();
}

void replaceJourneeParametres(const QString &sStructureNumec, int nCompetitionId, int nEpreuveId, int nJourneeNumero,
                              int nMode, const QString &sDeletedPrefix, const QVector<QPair<QString, QString>> &rows)
{
    // The five values that open the parameter list of both statements below; each appends its own
    // after them, so this order must match the placeholders.
    const SqlParams jour{SqlStr(sStructureNumec), SqlInt(nCompetitionId), SqlInt(nEpreuveId), SqlInt(nJourneeNumero),
                         SqlInt(nMode)};
    // The deletion and the writes share this batch, so the old keys are not lost if a later write
    // fails.
    TSqlBatch batch(connectedDB());
    // STARTING WITH: the "_" of the keys would be wildcards for LIKE
    batch.exec(QStringLiteral("DELETE FROM JOURNEES_PARAMETRES WHERE STRUCTURES_NUMEC = ? AND COMPETITIONS_ID = ?"
                              " AND EPREUVES_ID = ? AND JOURNEES_NUMERO = ? AND MODE = ? AND CLE STARTING WITH ?"),
               jour + SqlParams{sDeletedPrefix});
    // Still an upsert after the deletion, because a row's key may lie outside the prefix or come
    // twice, the last value then staying. With A1, A2 and B1 stored, prefix A and rows A1 and B1,
    // A2 disappears, A1 is written anew and B1 is updated.
    for (const auto &[cle, valeur] : rows)
        batch.exec(QStringLiteral("UPDATE OR INSERT INTO JOURNEES_PARAMETRES (STRUCTURES_NUMEC, COMPETITIONS_ID,"
                                  " EPREUVES_ID, JOURNEES_NUMERO, MODE, CLE, VALEUR) VALUES (?, ?, ?, ?, ?, ?, ?)"
                                  " MATCHING (STRUCTURES_NUMEC, COMPETITIONS_ID, EPREUVES_ID, JOURNEES_NUMERO, MODE,"
                                  " CLE)"),
                   jour + SqlParams{SqlStr(cle), valeur});
    batch.commit();
}
