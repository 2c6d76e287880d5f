/*
 * Opens the Firebird attachment and runs the program's SQL through it, from literal and parameter
 * helpers up to start-up connection attempts. Each thread works through its own iAccessDB, whose
 * TDB shares one attachment per file and thread with other TDBs on that thread. By default a write
 * commits on its own, and a read is copied into a memory dataset before its transaction ends.
 * TKeepTransactionOpen, TWholeTransaction and TSnapshotRead change this for as long as they live,
 * so they must be scoped objects destroyed in reverse order. TFormDataModSGBD creates the main
 * thread's TDB, then CheckDatabaseConnexion opens it.
 */
#include "core/DataModSGBD.h"

#include <stdexcept>

#include "core/uClock.h"
#include "core/uConnexionFailure.h"
#include "core/uConstantes.h"
#include "core/uDebugLog.h"
#include "core/uDialogService.h"
#include "core/uSchema.h"
#include "core/uSession.h"
#include "core/uTools.h"
#include "platform/FbEngineWait.h"
#include "platform/TSignalQuit.h"

#include <QDebug>
#include <QFileInfo>
#include <QHash>
#include <QRegularExpression>
#include <QUuid>

#include <ibase.h>

#include <exception>
#include <mutex>
#include <thread>

// Being thread-local, this starts null in every new thread: a worker has no database until it
// builds a TThreadAccessDB, and the pointer set by TFormDataModSGBD is not seen there.
thread_local TDB *iAccessDB = nullptr;

// Gives callers a reference instead of a pointer to test; without a TDB on the calling thread it
// throws rather than dereference null.
TDB &connectedDB()
{
    if (!iAccessDB)
        throw std::runtime_error("Message d'erreur : base de données non connectée");
    return *iAccessDB;
}
TFormDataModSGBD *FormDataModSGBD = nullptr;

// ---------------------------------------------------------------- literals

QString TrimQuoteStr(const QString &s)
{
    // Trimming comes first and doubling before the outer quotes are added, or those would be
    // doubled too: " l'eau " becomes 'l''eau'.
    QString t = DelphiTrim(s);
    t.replace(QLatin1Char('\''), QStringLiteral("''"));
    return QLatin1Char('\'') + t + QLatin1Char('\'');
}

QString TrimQuoteStrOrNull(const QString &s)
{
    // The comparison is made on the text as received, before any trimming.
    if (s == EMPTY_VALUE)
        return QStringLiteral("NULL");
    return TrimQuoteStr(s);
}

QString TrimQuoteListStr(const QString &commaList)
{
    // An empty list gives an empty string, not a quoted empty item. Otherwise "a, b,,c" gives
    // 'a','b','','c': items are trimmed, empty ones are kept, and a comma inside an item would
    // split it.
    if (commaList.isEmpty())
        return {};
    QStringList out;
    for (const QString &item : commaList.split(QLatin1Char(',')))
        out << TrimQuoteStr(item);
    return out.join(QLatin1Char(','));
}

QString IntToSql(int n)
{
    return QString::number(n);
}

QString IntToSqlOrNull(int n)
{
    // A number that isCorrectIdInt refuses becomes the SQL word NULL, so the result must be placed
    // in the statement unquoted.
    return isCorrectIdInt(n) ? QString::number(n) : QStringLiteral("NULL");
}

QString DateToSql(TDateTime d)
{
    // Firebird reads a date written with slashes as month first: 5 March must come out as 03/05,
    // not 05/03.
    return QLatin1Char('\'') + d.toDate().toString(QStringLiteral("MM/dd/yyyy")) + QLatin1Char('\'');
}

QString DatetimeToSql(TDateTime dt)
{
    return QLatin1Char('\'') + dt.toDateTime().toString(QStringLiteral("MM/dd/yyyy HH:mm:ss")) + QLatin1Char('\'');
}

QVariant SqlStr(const QString &s)
{
    return QVariant(DelphiTrim(s));
}

QVariant SqlStrOrNull(const QString &s)
{
    // The null keeps its string type, so the bound parameter is a NULL text rather than an invalid
    // variant.
    if (s == EMPTY_VALUE)
        return QVariant(QMetaType(QMetaType::QString));
    return SqlStr(s);
}

QVariant SqlInt(int n)
{
    return QVariant(n);
}

QVariant SqlIntOrNull(int n)
{
    if (!isCorrectIdInt(n))
        return QVariant(QMetaType(QMetaType::Int));
    return QVariant(n);
}

QVariant SqlDate(TDateTime d)
{
    return QVariant(d.toDate());
}

QVariant SqlDatetime(TDateTime dt)
{
    // Milliseconds are dropped so that a bound value equals what DatetimeToSql would write:
    // 10:15:30.750 becomes 10:15:30. Otherwise an equality test between the two forms could miss.
    QDateTime v = dt.toDateTime();
    const QTime t = v.time();
    v.setTime(QTime(t.hour(), t.minute(), t.second()));
    return QVariant(v);
}

QVariantList SqlStrList(const QString &commaList)
{
    // Splits as TrimQuoteListStr does but without quoting, since the values are bound. The result
    // has one value per item, so SqlInPlaceholders called with its size gives the matching
    // question marks.
    QVariantList out;
    if (commaList.isEmpty())
        return out;
    for (const QString &item : commaList.split(QLatin1Char(',')))
        out << SqlStr(item);
    return out;
}

QString SqlInPlaceholders(int n)
{
    QStringList q;
    // SQL does not accept an empty "IN ()", so zero or less still gives one "?"; 3 gives "?, ?,
    // ?".
    for (int i = 0; i < std::max(n, 1); ++i)
        q << QStringLiteral("?");
    return q.join(QStringLiteral(", "));
}

QString databaseAdminPassword()
{
    const QByteArray env = qgetenv("ARENOV_DB_PASSWORD");
    return env.isEmpty() ? QStringLiteral("plonvidus") : QString::fromUtf8(env);
}

QString sqlErrorText(const std::exception &e)
{
    // An engine error carries its own message as a QString; any other exception only has what(),
    // read here as UTF-8.
    if (auto fe = dynamic_cast<const fb::EFbError *>(&e))
        return fe->message();
    return QString::fromUtf8(e.what());
}

bool isConcurrentWriteError(const std::exception &e)
{
    // An exception that is not an engine error is never taken for a conflict. Otherwise one of the
    // four lock or update codes anywhere hasCode looks is enough.
    const auto *fe = dynamic_cast<const fb::EFbError *>(&e);
    if (!fe)
        return false;
    for (const long code : {isc_deadlock, isc_update_conflict, isc_lock_conflict, isc_lock_timeout})
        if (fe->hasCode(code))
            return true;
    return false;
}

void showSqlError(const QString &functionName, const std::exception &e)
{
    // A conflict with another station is temporary, so the user is told to retry without technical
    // detail, which goes to the log instead. Other errors show the engine's text for the support
    // desk.
    if (isConcurrentWriteError(e)) {
        logIgnoredError(functionName, QStringLiteral("un autre poste écrit les mêmes données"), e);
        ShowError(QStringLiteral("Un autre poste enregistre en ce moment les mêmes données : cette opération n'a pas "
                                 "abouti. Réessayez dans quelques instants."));
        return;
    }
    ShowError(QStringLiteral("Erreur ") + functionName +
              QStringLiteral(" : la base de données a refusé l'opération, qui n'a pas abouti. Réessayez ; si l'erreur "
                             "revient, notez ce message pour l'assistance.\nDétail technique : ") +
              sqlErrorText(e));
}

// ---------------------------------------------------------------- connections

namespace {

// Guards gConnections, which all threads share even though each connection in it belongs to one
// thread.
std::mutex gConnMutex;
// The entries are weak: the TDBs, queries and snapshots using a connection keep it alive, and it
// goes with the last of them rather than staying for the life of the program.
QHash<QString, std::weak_ptr<fb::TFbConnection>> gConnections;

// One attachment per database file and thread: a worker never waits on the
// user-interface thread's attachment, nor shares its statements.
std::shared_ptr<fb::TFbConnection> threadConnection(const QString &path)
{
    fb::setupEmbeddedEnvironment(GetCommonAppDataDirectory());
    // The absolute path makes two spellings of a relative path share one entry; the thread's hash
    // after the bar keeps threads apart.
    const QString key = QFileInfo(path).absoluteFilePath() + QLatin1Char('|') +
                        QString::number(std::hash<std::thread::id>()(std::this_thread::get_id()));
    std::lock_guard<std::mutex> g(gConnMutex);
    if (auto c = gConnections.value(key).lock())
        return c;
    // Entries whose connection is gone are swept only when a new one is about to be added, which
    // keeps the table from growing with each finished worker.
    for (auto it = gConnections.begin(); it != gConnections.end();)
        it = it->expired() ? gConnections.erase(it) : std::next(it);
    fb::ConnectionOptions o;
    o.password = databaseAdminPassword();
    auto c = fb::TFbConnection::create(path, o);
    gConnections.insert(key, c);
    return c;
}

// Texts between quotes in an engine message may be values: they are masked.
QString maskQuoted(const QString &message)
{
    // Both quote styles are covered, so a message naming "PK_X" and 'abc' keeps its wording but
    // shows "…" in both places.
    static const QRegularExpression quoted(QStringLiteral("\"[^\"]*\"|'[^']*'"));
    QString out = message;
    out.replace(quoted, QStringLiteral("\"…\""));
    return out;
}

thread_local bool tLogging = false; // a failed log write does not log itself

} // namespace

void logSwallowedError(const QString &where, const std::exception &e, const QString &sql)
{
    // With a database on this thread, logError also tries to write to the LOGS table; without one,
    // only the debug log can be reached. The statement carried by the engine error is preferred to
    // the one passed by the caller.
    if (iAccessDB) {
        iAccessDB->logError(where, e, sql);
        return;
    }
    const auto *fe = dynamic_cast<const fb::EFbError *>(&e);
    addDebugMemoLog(
        QStringLiteral("Erreur ignorée dans %1 : %2 %3")
            .arg(where, fe && !fe->sql().isEmpty() ? fe->sql() : sql, maskQuoted(sqlErrorText(e)).simplified()));
}

// ---------------------------------------------------------------- TQueryItem

TQueryItem::TQueryItem(std::shared_ptr<fb::TFbConnection> conn, const QString &sql, const SqlParams &params,
                       fb::TFbTransaction *shared)
    : FUncaught(std::uncaught_exceptions())
{
    // Three ways to run the query follow: in the snapshot's transaction when one is given, on the
    // connection's reader when no enclosing transaction is open and the text allows it, or else in
    // a transaction owned by this object.
    conn->open();
    if (shared) {
        FStatement = std::make_shared<fb::TFbStatement>(*shared, sql);
    } else if (!conn->enclosing() && fb::TFbConnection::readerMayRun(sql)) {
        // FConn is set only on this path, and the destructor uses it to know that the statement
        // belongs to the reader's cache and must be closed, not just released.
        FConn = conn;
        FStatement = FConn->readerStatement(sql);
    } else {
        FTransaction = std::make_unique<fb::TFbTransaction>(std::move(conn), true);
        FStatement = std::make_shared<fb::TFbStatement>(*FTransaction, sql);
    }
    FStatement->execute(params);
    // The first row is fetched at once, so the object already stands on it: callers test for the
    // end first and call next() only after handling a row.
    FEof = !FStatement->fetch();
}

TQueryItem::~TQueryItem()
{
    if (FStatement && FConn && FStatement->isUsable())
        FStatement->close(); // the reader's statement goes back to its cache without an open cursor
    // The statement must go before the transaction it was prepared in is ended below.
    FStatement.reset();
    // Comparing with the count taken at construction tells whether this object is itself being
    // unwound. One created inside cleanup code while another exception is in flight starts at 1,
    // ends at 1, and still commits.
    if (!FTransaction || std::uncaught_exceptions() > FUncaught)
        return; // the transaction's own destructor rolls back
    try {
        FTransaction->commit();
    } catch (const std::exception &e) {
        // a destructor does not raise: the read is over, its end is only logged
        logSwallowedError(QStringLiteral("TQueryItem"), e);
    }
}

bool TQueryItem::next()
{
    // Once the end is reached no further fetch is sent to the cursor, so calling next() again just
    // answers false.
    if (FEof)
        return false;
    FEof = !FStatement->fetch();
    return !FEof;
}

QString TQueryItem::asString(const QString &name) const
{
    return value(name).toString();
}

int TQueryItem::asInteger(const QString &name, int def) const
{
    bool ok = false;
    const int n = value(name).toInt(&ok);
    // A value that does not convert to an integer gives def.
    return ok ? n : def;
}

// ---------------------------------------------------------------- TDB

TDB::TDB(const QString &path) : FLocalDB(path), FUncaught(std::uncaught_exceptions()), FConn(threadConnection(path))
{
    // The object is created but not started here; commitPending and rollbackPending therefore test
    // isActive before ending it.
    FTransaction = std::make_unique<fb::TFbTransaction>(FConn);
}

TDB::~TDB()
{
    // Cached statements were prepared in FTransaction, so they are released before it is committed
    // and destroyed.
    FStatements.clear();
    // unwinding: the pending work is left to the transaction's destructor, which rolls it back
    if (std::uncaught_exceptions() <= FUncaught) {
        try {
            FTransaction->commit();
        } catch (const std::exception &e) {
            // a destructor does not raise; what could not be committed is rolled back below
            logError(QStringLiteral("~TDB"), e);
        }
    }
    FTransaction.reset();
}

void TDB::openDB()
{
    FConn->open();
}

void TDB::closeDB()
{
    FStatements.clear();
    // Any exception in flight on this thread turns the close into a rollback. The transaction is
    // ended before the attachment is closed, and the attachment is the one other TDBs of this
    // thread on the same file use.
    if (std::uncaught_exceptions() > 0)
        FTransaction->rollback();
    else
        FTransaction->commit();
    FConn->close();
}

bool TDB::isConnected() const
{
    return FConn->isOpen();
}

namespace {

// The statement of that text in the cache, prepared in `tr` when missing.
fb::TFbStatement &cachedStatement(fb::TStatementCache &cache, fb::TFbTransaction &tr, const QString &sql)
{
    if (auto kept = cache.find(sql))
        return *kept;
    auto st = std::make_shared<fb::TFbStatement>(tr, sql);
    cache.keep(sql, st);
    return *st;
}

thread_local TSnapshotRead *tSnapshots = nullptr; // the innermost of the thread's

} // namespace

fb::TFbStatement &TDB::prepare(const QString &sql)
{
    return cachedStatement(FStatements, *FTransaction, sql);
}

TSnapshotRead *TDB::snapshot() const
{
    // Inside a keep-open sequence the snapshot is ignored: its frozen view would not show the
    // sequence's own uncommitted writes.
    return FKeepTransactionOpen ? nullptr : TSnapshotRead::active(FConn.get());
}

fb::TFbStatement &TDB::prepareRead(const QString &sql)
{
    TSnapshotRead *s = snapshot();
    return s ? s->prepare(sql) : prepare(sql);
}

std::shared_ptr<fb::TFbStatement> TDB::readerFor(const QString &sql)
{
    // The reader works outside the shared transaction, so it serves only when nothing is pending
    // there and no sequence, snapshot or enclosing transaction defines what must be seen. A null
    // result sends the caller to prepareRead.
    if (FKeepTransactionOpen || snapshot() || FTransaction->isActive() || FConn->enclosing() ||
        !fb::TFbConnection::readerMayRun(sql))
        return nullptr;
    auto st = FConn->readerStatement(sql);
    // The text test comes before preparation; once prepared, the statement itself says whether it
    // is a plain select, and anything else goes back to the shared transaction.
    return st->isPlainSelect() ? st : nullptr;
}

void TDB::rollbackPending()
{
    // Does nothing inside a keep-open sequence, whose owner alone decides how it ends.
    if (!FKeepTransactionOpen && FTransaction->isActive())
        FTransaction->rollback();
}

void TDB::commitPending()
{
    // Unlike rollbackPending, this does not look at FKeepTransactionOpen: callers test the flag
    // first, and TKeepTransactionOpen::commit relies on it working while the flag is still set.
    if (FTransaction->isActive())
        FTransaction->commit();
}

void TDB::execSQL(const QString &sql, const SqlParams &params)
{
    openDB();
    // Whatever was pending is committed first, so that a failure of this statement rolls back this
    // statement alone.
    if (!FKeepTransactionOpen)
        commitPending();
    try {
        fb::TFbStatement &st = prepare(sql);
        st.execute(params);
        st.close();
    } catch (...) {
        // a failed statement leaves nothing half-written behind it
        if (!FKeepTransactionOpen && FTransaction->isActive())
            FTransaction->rollback();
        throw;
    }
    if (!FKeepTransactionOpen)
        commitPending();
}

void TDB::insertOrUpdateSQL(const QString &sql, const SqlParams &params)
{
    execSQL(sql, params);
}

QString TDB::insertSQL(const QString &placeholder, const QString &sql, const SqlParams &params)
{
    // Without a placeholder in the text there is no identifier to create: the statement runs as it
    // is and the empty result says so.
    if (placeholder.isEmpty() || !sql.contains(placeholder)) {
        execSQL(sql, params);
        return {};
    }
    QString guid = QUuid::createUuid().toString(QUuid::WithoutBraces);
    // Each occurrence becomes a bound parameter, in text order among the others.
    QString out;
    SqlParams bound;
    int paramIndex = 0;
    // The parameters are renumbered as the text is copied. With placeholder :ID, "VALUES (:ID, ?,
    // ?)" and parameters a, b, the text becomes "VALUES (?, ?, ?)" and the bound list guid, a, b.
    // Each occurrence of the placeholder receives the same guid.
    for (int i = 0; i < sql.size();) {
        if (sql.mid(i, placeholder.size()) == placeholder) {
            out += QLatin1Char('?');
            bound << guid;
            i += int(placeholder.size());
            continue;
        }
        if (sql.at(i) == QLatin1Char('?'))
            bound << params.value(paramIndex++);
        out += sql.at(i);
        ++i;
    }
    execSQL(out, bound);
    return guid;
}

int TDB::getId(const QString &generator)
{
    // A generator name cannot be a bound parameter and is put into the text, so only names known
    // to the schema get through.
    if (!isSchemaGenerator(generator))
        throw fb::EFbError(QStringLiteral("Générateur inconnu : %1").arg(generator));
    // RDB$DATABASE holds a single row, so GEN_ID runs once and steps the generator by 1. Firebird
    // does not take a generator's step back on rollback: an unused number leaves a gap.
    auto ds = getQueryDataset(
        QStringLiteral("SELECT GEN_ID(%1,1) AS ID_GENERATED FROM RDB$DATABASE").arg(generator.trimmed().toUpper()));
    ds->first();
    return ds->value(QStringLiteral("ID_GENERATED")).toInt();
}

std::unique_ptr<TClientDatasetSGBD> TDB::readAll(const QString &sql, const SqlParams &params)
{
    openDB();
    // inside a keep-open sequence the read sees the pending writes in their own
    // transaction; committing them here would break the sequence's all-or-nothing.
    // A snapshot's reads leave the shared transaction alone.
    const bool own = !FKeepTransactionOpen && !snapshot();
    if (own)
        commitPending();
    auto ds = std::make_unique<TClientDatasetSGBD>();
    // a select of its own, nothing pending before it, is the attachment reader's
    const std::shared_ptr<fb::TFbStatement> reader = own ? readerFor(sql) : nullptr;
    fb::TFbStatement &st = reader ? *reader : prepareRead(sql);
    QStringList names;
    for (const fb::Column &c : st.columns())
        names << c.name;
    ds->setFields(names);
    try {
        st.execute(params);
        while (st.fetch())
            ds->appendRow(st.row());
    } catch (...) {
        // The cursor is closed before the rollback and before the error leaves, because the cached
        // statement will be executed again later.
        st.close();
        if (own && !reader && FTransaction->isActive())
            FTransaction->rollback();
        throw;
    }
    st.close();
    if (own && !reader)
        commitPending();
    // All rows have been copied by now, so the dataset stays usable after the commit and is handed
    // over standing on its first row.
    ds->first();
    return ds;
}

std::unique_ptr<TClientDatasetSGBD> TDB::getQueryDataset(const QString &sql, const SqlParams &params)
{
    return readAll(sql, params);
}

namespace {

// The first column of the last row, as the single-value queries read it.
struct SingleValue {
    QVariant value; // null for NULL or no row
};

bool isTextColumn(const fb::Column &c)
{
    // getQueryIntValue uses this to choose between parsing a text and converting a number, which
    // differ in what they give for an empty result.
    return c.type == 448 /*SQL_VARYING*/ || c.type == 452 /*SQL_TEXT*/ || c.type == 520 /*SQL_BLOB*/;
}

} // namespace

// Copies the result like getQueryDataset, keeping the first column's type.
static SingleValue lastRowFirstColumn(TDB &db, const QString &sql, const SqlParams &params)
{
    SingleValue r;
    auto ds = db.getQueryDataset(sql, params);
    if (ds->fields().isEmpty())
        return r;
    // The last row counts, not the first: a query returning 3, 5, 7 gives 7, so a caller wanting
    // one particular row must order or restrict the query. No row leaves the value null.
    if (!ds->isEmpty()) {
        ds->last();
        r.value = ds->value(0);
    }
    return r;
}

int TDB::getQueryIntValue(const QString &sql, int def, const SqlParams &params)
{
    try {
        // prepared once and kept in the cache: the column type is known before the read
        openDB();
        if (!FKeepTransactionOpen && !snapshot())
            commitPending(); // as the read below does, so that the reader may serve both
        const std::shared_ptr<fb::TFbStatement> reader = readerFor(sql);
        const fb::TFbStatement &st = reader ? *reader : prepareRead(sql);
        if (st.columnCount() == 0)
            return def;
        const bool text = isTextColumn(st.columns().first());
        const SingleValue v = lastRowFirstColumn(*this, sql, params);
        // A text column gives def for NULL, no row or a text that is not an integer: " 42 " gives
        // 42, "4x" gives def.
        if (text) {
            bool ok = false;
            const int n = v.value.toString().trimmed().toInt(&ok);
            return ok ? n : def;
        }
        // For a numeric column, NULL or no row gives 0 and not def; a fraction is cut, so 2.9
        // gives 2. An SQL error is logged and gives def.
        if (v.value.isNull())
            return 0;
        bool ok = false;
        const double x = v.value.toDouble(&ok);
        return ok ? int(x) : def;
    } catch (const std::exception &e) {
        logError(QStringLiteral("getQueryIntValue"), e, sql);
        return def;
    }
}

double TDB::getQueryFloatValue(const QString &sql, const SqlParams &params)
{
    try {
        SingleValue v = lastRowFirstColumn(*this, sql, params);
        bool ok = false;
        const double x = v.value.toDouble(&ok);
        // No row, a value that does not convert and an SQL error all give 0.0, so the caller
        // cannot tell them from a stored zero.
        return ok ? x : 0.0;
    } catch (const std::exception &e) {
        logError(QStringLiteral("getQueryFloatValue"), e, sql);
        return 0.0;
    }
}

QString TDB::getQueryStrValue(const QString &sql, const SqlParams &params)
{
    try {
        SingleValue v = lastRowFirstColumn(*this, sql, params);
        if (v.value.isNull())
            return {};
        // Dates are turned into text day first, for display; DateToSql and DatetimeToSql write
        // month first, so this text is not interchangeable with theirs.
        if (v.value.typeId() == QMetaType::QDateTime)
            return v.value.toDateTime().toString(QStringLiteral("dd/MM/yyyy HH:mm:ss"));
        if (v.value.typeId() == QMetaType::QDate)
            return v.value.toDate().toString(QStringLiteral("dd/MM/yyyy"));
        return v.value.toString();
    } catch (const std::exception &e) {
        logError(QStringLiteral("getQueryStrValue"), e, sql);
        return {};
    }
}

TDateTime TDB::getQueryDateValue(const QString &sql, const SqlParams &params)
{
    try {
        SingleValue v = lastRowFirstColumn(*this, sql, params);
        if (v.value.typeId() == QMetaType::QDateTime)
            return TDateTime::fromDateTime(v.value.toDateTime());
        if (v.value.typeId() == QMetaType::QDate)
            return TDateTime::fromDate(v.value.toDate());
        // A column that holds neither a date nor a timestamp, a NULL or an empty result gives the
        // default TDateTime.
        return TDateTime();
    } catch (const std::exception &e) {
        logError(QStringLiteral("getQueryDateValue"), e, sql);
        return TDateTime();
    }
}

QStringList TDB::getQueryStrValues(const QString &sql, const SqlParams &params)
{
    QStringList out;
    try {
        auto ds = getQueryDataset(sql, params);
        // With no row, one empty string per column is returned, so callers can still index by
        // column. After an SQL error the list itself is empty, so its size must be checked first.
        if (ds->isEmpty()) {
            for (int i = 0; i < ds->fields().size(); ++i)
                out << QString();
            return out;
        }
        ds->last();
        for (int i = 0; i < ds->fields().size(); ++i)
            out << ds->value(i).toString();
    } catch (const std::exception &e) {
        logError(QStringLiteral("getQueryStrValues"), e, sql);
    }
    return out;
}

QString TDB::getQueryStrListValue(const QString &sql, bool bSpace, const SqlParams &params)
{
    return getQueryList(sql, params).join(bSpace ? QStringLiteral(", ") : QStringLiteral(","));
}

QStringList TDB::getQueryList(const QString &sql, const SqlParams &params)
{
    QStringList out;
    // Errors are not caught here, unlike in the single-value reads: they reach the caller, also
    // through getQueryStrListValue.
    auto ds = getQueryDataset(sql, params);
    for (ds->first(); !ds->eof(); ds->next())
        out << ds->value(0).toString();
    return out;
}

std::unique_ptr<TQueryItem> TDB::getQueryResult(const QString &sql, bool bUnidirectional, const SqlParams &params)
{
    Q_UNUSED(bUnidirectional); // rows are always read forward; callers copy what they keep
    openDB();
    // Rows are read live from the cursor instead of being copied. Within a snapshot the query must
    // run in that transaction to see the same view; otherwise TQueryItem chooses its own way.
    TSnapshotRead *s = snapshot();
    return std::make_unique<TQueryItem>(FConn, sql, params, s ? &s->transaction() : nullptr);
}

void TDB::releaseQuery(std::unique_ptr<TQueryItem> &item)
{
    item.reset();
}

std::unique_ptr<fb::TFbTransaction> TDB::startTransaction()
{
    openDB();
    // This transaction is separate from the shared one: execSQL and readAll do not run in it, and
    // the caller owns it and must commit it.
    auto t = std::make_unique<fb::TFbTransaction>(FConn);
    t->start();
    return t;
}

void TDB::logError(const QString &where, const std::exception &e, const QString &sql)
{
    const auto *fe = dynamic_cast<const fb::EFbError *>(&e);
    const QString statement = (fe && !fe->sql().isEmpty() ? fe->sql() : sql).simplified();
    const QString head = QStringLiteral("Erreur SQL ignorée dans %1 (SQLCODE %2, code %3) : ")
                             .arg(where)
                             .arg(fe ? fe->sqlcode() : 0)
                             .arg(fe ? fe->gdscode() : 0);
    addDebugMemoLog(head + statement + QStringLiteral(" - ") + maskQuoted(sqlErrorText(e)).simplified());
    // The insert below can fail and bring another error here on the same thread; the flag then
    // stops after the debug log instead of recursing.
    if (tLogging)
        return;
    tLogging = true;
    try {
        // The line is not written through execSQL, which would commit the shared transaction's
        // pending work or, in a keep-open sequence, join it and vanish with its rollback. Only the
        // head and the statement go to LOGS, cut to 250 characters; the engine's text stays in the
        // debug log.
        fb::TFbTransaction tr(FConn);
        tr.execute(QStringLiteral("INSERT INTO LOGS (DATE_HEURE, DESCRIPTION) VALUES (?, ?)"),
                   {SqlDatetime(TDateTime::now()), (head + statement).left(250)});
        tr.commit();
    } catch (const std::exception &e) {
        // the database refuses the log line too: the debug log is all that can be kept
        addDebugMemoLog(QStringLiteral("Ligne non écrite dans LOGS : ") + maskQuoted(sqlErrorText(e)).simplified());
    }
    tLogging = false;
}

TKeepTransactionOpen::TKeepTransactionOpen(TDB &db) : FDb(db)
{
    FDb.openDB();
    // Work begun before the sequence is committed first, so that a later rollback undoes only what
    // the sequence wrote.
    FDb.commitPending();
    FDb.FKeepTransactionOpen = true;
    FDb.FTransaction->start();
}

TKeepTransactionOpen::~TKeepTransactionOpen()
{
    if (FDone)
        return;
    // The flag is lowered before the rollback so that the TDB returns to its usual
    // one-commit-per-write behaviour even if the rollback fails.
    FDb.FKeepTransactionOpen = false;
    try {
        FDb.FTransaction->rollback();
    } catch (const std::exception &e) {
        // a destructor does not raise; the engine drops the work of a transaction it could not end
        FDb.logError(QStringLiteral("TKeepTransactionOpen"), e);
    }
}

void TKeepTransactionOpen::commit()
{
    // If this commit throws, FDone stays false and the destructor still rolls back and lowers the
    // flag.
    FDb.commitPending();
    FDb.FKeepTransactionOpen = false;
    FDone = true;
}

TWholeTransaction::TWholeTransaction(TDB &db)
{
    db.openDB();
    // what the shared transaction holds was begun outside: it does not belong to the whole
    db.commitPending();
    FTransaction = std::make_unique<fb::TFbTransaction>(db.connection());
    // From here the connection reports an enclosing transaction, which makes readerFor and
    // TQueryItem avoid the separate reader.
    FTransaction->startEnclosing();
}

TWholeTransaction::~TWholeTransaction()
{
    try {
        FTransaction->rollback();
    } catch (const std::exception &e) {
        // a destructor does not raise; the engine drops the work of a transaction it could not end
        logSwallowedError(QStringLiteral("TWholeTransaction"), e);
    }
}

void TWholeTransaction::commit()
{
    FTransaction->commit();
}

TSnapshotRead::TSnapshotRead(const TDB &db)
{
    start(db.connection());
}

TSnapshotRead::TSnapshotRead(const TDB *db)
{
    // With a null TDB nothing is started or registered, and reads go on as if this object were not
    // there.
    if (db)
        start(db->connection());
}

TSnapshotRead::TSnapshotRead(const QString &databasePath)
{
    start(threadConnection(databasePath));
}

void TSnapshotRead::start(std::shared_ptr<fb::TFbConnection> conn)
{
    FConn = std::move(conn);
    // A nested snapshot on the same connection keeps FTransaction null; its methods forward to the
    // outer one, and its destructor has nothing to end.
    if (active(FConn.get()))
        return; // the outer one's view serves
    FConn->open();
    FTransaction = std::make_unique<fb::TFbTransaction>(FConn, true, fb::eIsolation::Snapshot);
    // the view is the one of this moment, before any statement runs
    FTransaction->start();
    // Snapshots that own a transaction form a stack per thread, linked through FPrevious; this is
    // why they must be destroyed in reverse order of creation.
    FPrevious = tSnapshots;
    tSnapshots = this;
}

TSnapshotRead::~TSnapshotRead()
{
    if (!FTransaction)
        return;
    tSnapshots = FPrevious;
    FStatements.clear();
    try {
        FTransaction->commit();
    } catch (const std::exception &e) {
        // a destructor does not raise; a read-only transaction that cannot end leaves nothing to lose
        logSwallowedError(QStringLiteral("TSnapshotRead"), e);
    }
}

TSnapshotRead *TSnapshotRead::active(const fb::TFbConnection *conn)
{
    // The search goes from the innermost outwards and compares connections, so snapshots on two
    // database files can be open together without one serving the other's reads.
    for (TSnapshotRead *s = tSnapshots; s; s = s->FPrevious)
        if (s->FConn.get() == conn)
            return s;
    return nullptr;
}

fb::TFbTransaction &TSnapshotRead::transaction()
{
    return FTransaction ? *FTransaction : active(FConn.get())->transaction();
}

fb::TFbStatement &TSnapshotRead::prepare(const QString &sql)
{
    if (!FTransaction)
        return active(FConn.get())->prepare(sql);
    return cachedStatement(FStatements, *FTransaction, sql);
}

TThreadAccessDB::TThreadAccessDB(const QString &path) : FDb(path), FPrevious(iAccessDB)
{
    // FPrevious was taken in the initialiser list, before this assignment, so nested objects each
    // restore the pointer they found.
    iAccessDB = &FDb;
}

TThreadAccessDB::~TThreadAccessDB()
{
    // The pointer is restored before the FDb member is destroyed. Both ends must run on the same
    // thread, as iAccessDB is that thread's own.
    iAccessDB = FPrevious;
}

void createCDSfromDS(const TMemDataset *source, TClientDatasetSGBD *target)
{
    if (!source || !target)
        return;
    target->setFields(source->fields());
    for (const QVariantList r : source->rows())
        target->appendRow(r);
}

// ---------------------------------------------------------------- data module

QString TFormDataModSGBD::getDatabasePathAndFileName()
{
    return GetCommonAppDataDirectoryBdd() + DataModuleDatabaseName();
}

TFormDataModSGBD::TFormDataModSGBD()
{
    FError = false;
    const QString path = getDatabasePathAndFileName();
    // The file is checked first so that a missing database is reported here; iAccessDB then stays
    // null and FError tells the caller.
    if (QFileInfo::exists(path)) {
        iAccessDB = new TDB(path);
    } else {
        MessageDlg(
            QStringLiteral("La base de données %1 n'existe pas : le programme ne peut pas démarrer sans elle.\r\n"
                           "Remettez le fichier en place (ou une copie de sauvegarde de la base de données), "
                           "puis relancez le programme.")
                .arg(path),
            mtError, {mbOK});
        FError = true;
    }
}

TFormDataModSGBD::~TFormDataModSGBD()
{
    // This must run on the thread that built the object: on another one iAccessDB is a different
    // pointer, and the TDB created by the constructor would be left behind.
    delete iAccessDB;
    iAccessDB = nullptr;
}

bool CheckDatabaseConnexion(const std::function<void(int, int)> &progress, TConnexionFailure *failure)
{
    // Without a TDB the answer is false and *failure is left untouched; it is also untouched on
    // success.
    if (!iAccessDB)
        return false;
    constexpr int kAttempts = 6;
    TConnexionFailure f;
    f.path = iAccessDB->localDB();
    for (int attempt = 1; attempt <= kAttempts; ++attempt) {
        if (progress)
            progress(attempt, kAttempts);
        try {
            iAccessDB->openDB();
            // the file opened may be another one than the store shown until now
            notifyResultatsChanged();
            return true;
        } catch (const std::exception &e) {
            // the caller reports the last failure (LOGS is out of reach); each attempt's goes to the debug log,
            // and to the standard error, where a script sees the program waiting
            f.kind = classifyConnexionError(e, f.path);
            f.engineText = sqlErrorText(e);
            const QString line =
                QStringLiteral("Connexion à la base de données, essai %1 : ").arg(attempt) + f.engineText;
            addDebugMemoLog(line);
            qWarning().noquote() << line;
        }
        // A failure that waiting cannot cure ends the loop at once, and no wait follows the sixth
        // attempt: at most five waits of about ten seconds each.
        if (!isRetryableConnexionFailure(f.kind) || attempt == kAttempts)
            break;
        const qint64 failedAt = appClock().tickCount();
        // The wait is cut into steps of 100 ms so that windows keep responding and a stop signal
        // is noticed quickly.
        while (appClock().tickCount() - failedAt <= 9999 && !signalQuitRequested()) {
            appClock().sleep(100);
            appClock().processMessages();
        }
        if (signalQuitRequested()) {
            // The stop request replaces the kind found by the last attempt, while its engine text
            // is kept.
            f.kind = eConnexionFailure::Interrupted;
            break;
        }
    }
    if (failure)
        *failure = f;
    return false;
}

void probeDatabaseEngine(const QString &path)
{
    fb::setupEmbeddedEnvironment(GetCommonAppDataDirectory());
    fb::ConnectionOptions o;
    o.password = databaseAdminPassword();
    // The connection is created directly instead of through threadConnection, so the probe leaves
    // nothing in the shared table for the real attempts to pick up.
    auto conn = fb::TFbConnection::create(path, o);
    try {
        conn->open();
        conn->close();
    } catch (const fb::EFbEngineBlocked &) {
        // Only a blocked engine reaches the caller; returning normally therefore does not mean
        // that the file could be opened.
        throw;
    } catch (const std::exception &e) {
        // a busy or damaged file: the connection attempts say why
        logSwallowedError(QStringLiteral("probeDatabaseEngine"), e);
    }
}

bool closeDatabaseConnexion()
{
    // Having no TDB counts as closed. The result is true whenever the function returns; a failing
    // commit or close shows as an exception.
    if (iAccessDB)
        iAccessDB->closeDB();
    return true;
}
