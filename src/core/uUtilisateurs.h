#pragma once
// The user of the online platform connected on this workstation (at most one).

#include "core/uChampionnatSports.h"

#include <QString>
#include <QVector>

#include <map>
#include <vector>

struct rUtilisateurRole {
    int identifiant = 0;
    QString libelle;
};
using rUtilisateurRoles = QVector<rUtilisateurRole>;

// The platform's identifier of each sport, by its family (the sport as the
// kind registry knows it); 0 for a sport without one.
struct rSportIds {
    int of(eKindFamily family) const;
    void set(eKindFamily family, int nSportId);
    // the family whose identifier it is (above 0); kf_None when none
    eKindFamily familyOf(int nSportId) const;
    bool operator==(const rSportIds &) const = default;

    std::map<eKindFamily, int> byFamily;
};

// The identifiers the "sports" field of the platform's requests sends, in its order: each sport's
// at the place it registered (TSportPlateforme::rangRequetes), none of a sport without one.
std::vector<int> sportIdList(const rSportIds &ids);
// The identifier (above 0) is one of them.
bool isSportIdOf(const rSportIds &ids, int nSportId);

struct rUtilisateur {
    QString numec; // EMPTY_VALUE when nobody is connected
    QString email;
    QString password; // as typed at login, for the later web-service calls; never stored
    QString nom;
    QString nom_patro;
    QString prenom;
    rUtilisateurRoles roles;
    rSportIds sport_identifiants;
};

class TUtilisateur {
public:
    TUtilisateur();
    rUtilisateur data;

    // Otherwise, when asked, "Un utilisateur doit être connecté !" is shown.
    bool userIsConnected(bool bDisplayMessage) const;
    void disconnect();
    QString getDisplayName() const;
    // Reads the registered sports' platform identifiers from the workstation settings (defaults for 0 or
    // missing).
    void loadSportIds();
};

// User-interface thread only.
extern TUtilisateur igUtilisateur;
// Back to "not connected" with empty fields (tests).
void resetUtilisateur();

// The password as the web service gets it (unchanged).
QString cryptPassword(const QString &password);
