#pragma once
// A plain swimming championship on a real database for the print tests: an
// individual event and a relay event on one day, the shipped templates, and
// the previews closed after each test.

#include "core/aChampionnatsParametres.h"
#include "model/uChampionnatsParametres.h"
#include "printing/dmTools.h"
#include "support/InscriptionsFixture.h"

#include "printing/engine/ReportPrepared.h"
#include "support/SportKinds.h"

#include <QApplication>
#include <QPrintPreviewDialog>
#include <QProcess>
#include <QTemporaryDir>

// The prepared pages as pdftotext reads them from their PDF; empty when not written.
inline QString natationPdfTexte(const TPreparedReport &pages)
{
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("pages.pdf"));
    if (!exportPreparedReportToPdf(pages, pdf))
        return {};
    QProcess p;
    p.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
    p.waitForFinished(60000);
    return QString::fromUtf8(p.readAllStandardOutput());
}

// A field's values, row by row.
inline QStringList natationColonne(TMemDataset &ds, const char *field)
{
    QStringList out;
    for (ds.first(); !ds.eof(); ds.next())
        out << ds.asString(QString::fromLatin1(field));
    return out;
}

class NatationPrintsTest : public TInscriptionsTest {
protected:
    static constexpr int COMP = 1, EPREUVE = 11, RELAIS_COMP = 2, RELAIS_EPREUVE = 12;
    std::unique_ptr<TInscriptions> l;

    void SetUp() override
    {
        TInscriptionsTest::SetUp();
        installShippedReportsFrom(testSourceDir() + QStringLiteral("/../Reports"));
        championnat(cs_Natation);
        epreuve(COMP, QStringLiteral("Benjamines"), EPREUVE, QStringLiteral("50 NL"));
        epreuve(RELAIS_COMP, QStringLiteral("Relais BF"), RELAIS_EPREUVE, QStringLiteral("4x50 NL"),
                QStringLiteral("RELAIS"));
    }
    // The prepared pages as pdftotext reads them from their PDF; empty when not written.
    static QString pdfTexte(const TPreparedReport &pages) { return natationPdfTexte(pages); }
    void TearDown() override
    {
        for (QWidget *w : QApplication::topLevelWidgets())
            if (qobject_cast<QPrintPreviewDialog *>(w))
                w->close();
        QApplication::processEvents();
        l.reset();
        TInscriptionsTest::TearDown();
    }
};
