// Start-up time on a database of 100,000 students (or the number given)
// against start-up on an empty database, in the same run; the generator
// realignment with and without the identifier indexes; and the creation of a
// database against the engine's bare CREATE DATABASE and against the former
// way (one transaction per statement, forced writes on).
//
// The start-up runs whole, without windows: slot, checks, connection,
// version, generators, season, profiles. The asynchronous-write tool is not
// started (a separate process whose cost does not depend on the database).
#include "BenchSupport.h"

#include "app/uStartUp.h"
#include "core/DataModSGBD.h"
#include "core/uCheckDatabase.h"
#include "core/uCreateDatabase.h"
#include "core/uSchema.h"
#include "core/uSession.h"
#include "core/uTools.h"
#include "demo/uDemoDatabase.h"
#include "platform/FbClient.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

double median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v.empty() ? 0.0 : v[v.size() / 2];
}

QString databasePath()
{
    return TFormDataModSGBD::getDatabasePathAndFileName();
}

// The median time of whole start-ups on the database in place.
double startUpMs(int runs, const QString &slotFolder)
{
    std::vector<double> times;
    for (int i = 0; i < runs; ++i) {
        TStartUpEnvironment env;
        env.setDatabaseWriteMode = [] {};
        env.slotFolder = slotFolder;
        QElapsedTimer t;
        t.start();
        TStartUp startUp(env);
        const int code = startUp.run({});
        times.push_back(msSince(t));
        if (code != 0 || startUp.end() != eStartUpEnd::MainLoopEnded)
            std::fprintf(stderr, "Démarrage en échec (%d)\n", int(startUp.end()));
    }
    return median(times);
}

// The median time of the realignment alone on a database file.
double realignmentMs(const QString &file, int runs)
{
    std::vector<double> times;
    for (int i = 0; i < runs; ++i) {
        TDB db(file);
        iAccessDB = &db;
        db.openDB();
        QElapsedTimer t;
        t.start();
        checkDatabaseGenerator();
        times.push_back(msSince(t));
        iAccessDB = nullptr;
    }
    return median(times);
}

void dropIdentifierIndexes(const QString &file)
{
    fb::ConnectionOptions o;
    o.password = databaseAdminPassword();
    auto conn = fb::TFbConnection::create(file, o);
    conn->open();
    fb::TFbTransaction tr(conn);
    for (const TSchemaTable &t : schemaTables())
        if (!t.generator.isEmpty())
            tr.execute(QStringLiteral("DROP INDEX ") + generatorIndexName(t.name));
    tr.commit();
    conn->close();
}

// As databases were made before: every statement in a transaction of its own, forced writes on.
void createStatementByStatement(const QString &file)
{
    fb::ConnectionOptions o;
    o.password = databaseAdminPassword();
    fb::TFbConnection::createDatabase(file, 16384, o);
    auto conn = fb::TFbConnection::create(file, o);
    conn->open();
    for (const QString &ddl : schemaDdl()) {
        fb::TFbTransaction tr(conn);
        tr.execute(ddl);
        tr.commit();
    }
    fb::TFbTransaction tr(conn);
    tr.execute(QStringLiteral("INSERT INTO APPLICATION (CLE, VALEUR) VALUES ('BDD_VERSION', '37')"));
    tr.commit();
    conn->close();
}

template <class F> double medianMs(int runs, const QString &file, F make)
{
    std::vector<double> times;
    for (int i = 0; i < runs; ++i) {
        QFile::remove(file);
        QElapsedTimer t;
        t.start();
        make(file);
        times.push_back(msSince(t));
    }
    QFile::remove(file);
    return median(times);
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const int nbEleves = argc > 1 ? QString::fromLocal8Bit(argv[1]).toInt() : 100000;
    const int runs = 7;

    QTemporaryDir data(QDir::tempPath() + QStringLiteral("/arenov-bench-XXXXXX"));
    qputenv("ARENOV_DATA", QFile::encodeName(data.path()));
    const QString slotFolder = data.filePath(QStringLiteral("slotFolder"));
    const QString bdd = GetCommonAppDataDirectoryBdd();
    QDir().mkpath(bdd);
    fb::setupEmbeddedEnvironment(GetCommonAppDataDirectory());

    // creation
    const QString scratch = data.filePath(QStringLiteral("creation.fdb"));
    const double bare = medianMs(3, scratch, [](const QString &f) {
        fb::ConnectionOptions o;
        o.password = databaseAdminPassword();
        fb::TFbConnection::createDatabase(f, 16384, o);
    });
    const double created = medianMs(3, scratch, [](const QString &f) { createDatabaseFile(f); });
    const double former = medianMs(3, scratch, [](const QString &f) { createStatementByStatement(f); });
    std::printf("Création d'une base : %.0f ms ; CREATE DATABASE seul : %.0f ms, rapport %.2f ; "
                "à la manière d'avant (une transaction par instruction, écritures forcées) : %.0f ms, "
                "rapport %.2f\n",
                created, bare, created / bare, former, former / bare);

    // an empty database, then a large one
    const QString empty = bdd + QStringLiteral("vide.fdb");
    const QString large = bdd + QStringLiteral("grande.fdb");
    const QString older = bdd + QStringLiteral("ancienne.fdb");
    createDatabaseFile(empty);
    createDatabaseFile(large);
    {
        TDB db(large);
        iAccessDB = &db;
        QElapsedTimer t;
        t.start();
        buildDemoDatabase(nbEleves);
        std::printf("Base de démonstration : %d élèves et licences écrits en %.0f ms\n", nbEleves, msSince(t));
        iAccessDB = nullptr;
    }
    QFile::copy(large, older);
    dropIdentifierIndexes(older);

    // each file in turn, renamed into place for one start-up: a change of the machine's load weighs on both
    // alike; the first start of each file is not counted
    std::vector<double> emptyTimes, largeTimes;
    QFile::remove(databasePath());
    for (int i = 0; i <= runs; ++i)
        for (auto [file, times] : {std::pair{&empty, &emptyTimes}, std::pair{&large, &largeTimes}}) {
            QFile::rename(*file, databasePath());
            const double ms = startUpMs(1, slotFolder);
            QFile::rename(databasePath(), *file);
            if (i > 0)
                times->push_back(ms);
        }
    const double emptyMs = median(emptyTimes);
    const double largeMs = median(largeTimes);
    std::printf("Démarrage sur une base vide : %.1f ms ; sur %d élèves : %.1f ms, rapport %.2f (objectif <= 1.2)\n",
                emptyMs, nbEleves, largeMs, largeMs / emptyMs);

    const double emptyRealignment = realignmentMs(empty, runs);
    const double withIndexes = realignmentMs(large, runs);
    const double withoutIndexes = realignmentMs(older, runs);
    std::printf("Réalignement des générateurs : base vide %.2f ms ; %d élèves avec les index des identifiants "
                "%.2f ms (rapport %.2f), sans eux (bases faites avant) %.2f ms (rapport %.2f)\n",
                emptyRealignment, nbEleves, withIndexes, withIndexes / emptyRealignment, withoutIndexes,
                withoutIndexes / emptyRealignment);
    QFile::remove(databasePath());
    QFile::copy(older, databasePath());
    const double firstOlder = startUpMs(1, slotFolder);
    const double nextOlder = startUpMs(runs, slotFolder);
    std::printf("Base faite avant les index, %d élèves : premier démarrage (index créés) %.0f ms, "
                "démarrages suivants %.1f ms, rapport %.2f à la base vide\n",
                nbEleves, firstOlder, nextOlder, nextOlder / emptyMs);
    return 0;
}
