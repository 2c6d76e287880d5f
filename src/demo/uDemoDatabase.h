#pragma once
// A demo database for people trying the program, for tests and for
// benchmarks: reference data, one structure, a few active championships of
// different kinds with competitions, events, groups, places and days,
// schools, associations and students, and the workstation setting that
// makes one championship current. Written through iAccessDB.

#include <QString>

#include <functional>

struct rDemoDatabase {
    QString structureNumec = QStringLiteral("S0001");
    int championnatCourant = 101; // outdoor athletics BM
    int championnatCross = 102;
    int championnatNatation = 103; // swimming, Critérium
    int championnatAthleIndoor = 104;
    int championnatNatationPromotionnel = 105;
};

// The identifiers the demo uses.
const rDemoDatabase &demoDatabase();

// Writes the demo data into the open database, with nbEleves students
// (written in one transaction). Refuses (raises, in French) a database that
// already holds students; raises on any database error. `progress` gets
// short French lines.
void buildDemoDatabase(int nbEleves = 50, const std::function<void(const QString &)> &progress = {});
