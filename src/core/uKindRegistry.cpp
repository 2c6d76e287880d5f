#include "core/uKindRegistry.h"

#include "core/uConstantes.h"

#include <algorithm>

namespace {

struct TKindRegistry {
    std::vector<TKindDescription> kinds;
    std::vector<TSportPlateforme> sports;
    // kinds' place by value, for the values small enough (kindFamily() is asked per row)
    std::vector<int> place;
    int generation = 0;

    void changed()
    {
        ++generation;
        place.clear();
        for (size_t i = 0; i < kinds.size(); ++i) {
            const int k = int(kinds[i].kind);
            if (k >= kMaxPlaced)
                continue;
            if (size_t(k) >= place.size())
                place.resize(size_t(k) + 1, -1);
            place[size_t(k)] = int(i);
        }
    }
    static constexpr int kMaxPlaced = 4096;
};

TKindRegistry &kindRegistry()
{
    static TKindRegistry r;
    return r;
}

const TKindDescription &neutralKind()
{
    static const TKindDescription none = [] {
        TKindDescription d;
        d.badge = {SPORTS_ERREUR_IMAGE_INDEX, QStringLiteral("?"), 0x9e9e9e};
        return d;
    }();
    return none;
}

} // namespace

void registerKind(const TKindDescription &description)
{
    if (description.kind <= cs_None)
        return;
    TKindRegistry &r = kindRegistry();
    auto it = std::find_if(r.kinds.begin(), r.kinds.end(),
                           [&](const TKindDescription &d) { return d.kind == description.kind; });
    if (it != r.kinds.end())
        *it = description;
    else
        r.kinds.push_back(description);
    r.changed();
}

void registerSportPlateforme(const TSportPlateforme &sport)
{
    if (sport.family <= kf_None)
        return;
    TKindRegistry &r = kindRegistry();
    auto it = std::find_if(r.sports.begin(), r.sports.end(),
                           [&](const TSportPlateforme &s) { return s.family >= sport.family; });
    if (it != r.sports.end() && it->family == sport.family)
        *it = sport;
    else
        r.sports.insert(it, sport);
    ++r.generation;
}

void unregisterKind(eChampionnatSports kind)
{
    TKindRegistry &r = kindRegistry();
    std::erase_if(r.kinds, [kind](const TKindDescription &d) { return d.kind == kind; });
    r.changed();
}

void unregisterSportPlateforme(eKindFamily family)
{
    TKindRegistry &r = kindRegistry();
    std::erase_if(r.sports, [family](const TSportPlateforme &s) { return s.family == family; });
    ++r.generation;
}

const std::vector<TKindDescription> &registeredKinds()
{
    return kindRegistry().kinds;
}

std::vector<eChampionnatSports> kindsOfFamily(eKindFamily family)
{
    std::vector<eChampionnatSports> kinds;
    for (const TKindDescription &d : kindRegistry().kinds)
        if (d.family == family)
            kinds.push_back(d.kind);
    return kinds;
}

const std::vector<TSportPlateforme> &registeredSportsPlateforme()
{
    return kindRegistry().sports;
}

const TKindDescription *kindDescription(eChampionnatSports kind)
{
    const TKindRegistry &r = kindRegistry();
    if (int(kind) >= 0 && int(kind) < TKindRegistry::kMaxPlaced) {
        const int i = size_t(kind) < r.place.size() ? r.place[size_t(kind)] : -1;
        return i >= 0 ? &r.kinds[size_t(i)] : nullptr;
    }
    const auto &kinds = r.kinds;
    auto it = std::find_if(kinds.begin(), kinds.end(), [kind](const TKindDescription &d) { return d.kind == kind; });
    return it != kinds.end() ? &*it : nullptr;
}

const TSportPlateforme *sportPlateforme(eKindFamily family)
{
    const auto &sports = kindRegistry().sports;
    auto it =
        std::find_if(sports.begin(), sports.end(), [family](const TSportPlateforme &s) { return s.family == family; });
    return it != sports.end() ? &*it : nullptr;
}

const TSportPlateforme *sportPlateformeByParametre(const QString &parametre)
{
    const auto &sports = kindRegistry().sports;
    auto it =
        std::find_if(sports.begin(), sports.end(), [&](const TSportPlateforme &s) { return s.parametre == parametre; });
    return it != sports.end() ? &*it : nullptr;
}

const TKindDescription &sportOf(eChampionnatSports kind)
{
    const TKindDescription *d = kindDescription(kind);
    return d ? *d : neutralKind();
}

bool isKindRegistered(eChampionnatSports kind)
{
    return kindDescription(kind) != nullptr;
}

QString kindInconnuMessage()
{
    return QStringLiteral("Ce type de championnat n'est pas pris en charge par cette version du logiciel.");
}

QString kindNom(eChampionnatSports kind)
{
    const TKindDescription *d = kindDescription(kind);
    return d ? d->nom : QStringLiteral("Type de championnat inconnu");
}

int kindRegistryGeneration()
{
    return kindRegistry().generation;
}

eKindFamily kindFamily(eChampionnatSports kind)
{
    return sportOf(kind).family;
}
