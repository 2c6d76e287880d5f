#pragma once
// COMPETITIONS and the sex-and-category pairs admitted in each of their events.

#include <QHash>
#include <QPair>
#include <QSet>
#include <QString>
#include <QVector>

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
