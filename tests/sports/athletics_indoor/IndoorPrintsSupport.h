#pragma once
// What the indoor print tests share: the rows of a data set as texts, a PDF
// of the prepared pages or of the preview shown read back by pdftotext, a page image by pdftoppm,
// and the previews closed after each test.

#include "platform/MemDataset.h"
#include "printing/engine/ReportEngine.h"
#include "printing/engine/ReportPreview.h"
#include "support/TestDatabase.h"

#include <QApplication>
#include <QDir>
#include <QHash>
#include <QImage>
#include <QPrintPreviewDialog>
#include <QProcess>

#include <vector>

#include <gtest/gtest.h>

using TRow = QHash<QString, QString>;

inline std::vector<TRow> rowsOf(const TMemDataset &ds)
{
    std::vector<TRow> out;
    for (int r = 0; r < ds.recordCount(); ++r) {
        TRow row;
        for (int f = 0; f < ds.fields().size(); ++f)
            row.insert(ds.fields()[f], ds.rows()[r][f].toString());
        out.push_back(row);
    }
    return out;
}

inline QStringList columnOf(const std::vector<TRow> &rows, const char *field)
{
    QStringList out;
    for (const TRow &r : rows)
        out << r.value(QString::fromLatin1(field));
    return out;
}

// The pages written to a PDF named after `name`, read back by pdftotext.
inline QString pagesPdfText(const TPreparedReport &pages, const QString &name)
{
    const QString pdf = QDir(testDataFolder()).filePath(name + QStringLiteral(".pdf"));
    EXPECT_TRUE(exportPreparedReportToPdf(pages, pdf));
    QProcess p;
    p.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
    EXPECT_TRUE(p.waitForFinished(60000));
    return QString::fromUtf8(p.readAllStandardOutput());
}

inline QString preparedPdfText(const TfrxReport &report, const QString &name)
{
    return pagesPdfText(report.preparedPages(), name);
}

// What the visible preview shows, through a PDF of its pages; empty without one.
inline QString previewPdfText(const QString &name)
{
    for (QWidget *w : QApplication::topLevelWidgets())
        if (qobject_cast<QPrintPreviewDialog *>(w) && w->isVisible())
            if (const auto *pages = w->findChild<TReportPreviewPages *>())
                return pagesPdfText(pages->pages(), name);
    return {};
}

// The first page of the PDF written by preparedPdfText, at 72 dpi.
inline QImage preparedPdfFirstPage(const QString &name)
{
    const QString pdf = QDir(testDataFolder()).filePath(name + QStringLiteral(".pdf"));
    const QString png = QDir(testDataFolder()).filePath(name);
    QProcess ppm;
    ppm.start(QStringLiteral("pdftoppm"), {QStringLiteral("-r"), QStringLiteral("72"), QStringLiteral("-png"),
                                           QStringLiteral("-f"), QStringLiteral("1"), QStringLiteral("-l"),
                                           QStringLiteral("1"), QStringLiteral("-singlefile"), pdf, png});
    EXPECT_TRUE(ppm.waitForFinished(60000));
    return QImage(png + QStringLiteral(".png"));
}

inline void closePreviews()
{
    for (QWidget *w : QApplication::topLevelWidgets())
        if (qobject_cast<QPrintPreviewDialog *>(w))
            w->close();
    QApplication::processEvents();
}
