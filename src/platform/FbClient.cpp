/*
 * Wraps the Firebird client API for database files opened by an engine running inside the process:
 * it prepares the engine's folders and environment, then offers connections, transactions and
 * prepared statements. setupEmbeddedEnvironment has to run before the first attachment, because
 * the engine reads its settings as it starts. Preparing a statement starts its transaction, which
 * in turn opens the connection, so a first use brings up the whole chain. Work on a connection is
 * serialised by its recursive mutex, and a generation number ties a statement to the attachment it
 * was prepared on.
 */
#include "platform/FbClient.h"

#include "platform/FbEngineWait.h"
#include "platform/FbIcuLookup.h"
#include "platform/InterruptionPoints.h"
#include "platform/SaveFile.h"
#include "platform/TSignalQuit.h"

#include <QDate>
#include <QDateTime>
#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTime>

#include <ibase.h>

#include <algorithm>
#include <atomic>
#include <dlfcn.h>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <utility>

namespace fb {

namespace {
// The counter that executed statements report to, or null when nobody counts. The last one
// constructed takes the place of the one before.
std::atomic<TStatementCounter *> gStatementCounter{nullptr};
} // namespace

TStatementCounter::TStatementCounter()
{
    gStatementCounter.store(this, std::memory_order_release);
}

TStatementCounter::~TStatementCounter()
{
    TStatementCounter *self = this;
    // Clears the pointer only while it still names this counter, so that destroying an older
    // counter does not switch off a newer one.
    gStatementCounter.compare_exchange_strong(self, nullptr);
}

void TStatementCounter::add(const QString &sql)
{
    std::lock_guard<std::mutex> g(FMutex);
    ++FCounts[sql];
}

int TStatementCounter::count(const QString &start) const
{
    std::lock_guard<std::mutex> g(FMutex);
    int n = 0;
    // Adds up the texts that begin with start, case-sensitively: 2 runs of "SELECT A" and 3 of
    // "SELECT B" give 5 for "SELECT". An empty start counts everything.
    for (auto it = FCounts.cbegin(); it != FCounts.cend(); ++it)
        if (it.key().startsWith(start))
            n += it.value();
    return n;
}

EFbError::EFbError(const QString &message, long sqlcode, long gdscode, QVector<long> codes, int osError,
                   const QString &sql)
    : std::runtime_error(message.toStdString()), FMessage(message), FSqlCode(sqlcode), FGdsCode(gdscode),
      FCodes(std::move(codes)), FOsError(osError), FSql(sql)
{
}

namespace {

const char *const kDebianRoot = "/usr/lib/x86_64-linux-gnu/firebird/3.0";

// The engine codes and the system error of a status vector, so that callers
// can tell a busy file from a damaged one without reading English texts.
void statusCodes(const ISC_STATUS *status, QVector<long> *codes, int *osError)
{
    // The vector is a run of kinds, each followed by its arguments, up to isc_arg_end. Skipping
    // the right number of arguments is what keeps the walk aligned on the kinds.
    for (const ISC_STATUS *p = status; *p != isc_arg_end;) {
        const ISC_STATUS kind = *p++;
        switch (kind) {
        case isc_arg_gds:
        case isc_arg_warning:
            // A zero code means no error and is not collected.
            if (*p)
                codes->append(long(*p));
            ++p;
            break;
        case isc_arg_unix:
            *osError = int(*p++);
            break;
        case isc_arg_cstring:
            // A counted string takes two slots, its length and its address, where the other kinds
            // take one.
            p += 2;
            break;
        default: // one argument: a string, a number or another system's code
            ++p;
            break;
        }
    }
}

// Turns a failed status vector into an EFbError carrying the engine's message lines, the SQL code,
// the primary engine code, the whole list of codes and the system error if there is one.
[[noreturn]] void raise(const ISC_STATUS *status, const QString &sql = {})
{
    QStringList parts;
    char buf[1024];
    // fb_interpret moves this pointer along the vector, so a copy is used and status still points
    // to the start for the codes read below.
    const ISC_STATUS *p = status;
    while (fb_interpret(buf, sizeof buf, &p) > 0)
        parts << QString::fromUtf8(buf);
    const long sqlcode = isc_sqlcode(status);
    // Slot 0 holds the kind of the first entry and slot 1 its engine code.
    const long gds = status[1];
    QString msg = parts.join(QStringLiteral("\n"));
    if (msg.isEmpty())
        msg = QStringLiteral("Erreur Firebird %1").arg(gds);
    QVector<long> codes;
    int osError = 0;
    statusCodes(status, &codes, &osError);
    throw EFbError(msg, sqlcode, gds, codes, osError, sql);
}

bool isFirebirdRoot(const QString &dir)
{
    return !dir.isEmpty() && QFileInfo::exists(dir + QStringLiteral("/plugins"));
}

// The file the dynamic linker loaded the client library from.
QString loadedClientLibrary()
{
    Dl_info info;
    // Asks which loaded module contains isc_attach_database, which gives the library really in use
    // rather than one guessed from a search path.
    if (dladdr(reinterpret_cast<void *>(&isc_attach_database), &info) == 0 || !info.dli_fname)
        return {};
    return QFile::decodeName(info.dli_fname);
}

// "3.0" from "LI-V6.3.11.33637 Firebird 3.0" (the major and minor numbers
// the client library reports are those of the older API it follows).
QString clientVersion()
{
    char text[256] = {};
    isc_get_client_version(text);
    const QString s = QString::fromLatin1(text);
    // The version is what follows the last "Firebird ", whose length is the 9 skipped below; a
    // text without that word is taken as 3.0.
    const qsizetype at = s.lastIndexOf(QLatin1String("Firebird "));
    return at < 0 ? QStringLiteral("3.0") : s.mid(at + 9).trimmed();
}

void linkInto(const QString &target, const QString &link)
{
    QFileInfo fi(link);
    // A link that is already right is left alone, so other programs using the same folder do not
    // see it vanish for a moment.
    if (fi.isSymLink() && fi.symLinkTarget() == target)
        return;
    // QFile::link does not replace an existing name, so an outdated link has to go first.
    QFile::remove(link);
    QFile::link(target, link);
}

void writeIfDifferent(const QString &file, const QByteArray &content)
{
    QFile f(file);
    // A file that is missing or cannot be read fails this test and is written anew.
    if (f.open(QIODevice::ReadOnly) && f.readAll() == content)
        return;
    f.close();
    // replaced whole: another process starting at the same time never reads half a file
    QString error;
    // A failed write is only logged, and the start goes on.
    if (!saveFile(file, content, &error))
        qWarning().noquote() << error;
}

std::once_flag gEnvOnce;
TEngineFolderFault gFolderFault;

// The first of the engine's folders that cannot be used, made when missing.
TEngineFolderFault checkEngineFolders(const QStringList &folders)
{
    for (const QString &folder : folders) {
        // The result of mkpath is not read: the tests below detect a folder that could not be
        // made. The loop stops at the first fault, so parents should be listed before the folders
        // inside them.
        QDir().mkpath(folder);
        const QFileInfo fi(folder);
        if (fi.exists() && !fi.isDir())
            return {TEngineFolderFault::NotAFolder, folder};
        if (!fi.isDir() || !fi.isWritable())
            return {TEngineFolderFault::NotWritable, folder};
    }
    return {};
}

// Every program of a data folder holds a shared lock on this file from before its engine starts until it
// ends. A program that takes it alone knows that what the lock folder holds was left by programs that have
// ended, perhaps killed while they held one of the engine's shared mutexes: it clears the folder, which the
// engine then builds anew, rather than wait on a mutex nobody will release.
void claimEngineFolder(const QString &root, const QString &lock)
{
    const QByteArray name = QFile::encodeName(QDir(root).filePath(QStringLiteral("programmes.lock")));
    // O_CLOEXEC keeps the descriptor out of programs launched by this one; an inherited copy would
    // go on holding the lock after this program had ended.
    const int fd = ::open(name.constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0660);
    if (fd < 0) {
        qWarning("Verrou des programmes %s impossible à ouvrir : %s", name.constData(), std::strerror(errno));
        return;
    }
    // The attempt does not wait: if another program holds its shared lock, it fails at once and
    // the lock folder is left as it is. A success is turned into a shared lock further down, so
    // that others can start too.
    if (::flock(fd, LOCK_EX | LOCK_NB) == 0) {
        // a program started by hand on the same folder (an engine tool) holds no lock of ours: its maps tell
        if (lockFolderUsers(lock).isEmpty()) {
            const QDir folder(lock);
            for (const QString &file : folder.entryList(QDir::Files | QDir::Hidden))
                QFile::remove(folder.filePath(file));
        }
    }
    // kept for the program's life: the descriptor is never closed
    while (::flock(fd, LOCK_SH) != 0 && errno == EINTR) {
    }
}
// The page cache suits championships of thousands of entries.
QByteArray gEngineSettings = "DefaultDbCachePages = 2048\n";

// ISC dates are days since 17 November 1858.
const QDate kIscEpoch(1858, 11, 17);

} // namespace

// Searches around the client library for two layouts: <root>/lib/libfbclient.so, and a
// firebird/<version> folder beside the library. The first candidate that has a plugins entry wins.
// When none has, the Debian path is returned without checking that it exists.
QString installedFirebirdRoot(const QString &clientLibrary)
{
    const QString library = clientLibrary.isEmpty() ? loadedClientLibrary() : clientLibrary;
    if (!library.isEmpty()) {
        const QString version = clientVersion();
        // Both the path as linked and the file behind its symbolic links.
        for (const QString &file : {library, QFileInfo(library).canonicalFilePath()}) {
            if (file.isEmpty())
                continue;
            const QDir dir = QFileInfo(file).absoluteDir();
            if (dir.dirName() == QLatin1String("lib")) { // <root>/lib/libfbclient.so
                // Goes up one level: /opt/firebird/lib gives /opt/firebird.
                QString root = QFileInfo(dir.absolutePath()).absolutePath();
                if (isFirebirdRoot(root))
                    return root;
            }
            // A library in /usr/lib/x86_64-linux-gnu with version 3.0 leads to
            // /usr/lib/x86_64-linux-gnu/firebird/3.0.
            QString multiarch = dir.absoluteFilePath(QStringLiteral("firebird/") + version);
            if (isFirebirdRoot(multiarch))
                return multiarch;
        }
    }
    return QString::fromLatin1(kDebianRoot);
}

TEngineFolderFault engineFolderFault()
{
    return gFolderFault;
}

// Replaces the default lines as a whole, including the cache size. It has an effect only before
// setupEmbeddedEnvironment, which writes these lines into firebird.conf.
void setEngineSettings(const QByteArray &lines)
{
    gEngineSettings = lines;
}

void setupEmbeddedEnvironment(const QString &dataFolder)
{
    // The steps run once per process; a later call does nothing, even with another data folder.
    std::call_once(gEnvOnce, [&] {
        const QString root = QDir(dataFolder).filePath(QStringLiteral("Firebird"));
        const QString lock = QDir(root).filePath(QStringLiteral("lock"));
        gFolderFault = checkEngineFolders({root, lock});
        // Has to come before any engine start in this process, since the lock folder may be
        // emptied here and the engine keeps its shared files in it.
        claimEngineFolder(root, lock);
        const QString sys = installedFirebirdRoot();
        icuLookupFolder(); // decided before the engine looks for ICU
        // The three links make the private root look like an installation, while its configuration
        // files remain the program's own.
        linkInto(sys + QStringLiteral("/plugins"), root + QStringLiteral("/plugins"));
        linkInto(sys + QStringLiteral("/intl"), root + QStringLiteral("/intl"));
        linkInto(sys + QStringLiteral("/firebird.msg"), root + QStringLiteral("/firebird.msg"));
        writeIfDifferent(root + QStringLiteral("/plugins.conf"),
                         "Plugin = UDR {\n\tModule = $(dir_plugins)/udr_engine\n\tConfig = UDR_config\n}\n"
                         "Config = UDR_config {\n\tpath = $(dir_plugins)/udr\n}\n");
        // SuperClassic lets up to six instances of the program share one file.
        writeIfDifferent(root + QStringLiteral("/firebird.conf"), QByteArray("ServerMode = SuperClassic\n"
                                                                             "Providers = Engine12\n"
                                                                             "UdfAccess = None\n") +
                                                                      gEngineSettings);
        // FIREBIRD sends the engine to the configuration written above, and FIREBIRD_LOCK to the
        // folder claimed earlier. Programs launched from here inherit both.
        qputenv("FIREBIRD", QFile::encodeName(root));
        qputenv("FIREBIRD_LOCK", QFile::encodeName(lock));
        qputenv("FIREBIRD_MSG", QFile::encodeName(root));
    });
}

// ---------------------------------------------------------------- connection

TFbConnection::TFbConnection(const QString &path, const ConnectionOptions &opts) : FPath(path), FOpts(opts) {}

// Hands the connection out under a shared_ptr from the start, because transactions take a share of
// it and so keep it alive.
std::shared_ptr<TFbConnection> TFbConnection::create(const QString &path, const ConnectionOptions &opts)
{
    return std::shared_ptr<TFbConnection>(new TFbConnection(path, opts));
}

TFbConnection::~TFbConnection()
{
    try {
        close();
        // The reader's statements refer to the reader transaction, so they go before it. The
        // transaction is destroyed in this body because its own destructor still locks this
        // connection and unregisters from it.
        FReaderStatements.clear();
        FReader.reset();
    } catch (const std::exception &e) {
        // a destructor does not raise; no transaction is left (each keeps the connection alive), only the detach failed
        qWarning("~TFbConnection : détachement refusé : %s", e.what());
    } catch (...) {
        qWarning("~TFbConnection : détachement refusé");
    }
}

// An item is a tag, one length byte and the value, so a value must not exceed 255 bytes.
static void addDpbText(QByteArray &dpb, char tag, const QByteArray &v)
{
    dpb.append(tag);
    dpb.append(char(v.size()));
    dpb.append(v);
}

// Four bytes, least significant first, as the engine reads numbers of a DPB.
static void addDpbInt(QByteArray &dpb, char tag, int v)
{
    dpb.append(tag);
    dpb.append(char(4));
    // A page size of 8192 (0x2000) is written as the bytes 00 20 00 00.
    for (int i = 0; i < 4; ++i)
        dpb.append(char((v >> (8 * i)) & 0xff));
}

static QByteArray makeDpb(const ConnectionOptions &opts)
{
    QByteArray dpb;
    // The version byte has to open the block; the items follow it in any order.
    dpb.append(char(isc_dpb_version1));
    addDpbText(dpb, char(isc_dpb_user_name), opts.user.toUtf8());
    // An empty password is left out altogether rather than sent as an empty item.
    if (!opts.password.isEmpty())
        addDpbText(dpb, char(isc_dpb_password), opts.password.toUtf8());
    addDpbText(dpb, char(isc_dpb_lc_ctype), opts.charset.toUtf8());
    // A negative value leaves the database's own setting untouched, 0 turns forced writes off and
    // a positive value turns them on.
    if (opts.forcedWrites >= 0) {
        dpb.append(char(isc_dpb_force_write));
        dpb.append(char(1));
        dpb.append(char(opts.forcedWrites ? 1 : 0));
    }
    return dpb;
}

void TFbConnection::createDatabase(const QString &path, int pageSize, const ConnectionOptions &opts)
{
    // The path goes between quotes in the SQL text below, where a quote of its own would end the
    // literal.
    if (path.contains(QLatin1Char('\'')))
        throw EFbError(QStringLiteral("Chemin de base de données invalide : %1").arg(path));
    const QByteArray sql = QStringLiteral("CREATE DATABASE '%1' USER '%2' PAGE_SIZE %3 DEFAULT CHARACTER SET UTF8")
                               .arg(path, opts.user)
                               .arg(pageSize)
                               .toUtf8();
    // The call holds its own copy of the text and does not depend on this frame's variables.
    runEngineCall([sql] {
        ISC_STATUS_ARRAY st;
        isc_db_handle db = 0;
        isc_tr_handle tr = 0;
        // CREATE DATABASE starts with null handles and itself attaches to the new file, setting
        // db. That attachment is detached below, so the file is created but not left open.
        const ISC_STATUS failed = isc_dsql_execute_immediate(st, &db, &tr, 0, sql.constData(), 3, nullptr);
        reclaimSignalQuit();
        if (failed)
            raise(st);
        isc_detach_database(st, &db);
    });
}

// Does nothing on an open connection, so start() and readerStatement can call it each time. After
// a close it attaches again, under a new generation.
void TFbConnection::open()
{
    std::lock_guard<std::recursive_mutex> g(FMutex);
    if (FHandle)
        return;
    // Tested here so that a missing file gives a message naming it rather than an engine error.
    if (!QFileInfo::exists(FPath))
        throw EFbError(QStringLiteral("La base de données %1 n'existe pas : vérifiez le nom et le dossier du fichier.")
                           .arg(FPath));
    attach(makeDpb(FOpts), false);
}

// Creates the file and stays attached to it. Both an existing file and a connection already open
// are refused.
void TFbConnection::openNew(int pageSize)
{
    std::lock_guard<std::recursive_mutex> g(FMutex);
    if (FHandle || QFileInfo::exists(FPath))
        throw EFbError(QStringLiteral("Le fichier %1 existe déjà.").arg(FPath));
    QByteArray dpb = makeDpb(FOpts);
    addDpbText(dpb, char(isc_dpb_set_db_charset), "UTF8");
    addDpbInt(dpb, char(isc_dpb_page_size), pageSize);
    addDpbInt(dpb, char(isc_dpb_sql_dialect), 3);
    attach(dpb, true);
}

void TFbConnection::attach(const QByteArray &dpb, bool create)
{
    const QByteArray p = QFile::encodeName(FPath);
    // The handle comes back through memory shared with the call, and the other inputs are captured
    // by value. FHandle is set only after success, so a failed attach leaves the connection
    // closed.
    auto attached = std::make_shared<isc_db_handle>(0);
    runEngineCall([dpb, p, attached, create] {
        ISC_STATUS_ARRAY st;
        isc_db_handle h = 0;
        const ISC_STATUS failed =
            create ? isc_create_database(st, 0, p.constData(), &h, short(dpb.size()), dpb.constData(), 0)
                   : isc_attach_database(st, 0, p.constData(), &h, short(dpb.size()), dpb.constData());
        // Placed before the check so that it runs whether the attach succeeded or failed.
        reclaimSignalQuit();
        if (failed)
            raise(st);
        *attached = h;
    });
    FHandle = *attached;
    // Marks statements prepared on an earlier attachment as unusable, although the connection is
    // open again.
    ++FGeneration;
}

// The order matters: cached statements are released, then the transactions are ended, then the
// attachment is dropped, because the engine refuses to detach while transactions are active.
void TFbConnection::close()
{
    std::lock_guard<std::recursive_mutex> g(FMutex);
    if (!FHandle)
        return;
    // work left open by code that an exception is leaving was never meant to be kept
    const bool commit = std::uncaught_exceptions() == 0;
    FReaderStatements.clear(); // freed while the attachment is there; one still read is freed by its last user
    for (TFbTransaction *t : FTransactions)
        t->endOnClose(commit);
    const isc_db_handle handle = FHandle;
    // Cleared before the detach, so that the connection counts as closed even if the detach fails,
    // and a second close does nothing.
    FHandle = 0;
    runEngineCall([handle] {
        ISC_STATUS_ARRAY st;
        isc_db_handle h = handle;
        if (isc_detach_database(st, &h))
            raise(st);
    });
}

// Decides from the text alone whether a query may go to the shared read-only transaction. Anything
// that does not begin with SELECT or WITH is refused, a leading SQL comment included.
bool TFbConnection::readerMayRun(const QString &sql)
{
    const QStringView text = QStringView(sql).trimmed();
    if (!text.startsWith(QLatin1String("SELECT"), Qt::CaseInsensitive) &&
        !text.startsWith(QLatin1String("WITH"), Qt::CaseInsensitive))
        return false;
    // The answers to these depend on the transaction that asks, so they must not come from the
    // reader. The words are sought anywhere, even inside a literal; a chance match merely refuses
    // the reader.
    for (const char *word : {"MON$", "CURRENT_TRANSACTION", "USER_TRANSACTION"})
        if (text.contains(QLatin1String(word), Qt::CaseInsensitive))
            return false;
    return true;
}

// Gives a statement prepared in the connection's read-only transaction, reusing the kept one when
// nobody else holds it. A prepared statement has a single cursor, so while the kept one is being
// read a second is prepared for the same text.
std::shared_ptr<TFbStatement> TFbConnection::readerStatement(const QString &sql)
{
    std::lock_guard<std::recursive_mutex> g(FMutex);
    open();
    if (!FReader)
        // owned by the connection: the transaction's handle on it must not keep it alive
        FReader = std::make_unique<TFbTransaction>(std::shared_ptr<TFbConnection>(std::shared_ptr<void>(), this), true);
    // Committing would close the cursors still being read, so the renewal waits until no reader
    // statement is held outside, and the stale flag stays set until then.
    if (FReaderStale && FReader->isActive() && !readerInUse()) {
        // A read-committed transaction collects only the garbage older than its own start: after a write
        // here, the next read starts a new one, so that reads go on collecting what the writes leave.
        FReader->commit();
        FReaderStale = false;
    }
    if (auto kept = FReaderStatements.find(sql)) {
        if (kept.use_count() <= 2) // the cache's and this one
            return kept;
        auto apart = std::make_shared<TFbStatement>(*FReader, sql); // the kept one is being read
        // Remembered through a weak pointer: readerInUse can see that it is still held, yet the
        // list does not keep it alive.
        FReaderApart.push_back(apart);
        return apart;
    }
    auto st = std::make_shared<TFbStatement>(*FReader, sql);
    if (st->isPlainSelect()) // any other is run elsewhere by the caller: not kept, never run in the reader
        FReaderStatements.keep(sql, st);
    return st;
}

bool TFbConnection::readerInUse()
{
    if (FReaderStatements.heldElsewhere())
        return true;
    // Drops the statements that are finished with, so that the list does not grow and an empty
    // list means none is still held.
    std::erase_if(FReaderApart, [](const std::weak_ptr<TFbStatement> &w) { return w.expired(); });
    return !FReaderApart.empty();
}

bool TFbConnection::isOpen() const
{
    return FHandle != 0;
}

// The list holds bare pointers. They stay valid because a transaction registers in its constructor
// and unregisters in its destructor.
void TFbConnection::registerTransaction(TFbTransaction *t)
{
    std::lock_guard<std::recursive_mutex> g(FMutex);
    if (!FTransactions.contains(t))
        FTransactions.append(t);
}

void TFbConnection::unregisterTransaction(TFbTransaction *t)
{
    std::lock_guard<std::recursive_mutex> g(FMutex);
    FTransactions.removeAll(t);
}

// ---------------------------------------------------------------- statement cache

std::shared_ptr<TFbStatement> TStatementCache::find(const QString &sql)
{
    // The list is kept in order of last use: a hit moves to the front, so the entry at the back is
    // the one unused for longest.
    for (auto it = FKept.begin(); it != FKept.end(); ++it) {
        if (it->first != sql)
            continue;
        // A statement from an earlier attachment is dropped and reported as not found, which makes
        // the caller prepare a new one.
        if (!it->second->isUsable()) {
            FKept.erase(it);
            return nullptr;
        }
        // splice moves the node itself, so the statement's use count, which readerStatement tests,
        // is not changed.
        if (it != FKept.begin())
            FKept.splice(FKept.begin(), FKept, it);
        return FKept.front().second;
    }
    return nullptr;
}

void TStatementCache::keep(const QString &sql, std::shared_ptr<TFbStatement> st)
{
    // The text must not be kept already, as duplicates are not looked for. With a limit of 2, a
    // third text pushes out the least recently used one, which lives on while someone still holds
    // it.
    FKept.emplace_front(sql, std::move(st));
    if (FKept.size() > FLimit)
        FKept.pop_back();
}

bool TStatementCache::heldElsewhere() const
{
    // The cache accounts for one use, so a count above 1 means that someone outside holds the
    // statement.
    return std::any_of(FKept.cbegin(), FKept.cend(), [](const auto &kept) { return kept.second.use_count() > 1; });
}

// ---------------------------------------------------------------- transaction

TFbTransaction::TFbTransaction(std::shared_ptr<TFbConnection> conn, bool readOnly, eIsolation isolation)
    : FConn(std::move(conn)), FReadOnly(readOnly), FIsolation(isolation)
{
    // Only registers: the engine's transaction begins at start(), which preparing or executing a
    // statement calls.
    FConn->registerTransaction(this);
}

TFbTransaction::~TFbTransaction()
{
    try {
        // Whatever was not committed is undone; after a commit the handle is 0 and this does
        // nothing.
        rollback();
    } catch (const std::exception &e) {
        // a destructor does not raise; the engine drops the work of a transaction that was never committed
        qWarning("~TFbTransaction : annulation refusée : %s", e.what());
    } catch (...) {
        qWarning("~TFbTransaction : annulation refusée");
    }
    // Stands outside the try so that it is done even when the rollback fails; otherwise the
    // connection would keep a pointer to a destroyed object.
    FConn->unregisterTransaction(this);
}

// Does nothing when already active. Otherwise it opens the connection if needed, then either joins
// the enclosing transaction or begins one of its own.
void TFbTransaction::start()
{
    std::lock_guard<std::recursive_mutex> g(FConn->mutex());
    if (FHandle)
        return;
    FConn->open();
    // A joined transaction borrows the handle of the enclosing one. No engine transaction is
    // started, and its own isolation and read-only mode have no effect.
    if (TFbTransaction *enclosing = FConn->FEnclosing; enclosing && enclosing != this) {
        FHandle = enclosing->FHandle;
        FJoined = enclosing;
        return;
    }
    // Read committed, waiting at most 10 s for a lock held by another post.
    const char readCommitted[] = {char(isc_tpb_version3),
                                  char(FReadOnly ? isc_tpb_read : isc_tpb_write),
                                  char(isc_tpb_read_committed),
                                  char(isc_tpb_rec_version),
                                  char(isc_tpb_wait),
                                  char(isc_tpb_lock_timeout),
                                  1,
                                  10};
    // Snapshot: reads see the database as it was when the transaction started. The lock timeout is
    // written as a tag, a length of 1 and the value 10, in seconds.
    const char snapshot[] = {char(isc_tpb_version3),
                             char(FReadOnly ? isc_tpb_read : isc_tpb_write),
                             char(isc_tpb_concurrency),
                             char(isc_tpb_wait),
                             char(isc_tpb_lock_timeout),
                             1,
                             10};
    const bool rc = FIsolation == eIsolation::ReadCommitted;
    ISC_STATUS_ARRAY st;
    isc_tr_handle h = 0;
    if (isc_start_transaction(st, &h, 1, FConn->handle(), short(rc ? sizeof readCommitted : sizeof snapshot),
                              rc ? readCommitted : snapshot))
        raise(st);
    FHandle = h;
}

// From here until this transaction ends, others started on the connection join it. Those that were
// already active keep their own handles. Only one transaction may enclose at a time.
void TFbTransaction::startEnclosing()
{
    std::lock_guard<std::recursive_mutex> g(FConn->mutex());
    if (FConn->FEnclosing)
        throw EFbError(QStringLiteral("Une transaction englobe déjà les autres sur cette connexion."));
    start();
    FSpoiled = false;
    FConn->FEnclosing = this;
}

// Ends the enclosing role and clears the handles borrowed from it, which would otherwise name a
// transaction that is over. A later start() on a joined transaction then begins afresh.
void TFbTransaction::releaseJoined()
{
    if (FConn->FEnclosing != this)
        return;
    FConn->FEnclosing = nullptr;
    for (TFbTransaction *t : std::as_const(FConn->FTransactions))
        if (t->FJoined == this) {
            t->FHandle = 0;
            t->FJoined = nullptr;
        }
}

void TFbTransaction::commit()
{
    std::lock_guard<std::recursive_mutex> g(FConn->mutex());
    if (!FHandle)
        return;
    // A joined commit only lets go of the handle: its writes are kept or lost with the enclosing
    // transaction.
    if (FJoined) {
        FHandle = 0;
        FJoined = nullptr;
        return;
    }
    // A joined part was rolled back while its writes remained in this transaction, so committing
    // would keep half of the work. Everything is undone and the caller is told by the exception.
    if (FSpoiled) {
        rollback();
        throw EFbError(QStringLiteral("Une partie de l'écriture a échoué : rien n'a été enregistré."));
    }
    interruptionPoint("transaction.commit");
    ISC_STATUS_ARRAY st;
    // When the commit fails the handle is kept, so the transaction is still active and can be
    // rolled back.
    if (isc_commit_transaction(st, &FHandle))
        raise(st);
    FHandle = 0;
    // Tells readerStatement to renew its read transaction at the next opportunity.
    if (!FReadOnly)
        FConn->FReaderStale = true;
    releaseJoined();
    interruptionPoint("transaction.committed");
}

void TFbTransaction::rollback()
{
    std::lock_guard<std::recursive_mutex> g(FConn->mutex());
    if (!FHandle)
        return;
    if (FJoined) {
        // what it wrote cannot be taken out of the enclosing transaction alone
        if (!FReadOnly)
            FJoined->FSpoiled = true;
        FHandle = 0;
        FJoined = nullptr;
        return;
    }
    ISC_STATUS_ARRAY st;
    // The handle is cleared and the joined transactions released before the engine is called, so
    // that a failing rollback still leaves them all inactive.
    isc_tr_handle h = FHandle;
    FHandle = 0;
    releaseJoined();
    if (isc_rollback_transaction(st, &h))
        raise(st);
}

// Called by close() under the connection's mutex. It raises nothing, so that one refusal does not
// keep the remaining transactions from being ended before the detach.
void TFbTransaction::endOnClose(bool commit)
{
    if (!FHandle)
        return;
    if (FJoined) {
        FHandle = 0;
        FJoined = nullptr;
        return;
    }
    ISC_STATUS_ARRAY st;
    // The commit is tried only when wanted and not spoiled; if it is refused, the rollback
    // follows.
    if (!commit || FSpoiled || isc_commit_transaction(st, &FHandle))
        isc_rollback_transaction(st, &FHandle);
    FHandle = 0;
    releaseJoined();
}

bool TFbTransaction::isActive() const
{
    return FHandle != 0;
}

// Prepares, runs and frees a statement for a single use. It starts the transaction if needed but
// leaves the commit to the caller.
int TFbTransaction::execute(const QString &sql, const Params &params)
{
    TFbStatement s(*this, sql);
    s.execute(params);
    return s.affectedRows();
}

// ---------------------------------------------------------------- statement

namespace {

// Owns an engine descriptor array together with the value buffers and null flags that its entries
// point to. It must not be copied, as two copies would free the same block.
struct SqlDa {
    XSQLDA *da = nullptr;
    QVector<QByteArray> buffers;
    QVector<short> nulls;

    explicit SqlDa(int n = 1) { alloc(n); }
    ~SqlDa() { std::free(da); }
    void alloc(int n)
    {
        std::free(da);
        if (n < 1)
            n = 1;
        da = static_cast<XSQLDA *>(std::calloc(1, XSQLDA_LENGTH(n)));
        da->version = SQLDA_VERSION1;
        // sqln is the room available, while the engine sets sqld to the number of entries it
        // needs. Comparing the two tells whether to allocate and describe again.
        da->sqln = short(n);
    }
    void bindBuffers()
    {
        // Sized once before the loop, because growing nulls later would move the flags whose
        // addresses are stored in sqlind.
        buffers.resize(da->sqld);
        nulls.resize(da->sqld);
        for (int i = 0; i < da->sqld; ++i) {
            XSQLVAR &v = da->sqlvar[i];
            // The low bit of sqltype only says that the value may be null, so it is masked before
            // types are compared.
            const int t = v.sqltype & ~1;
            int len = v.sqllen;
            // A varying text is preceded by a two-byte length: a sqllen of 40 needs 42 bytes, to
            // which one spare byte is added.
            if (t == SQL_VARYING)
                len += 2;
            buffers[i] = QByteArray(len + 1, '\0');
            v.sqldata = buffers[i].data();
            nulls[i] = 0;
            v.sqlind = &nulls[i];
            v.sqltype |= 1; // every column may be null
        }
    }
};

QDateTime fromIscTimestamp(const ISC_TIMESTAMP &ts)
{
    const QDate d = kIscEpoch.addDays(ts.timestamp_date);
    // The engine counts ten-thousandths of a second: one hour is 36,000,000 units, hence 3,600,000
    // ms. Anything finer than a millisecond is lost.
    const QTime t = QTime::fromMSecsSinceStartOfDay(int(ts.timestamp_time / 10));
    return QDateTime(d, t);
}

// Takes the date and the time as they stand, without converting between time zones.
ISC_TIMESTAMP toIscTimestamp(const QDateTime &dt)
{
    ISC_TIMESTAMP ts;
    ts.timestamp_date = ISC_DATE(kIscEpoch.daysTo(dt.date()));
    ts.timestamp_time = ISC_TIME(dt.time().msecsSinceStartOfDay()) * 10;
    return ts;
}

// The subtype of a text column carries its character set in the low byte and the collation above
// it.
int bytesPerChar(const XSQLVAR &v)
{
    // Character set 4 is UTF8 (4 bytes a character), 3 UNICODE_FSS (3); others one byte.
    const int cs = v.sqlsubtype & 0xFF;
    if (cs == 4)
        return 4;
    if (cs == 3)
        return 3;
    return 1;
}

// Cuts a text to what the column can hold instead of letting the write fail: its characters as the engine counts
// them (a character outside the first plane is one, though two code units here).
QByteArray cutToColumn(const QString &s, const XSQLVAR &v)
{
    const int t = v.sqltype & ~1;
    // For any other column type the text is passed whole and left to the server to convert.
    if (t != SQL_VARYING && t != SQL_TEXT)
        return s.toUtf8();
    // sqllen counts bytes: a VARCHAR(10) in UTF8 has 40, and 40 / 4 gives back its 10 characters.
    QString cut = firstCodePoints(s, v.sqllen / bytesPerChar(v));
    QByteArray u = cut.toUtf8();
    while (u.size() > v.sqllen) { // only for one-byte sets with non-ASCII text
        cut.chop(1);
        u = cut.toUtf8();
    }
    return u;
}

} // namespace

qsizetype codePointCount(const QString &s)
{
    // Starts from the code units and takes one off for each surrogate pair: a letter followed by
    // an emoji is 3 units and 2 characters. A lone surrogate counts as one.
    qsizetype n = s.size();
    for (qsizetype i = 0; i + 1 < s.size(); ++i)
        if (s.at(i).isHighSurrogate() && s.at(i + 1).isLowSurrogate())
            --n;
    return n;
}

QString firstCodePoints(const QString &s, qsizetype n)
{
    // There are never more characters than code units, so a text this short needs no count.
    if (s.size() <= n)
        return s;
    // Steps over a surrogate pair in one go so that it is not split: for a letter and then an
    // emoji with n = 2, units goes from 0 to 1, then to 3.
    qsizetype units = 0;
    for (qsizetype points = 0; units < s.size() && points < n; ++points)
        units += units + 1 < s.size() && s.at(units).isHighSurrogate() && s.at(units + 1).isLowSurrogate() ? 2 : 1;
    return s.left(units);
}

// State of one prepared statement. The engine reads parameters through addresses inside inData and
// inNulls, so these must stay in place until the execution is over.
struct TFbStatement::Impl {
    isc_stmt_handle stmt = 0;
    SqlDa in;
    SqlDa out;
    int stmtType = 0;
    bool cursorOpen = false;
    QVector<QByteArray> inData;
    QVector<short> inNulls;
    QVector<ISC_QUAD> blobIds;
    QVector<XSQLVAR> described; // input slots as the server described them
    quint64 generation = 0;     // of the attachment the statement was prepared on
    QString sql;                // for the errors it raises
};

// Prepares the text, then asks the engine for the output columns, the parameters and the kind of
// statement. The transaction is held by reference and must outlive the statement.
TFbStatement::TFbStatement(TFbTransaction &tr, const QString &sql) : d(new Impl), FTr(tr)
{
    d->sql = sql;
    auto conn = FTr.connection();
    std::lock_guard<std::recursive_mutex> g(conn->mutex());
    FTr.start();
    // Read after start(), which may have attached the database and so changed the generation.
    d->generation = conn->generation();
    ISC_STATUS_ARRAY st;
    if (isc_dsql_allocate_statement(st, conn->handle(), &d->stmt))
        raise(st, d->sql);
    const QByteArray text = sql.toUtf8();
    if (isc_dsql_prepare(st, FTr.handle(), &d->stmt, 0, text.constData(), 3, d->out.da)) {
        ISC_STATUS_ARRAY st2;
        // A second vector keeps the prepare error intact for raise. The handle is freed here
        // because a destructor does not run when its constructor throws.
        isc_dsql_free_statement(st2, &d->stmt, DSQL_drop);
        raise(st, d->sql);
    }
    // The descriptor starts with room for one column. A query of 5 columns reports sqld 5 against
    // sqln 1, so it is enlarged and described a second time.
    if (d->out.da->sqld > d->out.da->sqln) {
        d->out.alloc(d->out.da->sqld);
        if (isc_dsql_describe(st, &d->stmt, 3, d->out.da))
            raise(st, d->sql);
    }
    // Needs the final description, since the buffers are sized from it; the same buffers then
    // receive every fetched row.
    d->out.bindBuffers();
    for (int i = 0; i < d->out.da->sqld; ++i) {
        const XSQLVAR &v = d->out.da->sqlvar[i];
        Column c;
        // The alias is what callers look columns up by. The engine gives its length, as the array
        // need not end with a zero.
        c.name = QString::fromUtf8(v.aliasname, v.aliasname_length);
        c.type = short(v.sqltype & ~1);
        c.subType = v.sqlsubtype;
        c.scale = v.sqlscale;
        c.length = v.sqllen;
        FColumns.append(c);
    }
    if (isc_dsql_describe_bind(st, &d->stmt, 3, d->in.da))
        raise(st, d->sql);
    if (d->in.da->sqld > d->in.da->sqln) {
        d->in.alloc(d->in.da->sqld);
        if (isc_dsql_describe_bind(st, &d->stmt, 3, d->in.da))
            raise(st, d->sql);
    }
    // Kept aside because execute() overwrites the type, scale and length of these slots according
    // to the values it is given.
    for (int i = 0; i < d->in.da->sqld; ++i)
        d->described.append(d->in.da->sqlvar[i]);
    char item = isc_info_sql_stmt_type;
    char info[16];
    if (isc_dsql_sql_info(st, &d->stmt, 1, &item, sizeof info, info))
        raise(st, d->sql);
    // The reply is the item code in one byte, the length of the value in two, then the value,
    // hence the offsets 1 and 3.
    const auto len = short(isc_vax_integer(info + 1, 2));
    d->stmtType = int(isc_vax_integer(info + 3, len));
}

TFbStatement::~TFbStatement()
{
    auto conn = FTr.connection();
    std::lock_guard<std::recursive_mutex> g(conn->mutex());
    // A handle disappears with its attachment, so it is freed only while the attachment that
    // prepared the statement is still the current one.
    if (d->stmt && conn->isOpen() && conn->generation() == d->generation) {
        ISC_STATUS_ARRAY st;
        isc_dsql_free_statement(st, &d->stmt, DSQL_drop);
    }
}

// Covers both kinds of statement that open a cursor, SELECT ... FOR UPDATE included.
bool TFbStatement::isSelect() const
{
    return d->stmtType == isc_info_sql_stmt_select || d->stmtType == isc_info_sql_stmt_select_for_upd;
}

// Narrower than isSelect: SELECT ... FOR UPDATE is left out, so readerStatement does not keep it.
bool TFbStatement::isPlainSelect() const
{
    return d->stmtType == isc_info_sql_stmt_select;
}

bool TFbStatement::isUsable() const
{
    auto conn = FTr.connection();
    // Being open is not enough: after a close and a new open the generation differs, and the old
    // handle means nothing to the new attachment.
    return conn->isOpen() && conn->generation() == d->generation;
}

int TFbStatement::columnCount() const
{
    return FColumns.size();
}

int TFbStatement::columnIndex(const QString &name) const
{
    // Case is ignored and the first match wins, so a second column of the same name is reached
    // only by its index. The -1 of a miss makes value() return an invalid variant, just as for
    // NULL.
    for (int i = 0; i < FColumns.size(); ++i)
        if (FColumns[i].name.compare(name, Qt::CaseInsensitive) == 0)
            return i;
    return -1;
}

void TFbStatement::close()
{
    auto conn = FTr.connection();
    std::lock_guard<std::recursive_mutex> g(conn->mutex());
    if (d->cursorOpen) {
        ISC_STATUS_ARRAY st;
        // DSQL_close ends the cursor only; the statement stays prepared for another execute().
        isc_dsql_free_statement(st, &d->stmt, DSQL_close);
        d->cursorOpen = false;
    }
}

// Binds the parameters by position and runs the statement. A select then gives its rows through
// fetch(); a statement with RETURNING has its single row ready for value() at once.
void TFbStatement::execute(const Params &params)
{
    auto conn = FTr.connection();
    std::lock_guard<std::recursive_mutex> g(conn->mutex());
    if (conn->generation() != d->generation || !conn->isOpen())
        throw EFbError(QStringLiteral("Requête préparée sur une connexion fermée"), 0, 0, {}, 0, d->sql);
    // The engine does not run a statement again while its cursor is open, so rows left unread by
    // the last run are abandoned.
    close();
    // A prepared statement outlives its transaction: if that was committed in the meantime, it is
    // started again here.
    FTr.start();
    XSQLDA *in = d->in.da;
    if (params.size() != in->sqld)
        throw EFbError(
            QStringLiteral("Nombre de paramètres incorrect : %1 attendus, %2 donnés").arg(in->sqld).arg(params.size()),
            0, 0, {}, 0, d->sql);
    // Sized before any address into these vectors is stored, as a later resize could move their
    // elements.
    d->inData.resize(in->sqld);
    d->inNulls.resize(in->sqld);
    d->blobIds.resize(in->sqld);
    ISC_STATUS_ARRAY st;
    for (int i = 0; i < in->sqld; ++i) {
        XSQLVAR &v = in->sqlvar[i];
        v = d->described[i]; // each execution starts from the server's types
        const QVariant &p = params[i];
        QByteArray &buf = d->inData[i];
        d->inNulls[i] = 0;
        v.sqlind = &d->inNulls[i];
        const int described = v.sqltype & ~1;
        if (p.isNull() || !p.isValid()) {
            d->inNulls[i] = -1;
            // SQL_NULL is the type of a parameter such as the one in "? IS NULL": it carries the
            // flag and no value. Other types keep their described type with a zeroed buffer.
            if (described == SQL_NULL) {
                v.sqltype = SQL_NULL | 1;
            } else {
                buf = QByteArray(std::max<int>(v.sqllen, 8) + 2, '\0');
                v.sqltype = short(described | 1);
            }
            v.sqldata = buf.data();
            continue;
        }
        switch (p.typeId()) {
        case QMetaType::Bool:
            // A boolean is sent as such only to a BOOLEAN parameter; for any other it falls
            // through and true is sent as the integer 1.
            if (described == SQL_BOOLEAN) {
                buf = QByteArray(1, p.toBool() ? 1 : 0);
                v.sqltype = SQL_BOOLEAN | 1;
                v.sqllen = 1;
                break;
            }
            [[fallthrough]];
        case QMetaType::Int:
        case QMetaType::UInt:
        case QMetaType::LongLong:
        case QMetaType::ULongLong:
        case QMetaType::Short:
        case QMetaType::Long: {
            ISC_INT64 n = p.toLongLong();
            buf = QByteArray(reinterpret_cast<const char *>(&n), sizeof n);
            v.sqltype = SQL_INT64 | 1;
            // The value is a whole number. With the scale of a NUMERIC(9,2) column, which is -2,
            // the server would take 5 as 0.05.
            v.sqlscale = 0;
            v.sqllen = sizeof n;
            break;
        }
        case QMetaType::Double:
        case QMetaType::Float: {
            double x = p.toDouble();
            buf = QByteArray(reinterpret_cast<const char *>(&x), sizeof x);
            v.sqltype = SQL_DOUBLE | 1;
            v.sqlscale = 0;
            v.sqllen = sizeof x;
            break;
        }
        case QMetaType::QDate: {
            // Day 0 is 17 November 1858, so 1 January 1970 is sent as 40587.
            auto dt = ISC_DATE(kIscEpoch.daysTo(p.toDate()));
            buf = QByteArray(reinterpret_cast<const char *>(&dt), sizeof dt);
            v.sqltype = SQL_TYPE_DATE | 1;
            v.sqllen = sizeof dt;
            break;
        }
        case QMetaType::QDateTime: {
            ISC_TIMESTAMP ts = toIscTimestamp(p.toDateTime());
            buf = QByteArray(reinterpret_cast<const char *>(&ts), sizeof ts);
            v.sqltype = SQL_TIMESTAMP | 1;
            v.sqllen = sizeof ts;
            break;
        }
        default: {
            const QByteArray bytes = p.typeId() == QMetaType::QByteArray ? p.toByteArray() : QByteArray();
            const bool isBytes = p.typeId() == QMetaType::QByteArray;
            // A blob is written first, in the same transaction, and the parameter then carries
            // only its id.
            if (described == SQL_BLOB) {
                const QByteArray data = isBytes ? bytes : p.toString().toUtf8();
                isc_blob_handle bh = 0;
                ISC_QUAD &id = d->blobIds[i];
                if (isc_create_blob2(st, conn->handle(), FTr.handle(), &bh, &id, 0, nullptr))
                    raise(st, d->sql);
                // 70,000 bytes go out as segments of 32,768, 32,768 and 4,464. Empty data writes
                // no segment and gives an empty blob, which is not NULL.
                for (int off = 0; off < data.size(); off += 32768) {
                    const int n = std::min<int>(32768, int(data.size()) - off);
                    if (isc_put_segment(st, &bh, ushort(n), data.constData() + off)) {
                        // a half-written blob is dropped, and its handle with it
                        ISC_STATUS_ARRAY cancelStatus;
                        isc_cancel_blob(cancelStatus, &bh);
                        raise(st, d->sql);
                    }
                }
                if (isc_close_blob(st, &bh))
                    raise(st, d->sql);
                buf = QByteArray(reinterpret_cast<const char *>(&id), sizeof id);
                v.sqltype = SQL_BLOB | 1;
                v.sqllen = sizeof id;
                break;
            }
            // Text is cut to fit the column, whereas bytes are passed on without that cut.
            const QByteArray u = isBytes ? bytes : cutToColumn(p.toString(), v);
            // The length must fit the two-byte prefix and the signed short sqllen, so longer
            // values stop at 32,765 bytes.
            const auto n = quint16(std::min<int>(int(u.size()), 32765));
            buf = QByteArray(2 + n, '\0');
            std::memcpy(buf.data(), &n, 2);
            std::memcpy(buf.data() + 2, u.constData(), n);
            v.sqltype = SQL_VARYING | 1;
            v.sqllen = short(n);
            // keep the character set of the target so the server converts correctly
            if (described != SQL_VARYING && described != SQL_TEXT)
                v.sqlsubtype = 4;
            v.sqlscale = 0;
            break;
        }
        }
        // Taken after the switch, because the assignments to buf above may have given it new
        // storage.
        v.sqldata = buf.data();
    }
    // A statement that is not a select but has output columns, such as INSERT ... RETURNING,
    // delivers its one row during the execution itself, so the output descriptor is passed along.
    XSQLDA *out = isSelect() ? nullptr : d->out.da;
    if (out && out->sqld == 0)
        out = nullptr;
    if (out) {
        if (isc_dsql_execute2(st, FTr.handle(), &d->stmt, 3, in->sqld ? in : nullptr, out))
            raise(st, d->sql);
    } else {
        if (isc_dsql_execute(st, FTr.handle(), &d->stmt, 3, in->sqld ? in : nullptr))
            raise(st, d->sql);
    }
    // For anything but a select this is false, and fetch() then answers false without asking the
    // engine.
    d->cursorOpen = isSelect();
    // Reached only after a successful execution, so failed statements are not counted.
    if (TStatementCounter *counter = gStatementCounter.load(std::memory_order_acquire))
        counter->add(d->sql);
}

// Moves to the next row, which overwrites the buffers of the row before: its values must be read
// first.
bool TFbStatement::fetch()
{
    auto conn = FTr.connection();
    std::lock_guard<std::recursive_mutex> g(conn->mutex());
    if (!d->cursorOpen)
        return false;
    ISC_STATUS_ARRAY st;
    const ISC_STATUS r = isc_dsql_fetch(st, &d->stmt, 3, d->out.da);
    // 100 is the engine's answer for no more rows. The cursor is closed at once, so further calls
    // simply return false.
    if (r == 100) {
        close();
        return false;
    }
    if (r)
        raise(st, d->sql);
    return true;
}

int TFbStatement::affectedRows()
{
    auto conn = FTr.connection();
    std::lock_guard<std::recursive_mutex> g(conn->mutex());
    char item = isc_info_sql_records;
    char info[64];
    ISC_STATUS_ARRAY st;
    // A reply that cannot be had counts as 0 rows rather than raising an error.
    if (isc_dsql_sql_info(st, &d->stmt, 1, &item, sizeof info, info))
        return 0;
    if (info[0] != isc_info_sql_records)
        return 0;
    int total = 0;
    // Skips the item code and the two-byte length of the whole reply, to reach the first counter.
    const char *p = info + 3;
    while (*p != isc_info_end) {
        const char t = *p++;
        const auto l = short(isc_vax_integer(p, 2));
        p += 2;
        const int n = int(isc_vax_integer(p, l));
        p += l;
        // The reply also counts the rows that were merely read, which are left out: an UPDATE that
        // reads 3 rows and changes them gives 3, not 6.
        if (t == isc_info_req_insert_count || t == isc_info_req_update_count || t == isc_info_req_delete_count)
            total += n;
    }
    return total;
}

QVariant TFbStatement::value(int i) const
{
    if (i < 0 || i >= d->out.da->sqld)
        return {};
    const XSQLVAR &v = d->out.da->sqlvar[i];
    // NULL gives an invalid variant, and so does an index out of range above.
    if ((v.sqltype & 1) && *v.sqlind < 0)
        return {};
    const char *p = v.sqldata;
    switch (v.sqltype & ~1) {
    case SQL_VARYING: {
        quint16 n;
        std::memcpy(&n, p, 2);
        // Character set 1 holds raw bytes, which decoding as UTF-8 could damage.
        if ((v.sqlsubtype & 0xFF) == 1) // OCTETS
            return QByteArray(p + 2, n);
        return QString::fromUtf8(p + 2, n);
    }
    case SQL_TEXT: {
        if ((v.sqlsubtype & 0xFF) == 1)
            return QByteArray(p, v.sqllen);
        // A CHAR value arrives padded to its full length, so trailing spaces are removed; those
        // that belonged to the stored text go with them.
        QString s = QString::fromUtf8(p, v.sqllen);
        while (!s.isEmpty() && s.back() == QLatin1Char(' '))
            s.chop(1);
        return s;
    }
    case SQL_SHORT:
    case SQL_LONG:
    case SQL_INT64: {
        // The values are copied out with memcpy because a byte buffer promises no alignment for
        // wider types.
        qint64 n = 0;
        if ((v.sqltype & ~1) == SQL_SHORT) {
            short s;
            std::memcpy(&s, p, sizeof s);
            n = s;
        } else if ((v.sqltype & ~1) == SQL_LONG) {
            ISC_LONG l;
            std::memcpy(&l, p, sizeof l);
            n = l;
        } else {
            std::memcpy(&n, p, sizeof n);
        }
        // A NUMERIC travels as a scaled integer: 1234 with scale -2 gives 12.34. The result is a
        // double, so values beyond about 15 digits are rounded.
        if (v.sqlscale < 0)
            return double(n) / std::pow(10.0, -v.sqlscale);
        // A 64-bit column keeps its width in the variant; the smaller ones are returned as int.
        if ((v.sqltype & ~1) == SQL_INT64)
            return n;
        return int(n);
    }
    case SQL_FLOAT: {
        float f;
        std::memcpy(&f, p, sizeof f);
        return double(f);
    }
    case SQL_DOUBLE:
    case SQL_D_FLOAT: {
        double x;
        std::memcpy(&x, p, sizeof x);
        return x;
    }
    case SQL_BOOLEAN:
        return bool(*p);
    case SQL_TIMESTAMP: {
        ISC_TIMESTAMP ts;
        std::memcpy(&ts, p, sizeof ts);
        return fromIscTimestamp(ts);
    }
    case SQL_TYPE_DATE: {
        ISC_DATE dt;
        std::memcpy(&dt, p, sizeof dt);
        return kIscEpoch.addDays(dt);
    }
    case SQL_TYPE_TIME: {
        ISC_TIME t;
        std::memcpy(&t, p, sizeof t);
        return QTime::fromMSecsSinceStartOfDay(int(t / 10));
    }
    // The row holds only the blob's id. Its content is fetched here, at each call, so the
    // transaction must still be active.
    case SQL_BLOB: {
        ISC_QUAD id;
        std::memcpy(&id, p, sizeof id);
        auto conn = FTr.connection();
        std::lock_guard<std::recursive_mutex> g(conn->mutex());
        ISC_STATUS_ARRAY st;
        isc_blob_handle bh = 0;
        if (isc_open_blob2(st, conn->handle(), FTr.handle(), &bh, &id, 0, nullptr))
            raise(st, d->sql);
        QByteArray data;
        char seg[32768];
        for (;;) {
            unsigned short got = 0;
            const ISC_STATUS r = isc_get_segment(st, &bh, &got, sizeof seg, seg);
            // isc_segment means that the segment is longer than seg: the part received is kept and
            // the next call brings the rest.
            if (r == 0 || st[1] == isc_segment)
                data.append(seg, got);
            else
                break;
        }
        isc_close_blob(st, &bh);
        // Subtype 1 is text and is decoded as UTF-8; the others are returned as raw bytes.
        if (v.sqlsubtype == 1)
            return QString::fromUtf8(data);
        return data;
    }
    default:
        return {};
    }
}

QVariant TFbStatement::value(const QString &name) const
{
    return value(columnIndex(name));
}

// Copies the current row in column order, reading blobs in full, so the list stays valid after the
// next fetch().
QVariantList TFbStatement::row() const
{
    QVariantList r;
    r.reserve(FColumns.size());
    for (int i = 0; i < FColumns.size(); ++i)
        r.append(value(i));
    return r;
}

} // namespace fb
