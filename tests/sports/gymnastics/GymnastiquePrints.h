#pragma once
// Gymnastics prints on a real data folder: the shipped templates installed,
// and a report module that keeps every row it prints, template by template,
// with the bold state of each score memo.

#include "core/uSession.h"
#include "printing/engine/ReportPrepared.h"
#include "sports/gymnastics/dmPrintGymnastique.h"
#include "sports/gymnastics/rules/GymnastiqueFixture.h"

#include <QApplication>
#include <QFileInfo>
#include <QHash>
#include <QPrintPreviewDialog>
#include <QProcess>

// One printed row: its template, its fields and which score memos are bold.
struct TLigneGym {
    QString modele;
    QHash<QString, QString> champs;
    QSet<QString> gras;
    QString operator[](const char *field) const { return champs.value(QString::fromLatin1(field)); }
};

class TGymnastiqueEnregistre : public TDataModulePrintGymnastique {
public:
    std::vector<TLigneGym> lignes;
    bool groupHeaderAssosVisible = false;

    std::vector<TLigneGym> lignesDe(const QString &modele) const
    {
        std::vector<TLigneGym> out;
        for (const TLigneGym &l : lignes)
            if (l.modele == modele)
                out.push_back(l);
        return out;
    }
    QStringList modeles() const
    {
        QStringList out;
        for (const TLigneGym &l : lignes)
            if (out.isEmpty() || out.last() != l.modele)
                out << l.modele;
        return out;
    }

protected:
    void reportBeforePrint(TReportComponent &component) override
    {
        TDataModulePrintGymnastique::reportBeforePrint(component);
        if (component.name == QLatin1String("GroupHeaderAssos"))
            groupHeaderAssosVisible = component.visible;
        if (component.name == QLatin1String("MasterData1")) {
            TLigneGym l{QFileInfo(report.fileName()).fileName(), {}, {}};
            for (const QString &f : ClientDataSetData.fields())
                l.champs.insert(f, ClientDataSetData.asString(f));
            lignes.push_back(l);
            return;
        }
        // the score memos come after their band
        if (TReportMemo *memo = component.asMemo(); memo && memo->font.bold && !lignes.empty())
            for (const QString &f : NOTE_FIELDS)
                if (memo->text.contains(QLatin1Char('"') + f + QStringLiteral("\"]")))
                    lignes.back().gras.insert(f);
    }
};

// The previews a print left open, closed.
inline void closeGymnastiquePreviews()
{
    for (QWidget *w : QApplication::topLevelWidgets())
        if (qobject_cast<QPrintPreviewDialog *>(w))
            w->close();
    QApplication::processEvents();
}

class GymnastiquePrintsTest : public GymnastiqueTest {
protected:
    TGymnastiqueEnregistre dm;

    void SetUp() override
    {
        GymnastiqueTest::SetUp();
        installShippedReports();
    }
    void TearDown() override
    {
        closeGymnastiquePreviews();
        GymnastiqueTest::TearDown();
    }
    // The report's text as pdftotext reads it from the PDF written.
    QString pdfText(const QString &name = QStringLiteral("gymnastique")) { return pdfText(dm.report, name); }
    static QString pdfText(const TfrxReport &report, const QString &name)
    {
        const QString pdf = testDataFolder() + QLatin1Char('/') + name + QStringLiteral(".pdf");
        EXPECT_TRUE(exportPreparedReportToPdf(report.preparedPages(), pdf));
        QProcess p;
        p.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
        EXPECT_TRUE(p.waitForFinished(60000));
        return QString::fromUtf8(p.readAllStandardOutput());
    }
    // The first row of that gymnast in that template.
    TLigneGym ligne(const QString &modele, const QString &eleve) const
    {
        for (const TLigneGym &l : dm.lignesDe(modele))
            if (l["ELEVE"] == eleve)
                return l;
        ADD_FAILURE() << eleve.toStdString() << " not in " << modele.toStdString();
        return {};
    }
    static void removeTemplate(const QString &name) { QFile::remove(GetCommonAppDataDirectoryReport() + name); }
};
