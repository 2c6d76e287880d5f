/*
 * Gives the benches a throwaway database, in-memory entries with their students, and the loops
 * that time a path against a raw baseline. A TBenchDatabase comes first, since the writers here go
 * through the global iAccessDB it sets. Setup failures travel as exceptions from benchNeed up to
 * benchMain, which turns them into exit code 1.
 */
#include "BenchSupport.h"

#include "core/aCommon.h"
#include "core/aEleves.h"
#include "core/uConstantes.h"
#include "core/uCreateDatabase.h"
#include "core/uUtilisateurs.h"
#include "model/uChampionnats.h"

#include <QDir>
#include <QFile>
#include <QRandomGenerator>
#include <QSet>
#include <QTemporaryDir>
#include <QVariant>

#include <cstdio>
#include <stdexcept>

// Fetches each value even though only string lengths are kept, so the baseline pays for reading
// every column. `chars` is added to, not reset, so one counter can span several reads.
int rawRead(TDB &db, const QString &sql, const SqlParams &params, qsizetype &chars)
{
    auto q = db.getQueryResult(sql, true, params);
    const int columns = int(q->columns().size());
    int rows = 0;
    for (; !q->eof(); q->next()) {
        for (int i = 0; i < columns; ++i) {
            const QVariant v = q->value(i);
            if (v.typeId() == QMetaType::QString)
                chars += v.toString().size();
        }
        ++rows;
    }
    db.releaseQuery(q);
    return rows;
}

// Runs each side 2 * runs times and swaps the order every round, so neither always profits from
// going second: runs = 1 gives path, raw, raw, path. A failing path stops at once, leaving an even
// round without its raw half.
bool benchTakeTurns(int runs, const std::function<bool()> &path, const std::function<void()> &raw)
{
    for (int run = 0; run < 2 * runs; ++run) {
        if (run % 2 == 1)
            raw();
        if (!path())
            return false;
        if (run % 2 == 0)
            raw();
    }
    return true;
}

TBenchDatabase::TBenchDatabase()
    : FDir(std::make_unique<QTemporaryDir>(QDir::tempPath() + QStringLiteral("/arenov-bench-XXXXXX")))
{
    qputenv("ARENOV_DATA", QFile::encodeName(FDir->path()));
    FFile = FDir->filePath(QStringLiteral("OBRIX.FDB"));
    createDatabaseFile(FFile);
    FDB = std::make_unique<TDB>(FFile);
    // A borrowed pointer: FDB keeps ownership, hence the reset in the destructor before the
    // members go.
    iAccessDB = FDB.get();
}

TBenchDatabase::~TBenchDatabase()
{
    iAccessDB = nullptr;
}

QString TBenchDatabase::filePath(const QString &name) const
{
    return FDir->filePath(name);
}

// Fills the selection in memory only; championship 1 and structure "S1" must match what
// benchInscriptions puts in its entries.
void benchChampionnat(int nSport, const QString &sMode)
{
    igUtilisateur.loadSportIds();
    igCurrentChampionnat.data.identifiant = 1;
    igCurrentChampionnat.data.structure.numec = QStringLiteral("S1");
    igCurrentChampionnat.data.sport.identifiant = nSport;
    igCurrentChampionnat.data.mode_sport.value = sMode;
}

std::unique_ptr<TInscriptions> benchInscriptions(int n,
                                                 const std::function<void(rInscription &, QRandomGenerator &)> &fill)
{
    auto l = TBusinessClass::createEmpty<TInscriptions>();
    // The fixed seed makes names, and whatever `fill` draws, repeat from run to run.
    QRandomGenerator random(42);
    for (int i = 0; i < n; ++i) {
        auto item = std::make_unique<TInscription>();
        rInscription &r = item->data;
        r.identifiant = i + 1;
        r.structure.numec = QStringLiteral("S1");
        r.eleve.numec_eleve = QStringLiteral("E%1").arg(i + 1, 6, 10, QLatin1Char('0'));
        r.eleve.nom = QStringLiteral("NOM%1").arg(random.bounded(5000));
        r.eleve.prenom = QStringLiteral("Prénom");
        r.competition.id = 1;
        r.epreuve.id = 11;
        r.journee.numero = 1;
        r.flag_actif = 1;
        // Called after the defaults so it can override them, and before the students are written
        // from the result.
        fill(r, random);
        l->list.add(std::move(item));
    }
    benchEcrireEleves(*l);
    return l;
}

void benchEcrireEleves(const TInscriptions &l)
{
    TSqlBatch batch(*iAccessDB);
    QSet<QString> ecrits;
    for (int i = 0; i < l.count(); ++i) {
        const rInscription &r = l.item(i)->data;
        // A student with several entries is written once, with the names of the first.
        if (!ecrits.contains(r.eleve.numec_eleve)) {
            ecrits.insert(r.eleve.numec_eleve);
            insertOrUpdateEleve(batch, r.eleve.numec_eleve, r.eleve.numec_eleve, r.eleve.nom, QString(), r.eleve.prenom,
                                TDateTime(), EMPTY_INT_ID, EMPTY_VALUE, EMPTY_VALUE, EMPTY_VALUE, EMPTY_INT_ID, 0);
        }
    }
    batch.commit();
}

void benchNeed(bool ok, const char *what)
{
    if (!ok)
        throw std::runtime_error(what);
}

int benchEchec(const char *why)
{
    std::fprintf(stderr, "Arrêt : %s\n", why);
    return 1;
}

int benchMain(int (*run)(int, char **), int argc, char **argv)
{
    try {
        return run(argc, argv);
    } catch (const std::exception &e) {
        std::fprintf(stderr, "Préparation en échec : %s\n", e.what());
        return 1;
    }
}

void benchEcrireBase(const std::function<int()> &ecrire, int nChampionnat, const QString &sStructure)
{
    QElapsedTimer t;
    t.start();
    igUtilisateur.loadSportIds();
    const int nbEcrites = ecrire();
    // The time covers loading the sport ids and the writing, not the selection below.
    std::printf("Base : %d inscriptions écrites en %.0f ms\n", nbEcrites, msSince(t));
    benchNeed(igCurrentChampionnat.setSelectedChampionnat(nChampionnat, sStructure), "championnat courant");
}
