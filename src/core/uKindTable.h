#pragma once
// One value per kind of championship: the pattern of every table the sports
// fill at start-up (main-window commands, uploads, model hooks). Any kind a
// sport registers has its place, the program's kinds or its own. A kind
// without a value answers nullptr, and the caller falls back on its neutral
// behaviour.

#include "core/uChampionnatSports.h"

#include <array>
#include <initializer_list>
#include <map>
#include <optional>
#include <utility>

template <class T> class TKindTable {
public:
    void set(eChampionnatSports kind, T value)
    {
        if (valid(kind))
            FValues.insert_or_assign(kind, std::move(value));
    }
    void set(std::initializer_list<eChampionnatSports> kinds, const T &value)
    {
        for (eChampionnatSports kind : kinds)
            set(kind, value);
    }
    void erase(eChampionnatSports kind) { FValues.erase(kind); }
    // nullptr when the kind has no value (or is no kind at all)
    const T *find(eChampionnatSports kind) const
    {
        const auto it = FValues.find(kind);
        return it != FValues.end() ? &it->second : nullptr;
    }
    bool contains(eChampionnatSports kind) const { return find(kind) != nullptr; }
    void clear() { FValues.clear(); }

private:
    static bool valid(eChampionnatSports kind) { return int(kind) >= 0; }
    std::map<eChampionnatSports, T> FValues;
};

// The table of one kind of value the sports register for their kinds at start-up (one table per type).
template <class T> TKindTable<T> &registeredKindValues()
{
    static TKindTable<T> table;
    return table;
}

// A kind's registered value; a kind without one answers the value's defaults, the common answer.
template <class T> const T &registeredKindValue(eChampionnatSports kind)
{
    static const T common;
    const T *found = registeredKindValues<T>().find(kind);
    return found ? *found : common;
}
