// The climbing results print of 1,000 rope teams (boulders, difficulty,
// speed and combined parts, five boulders and five routes) prepared and
// exported as PDF, against drawing the same strings on a QPdfWriter without
// any layout, in the same run. Usage: EscaladeImpressions_bench [climbers].
#include "BenchDemo.h"
#include "BenchPdf.h"
#include "BenchSupport.h"

#include "printing/dmTools.h"
#include "rules/uEpreuvesParametres.h"
#include "sports/climbing/dmEscalade.h"
#include "sports/climbing/rules/rgEscaladeCordees.h"
#include "sports/climbing/rules/rgEscaladeInscriptionsHooks.h"
#include "sports/climbing/rules/rgEscaladeRangs.h"
#include "sports/climbing/rules/uEscaladeDemo.h"
#include "sports/climbing/rules/uEscaladeParametres.h"

#include <QApplication>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>

int main(int argc, char **argv)
{
    // its windows need no display
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    // A text that is not a number makes atoi return 0, which is raised to 2, the size of one rope
    // team. The default of 2,000 climbers stands for 1,000 teams.
    const int nbGrimpeurs = argc > 1 ? std::max(2, std::atoi(argv[1])) : 2000;
    TBenchDatabase bench;
    registerEscaladeDemo(demoSports());
    const rDemoDatabase &demo = buildBenchChampionnat(0, {}, nbGrimpeurs);
    registerEscaladeRules(sportHooks());
    igCurrentChampionnat.setSelectedChampionnat(DEMO_ESCALADE_CHAMPIONNAT, demo.structureNumec);
    installShippedReports();

    const auto inscriptions = TInscriptions::createForCurrentChampionnat();
    TEscaladeCordeesCompetitions cordees;
    cordees.initWith(*inscriptions);
    // Ranks are computed on the teams that initWith has just built from the entries, so the two
    // calls cannot be swapped; the report then receives both objects.
    TEscaladeRangs().calculateForAllCompetitions(cordees, *inscriptions);
    TEpreuvesParametres parametres;
    parametres.initialiseCurrentChampionnat();
    // Turns on the three parts and sets five boulders and five routes for each competition-event
    // that has teams. This must come before the first run, which reads these parameters to lay out
    // the report.
    for (const auto &[key, g] : cordees.competitions) {
        auto &e = escaladeParametresOf(parametres.getCompetition(g->competition.id, g->epreuve.id)->parametres);
        e.type_epreuve = {true, true, true};
        e.nb_blocs = 5;
        e.nb_voies = 5;
    }

    TDataModuleEscalade m;
    QTemporaryDir dir;
    // Prepares the report again on every call and overwrites the same PDF, so a timed run includes
    // both the layout and the export.
    const auto run = [&] {
        m.prepare_Resultats(-9999, 0, false, true, true, true, cordees, *inscriptions, parametres);
        exportPreparedReportToPdf(m.report.preparedPages(), dir.filePath(QStringLiteral("resultats.pdf")));
    };
    run(); // warm-up: fonts, PDF engine
    // The raw side is warmed up too, and only after run, because it draws the pages that run has
    // prepared.
    rawDraw(m.report.preparedPages(), dir.filePath(QStringLiteral("warm-raw.pdf")));

    double best = 1e18, bestRaw = 1e18;
    for (int i = 0; i < 3; ++i) {
        QElapsedTimer t;
        t.start();
        run();
        best = std::min(best, msSince(t));
        // Draws the pages prepared by the run just timed, so both figures cover the same strings;
        // rawDraw returns its own time.
        bestRaw = std::min(bestRaw, rawDraw(m.report.preparedPages(), dir.filePath(QStringLiteral("raw.pdf"))));
    }
    qsizetype nbCordees = 0;
    for (const auto &[key, g] : cordees.competitions)
        nbCordees += qsizetype(g->cordees.size());
    std::printf("EscaladeImpressions_bench: %lld cordées, %d pages\n", static_cast<long long>(nbCordees),
                m.report.preparedPages().pageCount());
    std::printf("  résultats préparés + PDF : %8.1f ms\n", best);
    std::printf("  textes bruts sur PDF     : %8.1f ms\n", bestRaw);
    // A report taking 300 ms against 200 ms of raw drawing gives 1.50, the limit of the aim.
    std::printf("  rapport                  : %8.2f (objectif : au plus 1,5)\n", best / bestRaw);
    return 0;
}
