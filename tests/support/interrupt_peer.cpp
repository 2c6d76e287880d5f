// A process that stops dead (SIGKILL, as a power cut or a killed program)
// the Nth time it reaches a named point of a file operation:
//   arenov_interrupt_peer POINT[:N] create FILE
//   arenov_interrupt_peer POINT[:N] upgrade   (the database of $ARENOV_DATA)
//   arenov_interrupt_peer POINT[:N] backup    (a copy of that database)
// Exit code 0 when the operation ended without reaching the point, 1 when it
// failed, 2 on a usage error.
#include "core/DataModSGBD.h"
#include "core/uCheckDatabase.h"
#include "core/uCreateDatabase.h"
#include "core/uInterruptionPoints.h"

#include <QCoreApplication>
#include <QStringList>

#include <csignal>
#include <cstdio>
#include <unistd.h>

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments().mid(1);
    if (args.size() < 2)
        return 2;
    const QStringList point = args.at(0).split(QLatin1Char(':'));
    int remaining = point.value(1, QStringLiteral("1")).toInt();
    setInterruptionHook([name = point.first(), &remaining](const QString &reached) {
        if (reached == name && --remaining == 0)
            ::kill(::getpid(), SIGKILL);
    });
    const QString command = args.at(1);
    try {
        if (command == QLatin1String("create") && args.size() == 3) {
            createDatabaseFile(args.at(2));
            return 0;
        }
        if (command == QLatin1String("upgrade") || command == QLatin1String("backup")) {
            TDB db(TFormDataModSGBD::getDatabasePathAndFileName());
            iAccessDB = &db;
            bool ok = false;
            if (command == QLatin1String("upgrade")) {
                ok = updateDatabase();
                if (!ok)
                    std::fprintf(stderr, "%s\n", qPrintable(sLastErrorCheckDatabase));
            } else {
                QString error;
                ok = !SaveDB(TFormDataModSGBD::DataModuleDatabaseName(), QStringLiteral("essai"), &error).isEmpty();
                if (!ok)
                    std::fprintf(stderr, "%s\n", qPrintable(error));
            }
            iAccessDB = nullptr;
            return ok ? 0 : 1;
        }
    } catch (const std::exception &e) {
        std::fprintf(stderr, "%s\n", qPrintable(sqlErrorText(e)));
        return 1;
    }
    return 2;
}
