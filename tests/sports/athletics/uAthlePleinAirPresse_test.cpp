// The press results of the demonstration's outdoor championship end to end:
// loaded from the database, its kind's rows registered by outdoor athletics,
// written as a workbook and read back by an XML reader, printed and read
// back from a PDF.

#include "core/aChampionnatsParametres.h"
#include "core/uDialogService.h"
#include "demo/uDemoDatabase.h"
#include "model/uInscriptions.h"
#include "model/uSportHooks.h"
#include "printing/dmPresse.h"
#include "rules/uPresse.h"
#include "sports/athletics/rules/rgAthlePleinAirInscriptionsHooks.h"
#include "sports/athletics/rules/rgAthlePleinAirPresse.h"
#include "support/ChampionnatTest.h"
#include "support/PdfText.h"
#include "support/ProgramDemoRules.h"
#include "ui/uPresseTools.h"
#include "ui/uShellWindows.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QPrintPreviewDialog>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QXmlStreamReader>
#include <gtest/gtest.h>

namespace {

// Each test here selects the demonstration's current championship, then sends it through the press
// code to a workbook or a PDF and compares the text read back with a TPresse that presse_Preparer
// fills from the same database. The rules reach that code through the shared sportHooks(), and the
// save dialogue through the shared shellActions(), so SetUp fills the hooks before a test prepares
// anything and TearDown empties both. The finals fixture further down takes its data from another
// base and adds only the press hook.
class AthlePleinAirPresse : public TChampionnatTest {
protected:
    void SetUp() override
    {
        TChampionnatTest::SetUp();
        rDemoOptions options;
        options.eleves = 40;
        buildDemoDatabase(options);
        registerAthlePleinAirCotationsRules(sportHooks());
        registerAthlePleinAirPresse(sportHooks());
    }
    void TearDown() override
    {
        sportHooks().presse.clear();
        sportHooks().inscriptions.clear();
        // The export test leaves here a lambda that holds a reference to its own local path; once
        // that test has returned the reference dangles, so the function must go before another
        // test can call it.
        shellActions().getSaveFileName = nullptr;
        TChampionnatTest::TearDown();
    }
    // Rows of the workbook as cells joined by "|".
    static QStringList rows(const QString &path)
    {
        QFile f(path);
        // EXPECT rather than ASSERT, because a fatal assertion can only return from a void
        // function.
        EXPECT_TRUE(f.open(QIODevice::ReadOnly));
        QXmlStreamReader xml(&f);
        QStringList out, cells;
        // Cells are emptied when a Row opens, filled by its Data elements and joined when it
        // closes, so Data of "1", "Durand Anne" and "12" gives "1|Durand Anne|12". An empty Data
        // still adds a cell, while a cell without Data adds none and shifts the following ones
        // left.
        while (!xml.atEnd()) {
            xml.readNext();
            if (xml.isStartElement() && xml.name() == QLatin1String("Row"))
                cells.clear();
            else if (xml.isStartElement() && xml.name() == QLatin1String("Data"))
                cells << xml.readElementText();
            else if (xml.isEndElement() && xml.name() == QLatin1String("Row"))
                out << cells.join(QLatin1Char('|'));
        }
        // A parse error also ends the loop, so without this check a malformed workbook would pass
        // for a shorter one.
        EXPECT_FALSE(xml.hasError()) << xml.errorString().toStdString();
        return out;
    }
};

TEST_F(AthlePleinAirPresse, TheDemonstrationChampionshipIsExported)
{
    const rDemoDatabase &d = demoDatabase();
    ASSERT_TRUE(igCurrentChampionnat.setSelectedChampionnat(d.championnatCourant, d.structureNumec));
    QTemporaryDir dir;
    const QString target = dir.filePath(QStringLiteral("presse.xls"));
    // Replaces the save dialogue by a fixed answer. The path is captured by reference, so target
    // has to live until the export below has returned.
    shellActions().getSaveFileName = [&](QWidget *, const QString &, const QString &, const QString &) {
        return target;
    };
    presse_PrintOrExport(nullptr, false);
    EXPECT_EQ(dialogs.messages, QStringList{QStringLiteral("Export terminé")})
        << dialogs.messages.join(QLatin1Char('\n')).toStdString();
    ASSERT_TRUE(QFile::exists(target));
    const QStringList r = rows(target);
    // result rows: a place, a name and its association, a performance
    EXPECT_FALSE(r.filter(QRegularExpression(QStringLiteral("^[0-9]+\\|.+\\|.+$"))).isEmpty())
        << r.join(QLatin1Char('\n')).toStdString();
    // each ranking under its own title, competition and event: never the competition alone, which
    // would run the events of a competition together in one block
    TPresse presse;
    // Prepared apart from the export, for the same current championship, to know which titles the
    // workbook must hold.
    presse_Preparer(presse, nullptr);
    ASSERT_FALSE(presse.list.individuel.empty());
    for (const auto &item : presse.list.individuel) {
        const auto &i = item->inscription;
        // The list compares whole rows, so a title must be exactly the two labels followed by two
        // empty cells, such as "Sprint - 100 m||".
        EXPECT_TRUE(
            r.contains(i.competition.libelle + QStringLiteral(" - ") + i.epreuve.libelle + QStringLiteral("||")))
            << i.competition.libelle.toStdString() << " / " << i.epreuve.libelle_to_sort.toStdString();
        EXPECT_FALSE(r.contains(i.competition.libelle + QStringLiteral("||"))) << i.competition.libelle.toStdString();
    }
}

TEST_F(AthlePleinAirPresse, TheDemonstrationChampionshipIsPrinted)
{
    const rDemoDatabase &d = demoDatabase();
    ASSERT_TRUE(igCurrentChampionnat.setSelectedChampionnat(d.championnatCourant, d.structureNumec));
    installShippedReports();
    TPresse presse;
    presse_Preparer(presse, nullptr);
    ASSERT_FALSE(presse.list.individuel.empty());
    // A reference into presse, whose list must not change while it is used below.
    const TPresseItem &premier = *presse.list.individuel.front();
    TDataModulePresse m;
    ASSERT_NE(m.print(presse), nullptr);
    const QString pdf = QDir(testDataFolder()).filePath(QStringLiteral("presse.pdf"));
    ASSERT_TRUE(exportPreparedReportToPdf(m.report.preparedPages(), pdf));
    QProcess text;
    text.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
    // False when pdftotext cannot be started as well as when it runs for more than a minute.
    ASSERT_TRUE(text.waitForFinished(60000));
    const QString out = QString::fromUtf8(text.readAllStandardOutput());
    QFile::remove(pdf);
    for (const QString &expected : {premier.inscription.competition.libelle,
                                    premier.nom + QLatin1Char(' ') + premier.prenom, premier.performance_formatee})
        EXPECT_TRUE(out.contains(expected)) << expected.toStdString() << "\n" << out.toStdString();
    // each block says which event it ranks
    for (const auto &item : presse.list.individuel) {
        const QString &epreuve = item->inscription.epreuve.libelle_to_sort;
        // Any text contains an empty string, so an event without a label would pass unnoticed if
        // emptiness were not tested first.
        EXPECT_TRUE(!epreuve.isEmpty() && out.contains(epreuve)) << epreuve.toStdString();
    }
    // The preview is closed while the data module m, a local of this test, still exists.
    for (QWidget *w : QApplication::topLevelWidgets())
        if (qobject_cast<QPrintPreviewDialog *>(w))
            w->close();
}

// The program's demo, whose sprints run finals.
class AthlePleinAirPresseFinales : public TProgramDemoRulesTest {
protected:
    void SetUp() override
    {
        TProgramDemoRulesTest::SetUp();
        registerAthlePleinAirPresse(sportHooks());
    }
};

// A finalist's press row: her final place with her final time (hand times corrected by 0" 20), never a faster
// heat time beside the final's place; the same in the printed press.
TEST_F(AthlePleinAirPresseFinales, AFinalistsRowHoldsHerFinalTime)
{
    const rDemoDatabase &d = demoDatabase();
    ASSERT_TRUE(igCurrentChampionnat.setSelectedChampionnat(d.championnatCourant, d.structureNumec));
    const bool manuel = igCurrentChampionnat.getParamTypeMesure() == CHP_PARAM_METHODE_MESURE_MANUELLE;
    TPresse presse;
    presse_Preparer(presse, nullptr);
    // The press rows give only a place and a formatted time; the times of each round are read from
    // the registrations.
    const auto l = TInscriptions::createForCurrentChampionnat();
    // a time as printed, in hundredths: 7" 84, 1' 02" 30
    static const QRegularExpression temps(QStringLiteral("^(?:(\\d+)' )?(\\d+)\" (\\d\\d)$"));
    int finalistes = 0, plusVitesEnSerie = 0;
    QStringList lignes;
    for (const auto &item : presse.list.individuel) {
        // A row is matched to its registration by competition, event, surname and first name,
        // since one student may have several registrations; the search stops at the first match.
        const TInscription *e = nullptr;
        for (int i = 0; i < l->count() && !e; ++i) {
            const rInscription &r = l->item(i)->data;
            if (r.competition.id == item->inscription.competition.id && r.epreuve.id == item->inscription.epreuve.id &&
                r.eleve.nom == item->nom && r.eleve.prenom == item->prenom)
                e = l->item(i);
        }
        ASSERT_TRUE(e) << item->nom.toStdString();
        const auto &t = e->data.tours;
        // Only a final with a time and a zero state counts; the other rows are left out of the
        // comparison.
        if (t.finale.performance <= 0 || t.finale.etat != 0)
            continue;
        ++finalistes;
        plusVitesEnSerie += t.serie.performance > 0 && t.serie.performance < t.finale.performance;
        const auto m = temps.match(item->performance_formatee);
        ASSERT_TRUE(m.hasMatch()) << item->performance_formatee.toStdString();
        // In hundredths: 1' 02" 30 gives 6000 + 200 + 30 = 6230. Without minutes the first group
        // is empty and converts to 0, so 7" 84 gives 784.
        const int lu = m.captured(1).toInt() * 6000 + m.captured(2).toInt() * 100 + m.captured(3).toInt();
        SCOPED_TRACE(item->nom.toStdString());
        // The registration keeps the uncorrected time: with hand timing, a stored 764 must be
        // printed as 7" 84, that is 784.
        EXPECT_EQ(lu, t.finale.performance + (manuel ? 20 : 0));
        EXPECT_EQ(item->place, t.finale.place);
        lignes << item->nom + QLatin1Char(' ') + item->prenom + QLatin1Char('|') + item->performance_formatee;
    }
    EXPECT_GT(finalistes, 0);
    // Needs at least one finalist whose heat was faster than her final; otherwise a row showing
    // the best time of both rounds would pass too.
    EXPECT_GT(plusVitesEnSerie, 0) << "no finalist ran faster in her heat: the check would not tell the rounds apart";

    TDataModulePresse m;
    ASSERT_NE(m.print(presse), nullptr);
    const QString texte = pdfTextOf(m.report.preparedPages(), QStringLiteral("presse"));
    for (const QString &l : std::as_const(lignes)) {
        const QString nom = l.section(u'|', 0, 0);
        // Cuts the text from the first occurrence of the name to the end of that line, so the time
        // must stand on the same printed line, after the name.
        const QString ligne = texte.mid(texte.indexOf(nom)).section(u'\n', 0, 0);
        EXPECT_TRUE(ligne.contains(l.section(u'|', 1))) << ligne.toStdString();
    }
    for (QWidget *w : QApplication::topLevelWidgets())
        if (qobject_cast<QPrintPreviewDialog *>(w))
            w->close();
}

} // namespace
