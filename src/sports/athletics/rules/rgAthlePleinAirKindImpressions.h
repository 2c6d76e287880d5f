#pragma once
// What the shared prints, bib and programme code read of the outdoor
// athletics kinds: the marks' type by group, the timing in the header,
// heat-by-heat planning, and its associations' team championships.

#include <QString>

// The header's timing text: the method, and with bIndoor the sprint
// distances the points tables read.
QString athleSuffixeChronometrie(bool bIndoor);

void registerAthlePleinAirKindImpressions();
