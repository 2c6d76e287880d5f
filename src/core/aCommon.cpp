/*
 * Shared helpers for writing to the database and composing SQL. Single statements go through
 * wrappers that turn exceptions into false, one showing the error and the other only logging it.
 * TSqlBatch groups statements in its own transaction and lets errors reach the caller, while
 * runWritesInTransaction puts existing writers under one transaction and needs mustWrite around
 * those that answer a bool.
 */
#include "core/aCommon.h"

#include "core/uTools.h"
#include "platform/FbClient.h"

#include <stdexcept>

bool execWriterSQL(const QString &functionName, const QString &sql, const SqlParams &params)
{
    if (!iAccessDB)
        return false;
    try {
        iAccessDB->insertOrUpdateSQL(sql, params);
        return true;
    } catch (const std::exception &e) {
        showSqlError(functionName, e);
        return false;
    }
}

bool execSilentSQL(const QString &sql, const SqlParams &params)
{
    if (!iAccessDB)
        return false;
    try {
        iAccessDB->execSQL(sql, params);
        return true;
    } catch (const std::exception &e) {
        logSwallowedError(QStringLiteral("execSilentSQL"), e);
        return false;
    }
}

QString sqlStoredText(const QString &s, int width)
{
    // as the column counts its width: a character outside the first plane is one, never cut in half
    return fb::firstCodePoints(DelphiTrim(s), width);
}

TSqlBatch::TSqlBatch(TDB &db) : FTransaction(db.startTransaction()) {}

TSqlBatch::~TSqlBatch()
{
    // The statements were prepared on this transaction, so the batch lets go of them before ending
    // it.
    FStatements.clear();
    // a batch left without commit() keeps nothing; a destructor does not raise
    try {
        FTransaction->rollback();
    } catch (const std::exception &e) {
        logSwallowedError(QStringLiteral("~TSqlBatch"), e);
    }
}

fb::TFbStatement &TSqlBatch::prepare(const QString &sql)
{
    // Statements are cached by their exact text, so repeated calls prepare once only if the values
    // travel as parameters; values written into the text would add an entry each time.
    auto it = FStatements.find(sql);
    if (it == FStatements.end())
        it = FStatements.insert(sql, std::make_shared<fb::TFbStatement>(*FTransaction, sql));
    return **it;
}

void TSqlBatch::exec(const QString &sql, const SqlParams &params)
{
    fb::TFbStatement &st = prepare(sql);
    st.execute(params);
    // Closes this execution only; the prepared statement stays in the cache for the next call.
    st.close();
}

int TSqlBatch::execCount(const QString &sql, const SqlParams &params)
{
    fb::TFbStatement &st = prepare(sql);
    st.execute(params);
    // Read before close(), while the execution's result is still current.
    const int n = st.affectedRows();
    st.close();
    return n;
}

QVariant TSqlBatch::value(const QString &sql, const SqlParams &params)
{
    fb::TFbStatement &st = prepare(sql);
    st.execute(params);
    QVariant v;
    // A statement that is not a SELECT but has columns, such as INSERT ... RETURNING, has its row
    // ready after execute, without a fetch. A SELECT without a row leaves the result an invalid
    // QVariant.
    if (!st.isSelect())
        v = st.columnCount() > 0 ? st.value(0) : QVariant();
    else if (st.fetch())
        v = st.value(0);
    st.close();
    return v;
}

void TSqlBatch::commit()
{
    FTransaction->commit();
}

void TSqlBatch::rollback()
{
    FTransaction->rollback();
}

void setFlagActif(const QString &sStructureNumec, const QString &sTable, int nFlag)
{
    // Case and outer blanks are forgiven: " structures_eleves " is accepted. The check precedes
    // the connection test, so an unknown table throws even without a database.
    const QString table = sTable.trimmed().toUpper();
    // The table name is part of the statement text: only the link tables are allowed.
    if (table != QLatin1String("STRUCTURES_CHAMPIONNATS") && table != QLatin1String("STRUCTURES_COMPETITIONS") &&
        table != QLatin1String("STRUCTURES_ELEVES"))
        throw std::invalid_argument(QStringLiteral("setFlagActif : table inconnue %1").arg(sTable).toStdString());
    if (!iAccessDB)
        return;
    QString sql = QStringLiteral("UPDATE %1 SET FLAG_ACTIF = ? WHERE FK_STRUCTURES_NUMEC = ?").arg(table);
    SqlParams params{SqlInt(nFlag), SqlStr(sStructureNumec)};
    // Only clearing the flag is restricted; setting it reaches all the structure's rows.
    if (table == QLatin1String("STRUCTURES_ELEVES") && nFlag == 0) {
        // students created on the workstation keep their link
        sql += QStringLiteral(
            " AND STRUCTURES_ELEVES.FK_ELEVES_NUMEC = (SELECT ELEVES.NUMEC_ELEVE"
            "   FROM ELEVES"
            "  WHERE ELEVES.TESSOR_ELEVE_NUMEC <> ? AND ELEVES.NUMEC_ELEVE = STRUCTURES_ELEVES.FK_ELEVES_NUMEC)");
        params << SqlStr(QString());
    }
    iAccessDB->execSQL(sql, params);
}

QString likeContainsPattern(const QString &text)
{
    QString t = text;
    // The backslash goes first, otherwise those added for % and _ would be doubled in turn.
    // "50%_a" becomes "%50\%\_a%". The LIKE that uses the pattern must declare ESCAPE '\', as
    // Firebird has no default escape character.
    t.replace(QLatin1Char('\\'), QStringLiteral("\\\\"));
    t.replace(QLatin1Char('%'), QStringLiteral("\\%"));
    t.replace(QLatin1Char('_'), QStringLiteral("\\_"));
    return QLatin1Char('%') + t + QLatin1Char('%');
}

namespace {
// A writer answered false after showing its own message.
struct EWriteRefused : std::runtime_error {
    EWriteRefused() : std::runtime_error("write refused") {}
};
} // namespace

void mustWrite(bool bWritten)
{
    // Turns a writer's false into an exception; without it the following writes would go on and be
    // committed.
    if (!bWritten)
        throw EWriteRefused();
}

bool runWritesInTransaction(const QString &sWhere, const std::function<void()> &writes)
{
    try {
        // Opened inside the try, so a failure to connect or start is shown like a failed write.
        TKeepTransactionOpen transaction(connectedDB());
        writes();
        transaction.commit();
        // Must stay before the std::exception handler, which would also catch this type and show a
        // second message.
        return true;
    } catch (const EWriteRefused &) {
        // the refusing writer has shown its message; everything is rolled back
        return false;
    } catch (const std::exception &e) {
        showSqlError(sWhere, e);
        return false;
    }
}

void addWhereClause(TSqlSelect &select, const QString &sCondition, const QVariant &value)
{
    // The parameters tell whether a WHERE is already there: the first call adds " WHERE A = ?",
    // the next " AND B = ?". The starting text must therefore have no WHERE unless it has
    // parameters, and nothing such as ORDER BY after it. Each condition holds exactly one
    // placeholder.
    select.sql += select.params.isEmpty() ? QStringLiteral(" WHERE ") : QStringLiteral(" AND ");
    select.sql += sCondition;
    select.params << value;
}
