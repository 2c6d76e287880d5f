// Time to fill the competitions window's list with completeness and states
// for 300 competition-event pairs over 5,000 entries (the entries loaded,
// the pairs read, the timetable's starts, every pair's completeness and
// states computed once), against a raw read of the same entry rows and their
// result rows through TDB.
#include "core/DataModSGBD.h"
#include "core/aCompetitions.h"
#include "core/aEpreuves.h"
#include "core/aGenreCategories.h"
#include "core/aJournees.h"
#include "core/aStructures.h"
#include "core/uUtilisateurs.h"
#include "demo/uDemoDatabase.h"
#include "model/uChampionnats.h"
#include "model/uInscriptions.h"
#include "model/uResultats.h"
#include "rules/rgCompetitionsListe.h"
#include "rules/rgInscriptionsHooks.h"

#include "BenchDemo.h"
#include "BenchSupport.h"

#include <QCoreApplication>
#include <QElapsedTimer>

#include <algorithm>
#include <cstdio>

namespace {

constexpr int kPaires = 300;
constexpr int kPremier = 9000; // identifiers of the bench's competitions and events

// The using-declarations make the loader's query text and parameters public, so the raw read runs
// the model's own SQL instead of a copy that could drift from it.
class TInscriptionsSql : public TInscriptions {
public:
    using TInscriptions::loadSql;
    using TInscriptions::loadSqlParams;
};
class TResultatsSql : public TResultats {
public:
    using TResultats::loadSql;
    using TResultats::loadSqlParams;
};

int rawRead(TDB &db, const QString &sql, const SqlParams &params)
{
    qsizetype chars = 0;
    const int rows = rawRead(db, sql, params, chars);
    // chars % 1 is 0 whatever the total, so only the row count comes back: 12 rows holding 3,456
    // characters give 12.
    return rows + int(chars % 1);
}

// 300 pairs in the championship, the entries spread over them.
void spreadEntries(TDB &db, const QString &structure, int championnat)
{
    // One category already tied to a competition and event, the lowest, serves all the new pairs,
    // so none has to be created.
    const int genreCategorie = db.getQueryIntValue(
        QStringLiteral("SELECT MIN(FK_GENRE_CATEGORIES_ID) FROM COMPETITIONS_EPREUVES_GENRE_CAT"), 0);
    for (int i = 0; i < kPaires; ++i) {
        const int id = kPremier + i;
        insertOrUpdateCompetition(id, QStringLiteral("Compétition %1").arg(i), championnat);
        insertOrUpdateStructureCompetition(structure, championnat, id);
        // The eight names repeat, so pairs 0 and 8 are both 50m; only the identifiers tell the
        // events apart.
        static const char *const noms[] = {"50m", "80m", "100m", "Hauteur", "Longueur", "Poids", "Javelot", "1000m"};
        insertOrUpdateEpreuve(id, QString::fromLatin1(noms[i % 8]));
        insertOrUpdateCompetitionEpreuveGenreCategorie(id, id, genreCategorie);
        for (int j = 1; j <= 3; ++j)
            insertOrUpdateJournee(j, TDateTime::today(), TDateTime::today(), structure, id, id, EMPTY_INT_ID);
    }
    TKeepTransactionOpen tx(db);
    // a spread that keeps two rows of one entry apart
    const QString cle = QStringLiteral("MOD(FK_INSCRIPTIONS_ID + 37 * FK_EPREUVES_ID + 101 * FK_COMPETITIONS_ID, ?)");
    // Both columns add the same remainder to the same base, and SQL evaluates both from the row's
    // old values, so competition and event stay a valid pair. Entry 1042 with event 11 and
    // competition 3 gives 1042 + 407 + 303 = 1752, remainder 252 by 300, hence 9252 for both. The
    // parameters follow the question marks from left to right: base then count, twice.
    db.execSQL(
        QStringLiteral("UPDATE INSCRIPTIONS_JOURNEES SET FK_COMPETITIONS_ID = ? + ") + cle +
            QStringLiteral(", FK_EPREUVES_ID = ? + ") + cle +
            QStringLiteral(" WHERE FK_STRUCTURES_NUMEC = ? AND FK_COMPETITIONS_ID IN (SELECT FK_COMPETITIONS_ID"
                           " FROM STRUCTURES_COMPETITIONS WHERE FK_CHAMPIONNATS_ID = ?)"),
        {SqlInt(kPremier), SqlInt(kPaires), SqlInt(kPremier), SqlInt(kPaires), SqlStr(structure), SqlInt(championnat)});
    tx.commit();
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const int nbInscriptions = argc > 1 ? QString::fromLocal8Bit(argv[1]).toInt() : 5000;
    const int runs = 3;
    // Comes before any data is built: it installs the thread's database, and calls such as
    // insertOrUpdateCompetition are given none.
    TBenchDatabase bench;
    const rDemoDatabase &demo = buildBenchChampionnat(nbInscriptions, [&bench](const rDemoDatabase &d) {
        spreadEntries(bench.db(), d.structureNumec, d.championnatCourant);
    });

    // Neither this object nor resultats is loaded here; they hold the structure and championship
    // for which the two raw queries are made.
    auto sql = TBusinessClass::createEmpty<TInscriptionsSql>();
    sql->request.sStructureNumec = demo.structureNumec;
    sql->request.nChampionnatId = demo.championnatCourant;

    auto resultats = TBusinessClass::createEmpty<TResultatsSql>();
    resultats->request.sStructureNumec = demo.structureNumec;
    resultats->request.nChampionnatId = demo.championnatCourant;

    double raw = 1e300;
    double fill = 1e300;
    int rows = 0;
    int paires = 0;
    int entrees = 0;
    for (int run = 0; run < runs; ++run) {
        QElapsedTimer t;
        t.start();
        rows = rawRead(bench.db(), sql->loadSql(), sql->loadSqlParams()) +
               rawRead(bench.db(), resultats->loadSql(), resultats->loadSqlParams());
        raw = std::min(raw, msSince(t));

        // The list is built anew inside the timing, so each run pays for loading its entries.
        // calculerDonnees comes after the three loads because it works on what they brought in.
        t.restart();
        TCompetitionsListe liste;
        liste.loadInscriptionsCurrentChampionnat();
        liste.initWith(demo.structureNumec, demo.championnatCourant);
        liste.loadHoraires();
        liste.calculerDonnees();
        // The text of every cell is asked for and dropped, so the cost of composing the texts
        // counts as part of the fill.
        for (int i = 0; i < int(liste.rows.size()); ++i)
            for (int c = 0; c < TCompetitionsListe::col_Count; ++c)
                liste.texte(i, c);
        fill = std::min(fill, msSince(t));
        paires = int(liste.rows.size());
        entrees = liste.inscriptions()->count();
    }
    std::printf("Liste des compétitions avec complétude : %d paires, %d inscriptions\n", paires, entrees);
    std::printf("  lecture brute des inscriptions et de leurs résultats : %.1f ms (%d lignes)\n", raw, rows);
    std::printf("  remplissage de la liste        : %.1f ms\n", fill);
    // The ratio sets the best fill against the best raw read, which may come from different runs:
    // 90 ms over 50 ms prints 1.80.
    std::printf("  rapport                        : %.2f x (objectif : 2 x au plus)\n", fill / raw);
    return 0;
}
