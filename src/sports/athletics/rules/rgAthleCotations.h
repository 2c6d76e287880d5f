#pragma once
// The points tables of the athletics families (outdoor, indoor, indoor
// triathlon) as their rules ask them. Each family's tables are registered
// with the sport's hooks (TSportHooks::cotations, under the store's sport
// identifier), where the points-table store finds them too; a family
// without tables gives no points, and the order the event classification gives.

#include "rules/rgBaseCotations.h"

#include <QString>
#include <QStringList>

#include <optional>

struct TSportHooks;

enum eAthleCotationsFamille { acf_PleinAir = 0, acf_Indoor = 1, acf_IndoorTriathlon = 2 };

// The store's sport identifiers of the families' tables.
inline const QString COTATIONS_SPORT_ATHLE_PLEIN_AIR = QStringLiteral("ATHLE_PLEIN_AIR");
inline const QString COTATIONS_SPORT_ATHLE_INDOOR = QStringLiteral("ATHLE_INDOOR");
inline const QString COTATIONS_SPORT_ATHLE_TRIATHLON = QStringLiteral("ATHLE_TRIATHLON");

class TAthleCotationsTables : public TCotationsTablesSource {
public:
    // The points of the table line for that category, event and measuring
    // method reached by the performance; none when there is no such table.
    // The competition label is empty where the tables do not use it.
    virtual std::optional<int> getPoints(const QString &sCategorie, const QString &sCompetition,
                                         const QString &sEpreuve, const QString &sTypeMesure,
                                         int nPerformance) const = 0;
    // The order of the event's table; none when the tables do not say.
    virtual std::optional<eSortCotations> getSortCotation(const QString &sEpreuve) const
    {
        Q_UNUSED(sEpreuve);
        return std::nullopt;
    }
    // Whether a table serves one of the comma-separated categories.
    virtual bool existCotationCategories(const QString &sCategories) const
    {
        Q_UNUSED(sCategories);
        return false;
    }
    // The performance of the table line worth those points; 0 when there is none.
    virtual int getPerformanceCotation(const QString &sCategorie, const QString &sEpreuve, int nPoints) const
    {
        Q_UNUSED(sCategorie);
        Q_UNUSED(sEpreuve);
        Q_UNUSED(nPoints);
        return 0;
    }
};

// The store's identifier of the family's tables, and the events it keeps a table of.
const QString &athleCotationsSport(eAthleCotationsFamille famille);
QStringList athleCotationsEpreuves(eAthleCotationsFamille famille);
// Registers the family's tables (not owned) with the hooks; nullptr removes them.
void registerAthleCotationsTables(TSportHooks &hooks, eAthleCotationsFamille famille,
                                  const TAthleCotationsTables *tables);
// The family's tables registered with the hooks (the program's by default); nullptr when none.
const TAthleCotationsTables *getAthleCotationsTables(const TSportHooks &hooks, eAthleCotationsFamille famille);
const TAthleCotationsTables *getAthleCotationsTables(eAthleCotationsFamille famille);

// The points of a round of the outdoor kinds, and of the indoor and indoor triathlon
// kinds, from their tables, as the common entry-load rules ask them (hooks.tourCotations).
void registerAthlePleinAirTourCotations(TSportHooks &hooks);
void registerAthleIndoorTourCotations(TSportHooks &hooks);

// The outdoor points tables as the rules ask them (acf_PleinAir).
class TRgAthlePleinAirCotations {
public:
    TRgAthlePleinAirCotations() = delete;
    // 1 for the states 1, 2 and 99; 0 for another state or no performance;
    // else the table's points, at least 1 (0 without a table).
    static int getCotation(const QString &sCategorie, const QString &sCompetition, const QString &sEpreuve,
                           int nPerformance, const QString &sTypeMesure, int nEtat);
    // True (descending: greater is better) for the field events.
    static bool getSortCotation(const QString &sCompetition, const QString &sEpreuve);
};

// The indoor points tables as the rules ask them (acf_Indoor).
class TRgAthleIndoorTableCotations {
public:
    TRgAthleIndoorTableCotations() = delete;
    // 0 for no performance; else the table's points, at least 1 (0 without a table).
    static int getCotation(const QString &sCategorie, const QString &sEpreuve, const QString &sTypeMesure,
                           int nPerformance);
    // The table's order; without one, ascending for runs, descending otherwise.
    static eSortCotations getSortCotationEpreuve(const QString &sEpreuve);
    static bool existCotation(const QString &sCategories);
    // The points of a state without performance: 1 for an abandon, a disqualification or not ranked.
    static int getCotationEtat(int nEtat);
};

// The same for the indoor triathlon (acf_IndoorTriathlon).
class TRgAthleIndoorTriathlonTableCotations {
public:
    TRgAthleIndoorTriathlonTableCotations() = delete;
    static int getCotation(const QString &sCategorie, const QString &sEpreuve, const QString &sTypeMesure,
                           int nPerformance);
    static eSortCotations getSortCotationEpreuve(const QString &sEpreuve);
    // 0 for no points; else the performance of the line worth them, at least 1.
    static int getPerformanceCotationByPoints(const QString &sCategorie, const QString &sEpreuve, int nPoints);
    static bool existCotation(const QString &sCategories);
};
