#pragma once
// The user of the online platform connected on this workstation (at most one).

#include <QString>
#include <QVector>

#include <array>

struct rUtilisateurRole {
    int identifiant = 0;
    QString libelle;
};
using rUtilisateurRoles = QVector<rUtilisateurRole>;

// The platform's identifier of each sport.
struct rSportIds {
    int cross = 0;
    int natation = 0;
    int athletisme_salle = 0;
    int athletisme_salle_triathlon = 0;
    int gymnastique = 0;
    int athletisme_plein_air = 0;
    int escalade = 0;
    int vtt = 0;
    int badminton = 0;
    int tennis_table = 0;
};

// The ten identifiers, in the order of the structure.
std::array<int, 10> sportIdList(const rSportIds &ids);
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
    // Reads the platform's sport identifiers from the workstation settings (defaults for 0 or missing).
    void loadSportIds();
};

// User-interface thread only.
extern TUtilisateur igUtilisateur;
// Back to "not connected" with empty fields (tests).
void resetUtilisateur();

// The password as the web service gets it (unchanged).
QString cryptPassword(const QString &password);
