#pragma once
// What the racket draws read of the results store, and the upgrade that put
// the racket values in their days' blocks.

#include <QStringList>

// The stored draw-match texts (codes 225 to 234 and 240 to 244 of that day) of
// the current championship's structure for the competition and event, one per row.
QStringList getTableauMatchsStockes(int nCompetition, int nEpreuve, int nJournee);

// The upgrade of the racket values stored before the days were told apart:
// each goes to the block of its student's lowest day in that structure,
// competition and event (a day-1 value stays where it is). One statement;
// database errors reach the caller.
void moveRaquettesResultatsVersJournee();
