#include "core/uSortKey.h"

#include <algorithm>
#include <string_view>

namespace {

// The byte QString::compare compares for that unit, or -1 when it is no Latin-1 one.
int byteOf(char16_t u, Qt::CaseSensitivity cs)
{
    if (u < 0x80)
        return cs == Qt::CaseInsensitive && u >= u'A' && u <= u'Z' ? u + 32 : u;
    // a surrogate's fold depends on its neighbour: such texts are compared as text
    if (QChar::isSurrogate(u))
        return -1;
    const char32_t c = cs == Qt::CaseInsensitive ? QChar::toCaseFolded(char32_t(u)) : char32_t(u);
    return c <= 0xFF ? int(c) : -1;
}

} // namespace

void TSortKeys::clear()
{
    FKeys.clear();
    FTexts.clear();
    FBytes.clear();
}

void TSortKeys::reserve(size_t nKeys)
{
    FKeys.reserve(nKeys);
}

void TSortKeys::add(const QString &text)
{
    // the keys of one sort are about as long as each other: one buffer for all
    if (FKeys.empty() && FBytes.empty())
        FBytes.reserve(FKeys.capacity() * size_t(text.size()));
    Key k;
    k.offset = std::uint32_t(FBytes.size());
    k.length = std::uint32_t(text.size());
    k.exact = true;
    FBytes.resize(FBytes.size() + size_t(text.size()));
    char *bytes = FBytes.data() + k.offset;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const int b = byteOf(text[i].unicode(), FCs);
        if (b < 0) {
            k.exact = false;
            break;
        }
        bytes[i] = char(b);
    }
    if (!k.exact) {
        FBytes.resize(k.offset);
        k.length = 0;
        k.text = std::uint32_t(FTexts.size());
        FTexts.push_back(text);
    }
    for (std::uint32_t i = 0; i < 8; ++i)
        k.prefix = k.prefix << 8 | (i < k.length ? std::uint8_t(FBytes[k.offset + i]) : 0u);
    FKeys.push_back(k);
}

QString TSortKeys::textOf(const Key &k) const
{
    // the bytes of a case-folded key compare without case as its text did:
    // folding a folded character changes nothing
    return k.exact ? QString::fromLatin1(FBytes.data() + k.offset, qsizetype(k.length)) : FTexts[k.text];
}

int TSortKeys::compare(size_t a, size_t b) const
{
    const Key &ka = FKeys[a];
    const Key &kb = FKeys[b];
    if (!ka.exact || !kb.exact)
        return textOf(ka).compare(textOf(kb), FCs);
    if (ka.prefix != kb.prefix)
        return ka.prefix < kb.prefix ? -1 : 1;
    const std::string_view bytes(FBytes);
    return bytes.substr(ka.offset, ka.length).compare(bytes.substr(kb.offset, kb.length));
}

std::vector<size_t> TSortKeys::stableOrder() const
{
    // small items: the prefix decides most comparisons without reading the keys
    struct Item {
        std::uint64_t prefix;
        size_t index;
        bool exact;
    };
    std::vector<Item> items;
    items.reserve(FKeys.size());
    for (size_t i = 0; i < FKeys.size(); ++i)
        items.push_back({FKeys[i].prefix, i, FKeys[i].exact});
    std::stable_sort(items.begin(), items.end(), [this](const Item &a, const Item &b) {
        if (a.exact && b.exact && a.prefix != b.prefix)
            return a.prefix < b.prefix;
        return compare(a.index, b.index) < 0;
    });
    std::vector<size_t> order;
    order.reserve(items.size());
    for (const Item &item : items)
        order.push_back(item.index);
    return order;
}
