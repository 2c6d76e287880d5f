// A badminton day of 128 players in 32 pools of 4: the distribution and the
// schedules with their 1,024 result rows, against raw prepared upserts of
// the same rows in one transaction (target: at most 1.5 x the raw time);
// then the ranking of every pool against one parse of the day's stored
// match texts (target: at most 3 x); last, the data sets of the seven pool
// prints of that day against the same parse (target: at most 3 x).
#include "core/DataModSGBD.h"
#include "core/aResultats.h"
#include "core/uConstantes.h"
#include "core/uUtilisateurs.h"
#include "model/uChampionnats.h"
#include "model/uInscriptions.h"
#include "platform/FbClient.h"
#include "sports/racket/dmPrintRaquettes.h"
#include "sports/racket/rules/rgRaquettesPoules.h"
#include "sports/racket/rules/uInscriptionsExpertRaquettes.h"

#include "BenchRaquettes.h"
#include "sports/racket/rules/uRaquettesInscription.h"
#include "sports/racket/rules/uRaquettesKinds.h"
#include "sports/racket/rules/uRaquettesResultatCodes.h"

#include <QCoreApplication>
#include <QRandomGenerator>

#include <algorithm>
#include <cstdio>

namespace {

constexpr int kCompetition = kRaquettesCompetition;
constexpr int kEpreuve = kRaquettesEpreuve;

// Every stored pool match of the day scored: the first side wins 21 to a random score.
void scores(TInscriptionsExpertJournee &j, QStringList &texts)
{
    QRandomGenerator random(7);
    texts.clear();
    for (TInscription *i : j.inscriptions) {
        for (int slot = 1; slot <= recInscriptionRaquettePouleMatchs::COUNT; ++slot) {
            recInscriptionRaquetteMatch &m = raquettesOf(i->data).poule.matchs.at(slot);
            if (m.numero <= 0)
                continue;
            const bool premier = m.numero < RAQUETTE_POULE_MATCH_PARTICIPANT_2;
            for (int set = 1; set <= 3; ++set)
                m.sets.at(set).points = premier ? 21 : int(random.bounded(20));
            m.avancement = TYPE_RESULTAT_RAQUETTES_MATCH_AVANCEMENT_TERMINE;
            texts << raquette_MatchToStr(m, 3);
        }
    }
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const int n = argc > 1 ? QString::fromLocal8Bit(argv[1]).toInt() : 128;
    const int runs = 5;

    TBenchDatabase bench;
    TDB &db = bench.db();
    benchChampionnat(SPORTS_RAQUETTE_BADMINTON_ID_DEFAULT, QStringLiteral("Individuel"));

    QElapsedTimer t;
    double bestRun = 1e30, bestRaw = 1e30;
    QVector<recResultatValeur> lignes;
    std::unique_ptr<TInscriptionsExpertRaquettes> tree;
    // run 0 is not counted: its distribution inserts the rows, and the raw rewrite after it has no older version
    // of them to clean up, which the later rewrites of both have
    for (int run = 0; run <= runs; ++run) {
        tree = benchRaquettesArbre(n, [](rInscription &r, QRandomGenerator &random) {
            raquettesOf(r).performance = 1 + int(random.bounded(12));
        });
        t.restart();
        if (!tree->calculatePoulesRepartition(kCompetition, kEpreuve, false, 1) ||
            !tree->calculatePoulesRencontres(kCompetition, kEpreuve, 1))
            return benchEchec("répartition ou rencontres des poules refusées");
        if (run > 0)
            bestRun = std::min(bestRun, msSince(t));

        lignes.clear();
        for (const TInscription *i : tree->getJournee(kCompetition, kEpreuve, 1)->inscriptions) {
            const rInscription &d = i->data;
            lignes << TInscriptionsExpertRaquettes::valeurResultat(d, TYPE_RESULTAT_RAQUETTES_POULES_NUMERO,
                                                                   QString::number(raquettesOf(d).poule.numero));
            lignes << TInscriptionsExpertRaquettes::valeurResultat(d, TYPE_RESULTAT_RAQUETTES_POULES_ORDRE,
                                                                   QString::number(raquettesOf(d).poule.ordre));
            for (int slot = 1; slot <= recInscriptionRaquettePouleMatchs::COUNT; ++slot)
                lignes << TInscriptionsExpertRaquettes::valeurResultat(
                    d, TYPE_RESULTAT_RAQUETTES_POULES_MATCH_1 + slot - 1,
                    QString::number(raquettesOf(d).poule.matchs.at(slot).numero));
        }
        t.restart();
        {
            auto tr = db.startTransaction();
            fb::TFbStatement upsert(*tr, sqlInsertOrUpdateResultat());
            for (const recResultatValeur &v : std::as_const(lignes))
                upsert.execute({SqlStr(v.eleve_numec), SqlStr(v.structure_numec), SqlInt(v.competition_id),
                                SqlInt(v.epreuve_id), SqlInt(v.type_resultat), SqlStr(v.valeur)});
            tr->commit();
        }
        if (run > 0)
            bestRaw = std::min(bestRaw, msSince(t));
    }
    std::printf("Upserts bruts préparés : %d lignes en %.1f ms\n", int(lignes.size()), bestRaw);
    std::printf("Répartition et rencontres : %d joueurs, %d lignes en %.1f ms, %.2f x le brut (objectif <= 1.5)\n", n,
                int(lignes.size()), bestRun, bestRun / bestRaw);

    TInscriptionsExpertJournee &j = *tree->getJournee(kCompetition, kEpreuve, 1);
    TRaquettesJourneeManager &manager = *tree->journeeManager(j);
    QStringList texts;
    scores(j, texts);
    double bestClassement = 1e30, bestLecture = 1e30;
    int classes = 0;
    for (int run = 0; run < runs * 4; ++run) {
        t.restart();
        manager.calculatePoulesMatchsClassement(*tree, j);
        bestClassement = std::min(bestClassement, msSince(t));
        classes = 0;
        for (const TInscription *i : j.inscriptions)
            classes += manager.getPouleClassement(i->data) > 0 ? 1 : 0;

        const double lecture = benchRaquettesLecture(texts);
        if (lecture < 0)
            return benchEchec("lecture des matchs de la journée en échec");
        bestLecture = std::min(bestLecture, lecture);
    }
    std::printf("Lecture des textes de match : %d textes en %.3f ms\n", int(texts.size()), bestLecture);
    std::printf("Classement des %d poules : %d classés en %.3f ms, %.2f x la lecture (objectif <= 3)\n",
                int(manager.poules.size()), classes, bestClassement, bestClassement / bestLecture);

    // the pool prints as the pool window asks them; a new print module each
    // run, so that every run reads the day once (a module reuses its reading);
    // the parse again after each, so that a change of the machine's load weighs on both alike
    double bestImpressions = 1e30;
    int lignesImpression = 0;
    for (int run = 0; run < runs * 4; ++run) {
        TDataModulePrintRaquettes dm;
        t.restart();
        dm.fillPoules(*tree, kCompetition, kEpreuve, 1);
        lignesImpression = dm.ClientDataSetMain.recordCount();
        dm.fillPoulesMatchsEcheancier(*tree, kCompetition, 1);
        lignesImpression += dm.ClientDataSetMain.recordCount();
        dm.fillPoulesMatchs(*tree, kCompetition);
        lignesImpression += dm.ClientDataSetMain.recordCount();
        dm.fillPoulesClassement(*tree, false);
        lignesImpression += dm.ClientDataSetMain.recordCount();
        dm.fillPoulesClassement(*tree, true);
        lignesImpression += dm.ClientDataSetMain.recordCount();
        dm.fillPoulesClassementFinal(*tree, kCompetition, kEpreuve);
        lignesImpression += dm.ClientDataSetMain.recordCount();
        dm.fillPoulesFeuillesMatchs_Badminton(*tree, kCompetition, kEpreuve);
        lignesImpression += dm.ClientDataSetMain.recordCount();
        bestImpressions = std::min(bestImpressions, msSince(t));
        const double lecture = benchRaquettesLecture(texts);
        if (lecture < 0)
            return benchEchec("lecture des matchs de la journée en échec");
        bestLecture = std::min(bestLecture, lecture);
    }
    std::printf("Données des sept impressions de poules : %d lignes en %.3f ms, %.2f x la lecture (objectif <= 3)\n",
                lignesImpression, bestImpressions, bestImpressions / bestLecture);

    iAccessDB = nullptr;
    return 0;
}
