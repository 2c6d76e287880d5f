// The report framework: formatters, data sets from field lists, the
// championship header on the demo database, templates that are missing or
// malformed, and a small report module printing the sample template of
// tests/printing/data (groups, a hidden band, two templates in one preview,
// page x of y, the PDF read back by pdftotext and pdftoppm).

#include "core/aChampionnatsParametres.h"
#include "core/uDebugLog.h"
#include "core/uKindRegistry.h"
#include "core/uSession.h"
#include "core/uTools.h"
#include "demo/uDemoDatabase.h"
#include "model/uAssociations.h"
#include "model/uCurrentChampionnatTools.h"
#include "printing/dmTools.h"
#include "printing/uSponsors.h"
#include "rules/uEpreuvesParametres.h"
#include "rules/uKindImpressions.h"
#include "support/ChampionnatTest.h"
#include "support/CurrentKind.h"
#include "support/InscriptionsFixture.h"
#include "support/SportKinds.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QPrintPreviewDialog>
#include <QProcess>
#include <gtest/gtest.h>

#include <functional>

namespace {

const QString TOOLS_STRUCTURE = QStringLiteral("S0001");
// The default template name of both installSample and TSampleModule::print, so a test that names
// no template prints the file SetUp installed.
const QString SAMPLE = QStringLiteral("cc_essai.fr3");

QString sampleTemplatePath()
{
    return testSourceDir() + QStringLiteral("/printing/data/") + SAMPLE;
}

// Copies the sample template into the report folder under a name.
void installSample(const QString &name = SAMPLE)
{
    // Creates the folder when needed and removes an earlier copy, because QFile::copy does not
    // overwrite. A second name gives a second template with the same content, as the two-template
    // test uses.
    QDir().mkpath(GetCommonAppDataDirectoryReport());
    QFile::remove(GetCommonAppDataDirectoryReport() + name);
    ASSERT_TRUE(QFile::copy(sampleTemplatePath(), GetCommonAppDataDirectoryReport() + name));
}

// Closes the preview windows left by a test, then runs the pending events so that what closing has
// queued is handled before the rest of the teardown.
void closeFrameworkPreviews()
{
    for (QWidget *w : QApplication::topLevelWidgets())
        if (qobject_cast<QPrintPreviewDialog *>(w))
            w->close();
    QApplication::processEvents();
}

// Counts visible previews only: a dialog that has been closed may still be among the top-level
// widgets and must not count as open.
int openFrameworkPreviews()
{
    int n = 0;
    for (QWidget *w : QApplication::topLevelWidgets())
        if (qobject_cast<QPrintPreviewDialog *>(w) && w->isVisible())
            ++n;
    return n;
}

} // namespace

// ---------------------------------------------------------------- formatters

TEST(dmToolsFormatters, EveryFormatterWithItsEdgeCases)
{
    // Some formatters depend on the current kind: printTourX gives other keys for swimming in the
    // next test. It is set before the loop runs the lambdas, and the reset at the end keeps it
    // from reaching later tests.
    setCurrentKind(cs_AthlePleinAir_BM);
    // The names ending in X give fixed-width sort keys. Place 3 becomes "00003" and place 0
    // "99999", so the unplaced sort last; 123456 is wider than the padding and stays whole. A
    // performance of 1234 gives "000001234" ascending and 999999999 - 1234 = "999998765"
    // descending, which turns the text order round.
    const struct {
        const char *call;
        std::function<QString()> f;
        const char *expected;
    } cases[] = {
        {"printBonusJury", [] { return printBonusJury(); }, "Bonus Jury"},
        {"firstChars 5/5", [] { return firstChars(QStringLiteral("Alpha"), 5); }, "Alpha"},
        {"firstChars 6/5", [] { return firstChars(QStringLiteral("Alphab"), 5); }, "Alpha..."},
        {"firstChars short", [] { return firstChars(QStringLiteral("Al"), 5); }, "Al"},
        {"printEleveIdentifiant licence", [] { return printEleveIdentifiant("N1", "L9"); }, "L9"},
        {"printEleveIdentifiant numec", [] { return printEleveIdentifiant("N1", ""); }, "N1"},
        {"printEleveAndIdentifiant", [] { return printEleveAndIdentifiant("N1", "Noël", "Zoé", ""); }, "N1 - Noël Zoé"},
        {"printEleveAndIdentifiant none", [] { return printEleveAndIdentifiant("", "Noël", "Zoé", ""); }, "Noël Zoé"},
        {"printEleve", [] { return printEleve("Noël", "Dupré", "Zoé"); }, "Noël Zoé"},
        {"printAssociationSportive grouped", [] { return printAssociationSportive("AS", "Nom", "Brest", true, false); },
         "Brest"},
        {"printAssociationSportive", [] { return printAssociationSportive("AS", "Nom", "Brest", false, false); },
         "AS - Nom, Brest"},
        {"printAssociationSportive break", [] { return printAssociationSportive("AS", "Nom", "Brest", false, true); },
         "AS - Nom\r\nBrest"},
        {"printAssociationSportive no city", [] { return printAssociationSportive("AS", "Nom", "", false, true); },
         "AS - Nom"},
        {"printGroupAssociationSportive", [] { return printGroupAssociationSportive("AS", "Nom", "Brest"); },
         "AS - Nom, Brest"},
        {"printGroupAssociationSportive empty", [] { return printGroupAssociationSportive("", "Nom", ""); }, "Nom, "},
        {"printRecGroupAssociationSportive",
         [] {
             // Only the three parts the text uses are filled; the result must equal that of
             // printGroupAssociationSportive called with the same strings.
             rAssociation a;
             a.sigle = QStringLiteral("AS");
             a.nom = QStringLiteral("Nom");
             a.ville = QStringLiteral("Brest");
             return printRecGroupAssociationSportive(a);
         },
         "AS - Nom, Brest"},
        {"printAssociationSportiveX", [] { return printAssociationSportiveX("AS", "0350001"); }, "AS0350001"},
        {"printEleveVille", [] { return printEleveVille("Rennes", "Brest"); }, "Brest"},
        {"printPlace", [] { return printPlace(3, 0); }, "3."},
        {"printPlace state", [] { return printPlace(3, 2); }, ""},
        {"printPlace 0", [] { return printPlace(0, 0); }, ""},
        {"printPlaceX 0", [] { return printPlaceX(0); }, "99999"},
        {"printPlaceX 3", [] { return printPlaceX(3); }, "00003"},
        {"printPlaceX wide", [] { return printPlaceX(123456); }, "123456"},
        {"printRang 0", [] { return printRang(0); }, ""},
        {"printRang", [] { return printRang(12); }, "12"},
        {"printDossard -9999", [] { return printDossard(-9999); }, ""},
        {"printDossard", [] { return printDossard(42); }, "42"},
        {"printNullValue", [] { return printNullValue(0); }, ""},
        {"printPassage 0", [] { return printPassage(0); }, "Aucun"},
        {"printPassage", [] { return printPassage(4); }, "4"},
        {"printPositivePoints 0", [] { return printPositivePoints(0, true); }, ""},
        {"printPositivePoints", [] { return printPositivePoints(12, true); }, "12 pts"},
        {"printPositivePoints bare", [] { return printPositivePoints(12, false); }, "12"},
        {"printPoints accepted 0", [] { return printPoints(0, 3, 3, false); }, "0 pts"},
        {"printPoints accepted 0 short", [] { return printPoints(0, 3, 3, true); }, "0"},
        {"printPoints other state", [] { return printPoints(12, 2, 3, false); }, ""},
        {"printPoints no state", [] { return printPoints(12, 0, 3, false); }, "12 pts"},
        {"printPoints none", [] { return printPoints(0, 0, 3, false); }, ""},
        {"printPerformance", [] { return printPerformance(1234, 0, tp_Chrono); }, "12\" 34"},
        {"printPerformance state", [] { return printPerformance(1234, 1, tp_Chrono); }, ""},
        {"printPerformanceOrEtat state", [] { return printPerformanceOrEtat(1234, 2, tp_Chrono); }, "DSQ"},
        {"printPerformanceOrEtat", [] { return printPerformanceOrEtat(1234, 0, tp_Chrono); }, "12\" 34"},
        {"printPerformanceX ascending", [] { return printPerformanceX(1234, 0, spx_petit_vers_grand); }, "000001234"},
        {"printPerformanceX descending", [] { return printPerformanceX(1234, 0, spx_grand_vers_petit); }, "999998765"},
        {"printPerformanceX state asc", [] { return printPerformanceX(1234, 1, spx_petit_vers_grand); }, "999999999"},
        {"printPerformanceX state desc", [] { return printPerformanceX(1234, 1, spx_grand_vers_petit); }, "000000000"},
        {"printEtat 0", [] { return printEtat(0); }, ""},
        {"printEtat", [] { return printEtat(1); }, "ABD"},
        {"printEtatEtMotif 0", [] { return printEtatEtMotif(0, 3); }, ""},
        {"printEtatX", [] { return printEtatX(2); }, "0002"},
        {"printTour", [] { return printTour(2); }, "Finale"},
        {"printTourX heats", [] { return printTourX(1); }, "01"},
        {"printTourX final", [] { return printTourX(2); }, "02"},
        {"printTourX semi", [] { return printTourX(3); }, "03"},
    };
    // Runs the lambdas one by one. The call text names the failing row, and fromUtf8 is needed
    // because the expected strings hold accented letters.
    for (const auto &c : cases)
        EXPECT_EQ(c.f(), QString::fromUtf8(c.expected)) << c.call;
    resetCurrentChampionnat();
}

TEST(dmToolsFormatters, SwimmingRoundsSortFinalBBeforeFinalA)
{
    // In this kind round 3 is "Finale B" and sorts as "02", ahead of round 2, which becomes "03".
    // The outdoor athletics table above keeps 2 as "02" and 3 as "03".
    setCurrentKind(cs_NatationCriterium);
    EXPECT_EQ(printTourX(1), QStringLiteral("01"));
    EXPECT_EQ(printTourX(3), QStringLiteral("02"));
    EXPECT_EQ(printTourX(2), QStringLiteral("03"));
    EXPECT_EQ(printTour(3), QStringLiteral("Finale B"));
    // State 2 with a reason prints the reason in brackets; only the brackets are checked, not the
    // wording. Reason 0 leaves "DSQ" alone, and state 1 prints "ABD" even when a reason is given.
    EXPECT_EQ(printEtatEtMotif(2, 1).left(4), QStringLiteral("DSQ("));
    EXPECT_TRUE(printEtatEtMotif(2, 1).endsWith(QLatin1Char(')')));
    EXPECT_EQ(printEtatEtMotif(2, 0), QStringLiteral("DSQ"));
    EXPECT_EQ(printEtatEtMotif(1, 1), QStringLiteral("ABD"));
    resetCurrentChampionnat();
}

// ---------------------------------------------------------------- data sets

TEST(dmToolsDataSets, FieldListsDefineTrimmedNamedFields)
{
    TMemDataset ds;
    // One list with the awkward cases together: blanks around names, empty items between
    // semicolons, and CODE_BARRE twice, the second time after a blank. Five fields remain, in the
    // order of their first appearance. QRCODE_L becomes graphic because the last argument names
    // it; CODE_BARRE does so without being listed there.
    initClientDatasetFieldDefs(ds, QStringLiteral("CEJ_X; CEJ ;;TOUR_X;CODE_BARRE; CODE_BARRE;QRCODE_L;;"),
                               QStringLiteral("CEJ_X;TOUR_X"), FIELD_SIZE, {QStringLiteral("QRCODE_L")});
    EXPECT_EQ(ds.fields(), QStringList({"CEJ_X", "CEJ", "TOUR_X", "CODE_BARRE", "QRCODE_L"}));
    EXPECT_EQ(ds.fieldDef(ds.fieldIndex(QStringLiteral("CODE_BARRE"))).kind, fkGraphic);
    EXPECT_EQ(ds.fieldDef(ds.fieldIndex(QStringLiteral("QRCODE_L"))).kind, fkGraphic);
    EXPECT_EQ(ds.fieldDef(ds.fieldIndex(QStringLiteral("CEJ"))).size, 200);
    EXPECT_TRUE(ds.isEmpty());
    // " CODE_BARRE" alone is a text
    initClientDatasetFieldDefs(ds, QStringLiteral("A; CODE_BARRE"), QString());
    // The field is found under its trimmed name, yet its kind follows from the text before
    // trimming, where the blank keeps it from being taken for a bar code.
    EXPECT_EQ(ds.fieldDef(ds.fieldIndex(QStringLiteral("CODE_BARRE"))).kind, fkString);
    // widths as given; longer values are cut; rows sorted on the index, stable for equal keys
    initClientDatasetFieldDefs(ds, QStringLiteral("K_X;V"), QStringLiteral("K_X"), 3);
    const char *rows[][2] = {{"b", "1"}, {"a", "2"}, {"b", "3"}, {"abcdef", "4"}, {"B", "5"}};
    for (const auto &r : rows) {
        ds.append();
        ds.setValue(QStringLiteral("K_X"), QString::fromLatin1(r[0]));
        ds.setValue(QStringLiteral("V"), QString::fromLatin1(r[1]));
        // Setting a field the set does not have is silently ignored. The fill functions and the
        // test with the missing PERF field rely on this.
        ds.setValue(QStringLiteral("ABSENT"), QStringLiteral("ignoré"));
        ds.post();
    }
    // Joins key and value so that equal keys can be told apart. "abcdef" is cut to the width of 3
    // and reads "abc4". B5 was appended last but comes before b1 and b3, which keep the order they
    // were appended in.
    QStringList order;
    for (ds.first(); !ds.eof(); ds.next())
        order << ds.asString(QStringLiteral("K_X")) + ds.asString(QStringLiteral("V"));
    EXPECT_EQ(order, QStringList({"a2", "abc4", "B5", "b1", "b3"})); // reading order: case aside first
}

// ---------------------------------------------------------------- standard fields of an entry

namespace {

// Reads from the row the cursor is on, so callers place it with first() or next() beforehand.
QString field(const TMemDataset &ds, const char *name)
{
    return ds.asString(QLatin1String(name));
}

// A student of "Association A" (Brest), entered on day 3, with the sport
// category "M2" besides his default one.
rInscription &standardEntry(TInscriptionsMemory &m, const QString &numec, int competition, int epreuve, int relais = 0)
{
    // The birth name is set to a value of its own: the checks expect "NOME1 PE1" in ELEVE, so a
    // mix-up of the two names would show. The sport category "M2" must likewise win over the
    // default "B" in ELEVE_CATEGORIES.
    rInscription &r = m.add(numec, QStringLiteral("F"), competition, epreuve, relais, {"B"}, 3);
    r.eleve.nom_patro = QStringLiteral("NAISSANCE");
    r.eleve.association.nom = QStringLiteral("Association A");
    r.eleve.association.ville = QStringLiteral("Brest");
    r.eleve.categories.sports[0] = {7, QStringLiteral("M2"), QStringLiteral("M2"), false};
    r.competition.libelle = QStringLiteral("Cross MG2");
    return r;
}

} // namespace

TEST(dmToolsStandardFields, TheFieldsTheSetHasAreFilledTheOthersSkipped)
{
    TInscriptionsMemory m;
    m.kind(cs_Cross);
    const rInscription &r = standardEntry(m, QStringLiteral("E1"), 5, 51);
    const QString all = QStringLiteral("ASSOCIATION_X;ASSOCIATION;ASSOCIATION_SIGLE;ASSOCIATION_VILLE;COMPETITION_X;"
                                       "COMPETITION;EPREUVE_X;EPREUVE;JOURNEE_X;JOURNEE;ELEVE;ELEVE_CATEGORIES;VILLE");
    // The two flags change only the sort keys. Without byAssociation the association key stays
    // empty. With concat the event key is joined to the competition key: "007" and "---*****E51"
    // give "007---*****E51". The readable fields are the same in all three cases.
    const struct {
        bool byAssociation, concat;
        const char *associationX, *competitionX;
    } cases[] = {
        {false, false, "", "007"},
        {true, false, "ASA", "007"},
        {true, true, "ASA", "007---*****E51"}, // cross-country events have no order of their own
    };
    for (const auto &c : cases) {
        TMemDataset ds;
        initClientDatasetFieldDefs(ds, all, QString());
        ds.append();
        // The fill writes into the row being appended, so it must stand between append and post.
        fillStandardFields(ds, *m.l->item(0), c.byAssociation, c.concat);
        ds.post();
        ds.first();
        // Same order as the field list above, so that a difference points to the field concerned.
        // The day appears twice, as the four-digit key "0003" and as its date.
        const QStringList got = {field(ds, "ASSOCIATION_X"),
                                 field(ds, "ASSOCIATION"),
                                 field(ds, "ASSOCIATION_SIGLE"),
                                 field(ds, "ASSOCIATION_VILLE"),
                                 field(ds, "COMPETITION_X"),
                                 field(ds, "COMPETITION"),
                                 field(ds, "EPREUVE_X"),
                                 field(ds, "EPREUVE"),
                                 field(ds, "JOURNEE_X"),
                                 field(ds, "JOURNEE"),
                                 field(ds, "ELEVE"),
                                 field(ds, "ELEVE_CATEGORIES"),
                                 field(ds, "VILLE")};
        EXPECT_EQ(got, QStringList({QString::fromLatin1(c.associationX), "Association A", "ASA", "Brest",
                                    QString::fromLatin1(c.competitionX), "Cross MG2", "---*****E51", "E51", "0003",
                                    "16/05/2025", "NOME1 PE1", "M2", "Brest"}))
            << c.byAssociation << c.concat;
    }
    // a set with a few of them: the others are not created, and the entry keeps its categories as they were
    TMemDataset few;
    initClientDatasetFieldDefs(few, QStringLiteral("ELEVE;PERF"), QString());
    few.append();
    fillStandardFields(few, *m.l->item(0), true, true);
    few.post();
    few.first();
    EXPECT_EQ(few.fields(), QStringList({"ELEVE", "PERF"}));
    EXPECT_EQ(field(few, "ELEVE"), QStringLiteral("NOME1 PE1"));
    EXPECT_EQ(field(few, "PERF"), QString());
    // r refers to the entry inside the list, so this reads it after the four fills: working out
    // ELEVE_CATEGORIES must not alter the student's own categories.
    EXPECT_EQ(r.eleve.categories.sports[0].libelle, QStringLiteral("M2"));
    resetCurrentChampionnat();
}

TEST(dmToolsStandardFields, ARelayRowMovesItsValuesToTheRelayFields)
{
    TInscriptionsMemory m;
    m.kind(cs_AthlePleinAir_BM);
    standardEntry(m, QStringLiteral("E1"), 5, 51, 8);
    m.add(QStringLiteral("E2"), QStringLiteral("G"), 5, 51, 8);
    standardEntry(m, QStringLiteral("E3"), 6, 61); // an individual event
    // RELAIS_ASSOCIATION_VILLE is left out of the set
    const QString fields =
        QStringLiteral("RELAIS_X;RELAIS;RELAIS_PLACE;RELAIS_PERFORMANCE;RELAIS_QUALIF;RELAIS_POINTS;RELAIS_IS_RECORD;"
                       "RELAIS_ASSOCIATION;RELAIS_ASSOCIATION_SIGLE;RELAIS_MEMBRES;ELEVE;ELEVE_CATEGORIES;PLACE;"
                       "PERFORMANCE;POINTS;ASSOCIATION;ASSOCIATION_SIGLE;ASSOCIATION_VILLE;IS_RECORD;QUALIF");
    TMemDataset ds;
    initClientDatasetFieldDefs(ds, fields, QString());
    // Items 0 and 1 are two members of relay 8, item 2 is an individual entry. Item 1 is skipped
    // because a relay prints one row, filled from one of its members.
    for (int i : {0, 2}) {
        ds.append();
        fillStandardFields(ds, *m.l->item(i), false, false);
        // These stand for the results a print adds itself. They must be set before
        // fillStandardFieldsRelais, which moves what the row already holds; a value set afterwards
        // would stay in the individual field.
        ds.setValue(QStringLiteral("PLACE"), QStringLiteral("1."));
        ds.setValue(QStringLiteral("PERFORMANCE"), QStringLiteral("52\" 30"));
        ds.setValue(QStringLiteral("QUALIF"), QStringLiteral("Q"));
        ds.setValue(QStringLiteral("POINTS"), QStringLiteral("10 pts"));
        ds.setValue(QStringLiteral("IS_RECORD"), QStringLiteral("1"));
        // Takes the whole list besides the entry, because the members' names come from the other
        // entries of the same relay: the row of E1 must name E2 as well.
        fillStandardFieldsRelais(ds, *m.l->item(i), *m.l);
        ds.post();
    }
    ds.first();
    // Competition 5, event 51 and relay 8, five digits each: 00005, 00051, 00008. Padding keeps
    // the text order equal to the numeric order.
    EXPECT_EQ(field(ds, "RELAIS_X"), QStringLiteral("000050005100008"));
    EXPECT_EQ(field(ds, "RELAIS"), QStringLiteral("Relais 8"));
    const QStringList relay = {field(ds, "RELAIS_PLACE"),
                               field(ds, "RELAIS_PERFORMANCE"),
                               field(ds, "RELAIS_QUALIF"),
                               field(ds, "RELAIS_POINTS"),
                               field(ds, "RELAIS_IS_RECORD"),
                               field(ds, "RELAIS_ASSOCIATION"),
                               field(ds, "RELAIS_ASSOCIATION_SIGLE")};
    EXPECT_EQ(relay, QStringList({"1.", "52\" 30", "Q", "10 pts", "1", "Association A", "ASA"}));
    EXPECT_EQ(field(ds, "RELAIS_MEMBRES"), QStringLiteral("NOME1 PE1 (F) NOME2 PE2 (G)"));
    // Moved means emptied at the source, so that a template does not print the same value twice.
    // ASSOCIATION_VILLE is emptied too, although this set has no RELAIS_ASSOCIATION_VILLE to
    // receive it.
    for (const char *f : {"ELEVE", "ELEVE_CATEGORIES", "PLACE", "PERFORMANCE", "POINTS", "ASSOCIATION",
                          "ASSOCIATION_SIGLE", "ASSOCIATION_VILLE", "IS_RECORD", "QUALIF"})
        EXPECT_EQ(field(ds, f), QString()) << f;
    // the individual entry keeps its own values and gets no relay value
    ds.next();
    EXPECT_EQ(field(ds, "ELEVE"), QStringLiteral("NOME3 PE3"));
    EXPECT_EQ(field(ds, "PLACE"), QStringLiteral("1."));
    // Without a relay number the relay fill leaves the row alone: the place stays in PLACE and the
    // relay key stays empty, so the row cannot fall into a relay group.
    EXPECT_EQ(field(ds, "RELAIS_X"), QString());
    EXPECT_EQ(field(ds, "RELAIS_PLACE"), QString());
    resetCurrentChampionnat();
}

// ---------------------------------------------------------------- with a database

namespace {

class dmToolsTest : public TChampionnatTest {
protected:
    // Every test here starts from the demo database, an empty sponsor state and the sample
    // template, but with no championship selected: a test that needs one calls select. igSponsors
    // is global, which is why TearDown resets it again.
    void SetUp() override
    {
        TChampionnatTest::SetUp();
        buildDemoDatabase(5);
        igSponsors.reset();
        installSample();
    }
    void TearDown() override
    {
        closeFrameworkPreviews();
        igSponsors.reset();
        TChampionnatTest::TearDown();
    }
    // Makes a demo championship current. The ASSERT ends only this helper, so a failed selection
    // is recorded but the calling test goes on.
    void select(int id) { ASSERT_TRUE(igCurrentChampionnat.setSelectedChampionnat(id, TOOLS_STRUCTURE)); }
    QString header(const QString &field, const TMemDataset &ds) const
    {
        // Reading needs the cursor on the first row, and first() moves it, so the constness is
        // cast away. A header set holds a single row, so nothing is lost by moving.
        auto &d = const_cast<TMemDataset &>(ds);
        d.first();
        return d.asString(field);
    }
};

// A report module as the print issues write them: the sample template, one data set.
class TSampleModule : public TReportDataModule {
public:
    // The name is the one the template's references use. The set is registered once and by
    // address, so the member must live as long as the report; loadPart then refills the same
    // object for each part.
    TSampleModule() { report.registerDataSet(QStringLiteral("frxDBDatasetData"), &ClientDataSetData); }
    TMemDataset ClientDataSetData;
    QString hiddenAssos; // the group header of that association is hidden
    // Called by each loadPart once the fields are defined, so it may append rows at once. It may
    // also define the fields anew, as the debug log test does, or give other rows at each call.
    std::function<void()> fillRows;

    // The template is loaded first: when that fails, neither the header nor the rows are touched
    // and fillRows is not called. The fields must be defined before the rows are added, and the
    // index on ASSOS_X then PLACE_X keeps each association's rows together for the group bands.
    bool loadPart(const QString &name)
    {
        if (!loadPrintTemplate(name, true, true))
            return false;
        createAndFillChampionnatHeader(ClientDataSetHeader);
        initClientDatasetFieldDefs(ClientDataSetData, QStringLiteral("ASSOS_X;ASSOS;PLACE_X;PLACE;ELEVE;PERF"),
                                   QStringLiteral("ASSOS_X;PLACE_X"));
        if (fillRows)
            fillRows();
        return true;
    }
    // Gives nullptr when the template cannot be loaded, in which case no preview is attempted;
    // otherwise the result is that of displayReport.
    QPrintPreviewDialog *print(const QString &name = SAMPLE)
    {
        if (!loadPart(name))
            return nullptr;
        return displayReport(report);
    }

protected:
    void reportBeforePrint(TReportComponent &c) override
    {
        // Runs before each component prints, while the data set stands on the row being printed.
        // The visibility is set again each time, true or false, so hiding one association's header
        // does not carry over to the next. The base class still gets every component.
        if (c.name == QLatin1String("GroupHeaderAssos"))
            c.visible = ClientDataSetData.asString(QStringLiteral("ASSOS")) != hiddenAssos;
        TReportDataModule::reportBeforePrint(c);
    }
};

// Fills both the sort keys and the texts. "ASA Rennes", place 1, time 1234 gives the keys "ASA"
// and "00001" and the texts "1." and 12" 34. The index reorders the rows, so callers may add them
// in any order.
void addResult(TMemDataset &ds, const QString &assos, int place, const QString &eleve, int perf)
{
    ds.append();
    ds.setValue(QStringLiteral("ASSOS_X"), assos.left(3));
    ds.setValue(QStringLiteral("ASSOS"), assos);
    ds.setValue(QStringLiteral("PLACE_X"), printPlaceX(place));
    ds.setValue(QStringLiteral("PLACE"), printPlace(place, 0));
    ds.setValue(QStringLiteral("ELEVE"), eleve);
    ds.setValue(QStringLiteral("PERF"), printPerformance(perf, 0, tp_Chrono));
    ds.post();
}

} // namespace

TEST_F(dmToolsTest, TheHeaderOfEachKind)
{
    // Three championships take the timing method differently. 104 adds 0" 20 to hand times and
    // names its 50m hurdles under either points table; 101 adds the correction without naming a
    // race; 102, a cross-country, prints no timing at all although the parameter is set. With both
    // parameters empty, 104 falls back to hand timing.
    const struct {
        int championnat;
        const char *mesure;    // METHODE_MESURE, empty for none
        const char *cotations; // COTATIONS_EPREUVE, empty for none
        const char *bottom;
    } cases[] = {
        {104, "METHODE_MESURE_ELECTRIQUE", "COTATIONS_EPREUVE_50M", "Niveau : Académique (Chronométrie électrique)"},
        // a hand time is corrected on every race the meeting runs, whatever points table it ranks on: named
        {104, "METHODE_MESURE_MANUELLE", "COTATIONS_EPREUVE_50M",
         "Niveau : Académique (Chronométrie manuelle : temps majorés de 0\" 20 - 50m haies)"},
        {104, "METHODE_MESURE_MANUELLE", "COTATIONS_EPREUVE_60M",
         "Niveau : Académique (Chronométrie manuelle : temps majorés de 0\" 20 - 50m haies)"},
        {104, "", "",
         "Niveau : Académique (Chronométrie manuelle : temps majorés de 0\" 20 - 50m haies)"}, // the defaults
        {101, "METHODE_MESURE_MANUELLE", "COTATIONS_EPREUVE_50M",
         "Niveau : Départemental (Chronométrie manuelle : temps majorés de 0\" 20)"},
        {102, "METHODE_MESURE_MANUELLE", "", "Niveau : Départemental"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.bottom);
        // Both parameters are written before the championship is selected, and again for every
        // case, because 104 comes up four times and would otherwise keep the values of the case
        // before.
        setChampionnatParametre(TOOLS_STRUCTURE, c.championnat, QStringLiteral("METHODE_MESURE"),
                                QString::fromUtf8(c.mesure));
        setChampionnatParametre(TOOLS_STRUCTURE, c.championnat, QStringLiteral("COTATIONS_EPREUVE"),
                                QString::fromUtf8(c.cotations));
        select(c.championnat);
        TMemDataset ds;
        createAndFillChampionnatHeader(ds);
        ASSERT_EQ(ds.recordCount(), 1);
        EXPECT_EQ(header(QStringLiteral("TITRE_CENTER_BOTTOM"), ds), QString::fromUtf8(c.bottom));
        EXPECT_EQ(header(QStringLiteral("TITRE_TOP"), ds), igCurrentChampionnat.data.titre);
        EXPECT_EQ(header(QStringLiteral("TITRE_BOTTOM"), ds),
                  QStringLiteral("OBRIX - Service départemental d'Ille-et-Vilaine"));
        EXPECT_TRUE(header(QStringLiteral("TITRE_CENTER_TOP"), ds).startsWith(QStringLiteral("Le ")));
        EXPECT_EQ(header(QStringLiteral("FOOTER_LINE"), ds), getParticipantEtats());
        EXPECT_TRUE(header(QStringLiteral("CHAMPIONNAT"), ds).isEmpty());
        // Fills the same data set again, which must replace the earlier row: the footer found just
        // above is now empty.
        createAndFillChampionnatHeaderWithoutFooter(ds);
        EXPECT_TRUE(header(QStringLiteral("FOOTER_LINE"), ds).isEmpty());
    }
    EXPECT_TRUE(dialogs.messages.isEmpty());
}

TEST_F(dmToolsTest, ExtraHeaderFields)
{
    select(104);
    TMemDataset ds;
    // Items are separated by ";" and split at "=". An item without "=" makes an empty field, an
    // empty item makes none, and a name may contain a blank. The new fields follow the six
    // standard ones.
    createAndFillChampionnatHeaderWithFields(ds, QStringLiteral("COMPET=Benjamins;TOUR=Finale=A;VIDE;;AVEC BLANC=x y"));
    EXPECT_EQ(ds.fields(), QStringList({"CHAMPIONNAT", "TITRE_TOP", "TITRE_CENTER_TOP", "TITRE_CENTER_BOTTOM",
                                        "TITRE_BOTTOM", "FOOTER_LINE", "COMPET", "TOUR", "VIDE", "AVEC BLANC"}));
    EXPECT_EQ(header(QStringLiteral("COMPET"), ds), QStringLiteral("Benjamins"));
    EXPECT_EQ(header(QStringLiteral("TOUR"), ds), QStringLiteral("Finale")); // up to the next "="
    EXPECT_EQ(header(QStringLiteral("VIDE"), ds), QString());
    EXPECT_EQ(header(QStringLiteral("AVEC BLANC"), ds), QStringLiteral("x y"));
    // Extra fields are wider than the standard ones: 250 against 100 for CHAMPIONNAT.
    EXPECT_EQ(ds.fieldDef(ds.fieldIndex(QStringLiteral("COMPET"))).size, 250);
    EXPECT_EQ(ds.fieldDef(ds.fieldIndex(QStringLiteral("CHAMPIONNAT"))).size, 100);
}

TEST_F(dmToolsTest, WithoutCurrentChampionshipTheHeaderIsEmptyAndThePrintGoesOn)
{
    // select is deliberately not called. The header function reports this in a message but does
    // not stop the print.
    TSampleModule m;
    m.fillRows = [&m] { addResult(m.ClientDataSetData, QStringLiteral("ASA Rennes"), 1, QStringLiteral("Zoé"), 1234); };
    QPrintPreviewDialog *preview = m.print();
    ASSERT_EQ(dialogs.messages,
              QStringList{QStringLiteral("Impossible de charger le championnat.\r\nOpération annulée")});
    // No row, but the fields are defined, so the template's references to the header still resolve
    // and print empty. The data rows do not depend on the header and appear as usual.
    EXPECT_EQ(m.ClientDataSetHeader.recordCount(), 0);
    EXPECT_TRUE(m.ClientDataSetHeader.hasField(QStringLiteral("TITRE_TOP")));
    ASSERT_NE(preview, nullptr);
    const QStringList texts = m.report.preparedPages().texts();
    EXPECT_TRUE(texts.contains(QStringLiteral("Zoé")));
    EXPECT_FALSE(texts.contains(QStringLiteral("OBRIX - Service départemental d'Ille-et-Vilaine")));
}

TEST_F(dmToolsTest, MissingOrMalformedTemplatesShowAMessageAndNoPreview)
{
    select(104);
    TSampleModule m;
    EXPECT_EQ(m.print(QStringLiteral("cc_absent.fr3")), nullptr);
    QString path;
    // The full path is handed back even when the file is missing. This direct call also shows the
    // message, hence two identical messages before the one about the unreadable file.
    EXPECT_FALSE(isCorrectPrintFilename(QStringLiteral("cc_absent.fr3"), path));
    EXPECT_EQ(path, GetCommonAppDataDirectoryReport() + QStringLiteral("cc_absent.fr3"));
    QFile bad(GetCommonAppDataDirectoryReport() + QStringLiteral("cc_mauvais.fr3"));
    ASSERT_TRUE(bad.open(QIODevice::WriteOnly));
    // Cut off in the middle of a tag, so the file exists and opens but cannot be parsed. This must
    // give a message of its own, with the file name in it.
    bad.write("<report><page><band kind=\"masterData\"");
    bad.close();
    EXPECT_EQ(m.print(QStringLiteral("cc_mauvais.fr3")), nullptr);
    ASSERT_EQ(dialogs.messages.size(), 3);
    const QString missing =
        QStringLiteral("Impossible de charger le rapport d'impression.\r\ncc_absent.fr3\r\nOpération annulée");
    EXPECT_EQ(dialogs.messages[0], missing);
    EXPECT_EQ(dialogs.messages[1], missing);
    EXPECT_TRUE(dialogs.messages[2].startsWith(QStringLiteral("Modèle d'impression illisible : ")));
    EXPECT_TRUE(dialogs.messages[2].contains(QStringLiteral("cc_mauvais.fr3")));
    EXPECT_TRUE(dialogs.messages[2].endsWith(QStringLiteral("Opération annulée")));
    EXPECT_EQ(openFrameworkPreviews(), 0);
    // The form without a file name, which the competitions list print shows when its template is
    // missing.
    EXPECT_EQ(missingTemplateMessage(),
              QStringLiteral("Impossible de charger le rapport d'impression.\r\nOpération annulée"));
}

TEST_F(dmToolsTest, GroupsOnKeysAHiddenBandAndPageXOfY)
{
    select(104);
    TSampleModule m;
    // Compared with ASSOS, the full name, and not with the three-letter key.
    m.hiddenAssos = QStringLiteral("CAB Brest");
    m.fillRows = [&m] {
        // 60 rows: three sheets; appended out of order
        for (int i = 30; i >= 1; --i)
            addResult(m.ClientDataSetData, QStringLiteral("CAB Brest"), i, QStringLiteral("Brest %1").arg(i), 1000 + i);
        for (int i = 1; i <= 30; ++i)
            addResult(m.ClientDataSetData, QStringLiteral("ASA Rennes"), i, QStringLiteral("Rennes %1").arg(i),
                      2000 + i);
    };
    QPrintPreviewDialog *preview = m.print();
    ASSERT_NE(preview, nullptr);
    EXPECT_EQ(preview->windowTitle(), QStringLiteral("Prévisualisation"));
    const TPreparedReport &p = m.report.preparedPages();
    ASSERT_GE(p.pageCount(), 2);
    const QStringList texts = p.texts();
    // ASA before CAB by key; places in order inside each group; the hidden header prints no title
    const int rennes1 = texts.indexOf(QStringLiteral("Rennes 1"));
    const int rennes30 = texts.indexOf(QStringLiteral("Rennes 30"));
    const int brest1 = texts.indexOf(QStringLiteral("Brest 1"));
    EXPECT_EQ(texts.at(rennes1 - 2), QStringLiteral("ASA Rennes")); // header, place, name
    EXPECT_LT(rennes1, rennes30);
    EXPECT_LT(rennes30, brest1);
    EXPECT_LT(brest1, texts.indexOf(QStringLiteral("Brest 2")));
    // The group runs over many rows, but its header prints once, when the key changes, and not
    // once per row.
    EXPECT_EQ(texts.count(QStringLiteral("ASA Rennes")), 1);
    EXPECT_EQ(texts.count(QStringLiteral("CAB Brest")), 0);
    EXPECT_EQ(texts.count(QStringLiteral("Fin de CAB Brest")), 1); // its footer still prints
    for (int i = 0; i < p.pageCount(); ++i) {
        const QStringList page = p.pageTexts(i);
        // The total is known only when the last page is prepared, so even the first page must show
        // the final count.
        EXPECT_TRUE(page.contains(QStringLiteral("Page %1 / %2").arg(i + 1).arg(p.pageCount())));
        EXPECT_TRUE(page.contains(QStringLiteral("Athlétisme en salle - Académique")));
    }
}

TEST_F(dmToolsTest, TwoTemplatesInOnePreview)
{
    select(104);
    installSample(QStringLiteral("cc_essai_2.fr3"));
    TSampleModule m;
    int part = 0;
    m.fillRows = [&] {
        // The counter goes up each time fillRows runs, so the text tells which part a page came
        // from. The missing part in between stops before fillRows, which is why the second
        // template prints "Partie 2" and not "Partie 3".
        addResult(m.ClientDataSetData, QStringLiteral("ASA Rennes"), 1, QStringLiteral("Partie %1").arg(++part), 1234);
    };
    // as a composite print does it: prepared once empty, then each part appended
    m.report.clear();
    // The argument true starts the prepared pages afresh, while false adds to them. Passing true
    // for a later part would drop the pages before it.
    m.report.prepareReport(true);
    ASSERT_TRUE(m.loadPart(SAMPLE));
    m.report.prepareReport(false);
    ASSERT_FALSE(m.loadPart(QStringLiteral("cc_absent.fr3"))); // a missing part adds nothing
    ASSERT_TRUE(m.loadPart(QStringLiteral("cc_essai_2.fr3")));
    m.report.prepareReport(false);
    igSession.mode_debug = true;
    QPrintPreviewDialog *preview = displayPreparedReport(m.report);
    ASSERT_NE(preview, nullptr);
    // In debug mode the title adds the template's path. With several parts it is the one loaded
    // last.
    EXPECT_EQ(preview->windowTitle(), QStringLiteral("Prévisualisation [") + GetCommonAppDataDirectoryReport() +
                                          QStringLiteral("cc_essai_2.fr3]"));
    const TPreparedReport &p = m.report.preparedPages();
    // One page per part, numbered through the whole preview: the first part reads "Page 1 / 2"
    // although it was prepared before the second one existed.
    ASSERT_EQ(p.pageCount(), 2);
    EXPECT_TRUE(p.pageTexts(0).contains(QStringLiteral("Partie 1")));
    EXPECT_TRUE(p.pageTexts(0).contains(QStringLiteral("Page 1 / 2")));
    EXPECT_TRUE(p.pageTexts(1).contains(QStringLiteral("Partie 2")));
    EXPECT_TRUE(p.pageTexts(1).contains(QStringLiteral("Page 2 / 2")));
    EXPECT_EQ(openFrameworkPreviews(), 1);
}

TEST_F(dmToolsTest, APrintWithoutRowsSaysThereIsNothingToPrint)
{
    select(104);
    TSampleModule m;
    // its titles alone: no preview, a French message
    m.report.clear();
    m.report.prepareReport(true);
    ASSERT_TRUE(m.loadPart(SAMPLE));
    m.report.prepareReport(false);
    // Titles alone still make a page, so the page count cannot tell whether there is something to
    // print; displayPreparedReport must refuse for want of rows.
    EXPECT_GE(m.report.preparedPages().pageCount(), 1);
    EXPECT_EQ(displayPreparedReport(m.report), nullptr);
    EXPECT_EQ(dialogs.messages, QStringList{REPORT_NOTHING_TO_PRINT_MESSAGE});
    EXPECT_EQ(openFrameworkPreviews(), 0);
    // no page at all after a template that could not be read: its own message only
    dialogs.messages.clear();
    m.report.clear();
    m.report.prepareReport(true);
    ASSERT_FALSE(m.loadPart(QStringLiteral("cc_absent.fr3")));
    EXPECT_EQ(displayPreparedReport(m.report), nullptr);
    EXPECT_EQ(dialogs.messages.size(), 1);
    // value(0) gives an empty string on an empty list where an index would not be allowed, so this
    // line stays valid even if the count above fails.
    EXPECT_NE(dialogs.messages.value(0), REPORT_NOTHING_TO_PRINT_MESSAGE);
}

TEST_F(dmToolsTest, UnknownReferencesGoToTheDebugLog)
{
    igSession.mode_debug = true;
    QStringList lines;
    // Registered before the print so that no line is missed. The listener holds a reference to the
    // local list and has to be removed before the test ends.
    const int id = addDebugLogListener([&](const QString &l) { lines << l; });
    select(104);
    TSampleModule m;
    // the data set lacks PERF: the memo prints nothing, the log says why, once
    m.fillRows = [&m] {
        // Replaces the fields loadPart has just defined with a list lacking PERF. addResult still
        // sets PERF, which is ignored, so only the template refers to a field that is not there.
        initClientDatasetFieldDefs(m.ClientDataSetData, QStringLiteral("ASSOS_X;ASSOS;PLACE_X;PLACE;ELEVE"),
                                   QStringLiteral("ASSOS_X"));
        for (int i = 1; i <= 3; ++i)
            addResult(m.ClientDataSetData, QStringLiteral("ASA Rennes"), i, QStringLiteral("E%1").arg(i), 1234);
    };
    ASSERT_NE(m.print(), nullptr);
    removeDebugLogListener(id);
    // Three rows print the memo three times, yet the log holds one line: an unknown reference is
    // reported once, not for each row.
    EXPECT_EQ(lines.filter(QStringLiteral("PERF")).size(), 1) << lines.join(QLatin1Char('\n')).toStdString();
    EXPECT_FALSE(m.report.preparedPages().texts().contains(QStringLiteral("12\"34")));
}

TEST_F(dmToolsTest, RecordsAndQualifyingMarks)
{
    select(101); // outdoor athletics: 50m is run, Longueur jumped
    TEpreuvesParametres parametres;
    parametres.initialiseCurrentChampionnat();
    TEpreuvesParametresCompetition *run = parametres.getCompetition(1011, 1);
    TEpreuvesParametresCompetition *jump = parametres.getCompetition(1011, 2);
    // The group decides whether a lower or a higher mark is better, so it must be one the rules
    // recognise.
    run->groupe = QStringLiteral("Vitesse"); // the demo's group labels are not the federation's
    jump->groupe = QStringLiteral("Sauts");
    run->parametres.records.value = 800;  // 8"00
    jump->parametres.records.value = 450; // 4,50 m
    // Three marks, in the order QT, SQN, QN. For the run, 860 beats 900 and gives QT; 840 also
    // beats 850 and gives QT SQN; 770 beats 780 and gives QT QN, where QN takes the place of SQN.
    // The jump's 0 stands for no mark: 420 gives QT alone and 510 reaches QN.
    run->parametres.minima = {900, 850, 780};
    jump->parametres.minima = {400, 0, 500};
    // 790 beats the record of 800, but with state 2 it does not count. For the jump the comparison
    // turns round: 460 beats 450 and 440 does not.
    const struct {
        int epreuve, perf, etat;
        bool time;
        const char *expected;
    } records[] = {
        {1, 790, 0, true, "1"},  {1, 810, 0, true, "0"},
        {1, 790, 2, true, "0"},  {2, 460, 0, false, "1"}, // a jump: higher is better
        {2, 440, 0, false, "0"},
    };
    for (const auto &r : records)
        EXPECT_EQ(isRecords(1011, r.epreuve, r.perf, r.etat, r.time, parametres), QString::fromUtf8(r.expected))
            << r.epreuve << " " << r.perf;
    const struct {
        int epreuve, perf, etat;
        const char *expected;
    } minima[] = {
        {1, 860, 0, "QT"}, {1, 840, 0, "QT SQN"}, {1, 770, 0, "QT QN"}, {1, 770, 1, ""},
        {2, 420, 0, "QT"}, {2, 510, 0, "QT QN"},  {2, 390, 0, ""}, // marks of a jump grow
    };
    for (const auto &m : minima)
        EXPECT_EQ(printMinima(1011, m.epreuve, m.perf, m.etat, parametres), QString::fromUtf8(m.expected))
            << m.epreuve << " " << m.perf;
    // The marks follow the qualification text after a blank. With no performance and no
    // qualification the whole text is empty, without a stray blank.
    EXPECT_TRUE(printQualifieAndMinima(1011, 1, 770, 0, 0, 1, parametres).endsWith(QStringLiteral(" QT QN")));
    EXPECT_EQ(printQualifieAndMinima(1011, 1, 0, 0, 0, 0, parametres), QString());
    // a kind without qualifying marks
    select(102);
    TEpreuvesParametres cross;
    cross.initialiseCurrentChampionnat();
    EXPECT_EQ(raisedText([&] { printMinima(1021, 10, 100, 0, cross); }),
              QStringLiteral("Classement : isRecords, merci de spécifier le sport !"));
}

// A kind of a sport no print knows: its marks' type, its header's text and its
// finals' order are what the sport registers; once the sport is gone, its
// championship prints without them rather than raising.
TEST_F(dmToolsTest, QualifyingMarksHeaderAndFinalsAreWhatTheKindsSportRegistered)
{
    // Numbers with no enumerator of their own, so nothing in the program can know this kind beyond
    // what is registered below.
    const eChampionnatSports kind = eChampionnatSports(910);
    const eKindFamily family = eKindFamily(910);
    registerSportPlateforme({family, QStringLiteral("Sport imprimé"), QStringLiteral("sport_imprime_id"),
                             QStringLiteral("SPORT_IMPRIME_ID"), 9100, 9100});
    registerKind({kind, family, QStringLiteral("Sport imprimé"), {}, {}, {}, {}});
    // The platform identifiers are read again after registering, so that 9100 leads to the new
    // family. The call at the end does the same after it is removed.
    igUtilisateur.loadSportIds();

    select(101);
    TEpreuvesParametres parametres;
    parametres.initialiseCurrentChampionnat();
    parametres.getCompetition(1011, 1)->parametres.minima = {900, 850, 780};
    // Championship 101 keeps its events and parameters but changes sport. Its type is cleared as
    // well, and the assertion checks that it now resolves to the new kind before anything is
    // printed.
    igCurrentChampionnat.data.sport.identifiant = 9100;
    igCurrentChampionnat.data.type_sport.value.clear();
    ASSERT_EQ(igCurrentChampionnat.getChampionnatSport(), kind);

    TKindImpressions impressions;
    impressions.typePerformance = [](const QString &) { return tp_Chrono; };
    impressions.suffixeEnTete = [] { return QStringLiteral(" (Chronométrie d'essai)"); };
    // Turns the key of round 2 from "02" into "03", leaving "02" for final B, as in the swimming
    // criterium.
    impressions.finaleBAvantFinaleA = true;
    registerKindImpressions(kind, impressions);
    EXPECT_EQ(printMinima(1011, 1, 770, 0, parametres), QStringLiteral("QT QN")) << "a time: lower is better";
    EXPECT_EQ(printTourX(2), QStringLiteral("03"));
    TMemDataset ds;
    createAndFillChampionnatHeader(ds);
    EXPECT_EQ(header(QStringLiteral("TITRE_CENTER_BOTTOM"), ds),
              QStringLiteral("Niveau : Départemental (Chronométrie d'essai)"));
    // Same marks and same performance, only the type changes. As a throw, 770 would have to reach
    // at least 780 and falls short of all three marks, so nothing prints.
    impressions.typePerformance = [](const QString &) { return tp_Lancer; };
    registerKindImpressions(kind, impressions);
    EXPECT_EQ(printMinima(1011, 1, 770, 0, parametres), QString()) << "a throw: higher is better";

    // Undone in the reverse order of registering. The championship still points to the kind, which
    // is the situation the next lines check: no marks, the plain round key and a header without
    // suffix, with nothing raised.
    registerKindImpressions(kind, {});
    unregisterKind(kind);
    unregisterSportPlateforme(family);
    ASSERT_FALSE(isKindRegistered(igCurrentChampionnat.getChampionnatSport()));
    EXPECT_EQ(raisedText([&] { EXPECT_EQ(printMinima(1011, 1, 770, 0, parametres), QString()); }), QString());
    EXPECT_EQ(printTourX(2), QStringLiteral("02"));
    createAndFillChampionnatHeader(ds);
    EXPECT_EQ(header(QStringLiteral("TITRE_CENTER_BOTTOM"), ds), QStringLiteral("Niveau : Départemental"));
    igUtilisateur.loadSportIds();
}

TEST_F(dmToolsTest, ThePdfHoldsTheHeaderAndRowsAndALogoInItsFooterPlace)
{
    select(104);
    // one report logo: it goes to the middle place, "logo4"
    const QString folder = GetCommonAppDataDirectoryReportLogosFor(TOOLS_STRUCTURE, 104);
    QDir().mkpath(folder);
    // One plain colour, so that a single pixel is enough to recognise the logo on the rendered
    // page.
    QImage logo(600, 200, QImage::Format_RGB32);
    logo.fill(QColor(200, 0, 0));
    ASSERT_TRUE(logo.save(folder + QStringLiteral("/rouge.png")));
    setChampionnatParametre(TOOLS_STRUCTURE, 104, QStringLiteral("LOGO_1"), QStringLiteral("rouge.png"));
    TSampleModule m;
    m.fillRows = [&m] {
        addResult(m.ClientDataSetData, QStringLiteral("ASA Rennes"), 1, QStringLiteral("Zoé Noël"), 1234);
        addResult(m.ClientDataSetData, QStringLiteral("ASA Rennes"), 2, QStringLiteral("Théo Quéré"), 1301);
    };
    // Printing fills the prepared pages, which are then exported without going through the
    // preview.
    ASSERT_NE(m.print(), nullptr);
    const QString pdf = QDir(testDataFolder()).filePath(QStringLiteral("essai.pdf"));
    ASSERT_TRUE(exportPreparedReportToPdf(m.report.preparedPages(), pdf));
    QProcess text;
    text.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
    ASSERT_TRUE(text.waitForFinished(60000));
    const QString out = QString::fromUtf8(text.readAllStandardOutput());
    for (const char *expected :
         {"Athlétisme en salle - Académique", "Niveau : Académique (Chronométrie manuelle",
          "OBRIX - Service départemental d'Ille-et-Vilaine", "Zoé Noël", "12\" 34", "Théo Quéré", "Page 1 / 1"})
        EXPECT_TRUE(out.contains(QString::fromUtf8(expected))) << expected << "\n" << out.toStdString();

    const QString png = QDir(testDataFolder()).filePath(QStringLiteral("essai"));
    QProcess ppm;
    // -singlefile keeps pdftoppm from adding a page number, so the image is essai.png. At 72 dots
    // per inch one pixel is one point.
    ppm.start(QStringLiteral("pdftoppm"), {QStringLiteral("-r"), QStringLiteral("72"), QStringLiteral("-png"),
                                           QStringLiteral("-singlefile"), pdf, png});
    ASSERT_TRUE(ppm.waitForFinished(60000));
    const QImage page(png + QStringLiteral(".png"));
    ASSERT_FALSE(page.isNull());
    // the footer: 2.5 cm above the bottom margin of an A4 sheet; place n starts at 1 + (n - 1) * 2.7 cm
    const double k = 72 / 2.54; // pixels per cm
    // Aims inside the logos' band: 29.7 - 1 - 2.5 + 0.75 = 26.95 cm from the top, about pixel 764.
    // Place 4 is sampled at 1 + 3 * 2.7 + 1.25 = 10.35 cm from the left, about pixel 293.
    const int y = qRound((29.7 - 1 - 2.5 + 0.75) * k);
    const auto placeColor = [&](int n) { return page.pixelColor(qRound((1 + (n - 1) * 2.7 + 1.25) * k), y); };
    // The red is tested with margins, as rendering may shift it slightly. The six other places
    // must be exactly white, which shows that the logo was neither repeated nor put elsewhere.
    EXPECT_GT(placeColor(4).red(), 150);
    EXPECT_LT(placeColor(4).green(), 80);
    for (int n : {1, 2, 3, 5, 6, 7})
        EXPECT_EQ(placeColor(n), QColor(Qt::white)) << n;
}

TEST_F(dmToolsTest, ShippedTemplatesAreCopiedOnceAndNeverReplaced)
{
    const QString from = QDir(testDataFolder()).filePath(QStringLiteral("livres"));
    QDir().mkpath(from);
    for (const char *name : {"cc_un.fr3", "cc_deux.fr3"}) {
        // The file is closed at the end of each pass, which writes its content out before
        // installShippedReportsFrom copies it.
        QFile f(from + QLatin1Char('/') + QString::fromLatin1(name));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("livré");
    }
    // Stands for a template the user has adapted: same name as a shipped one, other content. It
    // must keep its content after the installation.
    QFile mine(GetCommonAppDataDirectoryReport() + QStringLiteral("cc_deux.fr3"));
    ASSERT_TRUE(mine.open(QIODevice::WriteOnly));
    mine.write("adapté");
    mine.close();
    installShippedReportsFrom(from);
    // Gives an empty array when the file cannot be opened, so a template that was not copied fails
    // the comparison.
    const auto read = [](const QString &name) {
        QFile f(GetCommonAppDataDirectoryReport() + name);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    };
    EXPECT_EQ(read(QStringLiteral("cc_un.fr3")), QByteArray("livré"));
    EXPECT_EQ(read(QStringLiteral("cc_deux.fr3")), QByteArray("adapté"));
    // development mode reads the source tree: nothing is copied
    QFile::remove(GetCommonAppDataDirectoryReport() + QStringLiteral("cc_un.fr3"));
    // The removed file would come back if copying took place, so its absence proves that nothing
    // was copied. The flag is global and is switched off again before the check, so that a failure
    // cannot leave it on.
    igSession.mode_developpement = true;
    installShippedReportsFrom(from);
    igSession.mode_developpement = false;
    EXPECT_FALSE(QFile::exists(GetCommonAppDataDirectoryReport() + QStringLiteral("cc_un.fr3")));
}
