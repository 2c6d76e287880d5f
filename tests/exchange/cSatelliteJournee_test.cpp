// A venue day between a central post and a satellite, on the stored values:
// after each of the satellite's three files the central holds the merged
// marks and states, and the places its grid's rules compute from them.

#include "support/SatelliteJournee.h"

namespace {

class SatelliteVenueDayTest : public TSatelliteJourneeTest {};

TEST_F(SatelliteVenueDayTest, EachFileIsMergedAgainstWhatTheLastImportSettledAndItsRoundsRankedAgain)
{
    journee();
}

} // namespace
