/*
 * Connects the points-table service interface to the REST client, forwarding both calls with their
 * arguments and results unchanged.
 */
#include "exchange/uCotationsWebService.h"

#include "exchange/dmApiRest.h"
#include "rules/aCotations.h"

namespace {

class TApiRestCotationsWebService : public ICotationsWebService {
public:
    bool sw_Set_Cotations(const QString &sJson) override { return dataModuleApiRest().sw_Set_Cotations(sJson); }
    bool sw_Get_Cotations(const QString &sPreviousDate, QString &sJson, bool bSilent) override
    {
        return dataModuleApiRest().sw_Get_Cotations(sPreviousDate, sJson, bSilent);
    }
};

} // namespace

void installCotationsWebService()
{
    // Static, because only its address is handed over and must stay valid.
    static TApiRestCotationsWebService service;
    setCotationsWebService(&service);
}
