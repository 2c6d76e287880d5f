#pragma once
// The indoor triathlon's windows in the main window's commands.

struct TSportRegistration;

void registerAthleIndoorTriathlonWindows(TSportRegistration &r);
