#pragma once
// What the set-up windows ask of mountain bike (model/uKindSetup): no teams
// for the individual kind, the team's referent and a team's values.

void registerVttKindSetup();
