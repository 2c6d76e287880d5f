#pragma once
// The competition list of a sport's configuration window: the current
// championship's competitions, each with its sort text.

#include "model/uCompetitions.h"

#include <QString>

class TVirtualStringTree;

struct rLigneCompetitionConfiguration {
    rCompetition competition;
    QString sort; // competition then event sort text of the championship's sport
};

// One multi-line row per competition of the current championship.
void fillCompetitionsConfiguration(TVirtualStringTree *liste);
// The same, each row an rCompetition (the lists of the bulk configuration tools).
void fillCompetitionsRows(TVirtualStringTree *liste);
