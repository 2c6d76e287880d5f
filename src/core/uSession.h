#pragma once
// The session record of the run.

#include <QString>

struct recInitialisation {
    QString bdd_path;        // database sub-folder from "bdd.ini", empty when none
    int championnat_id = -1; // championship to select at start, -1 when none
    QString structure_numec;
};

struct rSession {
    bool poste_satellite = false;
    bool mode_debug = false;
    bool mode_developpement = false;
    QString zt_serveur = QStringLiteral("zt_prod");
    QString ts_serveur = QStringLiteral("ts_prod");
    recInitialisation initialisation;
    bool rebootApplication = false;
};

extern rSession igSession;
// Back to the defaults (tests).
void resetSession();
