#pragma once
// A small RAII layer over the Firebird client library (classic ISC API):
// one attachment shared by several independent transactions, prepared
// statements with bound parameters, and rows read as QVariant values.

#include <QByteArray>
#include <QHash>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVector>

#include <list>
#include <memory>
#include <mutex>
#include <stdexcept>
#include <vector>

namespace fb {

using Params = QVariantList;

class EFbError : public std::runtime_error {
public:
    EFbError(const QString &message, long sqlcode = 0, long gdscode = 0, QVector<long> codes = {}, int osError = 0,
             const QString &sql = {});
    QString message() const { return FMessage; }
    long sqlcode() const { return FSqlCode; }
    long gdscode() const { return FGdsCode; }
    // Every engine code of the status vector, the main one first.
    const QVector<long> &codes() const { return FCodes; }
    bool hasCode(long code) const { return FGdsCode == code || FCodes.contains(code); }
    // The system error number the engine reported (errno), 0 when none.
    int osError() const { return FOsError; }
    // The statement that failed, as prepared (values are bound, never in it); empty outside a statement.
    QString sql() const { return FSql; }

private:
    QString FMessage;
    long FSqlCode;
    long FGdsCode;
    QVector<long> FCodes;
    int FOsError;
    QString FSql;
};

// Points the client library at a Firebird root of our own (SuperClassic, so
// that several processes can open one file) with its lock folder under
// `dataFolder`. Must run before the first client call; later calls do nothing.
void setupEmbeddedEnvironment(const QString &dataFolder);

// A folder of the engine's under the data folder (its root, its lock folder) that it cannot use, found as its
// environment is set up: a file stands where the folder goes, or the folder cannot be made or written. None when
// every one can be used, or before the environment is set up.
struct TEngineFolderFault {
    enum eKind { None, NotAFolder, NotWritable } kind = None;
    QString path; // the folder
};
TEngineFolderFault engineFolderFault();

// Replaces the engine's tuning lines of that firebird.conf (the program's page
// cache by default): for a process that only opens small throw-away databases,
// such as a test program. Before the first setupEmbeddedEnvironment.
void setEngineSettings(const QByteArray &lines);

// The installed Firebird root (plugins, messages, character sets), found from
// the client library the program is linked with: "<root>/lib/libfbclient.so"
// or a multiarch "<libdir>/firebird/<major>.<minor>". `clientLibrary` empty:
// the loaded one. The Debian path when neither layout is found.
QString installedFirebirdRoot(const QString &clientLibrary = {});

// The characters of a text as a UTF8 column counts them (code points: a surrogate pair is one), and its first n of
// them, a pair never cut in half.
qsizetype codePointCount(const QString &s);
QString firstCodePoints(const QString &s, qsizetype n);

struct ConnectionOptions {
    QString user = QStringLiteral("SYSDBA");
    QString password;
    QString charset = QStringLiteral("UTF8");
    // Forced writes switched on (1) or off (0) at attachment; -1 leaves the file's mode.
    int forcedWrites = -1;
};

class TFbTransaction;
class TFbConnection;
class TFbStatement;

// Prepared statements kept by their text, the most recently used first, at most `limit`; one whose
// attachment has closed since is dropped.
class TStatementCache {
public:
    explicit TStatementCache(size_t limit = 48) : FLimit(limit) {}
    // The kept statement of that text, now first; null when none is kept.
    std::shared_ptr<TFbStatement> find(const QString &sql);
    // Keeps it first, dropping the least recently used past the limit.
    void keep(const QString &sql, std::shared_ptr<TFbStatement> st);
    // Whether a kept statement is also held outside the cache.
    bool heldElsewhere() const;
    void clear() { FKept.clear(); }

private:
    size_t FLimit;
    std::list<std::pair<QString, std::shared_ptr<TFbStatement>>> FKept;
};

struct Column {
    QString name;   // alias as given in the select list
    short type = 0; // SQL_* without the null bit
    short subType = 0;
    short scale = 0;
    short length = 0; // bytes
};

// The attachment. Shared by every TFbTransaction made from it; thread-safe
// in the sense the client library offers: calls are serialised per handle.
class TFbConnection : public std::enable_shared_from_this<TFbConnection> {
public:
    static std::shared_ptr<TFbConnection> create(const QString &path, const ConnectionOptions &opts = {});
    ~TFbConnection();

    // Creates a new database file (dialect 3, UTF8, given page size).
    // Creation, attachment and detachment wait for the engine at most
    // engineDeadline() (FbEngineWait.h), then raise EFbEngineBlocked.
    static void createDatabase(const QString &path, int pageSize = 16384, const ConnectionOptions &opts = {});

    void open();
    // Creates the file and stays attached to it (dialect 3, UTF8, the given
    // page size and the options' forced writes): one attachment instead of a
    // creation, a detachment and an attachment. Raises when the file exists.
    void openNew(int pageSize = 16384);
    // Commits every open transaction first; rolls them back instead when
    // reached while an exception unwinds the stack.
    void close();
    bool isOpen() const;
    QString path() const { return FPath; }

    // Internal use by transactions and statements.
    unsigned int *handle() { return &FHandle; }
    std::recursive_mutex &mutex() { return FMutex; }
    void registerTransaction(TFbTransaction *t);
    void unregisterTransaction(TFbTransaction *t);
    quint64 generation() const { return FGeneration; }
    // The transaction that every other one started on the connection joins, null when none (startEnclosing).
    TFbTransaction *enclosing() const { return FEnclosing; }

    // A select run apart from every transaction of the caller's: prepared in the attachment's reader, one
    // read-only, read-committed transaction kept open from one read to the next. Such a transaction holds
    // back no garbage collection and each statement sees what was committed before it ran, as a transaction
    // of its own would, without the synchronous write of the header page that starting one costs. It
    // collects only the garbage older than its start: once a write has committed on the attachment, the next
    // read that finds no statement of the reader still being read starts a new one. The statement stays
    // prepared for the next read of the same text (a `TStatementCache`); one still in use is not shared,
    // another is prepared beside it.
    std::shared_ptr<TFbStatement> readerStatement(const QString &sql);
    // Whether the reader may run that text: a select (by its first word) that reads neither the monitoring
    // tables, whose picture lasts as long as the transaction, nor the transaction's own number or context.
    static bool readerMayRun(const QString &sql);

private:
    friend class TFbTransaction;
    TFbConnection(const QString &path, const ConnectionOptions &opts);
    void attach(const QByteArray &dpb, bool create);
    QString FPath;
    ConnectionOptions FOpts;
    unsigned int FHandle = 0;
    quint64 FGeneration = 0;
    std::recursive_mutex FMutex;
    QVector<TFbTransaction *> FTransactions;
    TFbTransaction *FEnclosing = nullptr;
    // Whether a statement of the reader is still being read.
    bool readerInUse();
    std::unique_ptr<TFbTransaction> FReader;
    TStatementCache FReaderStatements;
    std::vector<std::weak_ptr<TFbStatement>> FReaderApart; // prepared beside a kept one in use
    bool FReaderStale = false;                             // a write committed since the reader started
};

enum class eIsolation {
    ReadCommitted, // each statement sees what was committed before it ran
    Snapshot       // every statement sees the database as it was when the transaction started
};

// A transaction: rolls back in its destructor unless committed.
//
// An enclosing transaction (startEnclosing) makes what runs on its connection
// meanwhile all or nothing: every other transaction started there joins it
// instead of starting one of its own, its commit waits for the enclosing one
// and a rollback of a joined one that may write spoils the enclosing one,
// whose commit then rolls everything back and raises. The engine's commits,
// and only those, pass the interruption points "transaction.commit" (before)
// and "transaction.committed" (after).
class TFbTransaction {
public:
    explicit TFbTransaction(std::shared_ptr<TFbConnection> conn, bool readOnly = false,
                            eIsolation isolation = eIsolation::ReadCommitted);
    ~TFbTransaction();
    TFbTransaction(const TFbTransaction &) = delete;
    TFbTransaction &operator=(const TFbTransaction &) = delete;

    void start();
    // Starts the transaction as the one the connection's other transactions join until it ends.
    void startEnclosing();
    void commit();
    void rollback();
    bool isActive() const;
    // Runs a statement with no result set; returns the affected row count.
    int execute(const QString &sql, const Params &params = {});
    std::shared_ptr<TFbConnection> connection() const { return FConn; }
    unsigned int *handle() { return &FHandle; }
    // Called by the connection when it closes under us: commits, or rolls
    // back when `commit` is false or the commit fails.
    void endOnClose(bool commit);

private:
    // Ends the enclosing role: the transactions that joined it are left inactive.
    void releaseJoined();
    std::shared_ptr<TFbConnection> FConn;
    unsigned int FHandle = 0;
    bool FReadOnly;
    eIsolation FIsolation;
    TFbTransaction *FJoined = nullptr; // the enclosing transaction this one joined
    bool FSpoiled = false;             // a joined transaction rolled back
};

// Counts the statements run to their end, per statement text, while it
// lives (on every thread): for tests and benchmarks that check what a path
// wrote. One counter at a time.
class TStatementCounter {
public:
    TStatementCounter();
    ~TStatementCounter();
    TStatementCounter(const TStatementCounter &) = delete;
    TStatementCounter &operator=(const TStatementCounter &) = delete;
    // Executions of the statements whose text begins with `start` (of all with an empty one).
    int count(const QString &start = {}) const;

private:
    friend class TFbStatement;
    void add(const QString &sql);
    mutable std::mutex FMutex;
    QHash<QString, int> FCounts;
};

// A prepared statement, reusable across executions with other parameters.
class TFbStatement {
public:
    TFbStatement(TFbTransaction &tr, const QString &sql);
    ~TFbStatement();
    TFbStatement(const TFbStatement &) = delete;
    TFbStatement &operator=(const TFbStatement &) = delete;

    // Runs the statement. For a select, rows are then read with fetch().
    void execute(const Params &params = {});
    bool fetch();
    void close(); // closes an open cursor
    bool isSelect() const;
    // A select that neither locks nor writes rows (no FOR UPDATE): what a read-only transaction may run.
    bool isPlainSelect() const;
    // False once the attachment it was prepared on has been closed.
    bool isUsable() const;
    int affectedRows();

    int columnCount() const;
    const QVector<Column> &columns() const { return FColumns; }
    int columnIndex(const QString &name) const; // -1 when missing
    QVariant value(int i) const;
    QVariant value(const QString &name) const;
    QVariantList row() const;

private:
    struct Impl;
    std::unique_ptr<Impl> d;
    TFbTransaction &FTr;
    QVector<Column> FColumns;
};

} // namespace fb
