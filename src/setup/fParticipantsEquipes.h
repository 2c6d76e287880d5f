#pragma once
// The participants hub's team, relay and sub-championship commands wired to
// its menu items, and the windows they open.

#include "setup/uParticipantsEquipes.h"

class TFormParticipants;

class TParticipantsEquipesUi : public IParticipantsEquipesUi {
public:
    explicit TParticipantsEquipesUi(TFormParticipants *form) : FForm(form) {}
    void displayRelais(int nCompetitionId, int nEpreuveId, const QString &sCompetition,
                       const QString &sEpreuve) override;
    recSousChampionnatResult selectSousChampionnat(int nOriginalId, int nCompetitionId, bool bObligatoire,
                                                   const QString &sMessage) override;

private:
    TFormParticipants *FForm;
};

// Connects the items of the hub's drop-down and pop-up menu.
void connectParticipantsEquipes(TFormParticipants *form);
// The team of the focused entry chosen (double click on the team column).
void choixEquipeParticipants(TFormParticipants *form);
