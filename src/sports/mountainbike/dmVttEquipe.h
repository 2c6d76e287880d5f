#pragma once
// The prints of a team mountain-bike championship: the planned programme,
// the input sheets (one row per team in passage order) and the results. Each
// team reads its values from the first of its members met in the entries.

#include "sports/mountainbike/dmVttIndividuel.h"

class TDataModulePrintVttEquipe : public TDataModuleVtt {
public:
    void printVttEquipeProgrammePrevisionnel();
    // Competition or day -9999: all of them.
    void printVttEquipeSaisie(const TInscriptions &inscriptions, int nCompetitionId, int nEpreuveId, int nJournee);
    void printVttEquipeResultats(const TInscriptions &inscriptions, int nCompetitionId, bool bGroupByAssos,
                                 int nEpreuveId);
};

// The program's one module.
TDataModulePrintVttEquipe &DataModulePrintVttEquipe();
