// Time to open the outdoor entry window on a round of the demo's 5,000-entry
// championship: the window made, the event chosen (the entries load, the
// round's rows) and one full offscreen paint, against loading those entries
// alone, in the same run (target: at most 2 times).
#include "core/DataModSGBD.h"
#include "model/uChampionnats.h"
#include "model/uInscriptions.h"
#include "rules/uEpreuvesParametres.h"
#include "sports/athletics/fAthlePleinAirInput.h"

#include "BenchDemo.h"
#include "BenchSupport.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QHash>
#include <QImage>

#include <algorithm>
#include <cstdio>

namespace {

int run(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const int nbInscriptions = argc > 1 ? QString::fromLocal8Bit(argv[1]).toInt() : 5000;
    const int runs = 3;

    TBenchDatabase bench;
    QElapsedTimer t;
    t.start();
    buildBenchChampionnat(nbInscriptions);
    igEpreuvesParametres.initialiseCurrentChampionnat();
    std::printf("Base de démonstration : %d inscriptions écrites en %.0f ms\n", nbInscriptions, msSince(t));

    // the individual event with the most entries of day 1
    rInscription choix;
    {
        const auto l = TInscriptions::createForCurrentChampionnat();
        QHash<QString, int> nombres;
        int best = 0;
        for (int i = 0; i < l->count(); ++i) {
            const rInscription &d = l->item(i)->data;
            if (d.competition.is_relais)
                continue;
            const int n =
                ++nombres[QStringLiteral("%1|%2|%3").arg(d.competition.id).arg(d.epreuve.id).arg(d.journee.numero)];
            if (n > best) {
                best = n;
                choix = d;
            }
        }
    }

    double bestLoad = 1e30, bestForm = 1e30;
    int items = 0, rows = 0;
    for (int run = 0; run < runs; ++run) {
        t.restart();
        {
            const auto l = TInscriptions::createForCurrentChampionnat();
            items = l->count();
        }
        bestLoad = std::min(bestLoad, msSince(t));

        t.restart();
        auto form = TFormBase::createForm<TFormAthlePleinAirInput>();
        form->saisie().selectInscription(choix, 1);
        form->onChangeCompetition();
        form->resize(1600, 1000);
        form->show();
        const QImage window = form->grab().toImage();
        bestForm = std::min(bestForm, msSince(t));
        rows = form->vstListe->TotalCount();
        if (window.isNull())
            return benchEchec("la fenêtre de saisie s'est fermée");
    }
    std::printf("Inscriptions seules : %d inscriptions chargées en %.0f ms\n", items, bestLoad);
    std::printf("Saisie plein air ouverte (chargement, tour de %d lignes, un rendu complet de la fenêtre) en %.0f ms, "
                "rapport %.2f (objectif <= 2)\n",
                rows, bestForm, bestForm / bestLoad);
    iAccessDB = nullptr;
    return 0;
}

} // namespace

int main(int argc, char **argv)
{
    return benchMain(run, argc, argv);
}
