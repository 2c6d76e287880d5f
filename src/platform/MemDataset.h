#pragma once
// An in-memory table: named columns and rows of values, with a cursor.
// Stands in for the client datasets of lists, reports and query copies.
//
// Columns may carry a definition (text of a given width, or picture); a text
// written into a column of a given width is cut to it. With index fields the
// rows stay sorted on them: append() opens a row, the caller sets its fields,
// post() moves it to its place (after the rows with the same keys); texts sort in
// reading order, accents and case aside first (platform/TextOrder).
//
// The text columns of a definition hold their values as texts, written in
// place: a report fills thousands of them. Other columns hold any value.

#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVector>

#include <memory>

enum TFieldKind { fkString, fkGraphic };

struct TFieldDef {
    QString name;
    TFieldKind kind = fkString;
    int size = 0; // characters of a text column; 0: no limit
};

class TMemDataset;

// One row as read through rows(): its values by column number. It stands for
// the row of its table: read it before the table changes.
class TMemRow {
public:
    TMemRow(const TMemDataset &ds, int position) : FDs(&ds), FPosition(position) {}
    qsizetype size() const;
    // An invalid value out of the columns.
    QVariant at(qsizetype field) const;
    QVariant operator[](qsizetype field) const { return at(field); }
    QVariant value(qsizetype field) const { return at(field); }
    QVariantList toList() const;
    // so that a loop may still read each row as a list
    operator QVariantList() const { return toList(); }

private:
    const TMemDataset *FDs;
    int FPosition;
};

// The rows of a table in their order.
class TMemRows {
public:
    class const_iterator {
    public:
        const_iterator(const TMemDataset &ds, int position) : FDs(&ds), FPosition(position) {}
        TMemRow operator*() const { return {*FDs, FPosition}; }
        const_iterator &operator++()
        {
            ++FPosition;
            return *this;
        }
        bool operator==(const const_iterator &o) const { return FPosition == o.FPosition; }
        bool operator!=(const const_iterator &o) const { return FPosition != o.FPosition; }

    private:
        const TMemDataset *FDs;
        int FPosition;
    };

    explicit TMemRows(const TMemDataset &ds) : FDs(ds) {}
    qsizetype size() const;
    bool isEmpty() const { return size() == 0; }
    TMemRow at(qsizetype row) const { return {FDs, int(row)}; }
    TMemRow operator[](qsizetype row) const { return at(row); }
    const_iterator begin() const { return {FDs, 0}; }
    const_iterator end() const { return {FDs, int(size())}; }

private:
    const TMemDataset &FDs;
};

class TMemDataset {
public:
    TMemDataset();
    explicit TMemDataset(const QStringList &fieldNames);
    TMemDataset(const TMemDataset &other);
    TMemDataset(TMemDataset &&other) noexcept;
    TMemDataset &operator=(const TMemDataset &other);
    TMemDataset &operator=(TMemDataset &&other) noexcept;
    ~TMemDataset();

    // Untyped columns without limit; rows and index are dropped.
    void setFields(const QStringList &names);
    // Typed columns; rows and index are dropped.
    void setFieldDefs(const QVector<TFieldDef> &defs);
    const QStringList &fields() const;
    TFieldDef fieldDef(int field) const;
    int fieldIndex(const QString &name) const; // case-insensitive, -1 when missing
    bool hasField(const QString &name) const { return fieldIndex(name) >= 0; }
    void clear(); // rows only

    // ";"-separated column names, blanks around a name ignored; names that
    // are not columns are ignored. Sorts the rows already there.
    void setIndexFieldNames(const QString &names);
    const QString &indexFieldNames() const;

    void reserve(int nRows);
    void appendRow(const QVariantList &values);
    void appendRow(QVariantList &&values);
    // Opens an empty row at the end and makes it current.
    void append();
    // Places the current row among the others by the index fields (stable:
    // after the rows with equal keys); the cursor follows it.
    void post();

    int recordCount() const { return FCount; }
    bool isEmpty() const { return FCount == 0; }
    TMemRows rows() const { return TMemRows(*this); }

    // Cursor
    void first() { FPos = 0; }
    void last() { FPos = FCount == 0 ? 0 : FCount - 1; }
    void next() { ++FPos; }
    bool eof() const { return FPos >= FCount; }
    int recNo() const { return FPos; }
    void setRecNo(int i) { FPos = i; }

    QVariant value(int field) const;
    QVariant value(const QString &field) const;
    // Nothing happens for a missing column or without a current row.
    void setValue(const QString &field, const QVariant &v);
    void setValue(int field, const QVariant &v);
    // A text, cut to the column's width, moved into the current row: the
    // cheap way to fill a report of thousands of values.
    void setText(int field, QString text);
    QString asString(const QString &field) const;
    QString asString(int field) const;
    int asInteger(const QString &field, int def = 0) const;

private:
    friend class TMemRow;
    struct Data;
    std::unique_ptr<Data> d;
    int FCount = 0;
    int FPos = 0;
};
