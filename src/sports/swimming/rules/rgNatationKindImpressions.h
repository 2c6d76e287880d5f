#pragma once
// What the shared prints, bib and programme code read of the swimming kinds:
// times for every event, final B before final A, rounds placed as a whole
// and each swimmer's heat and lane as swimming keeps them.

void registerNatationKindImpressions();
