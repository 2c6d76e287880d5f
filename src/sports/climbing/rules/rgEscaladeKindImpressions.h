#pragma once
// What the shared prints, bib, press and programme code read of the climbing kind: the rope team on the bib, the large
// bib models, the first number the organiser gives, teams only in the press, and the day's settings it keeps.

void registerEscaladeKindImpressions();
