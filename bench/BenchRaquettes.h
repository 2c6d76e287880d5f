#pragma once
// What the racket benches share: a day of n players of competition 1, event
// 11, their pools, pre-round and draw played in memory (each match won by its
// first side or by the better position), and the day's match texts.

#include "core/aChampionnats.h"
#include "core/aCompetitions.h"
#include "core/aModeSports.h"
#include "core/aNiveau.h"
#include "core/aSports.h"
#include "core/aStructures.h"
#include "core/uConstantes.h"
#include "rules/uEpreuvesParametres.h"
#include "sports/racket/rules/rgRaquettesPoules.h"
#include "sports/racket/rules/rgRaquettesTableau.h"
#include "sports/racket/rules/uInscriptionsExpertRaquettes.h"

#include "BenchSupport.h"
#include "sports/racket/rules/uRaquettesInscription.h"
#include "sports/racket/rules/uRaquettesKinds.h"
#include "sports/racket/rules/uRaquettesParametres.h"
#include "sports/racket/rules/uRaquettesResultatCodes.h"

// the competition and event of benchInscriptions
constexpr int kRaquettesCompetition = 1;
constexpr int kRaquettesEpreuve = 11;

// The day's tree of n players, each completed by `fill`.
inline std::unique_ptr<TInscriptionsExpertRaquettes>
benchRaquettesArbre(int n, const std::function<void(rInscription &, QRandomGenerator &)> &fill)
{
    auto tree = std::make_unique<TInscriptionsExpertRaquettes>(benchInscriptions(n, fill));
    tree->initForCurrentChampionnat();
    return tree;
}

// A table-tennis championship whose event plays pools of 4, 3 qualifiers
// each, then a 64-place direct draw; the parameters are read through the
// structure's competitions of the championship.
inline bool benchRaquettesTennisDeTable64()
{
    benchChampionnat(SPORTS_RAQUETTE_TENNISTABLE_ID_DEFAULT, QStringLiteral("Individuel"));
    const QString s = QStringLiteral("S1");
    if (!insertOrUpdateStructure(s, QStringLiteral("Structure"), QStringLiteral("SD"), {}, {}, {}) ||
        !insertOrUpdateNiveau(1, QStringLiteral("Départemental")) ||
        !insertOrUpdateSport(SPORTS_RAQUETTE_TENNISTABLE_ID_DEFAULT, QStringLiteral("Tennis de table")) ||
        !insertOrUpdateModeSport(1, QStringLiteral("Individuel")) ||
        !insertOrUpdateChampionnat(1, QStringLiteral("Tennis de table"), SPORTS_RAQUETTE_TENNISTABLE_ID_DEFAULT, 1, 1,
                                   0) ||
        !insertOrUpdateStructureChampionnat(s, 1) ||
        !insertOrUpdateCompetition(kRaquettesCompetition, QStringLiteral("TT"), 1) ||
        !insertOrUpdateStructureCompetition(s, 1, kRaquettesCompetition))
        return false;
    for (const auto &[key, value] : {std::pair{"RAQUETTE_NB_PAR_POULE", 4},
                                     {"RAQUETTE_NB_SORTANTS_POULE", 3},
                                     {"RAQUETTE_MODE", EPREUVE_PARAM_RAQUETTE_MODE_POULE_ET_ELIMINATOIRE_DIRECT},
                                     {"RAQUETTE_TABLEAU", EPREUVE_PARAM_RAQUETTE_TABLEAU_64_PARTICIPANTS}})
        TEpreuvesParametres::updateParametre(s, kRaquettesCompetition, kRaquettesEpreuve, QLatin1String(key), value);
    return true;
}

// A match decided whatever the number of sets it is played in (best of 3 or of 5): the winner takes three sets
// 11-6, the sets after the deciding one are not counted.
inline void benchRaquettesGagne(recInscriptionRaquetteMatch &m, bool bGagne)
{
    for (int set = 1; set <= recInscriptionRaquetteMatchSets::COUNT; ++set)
        m.sets.at(set) = {set > 3 ? EMPTY_INT_ID : (bGagne ? 11 : 6), EMPTY_INT_ID};
    m.avancement = TYPE_RESULTAT_RAQUETTES_MATCH_AVANCEMENT_TERMINE;
}

// Every pool match won by its first side.
inline void benchRaquettesScoresPoules(TInscriptionsExpertJournee &j)
{
    for (TInscription *i : j.inscriptions)
        for (int slot = 1; slot <= recInscriptionRaquettePouleMatchs::COUNT; ++slot) {
            recInscriptionRaquetteMatch &m = raquettesOf(i->data).poule.matchs.at(slot);
            if (m.numero > 0)
                benchRaquettesGagne(m, m.numero < RAQUETTE_POULE_MATCH_PARTICIPANT_2);
        }
}

// Every pre-round match won by its first side (the better index).
inline void benchRaquettesScoresPreTour(TInscriptionsExpertJournee &j)
{
    for (TInscription *i : j.inscriptions) {
        recInscriptionRaquetteMatch &m = raquettesOf(i->data).pre_tour.match;
        if (m.numero > 0)
            benchRaquettesGagne(m, m.numero < RAQUETTE_POULE_MATCH_PARTICIPANT_2);
    }
}

// Every draw match played in round order, the better position winning.
inline void benchRaquettesScoresTableau(TRgRaquetteTableau_Base &t, TInscriptionsExpertJournee &j)
{
    for (const TTableauDefinition::Niveau &n : t.definition().niveaux)
        for (int k = 1; k <= t.getNbMatchs(n.niveau); ++k) {
            const recRaquetteTableauMatch m = t.getMatch(n.niveau, k, &j);
            TInscription *a = isCorrectIdentifiant(m.p1.identifiant) ? j.getInscription(m.p1.identifiant) : nullptr;
            TInscription *b = isCorrectIdentifiant(m.p2.identifiant) ? j.getInscription(m.p2.identifiant) : nullptr;
            if (!a || !b)
                continue;
            const bool premier =
                raquettesOf(a->data).tableau.indice.calcule < raquettesOf(b->data).tableau.indice.calcule;
            for (const auto &[i, g] : {std::pair{a, premier}, std::pair{b, !premier}}) {
                recInscriptionRaquetteMatch r;
                benchRaquettesGagne(r, g);
                TInscriptionsExpertRaquettes::setTableauMatch(i->data, m.numero, r);
            }
        }
}

// Timings of the placement, in ms.
struct TBenchRaquettesPlacement {
    double preTour = 0;   // pre-round indices and matches
    double positions = 0; // draw positions
    double total = 0;     // both, with the pre-round played between
};

// Pools distributed and played, the pre-round computed and played, the draw
// positions computed; false when a stage failed or the draw is not 64 places.
inline bool benchRaquettesPlacement(TInscriptionsExpertRaquettes &tree, TBenchRaquettesPlacement &temps)
{
    if (!tree.calculatePoulesRepartition(kRaquettesCompetition, kRaquettesEpreuve, false, 1) ||
        !tree.calculatePoulesRencontres(kRaquettesCompetition, kRaquettesEpreuve, 1))
        return false;
    TInscriptionsExpertJournee &j = *tree.getJournee(kRaquettesCompetition, kRaquettesEpreuve, 1);
    TRaquettesJourneeManager &m = *tree.journeeManager(j);
    const recPreTour config = m.getPreTourConfig(tree, j);
    if (config.nb_joueurs_tableau != 64 || config.nb_joueurs_pretour != 64)
        return false;
    benchRaquettesScoresPoules(j);
    QElapsedTimer t;
    t.start();
    if (!m.calculatePreTour(tree, j) || !m.calculateMatchPreTour(tree, j, true))
        return false;
    temps.preTour = msSince(t);
    benchRaquettesScoresPreTour(j);
    QElapsedTimer tp;
    tp.start();
    if (!m.calculateTableauIndices(tree, j))
        return false;
    temps.positions = msSince(tp);
    temps.total = msSince(t);
    return true;
}

// Every match text the day holds, as stored.
inline QStringList benchRaquettesTextes(const TInscriptionsExpertJournee &j)
{
    QStringList texts;
    for (const TInscription *i : j.inscriptions) {
        const auto &r = raquettesOf(i->data);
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

// One parse of those texts, in ms; negative when a text did not read back.
inline double benchRaquettesLecture(const QStringList &texts)
{
    QElapsedTimer t;
    t.start();
    recInscriptionRaquetteMatch lu;
    int lus = 0;
    for (const QString &text : texts) {
        raquette_initRaquettesNumeroEtPointsParSets(lu, TYPE_RESULTAT_RAQUETTES_TABLEAU_MATCH_1, text, false);
        lus += lu.numero > 0 ? 1 : 0;
    }
    const double ms = msSince(t);
    return lus == texts.size() ? ms : -1;
}
