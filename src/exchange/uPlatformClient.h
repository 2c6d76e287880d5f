#pragma once
// What the windows ask of the platform client (the maker's web service in
// front of the online platform): the profile at login and the version check.
// The real client (dmApiRest) answers unless a test installed its own.

#include <QString>

// Outcome of the version check.
enum eVersionCheck {
    vc_AJour,           // the service answered: no newer version
    vc_NouvelleVersion, // the service named a newer version and its address
    vc_Impossible       // the service could not be reached or its answer was unusable
};

class IPlatformClient {
public:
    virtual ~IPlatformClient() = default;
    // The profile of a login: true when the user is now connected (igUtilisateur
    // filled, the platform's sport identifiers stored). A failure is told to the
    // user by the client itself.
    virtual bool sw_GetProfil(const QString &sLogin, const QString &sPassword) = 0;
    // Whether a newer version exists; sUrl gets its download address (HTTPS).
    // In silent mode only a message of the server itself is shown.
    virtual eVersionCheck sw_Get_AvailableVersionApplication(QString &sUrl, bool bSilence) = 0;
};

IPlatformClient &platformClient();
// Replaces the client (nullptr restores the real one).
void setPlatformClient(IPlatformClient *client);
