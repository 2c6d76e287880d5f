// A post that imports a satellite results file in a process of its own, and
// stops dead (SIGKILL, as a power cut or a killed program) the Nth time it
// reaches a named point of the import:
//   arenov_satellite_peer POINT[:N] DATABASE STRUCTURE CHAMPIONNAT FILE
// ("-" as the point: never stopped). Every sport is registered as in the
// program; the question is given its default answer. Exit code 0 when the
// file was imported, 1 when it was refused or failed (the reason on the
// standard error), 2 on a usage error.
#include "core/DataModSGBD.h"
#include "core/uDialogService.h"
#include "core/uUtilisateurs.h"
#include "exchange/cSatelliteImport.h"
#include "model/uChampionnats.h"
#include "model/uSportHooks.h"
#include "platform/InterruptionPoints.h"
#include "rules/rgInscriptionsHooks.h"
#include "support/SportsLectures.h"

#include <QCoreApplication>
#include <QStringList>

#include <cstdio>

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments().mid(1);
    if (args.size() != 5)
        return 2;
    const QStringList point = args.at(0).split(QLatin1Char(':'));
    if (point.first() != QLatin1String("-"))
        killAtInterruptionPoint(point.first(), point.value(1, QStringLiteral("1")).toInt());
    registerInscriptionsRules(sportHooks());
    registerSportsRules(sportHooks());
    TScriptedDialogService dialogs;
    setDialogService(&dialogs);
    int rc = 1;
    {
        TDB db(args.at(1));
        iAccessDB = &db;
        igUtilisateur.loadSportIds();
        if (!igCurrentChampionnat.setSelectedChampionnat(args.at(3).toInt(), args.at(2))) {
            std::fprintf(stderr, "championnat introuvable\n");
        } else {
            QString error;
            if (TSatelliteResultatsImportXML::importFile(args.at(4), &error) ==
                TSatelliteResultatsImportXML::sl_Importe)
                rc = 0;
            else
                std::fprintf(stderr, "%s\n", qPrintable(error));
        }
        iAccessDB = nullptr;
    }
    setDialogService(nullptr);
    return rc;
}
