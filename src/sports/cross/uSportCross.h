#pragma once
// Cross-country joins the program: the bib dialog of one participant.

struct TSportRegistration;

void registerSportCross(TSportRegistration &r);
