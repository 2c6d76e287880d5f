#pragma once
// What the windows ask of the platform client (the maker's web service in
// front of the online platform): the profile at login and the version check.
// The program installs the real client at start-up; until one exists, the
// client below answers that the service is not available. Tests install fakes.

#include <QString>

// Outcome of the version check.
enum eVersionCheck {
    vc_AJour,           // the service answered: no newer version
    vc_NouvelleVersion, // the service named a newer version and its address
    vc_Impossible       // the service could not be reached or its answer was unreadable
};

class IPlatformClient {
public:
    virtual ~IPlatformClient() = default;
    // The profile of a login: true when the user is now connected (igUtilisateur
    // filled, the platform's sport identifiers stored). A failure is told to the
    // user by the client itself.
    virtual bool sw_GetProfil(const QString &sLogin, const QString &sPassword) = 0;
    // Whether a newer version exists; sUrl gets its download address. In silent
    // mode a connection failure or an unreadable answer shows nothing.
    virtual eVersionCheck sw_Get_AvailableVersionApplication(QString &sUrl, bool bSilence) = 0;
};

IPlatformClient &platformClient();
// Replaces the client (nullptr restores the one that is not available).
void setPlatformClient(IPlatformClient *client);

// The French text of a service that cannot be reached from this version.
QString platformUnavailableMessage();

// No web service in this version: every call fails with a clear message.
class TUnavailablePlatformClient : public IPlatformClient {
public:
    bool sw_GetProfil(const QString &sLogin, const QString &sPassword) override;
    eVersionCheck sw_Get_AvailableVersionApplication(QString &sUrl, bool bSilence) override;
};
