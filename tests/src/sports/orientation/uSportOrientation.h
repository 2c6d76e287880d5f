#pragma once
// Orienteering joins the program: its kind, rules, reading, demonstration championship, entry window
// and upload.

struct TSportRegistration;

void registerSportOrientation(TSportRegistration &r);
