#include "exchange/uPlatformClient.h"

#include "core/uConstantes.h"
#include "core/uDialogService.h"

namespace {

TUnavailablePlatformClient gUnavailable;
IPlatformClient *gClient = nullptr;

} // namespace

IPlatformClient &platformClient()
{
    return gClient ? *gClient : gUnavailable;
}

void setPlatformClient(IPlatformClient *client)
{
    gClient = client;
}

QString platformUnavailableMessage()
{
    return QStringLiteral("Le service en ligne Tessor n'est pas disponible dans cette version d'Arenov.");
}

bool TUnavailablePlatformClient::sw_GetProfil(const QString &, const QString &)
{
    FGlobalErrorText = platformUnavailableMessage();
    MessageDlg(platformUnavailableMessage() + QStringLiteral("\r\nLa connexion est impossible."), mtWarning, {mbOK});
    return false;
}

eVersionCheck TUnavailablePlatformClient::sw_Get_AvailableVersionApplication(QString &sUrl, bool)
{
    // an unreachable service is never reported by the call itself
    sUrl.clear();
    FGlobalErrorText = platformUnavailableMessage();
    return vc_Impossible;
}
