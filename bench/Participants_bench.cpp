// Time to open the participants hub on a championship of 5,000 entries (the
// demo's large variant): the entries load, the tree, and one full offscreen
// paint of the window, against loading those entries alone, in the same run.
// Then, for information, a scroll that paints every row once.
#include "core/DataModSGBD.h"
#include "core/uUtilisateurs.h"
#include "demo/uDemoDatabase.h"
#include "model/uChampionnats.h"
#include "model/uInscriptions.h"
#include "rules/rgInscriptionsHooks.h"
#include "setup/fParticipants.h"

#include "BenchDemo.h"
#include "BenchSupport.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QImage>
#include <QPainter>
#include <QScrollBar>

#include <algorithm>
#include <cstdio>

// Writes the demo championship once, then in each run times three things separately: the load
// alone, the hub opened and painted, and a full scroll.
int main(int argc, char **argv)
{
    // Must be set before QApplication is constructed, as the platform plugin is chosen there. No
    // display is needed.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const int nbInscriptions = argc > 1 ? QString::fromLocal8Bit(argv[1]).toInt() : 5000;
    const int runs = 3;

    TBenchDatabase bench;
    QElapsedTimer t;
    t.start();
    const rDemoDatabase &demo = buildBenchChampionnat(nbInscriptions);
    std::printf("Base de démonstration : %d inscriptions écrites en %.0f ms\n", nbInscriptions, msSince(t));

    double bestLoad = 1e30, bestHub = 1e30, bestScroll = 1e30;
    int items = 0, rows = 0, pages = 0;
    for (int run = 0; run < runs; ++run) {
        // The inner block ends before the time is read, so freeing the loaded entries is part of
        // the load time.
        t.restart();
        {
            auto l = TInscriptions::createWithParams(demo.structureNumec, demo.championnatCourant, -9999, -9999, -9999,
                                                     99, -9999);
            items = l->count();
        }
        bestLoad = std::min(bestLoad, msSince(t));

        // A new window in each run, so opening is measured in full. It is destroyed at the end of
        // the iteration, outside the timings.
        t.restart();
        auto form = TFormBase::createForm<TFormParticipants>();
        form->resize(1600, 1000);
        form->show();
        // grab() renders the whole window into a pixmap at once, so the paint is inside the
        // measure instead of waiting for an event loop that never runs here.
        const QImage window = form->grab().toImage();
        bestHub = std::min(bestHub, msSince(t));
        rows = form->vstListe->VisibleCount();

        t.restart();
        QScrollBar *bar = form->vstListe->verticalScrollBar();
        QImage image(form->vstListe->viewport()->size(), QImage::Format_ARGB32);
        pages = 0;
        // A step of at least 1 guarantees an end. The bar clamps the value and the exit test comes
        // after the paint, so the last screen is included: with a maximum of 250 and pages of 100,
        // y goes 0, 100, 200, 300 and four screens are painted.
        for (int y = 0;; y += std::max(1, bar->pageStep())) {
            bar->setValue(y);
            // Its scope is one iteration, because an image accepts only one active painter at a
            // time.
            QPainter painter(&image);
            form->vstListe->viewport()->render(&painter);
            ++pages;
            if (y >= bar->maximum())
                break;
        }
        bestScroll = std::min(bestScroll, msSince(t));
        if (window.isNull())
            return benchEchec("la fenêtre des participants s'est fermée");
    }
    std::printf("Inscriptions seules : %d inscriptions chargées en %.0f ms\n", items, bestLoad);
    // The ratio compares the best opening with the best load, possibly from different runs; going
    // over the objective does not change the exit code.
    std::printf("Gestion des participants ouverte (chargement, arbre de %d lignes, un rendu complet de la fenêtre) "
                "en %.0f ms, rapport %.2f (objectif <= 2)\n",
                rows, bestHub, bestHub / bestLoad);
    std::printf("Pour information : toutes les lignes peintes une fois (%d écrans) en %.0f ms\n", pages, bestScroll);
    iAccessDB = nullptr;
    return 0;
}
