// The timetable and competitions-list prints: the rows of the timetable
// (call-room and heat times of athletics, rounds without heats, moments
// before or after the events of their rank, a relay with its members) read
// back from the PDF by pdftotext; the competitions list's order and entries;
// the messages of missing templates.

#include "core/aCompetitionsParametres.h"
#include "core/uDialogService.h"
#include "core/uTools.h"
#include "model/uChampionnatsParametres.h"
#include "printing/dmPrintCompetitions.h"
#include "printing/dmPrintProgrammePrevisionnel.h"
#include "rules/uProgrammePrevisionnel.h"
#include "support/InscriptionsFixture.h"
#include "support/SportKinds.h"
#include "support/TestHelpers.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QPrintPreviewDialog>
#include <QProcess>
#include <gtest/gtest.h>

namespace {

// Puts each time on 14 May 2025, the day the moment and the first competition day below also fall
// on.
TDateTime at(int h, int m)
{
    return TDateTime::fromDateTime(QDateTime(QDate(2025, 5, 14), QTime(h, m)));
}

// Puts a fresh copy of a source-tree template in the report folder. The old file goes first
// because QFile::copy does not overwrite. ASSERT_TRUE needs a void function and leaves only this
// helper, so SetUp carries on after a failed copy.
void installTemplate(const QString &name)
{
    QDir().mkpath(GetCommonAppDataDirectoryReport());
    QFile::remove(GetCommonAppDataDirectoryReport() + name);
    ASSERT_TRUE(
        QFile::copy(testSourceDir() + QStringLiteral("/../Reports/") + name, GetCommonAppDataDirectoryReport() + name));
}

// Prepares the report, exports it and lets pdftotext write to standard output ("-"). With -layout
// the words keep their place on the page. A failed preparation or export gives an empty string, on
// which the callers' contains checks fail.
QString pdfText(TfrxReport &report)
{
    const QString pdf = QDir(testDataFolder()).filePath(QStringLiteral("programme.pdf"));
    if (!report.prepareReport() || !exportPreparedReportToPdf(report.preparedPages(), pdf))
        return {};
    QProcess text;
    text.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
    text.waitForFinished(60000);
    return QString::fromUtf8(text.readAllStandardOutput());
}

// The values of a field, row by row in the data set's order.
QStringList column(TMemDataset &ds, const QString &field)
{
    // Walks the data set from its first row, so the cursor ends past the last one. Lists taken for
    // several fields line up: the same index is the same row.
    QStringList values;
    for (ds.first(); !ds.eof(); ds.next())
        values << ds.asString(field);
    return values;
}

class PrintProgrammeTest : public TInscriptionsTest {
protected:
    TInscriptionsMemory m;

    void SetUp() override
    {
        TInscriptionsTest::SetUp();
        installTemplate(PROGRAMME_PREVISIONNEL_PRINT_FILENAME);
        installTemplate(COMPETITIONS_PRINT_FILENAME);
    }
    void TearDown() override
    {
        // Previews are top-level windows that outlive the test body, so they are closed here,
        // before the base class tears down.
        for (QWidget *w : QApplication::topLevelWidgets())
            if (qobject_cast<QPrintPreviewDialog *>(w))
                w->close();
        TInscriptionsTest::TearDown();
    }

    // Adds an entry to m and derives the event label from the group: VITESSE gives "50m", SAUTS
    // "Hauteur", RELAIS "4x100m". Other groups, such as the empty one of the swimming test, fall
    // through to "50 NL". The reference lets a caller change the entry further.
    rInscription &entree(const QString &numec, const QString &genre, int competition, int epreuve,
                         const QString &groupe, int serie, int relais = 0)
    {
        rInscription &r = m.add(numec, genre, competition, epreuve, relais);
        const QString nom = groupe == QStringLiteral("VITESSE")  ? QStringLiteral("50m")
                            : groupe == QStringLiteral("SAUTS")  ? QStringLiteral("Hauteur")
                            : groupe == QStringLiteral("RELAIS") ? QStringLiteral("4x100m")
                                                                 : QStringLiteral("50 NL");
        r.competition.libelle = QStringLiteral("Benjamins");
        r.epreuve.libelle = nom;
        r.tours.serie.serie = serie;
        // A heat of 0 means the entry is not placed in one yet, so it gets no lane either.
        r.tours.serie.couloir = serie > 0 ? 3 : 0;
        r.groupes = groupe;
        return r;
    }
};

TEST_F(PrintProgrammeTest, AthleticsCallRoomAndHeatTimesRoundsWithoutHeatsAndARelay)
{
    championnat(cs_AthlePleinAir_BM);
    // the event parameters read the labels of the database
    epreuve(1, QStringLiteral("Benjamins"), 10, QStringLiteral("50m"), QStringLiteral("VITESSE"));
    epreuve(2, QStringLiteral("Benjamins"), 20, QStringLiteral("Hauteur"), QStringLiteral("SAUTS"));
    epreuve(3, QStringLiteral("Benjamins"), 30, QStringLiteral("4x100m"), QStringLiteral("RELAIS"));
    m.kind(cs_AthlePleinAir_BM);
    // The sprint and the relay get 0 rounds and the jump 1. This goes with the start times below,
    // which differ in their fourth argument: 1 for the sprint, 2 for the jump.
    setCompetitionParametre(QStringLiteral("S1"), 1, 10, COMP_PARAM_NOMBRE_TOURS, QStringLiteral("0"));
    setCompetitionParametre(QStringLiteral("S1"), 2, 20, COMP_PARAM_NOMBRE_TOURS, QStringLiteral("1"));
    setCompetitionParametre(QStringLiteral("S1"), 3, 30, COMP_PARAM_NOMBRE_TOURS, QStringLiteral("0"));
    entree(QStringLiteral("A"), QStringLiteral("G"), 1, 10, QStringLiteral("VITESSE"), 1);
    entree(QStringLiteral("B"), QStringLiteral("G"), 2, 20, QStringLiteral("SAUTS"), 0); // no group yet
    // Four members share event 30, heat 1 and relay 7, which is what makes them one relay.
    // Alternating genders show that the members' text takes each letter from its own entry.
    for (auto [numec, genre] : {std::pair{"R1", "G"}, {"R2", "F"}, {"R3", "G"}, {"R4", "F"}})
        entree(QLatin1String(numec), QLatin1String(genre), 3, 30, QStringLiteral("RELAIS"), 1, 7);
    auto p = TProgrammePrevisionnel::createWithInscription(m.l.get());
    p->setDateHeureDebut(1, 10, 1, 1, 1, 1, at(10, 0));
    p->setDateHeureDebut(2, 20, 1, 2, 1, 1, at(15, 0)); // the jump final
    p->setJury(2, 20, 1, 2, 1, 1, QStringLiteral("JURY B"));

    TDataModulePrintProgrammePrevisionnel dm;
    ASSERT_TRUE(dm.prepare(*p, true));
    // The jump entry has heat 0. In athletics that row reads "Aucun Groupe"; the swimming test
    // below gets "Aucune Série" for the same situation.
    const QStringList series = column(dm.ClientDataSetData, QStringLiteral("SERIE"));
    EXPECT_TRUE(series.contains(QStringLiteral("Aucun Groupe"))) << series.join(QLatin1Char('|'));
    const QStringList membres = column(dm.ClientDataSetData, QStringLiteral("RELAIS_MEMBRES"));
    EXPECT_TRUE(membres.contains(QStringLiteral("NOMR1 PR1 (G), NOMR2 PR2 (F), NOMR3 PR3 (G), NOMR4 PR4 (F)")))
        << membres.join(QLatin1Char('|'));
    // one row for the relay, not one per member
    EXPECT_EQ(column(dm.ClientDataSetData, QStringLiteral("RELAIS_NOM")).count(QStringLiteral("Relais 7")), 1);

    const QString text = pdfText(dm.report);
    // The sprint starts at 10:00 and its call room opens twenty minutes earlier, at 09:40. The
    // jump is introduced by "Concours" instead of "Série" and carries the jury set above.
    for (const char *expected : {"Chambre d'appel à 09:40", "Série à 10:00", "Concours à 15:00 - Jury : JURY B",
                                 "Aucun Groupe", "NOMA PA", "Relais 7"})
        EXPECT_TRUE(text.contains(QString::fromUtf8(expected))) << expected << "\n" << text.toStdString();
    // no call room before the jump final
    const QString finale = text.mid(text.indexOf(QStringLiteral("Concours à 15:00")) - 60, 60);
    EXPECT_FALSE(finale.contains(QStringLiteral("Chambre"))) << finale.toStdString();
}

TEST_F(PrintProgrammeTest, AMomentPrintsBeforeOrAfterTheEventsOfItsRank)
{
    m.kind(cs_Natation);
    entree(QStringLiteral("A"), QStringLiteral("G"), 1, 10, QString(), 0); // a round without heats
    auto p = TProgrammePrevisionnel::createWithInscription(m.l.get());
    // The last argument is the rank. The round gets 3 and so does the moment below, so rank alone
    // cannot order them and the championship parameter has to decide.
    p->setRang(1, 10, 1, 1, 1, EMPTY_INT_ID, 3);
    recProgramePrevisionnelMoment moment;
    moment.id = EMPTY_VALUE;
    moment.structureNumec = EMPTY_VALUE;
    moment.description = QStringLiteral("Pause déjeuner");
    moment.rang = 3;
    // Written as year, month, day, hours, minutes, seconds: 20250514120000 comes back in
    // MOMENT_DATE as 14/05/2025 12:00:00.
    moment.date_heure_debut = QStringLiteral("20250514120000");
    TProgrammePrevisionnel::insertOrUpdateMoment(moment, p.get());
    for (const char *avant : {"1", "0"}) {
        // Set before prepare, which builds the rows in the order the parameter asks for. "1" puts
        // the moment first, so MOMENT_FLAG reads 1, 0; "0" puts it after the round and gives 0, 1.
        // Each pass uses a new module.
        setCurrentChampionnatParametre(CHP_PARAM_PP_MOMENT_AVANT_EPREUVE, QLatin1String(avant));
        TDataModulePrintProgrammePrevisionnel dm;
        ASSERT_TRUE(dm.prepare(*p, false));
        const QStringList flags = column(dm.ClientDataSetData, QStringLiteral("MOMENT_FLAG"));
        EXPECT_EQ(flags, (QLatin1String(avant) == QLatin1String("1") ? QStringList{"1", "0"} : QStringList{"0", "1"}))
            << avant;
        EXPECT_TRUE(column(dm.ClientDataSetData, QStringLiteral("SERIE")).contains(QStringLiteral("Aucune Série")));
        EXPECT_TRUE(column(dm.ClientDataSetData, QStringLiteral("MOMENT_DATE"))
                        .contains(QStringLiteral("14/05/2025 12:00:00")));
    }
}

TEST_F(PrintProgrammeTest, TheCompetitionsListSortsUnscheduledLastAndMarksEmptyDays)
{
    championnat(cs_AthlePleinAir_BM);
    epreuve(1, QStringLiteral("Benjamins"), 101, QStringLiteral("50m"), QStringLiteral("VITESSE"));
    epreuve(2, QStringLiteral("Minimes"), 102, QStringLiteral("Hauteur"), QStringLiteral("SAUTS"));
    paire(1, 101, CAT_B, GENRE_G);
    paire(2, 102, CAT_M, GENRE_G);
    eleve(QStringLiteral("E1"), QStringLiteral("Alpha"), QStringLiteral("A"), GENRE_G);
    inscrire(QStringLiteral("E1"), 2, 102);
    // Only event 102 gets a start time. Event 101 comes first by number, so finding it last in the
    // list proves that the schedule drives the order.
    TCompetitions::setDateDebutBdd(S, 2, 102, at(14, 30));
    // a second day, without place nor entries
    ASSERT_TRUE(insertOrUpdateJournee(2, TDateTime::fromDate(QDate(2025, 5, 15)),
                                      TDateTime::fromDate(QDate(2025, 5, 15)), S, 102, 2, EMPTY_INT_ID));
    TdatamodPrintCompetititons dm;
    ASSERT_TRUE(dm.prepare(S, CHAMPIONNAT, nullptr, nullptr));
    TMemDataset &ds = dm.ClientDataSetCompetitions;
    // Three rows for two events: event 102 has one row per day, and event 101 has a single row.
    // Both rows of 102 show the event's start, even the one for the second day.
    EXPECT_EQ(column(ds, QStringLiteral("DATE")),
              (QStringList{QStringLiteral("Le 14/05/2025 à 14:30:00"), QStringLiteral("Le 14/05/2025 à 14:30:00"),
                           QStringLiteral("Sans horaire pour le moment")}));
    // The one entry counts on the first day. A day without entries shows "-" rather than 0, and so
    // does the unscheduled event.
    EXPECT_EQ(column(ds, QStringLiteral("INSCRITS")),
              (QStringList{QStringLiteral("1"), QStringLiteral("-"), QStringLiteral("-")}));
    // Only the two rows of the scheduled event are compared here and for the place; the third
    // row's day and place are left unchecked.
    EXPECT_EQ(column(ds, QStringLiteral("JOURNEE")).mid(0, 2),
              (QStringList{QStringLiteral("1 : 14/05/2025"), QStringLiteral("2 : 15/05/2025")}));
    EXPECT_EQ(column(ds, QStringLiteral("LIEU")).mid(0, 2),
              (QStringList{QStringLiteral("Stade, 35000 Rennes"), QString()}));
    // The label is built as competition, event, then group. The first row is the Minimes event
    // because it is the scheduled one.
    EXPECT_EQ(column(ds, QStringLiteral("LIBELLE")).first(), QStringLiteral("Minimes : Hauteur - SAUTS"));
    const QString text = pdfText(dm.report);
    EXPECT_TRUE(text.contains(QStringLiteral("Sans horaire pour le moment"))) << text.toStdString();
}

TEST_F(PrintProgrammeTest, MissingTemplatesSayWhichOrNot)
{
    m.kind(cs_Natation);
    // SetUp has just installed both templates, so they must be removed here for prepare to find
    // nothing.
    QFile::remove(GetCommonAppDataDirectoryReport() + PROGRAMME_PREVISIONNEL_PRINT_FILENAME);
    QFile::remove(GetCommonAppDataDirectoryReport() + COMPETITIONS_PRINT_FILENAME);
    auto p = TProgrammePrevisionnel::createWithInscription(m.l.get());
    TDataModulePrintProgrammePrevisionnel programme;
    EXPECT_FALSE(programme.prepare(*p, false));
    TdatamodPrintCompetititons competitions;
    EXPECT_FALSE(competitions.prepare(S, CHAMPIONNAT, nullptr, nullptr));
    // One message per failed prepare, in call order: the timetable's names its template file, the
    // competitions list's does not. The count is asserted first because the lines below index the
    // list.
    ASSERT_EQ(dialogs.messages.size(), 2);
    EXPECT_TRUE(dialogs.messages[0].contains(PROGRAMME_PREVISIONNEL_PRINT_FILENAME));
    EXPECT_EQ(dialogs.messages[1],
              QStringLiteral("Impossible de charger le rapport d'impression.\r\nOpération annulée"));
}

} // namespace
