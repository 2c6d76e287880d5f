/*
 * Makes one call of the web-service client the default upload, with the sport kind passed on when
 * it runs.
 */
#include "ui/uEnvoiResultats.h"

#include "exchange/dmApiRest.h"
#include "ui/uSportDispatch.h"

void registerResultatsUploads(TSportDispatch &d)
{
    d.registerDefaultUpload([](eChampionnatSports kind) { return dataModuleApiRest().envoyerResultats(kind); });
}
