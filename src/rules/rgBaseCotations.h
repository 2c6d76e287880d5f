#pragma once
// What the athletics rules ask of the points tables. The tables themselves
// belong to each athletics sport, which installs them here; until then
// every table is missing: no points, and the sort order the event
// classification gives.

#include <QString>

#include <optional>

// The order of a points table: ascending for times, descending for
// distances and heights (greater is better).
enum eSortCotations { esc_Asc = 0, esc_Desc = 1 };

enum eAthleCotationsFamille { acf_PleinAir = 0, acf_Indoor = 1, acf_IndoorTriathlon = 2 };

class TAthleCotationsTables {
public:
    virtual ~TAthleCotationsTables() = default;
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
};

// Not owned; nullptr removes the tables of that family.
void setAthleCotationsTables(eAthleCotationsFamille famille, const TAthleCotationsTables *tables);
const TAthleCotationsTables *getAthleCotationsTables(eAthleCotationsFamille famille);
