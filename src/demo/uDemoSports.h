#pragma once
// What a sport's demonstration championship is written with, and the table of
// the sports' demos. The demonstration database writes what every sport shares
// (reference rows, the structure, the students), then calls each registered
// sport's demo in the order the sports registered them. A sport registers its
// demo from its rules library (sports/<sport>/rules/u<Sport>Demo), so that it
// writes its championship through its own rules, as an organiser would.

#include "demo/uDemoDatabase.h"

#include <QDate>
#include <QHash>
#include <QString>
#include <QStringList>
#include <QVector>

#include <functional>
#include <memory>
#include <vector>

// ---- The reference rows written before the sports

enum { DEMO_MODE_INDIVIDUEL = 1, DEMO_MODE_EQUIPE = 2 };
enum { DEMO_TYPE_BM = 1, DEMO_TYPE_CJ = 2, DEMO_TYPE_CRITERIUM = 3, DEMO_TYPE_PROMOTIONNEL = 4, DEMO_TYPE_ELITE = 5 };
enum { DEMO_NIVEAU_DEPARTEMENTAL = 1, DEMO_NIVEAU_ACADEMIQUE = 2 };
enum { DEMO_GENRE_G = 1, DEMO_GENRE_F = 2 };
enum { DEMO_CAT_B = 1, DEMO_CAT_M = 2, DEMO_CAT_C = 3, DEMO_CAT_J = 4 };
// The places of the days: a stadium, a pool, a park, a hall.
enum { DEMO_LIEU_STADE = 1, DEMO_LIEU_PISCINE = 2, DEMO_LIEU_PARC = 3, DEMO_LIEU_SALLE = 4 };

// The genre-category pair of a category and a sex.
int demoPaire(int categorie, int genre);

// Raises the demo's French error when a write failed.
void demoNeed(bool ok, const QString &what);

// A student as the entries need him.
struct TDemoEleve {
    QString numec;
    int licence = 0;
    bool fille = false;
    bool minime = false;
    int association = 0; // 0 to 2
    int categorie = 0;   // DEMO_CAT_B to DEMO_CAT_J
    int index = 0;       // in the students written
};

// The short name of an association of the demo (0 to 2).
QString demoSigle(int association);
// A HHMMSSCC time from hundredths of a second.
int demoChrono(int centiemes);
// Hundredths of a second from a HHMMSSCC time.
int demoCentiemes(int chrono);
// A spread that looks random and is the same at every run: 0 to span - 1.
int demoSpread(int i, int span);
// A seed of a text, the same at every run (unlike qHash).
int demoGraine(const QString &texte);
// The students given grouped by `taille` of one association and sex, in the order given (the rest left out).
QVector<QVector<int>> demoGroupes(const QVector<TDemoEleve> &eleves, const QVector<int> &indexes, int taille);

// ---- Championships

struct TDemoEpreuve {
    int id;
    const char *nom;
    int groupe; // 0: none
};

struct TDemoCompetition {
    int id;
    const char *nom;
    QVector<int> epreuves;
    QVector<int> paires;
    int lieu;
    int journees = 1; // days of each event, one after the other from the championship's date
};

struct TDemoChampionnat {
    int id;
    const char *titre;
    int sport, mode, niveau, type; // type 0: none
    QVector<TDemoCompetition> competitions;
    QDate date;
    QHash<int, int> groupes = {}; // event -> group under this championship's sport, when not the event's own
};

// ---- Identifiers

// The championships, competitions and events the sports' demos write share one identifier space per table: a
// sport takes an identifier before writing it, and one that another sport holds under another name is refused,
// naming both sports (two sports may write one event under one name: the same event). The demo's build tells
// which sport writes (demoIdentifiantsSport) and starts each build afresh (demoIdentifiantsDebut).
enum class TDemoTable { Championnat, Competition, Epreuve };
void demoPrendIdentifiant(TDemoTable table, int id, const QString &nom);
// A competition belongs to one championship: another championship's competition of the same name is a clash too.
void demoPrendCompetition(int id, int championnat, const QString &nom);
void demoIdentifiantsDebut();
// The championships the last demo written in this process holds: each with the sport that wrote it, in order.
const QVector<QPair<QString, int>> &demoChampionnatsEcrits();
void demoIdentifiantsSport(const QString &sport);

// The championship, active for the structure, with its competitions, their events (from `epreuves`, with their
// groups under the championship's sport), category pairs and days.
void writeDemoChampionnat(const QString &structure, const TDemoChampionnat &c, const QVector<TDemoEpreuve> &epreuves);

// ---- Entries, teams, relays and results

// One mark of an event, for its places.
struct TDemoPerf {
    QVector<QString> numecs; // the members of a relay share their place
    int perf = 0;
};

// Writes entries, teams, relays and results, each statement prepared once, in one transaction until commit();
// the next write opens another. Identifiers come from the database's generators.
class TDemoWriter {
public:
    TDemoWriter(const QString &structure, int nbEleves);
    ~TDemoWriter();
    TDemoWriter(const TDemoWriter &) = delete;
    TDemoWriter &operator=(const TDemoWriter &) = delete;

    // The student's entry row: one per licence, written at his first event.
    int inscription(const TDemoEleve &e);
    // One event of the entry on a day (1 when not given); -9999 for none in the other values.
    void journee(int inscription, int competition, int epreuve, int equipe, int relais, int position,
                 int sousChampionnat, int journee = 1);
    void resultat(const QString &numec, const QString &structure, int competition, int epreuve, int code,
                  const QString &value);
    void resultat(const QString &numec, int competition, int epreuve, int code, int value);
    // The team of an association in a competition by its name (the numero-th one when above 0), made at its first
    // member and named "<association> - <nom>[ <numero>]".
    int equipe(int championnat, int competition, const QString &nom, int association, int numero = 0);
    // A team of its own name.
    int equipeNommee(int championnat, int competition, const QString &nom);
    int relais(int championnat, int competition, int epreuve, const QString &nom);
    // Places from the marks of one event (the smaller first when bPlusPetitGagne); equal marks share a place.
    void places(QVector<TDemoPerf> perfs, bool bPlusPetitGagne, int competition, int epreuve, int code);
    // What was written so far is committed: the rules read it.
    void commit();

    int nbJournees() const { return FNbJournees; }
    int nbResultats() const { return FNbResultats; }
    const QString &structure() const { return FStructure; }

private:
    struct TState;
    TState &state();
    int nextId(const char *generator, int &next, int &last);

    QString FStructure;
    std::unique_ptr<TState> FState;
    int FFirstInscription = 0;
    int FNextEquipe = 0, FLastEquipe = -1, FNextRelais = 0, FLastRelais = -1;
    int FNbJournees = 0, FNbResultats = 0;
    QHash<int, int> FInscrits; // student index -> entry
    QHash<QString, int> FEquipes;
};

// The marks of the demo's events: each entrant of an event gets a level of its own, in an order shuffled from a
// seed (so that the best are not the first students), spread evenly from the best mark to the least good; each round
// a mark near that level, no two of one round equal. Times in hundredths, heights and distances in centimetres.
class TDemoMarques {
public:
    // The event's range; a time when its best is the smallest.
    void epreuve(const QString &epreuve, int meilleure, int moinsBonne);
    void entrant(const QString &epreuve, const QString &entrant, int graine);
    // The level of every entrant, once all are given.
    void calculer();
    bool contient(const QString &epreuve, const QString &entrant) const;
    // The entrant's usual mark (his reference).
    int reference(const QString &epreuve, const QString &entrant) const;
    // The marks of one round of the entrants given (round 1: the heats), none equal.
    QHash<QString, int> tour(const QString &epreuve, const QStringList &entrants, int tour) const;

private:
    struct TEpreuve {
        int meilleure = 0, moinsBonne = 0;
        QVector<QPair<int, QString>> entrants; // seed, entrant
        QHash<QString, int> references;
    };
    QHash<QString, TEpreuve> FEpreuves;
};

// Formed teams as full as a championship's team rules want: `taille` members at most, of one association, in the
// order the students come, numbered when an association has several; the students of a last team smaller than
// `moins` (the count its ranking takes) run without a team, as the team check would refuse that team.
class TDemoEquipes {
public:
    TDemoEquipes(const QVector<TDemoEleve> &eleves, const QVector<int> &indexes, int taille, int moins);
    // The team of the next student of his association; -9999 for none.
    int equipe(TDemoWriter &w, int championnat, int competition, const QString &nom, const TDemoEleve &e);

private:
    int FTaille, FMoins;
    QHash<int, int> FNombres, FVus;
};

// Heats filled lane after lane: the n-th entrant of an event goes to heat n / lanes + 1, lane n % lanes + 1.
class TDemoCouloirs {
public:
    explicit TDemoCouloirs(int nbCouloirs) : FNbCouloirs(nbCouloirs) {}
    std::pair<int, int> next(int competition, int epreuve)
    {
        const int n = FEntrants[qMakePair(competition, epreuve)]++;
        return {1 + n / FNbCouloirs, 1 + n % FNbCouloirs};
    }

private:
    int FNbCouloirs;
    QHash<QPair<int, int>, int> FEntrants;
};

// What a sport's demo is given: the structure, the options, the students and the writer.
class TDemoContexte {
public:
    TDemoContexte(const QString &structure, const rDemoOptions &options, QVector<TDemoEleve> eleves,
                  std::function<void(const QString &)> progress);

    const QString &structure() const { return FStructure; }
    const rDemoOptions &options() const { return FOptions; }
    const QVector<TDemoEleve> &eleves() const { return FEleves; }
    // The first students, whom the championships show whatever the size of the large variants (benjamins and
    // minimes); the cadets and juniors come after them.
    int nbDemo() const { return FNbDemo; }
    const QVector<int> &cadetsJuniors() const { return FCadetsJuniors; }
    // Entries and results are written (options.inscriptions).
    bool inscriptions() const { return FOptions.inscriptions && !FEleves.isEmpty(); }
    TDemoWriter &writer() { return FWriter; }
    void progress(const QString &line) const;

private:
    QString FStructure;
    rDemoOptions FOptions;
    QVector<TDemoEleve> FEleves;
    int FNbDemo = 0;
    QVector<int> FCadetsJuniors;
    std::function<void(const QString &)> FProgress;
    TDemoWriter FWriter;
};

// ---- The sports' demos

// Writes the sport's championships (and, with the options' entries, their entries and results).
using TDemoSportEcriture = std::function<void(TDemoContexte &)>;

class TDemoSports {
public:
    struct TSport {
        QString nom;
        TDemoSportEcriture ecrire;
        // The students its championships need for these options, when more than the options' own count.
        std::function<int(const rDemoOptions &)> eleves = {};
        // Sets what the program's demo (programDemoOptions) asks of the sport.
        std::function<void(rDemoOptions &)> programme = {};
    };
    // The sport's demo, in place of one it registered before (its place kept).
    void add(TSport sport);
    void add(const QString &nom, TDemoSportEcriture ecrire) { add(TSport{nom, std::move(ecrire)}); }
    const std::vector<TSport> &sports() const { return FSports; }
    void clear() { FSports.clear(); }

private:
    std::vector<TSport> FSports;
};

// The program's sports' demos.
TDemoSports &demoSports();
