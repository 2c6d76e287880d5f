#pragma once
// What the set-up windows ask of climbing (model/uKindSetup): no relay
// print, no groups column.

void registerEscaladeKindSetup();
