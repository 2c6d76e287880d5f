#pragma once
// The sports of the program.

// Registers every sport's commands, windows, uploads and hooks; called once at start-up.
void registerProgramSports();

// Everything the program registers before its start-up, the sports included,
// in the order the registrations need: main() and the end-to-end tests.
void registerProgram();
