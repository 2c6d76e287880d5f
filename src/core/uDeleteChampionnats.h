#pragma once
// Deletion of one championship of one structure: its competitions'
// parameters, entry-days and results, its teams, relays, settings,
// timetable and structure links. The championship row, its competitions,
// events, days and entries stay.

#include <QString>

class TDeleteChampionnat {
public:
    // Backup copy first (no copy: nothing is deleted, false, message shown);
    // then every deletion in one transaction. Database errors propagate after the rollback.
    bool deleteChampionnat(const QString &structureNumec, int championnatId);

    QString structureNumec() const { return FStructureNumec; }
    int championnatId() const { return FChampionnatId; }

private:
    QString FStructureNumec;
    int FChampionnatId = -9999;
};
