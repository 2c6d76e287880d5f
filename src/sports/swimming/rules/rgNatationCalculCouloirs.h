#pragma once
// The heat and lane calculator of the swimming pools: for a pool, its usable
// lanes and a number of swimmers, the heat and lane of every seeding rank
// (smaller partial heats first, centre lanes first). Pure: no entry, no
// database. The swimming seeding and the lane simulator window use it.

#include <QString>
#include <QStringList>

#include <vector>

inline const QString TRI_ORDRE_CROISSANT = QStringLiteral("TRI_ORDRE_CROISSANT");
inline const QString TRI_ORDRE_DECROISSANT = QStringLiteral("TRI_ORDRE_DECROISSANT");

// ---- The calculator

class TNatationAffectation {
public:
    int classement = 0;   // the seeding rank, from 1
    int numero_serie = 0; // the heat, from 1
    int couloir = 0;      // the lane
};

struct rNatationAffectationsRequest {
    int nb_couloirs = 0;             // lanes of the pool: 4, 6, 8 or 10
    int premier_couloir = 0;         // first usable lane
    int nb_couloirs_utilisables = 0; // usable lanes from the first
    int nb_nageurs = 0;
    QString ordre = TRI_ORDRE_CROISSANT;
};

class TNatationAffectations {
public:
    std::vector<TNatationAffectation> iList; // by increasing rank
    QStringList iCouloirs;                   // every lane of the pool in physical order

    // Clears, then computes the slots of ranks 1..nb_nageurs. A configuration
    // that cannot hold them (isPossible false) leaves no slot.
    void calculerAffectationsSeries(const rNatationAffectationsRequest &request);
    // The usable lanes, centre-out.
    static void initialise_couloirs(int nbCouloirs, int premierCouloir, int nbCouloirsUtilisables,
                                    QStringList &couloirs);
    // 4, 6, 8 or 10 lanes, at least one usable, and, when the swimmers need
    // more than one heat, enough usable lanes for the smallest partial heat.
    static bool isPossible(const rNatationAffectationsRequest &request);
    void AddAffectation(int nClassement, int nSerie, int nCouloir);
    int getNbSeries() const;
    int getClassement(int nSerie, int nCouloir) const; // 0 for an empty slot
};

// What a seeding or the simulator says of a pool that cannot hold its swimmers.
inline const QString MSG_AFFECTATION_CONFIGURATION_IMPOSSIBLE =
    QStringLiteral("Erreur : La configuration des lignes n'est pas possible !");

// The time as shown on screen.
QString performancesBddToDisplay(int nPerformance);
