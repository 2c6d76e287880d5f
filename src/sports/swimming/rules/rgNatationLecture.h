#pragma once
// How the swimming kinds read their entries from the results store: the
// heats and finals of each swim and, but in plain swimming, their points.

struct TSportHooks;

void registerNatationLecture(TSportHooks &hooks);
