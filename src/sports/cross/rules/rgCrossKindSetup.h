#pragma once
// What the set-up windows ask of cross-country (model/uKindSetup): the
// participants hub's commands, its team picker and a runner's values, the
// competitions list.

void registerCrossKindSetup();
