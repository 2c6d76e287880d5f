/*
 * Runs the load protocol shared by the business lists and keeps their items, owned or borrowed. A
 * factory calls createInitialize and then createLoad; load opens a snapshot, runs the hooks in a
 * fixed order and lets streamRows pass each row to the subclass's `loading`. The item list refuses
 * calls that do not fit its ownership mode, so an item has a single owner. The trace depth is one
 * global shared by all lists, raised on initialization and lowered on destruction, which makes
 * nested lists appear indented. The field helpers at the end turn column values into record
 * fields.
 */
#include "model/uBusinessClass.h"

#include "core/uDebugLog.h"
#include "core/uSession.h"
#include "core/uWaitBox.h"

#include <cxxabi.h>

#include <cstdlib>
#include <optional>
#include <stdexcept>
#include <typeinfo>

int offset_log = 0;

// ---------------------------------------------------------------- TBusinessObjectList

void TBusinessObjectList::addOwned(std::unique_ptr<TBusinessItem> item)
{
    if (!FOwnsObjects)
        throw std::logic_error("an item given to a list that does not own its items");
    FOwned.push_back(std::move(item));
}

void TBusinessObjectList::addRef(TBusinessItem *item)
{
    if (FOwnsObjects)
        throw std::logic_error("an item lent to a list that owns its items");
    FRefs.push_back(item);
}

std::unique_ptr<TBusinessItem> TBusinessObjectList::take(int i)
{
    if (!FOwnsObjects)
        throw std::logic_error("an item taken from a list that does not own it");
    // The checked access comes before the erase: an index out of range, including -1 once
    // converted to size_t, throws and leaves the list untouched.
    std::unique_ptr<TBusinessItem> item = std::move(FOwned.at(size_t(i)));
    FOwned.erase(FOwned.begin() + i);
    return item;
}

void TBusinessObjectList::deleteAt(int i)
{
    if (FOwnsObjects) {
        // out of the list before it is freed: its destructor may read the list
        std::unique_ptr<TBusinessItem> item = take(i);
    } else {
        static_cast<void>(FRefs.at(size_t(i))); // out of range throws, as for an owning list
        FRefs.erase(FRefs.begin() + i);
    }
}

void TBusinessObjectList::clear()
{
    // the list is empty before any item is freed
    std::vector<std::unique_ptr<TBusinessItem>> owned;
    owned.swap(FOwned);
    FRefs.clear();
}

void TBusinessObjectList::setOwnsObjects(bool b)
{
    if (b == FOwnsObjects)
        return;
    // Items sit in one of two vectors according to the mode, so switching while some are held
    // would hide them from count and items.
    if (!isEmpty())
        throw std::logic_error("the ownership of a list changes only while it is empty");
    FOwnsObjects = b;
}

// ---------------------------------------------------------------- TBusinessClass

TBusinessClass::TBusinessClass() = default;

TBusinessClass::~TBusinessClass()
{
    // Items are freed here, while the members of this object still exist, rather than during
    // member destruction.
    list.clear();
    // Only an object that went through createInitialize raised the trace depth, so only such an
    // object lowers it.
    if (FInitialized)
        addDebugLog(QStringLiteral("destroy"), QStringLiteral("destroy"), eio_Dec);
}

QString TBusinessClass::className() const
{
    const char *mangled = typeid(*this).name();
    int status = 0;
    char *name = abi::__cxa_demangle(mangled, nullptr, nullptr, &status);
    QString s = QString::fromLatin1(status == 0 && name ? name : mangled);
    // The demangler allocates its result with malloc, so it is released with free; on failure the
    // pointer is null, which free accepts.
    std::free(name);
    return s;
}

void TBusinessClass::addDebugLog(const QString &sProcedure, const QString &sMessage, eIncOffset inc)
{
    if (!igSession.mode_debug)
        return;
    // The line is written before the depth changes: at depth 2 an opening line gets four spaces,
    // and what follows it gets six.
    const QString indent = offset_log > 0 ? QString(offset_log * 2, QLatin1Char(' ')) : QString();
    addDebugMemoLog(indent + (FClassName.isEmpty() ? className() : FClassName) + QStringLiteral(" - ") + sProcedure +
                    QStringLiteral(" : ") + sMessage);
    if (inc == eio_Inc)
        ++offset_log;
    else if (inc == eio_Dec)
        --offset_log;
}

void TBusinessClass::createInitialize()
{
    FClassName = className(); // the destructor no longer knows the subclass
    addDebugLog(QStringLiteral("createInitialize"), QStringLiteral("initialize"), eio_Inc);
    FInitialized = true;
    list.clear();
    initializeOnCreate();
}

void TBusinessClass::createLoad()
{
    loadExternalData();
    load();
}

void TBusinessClass::createLoad(TBusinessNodeSink *tree)
{
    loadExternalData(tree);
    load(tree);
}

void TBusinessClass::load(TBusinessNodeSink *tree)
{
    Q_UNUSED(tree);
}

QString TBusinessClass::databasePath()
{
    return iAccessDB ? iAccessDB->localDB() : TFormDataModSGBD::getDatabasePathAndFileName();
}

void TBusinessClass::load()
{
    // A refusal leaves the items of the previous load in place, since the list is cleared only
    // further down.
    if (!canLoad())
        return;
    // the rows and what the load reads beside them are of one moment, whatever another post commits meanwhile
    std::optional<TSnapshotRead> snapshot;
    // Declared before the guard below, the snapshot is destroyed after it, so
    // destroyExternalDataForLoading still runs inside the snapshot. loadSql is asked several times
    // during one load and must give the same answer each time.
    if (!loadSql().isEmpty())
        snapshot.emplace(databasePath());
    loadExternalDataForLoading();
    const QString proc = QStringLiteral("loadSql");
    // runs once at the end, also when a step fails (the failure then goes on)
    struct Finally {
        TBusinessClass *self;
        QString proc;
        ~Finally()
        {
            self->addDebugLog(proc, QStringLiteral("start destroyExternalDataForLoading"), eio_None);
            self->destroyExternalDataForLoading();
            self->addDebugLog(proc, QStringLiteral("end destroyExternalDataForLoading"), eio_None);
        }
    } finally{this, proc};

    list.clear();
    // A list without SQL still gets its external data hooks and ends up empty, but
    // afterLoadingData is not run.
    if (loadSql().isEmpty())
        return;
    streamRows({[this](const TBusinessDataset &row) { loading(row); }, {}, true});
    addDebugLog(proc, QStringLiteral("start afterLoadingData"), eio_None);
    afterLoadingData();
    addDebugLog(proc, QStringLiteral("end afterLoadingData"), eio_None);
}

void TBusinessClass::streamRows(const TStreamPass &pass)
{
    const QString proc = QStringLiteral("loadSql");
    // A query of its own, on a transaction of its own, apart from iAccessDB's.
    TDB db(databasePath());
    std::unique_ptr<TQueryItem> query;
    // This hook comes before the text and parameters are fetched for the query, so it can still
    // prepare what they depend on.
    if (pass.protocolHooks)
        load_sql();
    addDebugLog(proc, QStringLiteral("start"), eio_None);
    query = db.getQueryResult(loadSql(), true, loadSqlParams());
    if (pass.protocolHooks) {
        addDebugLog(proc, QStringLiteral("getQueryResult"), eio_None);
        load_start();
    }
    addDebugLog(proc, QStringLiteral("end"), eio_None);
    // a forward-only query knows only the rows fetched so far
    if (pass.protocolHooks)
        addDebugLog(proc, QStringLiteral("start while => %1 records").arg(query->eof() ? 0 : 1), eio_None);
    const int every = loadCounterProcessMessage();
    int refresh = 0;
    int count = 0;
    while (!query->eof()) {
        ++count;
        if (every > 0 && waitBox().isVisible()) {
            ++refresh;
            // Only rows read while the wait box shows are counted here. With every = 50 and the
            // box appearing at row 31, the first serving comes at row 80, and `serve` receives 80
            // before that row is handed over.
            if (refresh % every == 0) {
                if (pass.serve) {
                    pass.serve(count);
                } else {
                    addDebugLog(proc, QStringLiteral("ProcessMessages"), eio_None);
                    waitBox().processMessages();
                }
            }
        }
        // The query object itself is passed as the row and moves on just after, so the callback
        // must copy what it keeps.
        pass.row(*query);
        query->next();
    }
    if (pass.protocolHooks)
        load_finish();
    addDebugLog(proc, QStringLiteral("end while => %1 records").arg(count), eio_None);
    db.releaseQuery(query);
}

// ---------------------------------------------------------------- fields

QString fieldStr(const TBusinessDataset &row, const QString &name, int capacity)
{
    const QVariant v = row.value(name);
    if (v.isNull())
        return {};
    // Dates get a fixed day-first text before the cut: a date with time takes 19 characters, so a
    // capacity of 10 would keep the day alone.
    if (v.typeId() == QMetaType::QDateTime)
        return v.toDateTime().toString(QStringLiteral("dd/MM/yyyy HH:mm:ss")).left(capacity);
    if (v.typeId() == QMetaType::QDate)
        return v.toDate().toString(QStringLiteral("dd/MM/yyyy")).left(capacity);
    return v.toString().left(capacity);
}

int fieldInt(const TBusinessDataset &row, const QString &name)
{
    const QVariant v = row.value(name);
    if (v.isNull())
        return 0;
    bool ok = false;
    const int n = v.toInt(&ok);
    // Text that is not a number reads as 0, like NULL: "12" gives 12, "abc" gives 0.
    return ok ? n : 0;
}

namespace {

TDateTime variantDateTime(const QVariant &v)
{
    if (v.typeId() == QMetaType::QDateTime)
        return TDateTime::fromDateTime(v.toDateTime());
    if (v.typeId() == QMetaType::QDate)
        return TDateTime::fromDate(v.toDate());
    // Other types, NULL and text included, give a default TDateTime; text is not parsed as a date.
    return TDateTime();
}

} // namespace

TDateTime fieldDateTime(const TBusinessDataset &row, const QString &name)
{
    return variantDateTime(row.value(name));
}

TDateTime fieldDateTime(const TBusinessDataset &row, int column)
{
    return variantDateTime(row.value(column));
}
