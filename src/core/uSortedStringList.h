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

#include <variant>
#include <vector>

// <0, 0 or >0 as a sorts before, with or after b.
int compareSortedText(const QString &a, const QString &b);
// The accent- and case-free form the first comparison uses.
QString sortedTextFold(const QString &s);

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
