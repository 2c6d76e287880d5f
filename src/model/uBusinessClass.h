#pragma once
// The base of every list read from the local database by one SELECT: a fixed
// order of hooks around one forward-only query, the message queue served
// every N rows while the wait box shows, and an indented trace in debug mode.
//
// Lists are made, loaded and read on the user-interface thread (the trace,
// the session and the wait box are its own); each load reads through an
// access object of its own.
//
// A list is made and loaded by a factory (TBusinessClass::create<T>(...) or
// a subclass's createWithParam), read through `list`, and freed by its user.
// The hooks are virtual, so they can only run once the object is complete:
// the factory builds the object, then runs initializeOnCreate, stores the
// request fields, then createLoad.

#include "core/DataModSGBD.h"

#include <QString>

#include <functional>
#include <memory>
#include <type_traits>
#include <vector>

// ---- Shared records

struct rIdValue {
    int id = 0;
    int tessor_id = 0; // the platform's identifier
    QString value;     // 255
    int bonus = 0;
    bool automatic = false; // "auto"
    bool classee = false;
};

struct rNumecValue {
    QString numec;  // 50
    QString value;  // 255
    QString value2; // 255
};

// The current row handed to `loading`.
using TBusinessDataset = TQueryItem;

// ---- Items

// The root of the item objects: each holds one record in `data`.
class TBusinessItem {
public:
    virtual ~TBusinessItem() = default;
};

// The item list of a business list. An owning list (the default) holds its
// items by std::unique_ptr and frees them with itself; a list that does not
// own its items holds items that live in an owning list elsewhere. Which of
// the two a list is can change only while it is empty.
class TBusinessObjectList {
public:
    TBusinessObjectList() = default;
    TBusinessObjectList(const TBusinessObjectList &) = delete;
    TBusinessObjectList &operator=(const TBusinessObjectList &) = delete;

    int count() const { return int(FOwnsObjects ? FOwned.size() : FRefs.size()); }
    bool isEmpty() const { return count() == 0; }
    TBusinessItem *items(int i) const { return FOwnsObjects ? FOwned.at(size_t(i)).get() : FRefs.at(size_t(i)); }
    template <class T> T *at(int i) const { return static_cast<T *>(items(i)); }

    // An owning list takes the item and answers it.
    template <class T> T *add(std::unique_ptr<T> item)
    {
        static_assert(std::is_base_of_v<TBusinessItem, T>);
        T *p = item.get();
        addOwned(std::move(item));
        return p;
    }
    // A list that does not own its items holds one more.
    void addRef(TBusinessItem *item);
    // An owning list hands the item over and forgets it.
    std::unique_ptr<TBusinessItem> take(int i);
    // Forgets the item; an owning list frees it.
    void deleteAt(int i);
    // Forgets every item; an owning list frees them.
    void clear();
    bool ownsObjects() const { return FOwnsObjects; }
    void setOwnsObjects(bool b);

private:
    void addOwned(std::unique_ptr<TBusinessItem> item);

    std::vector<std::unique_ptr<TBusinessItem>> FOwned; // an owning list's items
    std::vector<TBusinessItem *> FRefs;                 // the items of a list that does not own them
    bool FOwnsObjects = true;
};

// ---- Straight into a window's list

// What a list writes to when it loads straight into a list control rather
// than into items. The window layer implements it over its tree; a list
// that supports it knows which record type its nodes hold.
class TBusinessNodeSink {
public:
    virtual ~TBusinessNodeSink() = default;
    virtual void beginUpdate() {}
    virtual void endUpdate() {}
};

// A node sink for one record type: each call adds one top-level node holding a copy of the record.
template <class R> class TBusinessRecordSink : public TBusinessNodeSink {
public:
    virtual void addNode(const R &record) = 0;
};

// ---- Trace

enum eIncOffset { eio_Inc = 0, eio_Dec = 1, eio_None = 2 };

// The indentation depth of the load trace.
extern int offset_log;

// ---- The list

class TBusinessClass {
public:
    virtual ~TBusinessClass();
    TBusinessClass(const TBusinessClass &) = delete;
    TBusinessClass &operator=(const TBusinessClass &) = delete;

    // A list with no filter, loaded. `setRequest` (optional) stores the
    // request fields between initializeOnCreate and the load.
    template <class T> static std::unique_ptr<T> create(const std::function<void(T &)> &setRequest = {})
    {
        std::unique_ptr<T> l(new T());
        l->createInitialize();
        if (setRequest)
            setRequest(*l);
        l->createLoad();
        return l;
    }
    // The same, loaded straight into a list control.
    template <class T>
    static std::unique_ptr<T> createInto(TBusinessNodeSink *tree, const std::function<void(T &)> &setRequest = {})
    {
        std::unique_ptr<T> l(new T());
        l->createInitialize();
        if (setRequest)
            setRequest(*l);
        l->createLoad(tree);
        return l;
    }
    // Not loaded: the items are added by the user.
    template <class T> static std::unique_ptr<T> createEmpty()
    {
        std::unique_ptr<T> l(new T());
        l->createInitialize();
        return l;
    }

    TBusinessObjectList list;

    // The load protocol; reloads from scratch.
    virtual void load();
    // Loads straight into a list control: nothing in the base class.
    virtual void load(TBusinessNodeSink *tree);

    void createInitialize();
    void createLoad();
    void createLoad(TBusinessNodeSink *tree);

    // The class name written in the trace.
    virtual QString className() const;
    void addDebugLog(const QString &sProcedure, const QString &sMessage, eIncOffset inc);

protected:
    TBusinessClass();

    virtual void initializeOnCreate() {}
    virtual void loadExternalData() {}
    virtual void loadExternalData(TBusinessNodeSink *tree) { Q_UNUSED(tree); }
    // Subclasses that hold external data release it here and call this from
    // their own destructor (the base destructor cannot reach an override).
    virtual void destroyExternalData() {}
    virtual void loadExternalDataForLoading() {}
    virtual void destroyExternalDataForLoading() {}
    virtual QString loadSql() { return {}; }
    // Values bound to the SELECT of loadSql.
    virtual SqlParams loadSqlParams() { return {}; }
    virtual bool canLoad() { return true; }
    virtual void afterLoadingData() {}
    virtual void load_sql() {}
    virtual void load_start() {}
    virtual void load_finish() {}
    // Rows between two servings of the message queue; 0 or less never.
    virtual int loadCounterProcessMessage() { return 0; }
    // Builds one item from the current row and appends it to `list`.
    virtual void loading(const TBusinessDataset &row) { Q_UNUSED(row); }

    // The database file the streamed query reads.
    static QString databasePath();

    // One pass over the rows of loadSql, through a forward-only query on an
    // access object of its own: the path every load takes.
    struct TStreamPass {
        std::function<void(const TBusinessDataset &row)> row;
        // Where the message queue is served, with the rows read so far; empty: the queue is served.
        std::function<void(int count)> serve;
        // load_sql, load_start and load_finish run, with their traces.
        bool protocolHooks = true;
    };
    void streamRows(const TStreamPass &pass);

private:
    bool FInitialized = false;
    QString FClassName;
};

// ---- Reading a row into a record

// Text cut to the field's capacity; NULL reads as empty.
QString fieldStr(const TBusinessDataset &row, const QString &name, int capacity);
// Integer; NULL (or a missing column) reads as 0.
int fieldInt(const TBusinessDataset &row, const QString &name);
TDateTime fieldDateTime(const TBusinessDataset &row, const QString &name);
TDateTime fieldDateTime(const TBusinessDataset &row, int column);
