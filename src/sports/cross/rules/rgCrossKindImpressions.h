#pragma once
// What the shared prints and bib code read of the cross-country kind: bibs by race, teams listed by race, no rounds on
// the participation print.

void registerCrossKindImpressions();
