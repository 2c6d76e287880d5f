#pragma once
// The teams window of the participants hub answering with the team a test names.

#include "setup/uParticipantsEquipes.h"

class TEquipeChoisie : public IEquipesPicker {
public:
    rEquipeResult equipe;
    void display(int, eEquipeType) override {}
    rEquipeResult select(const QString &) override { return equipe; }
};
