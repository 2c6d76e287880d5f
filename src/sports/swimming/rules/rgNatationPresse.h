#pragma once
// The press rows of the swimming kinds, registered in the model's per-kind
// press table.

struct TSportHooks;

void registerNatationPresse(TSportHooks &hooks);
