#include "platform/MemDataset.h"

void TMemDataset::setFields(const QStringList &names)
{
    FFields = names;
    FRows.clear();
    FPos = 0;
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
    const int f = fieldIndex(field);
    if (f < 0 || FPos < 0 || FPos >= FRows.size())
        return;
    FRows[FPos][f] = v;
}

QString TMemDataset::asString(const QString &field) const
{
    return value(field).toString();
}

int TMemDataset::asInteger(const QString &field, int def) const
{
    bool ok = false;
    const int n = value(field).toInt(&ok);
    return ok ? n : def;
}
