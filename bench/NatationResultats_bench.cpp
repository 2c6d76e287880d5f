// The Elite swimming results in team mode "FORMEE_ET_AUTO" for about 5,000
// entries (half of them in formed teams, half automatic candidates), against
// loading those entries from the database in the same run (target: at most
// half the load's time); then the rows of the results print (individual
// results and team challenges) from those results, against the same load.
#include "core/DataModSGBD.h"
#include "core/aAssociations.h"
#include "core/aCategories.h"
#include "core/aChampionnats.h"
#include "core/aChampionnatsParametres.h"
#include "core/aCommon.h"
#include "core/aCompetitions.h"
#include "core/aEleves.h"
#include "core/aEpreuves.h"
#include "core/aGenres.h"
#include "core/aGroupes.h"
#include "core/aInscriptions.h"
#include "core/aJournees.h"
#include "core/aLocalisations.h"
#include "core/aModeSports.h"
#include "core/aNiveau.h"
#include "core/aRelais.h"
#include "core/aResultats.h"
#include "core/aSousChampionnats.h"
#include "core/aSports.h"
#include "core/aStructures.h"
#include "core/aTypeSports.h"
#include "core/uConstantes.h"
#include "core/uUtilisateurs.h"
#include "model/uChampionnats.h"
#include "model/uInscriptions.h"
#include "model/uSportHooks.h"
#include "rules/uEpreuvesParametres.h"
#include "sports/swimming/dmPrintNatationElitePromo.h"
#include "sports/swimming/rules/rgNatationElitePromoResultats.h"
#include "sports/swimming/rules/rgNatationEquipeAuto.h"
#include "sports/swimming/rules/rgNatationInscriptionsHooks.h"

#include "BenchInscriptions.h"
#include "BenchSupport.h"
#include "sports/swimming/rules/uNatationInscription.h"
#include "sports/swimming/rules/uNatationKinds.h"
#include "sports/swimming/rules/uNatationResultatCodes.h"

#include <QCoreApplication>
#include <QDate>
#include <QElapsedTimer>
#include <QRandomGenerator>

#include <algorithm>
#include <cstdio>
#include <stdexcept>

namespace {

// Shared by championnat(), inscriptions() and run(): the entries must name the same structure,
// championship and competitions that were created first.
const QString S = QStringLiteral("S1");
constexpr int CHAMPIONNAT = 10;
constexpr int SOUS_CHAMPIONNAT = 1;
constexpr int COMPETITION_INDIVIDUELLE = 1;
constexpr int COMPETITION_RELAIS = 2;
// Event e has its name at index e - 1. The order matters: events 1 to 6 go to the individual
// competition, 7 and 8 to the relay one, and inscriptions() writes these numbers directly.
const char *const EPREUVES[] = {"100m pap",  "100m dos",     "100m brasse", "100m NL",
                                "200m open", "200m 4 nages", "4x50m NL",    "4x50m 4 nages"};

// Writes the reference rows that the entries rely on, so it has to run before inscriptions().
void championnat()
{
    benchChampionnatSport(S, CHAMPIONNAT, QStringLiteral("Natation Elite"), SPORTS_NATATION_ID_DEFAULT,
                          QStringLiteral("Natation"), QStringLiteral("Elite"), QStringLiteral("Ind. et équipe"),
                          QStringLiteral("Piscine"));
    benchNeed(insertOrUpdateGenre(2, QStringLiteral("Fille"), QStringLiteral("F")), "genre");
    benchNeed(insertOrUpdateCategorie(1, QStringLiteral("M"), QStringLiteral("M")), "catégorie");
    benchNeed(insertOrUpdateGroupe(100, QStringLiteral("RELAIS")), "groupe");
    const TDateTime day = TDateTime::fromDate(QDate(2025, 5, 14));
    for (int c : {COMPETITION_INDIVIDUELLE, COMPETITION_RELAIS}) {
        benchNeed(insertOrUpdateCompetition(c, QStringLiteral("Elite BF %1").arg(c), CHAMPIONNAT), "compétition");
        benchNeed(insertOrUpdateStructureCompetition(S, CHAMPIONNAT, c), "compétition de la structure");
    }
    // Each event gets its own day row, numbered 1, in the competition of its kind. Only the two
    // relay events are also attached to group 100.
    for (int e = 1; e <= 8; ++e) {
        const int c = e <= 6 ? COMPETITION_INDIVIDUELLE : COMPETITION_RELAIS;
        benchNeed(insertOrUpdateEpreuve(e, QString::fromUtf8(EPREUVES[e - 1])), "épreuve");
        if (c == COMPETITION_RELAIS)
            benchNeed(insertOrUpdateSportEpreuveGroupe(SPORTS_NATATION_ID_DEFAULT, e, 100), "groupe de l'épreuve");
        benchNeed(insertOrUpdateJournee(1, day, day, S, e, c, 1), "journée");
    }
    insertOrUpdateSousChampionnats(SOUS_CHAMPIONNAT, QStringLiteral("Elite BM"));
    insertOrUpdateStructureSousChampionnat(S, CHAMPIONNAT, SOUS_CHAMPIONNAT);
    // Codes AS0 to AS19, the same ones inscriptions() gives out with b % 20, so no student names
    // an association that was not written.
    for (int a = 0; a < 20; ++a)
        benchNeed(insertOrUpdateAssociation(QStringLiteral("AS%1").arg(a), QStringLiteral("Association %1").arg(a),
                                            QStringLiteral("Rennes"), QStringLiteral("AS%1").arg(a)),
                  "association");
    setChampionnatParametre(S, CHAMPIONNAT, CHP_PARAM_RESULTATS_EQUIPE, CHP_PARAM_EQUIPE_FORMEE_ET_AUTO);
}

// Blocks of eight students: a freestyle relay of the first four, a medley
// relay of the others, two strokes each; the even blocks a formed team of
// the sub-championship, the odd ones automatic candidates. Answers the entries written.
int inscriptions(int nBlocs)
{
    // equipe holds the block number and relais a number local to the benchmark, 0 for an
    // individual entry. Neither is a database id: the hashes further down translate them.
    struct Entree {
        QString numec;
        int licence, epreuve, equipe, relais, perf;
    };
    QVector<Entree> entrees;
    // A fixed seed, so the names and times written are the same at every launch with the same
    // number of blocks.
    QRandomGenerator random(42);
    {
        // This batch has its own scope: students and licences are committed and the batch is gone
        // before the entries that use them are written.
        TSqlBatch batch(*iAccessDB);
        for (int b = 0; b < nBlocs; ++b)
            for (int s = 0; s < 8; ++s) {
                // Student s of block b has the number b * 8 + s, unique over all blocks: b = 1 and
                // s = 5 give E000013. The licence number is built from the same sum.
                const QString numec = QStringLiteral("E%1").arg(b * 8 + s, 6, 10, QLatin1Char('0'));
                const int licence = insertLicenceAndGetId(batch, 900000 + b * 8 + s, QStringLiteral("L-") + numec);
                insertOrUpdateEleve(batch, numec, numec, QStringLiteral("NOM%1").arg(random.bounded(5000)), QString(),
                                    QStringLiteral("Prénom"), TDateTime::fromDate(QDate(2011, 3, 4)), licence,
                                    EMPTY_VALUE, QStringLiteral("AS%1").arg(b % 20), EMPTY_VALUE, 2, 0);
                insertOrUpdateStructureEleve(batch, S, numec);
                // minimes: the automatic teams take them in "BM"
                insertEleveCategorieSport(batch, numec, 1, SPORTS_NATATION_ID_DEFAULT);
                // A new time at each call, from 10000 to 29999, so the entries of one student do
                // not share a time.
                const auto perf = [&] { return 10000 + int(random.bounded(20000)); };
                // Two relay numbers per block, starting at 1 so that 0 stays free for "no relay".
                // Block 3 gets relay 7 for its first four students and relay 8 for the others.
                entrees.push_back({numec, licence, s < 4 ? 7 : 8, b, s < 4 ? 2 * b + 1 : 2 * b + 2, perf()});
                // Consecutive students take consecutive pairs of the six strokes, wrapping round:
                // s = 2 swims events 5 and 6, s = 3 events 1 and 2 again. With the relay, a
                // student has three entries and a block 24.
                for (int k : {(2 * s) % 6, (2 * s + 1) % 6})
                    entrees.push_back({numec, licence, k + 1, b, 0, perf()});
            }
        batch.commit();
    }
    // Database ids already created, by block, by relay number and by student, so that each is
    // created once however many entries share it.
    QHash<int, int> equipes, relais;
    QHash<QString, int> ids;
    for (const Entree &e : std::as_const(entrees)) {
        // The first entry of a student creates the inscription; the other two reuse its id and
        // only add their own event.
        if (!ids.contains(e.numec))
            ids.insert(e.numec, insertOrUpdateInscription(EMPTY_INT_ID, EMPTY_INT_ID, e.licence));
        const bool formee = e.equipe % 2 == 0;
        // The first entry of an even block creates its team. Odd blocks get no team row, which
        // leaves their students to the automatic teams. With 209 blocks, 105 teams are formed.
        if (formee && !equipes.contains(e.equipe))
            equipes.insert(e.equipe,
                           insertOrUpdateEquipe(EMPTY_INT_ID, EMPTY_INT_ID, QStringLiteral("Equipe %1").arg(e.equipe),
                                                S, CHAMPIONNAT, EMPTY_INT_ID, 0));
        // Created on the relay's first swimmer; the next three find it in the hash. Unlike teams,
        // relays exist for odd blocks too.
        if (e.relais > 0 && !relais.contains(e.relais))
            relais.insert(e.relais, insertOrUpdateRelais(EMPTY_INT_ID, QStringLiteral("R - AS %1").arg(e.relais), 0, S,
                                                         CHAMPIONNAT, COMPETITION_RELAIS, e.epreuve));
        const int c = e.relais > 0 ? COMPETITION_RELAIS : COMPETITION_INDIVIDUELLE;
        // Team and sub-championship go together: both are set for a formed block and both empty
        // for an automatic one.
        benchNeed(insertOrUpdateInscriptionJournee(S, ids.value(e.numec), 1, c, e.epreuve,
                                                   formee ? equipes.value(e.equipe) : EMPTY_INT_ID,
                                                   e.relais > 0 ? relais.value(e.relais) : EMPTY_INT_ID, EMPTY_INT_ID,
                                                   formee ? SOUS_CHAMPIONNAT : EMPTY_INT_ID, 1, 1),
                  "inscription");
    }
    // The times are written last, in one batch, under the same competition and event as the entry
    // they belong to.
    TSqlBatch batch(*iAccessDB);
    for (const Entree &e : std::as_const(entrees))
        insertOrUpdateResultat(batch, e.numec, S, e.relais > 0 ? COMPETITION_RELAIS : COMPETITION_INDIVIDUELLE,
                               e.epreuve, QString::number(e.perf), TYPE_RESULTAT_NATATION_INT_SERIE_PERFS);
    batch.commit();
    return int(entrees.size());
}

int run(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    // 209 blocks of 24 entries make 5,016 entries, the "about 5,000" of the target.
    const int nbBlocs = argc > 1 ? QString::fromLocal8Bit(argv[1]).toInt() : 209;
    const int runs = 5;

    TBenchDatabase bench;
    QElapsedTimer t;
    t.start();
    igUtilisateur.loadSportIds();
    championnat();
    const int nbEcrites = inscriptions(nbBlocs);
    std::printf("Base : %d inscriptions écrites en %.0f ms\n", nbEcrites, msSince(t));

    // The loads and the parameters below work on the current championship, so it must be selected
    // before them, and after championnat() has written it.
    benchNeed(igCurrentChampionnat.setSelectedChampionnat(CHAMPIONNAT, S), "championnat courant");
    registerNatationCotationsRules(sportHooks());
    registerNatationEquipeAuto();

    TEpreuvesParametres parametres;
    parametres.initialiseCurrentChampionnat();
    TDataModulePrintNatationElitePromo &module = DataModulePrintNatationElite();
    // Started far above any real duration, so the first run sets each of them.
    double bestLoad = 1e30, bestResultats = 1e30, bestImpression = 1e30;
    int rangees = 0;
    int items = 0, equipes = 0;
    qsizetype lignes = 0;
    // Every run reloads the entries, so the points and results of one run are not carried into the
    // next through the list.
    for (int run = 0; run < runs; ++run) {
        t.restart();
        auto l = TInscriptions::createForCurrentChampionnat();
        bestLoad = std::min(bestLoad, msSince(t));
        items = l->count();
        // points spread as the tables would give them
        QRandomGenerator random(7);
        // Replaces the points after the load was timed and before the results are, so it counts in
        // neither. The seed is the same in each run, so every run ranks the same points, from 1 to
        // 100.
        for (int i = 0; i < l->count(); ++i)
            natationOf(l->item(i)->data).serie.cotation.points = 1 + int(random.bounded(100));

        QStringList feedbacks;
        // The timing includes building the results object and filling the explanation lines, not
        // only the ranking itself.
        t.restart();
        TRgNatationEliteResultats resultats;
        resultats.calculateResultats(*l, &feedbacks);
        bestResultats = std::min(bestResultats, msSince(t));
        // Reset in each run, so the printed number is that of the last run and not a total over
        // the five.
        equipes = 0;
        for (const auto &s : resultats.sous_championnats)
            equipes += s->equipes.triees.count();
        lignes = feedbacks.size();

        t.restart();
        module.fillResultats_Individuels(*l, parametres);
        // Both fills report through the same data set, so the rows of the first are counted before
        // the second starts.
        rangees = module.ClientDataSetsData.recordCount();
        module.fillChallenges(resultats, *l);
        rangees += module.ClientDataSetsData.recordCount();
        bestImpression = std::min(bestImpression, msSince(t));
    }
    std::printf("Chargement des inscriptions : %d inscriptions en %.0f ms\n", items, bestLoad);
    // Each best time is kept on its own, so the ratio may set the results of one run against the
    // load of another. The objective is printed, not enforced.
    std::printf("Résultats Elite (FORMEE_ET_AUTO) : %d équipes classées, %lld lignes d'explication, en %.0f ms, "
                "rapport %.2f au chargement (objectif <= 0.5)\n",
                equipes, static_cast<long long>(lignes), bestResultats, bestResultats / bestLoad);
    std::printf("Lignes de l'impression des résultats Elite (individuels et challenges) : %d lignes en %.0f ms, "
                "rapport %.2f au chargement\n",
                rangees, bestImpression, bestImpression / bestLoad);
    // Undoes the global registrations, and clears the global database pointer while bench still
    // exists, since bench is destroyed on return.
    sportHooks().clear();
    iAccessDB = nullptr;
    return 0;
}

} // namespace

int main(int argc, char **argv)
{
    return benchMain(run, argc, argv);
}
