#pragma once
// What the shared prints, bib and programme code read of the indoor and
// indoor triathlon kinds: the marks' type by group, the timing in the
// header, heat-by-heat planning.

void registerAthleIndoorKindImpressions();
