#pragma once
// The domain model's per-kind hooks, filled at start-up by each sport's rules
// library (src/sports/<sport>/rules) and read by the model's common code,
// which knows no sport. A kind without a hook gets the common behaviour.
//
// A hook is a member TKindTable<std::function<...>> of TSportHooks, added by
// the code that first calls it (for instance the entry loading asking the
// points, places or relay checks of the current kind), and cleared by clear().

#include "core/uKindTable.h"
#include "model/uInscriptionsHooks.h"
#include "model/uInscriptionsPerfsFilled.h"
#include "model/uParticipantsHooks.h"

#include <functional>
#include <memory>

class TInscriptions;
class TPresse;

struct TSportHooks {
    // What loading an entry list asks of the rules of each kind (see uInscriptionsHooks).
    TKindTable<std::shared_ptr<const TInscriptionsSportHooks>> inscriptions;
    // What the provisional timetable asks of a kind: whether an entry takes
    // part in a round (1 heats, 2 final, 3 semi-final) and level (2: second
    // attempt), and the event's record as shown on the timetable.
    TKindTable<std::function<bool(const rInscription &, int nTour, int nNiveau)>> programmeIsCorrectInscription;
    TKindTable<std::function<QString(int nRecord)>> programmeRecordToDisplay;

    // The completeness check of performances of each kind.
    TKindTable<TPerfsFilledCheck> perfsFilled;

    // What the participants hub asks of each kind (see uParticipantsHooks).
    TParticipantsSportHooks participants;
    // The press rows of each kind: calculates the results of the entries and
    // appends the first places to the collector (rules/uPresse).
    TKindTable<std::function<void(TPresse &, TInscriptions &)>> presse;

    // Back to no hook for any kind (tests).
    void clear()
    {
        inscriptions.clear();
        programmeIsCorrectInscription.clear();
        programmeRecordToDisplay.clear();
        perfsFilled.clear();
        participants.clear();
        presse.clear();
    }
};

// The program's hooks.
TSportHooks &sportHooks();
