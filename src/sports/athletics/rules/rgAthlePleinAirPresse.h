#pragma once
// The press rows of the outdoor kinds, registered in the model's per-kind
// press table.

struct TSportHooks;

void registerAthlePleinAirPresse(TSportHooks &hooks);
