// The team mountain-bike prints, row by row as the templates receive them:
// the input sheet of the teams without state placed after the programme, the
// results with the reduced time and the state, the programme with its
// moments, and the results as pdftotext reads them from the PDF.

#include "core/uSession.h"
#include "printing/engine/ReportPrepared.h"
#include "sports/mountainbike/dmVttEquipe.h"
#include "sports/mountainbike/rules/VttEquipeDatabase.h"
#include "sports/mountainbike/rules/rgVttEquipe.h"
#include "sports/mountainbike/rules/uVttInscription.h"
#include "sports/mountainbike/rules/uVttProgrammePrevisionnel.h"

#include <QApplication>
#include <QFileInfo>
#include <QPrintPreviewDialog>
#include <QProcess>

#include <gtest/gtest.h>

namespace {

// One printed row, copied as field name to text. Reading a field the row lacks gives an empty
// string through operator[], so a test that must tell an absent field from an empty one has to ask
// has().
struct TLigne {
    QHash<QString, QString> champs;
    QString operator[](const char *field) const { return champs.value(QString::fromLatin1(field)); }
    bool has(const char *field) const { return champs.contains(QString::fromLatin1(field)); }
};

// Records the rows instead of inspecting the page: it overrides the report's before-print hook and
// keeps a copy of the dataset at each data band. Rows pile up over successive prints, so a test
// that prints twice clears lignes in between.
class TVttEquipeEnregistre : public TDataModulePrintVttEquipe {
public:
    std::vector<TLigne> lignes;
    // Gives the first row of that team, so a team printed in two competitions needs a loop over
    // lignes instead. The pointer goes into the vector and is dead after the next clear() or
    // print.
    const TLigne *equipe(const QString &nom) const
    {
        // Rows are compared on the printed EQUIPE text, not on the team's id.
        for (const TLigne &l : lignes)
            if (l["EQUIPE"] == nom)
                return &l;
        // A team left off the print gives null, which the tests assert on before reading a field.
        return nullptr;
    }

protected:
    void reportBeforePrint(TReportComponent &component) override
    {
        // The base handler goes first, so the row is read after anything it does to the component
        // or the data.
        TDataModulePrintVttEquipe::reportBeforePrint(component);
        // The hook is called for other components too; without this filter the same record would
        // be stored again for them.
        if (component.name != QLatin1String("MasterData1"))
            return;
        TLigne l;
        // The values are copied now because the dataset moves on to other records while the report
        // is prepared.
        for (const QString &f : ClientDataSetData.fields())
            l.champs.insert(f, ClientDataSetData.asString(f));
        lignes.push_back(l);
    }
};

class VttEquipePrintsTest : public VttEquipeDatabaseTest {
protected:
    TVttEquipeEnregistre m;

    void SetUp() override
    {
        VttEquipeDatabaseTest::SetUp();
        auProgramme();
        installShippedReports();
    }
    void TearDown() override
    {
        // The flag lives in the global session. Resetting it here rather than at the end of the
        // test covers a test that stops early on a failed ASSERT, which would otherwise leave
        // debug places to the next one.
        igSession.mode_debug = false;
        // topLevelWidgets() returns its list by value, so closing a dialog does not disturb the
        // loop.
        for (QWidget *w : QApplication::topLevelWidgets())
            if (qobject_cast<QPrintPreviewDialog *>(w))
                w->close();
        // Pending events run while the fixture is still whole, before the base class tears it
        // down.
        QApplication::processEvents();
        VttEquipeDatabaseTest::TearDown();
    }
    // Every member of the team in memory, as the entry window leaves them.
    void equipe(int id, const std::function<void(rInscription &)> &change)
    {
        // An id that matches no entry changes nothing and reports nothing; the expectations on the
        // rows are what would show it.
        for (int i = 0; i < inscriptions->count(); ++i)
            if (inscriptions->item(i)->data.equipe.id == id)
                change(inscriptions->item(i)->data);
    }
};

TEST_F(VttEquipePrintsTest, InputSheetLeavesOutATeamWithAStateAndPlacesTeamsWithoutItemFirst)
{
    // Only Bleue gets an order and a reference time, so Rouge shows what the sheet prints without
    // them. 10000 reads as mmsscc: 1 min 00 sec 00.
    equipe(bleue, [](rInscription &d) {
        vttEquipeOf(d).ordre_de_passage = 3;
        vttEquipeOf(d).reference = 10000;
    });
    m.printVttEquipeSaisie(*inscriptions, C, E, EMPTY_INT_ID);
    // Two rows for two teams, not one per member: the members are joined in MEMBRES.
    ASSERT_EQ(m.lignes.size(), 2u);
    const TLigne *b = m.equipe(QStringLiteral("Bleue"));
    ASSERT_TRUE(b);
    EXPECT_EQ((*b)["ORDRE"], QStringLiteral("3"));
    // The order is padded to five digits before the team's name, so that a text sort follows the
    // numbers. A team without an order gets 99999 and comes after those that have one.
    EXPECT_EQ((*b)["SORT_X"], QStringLiteral("00003Bleue"));
    // The middle part is the competition and the event at eight digits each, 00000012 and
    // 00000034, followed by the day as yyyymmdd.
    EXPECT_EQ((*b)["GROUP_X"], QStringLiteral("000") + QStringLiteral("0000001200000034") + QStringLiteral("20250514"));
    EXPECT_TRUE((*b)["JOURNEE"].startsWith(QStringLiteral("14/05/2025 - "))) << qPrintable((*b)["JOURNEE"]);
    EXPECT_FALSE((*b)["JOURNEE"].contains(QStringLiteral("--:--")));
    EXPECT_EQ((*b)["MEMBRES"], QStringLiteral("NOMB1 Prénom, NOMB2 Prénom"));
    EXPECT_EQ((*b)["REFERENCE"], QStringLiteral("1 min 00 sec 00 ct"));
    const TLigne *r = m.equipe(QStringLiteral("Rouge"));
    ASSERT_TRUE(r);
    EXPECT_EQ((*r)["ORDRE"], QString());
    EXPECT_EQ((*r)["SORT_X"], QStringLiteral("99999Rouge"));

    // a team entered in two competitions: one row in each, with its members there
    m.lignes.clear();
    // An empty competition id lifts that filter, so both of Rouge's entries are printed.
    m.printVttEquipeSaisie(*inscriptions, EMPTY_INT_ID, E, EMPTY_INT_ID);
    QStringList rouges;
    for (const TLigne &l : m.lignes)
        if (l["EQUIPE"] == QStringLiteral("Rouge"))
            rouges << l["COMPETITION"] + QStringLiteral(": ") + l["MEMBRES"];
    // Sorted because this check is about who is listed in each competition, not about the order of
    // the rows.
    rouges.sort();
    EXPECT_EQ(rouges, QStringList({QStringLiteral("Benjamins: NOMF1 Prénom, NOMG1 Prénom, NOMG2 Prénom"),
                                   QStringLiteral("Minimes: NOMG3 Prénom")}));

    // a team with a state is off the sheet; a day without programme item prints without times
    equipe(bleue, [](rInscription &d) { vttEquipeOf(d).etat = 6; });
    // Day 2 has no programme item, so the row has no times to show.
    equipe(rouge, [](rInscription &d) { d.journee.numero = 2; });
    m.lignes.clear();
    m.printVttEquipeSaisie(*inscriptions, C, E, EMPTY_INT_ID);
    ASSERT_EQ(m.lignes.size(), 1u);
    EXPECT_EQ(m.lignes[0]["EQUIPE"], QStringLiteral("Rouge"));
    // The leading minus sign comes before any digit in a plain character comparison, which puts
    // this group ahead of those that start with 000.
    EXPECT_TRUE(m.lignes[0]["GROUP_X"].startsWith(QStringLiteral("-9999"))) << qPrintable(m.lignes[0]["GROUP_X"]);
    EXPECT_TRUE(m.lignes[0]["JOURNEE"].endsWith(QStringLiteral(" - --:-- - --:--")))
        << qPrintable(m.lignes[0]["JOURNEE"]);
}

TEST_F(VttEquipePrintsTest, ResultsShowTheReducedTimeFirstAndTheStateAsPlace)
{
    // The time ridden is 12 min 34 sec 56 and the reduced one 12 min 10 sec 00. They differ so
    // that the checks below can tell which column each goes to: performance_2 prints under
    // PERFORMANCE, and performance under PERFORMANCE_2.
    equipe(rouge, [](rInscription &d) {
        vttEquipeOf(d).performance = 123456;
        vttEquipeOf(d).performance_2 = 121000;
        vttEquipeOf(d).place = 3;
        vttEquipeOf(d).exaequo_priorite = 2;
    });
    equipe(bleue, [](rInscription &d) {
        vttEquipeOf(d).performance = 130000;
        vttEquipeOf(d).performance_2 = 130000;
        vttEquipeOf(d).etat = 6;
    });
    m.printVttEquipeResultats(*inscriptions, C, false, E);
    ASSERT_EQ(m.lignes.size(), 2u);
    const TLigne &r = *m.equipe(QStringLiteral("Rouge"));
    EXPECT_EQ(r["PERFORMANCE"], vttEquipe_GetDisplayPerformance(121000, true));
    EXPECT_EQ(r["PERFORMANCE_2"], vttEquipe_GetDisplayPerformance(123456, true));
    EXPECT_TRUE(r["PERFORMANCE"].startsWith(QStringLiteral("12 min 10 sec"))) << qPrintable(r["PERFORMANCE"]);
    EXPECT_EQ(r["PLACE"], QStringLiteral("3."));
    // Two digits of state, then four of place: 00 and 0003. A state of 6 starts with 06 and so
    // follows every team without a state, whatever its place.
    EXPECT_EQ(r["SORT_X"], QStringLiteral("000003"));
    EXPECT_EQ(r["MEMBRES"], QStringLiteral("NOMF1 Prénom, NOMG1 Prénom, NOMG2 Prénom."));
    EXPECT_EQ(r["ASSOS_X"], QString());
    const TLigne &b = *m.equipe(QStringLiteral("Bleue"));
    // no reduction: the time ridden is the time that ranks, both shown under their headings
    EXPECT_EQ(b["PERFORMANCE"], vttEquipe_GetDisplayPerformance(130000, true));
    EXPECT_EQ(b["PERFORMANCE_2"], b["PERFORMANCE"]);
    EXPECT_FALSE(b["PLACE"].isEmpty());
    // The final point belongs to a numeric place such as "3."; the text of a state has none.
    EXPECT_FALSE(b["PLACE"].endsWith(QLatin1Char('.'))) << qPrintable(b["PLACE"]);
    EXPECT_TRUE(b["SORT_X"].startsWith(QStringLiteral("06")));

    // a team without a place comes after the placed ones
    equipe(bleue, [](rInscription &d) {
        vttEquipeOf(d).etat = 0;
        vttEquipeOf(d).place = 0;
    });
    m.lignes.clear();
    m.printVttEquipeResultats(*inscriptions, C, false, E);
    // Place 0 means not placed and sorts as 9999: 009999 falls after 000003 and still before 06.
    EXPECT_EQ((*m.equipe(QStringLiteral("Bleue")))["SORT_X"], QStringLiteral("009999"));
    EXPECT_EQ((*m.equipe(QStringLiteral("Bleue")))["PLACE"], QString());

    // In debug mode, with the third argument true, the tie priority set above follows the place in
    // brackets, "3.[2]", and ASSOS_X is filled where the first print left it empty.
    igSession.mode_debug = true;
    m.lignes.clear();
    m.printVttEquipeResultats(*inscriptions, C, true, E);
    EXPECT_EQ((*m.equipe(QStringLiteral("Rouge")))["PLACE"], QStringLiteral("3.[2]"));
    EXPECT_FALSE((*m.equipe(QStringLiteral("Rouge")))["ASSOS_X"].isEmpty());
}

TEST_F(VttEquipePrintsTest, ProgrammeItemsWithoutKindAndTheMoments)
{
    // The print below takes no list, so the moment has to be stored through the programme first.
    ASSERT_NE(TVttEquipeProgrammePrevisionnel::create()->addMoments(
                  QStringLiteral("Briefing"), TDateTime::fromDate(QDate(2025, 5, 14)), 8, 30, 8, 45),
              nullptr);
    m.printVttEquipeProgrammePrevisionnel();
    // The two programme items plus the moment.
    ASSERT_EQ(m.lignes.size(), 3u);
    QStringList types, descriptions;
    for (const TLigne &l : m.lignes) {
        // operator[] would return an empty string for an absent field too, so only has() can prove
        // that the column is not there.
        EXPECT_FALSE(l.has("EPREUVE"));
        EXPECT_EQ(l["GROUP_X"], QStringLiteral("20250514"));
        types << l["TYPE"];
        // Joining both fields gives the row's label without having to know which of the two its
        // type fills.
        descriptions << l["DESCRIPTION"] + l["MOMENT"];
    }
    EXPECT_EQ(types, QStringList({QStringLiteral("1"), QStringLiteral("0"), QStringLiteral("0")}));
    // Checked before the sort below, since it is the 8:30 start that puts the moment first; the
    // order of the other two rows is left open.
    EXPECT_EQ(descriptions.first(), QStringLiteral("Briefing"));
    EXPECT_EQ(m.lignes[0]["DEBUT"], QStringLiteral("8:30"));
    descriptions.sort();
    EXPECT_EQ(descriptions,
              QStringList({QStringLiteral("Benjamins"), QStringLiteral("Briefing"), QStringLiteral("Minimes")}));
}

TEST_F(VttEquipePrintsTest, TheResultsPdf)
{
    equipe(rouge, [](rInscription &d) {
        // One value in both times means no reduction: 21523 is 2 min 15 sec 23.
        vttEquipeOf(d).performance = vttEquipeOf(d).performance_2 = 21523;
        vttEquipeOf(d).place = 1;
    });
    m.printVttEquipeResultats(*inscriptions, C, false, E);
    const QString pdf = testDataFolder() + QStringLiteral("/vtt-equipe.pdf");
    ASSERT_TRUE(exportPreparedReportToPdf(m.report.preparedPages(), pdf));
    QProcess p;
    // The final "-" sends the text to standard output, where it is read back; -layout keeps the
    // columns of a row on one line. The tool must be on the path.
    p.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
    // Also false when the program could not be started, so a machine without pdftotext fails here
    // rather than on the texts.
    ASSERT_TRUE(p.waitForFinished(60000));
    const QString texte = QString::fromUtf8(p.readAllStandardOutput());
    for (const QString &s : {QStringLiteral("Rouge"), QStringLiteral("NOMF1 Prénom"), QStringLiteral("2 min 15 sec"),
                             QStringLiteral("Résultats VTT équipe")})
        EXPECT_TRUE(texte.contains(s)) << qPrintable(s) << "\n" << texte.toStdString();
}

} // namespace
