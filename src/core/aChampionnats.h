#pragma once
// CHAMPIONNATS: the championships and their small single-purpose queries.

#include <QString>

struct TSqlSelect;

// The sport, mode, level and type are written NULL when 0, -9999 or -9998.
bool insertOrUpdateChampionnat(int nId, const QString &titre, int nSportId, int nModeSportId, int nNiveauId,
                               int nTypeSport);
int getChampionnatSport(int nId);
QString getTypeSportChampionnat(int nId); // empty when the championship has no type
QString getModeSportChampionnat(int nId);
// One group name of the event within the sport.
QString getChampionnatEpreuveGroupe(int nSportId, int nEpreuveId);
// "Le DD/MM/YYYY, address, postcode town" when every day of the structure's
// championship shares one date and one place; empty otherwise.
QString getDateEtLieuChampionnatSiUnique(const QString &sStructureNumec, int nChampionnatId);
// The competition identifiers of the structure's championship joined with ","; empty when none.
QString getCompetitionIds(const QString &sStructureNumec, int nChampionnatId);

// The list of every active championship of every structure, with its numbers of competitions and entries.
TSqlSelect championnatsListSelect();
// The same columns for one championship of one structure.
TSqlSelect championnatSelect(const QString &sStructureNumec, int nChampionnatId);
