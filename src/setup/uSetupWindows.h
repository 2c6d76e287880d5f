#pragma once
// The set-up windows offered to the layers below: the competition and day
// choosers of the entry windows, and the main window's structures and
// competitions lists and programme planner.

#include "ui/uSetupServices.h"

class TSetupServices : public ISetupServices {
public:
    rInscriptionIdentifiants selectCompetition(const QString &sStructureNumec, int nChampionnatId,
                                               bool showCompletelyFill, bool bCanSelectAll,
                                               const rInscriptionIdentifiants &originalIdentifiants,
                                               TInscriptions *iInscriptions) override;
    recJourneeData selectJournee(const QString &sStructureNumec, int nCompetitionId, int nEpreuveId) override;
};

// Installs the services and the main window's entries (once, at start-up).
void registerSetupWindows();
