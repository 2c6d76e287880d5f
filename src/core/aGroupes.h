#pragma once
// GROUPES and SPORTS_EPREUVES_GROUPES: the groups of events within a sport
// ("COURSES", "SAUTS", "RELAIS"...).

#include <QHash>
#include <QString>

struct TSqlSelect;

bool insertOrUpdateGroupe(int nGroupeId, const QString &sNom);
bool insertOrUpdateSportEpreuveGroupe(int nSportId, int nEpreuveId, int nGroupeId);
// Database errors reach the caller.
void removeSportEpreuveGroupe(int nSportId, int nEpreuveId);
// Every group name of the event within the sport, joined with ", "; empty on error.
QString getGroupeEpreuveSport(int nSportId, int nEpreuveId);
// getGroupeEpreuveSport for every event of the sport at once, by event
// identifier. Database errors reach the caller.
QHash<int, QString> getGroupesEpreuvesSport(int nSportId);

// The list of every group of events.
TSqlSelect groupesListSelect();
