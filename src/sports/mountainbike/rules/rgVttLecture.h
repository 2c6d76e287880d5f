#pragma once
// How mountain bike reads its entries from the results store: the trial,
// speciality and cross of each rider, a team's time; once every row is read,
// the places and points of each event.

struct TSportHooks;

void registerVttLecture(TSportHooks &hooks);
