/*
 * Plugs the participants windows into the shell and into the setup services. One static object
 * opens the participants and per-round values windows itself and forwards the two choosers to the
 * services that were installed before it. registerParticipantsWindows() builds that chain, so
 * services meant to answer the choosers must be installed before it runs.
 */
#include "setup/uParticipantsServices.h"

#include "model/uInscriptions.h"
#include "setup/fDisplayTourValues.h"
#include "setup/fEquipes.h"
#include "setup/fParticipants.h"
#include "ui/uSetupServices.h"
#include "ui/uShellWindows.h"

namespace {

// Answers the participants and per-round values itself and hands the choosers to the services installed before.
class TParticipantsSetupServices : public ISetupServices {
public:
    // Not owned, and null until registration; the choosers then use the base class versions. Those
    // calls are qualified with ISetupServices:: because a plain call would dispatch back to the
    // override and never end.
    ISetupServices *previous = nullptr;

    rInscriptionIdentifiants selectCompetition(const QString &sStructureNumec, int nChampionnatId,
                                               bool showCompletelyFill, bool bCanSelectAll,
                                               const rInscriptionIdentifiants &originalIdentifiants,
                                               TInscriptions *iInscriptions) override
    {
        return previous ? previous->selectCompetition(sStructureNumec, nChampionnatId, showCompletelyFill,
                                                      bCanSelectAll, originalIdentifiants, iInscriptions)
                        : ISetupServices::selectCompetition(sStructureNumec, nChampionnatId, showCompletelyFill,
                                                            bCanSelectAll, originalIdentifiants, iInscriptions);
    }
    recJourneeData selectJournee(const QString &sStructureNumec, int nCompetitionId, int nEpreuveId) override
    {
        return previous ? previous->selectJournee(sStructureNumec, nCompetitionId, nEpreuveId)
                        : ISetupServices::selectJournee(sStructureNumec, nCompetitionId, nEpreuveId);
    }
    void openParticipants(const rInscriptionIdentifiants &selectHeaderIds, bool bSelect, QString &text) override
    {
        text = TFormParticipants::open(selectHeaderIds, bSelect);
    }
    void displayTourValues(const TInscription &inscription) override { TFormDisplayTourValues::display(inscription); }
};

TParticipantsSetupServices gServices;

} // namespace

void registerParticipantsWindows()
{
    registerEquipesWindows();
    shellWindows().participants = [] { TFormParticipants::display(false); };
    ISetupServices *current = &setupServices();
    // Guards a repeated registration: storing gServices as its own previous would make both
    // choosers call themselves endlessly.
    if (current != &gServices) {
        // Linked before installation, so the choosers can already forward once the object is in
        // place.
        gServices.previous = current;
        setSetupServices(&gServices);
    }
}
