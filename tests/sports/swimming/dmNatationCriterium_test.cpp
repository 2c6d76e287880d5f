// The Criterium swimming prints: the points tables in two parts, the heats
// performances with their relays, the results by level with each team's ten
// swims, the non-starters after them, and what a missing template leaves.

#include "core/uConstantes.h"
#include "core/uDialogService.h"
#include "core/uTools.h"
#include "model/uCurrentChampionnatTools.h"
#include "printing/engine/ReportPrepared.h"
#include "rules/uEpreuvesParametres.h"
#include "sports/swimming/NatationPrintsFixture.h"
#include "sports/swimming/dmNatationCriterium.h"
#include "sports/swimming/rules/NatationTablesFixture.h"
#include "sports/swimming/rules/rgNatationCalculCouloirs.h"
#include "sports/swimming/rules/rgNatationCriteriumResultats.h"
#include "sports/swimming/rules/rgNatationGet.h"
#include "sports/swimming/rules/rgNatationTablesFichier.h"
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

// Checks the Criterium swimming prints at two levels: the rows the print module puts in its
// dataset, read column by column, and the text of the prepared pages, read back from a PDF. Tests
// add swims to an in-memory list, let the module fill or prepare a print, then compare. Student
// numbers come from a counter, so the names expected in a test depend on the order in which its
// swims are added. Templates are deleted along the way to see what a print does without them.
QStringList column(TMemDataset &ds, const char *field)
{
    return natationColonne(ds, field);
}

// The text follows the order of the pages, so comparing two positions in it tells which part
// prints first.
QString pdfText(const TPreparedReport &pages)
{
    return natationPdfTexte(pages);
}

// Two individual tables and one relay table, the order 100 among them.
const char *const TABLES = R"(# test
[table]
libelle=Benjamines - Filles
genre=F
values=B1
identifiant=BF
secondaires=B
ordre=12
100:01480;03500;03850;02940;11290;23300
95:01500;03600;03900;03000;11500;23500
1:02480;10610;10420;04910;20150;53130
[table]
libelle=Table cent
genre=G
values=X
identifiant=X
secondaires=
ordre=100
50:01000;01000;01000;01000;01000;01000
[table]
libelle=Relais 2 F
genre=
values=2F
identifiant=2F
secondaires=
ordre=103
100:05550;04780
1:13160;11970
)";

class NatationCriteriumPrintTest : public TInscriptionsTest {
protected:
    TInscriptionsMemory m;
    TEpreuvesParametres parametres;
    TDataModuleNatationCriterium module;
    // googletest builds a new fixture for each test, so numbering starts again at N1 every time.
    int numec = 0;

    void SetUp() override
    {
        TInscriptionsTest::SetUp();
        championnat(cs_NatationCriterium);
        installShippedReports();
        // m was built before SetUp created the championship, so its list takes the championship's
        // data here. The event parameters are initialised last, once that championship is the
        // current one.
        m.l->iChampionnat.data = igCurrentChampionnat.data;
        parametres.initialiseCurrentChampionnat();
    }
    void TearDown() override
    {
        for (QWidget *w : QApplication::topLevelWidgets())
            if (qobject_cast<QPrintPreviewDialog *>(w))
                w->close();
        // The table file names and the loaded points tables are shared by the whole program;
        // without these resets the next test would work on this test's tables.
        resetNatationTablesFichiers();
        igNatationCriteriumCotations.reset();
        TInscriptionsTest::TearDown();
    }
    static void removeTemplate(const QString &name)
    {
        // The deletion has to succeed, or the checks for a missing template would run with the
        // template in place. SetUp installs the reports again for the next test.
        ASSERT_TRUE(QFile::remove(GetCommonAppDataDirectoryReport() + name));
    }
    // One heats swim of a team's student.
    rInscription &swim(int equipe, const char *epreuve, int points, const char *competition = "Collège Elite",
                       int relais = 0, int etat = 0, int motif = 0)
    {
        rInscription &r = m.add(QStringLiteral("N%1").arg(++numec), QStringLiteral("F"), 1, 1, relais);
        r.equipe.id = equipe;
        r.equipe.nom = QStringLiteral("Equipe %1").arg(equipe);
        r.competition.libelle = QString::fromUtf8(competition);
        r.epreuve.libelle = QLatin1String(epreuve);
        r.eleve.association.nom = QStringLiteral("AS du lac");
        r.eleve.association.ville = QStringLiteral("Rennes");
        r.eleve.etablissement.nom = QStringLiteral("Collège du lac");
        natationOf(r).serie.cotation.points = points;
        // Each swim gets its own time, which ties a printed time to its swimmer: N17 swims 1017.
        natationOf(r).serie.perf = 1000 + numec;
        natationOf(r).serie.etat = etat;
        natationOf(r).serie.motif = motif;
        return r;
    }
    // A complete team; its relays have the members given.
    void team(int equipe, int points, const char *competition, int medley = 4, int freestyle = 4)
    {
        // Eight individual swims over six events, the 25m pap being swum three times. With the
        // default relays of four, a team adds sixteen entries.
        for (const char *e :
             {"25m pap", "50m dos", "50m brasse", "50m NL", "200m NL", "100m 4 nages", "25m pap", "25m pap"})
            swim(equipe, e, points, competition);
        // The relay number is built from the team: team 2 has medley relay 21 and freestyle relay
        // 22, so relays of different teams stay apart.
        for (int i = 0; i < medley; ++i)
            swim(equipe, "4x25m 4 nages", points, competition, equipe * 10 + 1);
        for (int i = 0; i < freestyle; ++i)
            swim(equipe, "4x25m NL", points, competition, equipe * 10 + 2);
    }
};

TEST_F(NatationCriteriumPrintTest, PointsTablesInTwoParts)
{
    natationTablesFichiers().criterium = writeTablesFile(QStringLiteral("criterium.txt"), QString::fromUtf8(TABLES));
    // Dropping the loaded tables makes the next use read the file just written.
    igNatationCriteriumCotations.reset();

    // Only the table of order 12 belongs to the individual part; its three points lines make the
    // three rows.
    EXPECT_EQ(module.fillCotations(false), 3);
    TMemDataset &ds = module.ClientDataSetData;
    EXPECT_EQ(column(ds, "TITLE"), (QStringList{"Benjamines - Filles", "Benjamines - Filles", "Benjamines - Filles"}));
    // The sort key is 100 less the points, padded to three digits: 100 gives 000, 95 gives 005 and
    // 1 gives 099. Sorted as text, the best score comes first.
    EXPECT_EQ(column(ds, "POINT_X"), (QStringList{"000", "005", "099"}));
    EXPECT_EQ(column(ds, "POINT"), (QStringList{"100", "95", "1"}));
    EXPECT_EQ(column(ds, "PERF_6"), (QStringList{performancesBddToDisplay(23300), performancesBddToDisplay(23500),
                                                 performancesBddToDisplay(53130)}));
    // the order-100 table is the relays' part only, with the two relay times
    EXPECT_EQ(module.fillCotations(true), 3);
    // Orders 100 and 103 both fall in the relay part: one line from the first table and two from
    // the second. The individual rows of the previous fill are gone.
    EXPECT_EQ(column(ds, "TITLE"), (QStringList{"Table cent", "Relais 2 F", "Relais 2 F"}));
    EXPECT_EQ(column(ds, "PERF_2").last(), performancesBddToDisplay(11970));
    // The relay dataset has no third time column at all, even though the order-100 table lists six
    // times per line.
    EXPECT_EQ(ds.fieldIndex(QStringLiteral("PERF_3")), -1);

    // The samples put grey on multiples of five, with 0 as the exception.
    for (auto [points, grey] : {std::pair{0, false}, {1, false}, {5, true}, {95, true}, {99, false}, {100, true}})
        EXPECT_EQ(natationCriteriumCotationLineColor(points) == QColor(230, 230, 230), grey) << points;

    ASSERT_TRUE(module.prepareCotations());
    const QString both = pdfText(module.report.preparedPages());
    EXPECT_LT(both.indexOf(QStringLiteral("Benjamines - Filles")), both.indexOf(QStringLiteral("Relais 2 F")))
        << both.toStdString();

    // a part without its template is left out; none at all opens nothing
    removeTemplate(NATATION_CRITERIUM_COTATIONS_RELAIS_PRINT_FILENAME);
    ASSERT_TRUE(module.prepareCotations());
    const QString individuel = pdfText(module.report.preparedPages());
    EXPECT_TRUE(individuel.contains(QStringLiteral("Benjamines - Filles")));
    EXPECT_FALSE(individuel.contains(QStringLiteral("Relais 2 F")));
    removeTemplate(NATATION_CRITERIUM_COTATIONS_PRINT_FILENAME);
    // Both templates are gone now, so this call adds two messages and printCotations two more.
    // With the one from the print that lacked only the relay part, that makes five.
    EXPECT_FALSE(module.prepareCotations());
    EXPECT_EQ(module.printCotations(), nullptr);
    // one short message per missing part and print
    EXPECT_EQ(dialogs.messages, QStringList(1 + 2 + 2, missingTemplateMessage()));
}

TEST_F(NatationCriteriumPrintTest, PerformancesRowsAndKeys)
{
    rInscription &a = swim(0, "50m dos", 42, "Collège Elite");
    natationOf(a).serie.place = 1;
    swim(0, "50m dos", 0, "Collège Elite", 0, NATATION_ETAT_NON_PARTANT); // no row
    // swim() always sets a time, so it is cleared afterwards to get a swim with neither time nor
    // state.
    natationOf(swim(0, "50m dos", 0, "Collège Elite")).serie.perf = 0;    // no time, no state: no row
    rInscription &d = swim(0, "50m dos", 30, "Collège Elite", 0, NATATION_ETAT_DISQUALIFIE, 1);
    // A qualification on top of the disqualification: the state column must show both, joined by "
    // - ".
    natationOf(d).serie.qualifie = 1;
    for (int i = 0; i < 4; ++i) {
        rInscription &r = swim(0, "4x25m NL", 55, "Collège Elite", 7);
        r.competition.id = 2;
        r.epreuve.id = 120; // an event id of three digits keeps its own group
        natationOf(r).serie.perf = 6000;
        natationOf(r).serie.place = 1;
    }
    // Eight entries less the non-starter and the swim without a time leave six rows; -9999 for
    // competition and event takes them all. The group key is the two ids padded to ten digits
    // each, so event 120 of competition 2 ends in 0000000120.
    EXPECT_EQ(module.fillPerformances(*m.l, -9999, -9999, parametres), 6);
    TMemDataset &ds = module.ClientDataSetData;
    const QString dsq =
        qualifiedFinalesToStr(1) + QStringLiteral(" - ") + printEtatEtMotif(NATATION_ETAT_DISQUALIFIE, 1);
    // individual rows first (competition 1), the state last
    EXPECT_EQ(column(ds, "COMPET_X"),
              (QStringList{"00000000010000000001", "00000000010000000001", "00000000020000000120",
                           "00000000020000000120", "00000000020000000120", "00000000020000000120"}));
    EXPECT_EQ(column(ds, "ETAT_X").mid(0, 2), (QStringList{"0000", "0002"}));
    EXPECT_EQ(column(ds, "ETAT").mid(0, 2), (QStringList{QString(), dsq}));
    // The disqualified swimmer was entered with 30 points but prints 1, while the placed one keeps
    // 42.
    EXPECT_EQ(column(ds, "POINTS").mid(0, 2), (QStringList{"42 pts", "1 pts"}));
    EXPECT_EQ(column(ds, "PLACE").mid(0, 2), (QStringList{"1.", QString()}));
    EXPECT_EQ(column(ds, "RELAIS").mid(0, 2), (QStringList{"EMPTY", "EMPTY"}));
    // the relay: four rows of one relay, its values in the relay fields only
    EXPECT_EQ(column(ds, "RELAIS_X").mid(2), QStringList(4, QStringLiteral("7")));
    EXPECT_EQ(column(ds, "RELAIS").mid(2), QStringList(4, QStringLiteral("Relais 77")));
    EXPECT_EQ(column(ds, "RELAIS_POINTS").mid(2), QStringList(4, QStringLiteral("55 pts")));
    EXPECT_EQ(column(ds, "RELAIS_PLACE").mid(2), QStringList(4, QStringLiteral("1.")));
    EXPECT_EQ(column(ds, "RELAIS_PERFORMANCE").mid(2), QStringList(4, performancesBddToDisplay(6000)));
    EXPECT_EQ(column(ds, "POINTS").mid(2), QStringList(4, QString()));
    EXPECT_EQ(column(ds, "PERFORMANCE").mid(2), QStringList(4, QString()));
    // Four swims were added before the relay, so its first member is N5, even though two of those
    // four give no row.
    EXPECT_TRUE(column(ds, "ELEVE")[2].endsWith(QStringLiteral(" - NOMN5 PN5")))
        << column(ds, "ELEVE")[2].toStdString();
    // one competition and event
    EXPECT_EQ(module.fillPerformances(*m.l, 2, 120, parametres), 4);
    // Event 1 exists, but only in competition 1: both ids must match the same entry.
    EXPECT_EQ(module.fillPerformances(*m.l, 2, 1, parametres), 0);

    ASSERT_TRUE(module.preparePerformances(*m.l, -9999, -9999, parametres, true));
    const QString text = pdfText(module.report.preparedPages());
    for (const char *expected : {"Relais 77", "NOMN1 PN1", "55 pts", "DSQ"})
        EXPECT_TRUE(text.contains(QString::fromUtf8(expected))) << expected << "\n" << text.toStdString();
}

TEST_F(NatationCriteriumPrintTest, ResultsByLevelThenNonStarters)
{
    // The numbers expected below follow from this order. Team 1 takes N1 to N16. Team 2 takes N17
    // to N24 for its individual swims, N25 to N29 for the medley and N30 to N33 for the freestyle.
    // Teams 3 and 4 take sixteen each, up to N65, which leaves N66 for team 5.
    team(1, 10, "Lycée promotionnel");
    team(2, 20, "Collège Elite", 5, 4); // a relay of five swimmers
    team(3, 5, "Collège Elite");
    team(4, 7, "Collège promotionnel");
    swim(5, "25m pap", 99, "Lycée Elite"); // an incomplete team: unranked, after the ranked ones of its level
    TRgNatationCriteriumResultats resultats;
    resultats.calculateResultats(*m.l);

    EXPECT_EQ(module.fillResultats(resultats), 5);
    TMemDataset &ds = module.ClientDataSetData;
    EXPECT_EQ(column(ds, "NIVEAU"), (QStringList{"COLLEGE ELITE", "COLLEGE ELITE", "COLLEGE PROMOTIONNEL",
                                                 "LYCEE ELITE", "LYCEE PROMOTIONNEL"}));
    // The levels are ordered by this number and not by their names, and two teams of one level
    // share it.
    EXPECT_EQ(column(ds, "NIVEAU_X"), (QStringList{"0", "0", "1", "2", "3"}));
    EXPECT_EQ(column(ds, "EQUIPE"),
              (QStringList{"Equipe 2", "Equipe 3", "Equipe 4", "Equipe 5 (incomplète)", "Equipe 1"}));
    // The place restarts at 001 within each level. The incomplete team's key starts with 9, so as
    // text it sorts behind any ranked team of its level.
    EXPECT_EQ(column(ds, "EQUIPE_X"), (QStringList{"001", "002", "001", "99999900Equipe 5", "001"}));
    EXPECT_EQ(column(ds, "EQUIPE_PLACE").at(3), QStringLiteral("N.C"));
    // An unranked team still shows the points it has, here those of its single swim.
    EXPECT_EQ(column(ds, "EQUIPE_PTS").at(3), QStringLiteral("99 pts"));
    EXPECT_EQ(column(ds, "G1_25M_PAP").at(3), QStringLiteral("NOMN66 PN66"));
    EXPECT_EQ(column(ds, "EQUIPE_PLACE").first(), QStringLiteral("1."));
    // Ten swims of 20 points: eight individual ones and each relay counted once. The team's
    // seventeen entries do not add up one by one.
    EXPECT_EQ(column(ds, "EQUIPE_PTS").first(), QStringLiteral("200 pts"));
    EXPECT_EQ(column(ds, "EQUIPE_VILLE").first(), QStringLiteral("Rennes"));
    ds.first();
    EXPECT_EQ(ds.asString(QStringLiteral("G1_25M_PAP")), QStringLiteral("NOMN17 PN17"));
    EXPECT_EQ(ds.asString(QStringLiteral("G1_25M_PAP_ID")), QStringLiteral("N17 - Collège du lac"));
    EXPECT_EQ(ds.asString(QStringLiteral("G1_25M_PAP_DTL")),
              QStringLiteral("Collège Elite - 25m pap - 20 pts - ") + performancesBddToDisplay(1017));
    EXPECT_TRUE(ds.asString(QStringLiteral("G1_25M_PAP_DTL_2")).isEmpty());
    // relay 1 has five swimmers: four lines; relay 2 lists its own members
    EXPECT_EQ(ds.asString(QStringLiteral("G3_1_1_DTL")), QStringLiteral("Collège Elite - 4x25m 4 nages"));
    EXPECT_TRUE(ds.asString(QStringLiteral("G3_1_1_DTL_2")).endsWith(QStringLiteral(" - Relais 21")));
    EXPECT_TRUE(ds.asString(QStringLiteral("G3_2_1_DTL_2")).endsWith(QStringLiteral(" - Relais 22")));
    EXPECT_EQ(ds.asString(QStringLiteral("G3_1_4")), QStringLiteral("NOMN28 PN28 (F) - N28 - Collège du lac"));
    EXPECT_EQ(ds.asString(QStringLiteral("G3_2_1")), QStringLiteral("NOMN30 PN30 (F) - N30 - Collège du lac"));
    for (const char *empty : {"G3_1_1_ID", "G3_1_2_DTL", "G3_2_4_DTL_2"})
        EXPECT_TRUE(ds.asString(QLatin1String(empty)).isEmpty()) << empty;

    // no non-starter: the results alone
    ASSERT_TRUE(module.prepareResultats(*m.l, resultats, false));
    // Kept as the reference for the print further down whose non-starters template is missing.
    const int pagesResultats = module.report.preparedPages().pageCount();
    QString text = pdfText(module.report.preparedPages());
    for (const char *expected :
         {"COLLEGE ELITE", "LYCEE PROMOTIONNEL", "Equipe 2", "200 pts", "Relais 21", "Equipe 5 (incomplète)"})
        EXPECT_TRUE(text.contains(QString::fromUtf8(expected))) << expected << "\n" << text.toStdString();
    EXPECT_FALSE(text.contains(QStringLiteral("NON PARTANTS")));

    // a non-starter follows the results; without its template the results print once
    natationOf(m.l->item(0)->data).serie.etat = NATATION_ETAT_NON_PARTANT;
    // Only the list has changed; the results were not calculated again. The teams come from the
    // earlier calculation, the non-starters from the list as it stands now.
    ASSERT_TRUE(module.prepareResultats(*m.l, resultats, false));
    text = pdfText(module.report.preparedPages());
    EXPECT_LT(text.indexOf(QStringLiteral("Equipe 2")), text.indexOf(QStringLiteral("NON PARTANTS")));
    removeTemplate(NATATION_CRITERIUM_NON_PARTANTS_PRINT_FILENAME);
    ASSERT_TRUE(module.prepareResultats(*m.l, resultats, false));
    // The same page count as the results alone shows that the missing part neither adds pages nor
    // makes the results print a second time.
    EXPECT_EQ(module.report.preparedPages().pageCount(), pagesResultats);
    removeTemplate(NATATION_CRITERIUM_RESULTATS_PRINT_FILENAME);
    EXPECT_FALSE(module.prepareResultats(*m.l, resultats, false));
    EXPECT_EQ(module.printResultats(*m.l, resultats, false), nullptr);
}

// Swims of no team make no team: the print says why and what to do rather than show pages of titles, and
// the non-starters still print.
TEST_F(NatationCriteriumPrintTest, NoTeamIsSaidAndTheNonStartersStillPrint)
{
    // Team 0 stands for no team, so the calculation below finds a swimmer but nothing to rank.
    swim(0, "50m dos", 20, "Collège Promotionnel");
    TRgNatationCriteriumResultats resultats;
    resultats.calculateResultats(*m.l);
    dialogs.messages.clear();
    EXPECT_FALSE(module.prepareResultats(*m.l, resultats, false));
    EXPECT_EQ(module.printResultats(*m.l, resultats, false), nullptr);
    // prepareResultats and printResultats each leave this one message, hence two in all.
    ASSERT_EQ(dialogs.messages, QStringList(2, natationCriteriumSansEquipe(resultats)))
        << "no second message saying there is nothing";
    EXPECT_TRUE(dialogs.messages[0].contains(QStringLiteral("le nageur inscrit n'a pas d'équipe")));

    swim(0, "50m brasse", 0, "Collège Promotionnel", 0, NATATION_ETAT_NON_PARTANT);
    // The entry added above calls for a new calculation; the earlier object was made without it.
    TRgNatationCriteriumResultats avecNonPartant;
    avecNonPartant.calculateResultats(*m.l);
    dialogs.messages.clear();
    ASSERT_TRUE(module.prepareResultats(*m.l, avecNonPartant, false));
    // The missing team is still reported once, although the print itself now succeeds.
    EXPECT_EQ(dialogs.messages.size(), 1);
    const QString text = pdfText(module.report.preparedPages());
    EXPECT_TRUE(text.contains(QStringLiteral("Collège Promotionnel - 50m brasse - NON PARTANTS")))
        << text.toStdString();
    // Results pages write the level in capitals, so its absence shows that only the non-starters
    // were printed.
    EXPECT_FALSE(text.contains(QStringLiteral("COLLEGE PROMOTIONNEL"))) << text.toStdString();
}

TEST_F(NatationCriteriumPrintTest, NonStartersByRound)
{
    rInscription &a = swim(0, "50m dos", 0);
    natationOf(a).serie.etat = NATATION_ETAT_NON_PARTANT;
    natationOf(a).finale_A.etat = NATATION_ETAT_NON_PARTANT;
    natationOf(a).finale_B.etat = NATATION_ETAT_NON_PARTANT;
    a.common.dossard = 12;
    natationOf(swim(0, "50m dos", 0)).serie.etat = NATATION_ETAT_DISQUALIFIE; // not a non-starter
    rInscription &r = swim(0, "4x25m NL", 0, "Collège Elite", 7, NATATION_ETAT_NON_PARTANT);
    r.relais.nom = QStringLiteral("Les dauphins");
    rInscription &orphan = swim(0, "4x25m NL", 0, "Collège Elite", 0, NATATION_ETAT_NON_PARTANT);
    orphan.competition.is_relais = true; // a relay event swimmer outside any relay
    // One row per missed round: three for the first swimmer and one for the relay's. The
    // disqualified swimmer and the relay event swimmer outside a relay give none.
    EXPECT_EQ(module.fillNonPartants(*m.l, false), 4);
    TMemDataset &ds = module.ClientDataSetData;
    // The rounds sort as heats, final B, then final A, whatever the order in which the states were
    // set.
    EXPECT_EQ(column(ds, "TOUR_X"), (QStringList{"00", "00", "01", "02"}));
    EXPECT_EQ(column(ds, "TOUR").mid(2), (QStringList{getCurrentChampionnatTour(NATATION_TOUR_FINALE_B),
                                                      getCurrentChampionnatTour(NATATION_TOUR_FINALE_A)}));
    // the relay's event sorts first ("4x25m NL" before "50m dos")
    EXPECT_EQ(column(ds, "ELEVE"), (QStringList{"NOMN3 PN3", "NOMN1 PN1", "NOMN1 PN1", "NOMN1 PN1"}));
    EXPECT_EQ(column(ds, "RELAIS"), (QStringList{"RELAIS : Les dauphins", QString(), QString(), QString()}));
    EXPECT_EQ(column(ds, "RELAIS_X")[0], QStringLiteral("00000007"));
    const QString np = getNatationEtat(NATATION_ETAT_NON_PARTANT, true);
    EXPECT_EQ(column(ds, "RELAIS_ETAT")[0], np);
    // The relay's row carries its state in the relay field checked above and leaves this one
    // empty, so the state appears once per row.
    EXPECT_EQ(column(ds, "ETAT"), (QStringList{QString(), np, np, np}));
    EXPECT_EQ(column(ds, "DOSSARD"), (QStringList{QString(), "12", "12", "12"}));
    EXPECT_EQ(column(ds, "COMPETITION")[1], QStringLiteral("Collège Elite - 50m dos - NON PARTANTS"));
    EXPECT_EQ(column(ds, "COMPETITION_X")[1], QStringLiteral("01Collège Elite150m dos1"));
    EXPECT_TRUE(column(ds, "PLACE").join(QString()).isEmpty());
}

} // namespace
