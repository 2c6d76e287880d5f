#pragma once
// Registers the students, reference-data and points-table windows as the
// main window's entries (TShellWindows).

void registerReferenceWindows();
