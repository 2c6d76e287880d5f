// Time to fill the list control with 30,000 rows, then to filter and sort them.
// The fill is the best of a few runs, printed beside a raw baseline of the
// same run: the records copied into the rows of a plain vector-backed table
// model shown by a view of the same size (aim: at most twice as long).
#include "platform/widgets/VirtualTrees.h"

#include <QAbstractTableModel>
#include <QApplication>
#include <QElapsedTimer>
#include <QTreeView>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

struct rBenchRow {
    int dossard = 0;
    QString nom;
    QString prenom;
    QString association;
};

double elapsedMs(QElapsedTimer &t)
{
    const double ms = double(t.nsecsElapsed()) / 1e6;
    t.restart();
    return ms;
}

constexpr int RUNS = 5;

QString cellText(const rBenchRow &r, int column)
{
    switch (column) {
    case 0:
        return QString::number(r.dossard);
    case 1:
        return r.nom;
    case 2:
        return r.prenom;
    default:
        return r.association;
    }
}

// The least a Qt list must do: the records copied into a vector the model reads.
class TVectorModel : public QAbstractTableModel {
public:
    int rowCount(const QModelIndex &parent = {}) const override { return parent.isValid() ? 0 : int(FRows.size()); }
    int columnCount(const QModelIndex &parent = {}) const override { return parent.isValid() ? 0 : 4; }
    QVariant data(const QModelIndex &index, int role) const override
    {
        if (role != Qt::DisplayRole || !index.isValid())
            return {};
        return cellText(FRows[size_t(index.row())], index.column());
    }
    void fill(const std::vector<rBenchRow> &records)
    {
        beginResetModel();
        FRows.clear();
        for (const rBenchRow &r : records)
            FRows.push_back(r);
        endResetModel();
    }
    void clear()
    {
        beginResetModel();
        FRows.clear();
        endResetModel();
    }

private:
    std::vector<rBenchRow> FRows;
};

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const int rows = argc > 1 ? QString::fromLocal8Bit(argv[1]).toInt() : 30000;

    // the records as a database read would give them
    std::vector<rBenchRow> records;
    records.reserve(size_t(rows));
    for (int i = 0; i < rows; ++i)
        records.push_back({i + 1, QStringLiteral("NOM%1").arg(rows - i), QStringLiteral("Prénom %1").arg(i),
                           QStringLiteral("Association %1\r\nAS%2").arg(i % 300).arg(i % 300)});

    TVirtualStringTree tree;
    for (const char *c : {"Dossard", "Nom", "Prénom", "Association"})
        tree.AddColumn(QString::fromUtf8(c), 150);
    tree.SetDefaultNodeHeight(50);
    tree.OnGetText = [](TVirtualStringTree *, PVirtualNode n, int column) {
        return cellText(*TVirtualStringTree::GetNodeData<rBenchRow>(n), column);
    };
    tree.OnCompareNodes = [](TVirtualStringTree *, PVirtualNode a, PVirtualNode b, int) {
        return QString::compare(TVirtualStringTree::GetNodeData<rBenchRow>(a)->nom,
                                TVirtualStringTree::GetNodeData<rBenchRow>(b)->nom);
    };
    TVectorModel vectorModel;
    QTreeView vectorView;
    vectorView.setUniformRowHeights(true);
    vectorView.setRootIsDecorated(false);
    vectorView.setModel(&vectorModel);
    vectorView.resize(1000, 700);
    vectorView.show();
    tree.resize(1000, 700);
    tree.show();
    QApplication::processEvents();

    // The first fill finds the heap cold (its figure mostly measures the
    // allocator); the later ones each follow a raw baseline on the same heap.
    QElapsedTimer t;
    double first = 0;
    double fill = 1e300;
    double raw = 1e300;
    double paint = 0;
    for (int run = 0; run <= RUNS; ++run) {
        if (run > 0) {
            tree.Clear();
            vectorModel.clear();
            QApplication::processEvents();
            t.start();
            vectorModel.fill(records);
            raw = std::min(raw, elapsedMs(t));
            QApplication::processEvents();
        }
        t.start();
        tree.BeginUpdate();
        tree.Clear();
        for (const rBenchRow &r : records) {
            PVirtualNode n = tree.AddChild(nullptr, r);
            tree.SetMultiLine(n, true);
        }
        tree.EndUpdate();
        const double ms = elapsedMs(t);
        QApplication::processEvents(); // layout and first paint
        paint = elapsedMs(t);
        if (run == 0)
            first = ms;
        else
            fill = std::min(fill, ms);
    }

    tree.BeginUpdate();
    for (PVirtualNode n = tree.GetFirst(); n; n = tree.GetNext(n))
        tree.SetVisible(n, TVirtualStringTree::GetNodeData<rBenchRow>(n)->dossard % 2 == 0);
    tree.EndUpdate();
    QApplication::processEvents();
    const double filter = elapsedMs(t);

    tree.SortTree(1, sdAscending);
    QApplication::processEvents();
    const double sort = elapsedMs(t);

    std::printf("rows: %d\n", rows);
    std::printf("first fill (one model reset): %.1f ms\n", first);
    std::printf("raw baseline (records into a vector-backed table model, best of %d): %.1f ms\n", RUNS, raw);
    std::printf("fill (one model reset, best of %d): %.1f ms, %.2f times the raw baseline (aim <= 2)\n", RUNS, fill,
                fill / raw);
    std::printf("layout and first paint: %.1f ms\n", paint);
    std::printf("filter to every other row: %.1f ms\n", filter);
    std::printf("sort on a text column: %.1f ms\n", sort);
    return 0;
}
