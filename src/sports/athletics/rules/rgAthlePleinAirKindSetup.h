#pragma once
// What the set-up windows ask of outdoor athletics (model/uKindSetup): the
// participants hub's team commands, its fixed sub-championships, the
// competitions list's deletion of a round's results.

// The Critérium and the challenge: the sub-championships offered before any competition is chosen.
constexpr int SS_CHP_ATHLE_PLEIN_AIR_CRITERIUM = 669966;
constexpr int SS_CHP_ATHLE_PLEIN_AIR_CHALLENGE = 779977;

void registerAthlePleinAirKindSetup();
