#pragma once
// An in-memory table: named columns and rows of values, with a cursor.
// Stands in for the client datasets of lists, reports and query copies.

#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVector>

class TMemDataset {
public:
    TMemDataset() = default;
    explicit TMemDataset(const QStringList &fieldNames) : FFields(fieldNames) {}

    void setFields(const QStringList &names);
    const QStringList &fields() const { return FFields; }
    int fieldIndex(const QString &name) const; // case-insensitive, -1 when missing
    void clear();                              // rows only
    void appendRow(const QVariantList &values);
    void appendRow(QVariantList &&values);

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
    void setValue(const QString &field, const QVariant &v);
    QString asString(const QString &field) const;
    int asInteger(const QString &field, int def = 0) const;

private:
    QStringList FFields;
    QVector<QVariantList> FRows;
    int FPos = 0;
};
