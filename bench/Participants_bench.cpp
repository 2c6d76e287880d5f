// Time to open the participants hub on a championship of 5,000 entries (the
// demo's large variant): the entries load, the tree, and one full offscreen
// paint of the list, against loading those entries alone, in the same run.
#include "core/DataModSGBD.h"
#include "core/uUtilisateurs.h"
#include "demo/uDemoDatabase.h"
#include "model/uChampionnats.h"
#include "model/uInscriptions.h"
#include "rules/rgInscriptionsHooks.h"
#include "setup/fParticipants.h"

#include "BenchSupport.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QImage>
#include <QPainter>
#include <QScrollBar>

#include <algorithm>
#include <cstdio>

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const int nbInscriptions = argc > 1 ? QString::fromLocal8Bit(argv[1]).toInt() : 5000;
    const int runs = 3;

    TBenchDatabase bench;
    QElapsedTimer t;
    t.start();
    rDemoOptions options;
    options.inscriptionsCourant = nbInscriptions;
    buildDemoDatabase(options);
    std::printf("Base de démonstration : %d inscriptions écrites en %.0f ms\n", nbInscriptions, msSince(t));

    const rDemoDatabase &demo = demoDatabase();
    igUtilisateur.loadSportIds();
    igCurrentChampionnat.setSelectedChampionnat(demo.championnatCourant, demo.structureNumec);
    registerInscriptionsRules(sportHooks());

    double bestLoad = 1e30, bestHub = 1e30;
    int items = 0, rows = 0;
    for (int run = 0; run < runs; ++run) {
        t.restart();
        {
            auto l = TInscriptions::createWithParams(demo.structureNumec, demo.championnatCourant, -9999, -9999, -9999,
                                                     99, -9999);
            items = l->count();
        }
        bestLoad = std::min(bestLoad, msSince(t));

        t.restart();
        {
            auto form = TFormBase::createForm<TFormParticipants>();
            form->resize(1600, 1000);
            form->show();
            // every row painted once, a screen at a time, as a scroll through the whole list would
            QScrollBar *bar = form->vstListe->verticalScrollBar();
            QImage image(form->vstListe->viewport()->size(), QImage::Format_ARGB32);
            for (int y = 0;; y += std::max(1, bar->pageStep())) {
                bar->setValue(y);
                QPainter painter(&image);
                form->vstListe->viewport()->render(&painter);
                if (y >= bar->maximum())
                    break;
            }
            rows = form->vstListe->VisibleCount();
        }
        bestHub = std::min(bestHub, msSince(t));
    }
    std::printf("Inscriptions seules : %d inscriptions chargées en %.0f ms\n", items, bestLoad);
    std::printf("Gestion des participants ouverte (chargement, arbre de %d lignes, un rendu complet) en %.0f ms, "
                "rapport %.2f (objectif <= 2)\n",
                rows, bestHub, bestHub / bestLoad);
    iAccessDB = nullptr;
    return 0;
}
