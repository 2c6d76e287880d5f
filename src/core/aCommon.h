#pragma once
// What the data-access units share: running a writer with the usual error
// report, and switching a structure's rows on or off.

#include "core/DataModSGBD.h"

#include <QHash>
#include <QString>

#include <functional>

#include <memory>

// A SELECT of a list's load and the values bound to it, in order.
struct TSqlSelect {
    QString sql;
    SqlParams params;
};

// Appends " WHERE condition" to a SELECT that binds no value yet, else
// " AND condition", and binds the condition's value.
void addWhereClause(TSqlSelect &select, const QString &sCondition, const QVariant &value);

// Runs one write on iAccessDB. A database error is shown as "Erreur " +
// functionName + " :" and the message; the answer is then false (also
// when no database is open).
bool execWriterSQL(const QString &functionName, const QString &sql, const SqlParams &params);
// The same without any message: false on error.
bool execSilentSQL(const QString &sql, const SqlParams &params);

// The widths of the text columns: names, towns and labels, and numecs.
constexpr int SQL_TEXTE_MAX = 255;
constexpr int SQL_NUMEC_MAX = 100;
// A text as the writers store it (SqlStr): trimmed, and cut to the column's
// width as the access layer does rather than refusing the row.
QString sqlStoredText(const QString &s, int width = SQL_TEXTE_MAX);

// The writes of a bulk path on `db`: a transaction of its own, each
// statement prepared once and reused across rows and commits. Errors reach
// the caller; what is not committed when the batch goes is rolled back.
class TSqlBatch {
public:
    explicit TSqlBatch(TDB &db);
    ~TSqlBatch();
    TSqlBatch(const TSqlBatch &) = delete;
    TSqlBatch &operator=(const TSqlBatch &) = delete;

    void exec(const QString &sql, const SqlParams &params);
    // The rows the statement changed.
    int execCount(const QString &sql, const SqlParams &params);
    // The first value of the first row of a SELECT or of a RETURNING clause; null without a row.
    QVariant value(const QString &sql, const SqlParams &params);
    // Each starts the next statements in a new transaction.
    void commit();
    void rollback();

private:
    fb::TFbStatement &prepare(const QString &sql);

    TResultatsWriteScope FResultatsScope; // ends after the transaction
    std::unique_ptr<fb::TFbTransaction> FTransaction;
    QHash<QString, std::shared_ptr<fb::TFbStatement>> FStatements; // go before their transaction
};

// Sets FLAG_ACTIF of every row of the structure in one of the link tables
// STRUCTURES_CHAMPIONNATS, STRUCTURES_COMPETITIONS or STRUCTURES_ELEVES.
// Switching students off touches only the links of students that came from
// the platform. Database errors reach the caller; another table name raises.
void setFlagActif(const QString &sStructureNumec, const QString &sTable, int nFlag);

// A LIKE pattern that finds `text` anywhere, its own wildcards escaped with
// "\" (use with "LIKE ? ESCAPE '\'").
QString likeContainsPattern(const QString &text);

// Runs the writes in one keep-open transaction on the thread's database:
// false, everything rolled back, when a writer answered false (see
// mustWrite; it has shown its message) or raised (the database message is
// shown as "Erreur " + sWhere + " :"). Reads inside would commit early: read first.
bool runWritesInTransaction(const QString &sWhere, const std::function<void()> &writes);
// Ends the running transaction when a writer answered false.
void mustWrite(bool bWritten);
