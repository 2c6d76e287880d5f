#pragma once
// How cross-country reads its entries from the results store: the bib,
// state, finish time and ranks of each runner in its competition.

struct TSportHooks;

void registerCrossLecture(TSportHooks &hooks);
