// Time to fill the teams window (the teams read, every team's details taken
// from the hub's entries, the tree and its filter) for 500 teams over the
// 5,000 entries of the demo's large variant, against the raw work it cannot
// avoid, measured in the same run: the engine's read of the same team rows
// through a statement already prepared in an open read-only transaction, and
// one plain pass over the entries in memory.
//
// The aim was first "at most 3 times the plain pass alone". That figure
// leaves out the database, and so depends on the machine: the same code
// measured 3.3 on the machine where the aim was set and 13 on another (the
// engine's read of 512 rows, about 2 microseconds a row, is there alone two
// to four times the pass). Against the raw read and the pass together, the
// window's own work shows on any machine: aim at most 2.
#include "core/DataModSGBD.h"
#include "core/aCommon.h"
#include "core/aEquipes.h"
#include "core/aInscriptions.h"
#include "core/uConstantes.h"
#include "core/uUtilisateurs.h"
#include "demo/uDemoDatabase.h"
#include "model/uChampionnats.h"
#include "model/uEquipes.h"
#include "model/uInscriptions.h"
#include "platform/FbClient.h"
#include "rules/rgInscriptionsHooks.h"
#include "setup/fEquipes.h"

#include "BenchDemo.h"
#include "BenchSupport.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QHash>

#include <algorithm>
#include <cstdio>

namespace {

// What the details read of each entry (the texts' characters included), without any team logic.
qint64 passeSimple(const TInscriptions &list)
{
    qint64 sum = 0;
    for (int i = 0; i < list.count(); ++i) {
        const rInscription &r = list.item(i)->data;
        sum += r.equipe.id + r.sous_championnat.id + qint64(qHash(r.eleve.numec_eleve) % 7) +
               qint64(qHash(r.competition.libelle) % 7) + qint64(qHash(r.eleve.genre.libelle_court) % 7) + 1;
    }
    return sum;
}

// The same pass, each entry counted under its team.
qint64 passeGroupes(const TInscriptions &list)
{
    QHash<int, int> parEquipe;
    for (int i = 0; i < list.count(); ++i)
        ++parEquipe[list.item(i)->data.equipe.id];
    return parEquipe.size();
}

// The team rows as the window reads them, straight from the engine: one statement prepared once in a
// read-only transaction kept open, each run executing it and reading every value.
class TLectureBrute {
public:
    TLectureBrute(const QString &numec, int championnat)
        : FTr(iAccessDB->connection(), true), FSt(FTr, equipesListSelect(numec, championnat, false).sql),
          FParams(equipesListSelect(numec, championnat, false).params)
    {
    }
    qint64 lire()
    {
        qint64 sum = 0;
        FSt.execute(FParams);
        while (FSt.fetch())
            sum +=
                FSt.value(0).toInt() + FSt.value(1).toString().size() + FSt.value(2).toInt() + FSt.value(3).toInt() + 1;
        return sum;
    }

private:
    fb::TFbTransaction FTr;
    fb::TFbStatement FSt;
    SqlParams FParams;
};

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const int nbInscriptions = argc > 1 ? QString::fromLocal8Bit(argv[1]).toInt() : 5000;
    const int nbEquipes = argc > 2 ? QString::fromLocal8Bit(argv[2]).toInt() : 500;
    const int runs = 5;

    TBenchDatabase bench;
    QElapsedTimer t;
    t.start();
    const rDemoDatabase &demo = buildBenchChampionnat(nbInscriptions);

    // The entries spread over the teams, in turn.
    QVector<int> equipes;
    for (int k = 1; k <= nbEquipes; ++k)
        equipes << insertOrUpdateEquipe(EMPTY_INT_ID, EMPTY_INT_ID,
                                        QStringLiteral("EQ %1").arg(k, 4, 10, QLatin1Char('0')), demo.structureNumec,
                                        demo.championnatCourant, EMPTY_INT_ID, 0);
    {
        const auto list = TInscriptions::createForCurrentChampionnat();
        const bool written = runWritesInTransaction(QStringLiteral("bench"), [&] {
            for (int i = 0; i < list->count(); ++i) {
                const rInscription &r = list->item(i)->data;
                updateEquipeInscriptionJournee(r.structure.numec, r.competition.id, r.epreuve.id, r.journee.numero,
                                               r.identifiant, equipes.at(i % equipes.size()));
            }
        });
        if (!written)
            return benchEchec("écriture des équipes refusée");
    }
    std::printf("Base de démonstration : %d inscriptions réparties dans %d équipes en %.0f ms\n", nbInscriptions,
                nbEquipes, msSince(t));

    const auto list = TInscriptions::createForCurrentChampionnat();
    TLectureBrute brute(demo.structureNumec, demo.championnatCourant);
    double bestPasse = 1e30, bestBrute = 1e30, bestGroupes = 1e30, bestLecture = 1e30, bestDetails = 1e30,
           bestListe = 1e30, bestFenetre = 1e30;
    qint64 sum = 0;
    int lignes = 0, membres = 0;
    for (int run = 0; run < runs; ++run) {
        t.restart();
        sum += passeSimple(*list);
        bestPasse = std::min(bestPasse, msSince(t));

        t.restart();
        sum += brute.lire();
        bestBrute = std::min(bestBrute, msSince(t));

        t.restart();
        sum += passeGroupes(*list);
        bestGroupes = std::min(bestGroupes, msSince(t));

        t.restart();
        sum += TEquipes::createWithParams(demo.structureNumec, demo.championnatCourant)->count();
        bestLecture = std::min(bestLecture, msSince(t));

        t.restart();
        sum += getEquipesDetails(*list).size();
        bestDetails = std::min(bestDetails, msSince(t));

        TEquipesListe liste;
        liste.inscriptions = list.get();
        t.restart();
        liste.fillData();
        bestListe = std::min(bestListe, msSince(t));

        auto form = TFormBase::createForm<TFormEquipes>();
        form->init(EMPTY_INT_ID, eet_Standard, false);
        form->liste.inscriptions = list.get();
        t.restart();
        form->FillData();
        bestFenetre = std::min(bestFenetre, msSince(t));
        lignes = form->vstListe->TotalCount();
        membres = 0;
        for (const auto &l : form->liste.rows)
            membres += l.equipe.membres.nombre;
    }
    if (sum == 0 || lignes < nbEquipes) // the demo's own teams stay, emptied
        return benchEchec("la fenêtre des équipes ne liste pas toutes les équipes");
    std::printf("Une passe simple sur les %d inscriptions : %.2f ms ; lecture brute des équipes par le moteur : "
                "%.2f ms\n",
                list->count(), bestPasse, bestBrute);
    std::printf("Pour information : la même passe comptant chaque inscription sous son équipe : %.2f ms ; lecture "
                "des équipes seule : %.2f ms ; détails des équipes seuls : %.2f ms\n",
                bestGroupes, bestLecture, bestDetails);
    std::printf("Liste des équipes (lecture des %d équipes, détails de %d membres) : %.2f ms, rapport %.1f\n", lignes,
                membres, bestListe, bestListe / bestPasse);
    std::printf("Fenêtre des équipes remplie (liste, arbre, filtre) : %.2f ms, rapport %.1f à la passe seule ; "
                "rapport %.2f à la lecture brute et la passe (objectif <= 2)\n",
                bestFenetre, bestFenetre / bestPasse, bestFenetre / (bestBrute + bestPasse));
    iAccessDB = nullptr;
    return 0;
}
