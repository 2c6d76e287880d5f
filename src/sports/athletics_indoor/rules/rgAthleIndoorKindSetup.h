#pragma once
// What the set-up windows ask of indoor athletics and the indoor triathlon
// (model/uKindSetup): an entry's sub-championship from its event, the
// triathlon type, adding on a chosen competition and day.

void registerAthleIndoorKindSetup();
