#pragma once
// The database data module, the SQL access object TDB and the SQL value builders.

#include "core/uDateTime.h"
#include "core/uResultatsChanges.h"
#include "platform/FbClient.h"
#include "platform/MemDataset.h"

#include <QHash>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <functional>
#include <list>
#include <memory>

using SqlParams = QVariantList;
using TClientDatasetSGBD = TMemDataset;

// ---- Literal builders: the text forms, for the few places that need a literal.
QString TrimQuoteStr(const QString &s);
QString TrimQuoteStrOrNull(const QString &s);
QString TrimQuoteListStr(const QString &commaList);
QString IntToSql(int n);
QString IntToSqlOrNull(int n);
QString DateToSql(TDateTime d);
QString DatetimeToSql(TDateTime dt);

// ---- The same rules applied to bound values. A null QVariant binds SQL NULL.
QVariant SqlStr(const QString &s);       // trimmed text
QVariant SqlStrOrNull(const QString &s); // NULL for the no-text marker
QVariant SqlInt(int n);
QVariant SqlIntOrNull(int n); // NULL for 0, -9999 and -9998
QVariant SqlDate(TDateTime d);
QVariant SqlDatetime(TDateTime dt); // to the second
QVariantList SqlStrList(const QString &commaList);
// "?, ?, ?" for an IN list of n values (at least one slot).
QString SqlInPlaceholders(int n);

// The database administrator password: a setting (environment variable
// ARENOV_DB_PASSWORD), never logged; the embedded engine does not check it.
QString databaseAdminPassword();

// A streamed query: a statement and a transaction of its own on the
// connection of the TDB that made it; used on that TDB's thread only.
class TQueryItem {
public:
    // `shared`: the transaction the statement runs in (a snapshot's), which
    // outlives the item; when null, the attachment's reader, or a transaction
    // of the item's own that joins the connection's enclosing one.
    TQueryItem(std::shared_ptr<fb::TFbConnection> conn, const QString &sql, const SqlParams &params,
               fb::TFbTransaction *shared = nullptr);
    // Ends the item's own read-only transaction (rolled back when an exception unwinds).
    ~TQueryItem();
    bool next(); // moves to the next row; false at the end
    bool eof() const { return FEof; }
    QVariant value(int i) const { return FStatement->value(i); }
    QVariant value(const QString &name) const { return FStatement->value(name); }
    QString asString(const QString &name) const;
    int asInteger(const QString &name, int def = 0) const;
    const QVector<fb::Column> &columns() const { return FStatement->columns(); }
    int columnIndex(const QString &name) const { return FStatement->columnIndex(name); }

private:
    std::shared_ptr<fb::TFbConnection> FConn; // the reader's statement needs its attachment
    std::unique_ptr<fb::TFbTransaction> FTransaction;
    std::shared_ptr<fb::TFbStatement> FStatement;
    bool FEof = false;
    int FUncaught; // exceptions in flight when the item was made
};

class TKeepTransactionOpen;
class TDB;

// One consistent view for a reading made of several statements (an export, a
// list's load): while it lives, the reads of every TDB of the thread on its
// database, their query items included, share one read-only snapshot
// transaction, so that what another post commits meanwhile reaches none of
// them. Writes, and the reads of a keep-open sequence (which must see its
// pending writes), go on in their own transactions. Made while another one of
// the same database lives, it is that one's.
class TSnapshotRead {
public:
    explicit TSnapshotRead(const TDB &db);
    // None without an access object: what reads only lists in memory needs no database.
    explicit TSnapshotRead(const TDB *db);
    explicit TSnapshotRead(const QString &databasePath);
    ~TSnapshotRead();
    TSnapshotRead(const TSnapshotRead &) = delete;
    TSnapshotRead &operator=(const TSnapshotRead &) = delete;

    // The snapshot that the thread's reads on `conn` share, or null.
    static TSnapshotRead *active(const fb::TFbConnection *conn);
    fb::TFbTransaction &transaction();
    // A statement prepared in the snapshot, kept for the snapshot's lifetime.
    fb::TFbStatement &prepare(const QString &sql);

private:
    void start(std::shared_ptr<fb::TFbConnection> conn);
    std::shared_ptr<fb::TFbConnection> FConn;
    std::unique_ptr<fb::TFbTransaction> FTransaction; // null when another snapshot serves
    fb::TStatementCache FStatements;
    TSnapshotRead *FPrevious = nullptr;
};

// The SQL access object. Every value reaches SQL as a bound parameter.
// Statements commit before and after unless a keep-open sequence
// (TKeepTransactionOpen) is running: then reads and writes share its one
// transaction and nothing is committed until the sequence is.
//
// Threads: an object is used by one thread at a time, with its own statement
// cache. Every thread has its own attachment to a database file, shared by
// the TDB objects of that thread; a worker thread makes its own TDB (see
// TThreadAccessDB) and never touches the user-interface thread's.
class TDB {
public:
    explicit TDB(const QString &path);
    // Commits pending work, or rolls it back when an exception unwinds the stack.
    ~TDB();
    TDB(const TDB &) = delete;
    TDB &operator=(const TDB &) = delete;

    bool KeepTransactionOpen() const { return FKeepTransactionOpen; }
    QString localDB() const { return FLocalDB; }
    std::shared_ptr<fb::TFbConnection> connection() const { return FConn; }

    void openDB();
    // Commits pending work and disconnects; reached while an exception
    // unwinds the stack, rolls the pending work back instead.
    void closeDB();
    bool isConnected() const;

    void execSQL(const QString &sql, const SqlParams &params = {});
    void insertOrUpdateSQL(const QString &sql, const SqlParams &params = {});
    // Replaces every occurrence of `placeholder` by a new GUID parameter;
    // returns the GUID, or empty when the placeholder does not occur.
    QString insertSQL(const QString &placeholder, const QString &sql, const SqlParams &params = {});
    int getId(const QString &generator);

    std::unique_ptr<TClientDatasetSGBD> getQueryDataset(const QString &sql, const SqlParams &params = {});
    // The single-value reads answer their default on a database error, which
    // goes to the debug log and LOGS (see logSwallowedError).
    int getQueryIntValue(const QString &sql, int def, const SqlParams &params = {});
    double getQueryFloatValue(const QString &sql, const SqlParams &params = {});
    QString getQueryStrValue(const QString &sql, const SqlParams &params = {});
    TDateTime getQueryDateValue(const QString &sql, const SqlParams &params = {});
    QStringList getQueryStrValues(const QString &sql, const SqlParams &params = {});
    QString getQueryStrListValue(const QString &sql, bool bSpace, const SqlParams &params = {});
    QStringList getQueryList(const QString &sql, const SqlParams &params = {});
    std::unique_ptr<TQueryItem> getQueryResult(const QString &sql, bool bUnidirectional = true,
                                               const SqlParams &params = {});
    void releaseQuery(std::unique_ptr<TQueryItem> &item);

    // Rolls back what a failed statement left pending in the shared
    // transaction; a keep-open sequence is left to its own guard.
    void rollbackPending();

    // A transaction of its own for a bulk path: rolls back unless committed.
    std::unique_ptr<fb::TFbTransaction> startTransaction();

    // Writes an error that its caller answers with a default to the debug
    // log and to LOGS (on a transaction of its own): where, the engine's
    // codes and the statement text; never the bound values.
    void logError(const QString &where, const std::exception &e, const QString &sql = {});

private:
    friend class TKeepTransactionOpen;
    friend class TWholeTransaction;
    fb::TFbStatement &prepare(const QString &sql);
    // The snapshot the reads go to, null outside one and within a keep-open sequence.
    TSnapshotRead *snapshot() const;
    fb::TFbStatement &prepareRead(const QString &sql);
    // The attachment reader's statement for a select with no transaction of this object's around it, else null.
    std::shared_ptr<fb::TFbStatement> readerFor(const QString &sql);
    void commitPending();
    std::unique_ptr<TClientDatasetSGBD> readAll(const QString &sql, const SqlParams &params);

    QString FLocalDB;
    bool FKeepTransactionOpen = false;
    int FUncaught; // exceptions in flight when the object was made
    std::shared_ptr<fb::TFbConnection> FConn;
    std::unique_ptr<fb::TFbTransaction> FTransaction;
    fb::TStatementCache FStatements; // of the shared transaction
};

// A keep-open sequence: the statements run through `db` meanwhile, reads
// included, share its one transaction. commit() ends it; leaving the scope
// without commit(), by an exception for instance, rolls all of it back.
// Reads through another TDB or a query item (getQueryResult) run in other
// transactions and do not see the pending writes.
class TKeepTransactionOpen {
public:
    explicit TKeepTransactionOpen(TDB &db);
    ~TKeepTransactionOpen();
    TKeepTransactionOpen(const TKeepTransactionOpen &) = delete;
    TKeepTransactionOpen &operator=(const TKeepTransactionOpen &) = delete;
    void commit();

private:
    TResultatsWriteScope FResultatsScope; // ends after the transaction
    TDB &FDb;
    bool FDone = false;
};

// All or nothing: what this thread runs on `db`'s file meanwhile, through any
// TDB, batch, query item or snapshot read, and whatever they commit, is one
// transaction, committed by commit(). Leaving the scope without commit(), or a
// part rolled back on the way (commit() then raises), leaves the file as it
// was; so does a process killed before the commit ends.
class TWholeTransaction {
public:
    explicit TWholeTransaction(TDB &db);
    ~TWholeTransaction();
    TWholeTransaction(const TWholeTransaction &) = delete;
    TWholeTransaction &operator=(const TWholeTransaction &) = delete;
    void commit();

private:
    TResultatsWriteScope FResultatsScope; // ends after the transaction
    std::unique_ptr<fb::TFbTransaction> FTransaction;
};

// Copies the rows of a dataset into another.
void createCDSfromDS(const TMemDataset *source, TClientDatasetSGBD *target);

// The access object of the calling thread (nullptr when none): the data
// module's on the user-interface thread; a worker sets its own with
// TThreadAccessDB, and the data-access functions it calls then use it.
extern thread_local TDB *iAccessDB;
// The thread's database, for data-access code whose callers report errors:
// raises when none is connected.
TDB &connectedDB();

// For a worker thread: a TDB of its own on `path` (an attachment of its own)
// installed as the thread's iAccessDB for the object's lifetime.
class TThreadAccessDB {
public:
    explicit TThreadAccessDB(const QString &path);
    ~TThreadAccessDB();
    TThreadAccessDB(const TThreadAccessDB &) = delete;
    TThreadAccessDB &operator=(const TThreadAccessDB &) = delete;
    TDB &db() { return FDb; }

private:
    TDB FDb;
    TDB *FPrevious;
};

// A database error that its caller answers with a default, written by the
// thread's iAccessDB (TDB::logError); only to the debug log without one.
void logSwallowedError(const QString &where, const std::exception &e, const QString &sql = {});

// The data module: the user-interface thread's connection to the database
// file of the run. User-interface thread only.
class TFormDataModSGBD {
public:
    TFormDataModSGBD();
    ~TFormDataModSGBD();
    static QString DataModuleDatabaseName() { return QStringLiteral("OBRIX.FDB"); }
    static QString getDatabasePathAndFileName();
    bool FError = false;
};

extern TFormDataModSGBD *FormDataModSGBD;

struct TConnexionFailure;
// Up to 6 attempts 10 s apart while the file is busy; any other reason ends
// the attempts at once, and so does a request to stop the program. `progress`
// gets the attempt number (maximum 6); *failure says why it failed.
bool CheckDatabaseConnexion(const std::function<void(int position, int maximum)> &progress = {},
                            TConnexionFailure *failure = nullptr);
bool closeDatabaseConnexion();
// Attaches to `path` and leaves it at once: whether the engine answers, before
// anything else is started on the file. Raises fb::EFbEngineBlocked when it
// does not; other errors are left for the connection to tell.
void probeDatabaseEngine(const QString &path);

// In an error box: "Erreur <function> :", what happened and what to do in French, then the database's own
// message as a technical detail; another post writing the same rows is said in French alone.
void showSqlError(const QString &functionName, const std::exception &e);
QString sqlErrorText(const std::exception &e);
// Whether a write failed because another post was writing the same rows at
// the same time: a lock waited for in vain, a deadlock, an update conflict.
bool isConcurrentWriteError(const std::exception &e);
