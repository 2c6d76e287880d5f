#pragma once
// An in-memory table: named columns and rows of values, with a cursor.
// Stands in for the client datasets of lists, reports and query copies.
//
// Columns may carry a definition (text of a given width, or picture); a text
// written into a column of a given width is cut to it. With index fields the
// rows stay sorted on them: append() opens a row, the caller sets its fields,
// post() moves it to its place (after the rows with the same keys).

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVector>

enum TFieldKind { fkString, fkGraphic };

struct TFieldDef {
    QString name;
    TFieldKind kind = fkString;
    int size = 0; // characters of a text column; 0: no limit
};

class TMemDataset {
public:
    TMemDataset() = default;
    explicit TMemDataset(const QStringList &fieldNames) : FFields(fieldNames) {}

    // Untyped columns without limit; rows and index are dropped.
    void setFields(const QStringList &names);
    // Typed columns; rows and index are dropped.
    void setFieldDefs(const QVector<TFieldDef> &defs);
    const QStringList &fields() const { return FFields; }
    TFieldDef fieldDef(int field) const;
    int fieldIndex(const QString &name) const; // case-insensitive, -1 when missing
    bool hasField(const QString &name) const { return fieldIndex(name) >= 0; }
    void clear(); // rows only

    // ";"-separated column names, blanks around a name ignored; names that
    // are not columns are ignored. Sorts the rows already there.
    void setIndexFieldNames(const QString &names);
    const QString &indexFieldNames() const { return FIndexNames; }

    void reserve(int nRows) { FRows.reserve(nRows); }
    void appendRow(const QVariantList &values);
    void appendRow(QVariantList &&values);
    // Opens an empty row at the end and makes it current.
    void append();
    // Places the current row among the others by the index fields (stable:
    // after the rows with equal keys); the cursor follows it.
    void post();

    int recordCount() const { return FRows.size(); }
    bool isEmpty() const { return FRows.isEmpty(); }
    const QVector<QVariantList> &rows() const { return FRows; }
    QVector<QVariantList> &rows() { return FRows; }

    // Cursor
    void first() { FPos = 0; }
    void last() { FPos = FRows.isEmpty() ? 0 : int(FRows.size()) - 1; }
    void next() { ++FPos; }
    bool eof() const { return FPos >= FRows.size(); }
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
    bool lessByIndex(const QVariantList &a, const QVariantList &b) const;
    // The current row's value of a column, with the column's text width (0: none); null without one.
    QVariant *cell(int field, int &size);

    QStringList FFields;
    QVector<TFieldDef> FDefs; // parallel to FFields
    QString FIndexNames;
    QVector<int> FIndex; // column numbers of the index fields
    QVector<QVariantList> FRows;
    int FPos = 0;
};
