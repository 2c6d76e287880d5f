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
