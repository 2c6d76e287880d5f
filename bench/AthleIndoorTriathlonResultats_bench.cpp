// Indoor triathlon results of 3,000 pupils (or the number given) in four
// competitions of 40 associations, three or four events each: types,
// rankings and automatic teams of every competition, against loading those
// entries from the database in the same run (target: at most half the
// load's time).
#include "core/DataModSGBD.h"
#include "core/aAssociations.h"
#include "core/aCategories.h"
#include "core/aChampionnats.h"
#include "core/aChampionnatsParametres.h"
#include "core/aCommon.h"
#include "core/aCompetitions.h"
#include "core/aEleves.h"
#include "core/aEpreuves.h"
#include "core/aGenreCategories.h"
#include "core/aGenres.h"
#include "core/aGroupes.h"
#include "core/aInscriptions.h"
#include "core/aJournees.h"
#include "core/aLocalisations.h"
#include "core/aModeSports.h"
#include "core/aNiveau.h"
#include "core/aResultats.h"
#include "core/aSports.h"
#include "core/aStructures.h"
#include "core/aTypeSports.h"
#include "core/uConstantes.h"
#include "model/uChampionnats.h"
#include "model/uInscriptions.h"
#include "sports/athletics_indoor/rules/rgAthleIndoorTables.h"
#include "sports/athletics_indoor/rules/rgAthleIndoorTriathlonResultat.h"

#include "BenchInscriptions.h"
#include "model/uSportHooks.h"
#include "sports/athletics/rules/uAthleIndoorResultatCodes.h"
#include "sports/athletics_indoor/rules/uAthleIndoorKinds.h"

#include <QCoreApplication>
#include <QDate>
#include <QElapsedTimer>
#include <QRandomGenerator>

#include <algorithm>
#include <cstdio>

namespace {

const QString S = QStringLiteral("S1");
constexpr int CHAMPIONNAT = 10;
constexpr int ASSOCIATIONS = 40;
struct Epreuve {
    const char *nom, *groupe;
    int min, max; // performances drawn between
};
// The position in the array plus 1 is the event's id in the database, so the order here must match
// the ids used in inscriptions(). The max is excluded: 50M draws 650 to 999.
const Epreuve EPREUVES[] = {{"50M", "COURSES", 650, 1000},
                            {"1000M", "COURSES", 30000, 50000},
                            {"LONGUEUR", "SAUTS", 250, 550},
                            {"HAUTEUR", "SAUTS", 90, 170},
                            {"POIDS", "LANCERS", 500, 1300}};
constexpr int NB_EPREUVES = 5;
// Entry c describes competition c + 1. The category and genre numbers are the ids written in
// championnat(): 1 and 2 for Benjamins and Minimes, 1 and 2 for boys and girls.
const struct {
    const char *nom;
    int categorie, genre;
} COMPETITIONS[] = {
    {"Benjamins Garçons", 1, 1}, {"Benjamines Filles", 1, 2}, {"Minimes Garçons", 2, 1}, {"Minimes Filles", 2, 2}};

// Writes what the entries refer to, from the reference rows to the championship, its events, its
// competitions and the associations. It must run before inscriptions().
void championnat()
{
    benchNeed(
        insertOrUpdateStructure(S, QStringLiteral("Structure"), QStringLiteral("SD"), QString(), QString(), QString()),
        "structure");
    benchNeed(insertOrUpdateNiveau(1, QStringLiteral("Départemental")), "niveau");
    benchNeed(insertOrUpdateGenre(1, QStringLiteral("Garçon"), QStringLiteral("G")), "genre");
    benchNeed(insertOrUpdateGenre(2, QStringLiteral("Fille"), QStringLiteral("F")), "genre");
    benchNeed(insertOrUpdateCategorie(1, QStringLiteral("B"), QStringLiteral("Benjamins")), "catégorie");
    benchNeed(insertOrUpdateCategorie(2, QStringLiteral("M"), QStringLiteral("Minimes")), "catégorie");
    benchNeed(insertOrUpdateLocalisation(1, QStringLiteral("Salle"), QStringLiteral("35000"), QStringLiteral("Rennes")),
              "lieu");
    benchNeed(insertOrUpdateSport(SPORTS_ATHLE_INDOOR_TRIATHLON_ID_DEFAULT, QStringLiteral("Triathlon")), "sport");
    benchNeed(insertOrUpdateModeSport(1, QString()), "mode");
    benchNeed(insertOrUpdateTypeSport(1, QStringLiteral("BM")), "type");
    benchNeed(insertOrUpdateChampionnat(CHAMPIONNAT, QStringLiteral("Triathlon en salle"),
                                        SPORTS_ATHLE_INDOOR_TRIATHLON_ID_DEFAULT, 1, 1, 1),
              "championnat");
    benchNeed(insertOrUpdateStructureChampionnat(S, CHAMPIONNAT), "championnat de la structure");
    for (int e = 0; e < NB_EPREUVES; ++e) {
        benchNeed(insertOrUpdateEpreuve(e + 1, QString::fromLatin1(EPREUVES[e].nom)), "épreuve");
        benchNeed(insertOrUpdateGroupe(e + 1, QString::fromLatin1(EPREUVES[e].groupe)), "groupe");
    }
    const TDateTime day = TDateTime::fromDate(QDate(2025, 1, 22));
    for (int c = 0; c < 4; ++c) {
        const int id = c + 1;
        // The genre and category pair is written first under the same number as its competition, 1
        // to 4, so one id serves for both. The names hold accented letters, hence fromUtf8, while
        // the event names are plain ASCII.
        benchNeed(insertOrUpdateGenreCategorie(id, QStringLiteral("P%1").arg(id), COMPETITIONS[c].genre,
                                               COMPETITIONS[c].categorie),
                  "genre-catégorie");
        benchCompetition(S, CHAMPIONNAT, id, QString::fromUtf8(COMPETITIONS[c].nom), NB_EPREUVES, id, day);
    }
    benchAssociations(ASSOCIATIONS);
    // The entries below name no team, so the teams counted in run() are those the calculation
    // forms by itself.
    setChampionnatParametre(S, CHAMPIONNAT, CHP_PARAM_ATINTR_RESULTATS_EQUIPE, QStringLiteral("AUTO"));
}

// Each pupil in three or four events of his competition, a performance in
// each, a few non-starters. Answers the entries written.
int inscriptions(int nEleves)
{
    // The fixed seed gives the same performances and non-starters at each launch for a given
    // number of pupils.
    QRandomGenerator random(7);
    struct Entree {
        QString numec;
        int competition, epreuve, performance, etat;
    };
    QVector<TBenchEleve> eleves;
    for (int n = 0; n < nEleves; ++n) {
        const int c = n % 4;
        // The genre and category are those of the pupil's own competition. As 40 is a multiple of
        // 4, pupils of one association share a competition: AS12 gets pupils 12, 52 and 92, all in
        // competition 1.
        eleves.push_back({QStringLiteral("T%1").arg(n, 6, 10, QLatin1Char('0')),
                          QStringLiteral("AS%1").arg(n % ASSOCIATIONS), COMPETITIONS[c].genre,
                          COMPETITIONS[c].categorie});
    }
    // The pupils are written before their entries, because benchInscrire() needs the licence ids
    // returned here, keyed by pupil.
    const QHash<QString, int> licences =
        benchEcrireEleves(S, SPORTS_ATHLE_INDOOR_TRIATHLON_ID_DEFAULT, eleves, 800000, QDate(2012, 3, 4), random);
    QVector<Entree> entrees;
    QVector<TBenchEntree> inscrits;
    for (int n = 0; n < nEleves; ++n) {
        // Even pupils get three events and odd ones four, so 3,000 pupils make 1,500 * 3 + 1,500 *
        // 4 = 10,500 entries.
        const int nb = 3 + n % 2;
        for (int k = 0; k < nb; ++k) {
            // Consecutive events modulo 5 never repeat for a pupil, since he has four at most.
            // Pupil 7 takes indices 2, 3, 4 and 0: LONGUEUR, HAUTEUR, POIDS and 50M. The id in the
            // entry uses the same formula plus 1, and the two must stay in step.
            const Epreuve &e = EPREUVES[(n + k) % NB_EPREUVES];
            const Entree entree{eleves[n].numec, 1 + n % 4, 1 + (n + k) % NB_EPREUVES,
                                e.min + int(random.bounded(e.max - e.min)), random.bounded(40) == 0 ? 3 : 0};
            entrees.push_back(entree);
            inscrits.push_back({entree.numec, entree.competition, entree.epreuve});
        }
    }
    benchInscrire(S, licences, inscrits);
    TSqlBatch batch(*iAccessDB);
    for (const Entree &e : std::as_const(entrees)) {
        insertOrUpdateResultat(batch, e.numec, S, e.competition, e.epreuve, QString::number(e.performance),
                               TYPE_RESULTAT_ATHLE_INDOOR_TRIA_INT_QUALIF_PERFS);
        // A state row is written only for the one entry in 40, on average, that drew state 3. Its
        // performance row is written all the same.
        if (e.etat != 0)
            insertOrUpdateResultat(batch, e.numec, S, e.competition, e.epreuve, QString::number(e.etat),
                                   TYPE_RESULTAT_ATHLE_INDOOR_TRIA_INT_QUALIF_ETAT);
    }
    batch.commit();
    return int(entrees.size());
}

int run(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const int nbEleves = argc > 1 ? QString::fromLocal8Bit(argv[1]).toInt() : 3000;

    TBenchDatabase bench;
    benchEcrireBase(
        [nbEleves] {
            // The order matters: the entries refer to the competitions, events and associations
            // that championnat() writes.
            championnat();
            return inscriptions(nbEleves);
        },
        CHAMPIONNAT, S);
    // the points come from the triathlon tables as the entries load
    registerAthleIndoorCotationsTables(sportHooks());

    int equipes = 0, classes = 0;
    // The callback does the calculation to be compared with the load. It works on the entries it
    // is handed and reads none itself.
    const TBenchChargeEtCalcul best = benchChargerEtCalculer(5, [&](const TInscriptions &l) {
        // The counters restart at each call, so the printed totals are those of one run and not
        // the sum of five.
        equipes = classes = 0;
        for (int c = 1; c <= 4; ++c) {
            // Each competition gets a new calculator, so its teams and participants are counted
            // apart from those of the one before.
            TRgAthleIndoorTriathlonTableResultat calcul;
            calcul.calculateResultats(l, c);
            equipes += int(calcul.equipes.size());
            // A participant counts as ranked when the calculation gave him a place above 0; the
            // others stay out of the total.
            for (const auto &p : calcul.participants)
                classes += p->place > 0 ? 1 : 0;
        }
    });
    std::printf("Chargement des inscriptions : %d inscriptions en %.0f ms\n", best.inscriptions, best.chargement);
    std::printf(
        "Types, classements et équipes AUTO des quatre compétitions : %d élèves classés, %d équipes en %.1f ms, "
        "rapport %.2f au chargement (objectif <= 0.5)\n",
        classes, equipes, best.calcul, best.calcul / best.chargement);
    iAccessDB = nullptr;
    return 0;
}

} // namespace

int main(int argc, char **argv)
{
    return benchMain(run, argc, argv);
}
