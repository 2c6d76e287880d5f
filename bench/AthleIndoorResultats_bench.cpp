// The indoor athletics results (final places, team challenges in mode
// "FORMEE_ET_AUTO", the trophy) and the press rows for 100 associations of 30
// students in 3 events each, against loading those entries from the database
// in the same run (target: at most half the load's time); then the same for
// four times the entries (target: at most 5 times the first time); and the
// fill of the results print's data sets (results, challenges, trophy) beside
// the same load (target: at most half; the layout is the report layer's).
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
#include "core/aResultats.h"
#include "core/aSports.h"
#include "core/aStructures.h"
#include "core/uConstantes.h"
#include "core/uUtilisateurs.h"
#include "model/uChampionnats.h"
#include "model/uInscriptions.h"
#include "printing/dmTools.h"
#include "rules/uEpreuvesParametres.h"
#include "rules/uPresse.h"
#include "sports/athletics_indoor/dmPrintAthleIndoorResultats.h"
#include "sports/athletics_indoor/rules/rgAltheIndoorTrophe.h"
#include "sports/athletics_indoor/rules/rgAthleIndoorResultat.h"
#include "sports/athletics_indoor/rules/rgAthleIndoorTables.h"

#include "BenchSupport.h"
#include "model/uSportHooks.h"
#include "sports/athletics/rules/uAthleIndoorResultatCodes.h"
#include "sports/athletics_indoor/rules/uAthleIndoorKinds.h"

#include <QApplication>
#include <QDate>
#include <QElapsedTimer>
#include <QRandomGenerator>

#include <algorithm>
#include <cstdio>
#include <stdexcept>

namespace {

// Key of the single structure under which both championships, their pupils and their results are
// written.
const QString S = QStringLiteral("S1");
constexpr int NB_ELEVES_PAR_ASSOCIATION = 30;
// The ids run from 1 in array order, and perf() in championnat() switches on them, so a new or
// moved event needs its own range there. Group ids are 100 plus the event id: LONGUEUR and HAUTEUR
// share the label GROUPE IV but get two rows, 104 and 105.
const struct {
    int id;
    const char *nom, *groupe;
} EPREUVES[] = {{1, "60M", "GROUPE I"},       {2, "60M HAIES", "GROUPE II"}, {3, "200M", "GROUPE III"},
                {4, "LONGUEUR", "GROUPE IV"}, {5, "HAUTEUR", "GROUPE IV"},   {6, "POIDS", "GROUPE V"}};

// The platform identifiers of the licences and teams written, each its own.
int prochainIdentifiant()
{
    // The counter is static and shared by teams and licences, so numbers go on from one
    // championship to the next without repeating: 900001, 900002 and so on.
    static int n = 900000;
    return ++n;
}

// Writes the reference rows that both championships point to by fixed ids, so it has to run once
// before championnat(). Each event is written before the row that ties it to its sport and group.
void referentiel()
{
    benchNeed(
        insertOrUpdateStructure(S, QStringLiteral("Structure"), QStringLiteral("SD"), QString(), QString(), QString()),
        "structure");
    benchNeed(insertOrUpdateNiveau(1, QStringLiteral("Académique")), "niveau");
    benchNeed(insertOrUpdateGenre(1, QStringLiteral("Garçon"), QStringLiteral("G")), "genre");
    benchNeed(insertOrUpdateCategorie(1, QStringLiteral("C"), QStringLiteral("C")), "catégorie");
    benchNeed(insertOrUpdateLocalisation(1, QStringLiteral("Salle"), QStringLiteral("35000"), QStringLiteral("Rennes")),
              "lieu");
    benchNeed(insertOrUpdateSport(SPORTS_ATHLE_INDOOR_ID_DEFAULT, QStringLiteral("Athlétisme en salle")), "sport");
    benchNeed(insertOrUpdateModeSport(2, QStringLiteral("Ind. et équipe")), "mode");
    for (const auto &e : EPREUVES) {
        benchNeed(insertOrUpdateEpreuve(e.id, QLatin1String(e.nom)), "épreuve");
        benchNeed(insertOrUpdateGroupe(100 + e.id, QLatin1String(e.groupe)), "groupe");
        benchNeed(insertOrUpdateSportEpreuveGroupe(SPORTS_ATHLE_INDOOR_ID_DEFAULT, e.id, 100 + e.id),
                  "groupe de l'épreuve");
    }
}

// One championship of one competition, nbAssociations associations of 30
// students each in three events; the first half of each association in a
// formed team, the others automatic candidates; a final for one entry in three.
int championnat(int id, int nbAssociations)
{
    benchNeed(
        insertOrUpdateChampionnat(id, QStringLiteral("Salle %1").arg(id), SPORTS_ATHLE_INDOOR_ID_DEFAULT, 2, 1, 0),
        "championnat");
    benchNeed(insertOrUpdateStructureChampionnat(S, id), "championnat de la structure");
    // The competition takes the same id as its championship, which is why id stands for both in
    // the calls below.
    benchNeed(insertOrUpdateCompetition(id, QStringLiteral("CJG"), id), "compétition");
    benchNeed(insertOrUpdateStructureCompetition(S, id, id), "compétition de la structure");
    const TDateTime day = TDateTime::fromDate(QDate(2025, 2, 5));
    for (const auto &e : EPREUVES)
        benchNeed(insertOrUpdateJournee(1, day, day, S, e.id, id, 1), "journée");
    // This mode goes with the way the entries are written below, where half of each association
    // has a formed team and the other half has none.
    setChampionnatParametre(S, id, CHP_PARAM_RESULTATS_EQUIPE, QStringLiteral("FORMEE_ET_AUTO"));

    // Seeding with the championship id gives each championship its own data, identical at each
    // launch.
    QRandomGenerator random{quint32(id)};
    // Draws a performance in a range that suits the event. The upper bound is excluded, so event 1
    // gives 700 to 899.
    const auto perf = [&](int epreuve) {
        switch (epreuve) {
        case 1:
            return 700 + int(random.bounded(200));
        case 2:
            return 800 + int(random.bounded(300));
        case 3:
            return 2200 + int(random.bounded(800));
        case 4:
            return 400 + int(random.bounded(300));
        case 5:
            return 130 + int(random.bounded(70));
        default:
            return 800 + int(random.bounded(900));
        }
    };
    int nb = 0;
    // The pupils, entries and results go through one batch, so that filling the base does not pay
    // for a transaction per row.
    TSqlBatch batch(*iAccessDB);
    for (int a = 0; a < nbAssociations; ++a) {
        const QString association = QStringLiteral("AS%1-%2").arg(id).arg(a);
        benchNeed(insertOrUpdateAssociation(association, QStringLiteral("Association %1").arg(a),
                                            QStringLiteral("Rennes"), QStringLiteral("A%1").arg(a)),
                  "association");
        const int equipe = insertOrUpdateEquipe(batch, prochainIdentifiant(),
                                                QStringLiteral("Equipe %1").arg(association), S, id, EMPTY_INT_ID);
        for (int s = 0; s < NB_ELEVES_PAR_ASSOCIATION; ++s) {
            const QString numec = QStringLiteral("E%1-%2-%3").arg(id).arg(a).arg(s);
            // The licence comes first because its id is needed by both the pupil and the
            // inscription. The pupil has one inscription, and the three events hang from it.
            const int licence = insertLicenceAndGetId(batch, prochainIdentifiant(), QStringLiteral("L-") + numec);
            insertOrUpdateEleve(batch, numec, numec, QStringLiteral("NOM%1").arg(random.bounded(5000)), QString(),
                                QStringLiteral("Prénom"), TDateTime::fromDate(QDate(2008, 3, 4)), licence, EMPTY_VALUE,
                                association, EMPTY_VALUE, 1, 0);
            insertOrUpdateStructureEleve(batch, S, numec);
            const int inscription = insertOrUpdateInscription(batch, EMPTY_INT_ID, licence);
            // Steps of 2 modulo 6 give three different events: an even s takes ids 1, 3 and 5, an
            // odd s takes 2, 4 and 6. For s = 3 the indices are 3, 5 and 1, so events 4, 6 and 2.
            // Each event thus gets 15 pupils per association.
            for (int k : {s % 6, (s + 2) % 6, (s + 4) % 6}) {
                const int epreuve = EPREUVES[k].id;
                insertOrUpdateInscriptionJournee(batch, S, inscription, 1, id, epreuve,
                                                 s < NB_ELEVES_PAR_ASSOCIATION / 2 ? equipe : EMPTY_INT_ID,
                                                 EMPTY_INT_ID, EMPTY_INT_ID, EMPTY_INT_ID, 1, 1);
                insertOrUpdateResultat(batch, numec, S, id, epreuve, QString::number(perf(epreuve)),
                                       TYPE_RESULTAT_ATHLE_INDOOR_INT_QUALIF_PERFS);
                // One entry in three on average also gets a final. Its performance is a new draw,
                // not tied to the qualifying one.
                if (random.bounded(3) == 0)
                    insertOrUpdateResultat(batch, numec, S, id, epreuve, QString::number(perf(epreuve)),
                                           TYPE_RESULTAT_ATHLE_INDOOR_INT_FINALE_PERFS);
                // Counts entries in events, not pupils: 100 associations give 100 * 30 * 3 =
                // 9,000.
                ++nb;
            }
        }
    }
    batch.commit();
    return nb;
}

// The times start at 1e30 so that the first run replaces them, and then keep their minimum. The
// counts are simply overwritten, since the data does not change between runs.
struct Mesure {
    int inscriptions = 0, equipes = 0, lignes = 0;
    int lignesImpression = 0;
    double chargement = 1e30, resultats = 1e30, presse = 1e30, impression = 1e30;
};

// One run on that championship, each figure kept when it is the best so far.
void mesurer(int id, Mesure &m)
{
    // The selection must come first: the entries and the event parameters below are both read for
    // the current championship.
    benchNeed(igCurrentChampionnat.setSelectedChampionnat(id, S), "championnat courant");
    QElapsedTimer t;
    {
        t.start();
        auto l = TInscriptions::createForCurrentChampionnat();
        // This load time is the yardstick for the ratios printed at the end, so it is taken in the
        // same run as the calculations.
        m.chargement = std::min(m.chargement, msSince(t));
        m.inscriptions = l->count();

        t.restart();
        TRgAthleIndoorResultat resultat;
        resultat.calculateResultats(*l);
        TRgAltheIndoorTrophe trophe;
        // The trophy is worked out from the three challenge lists, so it can only follow
        // calculateResultats(). Both steps fall in one timed section.
        trophe.calculate(resultat.challenges.sauts, resultat.challenges.lancers, resultat.challenges.courses);
        m.resultats = std::min(m.resultats, msSince(t));
        m.equipes = int(resultat.challenges.courses.size() + resultat.challenges.sauts.size() +
                        resultat.challenges.lancers.size());

        t.restart();
        TPresse presse;
        // The press rows are built from the results already calculated, so this figure leaves out
        // the calculation itself.
        resultat.preparePrintPresse(presse);
        m.presse = std::min(m.presse, msSince(t));
        m.lignes = int(presse.list.individuel.size() + presse.list.equipe.size());

        // The event parameters and the print module are obtained before the timer restarts, so
        // that their set-up does not count as filling the data sets.
        TEpreuvesParametres parametres;
        parametres.initialiseCurrentChampionnat();
        TDataModulePrintAthleIndoorResultats &print = DataModulePrintAthleIndoorResultats();
        t.restart();
        benchNeed(print.printResultats(resultat, parametres, TDataModulePrintAthleIndoorResultats::TOUS, true),
                  "lignes de résultats");
        print.printChallenges(resultat, true);
        print.printTrophes(resultat, true);
        m.impression = std::min(m.impression, msSince(t));
        m.lignesImpression = print.ClientDataSetData.recordCount() + print.ClientDataSetChallenges.recordCount() +
                             print.ClientDataSetTrophes.recordCount();
    }
}

// Writes the database once, then measures it five times and prints at the end. Each step keeps its
// own best time, so the two sides of a printed ratio may come from different runs.
int run(int argc, char **argv)
{
    // the print module's templates need the GUI types, not a screen
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // Qt reads the platform variable when the application object is built, so it has to be set
    // before this line. A value already present in the environment is kept.
    QApplication app(argc, argv);
    const int nbAssociations = argc > 1 ? QString::fromLocal8Bit(argv[1]).toInt() : 100;
    const int runs = 5;

    TBenchDatabase bench;
    QElapsedTimer t;
    t.start();
    igUtilisateur.loadSportIds();
    registerAthleIndoorCotationsTables(sportHooks());
    installShippedReports();
    referentiel();
    const int n1 = championnat(10, nbAssociations);
    // Both sizes live in the same database under ids 10 and 11, so each load has to pick its
    // championship out of the two. With 100 associations that makes 9,000 and 36,000 entries.
    const int n4 = championnat(11, 4 * nbAssociations);
    std::printf("Base : %d + %d inscriptions écrites en %.0f ms\n", n1, n4, msSince(t));

    // the two sizes take turns, so that the machine's load weighs on both alike
    Mesure m1, m4;
    for (int run = 0; run < runs; ++run) {
        mesurer(10, m1);
        mesurer(11, m4);
    }
    for (const auto &[nom, m] : {std::pair{"x1", &m1}, std::pair{"x4", &m4}}) {
        std::printf("%s : chargement de %d inscriptions en %.0f ms\n", nom, m->inscriptions, m->chargement);
        // Below 1 means faster than the load: 40 ms of results after a load of 100 ms gives 0.40,
        // within the target.
        std::printf("%s : résultats, challenges (%d équipes) et trophée en %.1f ms, rapport %.2f au chargement "
                    "(objectif <= 0.5)\n",
                    nom, m->equipes, m->resultats, m->resultats / m->chargement);
        std::printf("%s : lignes de presse (%d) en %.1f ms, rapport %.2f au chargement\n", nom, m->lignes, m->presse,
                    m->presse / m->chargement);
        std::printf("%s : données de l'impression des résultats (%d lignes) en %.1f ms, rapport %.2f au chargement "
                    "(objectif <= 0.5)\n",
                    nom, m->lignesImpression, m->impression, m->impression / m->chargement);
    }
    // With four times the entries, a cost in proportion to their number gives about 4, and a
    // quadratic one about 16. The limit of 5 leaves some room for sorting and noise.
    std::printf("x4 / x1 : résultats %.2f, presse %.2f (objectif <= 5)\n", m4.resultats / m1.resultats,
                m4.presse / m1.presse);
    // The global pointer is cleared before bench goes out of scope, so that it does not outlive
    // the database.
    iAccessDB = nullptr;
    return 0;
}

} // namespace

int main(int argc, char **argv)
{
    return benchMain(run, argc, argv);
}
