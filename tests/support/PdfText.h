#pragma once
// What a reader finds in a print: the prepared pages written to a PDF and read
// back by pdftotext, in layout mode, a form feed between pages.

#include "printing/engine/ReportPrepared.h"
#include "support/TestDatabase.h"

#include <QProcess>
#include <QRegularExpression>
#include <QStringList>

#include <gtest/gtest.h>

inline QString pdfTextOf(const TPreparedReport &pages, const QString &sName = QStringLiteral("impression"))
{
    const QString pdf = testDataFolder() + QLatin1Char('/') + sName + QStringLiteral(".pdf");
    EXPECT_TRUE(exportPreparedReportToPdf(pages, pdf));
    QProcess p;
    p.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
    EXPECT_TRUE(p.waitForFinished(60000));
    return QString::fromUtf8(p.readAllStandardOutput());
}

// The lines of the text, each with its blanks reduced to one space; the empty ones left out.
inline QStringList pdfLines(const QString &text)
{
    QStringList out;
    for (const QString &l : text.split(QRegularExpression(QStringLiteral("[\\n\\f]"))))
        if (const QString s = l.simplified(); !s.isEmpty())
            out << s;
    return out;
}
