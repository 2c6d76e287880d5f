// The plain swimming prints: the four parts of the results (non-starters
// apart, relays by relay), their keys, and the results and a round's ranking
// read back from PDF by pdftotext.

#include "core/uConstantes.h"
#include "model/uSportHooks.h"
#include "printing/dmClassement.h"
#include "printing/engine/ReportPrepared.h"
#include "rules/uEpreuvesParametres.h"
#include "sports/swimming/dmPrintNatationResultats.h"
#include "sports/swimming/rules/rgNatationCalculCouloirs.h"
#include "sports/swimming/rules/rgNatationRules.h"
#include "sports/swimming/rules/uNatationInscription.h"
#include "sports/swimming/rules/uNatationResultatCodes.h"
#include "support/InscriptionsFixture.h"
#include "support/SportKinds.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QPrintPreviewDialog>
#include <QProcess>

#include <gtest/gtest.h>

namespace {

// Fills the swimming result datasets and prepared reports from an entry list held in memory and
// compares them with fixed rows and texts. The fixture gives the tests one set of swimmers and
// relay members, whose times, places and states decide which part each falls in. Dataset tests
// read whole columns back through resultColumn, while the PDF test sends prepared pages through
// resultPdfText and searches the extracted text. The championship and its settings must be in
// place before a dataset is filled, and the shared hooks are emptied after each test.
QStringList resultColumn(TMemDataset &ds, const char *field)
{
    QStringList out;
    for (ds.first(); !ds.eof(); ds.next())
        out << ds.asString(QString::fromLatin1(field));
    return out;
}

// Exports the pages to a temporary PDF and returns the text that pdftotext writes to standard
// output for the file name "-". A failed export gives an empty string, so the callers' contains
// checks fail.
QString resultPdfText(const TPreparedReport &pages)
{
    const QString pdf = QDir(testDataFolder()).filePath(QStringLiteral("natation.pdf"));
    if (!exportPreparedReportToPdf(pages, pdf))
        return {};
    QProcess text;
    // With -layout the text keeps its place on the page, so comparing two indexOf positions tells
    // which of two lines is printed higher.
    text.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
    // The PDF is deleted just below, so the process must have finished reading it first.
    text.waitForFinished(60000);
    QFile::remove(pdf);
    return QString::fromUtf8(text.readAllStandardOutput());
}

// Shares one list, one set of parameters and one print module within a test; a test adds entries
// to m before it asks the module for rows or pages.
class NatationPrintTest : public TInscriptionsTest {
protected:
    TInscriptionsMemory m;
    TEpreuvesParametres parametres;
    TdatamodPrintNatationResultats module;

    void SetUp() override
    {
        TInscriptionsTest::SetUp();
        championnat(cs_Natation);
        registerNatationRules(sportHooks());
        installShippedReports();
        // The list carries its own copy of the championship, taken once championnat() has run.
        m.l->iChampionnat.data = igCurrentChampionnat.data;
        parametres.initialiseCurrentChampionnat();
        // A: heats 30"00 (1st), forfeit in final A; B: forfeit in the heats; C: heats 29"00
        rInscription &a = m.add(QStringLiteral("A"), QStringLiteral("F"), 1, 10);
        a.eleve.nom = QStringLiteral("QUÉRÉ");
        a.eleve.prenom = QStringLiteral("Zoé");
        // Times are whole hundredths of a second: 3000 is 30 seconds. The place is set by hand
        // because nothing here computes a ranking.
        natationOf(a).serie.perf = 3000;
        natationOf(a).serie.place = 2;
        natationOf(a).finale_A.etat = NATATION_ETAT_NON_PARTANT;
        rInscription &b = m.add(QStringLiteral("B"), QStringLiteral("F"), 1, 10);
        natationOf(b).serie.etat = NATATION_ETAT_NON_PARTANT;
        // Added after A though faster, so an order of C then A must come from sorting and not from
        // insertion.
        rInscription &c = m.add(QStringLiteral("C"), QStringLiteral("F"), 1, 10);
        natationOf(c).serie.perf = 2900;
        natationOf(c).serie.place = 1;
        // Both share relay 7 and have a time but no place, which is why their rank is expected as
        // "N.C".
        for (const char *n : {"R1", "R2"})
            natationOf(m.add(QLatin1String(n), QStringLiteral("G"), 2, 20, 7)).serie.perf = 2500;
        natationOf(m.add(QStringLiteral("R3"), QStringLiteral("G"), 2, 20, 0)).serie.perf = 2400;
        // Index 5 is R3, the sixth entry added. Its 2400 beats R1 and R2, yet it is expected in
        // none of the four parts.
        m.l->item(5)->data.competition.is_relais = true; // a relay entry without its relay
        // A, B and C get a group name, yet ASSOCIATION_X is expected to stay "NO_GROUP".
        for (int i = 0; i < 3; ++i)
            m.l->item(i)->data.groupes = QStringLiteral("NAGE LIBRE");
    }
    void TearDown() override
    {
        // A preview is a top-level window of its own and would outlive the test that opened it.
        for (QWidget *w : QApplication::topLevelWidgets())
            if (qobject_cast<QPrintPreviewDialog *>(w))
                w->close();
        // sportHooks() is shared by the whole process, so rules left there would still be
        // registered for the next test.
        sportHooks().rules.clear();
        TInscriptionsTest::TearDown();
    }
};

// Asks for each pairing of the two flags in turn. A is expected twice: with rank 2 for its heat,
// and among the non-starters, without a rank, for its forfeit in final A. B, which forfeited its
// heat, appears only among the non-starters.
TEST_F(NatationPrintTest, ResultsInFourPartsSortedByTime)
{
    const struct {
        bool nonPartants;
        bool relais;
        QStringList eleves;
        QStringList rangs;
    } parts[] = {
        {false,
         false,
         {QStringLiteral("NOMC PC"), QStringLiteral("QUÉRÉ Zoé")},
         {QStringLiteral("1"), QStringLiteral("2")}},
        {false,
         true,
         {QStringLiteral("NOMR1 PR1"), QStringLiteral("NOMR2 PR2")},
         {QStringLiteral("N.C"), QStringLiteral("N.C")}},
        {true, false, {QStringLiteral("NOMB PB"), QStringLiteral("QUÉRÉ Zoé")}, {QString(), QString()}},
        {true, true, {}, {}},
    };
    for (const auto &p : parts) {
        SCOPED_TRACE(testing::Message() << p.nonPartants << p.relais);
        TMemDataset ds;
        // The return value is the number of rows written. With -9999 in both places nothing is
        // filtered out: competition 1 supplies the swimmers and competition 2 the relays.
        EXPECT_EQ(module.fillResultats(ds, *m.l, -9999, -9999, parametres, p.nonPartants, p.relais), p.eleves.size());
        EXPECT_EQ(resultColumn(ds, "ELEVE"), p.eleves);
        EXPECT_EQ(resultColumn(ds, "RANG"), p.rangs);
        for (const QString &g : resultColumn(ds, "ASSOCIATION_X"))
            EXPECT_EQ(g, QStringLiteral("NO_GROUP"));
        // The suffix must be present for the non-starters and absent otherwise, hence the
        // comparison with the flag itself.
        for (const QString &c : resultColumn(ds, "COMPETITION"))
            EXPECT_EQ(c.endsWith(QStringLiteral(" - NON PARTANTS")), p.nonPartants) << c.toStdString();
    }
    TMemDataset ds;
    module.fillResultats(ds, *m.l, -9999, -9999, parametres, false, false);
    // The sort key is the time padded to eight digits, so comparing text gives the order of the
    // numbers: "00002900" comes before "00003000".
    EXPECT_EQ(resultColumn(ds, "RANG_X"), (QStringList{QStringLiteral("00002900"), QStringLiteral("00003000")}));
    // Both rows carry the same key, built from competition 1 and swim 10 padded with zeros, so
    // they fall under one heading.
    EXPECT_EQ(resultColumn(ds, "COMPETITION_X"), QStringList(2, QStringLiteral("0000000000010000000010")));
    EXPECT_EQ(resultColumn(ds, "PERF"), (QStringList{performancesBddToDisplay(2900), performancesBddToDisplay(3000)}));
    // one competition and day only
    EXPECT_EQ(module.fillResultats(ds, *m.l, 2, 1, parametres, false, false), 0);
}

// Two swims of one competition: each under its own heading, its places in their order, never interleaved.
TEST_F(NatationPrintTest, EachSwimOfACompetitionIsRankedApart)
{
    // D's 2950 lies between C's 2900 and A's 3000: sorting by time alone would give C, D, A, E and
    // mix the two swims.
    rInscription &d = m.add(QStringLiteral("D"), QStringLiteral("F"), 1, 11);
    natationOf(d).serie.perf = 2950;
    natationOf(d).serie.place = 1;
    rInscription &e = m.add(QStringLiteral("E"), QStringLiteral("F"), 1, 11);
    natationOf(e).serie.perf = 3100;
    natationOf(e).serie.place = 2;
    TMemDataset ds;
    ASSERT_EQ(module.fillResultats(ds, *m.l, -9999, -9999, parametres, false, false), 4);
    EXPECT_EQ(resultColumn(ds, "COMPETITION"), (QStringList{QStringLiteral("C1 - E10"), QStringLiteral("C1 - E10"),
                                                            QStringLiteral("C1 - E11"), QStringLiteral("C1 - E11")}));
    EXPECT_EQ(resultColumn(ds, "RANG"),
              (QStringList{QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("1"), QStringLiteral("2")}));
    EXPECT_EQ(resultColumn(ds, "ELEVE"), (QStringList{QStringLiteral("NOMC PC"), QStringLiteral("QUÉRÉ Zoé"),
                                                      QStringLiteral("NOMD PD"), QStringLiteral("NOME PE")}));
}

// A swim of more rows than a page holds: the next page says again which swim and round it lists.
TEST_F(NatationPrintTest, ASwimRunningOntoTheNextPageIsHeadedThereAgain)
{
    for (int i = 0; i < 60; ++i) {
        rInscription &r = m.add(QStringLiteral("N%1").arg(i), QStringLiteral("F"), 1, 10);
        // Times and places follow on from C and A: N0 has 3100 and place 3, N59 has 3159 and place
        // 62, so N59 is the last row.
        natationOf(r).serie.perf = 3100 + i;
        natationOf(r).serie.place = 3 + i;
    }
    ASSERT_TRUE(module.prepareResultats(S, CHAMPIONNAT, *m.l, -9999, -9999, parametres, false));
    const TPreparedReport &pages = module.report.preparedPages();
    ASSERT_GE(pages.pageCount(), 2);
    // Pages are numbered from 0, so this is the second one.
    const QStringList deuxieme = pages.pageTexts(1);
    EXPECT_TRUE(deuxieme.contains(QStringLiteral("NOMN59 PN59")));
    // The match is on a whole text, so the heading with the "NON PARTANTS" suffix does not count.
    // A missing text gives -1, which the next check rejects before the order is compared.
    const int titre = int(deuxieme.indexOf(QStringLiteral("C1 - E10")));
    EXPECT_GE(titre, 0) << deuxieme.join(QStringLiteral(" | ")).toStdString();
    EXPECT_GT(deuxieme.indexOf(QStringLiteral("Séries")), titre);
    EXPECT_LT(deuxieme.indexOf(QStringLiteral("Séries")), deuxieme.indexOf(QStringLiteral("NOMN59 PN59")));
}

// Prints three reports in turn, each read back as text: all results, the heats ranking and the
// performances of one swim.
TEST_F(NatationPrintTest, ResultsAndRankingReadBackFromPdf)
{
    ASSERT_TRUE(module.prepareResultats(S, CHAMPIONNAT, *m.l, -9999, -9999, parametres, false));
    const QString results = resultPdfText(module.report.preparedPages());
    for (const char *expected : {"Résultats individuels", "Résultats des relais", "QUÉRÉ Zoé", "NOMR1 PR1",
                                 "C1 - E10 - NON PARTANTS", "Séries", "Finale A"})
        EXPECT_TRUE(results.contains(QString::fromUtf8(expected))) << expected << "\n" << results.toStdString();
    EXPECT_LT(results.indexOf(QStringLiteral("Résultats des relais")), results.indexOf(QStringLiteral("NON PARTANTS")));

    ASSERT_TRUE(dataModuleClassement().prepareClassement(*m.l, 1, 10, NATATION_TOUR_SERIE, &parametres));
    // The ranking needs this separate step before its pages are read, unlike prepareResultats,
    // whose pages are read straight after the call.
    ASSERT_TRUE(dataModuleClassement().report.prepareReport(true));
    const QString ranking = resultPdfText(dataModuleClassement().report.preparedPages());
    EXPECT_TRUE(ranking.contains(QString::fromUtf8("QUÉRÉ"))) << ranking.toStdString();
    // The stored places, 1 for C and 2 for A, put NOMC higher on the page.
    EXPECT_LT(ranking.indexOf(QStringLiteral("NOMC")), ranking.indexOf(QString::fromUtf8("QUÉRÉ")));

    ASSERT_TRUE(module.preparePerformances(*m.l, 1, 10, NATATION_TOUR_SERIE, parametres, false));
    const QString performances = resultPdfText(module.report.preparedPages());
    EXPECT_TRUE(performances.contains(QStringLiteral("A - QUÉRÉ Zoé"))) << performances.toStdString();
}

} // namespace
