#pragma once
// The domain model's per-kind hooks, filled at start-up by each sport's rules
// library (src/sports/<sport>/rules) and read by the model's common code,
// which knows no sport. A kind without a hook gets the common behaviour.
//
// What the common layers ask of a kind's rules is one object per kind,
// rules (see uSportRules); the other members are the larger interfaces of
// one subsystem each. All are cleared by clear().

#include "core/uKindTable.h"
#include "model/uInscriptionsHooks.h"
#include "model/uInscriptionsLecture.h"
#include "model/uInscriptionsPerfsFilled.h"
#include "model/uParticipantsHooks.h"
#include "model/uSportRules.h"

#include <functional>
#include <memory>

class TInscriptions;
class TPresse;

struct TSportHooks {
    // The rules of each kind (see uSportRules).
    TKindTable<std::shared_ptr<const ISportRules>> rules;
    // What loading an entry list asks of the rules of each kind (see uInscriptionsHooks).
    TKindTable<std::shared_ptr<const TInscriptionsSportHooks>> inscriptions;
    // How each kind's entries read from the results store (see uInscriptionsLecture). It is
    // the format of the stored values, not a behaviour a test replaces: clear() keeps it.
    TKindTable<std::shared_ptr<const ISportLecture>> lectures;

    // What the participants hub asks of each kind (see uParticipantsHooks).
    TParticipantsSportHooks participants;
    // The press rows of each kind: calculates the results of the entries and
    // appends the first places to the collector (rules/uPresse).
    TKindTable<std::function<void(TPresse &, TInscriptions &)>> presse;

    // Back to no hook for any kind (tests).
    void clear()
    {
        rules.clear();
        inscriptions.clear();
        participants.clear();
        presse.clear();
    }
};

// The program's hooks.
TSportHooks &sportHooks();
