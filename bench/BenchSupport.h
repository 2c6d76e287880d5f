#pragma once
// What the benches share: a timer reading and a fresh database of their own.

#include "core/DataModSGBD.h"
#include "core/uCreateDatabase.h"
#include "core/uUtilisateurs.h"
#include "model/uChampionnats.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>

#include <memory>

inline double msSince(const QElapsedTimer &t)
{
    return double(t.nsecsElapsed()) / 1e6;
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
