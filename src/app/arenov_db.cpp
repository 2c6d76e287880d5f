// Database tool: creates and describes local database files, and writes the demo database.

#include "app/uSports.h"
#include "core/DataModSGBD.h"
#include "core/uConnexionFailure.h"
#include "core/uCreateDatabase.h"
#include "core/uSchema.h"
#include "core/uSession.h"
#include "demo/uDemoDatabase.h"
#include "platform/FbEngineWait.h"
#include "platform/InterruptionPoints.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStringList>

#include <cstdio>

static int usage()
{
    std::fprintf(stderr, "Usage : arenov-db create FICHIER\n        arenov-db info FICHIER\n"
                         "        arenov-db demo [FICHIER] [--students N] [--entries N]\n"
                         "(sans FICHIER, la démonstration est écrite dans la base que le programme ouvre)\n");
    return 2;
}

// The demo data in FILE (created when missing), with N students (50 by
// default) and their entries; --entries N makes N entries in the outdoor
// championship, every round filled (the large variant of the benchmarks).
// A championship of every kind the program runs comes with it. Written whole
// or not at all, into an empty database only.
static int demo(const QString &file, const QStringList &options)
{
    // each sport writes its own championship and sets what the program's demo asks of it
    registerProgramSports();
    rDemoOptions demoOptions = programDemoOptions();
    for (int i = 0; i < options.size(); ++i) {
        const QString &option = options.at(i);
        if ((option != QLatin1String("--students") && option != QLatin1String("--entries")) || i + 1 >= options.size())
            return usage();
        bool ok = false;
        const int n = options.at(++i).toInt(&ok);
        if (!ok || n < 0)
            return usage();
        (option == QLatin1String("--students") ? demoOptions.eleves : demoOptions.inscriptionsCourant) = n;
    }
    writeDemoDatabaseFile(file, demoOptions, [](const QString &line) { std::printf("%s\n", qPrintable(line)); });
    std::printf("Base de démonstration écrite : %s\n", qPrintable(file));
    return 0;
}

// The database the program opens: the "BDD" folder of the data folder, with the sub-folder "bdd.ini" gives.
static QString programDatabase()
{
    const QString warning = InitSessionBddPath();
    if (!warning.isEmpty())
        std::fprintf(stderr, "%s\n", qPrintable(warning));
    QString file = TFormDataModSGBD::getDatabasePathAndFileName();
    QDir().mkpath(QFileInfo(file).absolutePath());
    return file;
}

static int run(const QStringList &args)
{
    if (args.isEmpty())
        return usage();
    const QString &cmd = args.at(0);
    const bool demoHere =
        cmd == QLatin1String("demo") && (args.size() == 1 || args.at(1).startsWith(QLatin1String("--")));
    if (!demoHere && args.size() < 2)
        return usage();
    try {
        if (demoHere)
            return demo(programDatabase(), args.mid(1));
        const QString &file = args.at(1);
        if (cmd == QLatin1String("create")) {
            createDatabaseFile(file);
            std::printf("Base créée : %s (version %d)\n", qPrintable(file), BDD_VERSION_COURANTE);
            return 0;
        }
        if (cmd == QLatin1String("info")) {
            TDatabaseInfo info;
            try {
                info = readDatabaseInfo(file);
            } catch (const std::exception &e) {
                std::fprintf(stderr, "Erreur : %s\n", qPrintable(databaseFileErrorText(e, file)));
                return 1;
            }
            std::printf("Version : %s\nTables : %d\n",
                        qPrintable(info.version.isEmpty() ? QStringLiteral("?") : info.version), info.userTables);
            return 0;
        }
        if (cmd == QLatin1String("demo"))
            return demo(file, args.mid(2));
    } catch (const std::exception &e) {
        std::fprintf(stderr, "Erreur : %s\n", qPrintable(sqlErrorText(e)));
        return 1;
    }
    return usage();
}

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    // the tests stop the tool at a known point (each commit, the file put in place) to see what it leaves
    killAtInterruptionPointFromEnvironment();
    // a blocked engine would keep the tool waiting for ever at its exit
    return fb::endEngine(run(app.arguments().mid(1)), 15000);
}
