// Rankings: relays as one row per round, rounds in order, states after the
// placed, manual timing outdoors, points, record flags and the refusals.

#include "printing/dmClassement.h"

#include "core/uSession.h"
#include "model/uSportHooks.h"
#include "printing/engine/ReportPrepared.h"
#include "rules/uEpreuvesParametres.h"
#include "sports/swimming/rules/rgNatationRules.h"
#include "sports/swimming/rules/uNatationInscription.h"
#include "support/InscriptionsFixture.h"
#include "support/SportKinds.h"
#include "support/SportsLectures.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QPrintPreviewDialog>
#include <QProcess>

namespace {

// Closes the preview windows a print may have left open. The widget list is a copy, so closing a
// window while looping does not change what is being looped over.
void closeClassementPreviews()
{
    for (QWidget *w : QApplication::topLevelWidgets())
        if (qobject_cast<QPrintPreviewDialog *>(w))
            w->close();
    // Lets the events posted by the closing run now, before TearDown goes on to take the rules
    // away.
    QApplication::processEvents();
}

// Base of the ranking tests. They fill the inherited entry list, call prepareClassement and then
// read the rows it left in the module's dataset, so an assertion always concerns the latest
// prepare.
class ClassementTest : public TInscriptionsTest, public TInscriptionsMemory {
protected:
    // A reference to the object dataModuleClassement() returns, not a copy: what a test prepares
    // or prints is read back through this same m.
    TDataModuleClassement &m = dataModuleClassement();

    void SetUp() override
    {
        TInscriptionsTest::SetUp();
        installShippedReportsFrom(testSourceDir() + QStringLiteral("/../Reports"));
        // the print asks each kind's rules, as the program registers them
        registerSportsRules(sportHooks());
        // The hooks are shared with the code under test, so they must be filled before a test
        // prepares a ranking. A test that needs other rules replaces an entry after this point.
        registerNatationRules(sportHooks());
    }
    void TearDown() override
    {
        // Previews go first, while the rules and the base fixture are still in place. The hooks
        // are then emptied so that rules set by one test, such as TTimedRules, do not reach the
        // next; SetUp registers them again.
        closeClassementPreviews();
        sportHooks().clear();
        TInscriptionsTest::TearDown();
    }
    // Gives one field from all the rows, in dataset order. Comparing the whole list therefore
    // checks the number of rows, their order and their values in one go.
    QStringList column(const QString &field) const
    {
        QStringList out;
        const TMemDataset &ds = m.ClientDataSetMain;
        for (const auto &row : ds.rows())
            out << row.at(ds.fieldIndex(field)).toString();
        return out;
    }
    // Adds an entry in competition 1 without an event and fills its heat. Place 0 means unplaced,
    // state 0 means none and relay 0 means no relay. The result refers to the added entry, and the
    // tests finish setting it before adding the next one.
    rInscription &swimmer(const QString &numec, int place, int perf, int etat = 0, int relais = 0)
    {
        rInscription &r = add(numec, QStringLiteral("G"), 1, EMPTY_INT_ID, relais);
        natationOf(r).serie.place = place;
        natationOf(r).serie.perf = perf;
        natationOf(r).serie.etat = etat;
        // Set on each entry, relay or not, so that the relay test's members count as a correct
        // relay.
        r.relais.is_correct_relais = RELAIS_CORRECT;
        return r;
    }
};

// Four members who share relay 7 and a team, each with a heat and a final, must give two rows and
// not eight.
TEST_F(ClassementTest, ARelayIsOneRowPerRoundWithItsMembers)
{
    kind(cs_Natation);
    for (int i = 1; i <= 4; ++i) {
        rInscription &r = swimmer(QStringLiteral("R%1").arg(i), 1, 23456, 0, 7);
        r.equipe.nom = QStringLiteral("ASA 1");
        // The final gets another place than the heat, 2 against 1, so that the two rows can be
        // told apart below.
        natationOf(r).finale_A.place = 2;
        natationOf(r).finale_A.perf = 23000;
    }
    // The identifiers are competition, event and round; EMPTY_INT_ID leaves each one unrestricted,
    // so both rounds come out. The null pointer means a ranking without records.
    ASSERT_TRUE(m.prepareClassement(*l, EMPTY_INT_ID, EMPTY_INT_ID, EMPTY_INT_ID, nullptr));
    EXPECT_EQ(m.ClientDataSetMain.recordCount(), 2);
    EXPECT_EQ(column(QStringLiteral("RELAIS")).first(), QStringLiteral("Relais 7  (équipe : ASA 1)"));
    // Four members joined by semicolons give three separators.
    EXPECT_EQ(column(QStringLiteral("RELAIS_ELEVES")).first().count(QLatin1Char(';')), 3);
    // A relay's place has its own column. The individual place and pupil columns stay empty on
    // both rows, as the next two checks require.
    EXPECT_EQ(column(QStringLiteral("RELAIS_PLACE")), (QStringList{QStringLiteral("1."), QStringLiteral("2.")}));
    EXPECT_EQ(column(QStringLiteral("PLACE")), (QStringList{QString(), QString()}));
    EXPECT_EQ(column(QStringLiteral("ELEVE")), (QStringList{QString(), QString()}));
}

TEST_F(ClassementTest, RoundsInOrderAndStatesAfterThePlaced)
{
    kind(cs_Natation);
    // A swims the heat and both finals, which gives three of the seven rows expected below.
    rInscription &a = swimmer(QStringLiteral("A"), 1, 3012);
    natationOf(a).finale_A.place = 1;
    natationOf(a).finale_A.perf = 3001;
    natationOf(a).finale_B.place = 1;
    natationOf(a).finale_B.perf = 3100;
    // D has the quickest heat time, 2900, but state 2 and no place. It must still come last, which
    // shows that the state outweighs the time.
    rInscription &dsq = swimmer(QStringLiteral("D"), 0, 2900, 2);
    natationOf(dsq).serie.motif = 1;
    swimmer(QStringLiteral("B"), 2, 3100);
    swimmer(QStringLiteral("Z"), 0, 0); // no place, no state: not in the round
    // a time of ten minutes and more ranks after shorter ones
    swimmer(QStringLiteral("L"), 3, 100000);
    // K is added after L at the same place 3, so the expected order K, L can't come from
    // insertion. It also needs a numeric comparison: 95000 is below 100000, while as text "100000"
    // would sort first.
    swimmer(QStringLiteral("K"), 3, 95000);
    ASSERT_TRUE(m.prepareClassement(*l, EMPTY_INT_ID, EMPTY_INT_ID, EMPTY_INT_ID, nullptr));
    // Five heat rows (A, B, K, L, D), then one row for each of A's finals. Z adds none.
    EXPECT_EQ(column(QStringLiteral("TOUR_X")), (QStringList{"0", "0", "0", "0", "0", "1", "2"}));
    EXPECT_EQ(column(QStringLiteral("NUMEC")).mid(0, 5), (QStringList{"A", "B", "K", "L", "D"}));
    // Index 4 is D, the last heat row. Its state text opens a parenthesis after DSQ because a
    // reason, motif 1, was stored.
    const QString etat = column(QStringLiteral("ETAT"))[4];
    EXPECT_TRUE(etat.startsWith(QStringLiteral("DSQ("))) << etat.toStdString();
    EXPECT_EQ(column(QStringLiteral("PLACE"))[4], QString());
    // The stored 2900 is not printed for a disqualified swimmer.
    EXPECT_EQ(column(QStringLiteral("PERF"))[4], QString());
    // No points were set on the entry, and the column still reads as zero points instead of being
    // blank.
    EXPECT_EQ(column(QStringLiteral("POINT"))[0], QStringLiteral("0 pts"));
    EXPECT_EQ(column(QStringLiteral("IS_RECORDS")), QStringList(7, QStringLiteral("0")));

    // one round only
    ASSERT_TRUE(m.prepareClassement(*l, EMPTY_INT_ID, EMPTY_INT_ID, 2, nullptr));
    // Round 2 keeps a single row, one of A's finals; the heat would have given five.
    EXPECT_EQ(column(QStringLiteral("NUMEC")), QStringList{QStringLiteral("A")});
}

// The stored 734 must print as 754, that is 734 plus 20 hundredths, and the record flag must be
// judged on that corrected time.
TEST_F(ClassementTest, OutdoorManualTimingPrintsTwentyHundredthsSlowerWithTheWind)
{
    championnat(cs_AthlePleinAir_CJ); // manual timing unless the championship says otherwise
    epreuve(1, QStringLiteral("Benjamins"), 2, QStringLiteral("50m"), QStringLiteral("Vitesse"));
    kind(cs_AthlePleinAir_CJ);
    rInscription &r = add(QStringLiteral("A"), QStringLiteral("G"), 1, 2);
    r.competition.libelle = QStringLiteral("Benjamins");
    r.epreuve.libelle = QStringLiteral("50m");
    r.groupes = QStringLiteral("Vitesse");
    r.tours.serie.place = 1;
    r.tours.serie.performance = 734;
    r.tours.serie.points = 12;
    r.tours.serie.anemometrie = QStringLiteral("+1.2");
    // The parameters are initialised after the championship and its event have been declared,
    // because the lookup of competition 1, event 2 is dereferenced at once.
    TEpreuvesParametres parametres;
    parametres.initialiseCurrentChampionnat();
    // 750 lies between the raw 734 and the corrected 754. A comparison with the raw time would
    // wrongly flag a record, so this value tells the two apart.
    parametres.getCompetition(1, 2)->parametres.records.value = 750;
    ASSERT_TRUE(m.prepareClassement(*l, 1, 2, 1, &parametres));
    EXPECT_EQ(column(QStringLiteral("PERF")).first(), QStringLiteral("7\" 54"));
    EXPECT_EQ(column(QStringLiteral("VENT")).first(), QStringLiteral("+1.2"));
    EXPECT_EQ(column(QStringLiteral("VENT_LIB")).first(), QStringLiteral("Vent"));
    EXPECT_EQ(column(QStringLiteral("POINT")).first(), QStringLiteral("12 pts"));
    // 7"54 once corrected does not beat a record of 7"50
    EXPECT_EQ(column(QStringLiteral("IS_RECORDS")).first(), QStringLiteral("0"));
    // Now 754 is under the record of 760, and the flag turns to 1. The ranking has to be prepared
    // again for the change to show in the rows.
    parametres.getCompetition(1, 2)->parametres.records.value = 760;
    ASSERT_TRUE(m.prepareClassement(*l, 1, 2, 1, &parametres));
    EXPECT_EQ(column(QStringLiteral("IS_RECORDS")).first(), QStringLiteral("1"));
    // a heat whose wind nobody read heads no wind
    r.tours.serie.anemometrie.clear();
    // The entry in the list was changed through r, so a new prepare is enough to see it. Both the
    // wind and its label must disappear.
    ASSERT_TRUE(m.prepareClassement(*l, 1, 2, 1, &parametres));
    EXPECT_EQ(column(QStringLiteral("VENT")).first(), QString());
    EXPECT_EQ(column(QStringLiteral("VENT_LIB")).first(), QString());
}

TEST_F(ClassementTest, GymnasticsHasNoRecordAndCrossCountryIsRefused)
{
    kind(cs_GymnastiqueElite);
    rInscription &r = add(QStringLiteral("G1"), QStringLiteral("F"), 1, 2);
    r.tours.serie.place = 1;
    r.tours.serie.performance = 1450;
    // Without record parameters gymnastics is accepted; the same kind is refused when they are
    // passed, as RecordsAreRefusedByNameToAKindWithoutThem checks.
    ASSERT_TRUE(m.prepareClassement(*l, EMPTY_INT_ID, EMPTY_INT_ID, 1, nullptr));
    EXPECT_EQ(column(QStringLiteral("IS_RECORDS")), QStringList{QStringLiteral("0")});
    // A gymnastics mark is printed as a decimal number, 1450 giving 14.50, and not as a time.
    EXPECT_EQ(column(QStringLiteral("PERF")), QStringList{QStringLiteral("14.50")});

    kind(cs_Cross);
    // A refusal shows in two ways: prepareClassement returns false and a message is left in the
    // dialogs.
    EXPECT_FALSE(m.prepareClassement(*l, EMPTY_INT_ID, EMPTY_INT_ID, 1, nullptr));
    EXPECT_EQ(dialogs.messages.last(), QStringLiteral("Impression non gérée pour le CROSS"));
}

// The print with records of a row of a kind whose performances are no records,
// or of a kind no sport registered, is refused by the kind's name, not raised.
TEST_F(ClassementTest, RecordsAreRefusedByNameToAKindWithoutThem)
{
    // Left uninitialised on purpose of the case: passing a non-null pointer is what asks for
    // records.
    TEpreuvesParametres parametres;
    // 912 is a value for which no rules are registered, so the message must fall back on the name
    // for an unknown kind.
    const struct {
        eChampionnatSports kind;
        const char *nom;
    } cases[] = {{cs_GymnastiqueElite, "Gymnastique Elite femme"},
                 {eChampionnatSports(912), "Type de championnat inconnu"}};
    for (const auto &c : cases) {
        kind(c.kind);
        rInscription &r = add(QStringLiteral("G1"), QStringLiteral("F"), 1, 2);
        r.tours.serie.place = 1;
        // Messages pile up over the loop, so the count is taken before the call and must grow by
        // exactly one.
        const qsizetype avant = dialogs.messages.size();
        EXPECT_FALSE(m.prepareClassement(*l, EMPTY_INT_ID, EMPTY_INT_ID, 1, &parametres));
        EXPECT_EQ(dialogs.messages.size(), avant + 1) << "one message, no error besides";
        EXPECT_EQ(dialogs.messages.last(),
                  QStringLiteral("Le classement avec records n'est pas disponible pour le type de championnat \"") +
                      QString::fromUtf8(c.nom) + QStringLiteral("\"."));
    }
}

TEST_F(ClassementTest, EachEventIsTitledAndAnEntryWithoutEventUnderItsCompetition)
{
    // Each case pairs the events to enter with the titles to find: an entry without event is
    // titled "C1" alone, events 5 and 6 give "C1 - E5" and "C1 - E6".
    const struct {
        eChampionnatSports kind;
        QVector<int> epreuves;
        QStringList titres;
    } cases[] = {
        {cs_Natation, {EMPTY_INT_ID}, {QStringLiteral("C1")}},
        {cs_NatationPromotionnel, {5, 6}, {QStringLiteral("C1 - E5"), QStringLiteral("C1 - E6")}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(int(c.kind));
        // The fixture lives through the whole loop, so the previous case's entries must be removed
        // by hand.
        l->list.clear();
        kind(c.kind);
        for (int ep : c.epreuves) {
            rInscription &r = add(QStringLiteral("N%1").arg(ep), QStringLiteral("G"), 1, ep);
            natationOf(r).serie.place = 1;
            natationOf(r).serie.perf = 3012;
        }
        ASSERT_TRUE(m.prepareClassement(*l, EMPTY_INT_ID, EMPTY_INT_ID, 1, nullptr));
        // prepareClassement fills the dataset, and prepareReport then lays it out into pages. The
        // texts can be read only after both.
        ASSERT_TRUE(m.report.prepareReport());
        const QStringList texts = m.report.preparedPages().texts();
        for (const QString &titre : c.titres)
            EXPECT_TRUE(texts.contains(titre)) << texts.join(QLatin1Char('|')).toStdString();
        // the championship of this fixture has no level: no empty "Niveau :"
        for (const QString &t : texts)
            EXPECT_FALSE(t.startsWith(QStringLiteral("Niveau :"))) << t.toStdString();
        // No text may be reported as too large for its place in the template.
        EXPECT_TRUE(m.report.preparedPages().overflows.isEmpty());
    }
}

// Follows a ranking through to paper: print, export to PDF, then extract the text with the
// external pdftotext, which must be installed for the test to pass.
TEST_F(ClassementTest, PrintedRankingReadsBack)
{
    kind(cs_Natation);
    // The accented name checks that non-ASCII letters survive the template, the PDF and the
    // extraction.
    swimmer(QStringLiteral("A"), 1, 3012).eleve.nom = QStringLiteral("Quéré");
    m.printClassement(*l, EMPTY_INT_ID, EMPTY_INT_ID, 1, nullptr);
    const QString pdf = QDir(testDataFolder()).filePath(QStringLiteral("classement.pdf"));
    ASSERT_TRUE(exportPreparedReportToPdf(m.report.preparedPages(), pdf));
    QProcess text;
    text.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
    // Also false when the program could not be started, so a missing pdftotext fails here and not
    // in the text checks.
    ASSERT_TRUE(text.waitForFinished(60000));
    const QString out = QString::fromUtf8(text.readAllStandardOutput());
    for (const char *expected : {"Quéré PA", "30\" 12", "1."})
        EXPECT_TRUE(out.contains(QString::fromUtf8(expected))) << expected << "\n" << out.toStdString();

    // Removes the template SetUp installed. The messages are cleared too, so that the list
    // compared below holds the missing template's message and nothing else.
    QFile::remove(GetCommonAppDataDirectoryReport() + COMMON_CLASSEMENT_PRINT_FILENAME);
    dialogs.messages.clear();
    m.printClassement(*l, EMPTY_INT_ID, EMPTY_INT_ID, 1, nullptr);
    EXPECT_EQ(dialogs.messages, QStringList{missingTemplateMessage(COMMON_CLASSEMENT_PRINT_FILENAME)});
}

} // namespace

namespace {

// Uses no fixture and reads the templates straight from the source tree. The nine names listed and
// two for each of the five bib sizes make 19 files.
TEST(ShippedReports, EveryTemplateOfTheParticipantsBibsAndRankingsLoads)
{
    const QString folder = testSourceDir() + QStringLiteral("/../Reports/");
    QStringList names = {QStringLiteral("cc_classement.fr3"),
                         QStringLiteral("cc_participants.fr3"),
                         QStringLiteral("cc_participants_assos.fr3"),
                         QStringLiteral("cc_participants_equipes.fr3"),
                         QStringLiteral("cc_participants_relais.fr3"),
                         QStringLiteral("cc_associations_sportives.fr3"),
                         QStringLiteral("cc_participations.fr3"),
                         QStringLiteral("cc_participants_association_sportive.fr3"),
                         QStringLiteral("cc_participants_etablissement.fr3")};
    for (int n : {2, 4, 6, 8, 14}) {
        names << QStringLiteral("dossard_x%1.fr3").arg(n) << QStringLiteral("dossard_x%1_escalade.fr3").arg(n);
    }
    for (const QString &name : names) {
        // A new report for each file keeps one template's content out of the next. EXPECT lets the
        // loop go on, so one run names all the templates that fail.
        TfrxReport report;
        EXPECT_TRUE(report.loadFromFile(folder + name))
            << name.toStdString() << " " << report.lastError().toStdString();
    }
    // the bib templates with a bar code hold the picture of its code; those without do not
    TfrxReport with, without;
    // These loads are asserted, since a report that failed to load would make the missing picture
    // below look correct.
    ASSERT_TRUE(with.loadFromFile(folder + QStringLiteral("dossard_x4.fr3")));
    ASSERT_TRUE(without.loadFromFile(folder + QStringLiteral("dossard_x4_escalade.fr3")));
    EXPECT_NE(with.findComponent(QStringLiteral("PictureQRCode_L")), nullptr);
    EXPECT_EQ(without.findComponent(QStringLiteral("PictureQRCode_L")), nullptr);
}

} // namespace

namespace {

// A kind's rules alone decide how its ranking reads: the print names no sport.
class TTimedRules : public ISportRules {
public:
    // Asks for ranking by performance, which is what decides between two entries at the same
    // place.
    TClassementProfil classementProfil() const override
    {
        TClassementProfil p;
        p.rangParPerformance = true;
        return p;
    }
    // Declares the mark a time, so a smaller value ranks first.
    TMarque marque(const rInscription &) const override { return {nm_Temps, false}; }
    // The "t=" prefix is easy to recognise: finding it in the PERF column proves the text came
    // from these rules.
    QString performanceText(const rInscription &, int nPerf, const QString &) const override
    {
        return QStringLiteral("t=%1").arg(nPerf);
    }
    // Ignores the state and adds 40, so 2 stored points must print as 42.
    int pointsApresEtat(int, int nPoints) const override { return nPoints + 40; }
};

TEST_F(ClassementTest, AKindsRulesDecideItsRanking)
{
    // Replaces what SetUp registered for this kind. It must come before prepareClassement and
    // lasts until TearDown clears the hooks.
    sportHooks().rules.set(cs_Escalade, std::make_shared<const TTimedRules>());
    kind(cs_Escalade);
    // A is added first with the slower time and both get place 1, so the expected order B, A can
    // come neither from insertion nor from the place.
    for (const auto &[numec, perf] : {std::pair{"A", 500}, std::pair{"B", 400}}) {
        rInscription &r = add(QString::fromUtf8(numec), QStringLiteral("G"), 1, 2);
        r.tours.serie.place = 1;
        r.tours.serie.performance = perf;
        r.tours.serie.points = 2;
    }
    ASSERT_TRUE(m.prepareClassement(*l, EMPTY_INT_ID, EMPTY_INT_ID, 1, nullptr));
    // at the same place, a time ranks the shorter first
    EXPECT_EQ(column(QStringLiteral("NUMEC")), (QStringList{"B", "A"}));
    EXPECT_EQ(column(QStringLiteral("PERF")), (QStringList{"t=400", "t=500"}));
    EXPECT_EQ(column(QStringLiteral("POINT")), (QStringList{"42 pts", "42 pts"}));
}

// Checks how a state changes the printed points under the rules SetUp registered: the athletics
// kinds listed drop to 1 point, whatever was stored, while gymnastics keeps its 7.
TEST_F(ClassementTest, PointsAfterEachKindsStateRule)
{
    const struct {
        eChampionnatSports kind;
        int etat, points;
        const char *expected;
    } cases[] = {
        {cs_AthleIndoor, 0, 25, "25 pts"},
        {cs_AthleIndoor, PARTICIPANT_ETAT_ABANDON, 25, "1 pts"},
        {cs_AthleIndoorTriathlon_BM, PARTICIPANT_ETAT_DISQUALIFIE, 9, "1 pts"},
        {cs_AthlePleinAir_BM, PARTICIPANT_ETAT_NON_CLASSE, 9, "1 pts"},
        {cs_GymnastiqueElite, PARTICIPANT_ETAT_ABANDON, 7, "7 pts"}, // gymnastics keeps its stored points
    };
    for (const auto &c : cases) {
        // Without this the POINT column would still hold the earlier cases' entries, and the
        // comparison with a single value would fail.
        l->list.clear();
        kind(c.kind);
        rInscription &r = add(QStringLiteral("A"), QStringLiteral("G"), 1, 2);
        // An entry with a state has no place; it is ranked through its state alone.
        r.tours.serie.place = c.etat == 0 ? 1 : 0;
        r.tours.serie.etat = c.etat;
        r.tours.serie.points = c.points;
        ASSERT_TRUE(m.prepareClassement(*l, EMPTY_INT_ID, EMPTY_INT_ID, 1, nullptr))
            << int(c.kind) << dialogs.messages.join(QLatin1Char('|')).toStdString();
        EXPECT_EQ(column(QStringLiteral("POINT")), QStringList{QString::fromUtf8(c.expected)}) << int(c.kind);
    }
}

} // namespace
