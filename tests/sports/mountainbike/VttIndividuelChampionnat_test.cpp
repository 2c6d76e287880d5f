// A small individual mountain-bike championship as a team manager reads it:
// gates, speciality and cross times typed in the window, the intermediate
// times, gaps, global times and places worked out here by hand (a tie on the
// global time split as the results say), compared with the window's rows and
// with the results print as pdftotext reads it.

#include "platform/widgets/VirtualTrees.h"
#include "sports/mountainbike/VttChoix.h"
#include "sports/mountainbike/VttDatabase.h"
#include "sports/mountainbike/VttTemps.h"
#include "sports/mountainbike/dmVttIndividuel.h"
#include "sports/mountainbike/fVttIndividuelInput.h"
#include "support/PdfText.h"
#include "support/PrintSteps.h"

#include <QApplication>

#include <gtest/gtest.h>

#include <algorithm>

namespace {

// A rider as typed: the gates scored (10 points each), the speciality time
// (mmsscc) and the cross time (mmss).
struct TCoureurTape {
    const char *numec;
    int portes;
    int speciale;
    int cross;
};

// E rides B's cross time and loses less at the speciality than the cap: the
// same global time as B, split by the intermediate place. D's gap is capped.
const TCoureurTape COUREURS[] = {
    {"A", 3, 21000, 2000}, {"B", 1, 20050, 1940}, {"C", 4, 23000, 1900}, {"D", 0, 40000, 2100}, {"E", 2, 22000, 1940},
};
constexpr int PLAFOND = 2 * 6000; // the gap deducted is at most 2 minutes (hundredths)

QString deuxChiffres(int n)
{
    return QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0'));
}

// Hundredths as the results print them, the chrono's way: "21' 40\" 00", "1' 50\" 50", "10\" 50"; a time kept to
// the second (the cross) without its hundredths: "13' 05\"".
QString texteCourt(int c, bool centiemes = true)
{
    const int m = c / 6000, s = c / 100 % 60;
    const QString t = m > 0 ? QStringLiteral("%1' %2\"").arg(m).arg(deuxChiffres(s)) : QStringLiteral("%1\"").arg(s);
    return centiemes ? t + QLatin1Char(' ') + deuxChiffres(c % 100) : t;
}

// The same in the window's long units: "21 min 40 sec 00 ct", "1 min 50 sec 50 ct".
QString texteLong(int c)
{
    const int m = c / 6000, s = c / 100 % 60;
    return (m > 0 ? QStringLiteral("%1 min %2 sec").arg(m).arg(deuxChiffres(s)) : QStringLiteral("%1 sec").arg(s)) +
           QLatin1Char(' ') + deuxChiffres(c % 100) + QStringLiteral(" ct");
}

class VttIndividuelChampionnatTest : public VttDatabaseTest {
protected:
    std::unique_ptr<TFormVttIndividuelInput> form;
    TVttChoix services;

    void SetUp() override
    {
        VttDatabaseTest::SetUp();
        paire(C, E, CAT_B, GENRE_F);
        installShippedReports();
        int dossard = 0;
        for (const TCoureurTape &t : COUREURS)
            ajouterCoureur(QLatin1String(t.numec), EMPTY_INT_ID, ++dossard);
        form = ouvrirFenetreVtt<TFormVttIndividuelInput>(services, C, E);
    }
    void TearDown() override
    {
        closePrintPreviews();
        form.reset();
        setSetupServices(nullptr);
        VttDatabaseTest::TearDown();
    }
    PVirtualNode row(const QString &numec) const
    {
        for (PVirtualNode n = form->vstListe->GetFirst(); n; n = form->vstListe->GetNext(n))
            if (TVirtualStringTree::GetNodeData<rNodeVttIndividuel>(n)->eleve.nom == QStringLiteral("NOM") + numec)
                return n;
        ADD_FAILURE() << qPrintable(numec);
        return nullptr;
    }
    QString text(const QString &numec, int column) const
    {
        return form->cellText(*TVirtualStringTree::GetNodeData<rNodeVttIndividuel>(row(numec)), column);
    }
    void taper(const QString &numec, int column, const QString &valeur)
    {
        ASSERT_TRUE(form->setCellValue(row(numec), column, valeur)) << qPrintable(numec) << " " << column;
    }
};

TEST_F(VttIndividuelChampionnatTest, TypedValuesGiveTheTimesGapsAndPlacesThePrintShows)
{
    ASSERT_EQ(form->vstListe->TotalCount(), 5);
    ASSERT_TRUE(form->setTypeEpreuve(te_trial));
    for (const TCoureurTape &t : COUREURS)
        for (int p = 0; p < t.portes; ++p)
            taper(QLatin1String(t.numec), COL_PERF_TRIAL_Z1_1 + p, QStringLiteral("V"));
    ASSERT_TRUE(form->setTypeEpreuve(te_speciale));
    for (const TCoureurTape &t : COUREURS)
        taper(QLatin1String(t.numec), COL_PERF_SPECIALE, QString::number(t.speciale));
    ASSERT_TRUE(form->setTypeEpreuve(te_cross));
    for (const TCoureurTape &t : COUREURS)
        taper(QLatin1String(t.numec), COL_PERF_CROSS, QString::number(t.cross));

    // by hand, in hundredths: the intermediate time is the speciality less a
    // second per trial point; the gap to the best of them is deducted from the
    // cross, at most the cap; the global time ranks, then the cross, then the
    // intermediate place
    struct TCalcul {
        QString numec;
        int interm, ecart, global, cross;
        int placeInterm = 0, place = 0;
    };
    std::vector<TCalcul> c;
    for (const TCoureurTape &t : COUREURS)
        c.push_back({QLatin1String(t.numec), vttCentiemes(t.speciale) - t.portes * 10 * 100, 0, 0,
                     (t.cross / 100 * 60 + t.cross % 100) * 100});
    const int meilleur =
        std::min_element(c.begin(), c.end(), [](auto &a, auto &b) { return a.interm < b.interm; })->interm;
    for (TCalcul &r : c) {
        r.ecart = std::min(r.interm - meilleur, PLAFOND);
        r.global = r.cross - r.ecart + r.interm;
        for (const TCalcul &o : c)
            r.placeInterm += o.interm < r.interm ? 1 : 0;
        ++r.placeInterm;
    }
    for (TCalcul &r : c) {
        for (const TCalcul &o : c)
            r.place += std::tie(o.global, o.cross, o.placeInterm) < std::tie(r.global, r.cross, r.placeInterm);
        ++r.place;
    }
    const auto de = [&](const char *numec) {
        return *std::find_if(c.begin(), c.end(), [&](const TCalcul &r) { return r.numec == QLatin1String(numec); });
    };
    // B and E: the same global time, B placed before E on the intermediate place
    EXPECT_EQ(de("B").global, de("E").global);
    EXPECT_EQ(de("B").place + 1, de("E").place);
    EXPECT_EQ(de("D").ecart, PLAFOND);
    const int premier =
        std::min_element(c.begin(), c.end(), [](auto &a, auto &b) { return a.place < b.place; })->global;

    for (const TCalcul &r : c) {
        EXPECT_EQ(text(r.numec, COL_VTT_PLACE), QStringLiteral("%1\r\n(int.:%2)").arg(r.place).arg(r.placeInterm))
            << qPrintable(r.numec);
        EXPECT_EQ(text(r.numec, COL_VTT_TPS_CUMUL), texteLong(r.interm)) << qPrintable(r.numec);
        EXPECT_EQ(text(r.numec, COL_VTT_CHRONO), texteLong(r.global)) << qPrintable(r.numec);
    }

    ModalScript script({scope(pi_courante), layout(mi_Global)});
    form->imprimerResultats();
    EXPECT_EQ(script.remaining(), 0);
    ASSERT_TRUE(form->dataModule);
    const QStringList lignes = pdfLines(pdfTextOf(form->dataModule->report.preparedPages(), QStringLiteral("vtt")));
    const QString texte = lignes.join(QLatin1Char('\n'));
    for (const char *titre : {"Écart déduit", "Chrono", "Écart au 1er", "À chrono égal"})
        EXPECT_TRUE(texte.contains(QString::fromUtf8(titre))) << titre << "\n" << texte.toStdString();
    // one line a rider, in the order of the places: place, intermediate, cross,
    // gap deducted, global time, gap to the first
    QStringList ordre;
    for (const QString &l : lignes)
        if (l.contains(QStringLiteral(" NOM")))
            ordre << l;
    ASSERT_EQ(ordre.size(), qsizetype(c.size())) << texte.toStdString();
    std::sort(c.begin(), c.end(), [](const TCalcul &a, const TCalcul &b) { return a.place < b.place; });
    for (size_t i = 0; i < c.size(); ++i) {
        const TCalcul &r = c[i];
        const QString &l = ordre.at(qsizetype(i));
        EXPECT_TRUE(l.startsWith(QStringLiteral("%1. ").arg(r.place))) << l.toStdString();
        EXPECT_TRUE(l.contains(QStringLiteral(" NOM") + r.numec + QStringLiteral(" Prénom"))) << l.toStdString();
        const QString suite = texteCourt(r.interm) + QLatin1Char(' ') + texteCourt(r.cross, false) +
                              (r.ecart > 0 ? QStringLiteral(" - ") + texteCourt(r.ecart) : QString()) +
                              QLatin1Char(' ') + texteCourt(r.global) +
                              (r.global > premier ? QStringLiteral(" + ") + texteCourt(r.global - premier) : QString());
        // pdftotext runs short words of single letters together ("2m0s"): compared without blanks
        EXPECT_TRUE(QString(l).remove(QLatin1Char(' ')).endsWith(QString(suite).remove(QLatin1Char(' '))))
            << l.toStdString() << "\n  attendu : " << suite.toStdString();
    }
}

} // namespace
