#pragma once
// Swimming joins the program: its commands, windows, uploads and hooks for
// the four kinds of swimming championship.

struct TSportRegistration;

void registerSportNatation(TSportRegistration &r);
