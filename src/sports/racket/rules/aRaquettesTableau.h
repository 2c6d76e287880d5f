#pragma once
// What the racket draws read of the results store.

#include <QStringList>

// The stored draw-match texts (codes 225 to 234 and 240 to 244 of that day) of
// the current championship's structure for the competition and event, one per row.
QStringList getTableauMatchsStockes(int nCompetition, int nEpreuve, int nJournee);
