#pragma once
// How climbing reads its entries from the results store: the state, tie
// priorities, passage orders and the detailed performances of each climber.

struct TSportHooks;

void registerEscaladeLecture(TSportHooks &hooks);
