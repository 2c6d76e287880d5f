#pragma once
// The sorted text list used for rankings by sort key and for sets of texts.
//
// Order (compareSortedText): texts compare without regard to case or accents
// ("Élodie" sits beside "Elodie"), then, to keep the order total, without
// regard to case only. Texts that differ only in case are equal.
// Duplicates: an Ignore list keeps the first of equal texts (adding another
// changes nothing); an Accept list puts a new text before the equal texts
// already there. indexOf finds the first of equal texts, so in a ranking
// "place = indexOf(key) + 1" gives equal keys one place and skips the next.

#include <QString>
#include <QStringList>

#include <algorithm>
#include <iterator>
#include <utility>
#include <variant>
#include <vector>

// <0, 0 or >0 as a sorts before, with or after b.
int compareSortedText(const QString &a, const QString &b);
// The accent- and case-free form the first comparison uses.
QString sortedTextFold(const QString &s);

// Sorts [first, last) by a text of each item (textOf) as compareSortedText orders them, in the very order
// std::sort with compareSortedText gives, each text folded once rather than at every comparison.
template <typename It, typename TextOf> void sortBySortedText(It first, It last, TextOf textOf)
{
    using Item = typename std::iterator_traits<It>::value_type;
    struct Folded {
        QString fold;
        Item item;
    };
    std::vector<Folded> folded;
    folded.reserve(size_t(std::distance(first, last)));
    for (It it = first; it != last; ++it) {
        QString fold = sortedTextFold(textOf(*it));
        folded.push_back({std::move(fold), std::move(*it)});
    }
    std::sort(folded.begin(), folded.end(), [&textOf](const Folded &a, const Folded &b) {
        const int c = a.fold.compare(b.fold);
        return (c != 0 ? c : textOf(a.item).compare(textOf(b.item), Qt::CaseInsensitive)) < 0;
    });
    for (Folded &f : folded)
        *first++ = std::move(f.item);
}

enum class TDuplicates { Ignore, Accept };

template <typename T = std::monostate> class TSortedStringList {
public:
    explicit TSortedStringList(TDuplicates duplicates = TDuplicates::Ignore) : FDuplicates(duplicates) {}

    TDuplicates duplicates() const { return FDuplicates; }
    int count() const { return int(FItems.size()); }
    bool isEmpty() const { return FItems.empty(); }
    void clear() { FItems.clear(); }

    // Adds the text in its place; returns its index. An Ignore list that
    // already holds an equal text keeps it (and its object) and returns its index.
    int add(const QString &text, T object = T{})
    {
        Item item{text, sortedTextFold(text), std::move(object)};
        int index = 0;
        if (locate(item.fold, text, index) && FDuplicates == TDuplicates::Ignore)
            return index;
        FItems.insert(FItems.begin() + index, std::move(item));
        return index;
    }

    // The same as `add` for each pair in turn, sorted once: for many texts
    // that come in no particular order (one insertion each would move the
    // whole list every time).
    void addAll(std::vector<std::pair<QString, T>> entries)
    {
        std::vector<Item> added;
        added.reserve(entries.size());
        for (auto &[text, object] : entries)
            added.push_back({text, sortedTextFold(text), std::move(object)});
        const auto less = [](const Item &a, const Item &b) { return compareItem(a.fold, a.text, b) < 0; };
        const auto equal = [](const Item &a, const Item &b) { return compareItem(a.fold, a.text, b) == 0; };
        // equal texts keep the order they came in
        std::stable_sort(added.begin(), added.end(), less);
        if (FDuplicates == TDuplicates::Ignore) {
            // the first of equal texts stays, and a text already held keeps its item
            added.erase(std::unique(added.begin(), added.end(), equal), added.end());
            std::erase_if(added, [this](const Item &item) {
                int index = 0;
                return locate(item.fold, item.text, index);
            });
        } else {
            // each text goes before the equal ones added earlier
            for (auto first = added.begin(); first != added.end();) {
                const auto last = std::find_if_not(first, added.end(), [&](const Item &i) { return equal(*first, i); });
                std::reverse(first, last);
                first = last;
            }
        }
        // merge puts the new texts before the equal ones already there, as `add` does
        std::vector<Item> merged;
        merged.reserve(FItems.size() + added.size());
        std::merge(std::make_move_iterator(added.begin()), std::make_move_iterator(added.end()),
                   std::make_move_iterator(FItems.begin()), std::make_move_iterator(FItems.end()),
                   std::back_inserter(merged), less);
        FItems = std::move(merged);
    }

    // True when an equal text is there; index is that first equal text, or
    // where the text would go.
    bool find(const QString &text, int &index) const { return locate(sortedTextFold(text), text, index); }
    int indexOf(const QString &text) const
    {
        int index = 0;
        return find(text, index) ? index : -1;
    }
    bool contains(const QString &text) const { return indexOf(text) >= 0; }

    const QString &at(int i) const { return FItems.at(size_t(i)).text; }
    const QString &operator[](int i) const { return at(i); }
    T &object(int i) { return FItems.at(size_t(i)).object; }
    const T &object(int i) const { return FItems.at(size_t(i)).object; }
    void removeAt(int i) { FItems.erase(FItems.begin() + i); }

    QStringList strings() const
    {
        QStringList l;
        l.reserve(count());
        for (const Item &it : FItems)
            l.append(it.text);
        return l;
    }
    QString join(const QString &separator) const { return strings().join(separator); }

private:
    struct Item {
        QString text;
        QString fold;
        T object;
    };

    static int compareItem(const QString &fold, const QString &text, const Item &item)
    {
        const int c = fold.compare(item.fold);
        return c != 0 ? c : text.compare(item.text, Qt::CaseInsensitive);
    }

    // Binary search for the first item not before the text.
    bool locate(const QString &fold, const QString &text, int &index) const
    {
        int lo = 0;
        int hi = count();
        while (lo < hi) {
            const int mid = (lo + hi) / 2;
            if (compareItem(fold, text, FItems[size_t(mid)]) > 0)
                lo = mid + 1;
            else
                hi = mid;
        }
        index = lo;
        return lo < count() && compareItem(fold, text, FItems[size_t(lo)]) == 0;
    }

    std::vector<Item> FItems;
    TDuplicates FDuplicates;
};

// A set of texts in sorted order: a text already present is silently ignored.
class TStringSortedAndIgnoreDuplicatesList : public TSortedStringList<> {
public:
    TStringSortedAndIgnoreDuplicatesList() : TSortedStringList<>(TDuplicates::Ignore) {}
};
