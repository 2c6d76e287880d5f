#pragma once
// A demo database for people trying the program, for tests and for
// benchmarks: reference data, one structure, schools, associations and
// students, the championships each sport registers (demo/uDemoSports), and
// the workstation setting that makes one championship current. Written
// through iAccessDB.

#include "core/uRecordExtension.h"

#include <QString>

#include <functional>

struct rDemoDatabase {
    QString structureNumec = QStringLiteral("S0001");
    // The championship the program opens on at its first start. Each sport's demonstration
    // championships have their identifiers in its own rules/u<Sport>Demo.h.
    int championnatCourant = 101;
};

// The identifiers the demo uses.
const rDemoDatabase &demoDatabase();

struct rDemoOptions {
    int eleves = 50;
    // Entries of the students in the championships of their category, with
    // teams, relays and result values.
    bool inscriptions = true;
    // The large variant: that many entries in the outdoor championship (two
    // events per student, students added as needed); the other championships
    // keep the entries of the first 50 students. Outdoor entries have their
    // values in the three rounds (20 result rows) in both variants.
    int inscriptionsCourant = 0;
    // That many cadets and juniors, written after the other students, for
    // the championships that run them.
    int cadetsJuniors = 0;
    // One championship of each kind the usual demo lacks (each sport writes
    // its own), with marks; the CJ ones run the cadets and juniors.
    bool tousLesTypes = false;
    // What each sport's demonstration is asked for, in the sport's own record (declared in its
    // rules/u<Sport>Demo.h), read and set through demoOptions.
    TRecordExtension sports;
};

// A sport's record of demo options: `demoOptions<rXxxDemoOptions>(options).inscriptions = 24;`.
template <class T> T &demoOptions(rDemoOptions &options)
{
    return options.sports.get<T>();
}
template <class T> const T &demoOptions(const rDemoOptions &options)
{
    return options.sports.get<T>();
}

// The demo the program writes (arenov-db demo): a championship of every kind
// and variant the program runs, each with its marks. Each registered sport
// sets what it is asked for (demo/uDemoSports): the sports register first.
rDemoOptions programDemoOptions();

// Writes the demo data into the open database, in one transaction (all of it
// or nothing, even when the process is killed): the reference rows, the
// structure and the students, then each registered sport's championships
// (demo/uDemoSports), with their entries and results when the options ask.
// Refuses (raises, in French, naming what it holds) a database that holds an
// organiser's row (in any table but those a new database is made with rows in
// and the program's journal: organiserTables), before writing anything;
// raises on any database error. `progress` gets short French lines.
void buildDemoDatabase(const rDemoOptions &options, const std::function<void(const QString &)> &progress = {});
// The demo in a database file (arenov-db demo): when `path` does not exist, a new database built aside with the demo
// and put in place whole; otherwise the database there, once it is known to be a database of the program at the
// current version that may be written (nothing touches it before), as buildDemoDatabase does. Every failure raises in
// French, with its cause and what to do, and leaves the file as it was (or absent).
void writeDemoDatabaseFile(const QString &path, const rDemoOptions &options,
                           const std::function<void(const QString &)> &progress = {});
// The demo without entries, with nbEleves students.
void buildDemoDatabase(int nbEleves = 50, const std::function<void(const QString &)> &progress = {});
