#include "platform/MemDataset.h"

#include <algorithm>

void TMemDataset::setFields(const QStringList &names)
{
    QVector<TFieldDef> defs;
    defs.reserve(names.size());
    for (const QString &n : names)
        defs.append({n, fkString, 0});
    setFieldDefs(defs);
}

void TMemDataset::setFieldDefs(const QVector<TFieldDef> &defs)
{
    FDefs = defs;
    FFields.clear();
    for (const TFieldDef &d : defs)
        FFields.append(d.name);
    FIndexNames.clear();
    FIndex.clear();
    FRows.clear();
    FPos = 0;
}

TFieldDef TMemDataset::fieldDef(int field) const
{
    if (field < 0 || field >= FFields.size())
        return {};
    if (field < FDefs.size())
        return FDefs[field];
    return {FFields[field], fkString, 0};
}

int TMemDataset::fieldIndex(const QString &name) const
{
    for (int i = 0; i < FFields.size(); ++i)
        if (FFields[i].compare(name, Qt::CaseInsensitive) == 0)
            return i;
    return -1;
}

void TMemDataset::clear()
{
    FRows.clear();
    FPos = 0;
}

void TMemDataset::setIndexFieldNames(const QString &names)
{
    FIndexNames = names;
    FIndex.clear();
    for (const QString &n : names.split(QLatin1Char(';'))) {
        const int f = fieldIndex(n.trimmed());
        if (f >= 0)
            FIndex.append(f);
    }
    if (!FIndex.isEmpty())
        std::stable_sort(FRows.begin(), FRows.end(),
                         [this](const QVariantList &a, const QVariantList &b) { return lessByIndex(a, b); });
    FPos = 0;
}

bool TMemDataset::lessByIndex(const QVariantList &a, const QVariantList &b) const
{
    // Ordinal comparison of the texts, key after key.
    for (int f : FIndex) {
        const QString sa = f < a.size() ? a[f].toString() : QString();
        const QString sb = f < b.size() ? b[f].toString() : QString();
        const int c = QString::compare(sa, sb, Qt::CaseSensitive);
        if (c != 0)
            return c < 0;
    }
    return false;
}

void TMemDataset::appendRow(const QVariantList &values)
{
    QVariantList r = values;
    appendRow(std::move(r));
}

void TMemDataset::appendRow(QVariantList &&values)
{
    while (values.size() < FFields.size())
        values.append(QVariant());
    FRows.append(std::move(values));
    FPos = int(FRows.size()) - 1;
    for (int f = 0; f < FFields.size(); ++f)
        if (fieldDef(f).size > 0 && FRows[FPos][f].typeId() == QMetaType::QString)
            setValue(f, FRows[FPos][f]);
    post();
}

void TMemDataset::append()
{
    FRows.append(QVariantList(FFields.size()));
    FPos = int(FRows.size()) - 1;
}

void TMemDataset::post()
{
    if (FIndex.isEmpty() || FPos < 0 || FPos >= FRows.size())
        return;
    QVariantList row = std::move(FRows[FPos]);
    FRows.remove(FPos);
    const auto it =
        std::upper_bound(FRows.begin(), FRows.end(), row,
                         [this](const QVariantList &a, const QVariantList &b) { return lessByIndex(a, b); });
    FPos = int(it - FRows.begin());
    FRows.insert(it, std::move(row));
}

QVariant TMemDataset::value(int field) const
{
    if (FPos < 0 || FPos >= FRows.size() || field < 0 || field >= FRows[FPos].size())
        return {};
    return FRows[FPos][field];
}

QVariant TMemDataset::value(const QString &field) const
{
    return value(fieldIndex(field));
}

void TMemDataset::setValue(const QString &field, const QVariant &v)
{
    setValue(fieldIndex(field), v);
}

void TMemDataset::setValue(int f, const QVariant &v)
{
    if (f < 0 || f >= FFields.size() || FPos < 0 || FPos >= FRows.size())
        return;
    QVariantList &row = FRows[FPos];
    while (row.size() < FFields.size())
        row.append(QVariant());
    const TFieldDef d = fieldDef(f);
    if (d.kind == fkString && d.size > 0 && v.isValid() && !v.isNull()) {
        const QString s = v.toString();
        row[f] = s.size() > d.size ? QVariant(s.left(d.size)) : QVariant(s);
        return;
    }
    row[f] = v;
}

QString TMemDataset::asString(const QString &field) const
{
    return value(field).toString();
}

QString TMemDataset::asString(int field) const
{
    return value(field).toString();
}

int TMemDataset::asInteger(const QString &field, int def) const
{
    bool ok = false;
    const int n = value(field).toInt(&ok);
    return ok ? n : def;
}
