#pragma once
// What the windows of this layer ask of the set-up windows (competition and
// day choosers, participants, per-round values), which live in a layer
// above. Until the set-up layer installs its own, the answers are neutral:
// a chooser answers as if cancelled, the other windows show nothing.

#include "core/aJournees.h"
#include "model/uInscriptionRecord.h"

class TInscription;
class TInscriptions;

class ISetupServices {
public:
    virtual ~ISetupServices() = default;
    // The chosen competition and event; originalIdentifiants when cancelled.
    virtual rInscriptionIdentifiants selectCompetition(const QString &sStructureNumec, int nChampionnatId,
                                                       bool showCompletelyFill, bool bCanSelectAll,
                                                       const rInscriptionIdentifiants &originalIdentifiants,
                                                       TInscriptions *iInscriptions);
    // The chosen day; numero -9999 when none.
    virtual recJourneeData selectJournee(const QString &sStructureNumec, int nCompetitionId, int nEpreuveId);
    // The participants window on that selection (entries may change there).
    virtual void openParticipants(const rInscriptionIdentifiants &selectHeaderIds, bool bSelect, QString &text);
    // One entry's values in each round.
    virtual void displayTourValues(const TInscription &inscription);
};

ISetupServices &setupServices();
// nullptr restores the neutral answers.
void setSetupServices(ISetupServices *services);
