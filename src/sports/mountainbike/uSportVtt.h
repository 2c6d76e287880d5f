#pragma once
// Mountain bike joins the program: its rules and press rows.

struct TSportRegistration;

void registerSportVtt(TSportRegistration &r);
