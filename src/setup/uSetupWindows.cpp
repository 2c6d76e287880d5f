/*
 * Connects the set-up forms to the layers that may not know them. The choosers go through a
 * service object and the main window's entries through callbacks, so registerSetupWindows() must
 * run before either is used.
 */
#include "setup/uSetupWindows.h"

#include "setup/fCompetitions.h"
#include "setup/fJournees.h"
#include "setup/fProgrammePrevisionnel.h"
#include "setup/fStructures.h"
#include "ui/uShellWindows.h"

rInscriptionIdentifiants TSetupServices::selectCompetition(const QString &sStructureNumec, int nChampionnatId,
                                                           bool showCompletelyFill, bool bCanSelectAll,
                                                           const rInscriptionIdentifiants &originalIdentifiants,
                                                           TInscriptions *iInscriptions)
{
    // The form takes the original identifiers before the two flags, unlike this method.
    return TFormCompetitions::select(sStructureNumec, nChampionnatId, originalIdentifiants, showCompletelyFill,
                                     bCanSelectAll, iInscriptions);
}

recJourneeData TSetupServices::selectJournee(const QString &sStructureNumec, int nCompetitionId, int nEpreuveId)
{
    return TFormJournees::select(sStructureNumec, nCompetitionId, nEpreuveId);
}

void registerSetupWindows()
{
    // Static, so that the address handed over stays valid after this function returns.
    static TSetupServices services;
    setSetupServices(&services);
    TShellWindows &w = shellWindows();
    w.competitions = [](const QString &sStructureNumec, int nChampionnatId) {
        TFormCompetitions::display(sStructureNumec, nChampionnatId, true, nullptr);
    };
    w.programmePrevisionnel = &TFormProgrammePrevisionnel::display;
    w.structures = &TFormStructures::display;
}
