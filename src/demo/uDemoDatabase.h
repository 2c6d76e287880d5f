#pragma once
// A demo database for people trying the program, for tests and for
// benchmarks: reference data, one structure, schools, associations and
// students, the championships each sport registers (demo/uDemoSports), and
// the workstation setting that makes one championship current. Written
// through iAccessDB.

#include <QString>

#include <functional>

struct rDemoDatabase {
    QString structureNumec = QStringLiteral("S0001");
    int championnatCourant = 101; // outdoor athletics BM
    int championnatCross = 102;
    int championnatNatation = 103; // swimming, Critérium
    // with rDemoOptions::tousLesTypes: the kinds the usual demo lacks
    int championnatAthlePleinAirCJ = 107;
    int championnatNatationElite = 108;
    int championnatNatationSimple = 109; // swimming without a type
    int championnatBadmintonEquipe = 113;
    int championnatTennisDeTable = 114; // individual
    int championnatGymnastiquePromotionnelHomme = 125;
    int championnatGymnastiqueLycee = 126;
    int championnatAthleIndoorTriathlonCJ = 162;
    int championnatAthleIndoor = 104;
    int championnatAthleIndoorChallenges = 145; // with rDemoOptions::athleIndoorChallenges
    int championnatAthleIndoorTriathlon = 161;  // with rDemoOptions::athleIndoorTriathlon
    int championnatNatationPromotionnel = 105;
    int championnatEscalade = 106;            // with rDemoOptions::inscriptionsEscalade
    int championnatBadminton = 111;           // individual, its pools ready to distribute
    int championnatTennisDeTableEquipe = 112; // teams of four, their pools ready to distribute
    int championnatBadmintonTableau = 171;    // with rDemoOptions::raquettesTableau
    int championnatVttIndividuel = 131;       // with rDemoOptions::inscriptionsVtt
    int championnatVttEquipe = 132;           // with rDemoOptions::inscriptionsVtt
    // with rDemoOptions::gymnastique: one championship per gymnastics programme
    int championnatGymnastiqueEliteFemme = 121;
    int championnatGymnastiqueEliteHomme = 122;
    int championnatGymnastiquePromotionnelFemme = 123;
    int championnatGymnastiquePromotionnelMixte = 124;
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
    // The cross-country variant of the finish-line bench: that many entries
    // (one per student, each with a bib) spread over `coursesCross` more races
    // of the cross-country championship, the last two relay races (ordinary,
    // then inclusive) holding `relaisCross` relays of four.
    int inscriptionsCross = 0;
    int coursesCross = 30;
    int relaisCross = 200;
    // The climbing championship, written only when asked: that many climbers
    // (students added as needed) in rope teams of two.
    int inscriptionsEscalade = 0;
    // The mountain-bike championships, written only when asked: that many
    // riders (students added as needed) spread over the 30 competition-events
    // of the individual one, with their speciality, trial and cross values, and
    // teams of three of the first 24 students in the team one.
    int inscriptionsVtt = 0;
    // The four gymnastics championships (elite girls, elite boys, promotional
    // girls, promotional mixed) with automatic teams, the first students'
    // scores and places, a few states and the final of every apparatus.
    bool gymnastique = false;
    // The second indoor athletics championship: events of the five groups,
    // qualification, semi-final and final values, states and priorities,
    // formed teams (one with its jury bonus) and automatic ones.
    bool athleIndoorChallenges = false;
    // The benjamins-minimes indoor triathlon: four competitions, each student in
    // three events (classic, or a speciality configured on the entry), a few
    // states, heats, lanes and places, formed teams and automatic ones.
    bool athleIndoorTriathlon = false;
    // The badminton singles played to the end: 24 players in six pools of 4
    // whose three first go on, so that four of them play a pre-round before a
    // 16-place direct draw.
    bool raquettesTableau = false;
    // The racket days played: every pool's matches with their scores, and the finals' pre-round and
    // draw to the end (otherwise the pools are left to distribute); with raquettesTableau, a badminton
    // tournament of two days too, each day's pools, pre-round and draw played.
    bool raquettesJouees = false;
    // That many cadets and juniors, written after the other students: the
    // cross-country's combined race runs them.
    int cadetsJuniors = 0;
    // One championship of each kind the usual demo lacks (outdoor CJ, Elite and
    // plain swimming, CJ indoor triathlon, promotional boys' and high-school
    // gymnastics, team badminton, individual table tennis), with marks; the
    // CJ ones run the cadets and juniors.
    bool tousLesTypes = false;
};

// The demo the program writes (arenov-db demo): a championship of every kind
// and variant the program runs, each with its marks.
rDemoOptions programDemoOptions();

// Writes the demo data into the open database: the reference rows, the
// structure and the students, then each registered sport's championships
// (demo/uDemoSports), with their entries and results when the options ask.
// Refuses (raises, in French, naming what it holds) a database that already
// holds an organiser's data (structures, championships, competitions,
// entries, results or students), before writing anything; raises on any
// database error. `progress` gets short French lines.
void buildDemoDatabase(const rDemoOptions &options, const std::function<void(const QString &)> &progress = {});
// The demo without entries, with nbEleves students.
void buildDemoDatabase(int nbEleves = 50, const std::function<void(const QString &)> &progress = {});
