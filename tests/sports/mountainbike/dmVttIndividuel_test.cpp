// The individual mountain-bike prints, row by row as the templates receive
// them: the input sheets of the programme's kinds, the results, the ranking
// per kind, the intermediate ranking, the jury, and the results as pdftotext
// reads them from the PDF.

#include "core/uConstantes.h"
#include "core/uTools.h"
#include "printing/engine/ReportPrepared.h"
#include "sports/mountainbike/VttDatabase.h"
#include "sports/mountainbike/dmVttIndividuel.h"
#include "sports/mountainbike/rules/VttFixture.h"
#include "sports/mountainbike/rules/rgVttIndividuel.h"
#include "sports/mountainbike/rules/uVttInscription.h"
#include "sports/mountainbike/rules/uVttProgrammePrevisionnel.h"
#include "support/PdfText.h"

#include <QApplication>
#include <QFileInfo>
#include <QPrintPreviewDialog>
#include <QProcess>
#include <QRegularExpression>

#include <gtest/gtest.h>

namespace {

// The keys of the ten gates, as the event parameters and the trial sheet's fields name them.
const char *const kPortesCles[] = {"Z11", "Z12", "Z13", "Z14", "Z15", "Z16", "Z21", "Z22", "Z23", "Z24"};

// A row together with the template it was printed by, since a single call can print several
// sheets, one per kind of event.
struct TLigneModele {
    QString modele;
    QHash<QString, QString> champs;
    QString operator[](const char *field) const { return champs.value(QString::fromLatin1(field)); }
};

// Keeps a copy of each data row as the report is prepared, tagged with its template. Rows from
// successive prints accumulate until lignes is cleared.
class TVttEnregistre : public TDataModuleVttIndividuel {
public:
    std::vector<TLigneModele> lignes;
    // Returns copies in print order, so the result stays valid after lignes is cleared. A template
    // that printed nothing gives an empty vector, which is how the tests check that a sheet was
    // left out.
    std::vector<TLigneModele> lignesDe(const QString &modele) const
    {
        std::vector<TLigneModele> out;
        for (const TLigneModele &l : lignes)
            if (l.modele == modele)
                out.push_back(l);
        return out;
    }

protected:
    void reportBeforePrint(TReportComponent &component) override
    {
        // The base class handles the component first, so the fields are read after its work.
        TDataModuleVttIndividuel::reportBeforePrint(component);
        // Only the data band stands for a record; titles and other components would add false
        // rows.
        if (component.name != QLatin1String("MasterData1"))
            return;
        // The folder is dropped so that the tests can name a template by its file name alone.
        TLigneModele l{QFileInfo(report.fileName()).fileName(), {}};
        for (const QString &f : ClientDataSetData.fields())
            l.champs.insert(f, ClientDataSetData.asString(f));
        lignes.push_back(l);
    }
};

// The riders are changed in memory, in the list l, and that list is handed to the prints; the
// event parameters and the programme are set up beside it.
class VttPrintsTest : public VttDatabaseTest, public TVttMemory {
protected:
    TEpreuvesParametres parametres;
    TVttEnregistre m;

    void SetUp() override
    {
        VttDatabaseTest::SetUp();
        // The list in memory gets the current championship's data once the base SetUp has run.
        l->iChampionnat.data = igCurrentChampionnat.data;
        installShippedReports();
        // This loads the parameters as they are now. A test that changes one and then passes
        // parametres to a print has to load them again, or the print works with the old values.
        parametres.initialiseCurrentChampionnat();
    }
    void TearDown() override
    {
        for (QWidget *w : QApplication::topLevelWidgets())
            if (qobject_cast<QPrintPreviewDialog *>(w))
                w->close();
        // Pending events are handled before the base class takes the fixture down.
        QApplication::processEvents();
        VttDatabaseTest::TearDown();
    }
    // Returns a reference to the entry itself, so what a test sets through it is what the print
    // reads. The rider is put on day 1, the day the input sheets are asked for.
    rInscription &rider(const QString &nom)
    {
        rInscription &r = coureur(nom, C, E);
        r.journee.numero = 1;
        return r;
    }
};

TEST_F(VttPrintsTest, InputSheetsOfTheProgrammeSkipRidersWithAStateThere)
{
    // With the cross switched off, asking for every kind must still give no cross sheet.
    parametre("VTT_INDIVIDUEL_CROSS_ENABLED", 0);
    // A has an order in the trial, while B has given up there but not in the speciality: B should
    // be missing from the first sheet only.
    vttIndividuelOf(rider(QStringLiteral("A"))).trial.ordre_de_passage = 2;
    vttIndividuelOf(rider(QStringLiteral("B"))).trial.etat = PARTICIPANT_ETAT_ABANDON;
    parametres.initialiseCurrentChampionnat();
    m.printVttIndividuelSaisie(*l, EMPTY_INT_ID, E, EMPTY_INT_ID, te_All, parametres);

    const auto trial = m.lignesDe(QStringLiteral("vtt_individuel_trial_saisie_liste.fr3"));
    ASSERT_EQ(trial.size(), 1u);
    EXPECT_EQ(trial[0]["ELEVE"], QStringLiteral("A PA"));
    EXPECT_EQ(trial[0]["ORDRE"], QStringLiteral("2"));
    // The order padded to five digits, then the name, so that 2 sorts before 10 as text.
    EXPECT_EQ(trial[0]["SORT_X"], QStringLiteral("00002A"));
    // Competition, event and day at five digits each: 00012, 00034, 00001.
    EXPECT_EQ(trial[0]["GROUP_X"], QStringLiteral("000120003400001"));
    // Six gates in use at 10 points each make 60; the four gates beyond them are crossed out.
    EXPECT_EQ(trial[0]["NB_POINTS"], QStringLiteral("/ 60 pts"));
    for (const char *z : {"Z11", "Z12", "Z13", "Z14", "Z15", "Z16"})
        EXPECT_EQ(trial[0][z], QStringLiteral("10 pts")) << z;
    for (const char *z : {"Z21", "Z22", "Z23", "Z24"})
        EXPECT_EQ(trial[0][z], QStringLiteral("X")) << z;
    EXPECT_TRUE(trial[0]["JOURNEE"].startsWith(QStringLiteral("14/05/2025 - 9:00 - 10:00")))
        << trial[0]["JOURNEE"].toStdString();

    const auto speciale = m.lignesDe(QStringLiteral("vtt_individuel_montee_saisie.fr3"));
    ASSERT_EQ(speciale.size(), 2u); // the trial's state does not leave the speciality
    // a time sheet has no points
    EXPECT_EQ(speciale[0]["NB_POINTS"], QString());
    EXPECT_EQ(speciale[0]["NB_POINTS_2"], QString());
    EXPECT_EQ(speciale[0]["Z11"], QString());
    // No row at all, not even an empty sheet.
    EXPECT_TRUE(m.lignesDe(QStringLiteral("vtt_individuel_cross_saisie.fr3")).empty());

    // one kind asked: that sheet alone
    m.lignes.clear();
    // Here the competition, the day and the kind are all given, where the first call left the
    // competition and the day open.
    m.printVttIndividuelSaisie(*l, C, E, 1, te_speciale, parametres);
    EXPECT_EQ(m.lignes.size(), 2u);
    EXPECT_TRUE(m.lignesDe(QStringLiteral("vtt_individuel_trial_saisie_liste.fr3")).empty());
}

// The trial sheet heads each gate with the points the window stores for it and the results count: a rider who does
// every gate in use scores the maximum the sheet prints; a gate worth nothing, or beyond the count, is crossed out.
TEST_F(VttPrintsTest, TheTrialSheetHeadsEachGateWithItsPoints)
{
    // The values differ from the usual 10 so that a fixed heading would show up, and the fourth is
    // 0 to cover a gate that is in use but worth nothing.
    const int points[] = {5, 10, 15, 0, 20, 10};
    // The parameter name is the prefix followed directly by the gate's key, so the order of points
    // must match that of kPortesCles.
    for (int n = 0; n < 6; ++n)
        parametre(QByteArray("VTT_INDIVIDUEL_TRIAL_POINTS") + kPortesCles[n], points[n]);
    parametres.initialiseCurrentChampionnat();
    auto &a = vttIndividuelOf(rider(QStringLiteral("A")));
    // Pointers to the rider's six gates, in the same order as the keys, so that one index serves
    // the parameter, the score and the heading.
    int *portes[] = {&a.trial.portes.p1, &a.trial.portes.p2, &a.trial.portes.p3,
                     &a.trial.portes.p4, &a.trial.portes.p5, &a.trial.portes.p6};
    int maxi = 0;
    // Each step stores the gate's points in the rider and adds the same value to the maximum: 5 +
    // 10 + 15 + 0 + 20 + 10 = 60.
    for (int n = 0; n < 6; ++n)
        maxi += *portes[n] = points[n];
    // The rules add up the rider's points on their own, so the 60 below ties the printed maximum
    // to what the results count.
    vttIndividuel_CalculatePlacesAndPoints(parametres.getParametres(C, E), {l->item(0)}, nullptr);
    ASSERT_EQ(a.trial.points, 60);

    m.printVttIndividuelSaisie(*l, C, E, 1, te_trial, parametres);
    const auto trial = m.lignesDe(QStringLiteral("vtt_individuel_trial_saisie_liste.fr3"));
    ASSERT_EQ(trial.size(), 1u);
    // Z14 is crossed out for its 0 points, Z21 to Z24 because they lie beyond the six gates in
    // use.
    for (int n = 0; n < 10; ++n)
        EXPECT_EQ(trial[0].champs.value(QLatin1String(kPortesCles[n])),
                  n < 6 && points[n] > 0 ? QStringLiteral("%1 pts").arg(points[n]) : QStringLiteral("X"))
            << kPortesCles[n];
    EXPECT_EQ(trial[0]["NB_POINTS"], QStringLiteral("/ %1 pts").arg(maxi));
    EXPECT_EQ(trial[0]["NB_POINTS_2"], QStringLiteral("POINTS TRIAL : %1 POINTS MAXI").arg(maxi));

    // as the judge reads it
    const QString texte = pdfTextOf(m.report.preparedPages(), QStringLiteral("trial"));
    EXPECT_TRUE(texte.contains(QStringLiteral("POINTS TRIAL : %1 POINTS MAXI").arg(maxi))) << texte.toStdString();
    // The lookbehind refuses a digit before the 0; otherwise "10 pts", "20 pts" or "60 pts" would
    // match as well.
    EXPECT_FALSE(texte.contains(QRegularExpression(QStringLiteral("(?<!\\d)0 pts")))) << texte.toStdString();
    // The gate worth 0 is passed over, its heading being an X.
    for (int p : points)
        EXPECT_TRUE(p == 0 || texte.contains(QStringLiteral("%1 pts").arg(p))) << p;
}

TEST_F(VttPrintsTest, ResultsLeaveOutPlaceZeroAndShowAStateLast)
{
    auto &a = vttIndividuelOf(rider(QStringLiteral("A")));
    // The second value is the state, the third the place and the fourth the time, 21523 for 2' 15"
    // 23.
    a.places.global = {QString(), 0, 1, 21523};
    a.penalites.maillot = 1;
    a.trial.portes.p1 = 10;
    a.trial.portes.p2 = 0;
    auto &b = vttIndividuelOf(rider(QStringLiteral("B")));
    // B has a state and no place, and is still printed; the state takes the place of the time in
    // POINTS.
    b.places.global = {QString(), PARTICIPANT_ETAT_ABANDON, EMPTY_INT_ID, 0};
    // Z has place 0 and no state, which keeps the rider off the print: three riders, two rows.
    vttIndividuelOf(rider(QStringLiteral("Z"))).places.global.place = 0;
    m.printVttIndividuelResultats(*l, C, false, parametres, E);
    ASSERT_EQ(m.lignes.size(), 2u);
    EXPECT_EQ(m.lignes[0]["ELEVE"], QStringLiteral("A PA"));
    EXPECT_EQ(m.lignes[0]["PLACE"], QStringLiteral("1."));
    EXPECT_EQ(m.lignes[0]["POINTS"], QStringLiteral("2' 15\" 23 !"));
    EXPECT_EQ(m.lignes[0]["PENALITE_MAILLOT"], QStringLiteral("1"));
    EXPECT_EQ(m.lignes[0]["T_Z1_1"], QStringLiteral("10"));
    // A gate scored 0 prints blank, while a gate that is not in use prints an x.
    EXPECT_EQ(m.lignes[0]["T_Z1_2"], QString());
    EXPECT_EQ(m.lignes[0]["T_Z2_1"], QStringLiteral("x"));
    EXPECT_EQ(m.lignes[1]["POINTS"], QStringLiteral("ABD"));
    EXPECT_EQ(m.lignes[1]["PLACE"], QString());
    // The leading 99999 sends a rider with a state behind those with a place.
    EXPECT_EQ(m.lignes[1]["SORT_X"], QStringLiteral("9999901"));
}

TEST_F(VttPrintsTest, RankingsGroupByPaddedIdsAndKind)
{
    // With this kind switched off only the trial and the cross are ranked, which gives the single
    // rider two rows.
    parametre("VTT_INDIVIDUEL_DENIVELE_ENABLED", 0);
    parametres.initialiseCurrentChampionnat();
    auto &a = vttIndividuelOf(rider(QStringLiteral("A")));
    a.trial.points = 40;
    a.trial.place = 1;
    a.cross.etat = PARTICIPANT_ETAT_ABANDON;
    m.printVttIndividuelClassement(*l, C, false, parametres, E);
    ASSERT_EQ(m.lignes.size(), 2u);
    // GROUP_Y separates the kinds, 20 for the trial and 30 for the cross, and keeps them in that
    // order within an event.
    EXPECT_EQ(m.lignes[0]["GROUP_Y"], QStringLiteral("20"));
    EXPECT_EQ(m.lignes[1]["GROUP_Y"], QStringLiteral("30"));
    // 12 and 120 never share a group; each is headed with its competition and event
    EXPECT_EQ(m.lignes[0]["GROUP_X"], QStringLiteral("0000001200000034"));
    EXPECT_EQ(m.lignes[0]["COMPETITION"], QStringLiteral("C12 - E34"));
    EXPECT_EQ(m.lignes[0]["PLACE"], QStringLiteral("1"));
    EXPECT_EQ(m.lignes[0]["POINTS"], QStringLiteral("40"));
    // In this ranking the state stands in the place column and the performance stays empty,
    // whereas the results show it under POINTS.
    EXPECT_EQ(m.lignes[1]["PLACE"], QStringLiteral("ABD"));
    EXPECT_EQ(m.lignes[1]["PERFORMANCE"], QString());
    EXPECT_EQ(m.lignes[1]["SORT_X"], QStringLiteral("199A"));

    m.lignes.clear();
    m.printVttIndividuelClassementIntermediaire(*l, C, parametres, E);
    // One row per rider here, with the kinds side by side as columns instead of one row for each.
    ASSERT_EQ(m.lignes.size(), 1u);
    EXPECT_EQ(m.lignes[0]["GROUP_X"], QStringLiteral("0000001200000034"));
    EXPECT_EQ(m.lignes[0]["TRIAL"], QStringLiteral("40 pts."));
}

TEST_F(VttPrintsTest, ProgrammeItemsAndMomentsByDayAndTime)
{
    // Takes the cross out of the programme, leaving the speciality and the trial. The parameters
    // are not loaded again because this print does not take them.
    parametre("VTT_INDIVIDUEL_CROSS_ENABLED", 0);
    ASSERT_NE(TVttIndividuelProgrammePrevisionnel::create()->addMoments(
                  QStringLiteral("Briefing"), TDateTime::fromDate(QDate(2025, 5, 14)), 8, 30, 8, 45),
              nullptr);
    m.printVttIndividuelProgrammePrevisionnel();
    ASSERT_EQ(m.lignes.size(), 3u);
    EXPECT_EQ(m.lignes[0]["TYPE"], QStringLiteral("1"));
    EXPECT_EQ(m.lignes[0]["MOMENT"], QStringLiteral("Briefing"));
    EXPECT_EQ(m.lignes[0]["DEBUT"], QStringLiteral("8:30"));
    // Day, start and end are padded to a fixed width, so 8:30 sorts as 0830 ahead of 0900,
    // although DEBUT prints it without the zero.
    EXPECT_EQ(m.lignes[0]["SORT_X"], QStringLiteral("202505140830") + QStringLiteral("0845"));
    for (const TLigneModele &l : {m.lignes[1], m.lignes[2]}) {
        EXPECT_EQ(l["TYPE"], QStringLiteral("0"));
        EXPECT_EQ(l["DATE"], QStringLiteral("JOURNÉE DU 14/05/2025"));
        EXPECT_EQ(l["DESCRIPTION"], QStringLiteral("Benjamins"));
        EXPECT_EQ(l["GROUP_X"], QStringLiteral("20250514"));
    }
    QStringList types = {m.lignes[1]["EPREUVE"], m.lignes[2]["EPREUVE"]};
    // The order of the two items is not part of this check, so their names are sorted before
    // comparing.
    types.sort();
    EXPECT_EQ(types, QStringList({QStringLiteral("Spéciale"), QStringLiteral("Trial")}));
}

TEST_F(VttPrintsTest, JuryLinesAndTheResultsPdf)
{
    // Each entry is split at the equals sign into a label and a value. A " - " inside the label
    // becomes a line break, so "JUGE - ARBITRE" prints on two lines, each with a leading space.
    m.printVttIndividuelJury(
        {QStringLiteral("LIEU DE LA COMPETITION=Annecy"), QStringLiteral("JUGE - ARBITRE=Jeanne Dupont")});
    ASSERT_EQ(m.lignes.size(), 2u);
    EXPECT_EQ(m.lignes[0]["CLE"], QStringLiteral(" LIEU DE LA COMPETITION"));
    EXPECT_EQ(m.lignes[0]["VALEUR"], QStringLiteral("Annecy"));
    EXPECT_EQ(m.lignes[1]["CLE"], QStringLiteral(" JUGE\n ARBITRE"));

    vttIndividuelOf(rider(QStringLiteral("A"))).places.global = {QString(), 0, 1, 21523};
    // The recorded rows are not looked at again after this print; the checks go through the PDF of
    // its prepared pages.
    m.printVttIndividuelResultats(*l, C, false, parametres, E);
    const QString pdf = testDataFolder() + QStringLiteral("/vtt.pdf");
    ASSERT_TRUE(exportPreparedReportToPdf(m.report.preparedPages(), pdf));
    QProcess p;
    p.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
    // False after a minute, or if pdftotext could not be started.
    ASSERT_TRUE(p.waitForFinished(60000));
    // Decoded as UTF-8, and added to the failure message so that the whole page can be read when a
    // text is not found.
    const QString texte = QString::fromUtf8(p.readAllStandardOutput());
    EXPECT_TRUE(texte.contains(QStringLiteral("A PA"))) << texte.toStdString();
    EXPECT_TRUE(texte.contains(QStringLiteral("2' 15\" 23"))) << texte.toStdString();
}

} // namespace
