#pragma once
// The sports of the program.

// Registers every sport's commands, windows, uploads and hooks; called once at start-up.
void registerProgramSports();
