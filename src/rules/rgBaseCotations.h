#pragma once
// What every sport's points tables share: their order, the category match
// and the lines the points-table store reads. Each sport registers its
// built-in tables with its hooks (TSportHooks::cotations).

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
