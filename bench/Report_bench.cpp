// Time to prepare a 5,000-row list (about 150 pages, page header, group
// headers, page x of y) and export it as PDF, against drawing the same
// strings at the same places on a QPdfWriter without any layout, in the
// same run. Usage: Report_bench [rows].
#include "BenchPdf.h"
#include "platform/MemDataset.h"
#include "printing/engine/ReportEngine.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFont>
#include <QPainter>
#include <QPdfWriter>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>

namespace {

// The columns fit the 19 cm left between the margins of an A4 page: MemoPerf starts at 15 and is 4
// wide. The names in brackets must match those given to registerDataSet in main and the fields
// defined by fill.
const char *const TEMPLATE = R"(<?xml version="1.0" encoding="UTF-8"?>
<report>
  <page size="A4" margins="1 1 1 1">
    <band kind="pageHeader" name="PageHeader1" height="2">
      <memo name="MemoTitre" width="19" height="0.8" size="14" style="bold" align="center">[frxDBDatasetHeader."TITRE_TOP"]</memo>
      <memo name="MemoNiveau" top="0.9" width="19" height="0.6" align="center">[frxDBDatasetHeader."TITRE_CENTER_BOTTOM"]</memo>
    </band>
    <band kind="groupHeader" name="GroupHeaderAssos" height="0.8" condition="frxDBDatasetData.ASSOS_X">
      <memo name="MemoAssos" width="19" height="0.7" style="bold" fill="#E4EFCB" frame="bottom">[frxDBDatasetData."ASSOS"]</memo>
    </band>
    <band kind="masterData" name="MasterData1" height="0.7" dataset="frxDBDatasetData">
      <memo name="MemoPlace" width="1.5" height="0.7" align="right">[frxDBDatasetData."PLACE"]</memo>
      <memo name="MemoEleve" left="1.7" width="7" height="0.7">[frxDBDatasetData."ELEVE"]</memo>
      <memo name="MemoAssoc" left="8.9" width="6" height="0.7">[frxDBDatasetData."ASSOCIATION"]</memo>
      <memo name="MemoPerf" left="15" width="4" height="0.7" align="right">[frxDBDatasetData."PERF"]</memo>
    </band>
    <band kind="pageFooter" name="PageFooter1" height="1.5">
      <memo name="MemoLegende" width="15" height="0.6" size="7">[frxDBDatasetHeader."FOOTER_LINE"]</memo>
      <memo name="MemoPage" left="15" width="4" height="0.6" size="8" align="right">Page [Page#] / [TotalPages#]</memo>
    </band>
  </page>
</report>
)";

// nsecsElapsed keeps the fractions of a millisecond, and reading does not stop the timer: main
// reads the same one after the preparation and again after the export.
double msSince(const QElapsedTimer &t)
{
    return double(t.nsecsElapsed()) / 1e6;
}

// Rows arrive with the 40 associations in turn, not grouped, so that the index has sorting to do:
// i = 40 goes to association 0 again, under the keys AS000 and 00041. With 5,000 rows each
// association gets 125.
void fill(TMemDataset &header, TMemDataset &data, int rows)
{
    header.setFieldDefs({{QStringLiteral("TITRE_TOP"), fkString, 250},
                         {QStringLiteral("TITRE_CENTER_BOTTOM"), fkString, 250},
                         {QStringLiteral("FOOTER_LINE"), fkString, 250}});
    header.append();
    header.setValue(QStringLiteral("TITRE_TOP"), QStringLiteral("Championnat départemental de cross-country"));
    header.setValue(QStringLiteral("TITRE_CENTER_BOTTOM"), QStringLiteral("Niveau : Départemental"));
    header.setValue(QStringLiteral("FOOTER_LINE"),
                    QStringLiteral("ABD : Abandon - DSQ : Disqualifié - NP : Non partant"));
    header.post();
    QVector<TFieldDef> defs;
    for (const char *f : {"ASSOS_X", "ASSOS", "PLACE_X", "PLACE", "ELEVE", "ASSOCIATION", "PERF"})
        defs.append({QString::fromLatin1(f), fkString, 200});
    data.setFieldDefs(defs);
    // The group header follows ASSOS_X, so the rows of an association must stand together. Both
    // keys are text, hence the zeros in front: without them 10 would sort before 9. The five
    // digits of PLACE_X keep the order up to 99,999 rows.
    data.setIndexFieldNames(QStringLiteral("ASSOS_X;PLACE_X"));
    for (int i = 0; i < rows; ++i) {
        const int assos = i % 40;
        data.append();
        data.setValue(QStringLiteral("ASSOS_X"), QStringLiteral("AS%1").arg(assos, 3, 10, QLatin1Char('0')));
        data.setValue(QStringLiteral("ASSOS"), QStringLiteral("Association sportive n° %1").arg(assos));
        data.setValue(QStringLiteral("PLACE_X"), QStringLiteral("%1").arg(i + 1, 5, 10, QLatin1Char('0')));
        data.setValue(QStringLiteral("PLACE"), QStringLiteral("%1.").arg(i + 1));
        data.setValue(QStringLiteral("ELEVE"), QStringLiteral("Élève%1 Prénom%2").arg(i).arg(i % 97));
        data.setValue(QStringLiteral("ASSOCIATION"), QStringLiteral("Collège de la ville %1").arg(assos));
        // The parts are not padded: i = 125 gives 16'5"25, from 10 + 6, 125 - 120 and 125 - 100.
        data.setValue(QStringLiteral("PERF"), QStringLiteral("%1'%2\"%3").arg(10 + i % 7).arg(i % 60).arg(i % 100));
        data.post();
    }
}

} // namespace

int main(int argc, char **argv)
{
    // its windows need no display
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // Qt reads QT_QPA_PLATFORM when the application is constructed, so the variable has to be set
    // before this line.
    QApplication app(argc, argv);
    const int rows = argc > 1 ? std::max(1, std::atoi(argv[1])) : 5000;
    QTemporaryDir dir;
    const QString tpl = dir.filePath(QStringLiteral("liste.fr3"));
    {
        // The block ends the file's life here: its destructor flushes and closes it before
        // loadFromFile reads the template.
        QFile f(tpl);
        f.open(QIODevice::WriteOnly);
        f.write(TEMPLATE);
    }
    // Declared before the report, hence destroyed after it: the report is given their addresses,
    // and its handler keeps a reference to data.
    TMemDataset header, data;
    fill(header, data, rows);
    TfrxReport report;
    report.registerDataSet(QStringLiteral("frxDBDatasetHeader"), &header);
    report.registerDataSet(QStringLiteral("frxDBDatasetData"), &data);
    // a before-print handler as the modules have one
    report.onBeforePrint = [&data](TReportComponent &c) {
        if (c.name == QLatin1String("GroupHeaderAssos"))
            c.visible = !data.asString(QStringLiteral("ASSOS")).isEmpty();
    };
    if (!report.loadFromFile(tpl)) {
        std::fprintf(stderr, "%s\n", qPrintable(report.lastError()));
        return 1;
    }

    // warm-up: fonts, PDF engine
    report.prepareReport();
    exportPreparedReportToPdf(report.preparedPages(), dir.filePath(QStringLiteral("warm.pdf")));
    // The raw drawing gets its warm-up too, so that neither side pays for a first use in the
    // measured runs.
    rawDraw(report.preparedPages(), dir.filePath(QStringLiteral("warm-raw.pdf")));

    double best = 1e18, bestPrepare = 0, bestExport = 0, bestRaw = 1e18;
    for (int run = 0; run < 3; ++run) {
        QElapsedTimer t;
        t.start();
        report.prepareReport();
        const double prepare = msSince(t);
        exportPreparedReportToPdf(report.preparedPages(), dir.filePath(QStringLiteral("liste.pdf")));
        const double total = msSince(t);
        // The two parts are kept from the run with the best total, so that they add up to it: with
        // runs of 100 + 110 and 120 + 80 ms, 200, 120 and 80 are printed, not the 100 of the other
        // run.
        if (total < best) {
            best = total;
            bestPrepare = prepare;
            bestExport = total - prepare;
        }
        bestRaw = std::min(bestRaw, rawDraw(report.preparedPages(), dir.filePath(QStringLiteral("raw.pdf"))));
    }
    const TPreparedReport &p = report.preparedPages();
    qsizetype texts = 0;
    for (const auto &page : p.pages)
        texts += qsizetype(page.items.size());
    std::printf("Report_bench: %d rows, %d pages, %lld items\n", rows, p.pageCount(), static_cast<long long>(texts));
    std::printf("  prepare + PDF export : %8.1f ms (prepare %.1f ms, export %.1f ms)\n", best, bestPrepare, bestExport);
    std::printf("  raw strings on PDF   : %8.1f ms\n", bestRaw);
    // Two best times, which may come from different runs: 600 ms against 250 gives 2.40. The
    // target is just printed; the exit code stays 0 when it is missed.
    std::printf("  ratio                : %8.2f (target: at most 3)\n", best / bestRaw);
    return 0;
}
