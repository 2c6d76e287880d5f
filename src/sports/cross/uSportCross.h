#pragma once
// Cross-country joins the program: the finish line, the results desk, the
// configuration, the result texts and the bib dialog of one participant.

struct TSportRegistration;

void registerSportCross(TSportRegistration &r);
