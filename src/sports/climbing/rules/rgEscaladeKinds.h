#pragma once
// What the shared layers read of climbing before any window
// opens: the main menu of each kind and the sort order of its labels.

void registerEscaladeKinds();
