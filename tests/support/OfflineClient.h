#pragma once
// No network: the version check finds the program up to date.

#include "exchange/uPlatformClient.h"

class TOfflineClient : public IPlatformClient {
public:
    bool sw_GetProfil(const QString &, const QString &) override { return false; }
    eVersionCheck sw_Get_AvailableVersionApplication(QString &sUrl, bool) override
    {
        sUrl.clear();
        return vc_AJour;
    }
};
