/*
 * Hands out the installed client, or the real one while none is set; the pointer is borrowed,
 * never deleted here.
 */
#include "exchange/uPlatformClient.h"

#include "exchange/dmApiRest.h"

namespace {

IPlatformClient *gPlatformClient = nullptr;

} // namespace

IPlatformClient &platformClient()
{
    return gPlatformClient ? *gPlatformClient : dataModuleApiRest();
}

void setPlatformClient(IPlatformClient *client)
{
    gPlatformClient = client;
}
