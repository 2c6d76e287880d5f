#pragma once
// EPREUVES: the events, and the sex-and-category pairs of an event in a competition.

#include <QHash>
#include <QString>

struct TSqlSelect;

bool insertOrUpdateEpreuve(int nId, const QString &nom);
QString getEpreuveLibelle(int nEpreuve);
// The pair labels of the event in the competition joined with "," and every
// blank removed (e.g. "BF,BG"); empty when none.
QString getGenreCatForCompetitionEpreuve(int nCompetition, int nEpreuve);
// The name of every event, by identifier. Database errors reach the caller.
QHash<int, QString> getEpreuvesLibelles();

// The list of every event.
TSqlSelect epreuvesListSelect();
// The groups of every event of every sport, by group name.
TSqlSelect epreuvesGroupesListSelect();
