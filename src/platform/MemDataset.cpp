#include "platform/MemDataset.h"

#include <QHash>

#include <algorithm>
#include <utility>
#include <vector>

namespace {

// A column's values by stored row. A text column keeps its texts in place and
// the rare other value (a number in a column without width) apart; any other
// column keeps one value per row.
struct TMemColumn {
    enum eEtat : quint8 { Vide, Texte, Autre };

    bool texte = false;
    std::vector<QString> textes;
    std::vector<quint8> etats;
    QHash<int, QVariant> autres;
    std::vector<QVariant> valeurs;

    // Rows are opened without touching the columns: a column grows to a row
    // when a value is written there; a row past its end holds no value.
    void grow(int row)
    {
        // one row at a time as a report fills them: no call out of line
        const size_t n = size_t(row) + 1;
        if (texte) {
            while (etats.size() < n) {
                textes.emplace_back();
                etats.push_back(Vide);
            }
        } else {
            while (valeurs.size() < n)
                valeurs.emplace_back();
        }
    }
    void reserve(size_t n)
    {
        if (texte) {
            textes.reserve(n);
            etats.reserve(n);
        } else {
            valeurs.reserve(n);
        }
    }
    QVariant value(int row) const
    {
        if (!texte)
            return size_t(row) < valeurs.size() ? valeurs[size_t(row)] : QVariant();
        if (size_t(row) >= etats.size())
            return {};
        switch (etats[size_t(row)]) {
        case Texte:
            return textes[size_t(row)];
        case Autre:
            return autres.value(row);
        default:
            return {};
        }
    }
    void setText(int row, QString &&text)
    {
        grow(row);
        if (!texte) {
            valeurs[size_t(row)] = QVariant(std::move(text));
            return;
        }
        if (etats[size_t(row)] == Autre)
            autres.remove(row);
        etats[size_t(row)] = Texte;
        textes[size_t(row)] = std::move(text);
    }
    void setValue(int row, const QVariant &v)
    {
        if (v.typeId() == QMetaType::QString) {
            setText(row, QString(*static_cast<const QString *>(v.constData())));
            return;
        }
        grow(row);
        if (!texte) {
            valeurs[size_t(row)] = v;
            return;
        }
        textes[size_t(row)] = QString();
        if (v.isValid()) {
            etats[size_t(row)] = Autre;
            autres.insert(row, v);
        } else {
            if (etats[size_t(row)] == Autre)
                autres.remove(row);
            etats[size_t(row)] = Vide;
        }
    }
    // The value as a sort key: a text read in place, another value converted into tmp.
    const QString &key(int row, QString &tmp) const
    {
        if (texte) {
            const quint8 e = size_t(row) < etats.size() ? etats[size_t(row)] : quint8(Vide);
            if (e == Texte)
                return textes[size_t(row)];
            if (e == Autre)
                tmp = autres.value(row).toString();
            else
                tmp.clear();
            return tmp;
        }
        if (size_t(row) >= valeurs.size()) {
            tmp.clear();
            return tmp;
        }
        const QVariant &v = valeurs[size_t(row)];
        if (v.typeId() == QMetaType::QString)
            return *static_cast<const QString *>(v.constData());
        tmp = v.toString();
        return tmp;
    }
};

} // namespace

struct TMemDataset::Data {
    QStringList fields;
    QVector<TFieldDef> defs; // parallel to fields; empty for untyped columns
    QString indexNames;
    QVector<int> index; // column numbers of the index fields
    std::vector<TMemColumn> columns;
    // The stored row at each place: a row posted among the others moves here only.
    std::vector<int> ordre;
    // The place of the row posted last, -1 when unknown: rows often come in runs
    // of keys, each after the one before.
    int dernier = -1;

    void define(const QStringList &names, const QVector<TFieldDef> &fieldDefs)
    {
        fields = names;
        defs = fieldDefs;
        indexNames.clear();
        index.clear();
        ordre.clear();
        columns.clear();
        columns.resize(size_t(names.size()));
        dernier = -1;
        for (qsizetype f = 0; f < defs.size(); ++f)
            columns[size_t(f)].texte = defs[f].kind == fkString;
    }
    int width(int f) const { return f < defs.size() && defs[f].kind == fkString ? defs[f].size : 0; }
    bool lessByIndex(int a, int b) const
    {
        // ordinal comparison of the texts, key after key
        for (int f : index) {
            const TMemColumn &c = columns[size_t(f)];
            const int cmp = c.texte ? compareTextes(c, a, b) : compareAutres(c, a, b);
            if (cmp != 0)
                return cmp < 0;
        }
        return false;
    }
    static int compareTextes(const TMemColumn &c, int a, int b)
    {
        const size_t n = c.etats.size();
        if (size_t(a) < n && size_t(b) < n && c.etats[size_t(a)] == TMemColumn::Texte &&
            c.etats[size_t(b)] == TMemColumn::Texte) {
            const QString &ka = c.textes[size_t(a)];
            const QString &kb = c.textes[size_t(b)];
            // the rows of a group share their key's text
            if (ka.constData() == kb.constData() && ka.size() == kb.size())
                return 0;
            return QString::compare(ka, kb, Qt::CaseSensitive);
        }
        return compareAutres(c, a, b);
    }
    static int compareAutres(const TMemColumn &c, int a, int b)
    {
        QString ta, tb;
        return QString::compare(c.key(a, ta), c.key(b, tb), Qt::CaseSensitive);
    }
};

TMemDataset::TMemDataset() : d(std::make_unique<Data>()) {}

TMemDataset::TMemDataset(const QStringList &fieldNames) : TMemDataset()
{
    setFields(fieldNames);
}

TMemDataset::TMemDataset(const TMemDataset &other)
    : d(std::make_unique<Data>(*other.d)), FCount(other.FCount), FPos(other.FPos)
{
}

TMemDataset::TMemDataset(TMemDataset &&other) noexcept
    : d(std::exchange(other.d, std::make_unique<Data>())), FCount(std::exchange(other.FCount, 0)),
      FPos(std::exchange(other.FPos, 0))
{
}

TMemDataset &TMemDataset::operator=(const TMemDataset &other)
{
    if (this != &other) {
        *d = *other.d;
        FCount = other.FCount;
        FPos = other.FPos;
    }
    return *this;
}

TMemDataset &TMemDataset::operator=(TMemDataset &&other) noexcept
{
    std::swap(d, other.d);
    std::swap(FCount, other.FCount);
    std::swap(FPos, other.FPos);
    return *this;
}

TMemDataset::~TMemDataset() = default;

void TMemDataset::setFields(const QStringList &names)
{
    d->define(names, {});
    FCount = 0;
    FPos = 0;
}

void TMemDataset::setFieldDefs(const QVector<TFieldDef> &defs)
{
    QStringList names;
    names.reserve(defs.size());
    for (const TFieldDef &def : defs)
        names.append(def.name);
    d->define(names, defs);
    FCount = 0;
    FPos = 0;
}

const QStringList &TMemDataset::fields() const
{
    return d->fields;
}

const QString &TMemDataset::indexFieldNames() const
{
    return d->indexNames;
}

TFieldDef TMemDataset::fieldDef(int field) const
{
    if (field < 0 || field >= d->fields.size())
        return {};
    if (field < d->defs.size())
        return d->defs[field];
    return {d->fields[field], fkString, 0};
}

int TMemDataset::fieldIndex(const QString &name) const
{
    // the same length first: most names differ there, cheaper than a comparison without case
    for (int i = 0; i < d->fields.size(); ++i)
        if (d->fields[i].size() == name.size() && d->fields[i].compare(name, Qt::CaseInsensitive) == 0)
            return i;
    return -1;
}

void TMemDataset::clear()
{
    for (TMemColumn &c : d->columns) {
        const bool texte = c.texte;
        c = TMemColumn();
        c.texte = texte;
    }
    d->ordre.clear();
    d->dernier = -1;
    FCount = 0;
    FPos = 0;
}

void TMemDataset::setIndexFieldNames(const QString &names)
{
    d->indexNames = names;
    d->index.clear();
    for (const QString &n : names.split(QLatin1Char(';'))) {
        const int f = fieldIndex(n.trimmed());
        if (f >= 0)
            d->index.append(f);
    }
    d->dernier = -1;
    if (!d->index.isEmpty())
        std::stable_sort(d->ordre.begin(), d->ordre.end(), [this](int a, int b) { return d->lessByIndex(a, b); });
    FPos = 0;
}

void TMemDataset::reserve(int nRows)
{
    d->ordre.reserve(size_t(nRows));
    for (TMemColumn &c : d->columns)
        c.reserve(size_t(nRows));
}

void TMemDataset::appendRow(const QVariantList &values)
{
    append();
    const int row = d->ordre.back();
    const qsizetype n = std::min(values.size(), d->fields.size());
    for (qsizetype f = 0; f < n; ++f) {
        const QVariant &v = values[f];
        TMemColumn &c = d->columns[size_t(f)];
        // a whole row cuts its texts only
        const int size = d->width(int(f));
        if (size > 0 && v.typeId() == QMetaType::QString)
            c.setText(row, static_cast<const QString *>(v.constData())->left(size));
        else
            c.setValue(row, v);
    }
    post();
}

void TMemDataset::appendRow(QVariantList &&values)
{
    appendRow(std::as_const(values));
}

void TMemDataset::append()
{
    d->ordre.push_back(FCount);
    FPos = FCount++;
}

void TMemDataset::post()
{
    if (d->index.isEmpty() || FPos < 0 || FPos >= FCount)
        return;
    std::vector<int> &ordre = d->ordre;
    // rows mostly come in index order: the last one written stays last
    if (FPos == FCount - 1 && (FPos == 0 || !d->lessByIndex(ordre[size_t(FPos)], ordre[size_t(FPos) - 1]))) {
        d->dernier = FPos;
        return;
    }
    const int row = ordre[size_t(FPos)];
    ordre.erase(ordre.begin() + FPos);
    int dernier = d->dernier == FPos ? -1 : d->dernier > FPos ? d->dernier - 1 : d->dernier;
    const auto less = [this](int a, int b) { return d->lessByIndex(a, b); };
    // else it often goes right after the row posted before it
    const int n = int(ordre.size());
    if (dernier >= 0 && dernier < n && !less(row, ordre[size_t(dernier)]) &&
        (dernier + 1 == n || less(row, ordre[size_t(dernier) + 1])))
        FPos = dernier + 1;
    else
        FPos = int(std::upper_bound(ordre.begin(), ordre.end(), row, less) - ordre.begin());
    ordre.insert(ordre.begin() + FPos, row);
    d->dernier = FPos;
}

QVariant TMemDataset::value(int field) const
{
    if (FPos < 0 || FPos >= FCount || field < 0 || field >= d->fields.size())
        return {};
    return d->columns[size_t(field)].value(d->ordre[size_t(FPos)]);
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
    if (f < 0 || f >= d->fields.size() || FPos < 0 || FPos >= FCount)
        return;
    const int size = d->width(f);
    // a column of a given width holds texts: any value is written as its text, cut
    if (size > 0 && v.isValid() && !v.isNull()) {
        setText(f, v.toString());
        return;
    }
    d->columns[size_t(f)].setValue(d->ordre[size_t(FPos)], v);
}

void TMemDataset::setText(int f, QString text)
{
    if (f < 0 || f >= d->fields.size() || FPos < 0 || FPos >= FCount)
        return;
    const int size = d->width(f);
    if (size > 0 && text.size() > size)
        text.truncate(size);
    d->columns[size_t(f)].setText(d->ordre[size_t(FPos)], std::move(text));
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

qsizetype TMemRow::size() const
{
    return FDs->d->fields.size();
}

QVariant TMemRow::at(qsizetype field) const
{
    const TMemDataset::Data &d = *FDs->d;
    if (FPosition < 0 || FPosition >= FDs->FCount || field < 0 || field >= d.fields.size())
        return {};
    return d.columns[size_t(field)].value(d.ordre[size_t(FPosition)]);
}

QVariantList TMemRow::toList() const
{
    QVariantList values;
    values.reserve(size());
    for (qsizetype f = 0; f < size(); ++f)
        values.append(at(f));
    return values;
}

qsizetype TMemRows::size() const
{
    return FDs.recordCount();
}
