#include "exchange/uPlatformClient.h"

#include "exchange/dmApiRest.h"

namespace {

IPlatformClient *gClient = nullptr;

} // namespace

IPlatformClient &platformClient()
{
    return gClient ? *gClient : dataModuleApiRest();
}

void setPlatformClient(IPlatformClient *client)
{
    gClient = client;
}
