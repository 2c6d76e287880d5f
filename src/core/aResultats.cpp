/*
 * Stores, looks up and deletes the rows of RESULTATS, where one value is identified by student,
 * structure, competition, event and type code. Functions that take a TSqlBatch run inside the
 * caller's transaction and leave the commit and the errors to it; the others go through iAccessDB
 * or open a batch themselves. Writes and deletes end in notifyResultatsChanged, apart from a
 * conditional replacement that touched no row. Some type codes exist once per competition day:
 * registerCodesJournee records how a sport spaces them, and codeJournee and codeSansJournee
 * convert between the first day's code and another day's. A day's codes must therefore be
 * registered before the queries, names and value checks that depend on that conversion.
 */
#include "core/aResultats.h"

#include "core/DataModSGBD.h"
#include "core/aCommon.h"
#include "core/uConstantes.h"
#include "core/uDateTools.h"
#include "core/uDialogService.h"
#include "core/uKindRegistry.h"
#include "core/uResultatsChanges.h"
#include "core/uTools.h"
#include "platform/FbClient.h"

#include <QHash>
#include <QSet>
#include <QStringList>

#include <ibase.h>

#include <algorithm>
#include <functional>
#include <limits>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

// The five MATCHING columns decide between update and insert, so writing the same key twice leaves
// one row with the last value. resultatsConcurrentsMessage compares a failed statement with this
// exact text, so a writer that changes it loses the message about another post.
const QString kInsertOrUpdate = QStringLiteral(
    "UPDATE OR INSERT INTO RESULTATS (NUMEC_ELEVE, STRUCTURE_NUMEC, COMPETITION_ID, EPREUVE_ID, TYPE_RESULTAT,"
    " VALEUR_RESULTAT) VALUES (?, ?, ?, ?, ?, ?)"
    "MATCHING (NUMEC_ELEVE, STRUCTURE_NUMEC, COMPETITION_ID, EPREUVE_ID, TYPE_RESULTAT)");

// What the replacement that checks the stored value runs (remplaceResultatSiInchange).
const QString kResultatCles = QStringLiteral(" WHERE NUMEC_ELEVE = ? AND STRUCTURE_NUMEC = ? AND COMPETITION_ID = ?"
                                             " AND EPREUVE_ID = ? AND TYPE_RESULTAT = ?");
// Values are bound as the new value, the five keys, then the old value. The last condition makes
// the update touch no row when the stored value has changed meanwhile, and a NULL value never
// matches since SQL equality with NULL is not true.
const QString kUpdateSiInchange = QStringLiteral("UPDATE RESULTATS SET VALEUR_RESULTAT = ?") + kResultatCles +
                                  QStringLiteral(" AND VALEUR_RESULTAT = ?");
const QString kDeleteSiInchange =
    QStringLiteral("DELETE FROM RESULTATS") + kResultatCles + QStringLiteral(" AND VALEUR_RESULTAT = ?");
// RDB$DATABASE holds a single row, so at most one row is inserted, and none when NOT EXISTS finds
// the key taken. The casts give the engine a type for parameters that stand alone in a select
// list. The five keys are bound twice: before the value for the columns, and after it for the
// subquery.
const QString kInsertSiAbsent =
    QStringLiteral(
        "INSERT INTO RESULTATS (NUMEC_ELEVE, STRUCTURE_NUMEC, COMPETITION_ID, EPREUVE_ID, TYPE_RESULTAT, "
        "VALEUR_RESULTAT)"
        " SELECT CAST(? AS VARCHAR(100)), CAST(? AS VARCHAR(100)), CAST(? AS INTEGER), CAST(? AS INTEGER),"
        " CAST(? AS INTEGER), CAST(? AS VARCHAR(255)) FROM RDB$DATABASE WHERE NOT EXISTS (SELECT 1 FROM RESULTATS") +
    kResultatCles + QLatin1Char(')');

// The satellite results file names each code it carries, as it has always spelt them: the
// sports name their own codes when they claim them (registerResultatCodes); these are nobody's.
const QHash<int, QString> &codeNamesCommuns()
{
    static const QHash<int, QString> names = {
        {TYPE_RESULTAT_CROSS_STR_DOSSARD, QStringLiteral("CROSS_DOSSARD")},
        {TYPE_RESULTAT_COMMON_INSCRIPTION, QStringLiteral("INSCRIPTION")},
    };
    return names;
}

// A LIKE pattern for the values that begin with `start`, its own wildcards escaped with "\".
QString likeStartsPattern(const QString &start)
{
    // The backslash must be escaped first, otherwise the ones added before % and _ would be
    // doubled in turn. For example, 5_a% becomes 5\_a\%%, where only the last % is a wildcard. An
    // empty start leaves a lone %, which matches any value that is not NULL.
    QString t = DelphiTrim(start);
    t.replace(QLatin1Char('\\'), QStringLiteral("\\\\"));
    t.replace(QLatin1Char('%'), QStringLiteral("\\%"));
    t.replace(QLatin1Char('_'), QStringLiteral("\\_"));
    return t + QLatin1Char('%');
}

// Does nothing without a connection. The notification follows the statement whether or not it
// matched a row.
void execDelete(const QString &sql, const SqlParams &params)
{
    if (!iAccessDB)
        return;
    iAccessDB->execSQL(sql, params);
    notifyResultatsChanged();
}

// The codes a sport keeps per day and the size of a day's block.
struct TCodesJournee {
    // The distance between the codes of two consecutive days. With a block of 1000, code 12 is 12
    // on day 1, 1012 on day 2 and 2012 on day 3. It is used as a divisor, so it must not be 0.
    int bloc;
    // Is asked about the first day's form of a code: codeSansJournee takes the block off before
    // calling it.
    bool (*estCodeJournee)(int nCode);
};

// The list is built at the first call rather than at program start, so a registration made during
// another file's static initialisation still finds it constructed.
std::vector<TCodesJournee> &reglesJournee()
{
    static std::vector<TCodesJournee> regles;
    return regles;
}

// The first registered rule that accepts the code wins. The pointer leads into the vector, which a
// later registerCodesJournee may reallocate, so use it at once and do not keep it.
const TCodesJournee *regleJournee(int nCode)
{
    for (const TCodesJournee &r : reglesJournee())
        if (r.estCodeJournee(nCode))
            return &r;
    return nullptr;
}

} // namespace

// Lets other writers run the very same text, which is what resultatsConcurrentsMessage recognises
// when a duplicate key comes back.
const QString &sqlInsertOrUpdateResultat()
{
    return kInsertOrUpdate;
}

// Answers an empty string when the error has nothing to do with another post writing at the same
// time, which tells the caller to report it as an ordinary error. The text in rien completes the
// sentence by saying what was not saved.
QString resultatsConcurrentsMessage(const std::exception &e, const QString &rien)
{
    // The pointer form of dynamic_cast gives null for an exception of another type instead of
    // throwing, hence the test of fe before its statement and codes are read.
    const auto *fe = dynamic_cast<const fb::EFbError *>(&e);
    // the upsert updates a committed row: a duplicate key is another post's row not yet committed
    const bool memeNouvelleLigne = fe && (fe->sql() == kInsertOrUpdate || fe->sql() == kInsertSiAbsent) &&
                                   (fe->hasCode(isc_no_dup) || fe->hasCode(isc_unique_key_violation));
    // A duplicate key counts as concurrency only for the two statements that handle an existing
    // row themselves; from any other statement it stays an ordinary error unless
    // isConcurrentWriteError claims it.
    if (!memeNouvelleLigne && !isConcurrentWriteError(e))
        return {};
    return QStringLiteral("Un autre poste enregistre en ce moment les mêmes résultats : %1. Réessayez dans quelques "
                          "instants.")
        .arg(rien);
}

void showResultatsWriteError(const QString &where, const std::exception &e)
{
    const QString concurrents =
        resultatsConcurrentsMessage(e, QStringLiteral("aucune donnée de cette saisie n'a été enregistrée"));
    if (concurrents.isEmpty())
        showSqlError(where, e);
    else
        ShowError(concurrents);
}

// Answers false silently for an empty student or no connection, and false after a message when the
// database refuses the write. Unlike insertOrUpdateResultats, it does not look the student up in
// ELEVES.
bool insertOrUpdateResultat(const QString &sEleveNumec, const QString &sStructureNumec, int nCompetitionId,
                            int nEpreuveId, const QString &sResultat, int nTypeResultat)
{
    // a row without its student could never be read back nor deleted by student
    if (isEmptyValue(sEleveNumec) || !iAccessDB)
        return false;
    try {
        iAccessDB->insertOrUpdateSQL(kInsertOrUpdate,
                                     {SqlStr(sEleveNumec), SqlStr(sStructureNumec), SqlInt(nCompetitionId),
                                      SqlInt(nEpreuveId), SqlInt(nTypeResultat), SqlStr(sResultat)});
        notifyResultatsChanged();
        return true;
    } catch (const std::exception &e) {
        showResultatsWriteError(QStringLiteral("insertOrUpdateResultat"), e);
        return false;
    }
}

namespace {

// The width of a student's NUMEC: a longer one is no student's.
constexpr qsizetype NUMEC_ELEVE_LONGUEUR_MAX = 100;
// Students looked up per query: a short list, since the writes' transaction prepares it anew each time, a long
// IN list costs the engine far more to prepare than to run, and each student found is compared with the whole
// list again (eight cost less than sixteen to prepare and to read, four cost more queries).
constexpr qsizetype ELEVES_PAR_REQUETE = 8;

// Whether every value names a student of ELEVES: one query per ELEVES_PAR_REQUETE
// students, never one per value, read by `compter`. Database errors reach the caller.
bool resultatsElevesConnus(const QVector<recResultatValeur> &valeurs,
                           const std::function<int(const QString &, const SqlParams &)> &compter)
{
    // A set, because a student usually has several values in one list: the comparison below is
    // between distinct students and rows found, and COUNT(*) counts a row once however often its
    // number is repeated in the IN list.
    QSet<QString> numecs;
    for (const recResultatValeur &v : valeurs) {
        if (isEmptyValue(v.eleve_numec) || v.eleve_numec.size() > NUMEC_ELEVE_LONGUEUR_MAX)
            return false;
        numecs.insert(v.eleve_numec);
    }
    const QStringList liste(numecs.cbegin(), numecs.cend());
    // With 19 distinct students, three queries run: 8, 8, then 3 filled up to 8 by repeating the
    // last. An empty list runs none and answers true.
    for (qsizetype debut = 0; debut < liste.size(); debut += ELEVES_PAR_REQUETE) {
        const QStringList partie = liste.mid(debut, ELEVES_PAR_REQUETE);
        SqlParams params;
        for (const QString &numec : partie)
            params << SqlStr(numec);
        // a short last list repeats its last student: one statement text, prepared once, counting the same rows
        while (params.size() < ELEVES_PAR_REQUETE)
            params << params.constLast();
        const int connus = compter(QStringLiteral("SELECT COUNT(*) FROM ELEVES WHERE NUMEC_ELEVE IN (%1)")
                                       .arg(SqlInPlaceholders(int(ELEVES_PAR_REQUETE))),
                                   params);
        // Compared with the real size of the part, not with the padded 8: the last part of 3
        // students must count 3. This relies on ELEVES having one row per NUMEC_ELEVE.
        if (connus != partie.size())
            return false;
    }
    return true;
}

} // namespace

// All or nothing: one empty or unknown student refuses the whole list before anything is written,
// and the values share a single commit. The refusals show no message; a database error during the
// writes does.
bool insertOrUpdateResultats(const QVector<recResultatValeur> &valeurs)
{
    if (!iAccessDB)
        return false;
    for (const recResultatValeur &v : valeurs)
        if (isEmptyValue(v.eleve_numec))
            return false;
    // Nothing to write is a success, and no transaction is opened for it.
    if (valeurs.isEmpty())
        return true;
    try {
        // a result with no student behind it is refused whole, as an empty NUMEC is; the students are
        // looked up in the writes' own transaction (each transaction more writes its pages to the disk),
        // but within a keep-open sequence, whose pending students only its own transaction sees
        const bool keepOpen = iAccessDB->KeepTransactionOpen();
        // Inside a keep-open sequence the look-up goes through iAccessDB, before the batch is
        // created; otherwise it waits for the batch below and uses that. The two conditions
        // exclude each other, so the students are checked exactly once.
        if (keepOpen && !resultatsElevesConnus(valeurs, [](const QString &sql, const SqlParams &params) {
                return iAccessDB->getQueryIntValue(sql, 0, params);
            }))
            return false;
        TSqlBatch batch(*iAccessDB);
        // a failed look-up refuses the values, logged as the access object's reading logs it
        if (!keepOpen && !resultatsElevesConnus(valeurs, [&batch](const QString &sql, const SqlParams &params) {
                // Caught here so that the failure is logged without reaching the outer handler,
                // which would show a message. The 0 returned can never equal the size of a part,
                // which holds at least one student, so the list is refused.
                try {
                    return batch.value(sql, params).toInt();
                } catch (const std::exception &e) {
                    iAccessDB->logError(QStringLiteral("getQueryIntValue"), e, sql);
                    return 0;
                }
            }))
            return false;
        // From here a failure leaves through the handler below without reaching commit().
        insertOrUpdateResultats(batch, valeurs);
        batch.commit();
        return true;
    } catch (const std::exception &e) {
        showResultatsWriteError(QStringLiteral("insertOrUpdateResultats"), e);
        return false;
    }
}

// An empty student is skipped without any sign to the caller, so a caller that needs to know must
// check it beforehand. Errors are not caught here.
void insertOrUpdateResultat(TSqlBatch &batch, const QString &sEleveNumec, const QString &sStructureNumec,
                            int nCompetitionId, int nEpreuveId, const QString &sResultat, int nTypeResultat)
{
    if (isEmptyValue(sEleveNumec))
        return;
    batch.exec(kInsertOrUpdate, {SqlStr(sEleveNumec), SqlStr(sStructureNumec), SqlInt(nCompetitionId),
                                 SqlInt(nEpreuveId), SqlInt(nTypeResultat), SqlStr(sResultat)});
    notifyResultatsChanged();
}

// Writes only if the stored value is still the one the caller last saw. An absent avant means no
// row was there, and an absent apres means the row is to go, which gives insert, delete or update.
// For example, from 12 to 13 the update looks for a row still holding 12; if another post has made
// it 14, no row is touched and the answer is false.
bool remplaceResultatSiInchange(TSqlBatch &batch, const recResultatValeur &cle, const std::optional<QString> &avant,
                                const std::optional<QString> &apres)
{
    // The equality also covers two absent values, so past this line at least one of them is set
    // and the insert branch can read *apres. True here means there was nothing to do; the stored
    // value has not been compared.
    if (isEmptyValue(cle.eleve_numec) || avant == apres)
        return true;
    const SqlParams cles{SqlStr(cle.eleve_numec), SqlStr(cle.structure_numec), SqlInt(cle.competition_id),
                         SqlInt(cle.epreuve_id), SqlInt(cle.type_resultat)};
    int n = 0;
    // The values follow the order of the question marks in each statement. SqlParams(cles) makes a
    // copy to append to, since cles is const and the insert needs it a second time for its NOT
    // EXISTS.
    if (!avant)
        n = batch.execCount(kInsertSiAbsent, SqlParams(cles) << SqlStr(*apres) << cles);
    else if (!apres)
        n = batch.execCount(kDeleteSiInchange, SqlParams(cles) << SqlStr(*avant));
    else
        n = batch.execCount(kUpdateSiInchange, SqlParams{SqlStr(*apres)} << cles << SqlStr(*avant));
    // The row count is the verdict: 0 means that the row had changed, vanished or already
    // appeared, and there is then no change to announce.
    if (n > 0)
        notifyResultatsChanged();
    return n > 0;
}

// Does not look the students up in ELEVES and does not commit: the overload without a batch does
// both around this call, and another caller has to see to them itself.
void insertOrUpdateResultats(TSqlBatch &batch, const QVector<recResultatValeur> &valeurs)
{
    for (const recResultatValeur &v : valeurs)
        insertOrUpdateResultat(batch, v.eleve_numec, v.structure_numec, v.competition_id, v.epreuve_id, v.valeur,
                               v.type_resultat);
}

// Moves results kept without an event (EPREUVE_ID -9999) to the event given with each value. The
// event is part of the upsert's key, so writing alone would leave the old row beside the new one;
// hence the delete first. One commit covers the list, and an error goes to the caller before it is
// reached.
void rewriteResultatsSansEpreuve(const QVector<recResultatValeur> &valeurs)
{
    TSqlBatch batch(connectedDB());
    for (const recResultatValeur &v : valeurs) {
        if (isEmptyValue(v.eleve_numec))
            continue;
        batch.exec(
            QStringLiteral("DELETE FROM RESULTATS WHERE STRUCTURE_NUMEC = ? AND COMPETITION_ID = ?"
                           " AND EPREUVE_ID = -9999 AND TYPE_RESULTAT = ? AND NUMEC_ELEVE = ?"),
            {SqlStr(v.structure_numec), SqlInt(v.competition_id), SqlInt(v.type_resultat), SqlStr(v.eleve_numec)});
        insertOrUpdateResultat(batch, v.eleve_numec, v.structure_numec, v.competition_id, v.epreuve_id, v.valeur,
                               v.type_resultat);
    }
    batch.commit();
}

bool existResultats()
{
    if (!iAccessDB)
        return false;
    // FIRST 1 ends the search at the first row found, and an empty result gives the default 0, so
    // this costs no full count.
    return iAccessDB->getQueryIntValue(
               QStringLiteral("SELECT FIRST 1 1 AS NOMBRE FROM RESULTATS WHERE VALEUR_RESULTAT IS NOT NULL"), 0) > 0;
}

// Tells whether any result remains once the given codes and values are set aside. Codes are
// compared as stored, so a day code in the list excludes that one number and not the same code on
// other days.
bool existResultatsHorsCodes(const QList<int> &codesExclus, const QStringList &valeursVides)
{
    if (!iAccessDB)
        return false;
    SqlParams params;
    QString sql = QStringLiteral(
        "SELECT FIRST 1 1 AS NOMBRE FROM RESULTATS WHERE VALEUR_RESULTAT IS NOT NULL AND TRIM(VALEUR_RESULTAT) <> ''");
    // An empty list must add no condition at all, because an IN with empty parentheses is not
    // valid SQL. The values are bound in the order in which the conditions are appended.
    if (!codesExclus.isEmpty()) {
        for (int code : codesExclus)
            params << SqlInt(code);
        sql += QStringLiteral(" AND TYPE_RESULTAT NOT IN (%1)").arg(SqlInPlaceholders(int(codesExclus.size())));
    }
    if (!valeursVides.isEmpty()) {
        for (const QString &v : valeursVides)
            params << SqlStr(v);
        sql += QStringLiteral(" AND VALEUR_RESULTAT NOT IN (%1)").arg(SqlInPlaceholders(int(valeursVides.size())));
    }
    return iAccessDB->getQueryIntValue(sql, 0, params) > 0;
}

bool existResultat(const QString &sEleveNumec, const QString &sStructureNumec, int nCompetitionId, int nEpreuveId,
                   int nTypeResultat)
{
    if (!iAccessDB)
        return false;
    return iAccessDB->getQueryIntValue(QStringLiteral("SELECT TYPE_RESULTAT AS TP_RES FROM RESULTATS"
                                                      " WHERE NUMEC_ELEVE = ? AND STRUCTURE_NUMEC = ?"
                                                      "   AND COMPETITION_ID = ? AND EPREUVE_ID = ?"
                                                      "   AND TYPE_RESULTAT = ?"),
                                       0,
                                       {SqlStr(sEleveNumec), SqlStr(sStructureNumec), SqlInt(nCompetitionId),
                                        SqlInt(nEpreuveId), SqlInt(nTypeResultat)}) == nTypeResultat;
}

// For example, student E12 in competition 5 and event 7 gives E12|5|7. Structure and type code are
// left out, so such keys can only be compared with a set read for the same structure and code.
QString resultatKey(const QString &sEleveNumec, int nCompetitionId, int nEpreuveId)
{
    return sEleveNumec + QLatin1Char('|') + QString::number(nCompetitionId) + QLatin1Char('|') +
           QString::number(nEpreuveId);
}

// Reads the keys of a structure and code in one query, so that a caller with many students can
// test a set instead of calling existResultat for each. Look-ups must build their key with
// resultatKey to match. Without a connection the set is empty.
QSet<QString> getResultatKeys(const QString &sStructureNumec, int nTypeResultat)
{
    QSet<QString> keys;
    if (!iAccessDB)
        return keys;
    const auto rows =
        iAccessDB->getQueryDataset(QStringLiteral("SELECT NUMEC_ELEVE, COMPETITION_ID, EPREUVE_ID FROM RESULTATS"
                                                  " WHERE STRUCTURE_NUMEC = ? AND TYPE_RESULTAT = ?"),
                                   {SqlStr(sStructureNumec), SqlInt(nTypeResultat)});
    for (const QVariantList row : rows->rows())
        keys.insert(resultatKey(row.at(0).toString(), row.at(1).toInt(), row.at(2).toInt()));
    return keys;
}

namespace {

// The codes of an interval of the students entered on one day of a competition and event.
const QString RESULTATS_JOURNEE_INTERVALLE =
    QStringLiteral(" FROM RESULTATS"
                   " WHERE RESULTATS.STRUCTURE_NUMEC = ? AND RESULTATS.COMPETITION_ID = ?"
                   "   AND RESULTATS.EPREUVE_ID = ?"
                   "   AND RESULTATS.TYPE_RESULTAT >= ? AND RESULTATS.TYPE_RESULTAT <= ?"
                   "   AND RESULTATS.NUMEC_ELEVE IN (SELECT ELEVES.NUMEC_ELEVE FROM INSCRIPTIONS_JOURNEES"
                   "       JOIN INSCRIPTIONS ON INSCRIPTIONS.ID = INSCRIPTIONS_JOURNEES.FK_INSCRIPTIONS_ID"
                   "       JOIN ELEVES ON ELEVES.FK_LICENCES_ID = INSCRIPTIONS.FK_LICENCES_ID"
                   "      WHERE INSCRIPTIONS_JOURNEES.FK_STRUCTURES_NUMEC = ?"
                   "        AND INSCRIPTIONS_JOURNEES.FK_COMPETITIONS_ID = ?"
                   "        AND INSCRIPTIONS_JOURNEES.FK_EPREUVES_ID = ?"
                   "        AND INSCRIPTIONS_JOURNEES.FK_JOURNEES_NUMERO = ?)");

// The nine values follow the question marks of RESULTATS_JOURNEE_INTERVALLE: five for the results,
// then four for the entry-days. existResultatsJourneeDansIntervalle picks them by index, so a
// change of order here must be carried over there.
SqlParams resultatsJourneeParams(const QString &sStructureNumec, int nCompetitionId, int nEpreuveId, int nJourneeNumero,
                                 int nTypeResultatMin, int nTypeResultatMax)
{
    // day codes: that day's block
    if (isCodeJournee(nTypeResultatMin) && isCodeJournee(nTypeResultatMax)) {
        // With a block of 1000, codes 10 to 20 on day 3 become 2010 to 2020. The bounds are
        // shifted together or not at all: when just one is a day code, shifting it alone would
        // distort the interval. They must arrive in their first day's form.
        nTypeResultatMin = codeJournee(nTypeResultatMin, nJourneeNumero);
        nTypeResultatMax = codeJournee(nTypeResultatMax, nJourneeNumero);
    }
    return {SqlStr(sStructureNumec),  SqlInt(nCompetitionId),   SqlInt(nEpreuveId),
            SqlInt(nTypeResultatMin), SqlInt(nTypeResultatMax), SqlStr(sStructureNumec),
            SqlInt(nCompetitionId),   SqlInt(nEpreuveId),       SqlInt(nJourneeNumero)};
}

// The condition on the codes between two bounds given in either order, its
// values added to params; an interval of day codes matches every day's block.
QString codesEntre(int nTypeResultatMin, int nTypeResultatMax, SqlParams &params)
{
    // Sorted because BETWEEN matches nothing when its first bound is the greater.
    const int min = std::min(nTypeResultatMin, nTypeResultatMax);
    const int max = std::max(nTypeResultatMin, nTypeResultatMax);
    // Both bounds must belong to the same rule, since one block size is applied to the whole
    // interval.
    if (const TCodesJournee *regle = regleJournee(min); regle && regle->estCodeJournee(max)) {
        // The block goes first, as its question mark does. With a block of 1000 and bounds 10 and
        // 20, the stored code 2015 leaves 15 and matches, so one condition covers all the days.
        // The caller must already have added the values for whatever precedes this condition in
        // its statement.
        params << SqlInt(regle->bloc) << SqlInt(min) << SqlInt(max);
        return QStringLiteral("MOD(TYPE_RESULTAT, CAST(? AS INTEGER)) BETWEEN ? AND ?");
    }
    params << SqlInt(min) << SqlInt(max);
    return QStringLiteral("TYPE_RESULTAT BETWEEN ? AND ?");
}

} // namespace

bool existResultatsJourneeDansIntervalle(const QString &sStructureNumec, int nCompetitionId, int nEpreuveId,
                                         int nJourneeNumero, int nTypeResultatMin, int nTypeResultatMax)
{
    if (!iAccessDB)
        return false;
    // from the day's entrants, each looked up in the results' key, rather than through every result of the
    // competition: the first one found ends it; each step a subquery of the one before, so that the engine
    // walks them in that order
    const SqlParams p = resultatsJourneeParams(sStructureNumec, nCompetitionId, nEpreuveId, nJourneeNumero,
                                               nTypeResultatMin, nTypeResultatMax);
    // This statement names the entry-day before the results, hence p[5] to p[8] ahead of p[0] to
    // p[4]. The count is taken over the single row of RDB$DATABASE, so it is 1 or 0 and not a
    // number of results.
    return iAccessDB->getQueryIntValue(
               QStringLiteral(
                   "SELECT COUNT(*) FROM RDB$DATABASE WHERE EXISTS (SELECT 1 FROM INSCRIPTIONS_JOURNEES"
                   "  WHERE INSCRIPTIONS_JOURNEES.FK_STRUCTURES_NUMEC = ?"
                   "    AND INSCRIPTIONS_JOURNEES.FK_COMPETITIONS_ID = ?"
                   "    AND INSCRIPTIONS_JOURNEES.FK_EPREUVES_ID = ?"
                   "    AND INSCRIPTIONS_JOURNEES.FK_JOURNEES_NUMERO = ?"
                   "    AND EXISTS (SELECT 1 FROM INSCRIPTIONS"
                   "        JOIN ELEVES ON ELEVES.FK_LICENCES_ID = INSCRIPTIONS.FK_LICENCES_ID"
                   "       WHERE INSCRIPTIONS.ID = INSCRIPTIONS_JOURNEES.FK_INSCRIPTIONS_ID"
                   "         AND EXISTS (SELECT 1 FROM RESULTATS WHERE RESULTATS.NUMEC_ELEVE = ELEVES.NUMEC_ELEVE"
                   "             AND RESULTATS.STRUCTURE_NUMEC = ? AND RESULTATS.COMPETITION_ID = ?"
                   "             AND RESULTATS.EPREUVE_ID = ?"
                   "             AND RESULTATS.TYPE_RESULTAT >= ? AND RESULTATS.TYPE_RESULTAT <= ?)))"),
               0, {p[5], p[6], p[7], p[8], p[0], p[1], p[2], p[3], p[4]}) > 0;
}

// The map is keyed by the first day's codes whichever day is asked for, so callers can look up the
// codes they passed in. A code with no result has no entry.
QMap<int, int> countResultatsJourneeDansIntervalle(const QString &sStructureNumec, int nCompetitionId, int nEpreuveId,
                                                   int nJourneeNumero, int nTypeResultatMin, int nTypeResultatMax)
{
    QMap<int, int> comptes;
    if (!iAccessDB)
        return comptes;
    const QStringList lignes =
        iAccessDB->getQueryList(QStringLiteral("SELECT RESULTATS.TYPE_RESULTAT || '=' || COUNT(*)") +
                                    RESULTATS_JOURNEE_INTERVALLE + QStringLiteral(" GROUP BY RESULTATS.TYPE_RESULTAT"),
                                resultatsJourneeParams(sStructureNumec, nCompetitionId, nEpreuveId, nJourneeNumero,
                                                       nTypeResultatMin, nTypeResultatMax));
    // A line such as 2012=5 is cut at the equals sign; with a block of 1000 its code comes back to
    // 12, and 5 is added to that entry, which starts at 0.
    for (const QString &l : lignes)
        comptes[codeSansJournee(l.section(QLatin1Char('='), 0, 0).toInt())] += l.section(QLatin1Char('='), 1).toInt();
    return comptes;
}

// The students are found through their entries for the day, so this has to run before those
// entries are deleted; afterwards it would no longer reach their results.
void deleteResultatsJourneeDansIntervalle(const QString &sStructureNumec, int nCompetitionId, int nEpreuveId,
                                          int nJourneeNumero, int nTypeResultatMin, int nTypeResultatMax)
{
    execDelete(QStringLiteral("DELETE") + RESULTATS_JOURNEE_INTERVALLE,
               resultatsJourneeParams(sStructureNumec, nCompetitionId, nEpreuveId, nJourneeNumero, nTypeResultatMin,
                                      nTypeResultatMax));
}

// A stored '0' counts as no value, and so does NULL, for which the comparison is not true. An
// event of 0 or below, such as -9999, means every event. An empty list of competitions or codes
// answers false without a query.
bool existResultatsValeurs(const QString &sStructureNumec, const QVector<int> &competitions, int nEpreuveId,
                           const QVector<int> &codes)
{
    if (!iAccessDB || competitions.isEmpty() || codes.isEmpty())
        return false;
    QString sql = QStringLiteral("SELECT COUNT(*) FROM RESULTATS WHERE STRUCTURE_NUMEC = ? AND COMPETITION_ID IN (%1)"
                                 "   AND TYPE_RESULTAT IN (%2) AND VALEUR_RESULTAT <> '0'")
                      .arg(SqlInPlaceholders(int(competitions.size())), SqlInPlaceholders(int(codes.size())));
    SqlParams params{SqlStr(sStructureNumec)};
    // Competitions are bound before codes because their IN list comes first in the statement; the
    // event, when given, comes last in both.
    for (int c : competitions)
        params << SqlInt(c);
    for (int t : codes)
        params << SqlInt(t);
    if (nEpreuveId > 0) {
        sql += QStringLiteral(" AND EPREUVE_ID = ?");
        params << SqlInt(nEpreuveId);
    }
    return iAccessDB->getQueryIntValue(sql, 0, params) > 0;
}

namespace {
// The student is bound last here, whereas the upsert takes it first: the two lists of values
// cannot be exchanged.
const QString kDeleteResultat = QStringLiteral("DELETE FROM RESULTATS WHERE STRUCTURE_NUMEC = ? AND COMPETITION_ID = ?"
                                               " AND EPREUVE_ID = ? AND TYPE_RESULTAT = ? AND NUMEC_ELEVE = ?");
}

// True says that a student was given, not that a row existed or was removed.
bool deleteResultat(const QString &sEleveNumec, const QString &sStructureNumec, int nCompetitionId, int nEpreuveId,
                    int nTypeResultat)
{
    // a lost student numec must not turn into "every student"
    if (isEmptyValue(sEleveNumec))
        return false;
    execDelete(kDeleteResultat, {SqlStr(sStructureNumec), SqlInt(nCompetitionId), SqlInt(nEpreuveId),
                                 SqlInt(nTypeResultat), SqlStr(sEleveNumec)});
    return true;
}

void deleteResultat(TSqlBatch &batch, const QString &sEleveNumec, const QString &sStructureNumec, int nCompetitionId,
                    int nEpreuveId, int nTypeResultat)
{
    if (isEmptyValue(sEleveNumec))
        return;
    batch.exec(kDeleteResultat, {SqlStr(sStructureNumec), SqlInt(nCompetitionId), SqlInt(nEpreuveId),
                                 SqlInt(nTypeResultat), SqlStr(sEleveNumec)});
    notifyResultatsChanged();
}

// The way to clear a code for every student, kept apart from deleteResultat, which refuses an
// empty student. The code is compared as stored, so for a day code it clears a single day.
void deleteResultatTousEleves(const QString &sStructureNumec, int nCompetitionId, int nEpreuveId, int nTypeResultat)
{
    execDelete(QStringLiteral("DELETE FROM RESULTATS WHERE STRUCTURE_NUMEC = ? AND COMPETITION_ID = ?"
                              " AND EPREUVE_ID = ? AND TYPE_RESULTAT = ?"),
               {SqlStr(sStructureNumec), SqlInt(nCompetitionId), SqlInt(nEpreuveId), SqlInt(nTypeResultat)});
}

// The bounds may come in either order, and an interval of day codes is cleared for all the days at
// once. Passing EMPTY_VALUE as the student clears every student, the opposite of deleteResultat,
// which refuses it.
void deleteResultatIntervalle(const QString &sEleveNumec, const QString &sStructureNumec, int nCompetitionId,
                              int nEpreuveId, int nTypeResultatMin, int nTypeResultatMax)
{
    SqlParams params{SqlStr(sStructureNumec), SqlInt(nCompetitionId), SqlInt(nEpreuveId)};
    // codesEntre appends its values to params while the text is being built, after the three
    // already there and before the student, which is the order of the question marks.
    QString sql = QStringLiteral("DELETE FROM RESULTATS WHERE STRUCTURE_NUMEC = ? AND COMPETITION_ID = ?"
                                 " AND EPREUVE_ID = ? AND ") +
                  codesEntre(nTypeResultatMin, nTypeResultatMax, params);
    if (sEleveNumec != EMPTY_VALUE) {
        sql += QStringLiteral(" AND NUMEC_ELEVE = ?");
        params << SqlStr(sEleveNumec);
    }
    execDelete(sql, params);
}

namespace {

// The statement of deleteResultatIntervalleEtCodes with its bound values.
std::pair<QString, SqlParams> sqlDeleteResultatIntervalleEtCodes(const QString &sEleveNumec,
                                                                 const QString &sStructureNumec, int nCompetitionId,
                                                                 int nEpreuveId, int nTypeResultatMin,
                                                                 int nTypeResultatMax, const QVector<int> &codes)
{
    // Bounds are compared as stored here, without the per-day matching of codesEntre: an interval
    // of first-day codes leaves the other days' rows in place. The double parenthesis opens a
    // group that the optional list of codes joins with OR.
    QString sql =
        QStringLiteral("DELETE FROM RESULTATS WHERE STRUCTURE_NUMEC = ? AND COMPETITION_ID = ? AND EPREUVE_ID = ?"
                       "   AND ((TYPE_RESULTAT BETWEEN ? AND ?)");
    SqlParams params{SqlStr(sStructureNumec), SqlInt(nCompetitionId), SqlInt(nEpreuveId),
                     SqlInt(std::min(nTypeResultatMin, nTypeResultatMax)),
                     SqlInt(std::max(nTypeResultatMin, nTypeResultatMax))};
    if (!codes.isEmpty()) {
        sql += QStringLiteral(" OR TYPE_RESULTAT IN (%1)").arg(SqlInPlaceholders(int(codes.size())));
        for (int c : codes)
            params << SqlInt(c);
    }
    // Closes the group around the OR. Left outside it, the extra codes would escape the structure,
    // competition and event conditions, since AND binds tighter than OR.
    sql += QLatin1Char(')');
    // EMPTY_VALUE drops the student condition, so the statement then covers every student of the
    // event.
    if (sEleveNumec != EMPTY_VALUE) {
        sql += QStringLiteral(" AND NUMEC_ELEVE = ?");
        params << SqlStr(sEleveNumec);
    }
    return {sql, params};
}

} // namespace

void deleteResultatIntervalleEtCodes(const QString &sEleveNumec, const QString &sStructureNumec, int nCompetitionId,
                                     int nEpreuveId, int nTypeResultatMin, int nTypeResultatMax,
                                     const QVector<int> &codes)
{
    const auto [sql, params] = sqlDeleteResultatIntervalleEtCodes(
        sEleveNumec, sStructureNumec, nCompetitionId, nEpreuveId, nTypeResultatMin, nTypeResultatMax, codes);
    execDelete(sql, params);
}

void deleteResultatIntervalleEtCodes(TSqlBatch &batch, const QString &sEleveNumec, const QString &sStructureNumec,
                                     int nCompetitionId, int nEpreuveId, int nTypeResultatMin, int nTypeResultatMax,
                                     const QVector<int> &codes)
{
    const auto [sql, params] = sqlDeleteResultatIntervalleEtCodes(
        sEleveNumec, sStructureNumec, nCompetitionId, nEpreuveId, nTypeResultatMin, nTypeResultatMax, codes);
    batch.exec(sql, params);
    notifyResultatsChanged();
}

// Reaches across all structures, competitions and students. The bounds are neither sorted nor
// matched per day: given in reverse order they delete nothing, and day codes stand for their own
// numbers only.
void deleteFullResultatIntervalle(int nTypeResultatMin, int nTypeResultatMax)
{
    execDelete(QStringLiteral("DELETE FROM RESULTATS WHERE TYPE_RESULTAT >= ? AND TYPE_RESULTAT <= ?"),
               {SqlInt(nTypeResultatMin), SqlInt(nTypeResultatMax)});
}

void deleteResultatsChampionnatIntervalles(const QString &sStructureNumec, int nChampionnatId,
                                           const QVector<QPair<int, int>> &intervalles)
{
    // Without an interval the last condition would be an empty pair of parentheses, which the
    // engine rejects.
    if (intervalles.isEmpty())
        return;
    QStringList codes;
    // The structure is bound twice, once for the results and once for the subquery that lists the
    // championship's competitions.
    SqlParams params{SqlStr(sStructureNumec), SqlStr(sStructureNumec), SqlInt(nChampionnatId)};
    // Each call adds its values to params in the same order as its condition joins the list, which
    // keeps the question marks and the values aligned.
    for (const auto &[min, max] : intervalles)
        codes << codesEntre(min, max, params);
    execDelete(QStringLiteral("DELETE FROM RESULTATS WHERE STRUCTURE_NUMEC = ?"
                              " AND COMPETITION_ID IN (SELECT FK_COMPETITIONS_ID FROM STRUCTURES_COMPETITIONS"
                              "     WHERE FK_STRUCTURES_NUMEC = ? AND FK_CHAMPIONNATS_ID = ?)"
                              " AND (%1)")
                   .arg(codes.join(QStringLiteral(" OR "))),
               params);
}

// Deletes the values that begin with the given text, taken literally: likeStartsPattern escapes
// its wildcards with the backslash that the ESCAPE clause declares.
void deleteResultatLikeStartValue(const QString &sStructureNumec, int nCompetitionId, int nEpreuveId, int nTypeResultat,
                                  const QString &sStartValue)
{
    execDelete(QStringLiteral("DELETE FROM RESULTATS WHERE STRUCTURE_NUMEC = ? AND COMPETITION_ID = ?"
                              " AND EPREUVE_ID = ? AND TYPE_RESULTAT = ?"
                              " AND VALEUR_RESULTAT LIKE ? ESCAPE '\\'"),
               {SqlStr(sStructureNumec), SqlInt(nCompetitionId), SqlInt(nEpreuveId), SqlInt(nTypeResultat),
                likeStartsPattern(sStartValue)});
}

namespace {

// The names common to all sports come first; any other code is asked of the registered ones, and
// an empty answer means that nobody names it.
QString codeName(int nCode)
{
    const QString nom = codeNamesCommuns().value(nCode);
    return nom.isEmpty() ? resultatCodeNom(nCode) : nom;
}

} // namespace

// With a block of 1000, code 2012 whose first-day name is X gives X_JOURNEE_3, while code 12 gives
// plain X. A code that nobody names gives the developer note instead of an empty string.
QString convertTypeResultatToStr(int nTyperesultat)
{
    int journee = 1;
    const int code = codeSansJournee(nTyperesultat, &journee);
    if (code != nTyperesultat && !codeName(code).isEmpty())
        return codeName(code) + QStringLiteral("_JOURNEE_") + QString::number(journee);
    const QString nom = codeName(nTyperesultat);
    return nom.isEmpty() ? QStringLiteral("NOTE DEVELOPPEUR : convertTypeResultatToStr") : nom;
}

// A rule is a repeat only when both the block and the function are the same. The order of
// registration matters where two rules accept the same code, as the searches stop at the first.
void registerCodesJournee(int nBloc, bool (*estCodeJournee)(int nCode))
{
    auto &regles = reglesJournee();
    // its sport registers again at will
    if (std::none_of(regles.begin(), regles.end(),
                     [&](const TCodesJournee &r) { return r.bloc == nBloc && r.estCodeJournee == estCodeJournee; }))
        regles.push_back({nBloc, estCodeJournee});
}

// Hands the number to the rules as it is, without taking a block off, so it is meant for codes in
// their first day's form.
bool isCodeJournee(int nCode)
{
    return regleJournee(nCode) != nullptr;
}

// The inverse of codeJournee: gives back the first day's code and, when asked, the day. A code
// that belongs to no later day comes back unchanged with day 1, so nJournee is always set when
// given.
int codeSansJournee(int nCode, int *nJournee)
{
    // The remainder is what the rule must recognise, and the code must reach at least one block:
    // below that it already is a first-day code.
    for (const TCodesJournee &r : reglesJournee())
        if (const int code = nCode % r.bloc; nCode >= r.bloc && r.estCodeJournee(code)) {
            // With a block of 1000, 2012 / 1000 is 2, and adding 1 gives day 3, because day 1
            // carries no block.
            if (nJournee)
                *nJournee = nCode / r.bloc + 1;
            return code;
        }
    if (nJournee)
        *nJournee = 1;
    return nCode;
}

// Answers an empty string when the value is acceptable, otherwise the end of a sentence saying why
// it is not. A blank value is accepted whatever the form.
QString resultatValeurRefus(int nTypeResultat, const QString &sValeur)
{
    const QString valeur = sValeur.trimmed();
    if (valeur.isEmpty())
        return {};
    // The form is looked up by the first day's code, so a code of a later day is held to the same
    // form.
    switch (resultatCodeForme(codeSansJournee(nTypeResultat))) {
    case rf_Texte:
        return {};
    case rf_Entier: {
        // as the entries read it
        bool ok = false;
        // Only ok matters here: it is false for text such as 12,5 and also for a number too large
        // for an int.
        valeur.toInt(&ok);
        return ok ? QString() : QStringLiteral("n'est pas un nombre entier");
    }
    case rf_DateHeure: {
        // Digits are checked before the conversion, in ASCII only, and 17 is the length of
        // AAAAMMJJhhmmsszzz. A shorter run of digits passes this test and is left to the
        // conversion, whose null date or exception both lead to the refusal.
        const bool chiffres = valeur.size() <= 17 && std::all_of(valeur.begin(), valeur.end(), [](QChar c) {
                                  return c >= QLatin1Char('0') && c <= QLatin1Char('9');
                              });
        try {
            if (chiffres && !YYYYMMDD_HHMMSSMS_To_Datetime(valeur).isNull())
                return {};
        } catch (const EConvertError &) {
            // not a date of the calendar
        }
        return QStringLiteral("n'est pas une date et heure AAAAMMJJhhmmsszzz");
    }
    }
    return {};
}

// Gives the code under which a day's result is stored. Day 1 or below, or a code that no rule
// accepts, comes back unchanged. The code must be in its first day's form, since the rules are
// asked about it as it stands.
int codeJournee(int nCode, int nJournee)
{
    const TCodesJournee *regle = regleJournee(nCode);
    if (!regle || nJournee <= 1)
        return nCode;
    // With a block of 1000, code 12 on day 3 gives 12 + 1000 * 2 = 2012. The product is computed
    // in 64 bits so that a very large day number is caught by the test below instead of
    // overflowing an int first.
    const qint64 code = nCode + qint64(regle->bloc) * (nJournee - 1);
    if (code > std::numeric_limits<int>::max())
        throw std::out_of_range("codeJournee: journée " + std::to_string(nJournee));
    return int(code);
}

bool isChampionnatResultatWithEpreuve(eChampionnatSports eChSp)
{
    return !kindResultats(eChSp).sansEpreuve;
}

// Builds the structure key of results kept for a whole championship: structure S1 and championship
// 4 give S1|4, stored in STRUCTURE_NUMEC in place of the plain number.
QString resultatStructureChampionnat(const QString &sStructureNumec, int nChampionnatId)
{
    return sStructureNumec + QLatin1Char('|') + QString::number(nChampionnatId);
}

TSqlSelect resultatsListSelect(const QString &sStructureNumec, int nChampionnatId, int nCompetitionId, int nEpreuveId,
                               int nTypeMin, int nTypeMax)
{
    // the full key after the student: "the first matching row" is the same at every load
    const QString order =
        QStringLiteral(" ORDER BY NUMEC_ELEVE, STRUCTURE_NUMEC, COMPETITION_ID, EPREUVE_ID, TYPE_RESULTAT");
    // Without a competition the selection is the whole championship, and the event and code bounds
    // are not used. With one, a single event is read and the bounds are compared as stored, so
    // codes of another day must be passed already shifted.
    if (isEmptyIntValue(nCompetitionId)) {
        // the structure exactly, or its championship-level key: never by prefix,
        // which would take in other structures ("S1" and "S10") and other championships;
        // the championship-level rows, then the rows of its competitions reached from them: an IN over the
        // competitions would be tried on every row of the structure
        const QString cleChampionnat = resultatStructureChampionnat(sStructureNumec, nChampionnatId);
        // The halves cannot return the same row, as the first takes competition -9999 and the
        // second excludes it, so UNION ALL needs no removal of duplicates. In the first half, rows
        // under the plain structure number carry no championship and are therefore returned
        // whichever one is asked for.
        return {QStringLiteral("SELECT * FROM (SELECT R.* FROM RESULTATS R WHERE R.COMPETITION_ID = -9999"
                               "   AND (R.STRUCTURE_NUMEC = ? OR R.STRUCTURE_NUMEC = ?)"
                               " UNION ALL SELECT R.* FROM COMPETITIONS C JOIN RESULTATS R ON R.COMPETITION_ID = C.ID"
                               " WHERE C.FK_CHAMPIONNATS_ID = ? AND C.ID <> -9999"
                               "   AND (R.STRUCTURE_NUMEC = ? OR R.STRUCTURE_NUMEC = ?))") +
                    order,
                {SqlStr(sStructureNumec), SqlStr(cleChampionnat), SqlInt(nChampionnatId), SqlStr(sStructureNumec),
                 SqlStr(cleChampionnat)}};
    }
    return {QStringLiteral("SELECT RESULTATS.* FROM RESULTATS"
                           " WHERE RESULTATS.STRUCTURE_NUMEC = ? AND RESULTATS.COMPETITION_ID = ?"
                           "   AND RESULTATS.EPREUVE_ID = ?"
                           "   AND RESULTATS.TYPE_RESULTAT >= ? AND RESULTATS.TYPE_RESULTAT <= ?") +
                order,
            {SqlStr(sStructureNumec), SqlInt(nCompetitionId), SqlInt(nEpreuveId), SqlInt(nTypeMin), SqlInt(nTypeMax)}};
}
