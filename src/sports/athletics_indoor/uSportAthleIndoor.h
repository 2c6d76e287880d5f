#pragma once
// Indoor athletics and the indoor triathlon: their rules in the program.

struct TSportRegistration;

void registerSportAthleIndoor(TSportRegistration &r);
