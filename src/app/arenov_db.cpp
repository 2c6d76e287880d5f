// Database tool: creates and describes local database files.

#include "DataModSGBD.h"
#include "uSchema.h"

#include <QCoreApplication>
#include <QStringList>

#include <cstdio>

static int usage()
{
    std::fprintf(stderr, "Usage : arenov-db create FICHIER\n        arenov-db info FICHIER\n");
    return 2;
}

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments().mid(1);
    if (args.size() < 2)
        return usage();
    const QString cmd = args.at(0);
    const QString file = args.at(1);
    try {
        if (cmd == QLatin1String("create")) {
            createDatabaseFile(file);
            std::printf("Base créée : %s (version %d)\n", qPrintable(file), BDD_VERSION_COURANTE);
            return 0;
        }
        if (cmd == QLatin1String("info")) {
            const TDatabaseInfo info = readDatabaseInfo(file);
            std::printf("Version : %s\nTables : %d\n", qPrintable(info.version.isEmpty() ? QStringLiteral("?") : info.version),
                        info.userTables);
            return 0;
        }
    } catch (const std::exception &e) {
        std::fprintf(stderr, "Erreur : %s\n", qPrintable(sqlErrorText(e)));
        return 1;
    }
    return usage();
}
