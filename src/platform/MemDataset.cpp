#include "platform/MemDataset.h"

#include "platform/TextOrder.h"

#include <QHash>

#include <algorithm>
#include <mutex>
#include <utility>
#include <vector>

namespace {

enum eEtat : quint8 { Vide, Texte, Autre };

// The cells' storage of the largest dataset gone, kept for the next one: a print fills new
// datasets of the same sizes each time, and memory just taken from the system costs a page fault a page.
struct TMemDatasetSpare {
    std::mutex m;
    std::vector<QString> textes;
    std::vector<quint8> etats;
    std::vector<QVariant> valeurs;
};

// Never destroyed: a dataset of static storage may go after it.
TMemDatasetSpare &memDatasetSpare()
{
    static auto *spare = new TMemDatasetSpare;
    return *spare;
}

// The larger storage goes to `to`, emptied.
template <class T> void keepLarger(std::vector<T> &to, std::vector<T> &from)
{
    from.clear();
    if (from.capacity() > to.capacity())
        to.swap(from);
}

} // namespace

// The values row after row, a cell per column: a text column's cell holds its
// text in place and the rare other value (a number in a column without width)
// apart; the cells of other columns hold any value. A row is opened in one step.
struct TMemDataset::Data {
    QStringList fields;
    QVector<TFieldDef> defs; // parallel to fields; empty for untyped columns
    QString indexNames;
    QVector<int> index;      // column numbers of the index fields
    std::vector<bool> texte; // by column
    bool hasTextes = false, hasValeurs = false;
    std::vector<QString> textes; // text columns' cells
    std::vector<quint8> etats;   // text columns' cells
    QHash<size_t, QVariant> autres;
    std::vector<QVariant> valeurs; // other columns' cells
    // The stored row at each place: a row posted among the others moves here only.
    std::vector<int> ordre;
    // The place of the row posted last, -1 when unknown: rows often come in runs
    // of keys, each after the one before.
    int dernier = -1;

    Data() = default;
    Data(const Data &) = default;
    Data &operator=(const Data &) = default;
    ~Data()
    {
        TMemDatasetSpare &spare = memDatasetSpare();
        std::lock_guard<std::mutex> g(spare.m);
        keepLarger(spare.textes, textes);
        keepLarger(spare.etats, etats);
        keepLarger(spare.valeurs, valeurs);
    }

    void define(const QStringList &names, const QVector<TFieldDef> &fieldDefs)
    {
        fields = names;
        defs = fieldDefs;
        indexNames.clear();
        index.clear();
        texte.assign(size_t(names.size()), false);
        for (qsizetype f = 0; f < defs.size(); ++f)
            texte[size_t(f)] = defs[f].kind == fkString;
        hasTextes = std::find(texte.begin(), texte.end(), true) != texte.end();
        hasValeurs = std::find(texte.begin(), texte.end(), false) != texte.end();
        clearRows();
    }
    void clearRows()
    {
        textes.clear();
        etats.clear();
        autres.clear();
        valeurs.clear();
        ordre.clear();
        dernier = -1;
    }
    size_t width() const { return size_t(fields.size()); }
    size_t cell(int row, int f) const { return size_t(row) * width() + size_t(f); }
    // Storage for n cells, from the spare when it holds enough.
    template <class T> static void takeSpare(std::vector<T> &cells, std::vector<T> &spare, size_t n)
    {
        if (cells.capacity() < n && spare.capacity() >= n && cells.empty())
            cells.swap(spare);
    }
    void takeSpare(size_t n)
    {
        TMemDatasetSpare &spare = memDatasetSpare();
        std::lock_guard<std::mutex> g(spare.m);
        if (hasTextes) {
            takeSpare(textes, spare.textes, n);
            takeSpare(etats, spare.etats, n);
        }
        if (hasValeurs)
            takeSpare(valeurs, spare.valeurs, n);
    }
    void reserve(size_t nRows)
    {
        takeSpare(nRows * width());
        ordre.reserve(nRows);
        if (hasTextes) {
            textes.reserve(nRows * width());
            etats.reserve(nRows * width());
        }
        if (hasValeurs)
            valeurs.reserve(nRows * width());
    }
    void appendRow()
    {
        const size_t n = (ordre.size() + 1) * width();
        // the first row takes a spare storage whole: the rows of a print often fill most of it
        if (ordre.empty())
            takeSpare(n);
        if (hasTextes) {
            textes.resize(n);
            etats.resize(n, Vide);
        }
        if (hasValeurs)
            valeurs.resize(n);
    }
    int textWidth(int f) const { return f < defs.size() && defs[f].kind == fkString ? defs[f].size : 0; }

    QVariant value(int row, int f) const
    {
        const size_t c = cell(row, f);
        if (!texte[size_t(f)])
            return valeurs[c];
        switch (etats[c]) {
        case Texte:
            return textes[c];
        case Autre:
            return autres.value(c);
        default:
            return {};
        }
    }
    void setText(int row, int f, QString &&text)
    {
        const size_t c = cell(row, f);
        if (!texte[size_t(f)]) {
            valeurs[c] = QVariant(text);
            return;
        }
        if (etats[c] == Autre)
            autres.remove(c);
        etats[c] = Texte;
        textes[c] = std::move(text);
    }
    void setValue(int row, int f, const QVariant &v)
    {
        if (v.typeId() == QMetaType::QString) {
            setText(row, f, QString(*static_cast<const QString *>(v.constData())));
            return;
        }
        const size_t c = cell(row, f);
        if (!texte[size_t(f)]) {
            valeurs[c] = v;
            return;
        }
        textes[c] = QString();
        if (etats[c] == Autre)
            autres.remove(c);
        etats[c] = v.isValid() ? Autre : Vide;
        if (v.isValid())
            autres.insert(c, v);
    }
    // The value as a sort key: a text read in place, another value converted into tmp.
    const QString &key(int row, int f, QString &tmp) const
    {
        const size_t c = cell(row, f);
        if (texte[size_t(f)]) {
            if (etats[c] == Texte)
                return textes[c];
            if (etats[c] == Autre)
                tmp = autres.value(c).toString();
            else
                tmp.clear();
            return tmp;
        }
        const QVariant &v = valeurs[c];
        if (v.typeId() == QMetaType::QString)
            return *static_cast<const QString *>(v.constData());
        tmp = v.toString();
        return tmp;
    }
    bool lessByIndex(int a, int b) const
    {
        // the texts in reading order (accents and case aside first), key after key
        for (int f : index) {
            const size_t ca = cell(a, f), cb = cell(b, f);
            int cmp;
            if (texte[size_t(f)] && etats[ca] == Texte && etats[cb] == Texte) {
                const QString &ka = textes[ca];
                const QString &kb = textes[cb];
                // the rows of a group share their key's text
                if (ka.constData() == kb.constData() && ka.size() == kb.size())
                    continue;
                cmp = compareTextOrder(ka, kb);
            } else {
                QString ta, tb;
                cmp = compareTextOrder(key(a, f, ta), key(b, f, tb));
            }
            if (cmp != 0)
                return cmp < 0;
        }
        return false;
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
    // the name as written first, then without case; the same length first: most names differ there
    for (int i = 0; i < d->fields.size(); ++i)
        if (d->fields[i] == name)
            return i;
    for (int i = 0; i < d->fields.size(); ++i)
        if (d->fields[i].size() == name.size() && d->fields[i].compare(name, Qt::CaseInsensitive) == 0)
            return i;
    return -1;
}

void TMemDataset::clear()
{
    d->clearRows();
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
    d->reserve(size_t(nRows));
}

void TMemDataset::appendRow(const QVariantList &values)
{
    append();
    const int row = d->ordre.back();
    const qsizetype n = std::min(values.size(), d->fields.size());
    for (qsizetype f = 0; f < n; ++f) {
        const QVariant &v = values[f];
        // a whole row cuts its texts only
        const int size = d->textWidth(int(f));
        if (size > 0 && v.typeId() == QMetaType::QString)
            d->setText(row, int(f), static_cast<const QString *>(v.constData())->left(size));
        else
            d->setValue(row, int(f), v);
    }
    post();
}

void TMemDataset::appendRow(QVariantList &&values)
{
    appendRow(std::as_const(values));
}

void TMemDataset::append()
{
    d->appendRow();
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
    return d->value(d->ordre[size_t(FPos)], field);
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
    const int size = d->textWidth(f);
    // a column of a given width holds texts: any value is written as its text, cut
    if (size > 0 && v.isValid() && !v.isNull()) {
        setText(f, v.toString());
        return;
    }
    d->setValue(d->ordre[size_t(FPos)], f, v);
}

void TMemDataset::setText(int f, QString text)
{
    if (f < 0 || f >= d->fields.size() || FPos < 0 || FPos >= FCount)
        return;
    const int size = d->textWidth(f);
    if (size > 0 && text.size() > size)
        text.truncate(size);
    d->setText(d->ordre[size_t(FPos)], f, std::move(text));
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
    return d.value(d.ordre[size_t(FPosition)], int(field));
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
