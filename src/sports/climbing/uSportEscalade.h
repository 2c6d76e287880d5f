#pragma once
// Climbing joins the program: its rules for the entry load and the press.

struct TSportRegistration;

void registerSportEscalade(TSportRegistration &r);
