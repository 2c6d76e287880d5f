#include "rules/rgBaseCotations.h"

namespace {

const TAthleCotationsTables *&tablesOf(eAthleCotationsFamille famille)
{
    static const TAthleCotationsTables *tables[3] = {nullptr, nullptr, nullptr};
    return tables[int(famille)];
}

} // namespace

void setAthleCotationsTables(eAthleCotationsFamille famille, const TAthleCotationsTables *tables)
{
    tablesOf(famille) = tables;
}

const TAthleCotationsTables *getAthleCotationsTables(eAthleCotationsFamille famille)
{
    return tablesOf(famille);
}

namespace {

const TCotationsTablesSource *gNatationCriterium = nullptr;

} // namespace

void setNatationCriteriumCotationsTables(const TCotationsTablesSource *tables)
{
    gNatationCriterium = tables;
}

const TCotationsTablesSource *getNatationCriteriumCotationsTables()
{
    return gNatationCriterium;
}

bool baseCotationContainsCategory(const QString &sCategories, const QString &sTableCategories)
{
    const QString table = QLatin1Char(',') + sTableCategories + QLatin1Char(',');
    for (const QStringView code : QStringView(sCategories).split(QLatin1Char(','))) {
        if (code.isEmpty())
            continue;
        const qsizetype at = table.indexOf(code);
        for (qsizetype i = at; i >= 0; i = table.indexOf(code, i + 1))
            if (table.at(i - 1) == QLatin1Char(',') && table.at(i + code.size()) == QLatin1Char(','))
                return true;
    }
    return false;
}
