// A table-tennis day of 128 players (32 pools of 4, 3 qualifiers each, a
// 64-place direct draw, 32 pre-round matches, every result entered): the
// placement writes (pre-round indices, pairs, draw positions) against raw
// prepared upserts of the same rows in one transaction (target: at most
// 1.5 x); then the pre-round, the positions, the fill, the completion, the
// final ranking and a sweep of every draw match, each beside one parse of
// the day's match texts (target: each under 20 ms).
#include "core/DataModSGBD.h"
#include "core/aChampionnats.h"
#include "core/aCompetitions.h"
#include "core/aModeSports.h"
#include "core/aNiveau.h"
#include "core/aResultats.h"
#include "core/aSports.h"
#include "core/aStructures.h"
#include "core/uConstantes.h"
#include "core/uUtilisateurs.h"
#include "model/uChampionnats.h"
#include "model/uInscriptions.h"
#include "platform/FbClient.h"
#include "rules/uEpreuvesParametres.h"
#include "sports/racket/rules/rgRaquettesPoules.h"
#include "sports/racket/rules/rgRaquettesTableau.h"
#include "sports/racket/rules/uInscriptionsExpertRaquettes.h"

#include "BenchSupport.h"

#include <QCoreApplication>
#include <QRandomGenerator>

#include <algorithm>
#include <cstdio>

namespace {

// the competition and event of benchInscriptions
constexpr int kCompetition = 1;
constexpr int kEpreuve = 11;

std::unique_ptr<TInscriptionsExpertRaquettes> arbre(int n)
{
    auto tree = std::make_unique<TInscriptionsExpertRaquettes>(benchInscriptions(
        n, [](rInscription &r, QRandomGenerator &) { r.raquettes.performance = 1 + r.identifiant % 12; }));
    tree->initForCurrentChampionnat();
    return tree;
}

void gagne(recInscriptionRaquetteMatch &m, bool bGagne)
{
    for (int set = 1; set <= 3; ++set)
        m.sets.at(set) = {set == 3 ? EMPTY_INT_ID : (bGagne ? 11 : 6), EMPTY_INT_ID};
    m.avancement = TYPE_RESULTAT_RAQUETTES_MATCH_AVANCEMENT_TERMINE;
}

// Every pool match won by its first side.
void scoresPoules(TInscriptionsExpertJournee &j)
{
    for (TInscription *i : j.inscriptions)
        for (int slot = 1; slot <= recInscriptionRaquettePouleMatchs::COUNT; ++slot) {
            recInscriptionRaquetteMatch &m = i->data.raquettes.poule.matchs.at(slot);
            if (m.numero > 0)
                gagne(m, m.numero < RAQUETTE_POULE_MATCH_PARTICIPANT_2);
        }
}

// Every pre-round match won by its first side (the better index).
void scoresPreTour(TInscriptionsExpertJournee &j)
{
    for (TInscription *i : j.inscriptions) {
        recInscriptionRaquetteMatch &m = i->data.raquettes.pre_tour.match;
        if (m.numero > 0)
            gagne(m, m.numero < RAQUETTE_POULE_MATCH_PARTICIPANT_2);
    }
}

// Every draw match played in round order, the better position winning.
void scoresTableau(TRgRaquetteTableau_Base &t, TInscriptionsExpertJournee &j)
{
    for (const TTableauDefinition::Niveau &n : t.definition().niveaux)
        for (int k = 1; k <= t.getNbMatchs(n.niveau); ++k) {
            const recRaquetteTableauMatch m = t.getMatch(n.niveau, k, &j);
            TInscription *a = isCorrectIdentifiant(m.p1.identifiant) ? j.getInscription(m.p1.identifiant) : nullptr;
            TInscription *b = isCorrectIdentifiant(m.p2.identifiant) ? j.getInscription(m.p2.identifiant) : nullptr;
            if (!a || !b)
                continue;
            const bool premier = a->data.raquettes.tableau.indice.calcule < b->data.raquettes.tableau.indice.calcule;
            for (const auto &[i, g] : {std::pair{a, premier}, std::pair{b, !premier}}) {
                recInscriptionRaquetteMatch r;
                gagne(r, g);
                TInscriptionsExpertRaquettes::setTableauMatch(i->data, m.numero, r);
            }
        }
}

QStringList textesJournee(const TInscriptionsExpertJournee &j)
{
    QStringList texts;
    for (const TInscription *i : j.inscriptions) {
        const auto &r = i->data.raquettes;
        for (int slot = 1; slot <= recInscriptionRaquettePouleMatchs::COUNT; ++slot)
            if (r.poule.matchs.at(slot).numero > 0)
                texts << raquette_MatchToStr(r.poule.matchs.at(slot), 3);
        if (r.pre_tour.match.numero > 0)
            texts << raquette_MatchToStr(r.pre_tour.match, 3);
        for (int slot = 1; slot <= recInscriptionRaquetteTableauMatchs::COUNT; ++slot)
            if (r.tableau.matchs.at(slot).numero > 0)
                texts << raquette_MatchToStr(r.tableau.matchs.at(slot), 3);
    }
    return texts;
}

QVector<recResultatValeur> lignesPlacement(const TInscriptionsExpertJournee &j)
{
    QVector<recResultatValeur> lignes;
    for (const TInscription *i : j.inscriptions) {
        const rInscription &d = i->data;
        lignes << TInscriptionsExpertRaquettes::valeurResultat(d, TYPE_RESULTAT_RAQUETTES_PRETOUR_INDICE,
                                                               QString::number(d.raquettes.pre_tour.indice));
        if (d.raquettes.pre_tour.match.numero > 0)
            lignes << TInscriptionsExpertRaquettes::valeurResultat(d, TYPE_RESULTAT_RAQUETTES_PRETOUR_MATCH,
                                                                   QString::number(d.raquettes.pre_tour.match.numero));
        lignes << TInscriptionsExpertRaquettes::valeurResultat(d, TYPE_RESULTAT_RAQUETTES_TABLEAU_INDICE,
                                                               QString::number(d.raquettes.tableau.indice.calcule));
    }
    return lignes;
}

void ligne(const char *quoi, double ms, double lecture)
{
    std::printf("%-34s : %7.3f ms, %6.2f x la lecture (objectif < 20 ms)\n", quoi, ms, ms / lecture);
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const int n = argc > 1 ? QString::fromLocal8Bit(argv[1]).toInt() : 128;
    const int runs = 5;

    TBenchDatabase bench;
    TDB &db = bench.db();
    benchChampionnat(SPORTS_RAQUETTE_TENNISTABLE_ID_DEFAULT, QStringLiteral("Individuel"));
    const QString s = QStringLiteral("S1");
    // the parameters are read through the structure's competitions of the championship
    if (!insertOrUpdateStructure(s, QStringLiteral("Structure"), QStringLiteral("SD"), {}, {}, {}) ||
        !insertOrUpdateNiveau(1, QStringLiteral("Départemental")) ||
        !insertOrUpdateSport(SPORTS_RAQUETTE_TENNISTABLE_ID_DEFAULT, QStringLiteral("Tennis de table")) ||
        !insertOrUpdateModeSport(1, QStringLiteral("Individuel")) ||
        !insertOrUpdateChampionnat(1, QStringLiteral("Tennis de table"), SPORTS_RAQUETTE_TENNISTABLE_ID_DEFAULT, 1, 1,
                                   0) ||
        !insertOrUpdateStructureChampionnat(s, 1) ||
        !insertOrUpdateCompetition(kCompetition, QStringLiteral("TT"), 1) ||
        !insertOrUpdateStructureCompetition(s, 1, kCompetition))
        return 1;
    for (const auto &[key, value] : {std::pair{"RAQUETTE_NB_PAR_POULE", 4},
                                     {"RAQUETTE_NB_SORTANTS_POULE", 3},
                                     {"RAQUETTE_MODE", EPREUVE_PARAM_RAQUETTE_MODE_POULE_ET_ELIMINATOIRE_DIRECT},
                                     {"RAQUETTE_TABLEAU", EPREUVE_PARAM_RAQUETTE_TABLEAU_64_PARTICIPANTS}})
        TEpreuvesParametres::updateParametre(s, kCompetition, kEpreuve, QLatin1String(key), value);

    QElapsedTimer t;
    double bestPlacement = 1e30, bestRaw = 1e30, bestPreTour = 1e30, bestPositions = 1e30;
    QVector<recResultatValeur> lignes;
    std::unique_ptr<TInscriptionsExpertRaquettes> tree;
    for (int run = 0; run < runs; ++run) {
        tree = arbre(n);
        if (!tree->calculatePoulesRepartition(kCompetition, kEpreuve, false, 1) ||
            !tree->calculatePoulesRencontres(kCompetition, kEpreuve, 1))
            return 1;
        TInscriptionsExpertJournee &j = *tree->getJournee(kCompetition, kEpreuve, 1);
        TRaquettesJourneeManager &m = *tree->journeeManager(j);
        const recPreTour config = m.getPreTourConfig(*tree, j);
        if (config.nb_joueurs_tableau != 64 || config.nb_joueurs_pretour != 64)
            return 1;
        scoresPoules(j);
        t.restart();
        if (!m.calculatePreTour(*tree, j) || !m.calculateMatchPreTour(*tree, j, true))
            return 1;
        bestPreTour = std::min(bestPreTour, msSince(t));
        scoresPreTour(j);
        QElapsedTimer tp;
        tp.start();
        if (!m.calculateTableauIndices(*tree, j))
            return 1;
        bestPositions = std::min(bestPositions, msSince(tp));
        bestPlacement = std::min(bestPlacement, msSince(t));

        lignes = lignesPlacement(j);
        t.restart();
        {
            auto tr = db.startTransaction();
            fb::TFbStatement upsert(*tr, sqlInsertOrUpdateResultat());
            for (const recResultatValeur &v : std::as_const(lignes))
                upsert.execute({SqlStr(v.eleve_numec), SqlStr(v.structure_numec), SqlInt(v.competition_id),
                                SqlInt(v.epreuve_id), SqlInt(v.type_resultat), SqlStr(v.valeur)});
            tr->commit();
        }
        bestRaw = std::min(bestRaw, msSince(t));
    }
    std::printf("Upserts bruts préparés : %d lignes en %.1f ms\n", int(lignes.size()), bestRaw);
    std::printf("Pré-tour, rencontres et positions : %d joueurs, %d lignes en %.1f ms, %.2f x le brut "
                "(objectif <= 1.5)\n",
                n, int(lignes.size()), bestPlacement, bestPlacement / bestRaw);

    TInscriptionsExpertJournee &j = *tree->getJournee(kCompetition, kEpreuve, 1);
    TRaquettesJourneeManager &m = *tree->journeeManager(j);
    m.fillTableaux(*tree, j, true);
    scoresTableau(*m.tableaux, j);
    const QStringList texts = textesJournee(j);

    double bestLecture = 1e30, bestFill = 1e30, bestCompletion = 1e30, bestClassement = 1e30, bestSweep = 1e30;
    int classes = 0, balayes = 0;
    for (int run = 0; run < runs * 4; ++run) {
        t.restart();
        recInscriptionRaquetteMatch lu;
        int lus = 0;
        for (const QString &text : texts) {
            raquette_initRaquettesNumeroEtPointsParSets(lu, TYPE_RESULTAT_RAQUETTES_TABLEAU_MATCH_1, text, false);
            lus += lu.numero > 0 ? 1 : 0;
        }
        bestLecture = std::min(bestLecture, msSince(t));
        if (lus != texts.size())
            return 1;

        t.restart();
        m.fillTableaux(*tree, j, true);
        bestFill = std::min(bestFill, msSince(t));

        t.restart();
        m.tableaux->completeNiveau(EMPTY_INT_ID, &j);
        bestCompletion = std::min(bestCompletion, msSince(t));

        QStringList feedbacks;
        t.restart();
        m.tableaux->calculateClassement(*tree, j, feedbacks);
        bestClassement = std::min(bestClassement, msSince(t));
        classes = int(m.tableaux->classement_final.classement.size());

        t.restart();
        balayes = 0;
        for (const TTableauDefinition::Niveau &niveau : m.tableaux->definition().niveaux)
            for (int k = 1; k <= m.tableaux->getNbMatchs(niveau.niveau); ++k)
                balayes += m.tableaux->getMatch(niveau.niveau, k, &j).numero > 0 ? 1 : 0;
        bestSweep = std::min(bestSweep, msSince(t));
    }
    std::printf("Lecture des textes de match : %d textes en %.3f ms\n", int(texts.size()), bestLecture);
    ligne("Pré-tour (indices et rencontres)", bestPreTour, bestLecture);
    ligne("Positions du tableau", bestPositions, bestLecture);
    ligne("Remplissage du tableau", bestFill, bestLecture);
    ligne("Complétion des niveaux", bestCompletion, bestLecture);
    std::printf("%-34s : %7.3f ms, %6.2f x la lecture (objectif < 20 ms), %d classés\n", "Classement final",
                bestClassement, bestClassement / bestLecture, classes);
    std::printf("%-34s : %7.3f ms, %6.2f x la lecture (objectif < 20 ms), %d matchs\n", "Balayage getMatch", bestSweep,
                bestSweep / bestLecture, balayes);

    iAccessDB = nullptr;
    return classes == n ? 0 : 1;
}
