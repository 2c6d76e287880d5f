#pragma once
// What the athletics rules ask of the points tables. The tables themselves
// belong to each athletics sport, which installs them here; until then
// every table is missing: no points, and the sort order the event
// classification gives.

#include <QString>
#include <QStringList>
#include <QVector>

#include <optional>

// The order of a points table: ascending for times, descending for
// distances and heights (greater is better).
enum eSortCotations { esc_Asc = 0, esc_Desc = 1 };

// The points of a performance and the categories of the table that gave them.
struct recCotationPoint {
    int points = 0;
    QString category; // comma-separated category labels
};

// Whether one of the student's comma-separated categories is one of the
// table's: compared whole, so that "BF" never matches "BF2".
bool baseCotationContainsCategory(const QString &sEleveCategories, const QString &sTableCategories);
// The line with every "," removed.
QString baseCotationCleanLineOfPoints(const QString &sLine);
// A typed MMSSCC time made regular: 60 seconds and more carry into the
// minutes (7530, typed as 75 s 30, becomes 11530); no value (0 or less) unchanged.
int baseCotationConvertInputToCotationValue(int nValue);

enum eAthleCotationsFamille { acf_PleinAir = 0, acf_Indoor = 1, acf_IndoorTriathlon = 2 };

// One line of a built-in points table: the category it belongs to and the
// performance it needs.
struct TCotationLigne {
    QString categorie;
    int performance = 0;
};

// What the points-table store reads of a sport's built-in tables, and asks
// of the sport when a table changes.
class TCotationsTablesSource {
public:
    virtual ~TCotationsTablesSource() = default;
    // The lines of an event's built-in tables, every category, each table
    // from its most points to 1 point; empty when the sport has no such event.
    virtual QVector<TCotationLigne> getLignes(const QString &sEpreuve) const
    {
        Q_UNUSED(sEpreuve);
        return {};
    }
    // Forgets the tables built from the sources and the store: they are
    // built again at their next use.
    virtual void freeCache() const {}
};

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

// Not owned; nullptr removes the tables of that family.
void setAthleCotationsTables(eAthleCotationsFamille famille, const TAthleCotationsTables *tables);
const TAthleCotationsTables *getAthleCotationsTables(eAthleCotationsFamille famille);
// The Criterium swimming tables, installed by swimming the same way.
void setNatationCriteriumCotationsTables(const TCotationsTablesSource *tables);
const TCotationsTablesSource *getNatationCriteriumCotationsTables();
