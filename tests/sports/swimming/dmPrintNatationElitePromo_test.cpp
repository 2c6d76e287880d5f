// The Elite and Promotionnel prints: the rows of the individual results and
// of the performances, the points tables, the team challenges, the
// before-print rules, and the composite preview read back with pdftotext.

#include "core/aChampionnatsParametres.h"
#include "core/uConstantes.h"
#include "core/uDisplayValueTools.h"
#include "model/uCurrentChampionnatTools.h"
#include "printing/engine/ReportPrepared.h"
#include "rules/uEpreuvesParametres.h"
#include "sports/swimming/NatationPrintsFixture.h"
#include "sports/swimming/dmPrintNatationElitePromo.h"
#include "sports/swimming/rules/NatationEquipesFixture.h"
#include "sports/swimming/rules/NatationTablesFixture.h"
#include "sports/swimming/rules/rgNatationEliteCotations.h"
#include "sports/swimming/rules/rgNatationElitePromoResultats.h"
#include "sports/swimming/rules/uNatationInscription.h"
#include "sports/swimming/rules/uNatationResultatCodes.h"
#include "support/SportKinds.h"

#include <QApplication>
#include <QPrintPreviewDialog>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// The rows of a data set, each as its field -> value map.
QList<QHash<QString, QString>> rowsOf(TMemDataset &ds)
{
    // The rows are copied out, so a later fill of the same data set leaves them unchanged. Reading
    // moves the data set's cursor to its end.
    QList<QHash<QString, QString>> out;
    for (ds.first(); !ds.eof(); ds.next()) {
        QHash<QString, QString> row;
        for (const QString &f : ds.fields())
            row.insert(f, ds.asString(f));
        out << row;
    }
    return out;
}

// The module with its before-print rule in reach.
template <class M> struct Probe : M {
    using M::reportBeforePrint;
};

// Base of the print tests: it installs the report templates, keeps the event parameters in step
// with the championship kind, and picks the print module of that kind.
class NatationElitePromoPrint : public NatationEquipesTest {
protected:
    // Refreshed by start(), because its content is initialised from the current championship.
    TEpreuvesParametres parametres;

    void SetUp() override
    {
        NatationEquipesTest::SetUp();
        installShippedReports();
    }
    void TearDown() override
    {
        // Closes the previews left open and runs the pending Qt events before the base class tears
        // down, so that no preview window stays open into the next test.
        for (QWidget *w : QApplication::topLevelWidgets())
            if (qobject_cast<QPrintPreviewDialog *>(w))
                w->close();
        QApplication::processEvents();
        NatationEquipesTest::TearDown();
    }
    void start(eChampionnatSports k)
    {
        // The kind is set first, since the parameters are then initialised from the championship
        // it makes current.
        kind(k);
        parametres.initialiseCurrentChampionnat();
    }
    // Chosen again at each call from elite, so a reference taken before another start() may belong
    // to the other kind.
    TDataModulePrintNatationElitePromo &module() { return DataModulePrintNatationElitePromo(elite); }
};

// Covers the merging of relay members, the texts shown for states, and the sort keys, all from one
// fill.
TEST_F(NatationElitePromoPrint, IndividualRows)
{
    start(cs_NatationElite);
    // a relay of four members that swam the heats and final A
    for (const char *n : {"R1", "R2", "R3", "R4"}) {
        // Four entries with the same relay number 7; they must print as one relay, not as four
        // swimmers.
        rInscription &r = relay(QLatin1String(n), 0, 7, nn_RelaisNL, 30);
        natationOf(r).serie.place = 2;
        // A time and place in final A on top of the heats make the relay appear in two rounds.
        natationOf(r).finale_A.perf = 4900;
        natationOf(r).finale_A.place = 1;
    }
    // The place 3 is set on purpose: a disqualified swimmer must print with an empty place in
    // spite of it.
    natationOf(swim("DSQ", 0, nn_Dos, 30, 1, NATATION_ETAT_DISQUALIFIE)).serie.place = 3;
    // Not starting final A gives 0 points there, while the heat of the same swimmer keeps its 40.
    rInscription &np = swim("NP", 0, nn_Dos, 40);
    natationOf(np).finale_A.etat = NATATION_ETAT_NON_PARTANT;
    // Two heats with a time but no place, so that the time alone decides their order.
    natationOf(swim("LENT", 0, nn_Brasse, 0)).serie.perf = 6000;
    natationOf(swim("VITE", 0, nn_Brasse, 0)).serie.perf = 5500;
    TDataModulePrintNatationElitePromo &p = module();
    p.fillResultats_Individuels(*m.l, parametres);
    const auto rows = rowsOf(p.ClientDataSetsData);

    // Finds a row by the start of the swimmer's name and the round's label. Without a match it
    // returns an empty row, whose fields read as empty strings.
    const auto find = [&](const char *eleve, const char *tour) {
        for (const auto &r : rows)
            if (r.value("ELEVE").startsWith(QLatin1String("NOM") + QLatin1String(eleve)) &&
                r.value("TOUR") == QString::fromUtf8(tour))
                return r;
        return QHash<QString, QString>();
    };
    int relais = 0;
    // A filled RELAIS_X marks a relay row; its members stand in RELAIS_MEMBRES and the single
    // swimmer's field stays empty.
    for (const auto &r : rows)
        if (!r.value("RELAIS_X").isEmpty()) {
            ++relais;
            EXPECT_TRUE(r.value("ELEVE").isEmpty());
            EXPECT_EQ(r.value("RELAIS"), "R7");
            EXPECT_TRUE(r.value("RELAIS_MEMBRES").contains("NOMR4"));
        }
    EXPECT_EQ(relais, 2) << "one relay entry, in both rounds it swam";

    // The labels come from the current championship, so they are asked for after start().
    const QString serie = getCurrentChampionnatTour(NATATION_TOUR_SERIE);
    const QString finaleA = getCurrentChampionnatTour(NATATION_TOUR_FINALE_A);
    // PERFORMANCE_X is 999999999 minus the time: 6000 gives 999993999 and 5500 would give
    // 999994499, so ascending text order puts the slower swimmer first. A state gives all zeros,
    // and a missing place is keyed 99999.
    struct Case {
        const char *eleve;
        QString tour;
        const char *field;
        QString expected;
    } cases[] = {
        {"DSQ", serie, "PERFORMANCE", getParticipantEtat(NATATION_ETAT_DISQUALIFIE, true)},
        {"DSQ", serie, "PERFORMANCE_X", "000000000"},
        {"DSQ", serie, "PLACE", ""},
        {"DSQ", serie, "POINTS", "1 pts"},
        {"NP", serie, "POINTS", "40 pts"},
        {"NP", finaleA, "POINTS", "0 pts"},
        {"LENT", serie, "PLACE_X", "99999"},
        {"LENT", serie, "PERFORMANCE_X", "999993999"},
    };
    for (const Case &c : cases)
        EXPECT_EQ(find(c.eleve, qPrintable(c.tour)).value(c.field), c.expected) << c.eleve << " " << c.field;

    // rows of one round and state without place: slowest first
    int lent = -1, vite = -1;
    for (int i = 0; i < rows.size(); ++i) {
        if (rows[i].value("ELEVE").startsWith("NOMLENT"))
            lent = i;
        if (rows[i].value("ELEVE").startsWith("NOMVITE"))
            vite = i;
    }
    // LENT swam 6000 and VITE 5500, so LENT comes first.
    EXPECT_LT(lent, vite);
}

// Runs the same relay through both kinds: a second attempt makes a row in Promotionnel and none in
// Elite.
TEST_F(NatationElitePromoPrint, PromotionnelPrintsARoundWithOnlyASecondAttempt)
{
    for (eChampionnatSports k : {cs_NatationElite, cs_NatationPromotionnel}) {
        // A new list for each kind, otherwise the relay of the first turn would still be there in
        // the second.
        m.l = TBusinessClass::createEmpty<TInscriptions>();
        start(k);
        rInscription &r = relay("S", 0, 9, nn_RelaisNL, 0);
        // Clears the first attempt's time, leaving 5100 on the second attempt as the only
        // performance.
        natationOf(r).serie.perf = 0;
        natationOf(r).serie.second_essai.perf = 5100;
        TDataModulePrintNatationElitePromo &p = module();
        p.fillResultats_Individuels(*m.l, parametres);
        EXPECT_EQ(p.ClientDataSetsData.recordCount(), k == cs_NatationPromotionnel ? 1 : 0);
    }
}

// Checks the competition and event filters by their row counts, then the order and labels of the
// heats.
TEST_F(NatationElitePromoPrint, PerformancesByHeatAndLane)
{
    start(cs_NatationElite);
    // A is entered first but swims heat 2, so the order expected below cannot come from the order
    // of entry.
    rInscription &a = swim("A", 0, nn_Dos);
    natationOf(a).serie.serie = 2;
    natationOf(a).serie.ligne = 5;
    rInscription &b = swim("B", 0, nn_Dos);
    natationOf(b).serie.serie = 1;
    // Lane 0 is a real lane and must print as "L0", not as a blank.
    natationOf(b).serie.ligne = 0;
    natationOf(swim("C", 0, nn_Dos, 10, 3)).serie.serie = 1; // another competition, same event
    swim("D", 0, nn_Brasse);
    TDataModulePrintNatationElitePromo &p = module();
    // An event's number here is 1 plus its stroke code, and -9999 lifts a filter: A and B match
    // the first case, C joins without the competition, D without the event.
    struct Case {
        int competition, epreuve, rows;
    } cases[] = {{1, 1 + nn_Dos, 2}, {-9999, 1 + nn_Dos, 3}, {-9999, -9999, 4}};
    for (const Case &c : cases) {
        p.fillPerformances(*m.l, c.competition, c.epreuve, parametres);
        EXPECT_EQ(p.ClientDataSetsData.recordCount(), c.rows) << c.competition;
    }
    // Fills again with the narrow filter, because the loop above ended on the widest one.
    p.fillPerformances(*m.l, 1, 1 + nn_Dos, parametres);
    const auto rows = rowsOf(p.ClientDataSetsData);
    ASSERT_EQ(rows.size(), 2);
    // heat 1 before heat 2
    EXPECT_EQ(rows[0].value("SERIE"), "Série 1");
    EXPECT_EQ(rows[0].value("PLACE"), "L0");
    EXPECT_EQ(rows[1].value("SERIE"), "Série 2");
    // The heat's sort key is padded to three digits so that text order follows number order: "010"
    // sorts after "002", whereas "10" would sort before "2".
    EXPECT_EQ(rows[1].value("SERIE_X"), "002");
    EXPECT_EQ(rows[1].value("PLACE"), "L5");
}

// Checks the layout of the points tables: each row carries two points values side by side, the
// left half starting at 100 and the right half at 50.
TEST_F(NatationElitePromoPrint, PointsTables)
{
    start(cs_NatationElite);
    TDataModulePrintNatationElitePromo &p = module();
    p.fillCotations(natationEliteCotations());
    const auto rows = rowsOf(p.ClientDataSetsData);
    // Ten tables of 51 rows. Row n holds 100 - n points on the left and 50 - n on the right, so
    // row 48 shows 52 and 2, and row 50 is needed for the 0 on the right.
    ASSERT_EQ(rows.size(), 10 * 51);
    // A QMap keeps its keys sorted, so the two-digit section numbers can be compared with an
    // ordered list.
    QMap<QString, int> parSection;
    for (const auto &r : rows)
        ++parSection[r.value("SECTION_X")];
    EXPECT_EQ(parSection.keys(), QStringList({"01", "02", "03", "04", "05", "06", "07", "08", "09", "10"}));
    for (int n : parSection)
        EXPECT_EQ(n, 51);

    // the shipped tables know the rows of 100 and 2 points only
    const auto &bf0 = rows[0];
    const auto &bf48 = rows[48];
    const auto &bf50 = rows[50];
    // Source of the expected times: colonnes[0][0] is the first column's time at 100 points and
    // colonnes[0][1] the one of its next stored row, 2 points, which lands on the right of row 48.
    const TNatationCotation_Table &bf = *natationEliteCotations().list[0];
    // Holds a reference to a row, so the rows list must outlive the cases. Rows without a stored
    // time still show their points, as C1_R of row 0 is empty beside 50.
    struct Case {
        const QHash<QString, QString> &row;
        const char *field;
        QString expected;
    } cases[] = {
        {bf0, "POINT", "100"},
        {bf0, "POINT_R", "50"},
        {bf0, "C1", convertIntegerToDisplayChrono(bf.colonnes[0][0], emc_Screen)},
        {bf0, "C1_R", ""},
        {bf48, "POINT_R", "2"},
        {bf48, "C1_R", convertIntegerToDisplayChrono(bf.colonnes[0][1], emc_Screen)},
        {bf48, "C1", ""},
        {bf0, "C1L3", "100M PAP"},
        {bf0, "C6L3", "200M 4 NAGES"},
        {bf0, "C7L3", ""},
        {bf0, "C7", ""},
        {bf50, "POINT", ""}, // 50 points head the right half only
        {bf50, "C1", ""},
        {bf50, "POINT_R", "0"},
        {bf50, "C1_R", ""},
    };
    for (const Case &c : cases)
        EXPECT_EQ(c.row.value(c.field), c.expected) << c.field;

    // a relay table: title and subtitle, no single title; the mixed minimes' own column
    for (const auto &r : rows)
        if (r.value("SECTION_X") == "07" && r.value("POINT") == "100") {
            // The relay section has its title and subtitle in the first two heading lines, where
            // an individual table also names its event on the third.
            EXPECT_EQ(r.value("C1L"), "Relais");
            EXPECT_EQ(r.value("C1L2"), "Benjamines F");
            EXPECT_EQ(r.value("C1L3"), "");
            EXPECT_FALSE(r.value("C6").isEmpty());
        }
    // an empty shipped table keeps its title and no time
    for (const auto &r : rows)
        if (r.value("SECTION_X") == "02") {
            // The title is filled even when the table holds no time, so the section still prints
            // under its name.
            EXPECT_FALSE(r.value("SECTION").isEmpty());
            EXPECT_EQ(r.value("C1"), "");
        }
}

// The printed tables as a reader sees them: every points value once, the
// closing lines beside nothing, the titles of the six individual tables alike.
TEST_F(NatationElitePromoPrint, PointsTablesPrintEachPointsOnceUnderUniformTitles)
{
    for (eChampionnatSports k : {cs_NatationElite, cs_NatationPromotionnel}) {
        // Names the championship kind in a failure message, as the same checks run twice.
        SCOPED_TRACE(int(k));
        start(k);
        TDataModulePrintNatationElitePromo &p = module();
        // Goes through the real print and reads the prepared pages, so the templates and the
        // before-print rules are covered along with the data.
        ASSERT_TRUE(p.printCotations());
        const TPreparedReport &pages = p.report.preparedPages();
        // Stops here if pages are lacking, since the loop below reads pages by index.
        ASSERT_GE(pages.pageCount(), 10);
        const QString kind = elite ? QStringLiteral("Elite") : QStringLiteral("Promotionnel");
        // Listed in page order: the title at index 0 is looked for on page 0, and so on for the
        // six individual tables.
        const QStringList titres{kind + " Benjamines - Filles",       kind + " Benjamins - Garçons",
                                 kind + " Minimes - Filles",          kind + " Minimes - Garçons",
                                 kind + " Cadettes/Juniors - Filles", kind + " Cadets/Juniors - Garçons"};
        for (int page = 0; page < 6; ++page) {
            const QStringList t = pages.pageTexts(page);
            EXPECT_TRUE(t.contains(titres[page])) << t.join(" | ").toStdString();
            // These are the ends of the two halves, 100 to 51 on the left and 50 to 2 on the
            // right. 50 is the risky one, as both halves reach it.
            for (int points : {100, 51, 50, 2})
                EXPECT_EQ(t.count(QString::number(points)), 1) << page << " " << points;
            // The count compares whole texts, so the 1 of "100M PAP" or of "100" is not taken for
            // a points value.
            EXPECT_EQ(t.count(QStringLiteral("1")), 0) << "1 and 0 point are the closing lines";
            EXPECT_TRUE(t.contains("Tout forfait est coté 0 point"));
        }
    }
}

// Feeds small table files to the fill, to see what happens to rows the source lacks and where
// relay columns go.
TEST_F(NatationElitePromoPrint, ShortTableLeavesMissingRowsEmpty)
{
    start(cs_NatationElite);
    // Stores times for 100 and 99 points only; a time written 011100 is read as the number 11100.
    const auto tables = TNatationEliteCotations::createSourceOnly(
        writeTablesFile("court.txt", "[table]\nlibelle=Court\ngenre=F\nvalues=B\nidentifiant=BF\nrelais=0\n"
                                     "print_order=1\n100:011020;010750;011617;010390;021320;021758\n"
                                     "99:011100;010800;011700;010400;021400;021800\n"));
    TDataModulePrintNatationElitePromo &p = module();
    p.fillCotations(*tables);
    const auto rows = rowsOf(p.ClientDataSetsData);
    // Two source rows still give the full 51, because the rows follow the points scale and not the
    // file.
    ASSERT_EQ(rows.size(), 51);
    EXPECT_EQ(rows[1].value("C1"), convertIntegerToDisplayChrono(11100, emc_Screen));
    EXPECT_EQ(rows[2].value("C1"), "");
    // 98 points has no line in the file: the points are printed and the time stays empty.
    EXPECT_EQ(rows[2].value("POINT"), "98");
    EXPECT_EQ(rows[0].value("C1_R"), "");

    // a relay table: the sixth column is the mixed minimes' relay, the third the mixed benjamins'
    const auto relais = TNatationEliteCotations::createSourceOnly(
        writeTablesFile("relais.txt", "[table]\nlibelle=R\nvalues=B\nidentifiant=4N_BM\nrelais=1\nprint_order=9\n"
                                      "100:015000;014000;016000;015500;014500;016500\n"));
    // Filling again through the same module must start afresh, hence 51 rows below and not 102.
    p.fillCotations(*relais);
    const auto r = rowsOf(p.ClientDataSetsData);
    ASSERT_EQ(r.size(), 51);
    // Relay columns are not printed in file order: the third value, 16000, goes to C4, the fifth,
    // 14500, to C3, while the sixth, 16500, stays in C6.
    EXPECT_EQ(r[0].value("C6"), convertIntegerToDisplayChrono(16500, emc_Screen));
    EXPECT_EQ(r[0].value("C3"), convertIntegerToDisplayChrono(14500, emc_Screen));
    EXPECT_EQ(r[0].value("C4"), convertIntegerToDisplayChrono(16000, emc_Screen));
}

// Calls the before-print rule on single memos over a one-row data set, without preparing a report.
TEST_F(NatationElitePromoPrint, BeforePrintRules)
{
    for (eChampionnatSports k : {cs_NatationElite, cs_NatationPromotionnel}) {
        start(k);
        // Own module objects rather than the shared ones, since Probe is what makes the protected
        // rule callable.
        Probe<TDataModulePrintNatationElite> e;
        Probe<TDataModulePrintNatationPromotionnel> pr;
        // The cast gives both branches the base type as an lvalue, so p refers to the probe itself
        // and not to a copy; changes made through p are seen by the rule.
        TDataModulePrintNatationElitePromo &p = elite ? static_cast<TDataModulePrintNatationElitePromo &>(e) : pr;
        // Puts one value in one field, applies the rule to a memo of the given name and returns
        // the memo for inspection.
        const auto run = [&](const char *name, const char *field, const char *value) {
            TMemDataset &ds = p.ClientDataSetsData;
            ds.setFields({"POINT_R", "EQUIPE_CALCUL", "POINT"});
            ds.clear();
            ds.append();
            ds.setValue(QLatin1String(field), QLatin1String(value));
            ds.post();
            // Goes back to the row just posted, so that it is the current record when the rule
            // runs.
            ds.first();
            // A new memo each time, so a text, colour or visibility set by an earlier call cannot
            // pass a later check.
            auto memo = std::make_unique<TReportMemo>();
            memo->name = QLatin1String(name);
            // The rule is reached through the derived probes; p has the base type, where it is not
            // accessible.
            if (elite)
                e.reportBeforePrint(*memo);
            else
                pr.reportBeforePrint(*memo);
            return memo;
        };
        // The two closing lines hang on the right half's points: 1 and 0 each get their sentence,
        // and from 2 up the memo is hidden.
        EXPECT_EQ(run("MemoFinCotation", "POINT_R", "1")->text,
                  "Toute autre performance (y compris disqualification et abandon) est cotée 1 point");
        EXPECT_EQ(run("MemoFinCotation", "POINT_R", "0")->text, "Tout forfait est coté 0 point");
        EXPECT_FALSE(run("MemoFinCotation", "POINT_R", "2")->visible);
        // the points column gives way to those lines
        EXPECT_FALSE(run("MemoPointR", "POINT_R", "1")->visible);
        EXPECT_FALSE(run("MemoPointR", "POINT_R", "0")->visible);
        EXPECT_TRUE(run("MemoPointR", "POINT_R", "2")->visible);
        EXPECT_EQ(run("MemoFiveLine", "POINT", "90")->fill, QColor(255, 255, 153));
        // the closing lines' row leaves its left half empty
        for (const char *gauche : {"MemoPoint", "MemoC1", "MemoC7"}) {
            EXPECT_FALSE(run(gauche, "POINT", "")->visible) << gauche;
            EXPECT_TRUE(run(gauche, "POINT", "51")->visible) << gauche;
        }
        // The right half stays visible on that row, because the 0 point line is printed there.
        EXPECT_TRUE(run("MemoC1R", "POINT", "")->visible);
        EXPECT_EQ(run("MemoFiveLine2", "POINT", "85")->fill, QColor(255, 204, 153));

        // greyed and bold only on the challenges template
        p.sReportFile = QStringLiteral("/x/") + p.kind().resultats;
        EXPECT_FALSE(run("MemoDataBackground", "EQUIPE_CALCUL", "0")->fill.isValid());
        p.sReportFile = QStringLiteral("/x/") + p.kind().challenges;
        // EQUIPE_CALCUL picks the look: 0 is a result that does not count and is greyed, 1 counts
        // and stays white, 3 is the bonus row, bold in Elite only.
        EXPECT_EQ(run("MemoDataBackground", "EQUIPE_CALCUL", "0")->fill, QColor(240, 240, 240));
        EXPECT_EQ(run("MemoDataBackground", "EQUIPE_CALCUL", "1")->fill, QColor(Qt::white));
        EXPECT_EQ(run("MemoDataBackground", "EQUIPE_CALCUL", "3")->font.bold, elite);
    }
}

// ---------------------------------------------------------------- challenges

class NatationElitePromoChallenges : public NatationElitePromoPrint {
protected:
    std::unique_ptr<TRgNatationElitePromoResultats> resultats;
    // Points to a sub-championship obtained from resultats, so start() renews the two together.
    TRgNatationElitePromoResultats_SousChampionnat *sc = nullptr;

    // Hides the base start() and calls it first, because elite must be right before the class of
    // results is chosen.
    void start(eChampionnatSports k)
    {
        NatationElitePromoPrint::start(k);
        if (elite)
            resultats = std::make_unique<TRgNatationEliteResultats>();
        else
            resultats = std::make_unique<TRgNatationPromotionnelResultats>();
        sc = resultats->getSousChampionnat(1, QStringLiteral("SC BM"));
    }
    // Creates a team in the sub-championship and files it as ranked or incorrect. The total is 100
    // plus the id, so team 1 prints "101 pts".
    TRgNatationElitePromoResultats_Equipe &equipe(int id, int place, bool bIncorrecte = false)
    {
        auto e = std::make_unique<TRgNatationElitePromoResultats_Equipe>(*resultats);
        e->id = id;
        e->nom = QStringLiteral("Equipe %1").arg(id);
        e->place = place;
        e->total = 100 + id;
        // The reference is taken before the pointer is moved away. The move hands over ownership
        // to calculs without moving the team, so the address kept in triees or incorrectes stays
        // valid.
        TRgNatationElitePromoResultats_Equipe &ref = *e;
        const QString key = QString::number(id);
        (bIncorrecte ? sc->equipes.incorrectes : sc->equipes.triees).add(key, &ref);
        sc->equipes.calculs.emplace_back(key, std::move(e));
        return ref;
    }
    void best(TRgNatationElitePromoResultats_Equipe &e, rInscription &r)
    {
        // The current size serves as key, giving "0", "1", "2" in the order of the calls.
        e.best_cotations.append({QString::number(e.best_cotations.size()), item(r)});
    }
    void other(TRgNatationElitePromoResultats_Equipe &e, rInscription &r)
    {
        e.others.add(QString::number(e.others.count()), item(r));
    }
    // Finds the list item that owns an entry by comparing addresses, so r must be the reference
    // returned by swim() or relay(). A copy would never match and would give nullptr.
    TInscription *item(const rInscription &r)
    {
        for (int i = 0; i < m.l->count(); ++i)
            if (&m.l->item(i)->data == &r)
                return m.l->item(i);
        return nullptr;
    }
    QList<QHash<QString, QString>> fill()
    {
        TDataModulePrintNatationElitePromo &p = module();
        p.fillChallenges(*resultats, *m.l);
        return rowsOf(p.ClientDataSetsData);
    }
};

// One team with counted results, an uncounted one, a non-starter and a bonus, to check the order
// and marking of its rows.
TEST_F(NatationElitePromoChallenges, MembersBonusAndOthers)
{
    start(cs_NatationElite);
    TRgNatationElitePromoResultats_Equipe &e = equipe(1, 1);
    e.bonus.flag_bonus = 1;
    e.bonus.points = 5;
    rInscription &rel = relay("A1", 1, 11, nn_RelaisNL, 30);
    rInscription &dos = swim("A1", 1, nn_Dos, 40);
    rInscription &both = swim("A2", 1, nn_Brasse, 20);
    rInscription &autre = swim("A3", 1, nn_Papillon, 0, 1, NATATION_ETAT_NON_PARTANT);
    best(e, rel);
    best(e, dos);
    // This entry is put in both lists on purpose; the fill must print it once, with the best
    // results.
    best(e, both);
    other(e, both);
    other(e, autre);
    const auto rows = fill();
    ASSERT_EQ(rows.size(), 5) << "three best, one other, one bonus: the member in both lists once";
    // A star goes with EQUIPE_CALCUL 1. The PLACE_X keys, 000 for the first best result, 021 for
    // the other member and 100 for the bonus, keep these groups in order when sorted as text.
    struct Case {
        int row;
        const char *field;
        const char *expected;
    } cases[] = {
        {0, "RELAIS_POINTS", "30 pts *"},
        {0, "EQUIPE_CALCUL", "1"},
        {0, "PLACE_X", "000"},
        {0, "ELEVE", ""},
        {1, "POINTS", "40 pts *"},
        {1, "EQUIPE_POINTS", "101 pts"},
        {1, "EQUIPE_PLACE", "1."},
        {2, "POINTS", "20 pts"},
        {2, "EQUIPE_CALCUL", "0"},
        {3, "PLACE_X", "021"},
        {3, "POINTS", "0 pts"},
        {3, "EQUIPE_CALCUL", "0"},
        {4, "PLACE_X", "100"},
        {4, "EQUIPE_BONUS", "Bonus Jury"},
        {4, "EQUIPE_BONUS_VALEUR", "5 pts"},
        {4, "EQUIPE_CALCUL", "3"},
        {4, "POINTS", ""},
    };
    for (const Case &c : cases)
        EXPECT_EQ(rows[c.row].value(c.field), c.expected) << c.row << " " << c.field;
}

TEST_F(NatationElitePromoChallenges, TeamsOfRelaysOnlyAndTiedTeams)
{
    start(cs_NatationElite);
    // Both teams hold place 2, so place alone cannot separate their groups.
    TRgNatationElitePromoResultats_Equipe &a = equipe(1, 2);
    TRgNatationElitePromoResultats_Equipe &b = equipe(2, 2);
    best(a, relay("A1", 1, 11, nn_RelaisNL));
    best(b, swim("B1", 2, nn_Dos));
    best(b, swim("B2", 2, nn_Brasse));
    const auto rows = fill();
    int bonus = 0;
    QSet<QString> groupes;
    for (const auto &r : rows) {
        // The comparison adds 1 for each bonus row. Team 2 has individual swims and gets one; team
        // 1 has just a relay and gets none.
        bonus += r.value("EQUIPE_CALCUL") == "3";
        groupes.insert(r.value("EQUIPE_X"));
    }
    EXPECT_EQ(bonus, 1) << "a team of relays only has no bonus row";
    EXPECT_EQ(groupes.size(), 2) << "tied teams keep their own groups";
}

// In Promotionnel a relay swims twice: the attempt with more points goes to the RELAIS_ fields and
// the other one to the plain fields.
TEST_F(NatationElitePromoChallenges, PromotionnelRelayAttemptsAndIncorrectTeams)
{
    start(cs_NatationPromotionnel);
    TRgNatationElitePromoResultats_Equipe &ok = equipe(1, 1);
    // Also place 1, so its position after the valid team can only come from its being incorrect.
    TRgNatationElitePromoResultats_Equipe &ko = equipe(2, 1, true);
    rInscription &second = relay("A1", 1, 11, nn_RelaisNL, 20);
    natationOf(second).serie.second_essai.perf = 4000;
    // 25 points against 20 for the first attempt, so the second one counts and is labelled P2.
    natationOf(second).serie.second_essai.cotation.points = 25;
    // Both attempts earn 20 points; the first is kept although the second is faster, 4500 against
    // 5000.
    rInscription &egal = relay("A2", 1, 12, nn_Relais4N, 20);
    natationOf(egal).serie.second_essai.perf = 4500;
    natationOf(egal).serie.second_essai.cotation.points = 20;
    best(ok, second);
    best(ok, egal);
    best(ko, swim("B1", 2, nn_Dos));
    const auto rows = fill();
    // Two relays for the valid team, then one swim and its bonus row for the other; the valid team
    // has relays only, so no bonus row.
    ASSERT_EQ(rows.size(), 4);
    const QString p1 = convertIntegerToDisplayChrono(5000, emc_Screen);
    struct Case {
        int row;
        const char *field;
        QString expected;
    } cases[] = {
        {0, "RELAIS_PERFORMANCE", convertIntegerToDisplayChrono(4000, emc_Screen) + "(P2)"},
        {0, "RELAIS_POINTS", "25 pts *"},
        {0, "PERFORMANCE", p1 + "(P1)"},
        {0, "POINTS", "20 pts"},
        {1, "RELAIS_PERFORMANCE", p1 + "(P1)"}, // equal points: the first attempt
        {1, "PERFORMANCE", convertIntegerToDisplayChrono(4500, emc_Screen) + "(P2)"},
        {2, "EQUIPE", "Equipe 2"}, // the incorrect team after the valid one
        {3, "EQUIPE_CALCUL", "3"},
    };
    for (const Case &c : cases)
        EXPECT_EQ(rows[c.row].value(c.field), c.expected) << c.row << " " << c.field;
    // The group key starts with 1 for an incorrect team and 0 for a valid one, which sorts the
    // incorrect teams last whatever their place.
    EXPECT_TRUE(rows[2].value("EQUIPE_X").startsWith("1"));
    EXPECT_TRUE(rows[0].value("EQUIPE_X").startsWith("0"));
}

// Prepares the individual and challenge parts together, then the challenges alone, and compares
// page counts and the text of the exported PDF.
TEST_F(NatationElitePromoChallenges, CompositePreview)
{
    start(cs_NatationElite);
    TRgNatationElitePromoResultats_Equipe &e = equipe(1, 1);
    best(e, swim("A1", 1, nn_Dos, 40));
    TDataModulePrintNatationElitePromo &p = module();
    const auto pages = [&] { return p.report.preparedPages().pageCount(); };
    // Exports the prepared pages to a temporary folder and has pdftotext write them to standard
    // output. A failed export gives an empty text, which fails the first checks on content.
    const auto text = [&] {
        QTemporaryDir dir;
        const QString pdf = dir.filePath("p.pdf");
        if (!exportPreparedReportToPdf(p.report.preparedPages(), pdf))
            return QString();
        QProcess t;
        t.start("pdftotext", {"-layout", pdf, "-"});
        t.waitForFinished(60000);
        return QString::fromUtf8(t.readAllStandardOutput());
    };
    // The last two arguments ask for the individual results and for the team challenges.
    ASSERT_TRUE(p.prepareResultats(*resultats, *m.l, false, parametres, true, true));
    const int both = pages();
    const QString all = text();
    EXPECT_TRUE(all.contains("Résultats individuels")) << all.toStdString();
    EXPECT_TRUE(all.contains("Challenges par équipes"));
    EXPECT_TRUE(all.contains("40 pts *"));
    EXPECT_TRUE(all.contains("Bonus Jury"));
    // the challenges alone start afresh
    ASSERT_TRUE(p.prepareResultats(*resultats, *m.l, false, parametres, false, true));
    // Fewer pages than before shows that the second preparation did not add to the first one.
    EXPECT_LT(pages(), both);
    EXPECT_FALSE(text().contains("Résultats individuels"));
    // no team challenge in mode "NONE"
    parametre(CHP_PARAM_RESULTATS_EQUIPE, "NONE");
    EXPECT_FALSE(p.prepareResultats(*resultats, *m.l, false, parametres, false, true));
}

// A championship with no challenge set up ranks no team: its results end on
// their last individual page, and either print says why there is no challenge
// and what to do (give the entries a sub-championship).
TEST_F(NatationElitePromoChallenges, NoTeamRankedIsToldWithWhatToDo)
{
    // The advice shared by both messages, compared word for word with what the user is shown.
    const QString quoiFaire = QStringLiteral("\r\nUne équipe est classée dans le challenge de son sous-championnat : "
                                             "donnez un sous-championnat aux inscriptions de ses membres dans « Liste "
                                             "des participants du championnat... » (« Equipes, sous-championnat, "
                                             "relais... » › « Gestion des sous-championnats... »), puis imprimez de "
                                             "nouveau.");
    const QString avecIndividuels = QStringLiteral("Aucune équipe n'est classée dans un challenge : seuls les "
                                                   "résultats individuels sont imprimés.") +
                                    quoiFaire;
    const QString seuls = QStringLiteral("Aucune équipe n'est classée dans un challenge : il n'y a pas de challenge "
                                         "par équipes à imprimer.") +
                          quoiFaire;
    for (eChampionnatSports k : {cs_NatationElite, cs_NatationPromotionnel}) {
        SCOPED_TRACE(int(k));
        // Each kind starts from an empty list; start() then gives new results whose
        // sub-championship holds no team.
        m.l = TBusinessClass::createEmpty<TInscriptions>();
        start(k);
        // The swimmer belongs to team 1, but that team is not added to the results, so nothing is
        // ranked.
        swim("A1", 1, nn_Dos, 40);
        TDataModulePrintNatationElitePromo &p = module();
        // Cleared before each preparation, so that each comparison sees the messages of one call.
        dialogs.messages.clear();
        ASSERT_TRUE(p.prepareResultats(*resultats, *m.l, false, parametres, true, false));
        EXPECT_TRUE(dialogs.messages.isEmpty()) << "the individuals alone were asked";
        // Page count of the individuals alone, the reference for the full print below.
        const int individuels = p.report.preparedPages().pageCount();
        // a sub-championship without team, as with none at all
        for (bool sansSousChampionnat : {false, true}) {
            // The clearing is not undone within the loop, so the empty sub-championship has to be
            // tried first.
            if (sansSousChampionnat)
                resultats->sous_championnats.clear();
            dialogs.messages.clear();
            // Still succeeds, because the individual part can be printed; the lack of a challenge
            // is told in one message.
            ASSERT_TRUE(p.prepareResultats(*resultats, *m.l, false, parametres, true, true));
            // The same count as the individuals alone means that no blank challenge page was
            // added.
            EXPECT_EQ(p.report.preparedPages().pageCount(), individuels);
            const QString texte = natationPdfTexte(p.report.preparedPages());
            EXPECT_TRUE(texte.contains("Résultats individuels")) << texte.toStdString();
            EXPECT_FALSE(texte.contains("Challenges par équipes")) << texte.toStdString();
            EXPECT_EQ(dialogs.messages, QStringList{avecIndividuels});

            dialogs.messages.clear();
            // With nothing else to print the preparation fails, and the message changes
            // accordingly.
            EXPECT_FALSE(p.prepareResultats(*resultats, *m.l, false, parametres, false, true));
            EXPECT_EQ(dialogs.messages, QStringList{seuls});
        }
        // a championship of individuals only: the challenges alone say so, the whole results print its individuals
        parametre(CHP_PARAM_RESULTATS_EQUIPE, "NONE");
        dialogs.messages.clear();
        EXPECT_FALSE(p.prepareResultats(*resultats, *m.l, false, parametres, false, true));
        // In mode "NONE" this message replaces the one about unranked teams, although there is
        // still no sub-championship.
        EXPECT_EQ(dialogs.messages, QStringList{natationSansChallenge()});
        EXPECT_TRUE(natationSansChallenge().contains("« Championnat INDIVIDUEL UNIQUEMENT »"));
        dialogs.messages.clear();
        ASSERT_TRUE(p.prepareResultats(*resultats, *m.l, false, parametres, true, true));
        // Teams are not expected in this mode, so the full print says nothing about them.
        EXPECT_TRUE(dialogs.messages.isEmpty());
        // Puts the team mode back, since the next kind in the loop expects the messages about
        // unranked teams again.
        parametre(CHP_PARAM_RESULTATS_EQUIPE, CHP_PARAM_EQUIPE_FORMEE);
    }
}

// Gives the module a results template that does not exist and checks that the challenges are still
// prepared, with one message naming the file.
TEST_F(NatationElitePromoChallenges, MissingTemplatePreparesNothing)
{
    start(cs_NatationElite);
    best(equipe(1, 1), swim("A1", 1, nn_Dos, 40));
    // Works on a copy, so the shared Elite module keeps its real template.
    TNatationElitePromoPrintKind sans = DataModulePrintNatationElite().kind();
    sans.resultats = QStringLiteral("absent.fr3");
    TDataModulePrintNatationElitePromo p(sans);
    // without the individual part, the challenges are prepared afresh
    ASSERT_TRUE(p.prepareResultats(*resultats, *m.l, false, parametres, true, true));
    ASSERT_EQ(dialogs.messages.size(), 1);
    EXPECT_TRUE(dialogs.messages[0].contains("absent.fr3"));
    // The data set holds the challenge rows, filled last: the swimmer's row and the team's bonus
    // row.
    EXPECT_EQ(p.ClientDataSetsData.recordCount(), 2);
}

} // namespace
