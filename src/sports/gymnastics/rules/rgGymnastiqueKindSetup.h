#pragma once
// What the set-up windows ask of gymnastics (model/uKindSetup): a student is
// added to several competitions at once.

void registerGymnastiqueKindSetup();
