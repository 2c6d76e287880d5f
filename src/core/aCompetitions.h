#pragma once
// COMPETITIONS and the sex-and-category pairs admitted in each of their events.

#include <QHash>
#include <QPair>
#include <QSet>
#include <QString>
#include <QVector>

struct TSqlSelect;

// The championship is written NULL when 0, -9999 or -9998.
bool insertOrUpdateCompetition(int nId, const QString &nom, int nChampionnatId);
bool insertOrUpdateCompetitionEpreuveGenreCategorie(int nCompetitionId, int nEpreuveId, int nGenreCategorieId);
bool existCompetitionEpreuve(int nCompetitionId, int nEpreuveid);
// Every competition and event pair of the championship's competitions
// (existCompetitionEpreuve for all of them at once). Database errors reach the caller.
QSet<QPair<int, int>> getCompetitionsEpreuves(int nChampionnatId);
QString getCompetitionLibelle(int nCompetition);
// Joined with ",": the pair labels, the long labels of their categories,
// the distinct short codes of their sexes.
QString getGenreCategoryCompetition(int nCompetitionId, int nEpreuveid);
QString getCategoryCompetition(int nCompetitionId, int nEpreuveid);
QString getGenresCompetition(int nCompetitionId, int nEpreuveid);
// The name of every competition of the championship, by identifier.
// Database errors reach the caller.
QHash<int, QString> getCompetitionsLibelles(int nChampionnatId);
// The genre short label and category long label of each genre-category pair
// of the competition and event. Database errors reach the caller.
QVector<QPair<QString, QString>> getGenresCategoriesCompetition(int nCompetitionId, int nEpreuveId);

// One row per (competition, event, sex-and-category pair) of the structure: of
// one competition, or with nCompetitionId -9999 of the structure's active
// competitions of the championship.
TSqlSelect competitionsListSelect(const QString &sStructureNumec, int nChampionnatId, int nCompetitionId);
// The sex-and-category labels of every event of every competition.
TSqlSelect competitionsEpreuvesGenresListSelect();
// The sport's (event, group name) pairs. Database errors reach the caller.
QVector<QPair<int, QString>> getSportEpreuvesGroupes(int nSportId);
