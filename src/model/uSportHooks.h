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

#include <memory>

struct TSportHooks {
    // What loading an entry list asks of the rules of each kind (see uInscriptionsHooks).
    TKindTable<std::shared_ptr<const TInscriptionsSportHooks>> inscriptions;

    // The completeness check of performances of each kind.
    TKindTable<TPerfsFilledCheck> perfsFilled;

    // Back to no hook for any kind (tests).
    void clear()
    {
        inscriptions.clear();
        perfsFilled.clear();
    }
};

// The program's hooks.
TSportHooks &sportHooks();
