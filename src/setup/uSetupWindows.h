#pragma once
// The set-up windows the main window opens through its hooks.

void registerSetupWindows();
