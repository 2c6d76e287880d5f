#pragma once
// How the racket sports read their entries from the results store: the
// pool, draw and pre-round matches of each player or team, and its ranks.

struct TSportHooks;

void registerRaquettesLecture(TSportHooks &hooks);
