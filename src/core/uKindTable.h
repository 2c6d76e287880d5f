#pragma once
// One value per kind of championship: the pattern of every table the sports
// fill at start-up (main-window commands, uploads, model hooks). A kind
// without a value answers nullptr, and the caller falls back on its neutral
// behaviour.

#include "core/uChampionnatSports.h"

#include <array>
#include <initializer_list>
#include <optional>
#include <utility>

template <class T> class TKindTable {
public:
    void set(eChampionnatSports kind, T value)
    {
        if (valid(kind))
            FValues[size_t(kind)] = std::move(value);
    }
    void set(std::initializer_list<eChampionnatSports> kinds, const T &value)
    {
        for (eChampionnatSports kind : kinds)
            set(kind, value);
    }
    void erase(eChampionnatSports kind)
    {
        if (valid(kind))
            FValues[size_t(kind)].reset();
    }
    // nullptr when the kind has no value (or is no kind at all)
    const T *find(eChampionnatSports kind) const
    {
        return valid(kind) && FValues[size_t(kind)] ? &*FValues[size_t(kind)] : nullptr;
    }
    bool contains(eChampionnatSports kind) const { return find(kind) != nullptr; }
    void clear()
    {
        for (std::optional<T> &v : FValues)
            v.reset();
    }

private:
    static bool valid(eChampionnatSports kind) { return int(kind) >= 0 && int(kind) < CHAMPIONNAT_KIND_COUNT; }
    std::array<std::optional<T>, CHAMPIONNAT_KIND_COUNT> FValues;
};
