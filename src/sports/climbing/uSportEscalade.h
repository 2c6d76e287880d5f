#pragma once
// Climbing joins the program: its rules for the entry load and the press, and
// the texts of its result upload.

struct TSportRegistration;

void registerSportEscalade(TSportRegistration &r);
