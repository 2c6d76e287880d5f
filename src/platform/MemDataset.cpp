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

namespace {

// A text value read in place; other values converted.
QString keyText(const QVariantList &row, int f)
{
    if (f >= row.size())
        return {};
    return row[f].toString();
}

} // namespace

bool TMemDataset::lessByIndex(const QVariantList &a, const QVariantList &b) const
{
    // Ordinal comparison of the texts, key after key; texts are compared in
    // place, without a copy per comparison.
    for (int f : FIndex) {
        const QVariant *va = f < a.size() ? &a[f] : nullptr;
        const QVariant *vb = f < b.size() ? &b[f] : nullptr;
        int c;
        if (va && vb && va->typeId() == QMetaType::QString && vb->typeId() == QMetaType::QString)
            c = QString::compare(*static_cast<const QString *>(va->constData()),
                                 *static_cast<const QString *>(vb->constData()), Qt::CaseSensitive);
        else
            c = QString::compare(keyText(a, f), keyText(b, f), Qt::CaseSensitive);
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
    for (int f = 0; f < FDefs.size(); ++f)
        if (FDefs[f].size > 0 && FRows[FPos][f].typeId() == QMetaType::QString)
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
    // rows mostly come in index order: the last one written stays last
    if (FPos == FRows.size() - 1 && (FPos == 0 || !lessByIndex(FRows[FPos], FRows[FPos - 1])))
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

QVariant *TMemDataset::cell(int f, int &size)
{
    if (f < 0 || f >= FFields.size() || FPos < 0 || FPos >= FRows.size())
        return nullptr;
    QVariantList &row = FRows[FPos];
    if (row.size() < FFields.size())
        row.resize(FFields.size());
    // reports fill thousands of values: no copy of the column's definition
    size = f < FDefs.size() && FDefs[f].kind == fkString ? FDefs[f].size : 0;
    return &row[f];
}

void TMemDataset::setValue(int f, const QVariant &v)
{
    int size = 0;
    QVariant *c = cell(f, size);
    if (!c)
        return;
    if (size > 0 && v.isValid() && !v.isNull()) {
        if (v.typeId() == QMetaType::QString) {
            const QString &s = *static_cast<const QString *>(v.constData());
            *c = s.size() > size ? QVariant(s.left(size)) : v;
        } else {
            const QString s = v.toString();
            *c = QVariant(s.size() > size ? s.left(size) : s);
        }
        return;
    }
    *c = v;
}

void TMemDataset::setText(int f, QString text)
{
    int size = 0;
    QVariant *c = cell(f, size);
    if (!c)
        return;
    if (size > 0 && text.size() > size)
        text.truncate(size);
    *c = QVariant(std::move(text));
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
