#pragma once
// What the benches share: a timer reading and a fresh database of their own.

#include "core/DataModSGBD.h"
#include "core/aResultats.h"
#include "core/uCreateDatabase.h"
#include "core/uUtilisateurs.h"
#include "model/uChampionnats.h"
#include "model/uInscriptions.h"
#include "platform/FbClient.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QRandomGenerator>
#include <QTemporaryDir>

#include <QVariant>
#include <functional>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <memory>
#include <stdexcept>
#include <vector>

// Every column of every row, as a reader that keeps nothing would take them.
inline int rawRead(TDB &db, const QString &sql, const SqlParams &params, qsizetype &chars)
{
    auto q = db.getQueryResult(sql, true, params);
    const int columns = int(q->columns().size());
    int rows = 0;
    for (; !q->eof(); q->next()) {
        for (int i = 0; i < columns; ++i) {
            const QVariant v = q->value(i);
            if (v.typeId() == QMetaType::QString)
                chars += v.toString().size();
        }
        ++rows;
    }
    db.releaseQuery(q);
    return rows;
}

inline double msSince(const QElapsedTimer &t)
{
    return double(t.nsecsElapsed()) / 1e6;
}

// A path and its raw baseline that rewrite the same rows: the order weighs on
// the figures, so the two take turns at going first. False when the path failed.
inline bool benchTakeTurns(int runs, const std::function<bool()> &path, const std::function<void()> &raw)
{
    for (int run = 0; run < 2 * runs; ++run) {
        if (run % 2 == 1)
            raw();
        if (!path())
            return false;
        if (run % 2 == 0)
            raw();
    }
    return true;
}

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
    TBenchDatabase() : FDir(QDir::tempPath() + QStringLiteral("/arenov-bench-XXXXXX"))
    {
        qputenv("ARENOV_DATA", QFile::encodeName(FDir.path()));
        FFile = FDir.filePath(QStringLiteral("OBRIX.FDB"));
        createDatabaseFile(FFile);
        FDB = std::make_unique<TDB>(FFile);
        iAccessDB = FDB.get();
    }
    ~TBenchDatabase() { iAccessDB = nullptr; }
    TBenchDatabase(const TBenchDatabase &) = delete;
    TBenchDatabase &operator=(const TBenchDatabase &) = delete;

    TDB &db() { return *FDB; }
    const QString &file() const { return FFile; }
    QString filePath(const QString &name) const { return FDir.filePath(name); }

private:
    QTemporaryDir FDir;
    QString FFile;
    std::unique_ptr<TDB> FDB;
};

// The current championship: championship 1 of structure "S1", of that sport (and mode label).
inline void benchChampionnat(int nSport, const QString &sMode = QString())
{
    igUtilisateur.loadSportIds();
    igCurrentChampionnat.data.identifiant = 1;
    igCurrentChampionnat.data.structure.numec = QStringLiteral("S1");
    igCurrentChampionnat.data.sport.identifiant = nSport;
    igCurrentChampionnat.data.mode_sport.value = sMode;
}

// n active entries of structure "S1", competition 1, event 11, day 1: students
// "E000001"... with surnames drawn at random; `fill` completes each record
// with the same generator.
inline std::unique_ptr<TInscriptions>
benchInscriptions(int n, const std::function<void(rInscription &, QRandomGenerator &)> &fill)
{
    auto l = TBusinessClass::createEmpty<TInscriptions>();
    QRandomGenerator random(42);
    for (int i = 0; i < n; ++i) {
        auto item = std::make_unique<TInscription>();
        rInscription &r = item->data;
        r.identifiant = i + 1;
        r.structure.numec = QStringLiteral("S1");
        r.eleve.numec_eleve = QStringLiteral("E%1").arg(i + 1, 6, 10, QLatin1Char('0'));
        r.eleve.nom = QStringLiteral("NOM%1").arg(random.bounded(5000));
        r.eleve.prenom = QStringLiteral("Prénom");
        r.competition.id = 1;
        r.epreuve.id = 11;
        r.journee.numero = 1;
        r.flag_actif = 1;
        fill(r, random);
        l->list.add(std::move(item));
    }
    return l;
}

// A set-up step that fails stops the bench with its name.
inline void benchNeed(bool ok, const char *what)
{
    if (!ok)
        throw std::runtime_error(what);
}

// main() of a bench: a set-up step that fails stops it with its message, not with an abort.
inline int benchMain(int (*run)(int, char **), int argc, char **argv)
{
    try {
        return run(argc, argv);
    } catch (const std::exception &e) {
        std::fprintf(stderr, "Préparation en échec : %s\n", e.what());
        return 1;
    }
}

// Writes the bench's data through `ecrire` (which answers the entries written),
// says how long it took, and makes the championship current.
inline void benchEcrireBase(const std::function<int()> &ecrire, int nChampionnat, const QString &sStructure)
{
    QElapsedTimer t;
    t.start();
    igUtilisateur.loadSportIds();
    const int nbEcrites = ecrire();
    std::printf("Base : %d inscriptions écrites en %.0f ms\n", nbEcrites, msSince(t));
    benchNeed(igCurrentChampionnat.setSelectedChampionnat(nChampionnat, sStructure), "championnat courant");
}
