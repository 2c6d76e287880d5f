/*
 * Links the three athletics families to their points tables and turns performances into points.
 * Tables are registered in the sport's hooks under the family's identifier, and
 * getAthleCotationsTables finds them again through a small cache held by each thread. The rule
 * classes ask the tables through it and apply the common limits: no points without a performance
 * or a table line, at least 1 otherwise. The two tour functions put these rules in the hooks for
 * the entry-load code. Without tables, the order of an event is taken from its name.
 */
#include "sports/athletics/rules/rgAthleCotations.h"

#include "core/uConstantes.h"
#include "model/uSportHooks.h"
#include "sports/athletics/rules/rgAthleIndoor.h"
#include "sports/athletics/rules/rgAthlePleinAir.h"
#include "sports/athletics/rules/uAthlePleinAirKinds.h"
#include "sports/athletics_indoor/rules/uAthleIndoorKinds.h"

#include <array>

using namespace Qt::StringLiterals;

// Returns a reference to one of the header's constants, so it stays valid while the program runs.
// A value other than the two indoor families gets the outdoor identifier.
const QString &athleCotationsSport(eAthleCotationsFamille famille)
{
    switch (famille) {
    case acf_Indoor:
        return COTATIONS_SPORT_ATHLE_INDOOR;
    case acf_IndoorTriathlon:
        return COTATIONS_SPORT_ATHLE_TRIATHLON;
    default:
        return COTATIONS_SPORT_ATHLE_PLEIN_AIR;
    }
}

// The names are keys written with underscores, such as TRIPLE_SAUT. They are registered next to
// the tables, so an event added to a family's tables has to be added here too.
QStringList athleCotationsEpreuves(eAthleCotationsFamille famille)
{
    switch (famille) {
    case acf_Indoor:
        return {u"50M"_s,     u"50M_H"_s,  u"60M"_s,      u"60M_H"_s,       u"200M"_s, u"1000M"_s,
                u"HAUTEUR"_s, u"PERCHE"_s, u"LONGUEUR"_s, u"TRIPLE_SAUT"_s, u"POIDS"_s};
    case acf_IndoorTriathlon:
        return {u"50M"_s,    u"1000M"_s,    u"50M_H"_s,       u"HAUTEUR"_s,
                u"PERCHE"_s, u"LONGUEUR"_s, u"TRIPLE_SAUT"_s, u"POIDS"_s};
    default:
        return {u"50M"_s,      u"100M"_s,        u"200M"_s,  u"400M"_s,         u"800M"_s,    u"1000M"_s,
                u"2000M"_s,    u"3000M"_s,       u"50M_H"_s, u"80M_H"_s,        u"100M_H"_s,  u"110M_H"_s,
                u"200M_H"_s,   u"400M_H"_s,      u"RELAI"_s, u"RELAI_4x400M"_s, u"HAUTEUR"_s, u"PERCHE"_s,
                u"LONGUEUR"_s, u"TRIPLE_SAUT"_s, u"POIDS"_s, u"DISQUE"_s,       u"JAVELOT"_s, u"MARTEAU"_s};
    }
}

void registerAthleCotationsTables(TSportHooks &hooks, eAthleCotationsFamille famille,
                                  const TAthleCotationsTables *tables)
{
    // The registry receives the bare pointer, so the tables must live until they are replaced or
    // removed with nullptr.
    if (tables)
        hooks.cotations.set(athleCotationsSport(famille), {tables, athleCotationsEpreuves(famille)});
    else
        hooks.cotations.erase(athleCotationsSport(famille));
}

const TAthleCotationsTables *getAthleCotationsTables(const TSportHooks &hooks, eAthleCotationsFamille famille)
{
    // asked at every performance: the registry is searched again only once it has changed
    struct TTrouvees {
        quint64 generation;
        const TAthleCotationsTables *tables;
    };
    // One slot per family, indexed by the enum value: a fourth family needs a larger array. Each
    // thread has its own slots, so they are read and written without a lock. A slot starts at
    // generation 0 with nullptr, which is the answer as long as the registry's generation is 0.
    thread_local std::array<TTrouvees, 3> trouvees{};
    TTrouvees &t = trouvees[size_t(famille)];
    if (t.generation != hooks.cotations.generation()) {
        const auto it = hooks.cotations.find(athleCotationsSport(famille));
        // every family's entry is registered through registerAthleCotationsTables
        t.tables =
            it == hooks.cotations.end() ? nullptr : static_cast<const TAthleCotationsTables *>(it->second.tables);
        // Noted even when no entry was found, so that a family without tables is not searched
        // again at each performance.
        t.generation = hooks.cotations.generation();
    }
    return t.tables;
}

const TAthleCotationsTables *getAthleCotationsTables(eAthleCotationsFamille famille)
{
    return getAthleCotationsTables(sportHooks(), famille);
}

void registerAthlePleinAirTourCotations(TSportHooks &hooks)
{
    // The same function serves both outdoor kinds; the competition label is passed on because the
    // outdoor tables may depend on it.
    hooks.tourCotations.set({cs_AthlePleinAir_BM, cs_AthlePleinAir_CJ},
                            [](const QString &sCategorie, const QString &sCompetition, const QString &sEpreuve,
                               const QString &sTypeMesure, int nPerformance, int nEtat) {
                                // The hook gives the measuring method before the performance,
                                // while getCotation takes them the other way round.
                                return TRgAthlePleinAirCotations::getCotation(sCategorie, sCompetition, sEpreuve,
                                                                              nPerformance, sTypeMesure, nEtat);
                            });
}

void registerAthleIndoorTourCotations(TSportHooks &hooks)
{
    // The competition and the state are left unnamed because the indoor points depend on neither:
    // a performance of 0 gives 0 points whatever the state.
    hooks.tourCotations.set(cs_AthleIndoor, [](const QString &sCategorie, const QString &, const QString &sEpreuve,
                                               const QString &sTypeMesure, int nPerformance, int) {
        return TRgAthleIndoorTableCotations::getCotation(sCategorie, sEpreuve, sTypeMesure, nPerformance);
    });
    hooks.tourCotations.set({cs_AthleIndoorTriathlon_BM, cs_AthleIndoorTriathlon_CJ},
                            [](const QString &sCategorie, const QString &, const QString &sEpreuve,
                               const QString &sTypeMesure, int nPerformance, int) {
                                return TRgAthleIndoorTriathlonTableCotations::getCotation(sCategorie, sEpreuve,
                                                                                          sTypeMesure, nPerformance);
                            });
}

// ---------------------------------------------------------------- outdoor

int TRgAthlePleinAirCotations::getCotation(const QString &sCategorie, const QString &sCompetition,
                                           const QString &sEpreuve, int nPerformance, const QString &sTypeMesure,
                                           int nEtat)
{
    // Tested before the performance, so that an abandon with a performance of 0 still earns its
    // point. The state also wins over a performance that was entered.
    if (nEtat == PARTICIPANT_ETAT_ABANDON || nEtat == PARTICIPANT_ETAT_DISQUALIFIE ||
        nEtat == PARTICIPANT_ETAT_NON_CLASSE)
        return 1;
    if (nEtat != PARTICIPANT_ETAT_NONE || nPerformance <= 0)
        return 0;
    const TAthleCotationsTables *tables = getAthleCotationsTables(acf_PleinAir);
    if (!tables)
        return 0;
    const std::optional<int> points = tables->getPoints(sCategorie, sCompetition, sEpreuve, sTypeMesure, nPerformance);
    // A line worth 0 still gives 1 point, while a missing line gives 0: the optional keeps the two
    // cases apart.
    return points ? std::max(*points, 1) : 0;
}

bool TRgAthlePleinAirCotations::getSortCotation(const QString &sCompetition, const QString &sEpreuve)
{
    // Asks the event classification and not the tables, so the answer is the same whether or not
    // tables are registered.
    return TRgAthlePleinAir::isSortDescendant(sCompetition, sEpreuve);
}

// ---------------------------------------------------------------- indoor and indoor triathlon

namespace {

// Shared by the indoor and the indoor triathlon classes, which differ only by the family they
// pass.
int athleFamillePoints(eAthleCotationsFamille famille, const QString &sCategorie, const QString &sEpreuve,
                       const QString &sTypeMesure, int nPerformance)
{
    if (nPerformance <= 0)
        return 0;
    const TAthleCotationsTables *tables = getAthleCotationsTables(famille);
    if (!tables)
        return 0;
    // The competition label is empty because these two families have none to give. As outdoors, a
    // line worth 0 is raised to 1 and a missing line gives 0.
    const std::optional<int> points = tables->getPoints(sCategorie, QString(), sEpreuve, sTypeMesure, nPerformance);
    return points ? std::max(*points, 1) : 0;
}

// No value means either that no tables are registered or that they do not tell the order. The
// callers treat both alike and go back to the event name.
std::optional<eSortCotations> athleFamilleSort(eAthleCotationsFamille famille, const QString &sEpreuve)
{
    const TAthleCotationsTables *tables = getAthleCotationsTables(famille);
    return tables ? tables->getSortCotation(sEpreuve) : std::nullopt;
}

bool athleFamilleExist(eAthleCotationsFamille famille, const QString &sCategories)
{
    const TAthleCotationsTables *tables = getAthleCotationsTables(famille);
    return tables && tables->existCotationCategories(sCategories);
}

} // namespace

int TRgAthleIndoorTableCotations::getCotation(const QString &sCategorie, const QString &sEpreuve,
                                              const QString &sTypeMesure, int nPerformance)
{
    return athleFamillePoints(acf_Indoor, sCategorie, sEpreuve, sTypeMesure, nPerformance);
}

eSortCotations TRgAthleIndoorTableCotations::getSortCotationEpreuve(const QString &sEpreuve)
{
    // the name is read again only without tables: asked for every entry ranked
    if (const std::optional<eSortCotations> sort = athleFamilleSort(acf_Indoor, sEpreuve))
        return *sort;
    // Ascending puts the shortest time first. An event whose name is not one of the five field
    // events counts as a run here.
    return TRgAthleIndoor::isEpreuveCourses(sEpreuve) ? esc_Asc : esc_Desc;
}

int TRgAthleIndoorTriathlonTableCotations::getCotation(const QString &sCategorie, const QString &sEpreuve,
                                                       const QString &sTypeMesure, int nPerformance)
{
    return athleFamillePoints(acf_IndoorTriathlon, sCategorie, sEpreuve, sTypeMesure, nPerformance);
}

eSortCotations TRgAthleIndoorTriathlonTableCotations::getSortCotationEpreuve(const QString &sEpreuve)
{
    if (const std::optional<eSortCotations> sort = athleFamilleSort(acf_IndoorTriathlon, sEpreuve))
        return *sort;
    // A timed event is one whose name holds none of the jump or throw words, so an unknown name is
    // sorted ascending too.
    return athleIndoorTriathlonIsPerformanceElectrique(sEpreuve) ? esc_Asc : esc_Desc;
}

bool TRgAthleIndoorTableCotations::existCotation(const QString &sCategories)
{
    return athleFamilleExist(acf_Indoor, sCategories);
}

int TRgAthleIndoorTableCotations::getCotationEtat(int nEtat)
{
    // With 0 as the points, the result depends on the state alone.
    return athleIndoor_getPoints(nEtat, 0);
}

int TRgAthleIndoorTriathlonTableCotations::getPerformanceCotationByPoints(const QString &sCategorie,
                                                                          const QString &sEpreuve, int nPoints)
{
    if (nPoints <= 0)
        return 0;
    const TAthleCotationsTables *tables = getAthleCotationsTables(acf_IndoorTriathlon);
    // The inverse of getCotation. Once some points are asked for, the result is at least 1, even
    // without tables or without a line: 500 points and no tables give 1, whereas 0 points gave 0
    // above.
    return std::max(tables ? tables->getPerformanceCotation(sCategorie, sEpreuve, nPoints) : 0, 1);
}

bool TRgAthleIndoorTriathlonTableCotations::existCotation(const QString &sCategories)
{
    return athleFamilleExist(acf_IndoorTriathlon, sCategories);
}
