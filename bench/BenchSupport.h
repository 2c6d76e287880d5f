#pragma once
// What the benches share: a timer reading and a fresh database of their own. The bodies are
// compiled once (BenchSupport.cpp, arenov_bench_support), not in every bench.

#include "core/DataModSGBD.h"
#include "core/aResultats.h"
#include "model/uInscriptions.h"
#include "platform/FbClient.h"

#include <QElapsedTimer>

#include <algorithm>
#include <functional>
#include <memory>
#include <vector>

class QRandomGenerator;
class QTemporaryDir;

// Every column of every row, as a reader that keeps nothing would take them.
int rawRead(TDB &db, const QString &sql, const SqlParams &params, qsizetype &chars);

inline double msSince(const QElapsedTimer &t)
{
    return double(t.nsecsElapsed()) / 1e6;
}

// A path and its raw baseline that rewrite the same rows: the order weighs on
// the figures, so the two take turns at going first. False when the path failed.
bool benchTakeTurns(int runs, const std::function<bool()> &path, const std::function<void()> &raw);

// A typed performance that moves an entry up 100 places (from 501 to 401) and
// back, turn about with raw prepared upserts of the same rows in one
// transaction: the performance and the places 401 to 501.
struct TBenchPlacesEdit {
    double bestEdit = 1e30;
    double bestRaw = 1e30;
    double totalEdit = 0;
    int edits = 0;
    qint64 statements = 0; // of the last edit
};
template <class Row> bool benchPlacesEdit(int runs, TDB &db, const std::vector<Row> &rows, const Row &moved,
                                          const std::function<bool(bool bAller)> &edit,
                                          const std::function<SqlParams(const Row &, int code, int value)> &params,
                                          int nPerfCode, int nPlaceCode, TBenchPlacesEdit &figures)
{
    QElapsedTimer t;
    int aller = 0;
    fb::TStatementCounter counter;
    const auto editOnce = [&] {
        const int avant = counter.count();
        t.restart();
        if (!edit(aller++ % 2 == 0))
            return false;
        const double ms = msSince(t);
        figures.bestEdit = std::min(figures.bestEdit, ms);
        figures.totalEdit += ms;
        ++figures.edits;
        figures.statements = counter.count() - avant;
        return true;
    };
    const auto rawOnce = [&] {
        t.restart();
        auto tr = db.startTransaction();
        fb::TFbStatement upsert(*tr, sqlInsertOrUpdateResultat());
        upsert.execute(params(moved, nPerfCode, moved.tour.performance));
        for (const Row &r : rows)
            if (r.tour.place >= 401 && r.tour.place <= 501)
                upsert.execute(params(r, nPlaceCode, r.tour.place));
        tr->commit();
        figures.bestRaw = std::min(figures.bestRaw, msSince(t));
    };
    return benchTakeTurns(runs, editOnce, rawOnce);
}

// A temporary data folder, made $ARENOV_DATA so that nothing lands elsewhere,
// holding a new "OBRIX.FDB" installed as the thread's database.
class TBenchDatabase {
public:
    TBenchDatabase();
    ~TBenchDatabase();
    TBenchDatabase(const TBenchDatabase &) = delete;
    TBenchDatabase &operator=(const TBenchDatabase &) = delete;

    TDB &db() { return *FDB; }
    const QString &file() const { return FFile; }
    QString filePath(const QString &name) const;

private:
    std::unique_ptr<QTemporaryDir> FDir;
    QString FFile;
    std::unique_ptr<TDB> FDB;
};

// The current championship: championship 1 of structure "S1", of that sport (and mode label).
void benchChampionnat(int nSport, const QString &sMode = QString());

// The entries' students written to ELEVES, as a real round has them: the store refuses the results of a
// student it does not know.
void benchEcrireEleves(const TInscriptions &l);

// n active entries of structure "S1", competition 1, event 11, day 1: students
// "E000001"... with surnames drawn at random, written to the database; `fill`
// completes each record with the same generator.
std::unique_ptr<TInscriptions> benchInscriptions(int n,
                                                 const std::function<void(rInscription &, QRandomGenerator &)> &fill);

// A set-up step that fails stops the bench with its name.
void benchNeed(bool ok, const char *what);

// A bench that stops early says why: the reason on the error output, and 1 for main() to return.
int benchEchec(const char *why);

// main() of a bench: a set-up step that fails stops it with its message, not with an abort.
int benchMain(int (*run)(int, char **), int argc, char **argv);

// Writes the bench's data through `ecrire` (which answers the entries written),
// says how long it took, and makes the championship current.
void benchEcrireBase(const std::function<int()> &ecrire, int nChampionnat, const QString &sStructure);
