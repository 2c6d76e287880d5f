#pragma once
// Outdoor athletics (BM and CJ championships): its rules in the program.

struct TSportRegistration;

void registerSportAthletisme(TSportRegistration &r);
