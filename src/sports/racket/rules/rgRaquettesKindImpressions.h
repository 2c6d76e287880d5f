#pragma once
// What the shared prints and shell code read of the racket kinds: the first round drawn in tables, and the team kinds'
// participants reached through their teams.

void registerRaquettesKindImpressions();
