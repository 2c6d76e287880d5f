#pragma once
// Text sort keys made once per item, for the large sorts of the results.
//
// Each key is kept as bytes whose plain order is exactly QString::compare's
// (case-sensitive, or case-insensitive as the keys were made) whenever every
// character of the text, case folded when asked, is a Latin-1 one: all the
// keys of the domain, names with accents included. Any other text is compared
// by QString::compare itself, so the order never changes. The first eight
// bytes are held beside each index sorted, so most comparisons of a large
// sort read no key at all; the bytes of all keys share one buffer, and only
// the texts compared as text are kept.

#include <QString>

#include <cstdint>
#include <string>
#include <vector>

class TSortKeys {
public:
    explicit TSortKeys(Qt::CaseSensitivity cs) : FCs(cs) {}

    // Empties the keys, keeping their memory for the next ones.
    void clear();
    void reserve(size_t nKeys);
    void add(const QString &text);
    size_t size() const { return FKeys.size(); }

    // <0, 0 or >0 as QString::compare gives for the two texts.
    int compare(size_t a, size_t b) const;
    // The keys' indexes in key order, equal keys in the order they were added.
    std::vector<size_t> stableOrder() const;

private:
    struct Key {
        std::uint64_t prefix = 0; // the first eight bytes, big-endian
        std::uint32_t offset = 0, length = 0;
        std::uint32_t text = 0; // in FTexts, for a key not held as bytes
        bool exact = false;     // held as bytes, else compared as text
    };

    QString textOf(const Key &k) const;

    Qt::CaseSensitivity FCs;
    std::vector<Key> FKeys;
    std::vector<QString> FTexts;
    std::string FBytes;
};
