// Time to load a structure's students (30,000 by default) straight into the
// list control and its model, against a raw read of the list's own lean
// query through TDB in the same run (every column of every row, nothing
// kept); then the categories of all those students, many at once against one
// student at a time.
#include "core/DataModSGBD.h"
#include "core/uConstantes.h"
#include "core/uCreateDatabase.h"
#include "demo/uDemoDatabase.h"
#include "model/uEleves.h"
#include "platform/widgets/VirtualTrees.h"
#include "ui/uVirtualTreeSink.h"

#include "BenchSupport.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>

namespace {

// The students list's own SELECT, for the raw read.
class TElevesSql : public TEleves {
public:
    using TEleves::loadSql;
    using TEleves::loadSqlParams;
};

// The raw read, timed on a connection of its own.
double rawRead(const QString &sql, const SqlParams &params, int &rows)
{
    QElapsedTimer t;
    t.start();
    TDB db(iAccessDB->localDB());
    qsizetype chars = 0;
    rows = rawRead(db, sql, params, chars);
    const double ms = msSince(t);
    if (chars < 0) // keeps the reads
        std::printf("%lld\n", static_cast<long long>(chars));
    return ms;
}

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const int nbEleves = argc > 1 ? QString::fromLocal8Bit(argv[1]).toInt() : 30000;
    const int runs = 5;

    TBenchDatabase bench;

    QElapsedTimer t;
    t.start();
    buildDemoDatabase(nbEleves);
    std::printf("Base de démonstration : %d élèves écrits en %.0f ms\n", nbEleves, msSince(t));
    const QString structure = demoDatabase().structureNumec;

    auto request = TBusinessClass::createEmpty<TElevesSql>();
    request->requestEleveNumec = EMPTY_VALUE;
    request->requestStructureNumec = structure;
    request->requestAssociationNumec = EMPTY_VALUE;
    request->requestEtablissementNumec = EMPTY_VALUE;
    const QString sql = request->loadSql();
    const SqlParams params = request->loadSqlParams();

    TVirtualStringTree tree;
    tree.AddColumn(QStringLiteral("Elève"), 200);
    tree.OnGetText = [](TVirtualStringTree *, PVirtualNode n, int) {
        const rEleve *e = TVirtualStringTree::GetNodeData<rEleve>(n);
        return e->nom + QLatin1Char(' ') + e->prenom;
    };

    double bestRaw = 1e30, bestTree = 1e30, bestItems = 1e30;
    int rows = 0;
    for (int run = 0; run < runs; ++run) {
        bestRaw = std::min(bestRaw, rawRead(sql, params, rows));

        // the previous run's nodes go first: freeing them is no part of a load
        tree.BeginUpdate();
        tree.Clear();
        tree.EndUpdate();
        t.restart();
        TVirtualTreeSink<rEleve> sink(tree, [&tree](PVirtualNode n) { tree.SetMultiLine(n, true); });
        TEleves::createWithParam(EMPTY_VALUE, structure, EMPTY_VALUE, EMPTY_VALUE, QString(), false, &sink);
        bestTree = std::min(bestTree, msSince(t));

        t.restart();
        auto items = TEleves::createWithParam(EMPTY_VALUE, structure, EMPTY_VALUE, EMPTY_VALUE, QString(), false);
        bestItems = std::min(bestItems, msSince(t));
    }
    const int nodes = tree.RootNodeCount();
    std::printf("Lecture brute de la requête de la liste par TDB : %d lignes en %.0f ms\n", rows, bestRaw);
    std::printf("Liste des élèves dans l'arbre et son modèle : %d noeuds (%d lignes du modèle) en %.0f ms, "
                "rapport %.2f (objectif <= 1.3)\n",
                nodes, tree.model()->rowCount(), bestTree, bestTree / bestRaw);
    std::printf("Liste des élèves en objets : %.0f ms, rapport %.2f\n", bestItems, bestItems / bestRaw);

    // categories of every node: one query against one query per student
    QVector<rEleve *> eleves;
    for (PVirtualNode n = tree.GetFirst(); n; n = tree.GetNext(n))
        eleves << TVirtualStringTree::GetNodeData<rEleve>(n);
    t.restart();
    loadElevesCategories(eleves);
    const double batch = msSince(t);
    const int sample = std::min<int>(2000, int(eleves.size()));
    t.restart();
    for (int i = 0; i < sample; ++i) {
        rEleveCategories c;
        loadEleveCategories(eleves.at(i)->numec_eleve, c);
    }
    const double oneByOne = msSince(t);
    std::printf("Catégories de %lld élèves en une requête : %.0f ms ; une requête par élève : %.0f ms pour %d "
                "(soit %.0f ms pour tous)\n",
                static_cast<long long>(eleves.size()), batch, oneByOne, sample,
                sample ? oneByOne * double(eleves.size()) / sample : 0.0);

    iAccessDB = nullptr;
    return 0;
}
