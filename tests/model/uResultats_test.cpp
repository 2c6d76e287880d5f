// The results view: its two loads, its lookups, its writers and the
// clearing of one entry's results by championship kind.

#include "core/DataModSGBD.h"
#include "core/uConstantes.h"
#include "core/uDialogService.h"
#include "core/uUtilisateurs.h"
#include "model/uChampionnats.h"
#include "model/uResultats.h"
#include "sports/athletics/rules/rgAthlePleinAirLecture.h"
#include "sports/athletics/rules/uAthlePleinAirKinds.h"
#include "sports/climbing/rules/rgEscaladePerformances.h"
#include "sports/climbing/rules/uEscaladeInscription.h"
#include "sports/climbing/rules/uEscaladeKinds.h"
#include "sports/climbing/rules/uEscaladeResultatCodes.h"
#include "sports/cross/rules/uCrossResultatCodes.h"
#include "sports/gymnastics/rules/uGymnastiqueKinds.h"
#include "sports/mountainbike/rules/uVttInscription.h"
#include "sports/mountainbike/rules/uVttKinds.h"
#include "sports/swimming/rules/rgNatationLecture.h"
#include "support/SportKinds.h"
#include "support/TestDatabase.h"
#include "support/TestHelpers.h"

#include <QDateTime>

#include <gtest/gtest.h>

#include <set>

namespace {

// Championship 101 has competitions 10 and 11, championship 102 competition 20.
class ResultatsViewTest : public TDatabaseTest {
protected:
    // Installed by pointer in SetUp. TearDown takes the pointer back before the fixture and this
    // member are destroyed, so no later code can reach a dead service.
    TScriptedDialogService dialogs;
    // The base class goes first because the inserts below need iAccessDB. The user is reset before
    // its sport identifiers are loaded, so no identifier changed by an earlier test survives the
    // load.
    void SetUp() override
    {
        TDatabaseTest::SetUp();
        setDialogService(&dialogs);
        resetUtilisateur();
        igUtilisateur.loadSportIds();
        for (auto [id, champ] : {std::pair{10, 101}, {11, 101}, {20, 102}})
            iAccessDB->execSQL("INSERT INTO COMPETITIONS (ID, NOM, FK_CHAMPIONNATS_ID) VALUES (?, 'C', ?)",
                               {id, champ});
        // Outdoor athletics is only the starting point. A test whose result depends on the sport,
        // the type or the mode calls setCurrent again.
        setCurrent(SPORTS_ATHLE_PLEIN_AIR_ID_DEFAULT, "BM", "INDIVIDUEL");
    }
    // Undoes SetUp in reverse. The championship, the user and the dialog service are process-wide,
    // so what stayed in them would leak into the next test.
    void TearDown() override
    {
        resetCurrentChampionnat();
        resetUtilisateur();
        setDialogService(nullptr);
        TDatabaseTest::TearDown();
    }
    // Fills the global championship by hand. The reset comes first so that no field of the
    // previous setting remains. The identifier 101 and the structure S1 are fixed, which is why
    // the championship bib rows in these tests carry the structure key "S1|101".
    static void setCurrent(int sport, const QString &type, const QString &mode)
    {
        resetCurrentChampionnat();
        rChampionnat &d = igCurrentChampionnat.data;
        d.identifiant = 101;
        d.structure.numec = QStringLiteral("S1");
        d.sport.identifiant = sport;
        d.type_sport.value = type;
        d.mode_sport.value = mode;
    }
    // Writes through TResultats, so the stored text is what the real writer makes of the value.
    // The ASSERT leaves only this helper when it fails: the calling test goes on, with the failure
    // recorded. The default value serves tests that look only at codes.
    static void put(const QString &eleve, const QString &structure, int competition, int epreuve, int code,
                    const QString &value = QStringLiteral("1"))
    {
        ASSERT_TRUE(TResultats::setStringResultat(eleve, structure, competition, epreuve, code, value));
    }
    // Renders rows in list order as student:structure:competition:event:code=value, so a
    // comparison checks the order of the load as well as its content.
    static QStringList keys(const TResultats &l)
    {
        QStringList out;
        for (int i = 0; i < l.list.count(); ++i) {
            const rResultat &r = l.item(i)->data;
            out << QStringLiteral("%1:%2:%3:%4:%5=%6")
                       .arg(r.eleve_numec, r.structure_numec)
                       .arg(r.competition_id)
                       .arg(r.epreuve_id)
                       .arg(r.type_resultat)
                       .arg(r.valeur_resultat);
        }
        return out;
    }
    // Reads the table directly instead of through TResultats, so writers and deleters are judged
    // by what is really in the database. The five sort columns form the key, which makes the order
    // of the expected lists fixed. Codes sort as numbers: 19 comes before 109.
    static QStringList stored()
    {
        QStringList out;
        auto ds = iAccessDB->getQueryDataset(
            "SELECT NUMEC_ELEVE, STRUCTURE_NUMEC, COMPETITION_ID, EPREUVE_ID, TYPE_RESULTAT, VALEUR_RESULTAT"
            " FROM RESULTATS ORDER BY 1, 2, 3, 4, 5");
        for (const QVariantList r : ds->rows())
            out << QStringLiteral("%1:%2:%3:%4:%5=%6")
                       .arg(r[0].toString(), r[1].toString(), r[2].toString(), r[3].toString(), r[4].toString(),
                            r[5].toString());
        return out;
    }
};

// Rows are put in no particular order, with E2 before E1, so the expected list also proves the
// sort: student, then structure, then competition.
TEST_F(ResultatsViewTest, ChampionshipLoadMatchesTheStructureExactly)
{
    put("E2", "S1", 10, 1, 100, "a");
    put("E1", "S1", 11, 1, 100, "b");
    // With -9999 for competition and event, no competition ties this row to a championship. The
    // load must still return it for its structure.
    put("E1", "S1", -9999, -9999, 9999, "c");
    put("E1", "S1|101", -9999, -9999, 1, "12"); // the championship bib
    // never read: another structure sharing the prefix, other championships, their bibs
    put("E1", "S10", 10, 1, 100, "x");
    put("E1", "S10|101", -9999, -9999, 1, "x");
    // The key "S1|1010" only adds a digit to "S1|101", so a match by prefix would take it for the
    // bib of championship 101.
    put("E1", "S1|1010", -9999, -9999, 1, "x");
    put("E1", "S1|102", -9999, -9999, 1, "x");
    // The structure is right but competition 20 belongs to championship 102, so this row tests the
    // championship condition alone.
    put("E1", "S1", 20, 1, 100, "x");
    // In SQL, % and _ are the wildcards of LIKE. Stored as structures here, they must behave as
    // plain text.
    put("E1", "S%", 10, 1, 100, "x");
    put("E1", "S_", 10, 1, 100, "x");

    auto l = TResultats::createWithParams("S1", 101);
    EXPECT_EQ(keys(*l), (QStringList{"E1:S1:-9999:-9999:9999=c", "E1:S1:11:1:100=b", "E1:S1|101:-9999:-9999:1=12",
                                     "E2:S1:10:1:100=a"}));
    // Read as a pattern, "S%" would also return the rows of S1, S10 and S_. Compared exactly, it
    // finds the one row stored under that very text.
    auto wild = TResultats::createWithParams("S%", 101);
    EXPECT_EQ(keys(*wild), QStringList{"E1:S%:10:1:100=x"});

    // The last two arguments are the bounds of the codes, both included: 100 to 100 finds code
    // 100. Competition and event narrow it further, so the row of E1 in competition 11 stays out.
    // A range that finds nothing gives an empty list, not a null pointer.
    auto range = TResultats::createSpecificRange("S1", 101, 10, 1, 100, 100);
    EXPECT_EQ(keys(*range), QStringList{"E2:S1:10:1:100=a"});
    auto none = TResultats::createSpecificRange("S1", 101, 11, 1, 101, 129);
    EXPECT_TRUE(none->list.isEmpty());

    // a snapshot: later writes reach it only through a new load
    put("E3", "S1", 10, 1, 100);
    EXPECT_EQ(l->list.count(), 4);
}

// Each case runs one search through the text reader, the two integer readers and the list's own
// integer reader, which must agree. In a search, -9999 for competition or event means any, and an
// empty structure or EMPTY_VALUE leaves the structure open.
TEST_F(ResultatsViewTest, Lookups)
{
    put("E1", "S1", 10, 1, 100, "1234");
    put("E1", "S1", 11, 2, 100, "77");
    put("E1", "S1", 10, 1, 103, "abc");
    put("E1", "S1|101", -9999, -9999, 1, "42");
    put("E2", "S1", 10, 1, 100, " 5 ");
    auto l = TResultats::createWithParams("S1", 101);

    // The two integer columns differ only where no integer can be read. The first reader then
    // gives 0 and the second -9999, so a caller that must tell a real 0 from a missing value needs
    // the second. "abc" gives 0 and -9999, while "77" gives 77 in both.
    struct {
        const char *eleve;
        QString structure;
        int competition, epreuve, code;
        const char *text;
        int asInt, asIntEmpty;
    } cases[] = {
        {"E1", "S1", 10, 1, 100, "1234", 1234, 1234},
        {"E1", "S1", 11, -9999, 100, "77", 77, 77},
        {"E1", "S1", -9999, -9999, 100, "1234", 1234, 1234}, // first row of that student and code
        {"E1", "", -9999, 2, 100, "77", 77, 77},
        {"E1", EMPTY_VALUE, 10, 1, 100, "1234", 1234, 1234},
        {"E1", "S10", 10, 1, 100, "", 0, -9999},   // the structure given is compared
        {"E1", "S1", 10, 1, 103, "abc", 0, -9999}, // not an integer
        {"E1", "S1", 10, 1, 104, "", 0, -9999},    // missing
        {"E3", "S1", 10, 1, 100, "", 0, -9999},
        {"E2", "S1", 10, 1, 100, "5", 5, 5},             // stored trimmed
        {"E1", "S1|101", -9999, -9999, 1, "42", 42, 42}, // the championship bib
        {"E1", "S1", 10, -9999, 1, "", 0, -9999},        // not under the plain structure with a competition
        {"E1", "", -9999, -9999, 1, "42", 42, 42},       // any competition: the championship-level row
    };
    for (const auto &c : cases) {
        const QString what =
            QStringLiteral("%1 %2 %3 %4 %5").arg(c.eleve, c.structure).arg(c.competition).arg(c.epreuve).arg(c.code);
        EXPECT_EQ(TResultats::getResultatWith(l->list, c.eleve, c.structure, c.competition, c.epreuve, c.code),
                  QString::fromUtf8(c.text))
            << what;
        // the typed lookups search without structure
        if (c.structure == "S10")
            continue;
        // Without the skip above, the S10 case would fail here: with no structure to compare,
        // these readers would find the 1234 stored under S1.
        EXPECT_EQ(TResultats::getIntResultatWith(l->list, c.eleve, c.competition, c.epreuve, c.code), c.asInt) << what;
        EXPECT_EQ(TResultats::getIntEmptyResultatWith(l->list, c.eleve, c.competition, c.epreuve, c.code), c.asIntEmpty)
            << what;
        EXPECT_EQ(l->getIntResultat(c.eleve, c.competition, c.epreuve, c.code), c.asInt) << what;
    }
    // the list's own reader does not narrow by structure
    EXPECT_EQ(l->getResultat("E1", "S10", 10, 1, 100), "1234");
}

TEST_F(ResultatsViewTest, DateTimesRoundTrip)
{
    // The milliseconds are there to prove that they survive. 14 May 2026 at 10:30:05.123 is stored
    // as the digits 20260514103005123: year, month, day, hour, minute, second, then three digits
    // of milliseconds.
    const TDateTime arrivee = TDateTime::fromDateTime(QDateTime(QDate(2026, 5, 14), QTime(10, 30, 5, 123)));
    ASSERT_TRUE(TResultats::setDateTimeResultat("E1", "S1", 10, 1, TYPE_RESULTAT_CROSS_TIM_HEURE_ARRIVEE, arrivee));
    ASSERT_TRUE(TResultats::setIntResultat("E1", "S1", 10, 1, TYPE_RESULTAT_CROSS_INT_RANG, -12));
    // The state code only serves as a place for a text with an impossible month and day. It is
    // read back as a date further down, under code 4.
    put("E1", "S1", 10, 1, TYPE_RESULTAT_CROSS_INT_ETAT, "2026-99-99");
    EXPECT_TRUE(stored().contains("E1:S1:10:1:2=20260514103005123"));
    EXPECT_TRUE(stored().contains("E1:S1:10:1:3=-12"));

    auto l = TResultats::createWithParams("S1", 101);
    EXPECT_EQ(l->getDateTimeResultat("E1", 10, 1, 2).toDateTime(), arrivee.toDateTime());
    EXPECT_EQ(l->getIntResultat("E1", 10, 1, 3), -12);
    // no value and a damaged value read as no date
    EXPECT_EQ(double(l->getDateTimeResultat("E1", 10, 1, 5)), 0.0);
    EXPECT_EQ(double(TResultats::getDateTimeResultatWith(l->list, "E1", 10, 1, 4)), 0.0);
}

// Every code of the sports and the common ones, for one entry.
QList<int> allCodes()
{
    // Both ends of each pair are included. The removal test stores exactly these codes, so a code
    // missing here is never checked against a removal that takes too much or too little. The
    // ranges run past what a sport deletes: 19 lies between the two swimming spans, and 130 to 134
    // follow athletics.
    QList<int> codes;
    for (const auto &[from, to] : std::initializer_list<std::pair<int, int>>{{1, 5},
                                                                             {10, 37},
                                                                             {40, 45},
                                                                             {50, 75},
                                                                             {80, 94},
                                                                             {100, 134},
                                                                             {140, 182},
                                                                             {200, 244},
                                                                             {9801, 9803},
                                                                             {9899, 9899},
                                                                             {9990, 9999}})
        for (int c = from; c <= to; ++c)
            codes << c;
    return codes;
}

// Both ends are included, as in the code ranges above: span(9993, 9995) holds three codes. A start
// above the end gives an empty set.
std::set<int> span(int from, int to)
{
    std::set<int> s;
    for (int c = from; c <= to; ++c)
        s.insert(c);
    return s;
}

// Union of two sets. The left one is taken by value, so the caller's set is not changed, and a
// code present in both counts once. span(10, 15) plus 35 and 36 makes eight codes.
std::set<int> operator+(std::set<int> a, const std::set<int> &b)
{
    a.insert(b.begin(), b.end());
    return a;
}

// For each kind, one entry's results are removed from a table where a second student and a second
// competition hold the same codes. The test then checks which codes of the entry are left and that
// the neighbours lost nothing.
TEST_F(ResultatsViewTest, RemovingOneEntrysResultsByKind)
{
    // Every kind loses these three, so the cases below list only what the sport adds. Climbing and
    // badminton, with an empty set, still lose them.
    const std::set<int> qualifies = span(9993, 9995);
    // withEpreuve says whether the rows carry the event or -9999. championshipBib says whether the
    // bib row under "S1|101" must go as well, which is so for team mountain bike alone. Some codes
    // are kept on purpose: triathlon deletes 40 to 44 and leaves 45, where its imported reference
    // is stored.
    struct {
        const char *name;
        int sport;
        const char *type, *mode;
        bool withEpreuve;
        std::set<int> deleted;
        bool championshipBib;
    } cases[] = {
        {"cross", 19, "", "", false, std::set<int>{1, 2, 3, 4}, false},
        {"natation", 58, "", "", false, span(10, 18) + span(20, 37), false},
        {"natation promotionnel", 58, "PROMOTIONNEL", "", true, span(10, 18) + span(20, 37), false},
        {"natation elite", 58, "ELITE", "", true, span(10, 18) + span(20, 37), false},
        {"natation critérium", 58, "CRITERIUM", "", true, span(10, 15) + std::set<int>{35, 36}, false},
        {"triathlon", 5, "CJ", "", true, span(40, 44), false},
        {"athlétisme en salle", 59, "", "", true, span(50, 75) + span(9996, 9998), false},
        {"athlétisme plein air", 6, "BM", "", true, span(100, 129) + span(9996, 9998), false},
        {"gymnastique", 31, "ELITE FEMME", "", true, span(80, 94), false},
        {"gymnastique d'un type inconnu", 31, "AUTRE", "", true, span(80, 94), false},
        {"vtt individuel", 60, "", "INDIVIDUEL", true, span(140, 174), false},
        {"vtt équipe", 60, "", "IND. ET EQUIPE", true, span(180, 182) + std::set<int>{9991, 9998}, true},
        {"escalade", 25, "", "", true, {}, false},
        {"badminton", 8, "", "", true, {}, false},
    };
    for (const auto &c : cases) {
        iAccessDB->execSQL("DELETE FROM RESULTATS");
        const int e = c.withEpreuve ? 20 : -9999;
        {
            // The rows are inserted directly, without the writers under test. The statement names
            // no columns, so it depends on the table's column order: student, structure,
            // competition, event, code, value. The inner block ends the statement and the
            // transaction before the removal runs.
            auto tr = iAccessDB->startTransaction();
            fb::TFbStatement ins(*tr, "INSERT INTO RESULTATS VALUES (?, ?, ?, ?, ?, '1')");
            for (int code : allCodes()) {
                ins.execute({"E1", "S1", 10, e, code});
                ins.execute({"E2", "S1", 10, e, code}); // another student
                ins.execute({"E1", "S1", 11, e, code}); // another competition
            }
            ins.execute({"E1", "S1|101", -9999, -9999, 1});
            tr->commit();
        }
        // the event given is the entry's; the kinds without events store -9999
        ASSERT_TRUE(TResultats::removeResultats("E1", "S1", 10, 20, c.sport, c.type, c.mode)) << c.name;
        // Collects the codes left for the entry itself. In "E1:S1:10:20:100=1" the fifth part
        // between colons is "100=1", and what precedes the equals sign is the code, 100.
        std::set<int> left;
        for (const QString &row : stored())
            if (row.startsWith(QStringLiteral("E1:S1:10:%1:").arg(e)))
                left.insert(row.section(':', 4, 4).section('=', 0, 0).toInt());
        std::set<int> expected;
        for (int code : allCodes())
            if (!c.deleted.count(code) && !qualifies.count(code))
                expected.insert(code);
        EXPECT_EQ(left, expected) << c.name;
        // Guards the rows outside the entry: two neighbours for each code, the entry's own
        // survivors, and the bib unless it is deleted. For cross, 217 codes are stored and 7 of
        // them removed, so 434 + 210 + 1 = 645 rows must remain.
        EXPECT_EQ(int(stored().size()), 2 * allCodes().size() + int(expected.size()) + (c.championshipBib ? 0 : 1))
            << c.name;
        EXPECT_EQ(stored().contains("E1:S1|101:-9999:-9999:1=1"), !c.championshipBib) << c.name;
    }
    // one entry's results need its student
    const qsizetype before = stored().size();
    // The last case left rows of E1 in competition 11, event 20, so a removal that took a missing
    // student for any student would lower the count. Both forms of a missing student, EMPTY_VALUE
    // and the empty text, are refused with false.
    EXPECT_FALSE(TResultats::removeResultats(EMPTY_VALUE, "S1", 11, 20, 6, "BM", ""));
    EXPECT_FALSE(removeResultatsNatationFinaleAetB(EMPTY_VALUE, "S1", 11, 20));
    EXPECT_FALSE(removeResultatsAthlePleinAirDemiEtFinale("", "S1", 11, 20));
    EXPECT_EQ(stored().size(), before);
}

// The codes lie on both sides of what the two calls delete together: 20, 26, 34, 37, 110, 126,
// 9996 and 9997 go, their neighbours stay. 9995 stays too, although removeResultats takes it for
// every kind: clearing finals does not touch that flag.
TEST_F(ResultatsViewTest, FinalsOfSwimmingAndOutdoorAthletics)
{
    for (int code : {19, 20, 26, 34, 35, 36, 37, 109, 110, 126, 127, 9995, 9996, 9997, 9998})
        put("E1", "S1", 10, 20, code);
    ASSERT_TRUE(removeResultatsNatationFinaleAetB("E1", "S1", 10, 20));
    ASSERT_TRUE(removeResultatsAthlePleinAirDemiEtFinale("E1", "S1", 10, 20));
    QList<int> left;
    for (const QString &row : stored())
        left << row.section(':', 4, 4).section('=', 0, 0).toInt();
    EXPECT_EQ(left, (QList<int>{19, 35, 36, 109, 127, 9995, 9998}));
}

TEST_F(ResultatsViewTest, ValuesOfThePlatformImport)
{
    // Each line gives the sport's reference code and the event the row must carry. Swimming
    // without a type stores -9999, while the same sport as CRITERIUM keeps event 20. Cross and
    // climbing take no reference at all: the call returns false and raises nothing.
    struct {
        const char *name;
        int sport;
        const char *type;
        const char *value;
        int code; // 0: nothing stored
        int epreuve;
    } references[] = {
        {"tennis de table", 2, "", "123", 200, 20},
        {"badminton", 8, "", "123", 200, 20},
        {"triathlon", 5, "CJ", "123", 45, 20},
        {"plein air", 6, "BM", "123", 101, 20},
        {"cross", 19, "", "123", 0, 0},
        {"escalade", 25, "", "123", 0, 0},
        {"gymnastique", 31, "ELITE FEMME", "123", 81, 20},
        {"natation", 58, "", "123", 35, -9999},
        {"natation critérium", 58, "CRITERIUM", "123", 35, 20},
        {"salle", 59, "", "123", 51, 20},
        {"vtt", 60, "", "123", 174, 20},
        {"non numérique", 6, "BM", "12a", 0, 0},
        {"vide", 6, "BM", "", 0, 0},
        // the value test comes first: an unknown sport with no number raises nothing
        {"sport inconnu sans valeur", 99, "", "x1", 0, 0},
    };
    for (const auto &r : references) {
        iAccessDB->execSQL("DELETE FROM RESULTATS");
        const bool written =
            TResultats::insertPerformanceReference("E1", "S1", 101, 10, 20, r.value, r.sport, r.type, "");
        EXPECT_EQ(written, r.code != 0) << r.name;
        // The whole table is compared, so a second row written beside the expected one fails as
        // well. The value must come back as the text that was given.
        EXPECT_EQ(stored(),
                  r.code ? QStringList{QStringLiteral("E1:S1:10:%1:%2=%3").arg(r.epreuve).arg(r.code).arg(r.value)}
                         : QStringList())
            << r.name;
    }
    // The mode matters for mountain bike: the table above, with an empty mode, expects code 174,
    // while the team mode writes 181.
    EXPECT_TRUE(TResultats::insertPerformanceReference("E1", "S1", 101, 10, 20, "5", 60, "", "IND. ET EQUIPE"));
    EXPECT_TRUE(stored().contains("E1:S1:10:20:181=5"));
    // With a numeric value the unknown sport 99 is reached and raises an exception. The same sport
    // with "x1" in the table above returned false, because the value is tested before the sport.
    try {
        TResultats::insertPerformanceReference("E1", "S1", 101, 10, 20, "5", 99, "", "");
        ADD_FAILURE() << "a sport without a reference code";
    } catch (const std::runtime_error &e) {
        EXPECT_EQ(QString::fromStdString(e.what()),
                  QStringLiteral("Message d'erreur : insertPerformanceReference SPORT inconnu !"));
    }

    iAccessDB->execSQL("DELETE FROM RESULTATS");
    // The last argument allows an empty level. With false the empty text is refused, with true it
    // is stored as an empty value. A missing student is refused even then. Cross has no events, so
    // its row carries -9999 although event 20 was given.
    EXPECT_FALSE(TResultats::insertNiveauEpreuve("E1", "S1", 101, 10, 20, "", 19, "", "", false));
    EXPECT_FALSE(TResultats::insertNiveauEpreuve("", "S1", 101, 10, 20, "N", 19, "", "", true));
    EXPECT_TRUE(TResultats::insertNiveauEpreuve("E1", "S1", 101, 10, 20, "", 19, "", "", true));
    EXPECT_TRUE(TResultats::insertNiveauEpreuve("E2", "S1", 101, 10, 20, "National", 6, "BM", "", false));
    // A space inside the number makes it no number, so nothing is written. "0123" is accepted and
    // stored with its leading zero: the value is checked as a number but kept as text.
    EXPECT_FALSE(TResultats::insertPerformanceEpreuve("E1", "S1", 101, 10, 20, "1 23", 6, "BM", ""));
    EXPECT_TRUE(TResultats::insertPerformanceEpreuve("E1", "S1", 101, 10, 20, "0123", 6, "BM", ""));
    EXPECT_EQ(stored(), (QStringList{"E1:S1:10:-9999:9899=", "E1:S1:10:20:9990=0123", "E2:S1:10:20:9899=National"}));
}

// The status line's "results here" means typed results: what a download writes with the entries
// (each sport's reference, the level, the performance, the entry marker) is none.
TEST_F(ResultatsViewTest, DownloadedValuesAreNoTypedResults)
{
    EXPECT_FALSE(existResultatsSaisis());
    // Nothing is cleared between the sports, so the check after the loop sees all these references
    // together. One reference code counted as a typed result would turn the answer to true.
    for (const auto &[sport, type] : {std::pair{2, ""},
                                      {8, ""},
                                      {5, "CJ"},
                                      {6, "BM"},
                                      {31, "ELITE FEMME"},
                                      {58, ""},
                                      {58, "CRITERIUM"},
                                      {59, ""},
                                      {60, ""}})
        ASSERT_TRUE(TResultats::insertPerformanceReference("E1", "S1", 101, 10, 20, "123", sport, type, ""))
            << sport << type;
    ASSERT_TRUE(TResultats::insertPerformanceReference("E1", "S1", 101, 10, 20, "5", 60, "", "IND. ET EQUIPE"));
    ASSERT_TRUE(TResultats::insertNiveauEpreuve("E2", "S1", 101, 10, 20, "National", 6, "BM", "", false));
    ASSERT_TRUE(TResultats::insertNiveauEpreuve("E1", "S1", 101, 10, 20, "", 19, "", "", true));
    ASSERT_TRUE(TResultats::insertPerformanceEpreuve("E1", "S1", 101, 10, 20, "0123", 6, "BM", ""));
    EXPECT_FALSE(existResultatsSaisis()) << stored().join(QLatin1Char(' ')).toStdString();
    // nor is what a cleared cell leaves: 0, the no-value marker, a blank, a sport's text with no value
    recEscaladePerformances vide;
    // The text of a cleared climbing record is a value in the table that holds no performance. The
    // check has to read what the text means, not only whether a row exists.
    TRgEscaladePerformances::clear(vide);
    put("E1", "S1", 10, 20, TYPE_RESULTAT_CROSS_TIM_HEURE_ARRIVEE, "0");
    put("E2", "S1", 10, 20, TYPE_RESULTAT_CROSS_TIM_HEURE_ARRIVEE, "-9999");
    put("E3", "S1", 10, 20, TYPE_RESULTAT_CROSS_TIM_HEURE_ARRIVEE, " ");
    put("E4", "S1", 10, 20, TYPE_RESULTAT_ESCALADE_PERFORMANCES, TRgEscaladePerformances::convertRecToStr(vide));
    EXPECT_FALSE(existResultatsSaisis()) << stored().join(QLatin1Char(' ')).toStdString();

    // The table otherwise stays as it was for the check above, so this one real time is what turns
    // the answer to true.
    put("E1", "S1", 10, 20, TYPE_RESULTAT_CROSS_TIM_HEURE_ARRIVEE, "10:31:02");
    EXPECT_TRUE(existResultatsSaisis());
}

// What an entry's results are is its sport's registration, not a list in the store.
TEST_F(ResultatsViewTest, EntryValuesFollowTheSportsRegistration)
{
    const TResultatsSport *escalade = resultatsSportOf(cs_Escalade, 0);
    ASSERT_NE(escalade, nullptr);
    // A copy, not the pointer: the registration it points to is replaced by the next call, and the
    // original must be put back afterwards.
    const TResultatsSport saved = *escalade;
    // The first function names the codes that a removal deletes, here 131. The second gives the
    // code of the imported reference, here 132. Neither belongs to climbing's own registration, so
    // the result can only come from these functions.
    registerResultatsSport({cs_Escalade}, {[](const TResultatsEntree &d, eChampionnatSports) { d.code(131); },
                                           [](eChampionnatSports) { return 132; }, nullptr});
    for (int code : {130, 131, 132, 9995})
        put("E1", "S1", 10, 20, code);
    EXPECT_TRUE(TResultats::removeResultats("E1", "S1", 10, 20, SPORTS_ESCALADE_ID_DEFAULT, "", ""));
    EXPECT_TRUE(
        TResultats::insertPerformanceReference("E1", "S1", 101, 10, 20, "7", SPORTS_ESCALADE_ID_DEFAULT, "", ""));
    // The registry outlives the test, so climbing must get its own functions back. The checks
    // since the replacement are EXPECT, which carry on after a failure, so this line is still
    // reached.
    registerResultatsSport({cs_Escalade}, saved);
    EXPECT_EQ(stored(), (QStringList{"E1:S1:10:20:130=1", "E1:S1:10:20:132=7"}));

    // a kind that no sport registered keeps no value of its own: only the qualified flags go
    EXPECT_EQ(resultatsSportOf(kindSansSport(), SPORTS_GYMNASTIQUE_ID_DEFAULT), nullptr);

    // the connected user's identifiers name the sports, not the platform's defaults
    iAccessDB->execSQL("DELETE FROM RESULTATS");
    // Swimming now answers to 158 instead of the default 58. The first import below has no type
    // and stores -9999 for the event; an unknown type keeps event 20. TearDown resets the user,
    // which drops the changed identifier.
    igUtilisateur.data.sport_identifiants.set(kf_Natation, 158);
    EXPECT_TRUE(TResultats::insertPerformanceReference("E1", "S1", 101, 10, 20, "61", 158, "", ""));
    EXPECT_TRUE(TResultats::insertPerformanceReference("E1", "S1", 101, 11, 20, "62", 158, "INCONNU", ""));
    EXPECT_EQ(stored(), (QStringList{"E1:S1:10:-9999:35=61", "E1:S1:11:20:35=62"}));
}

TEST_F(ResultatsViewTest, WritersFromAnEntry)
{
    rInscription source;
    source.eleve.numec_eleve = "E1";
    source.structure.numec = "S1";
    source.competition.id = 10;
    source.epreuve.id = 20;
    source.common.dossard = 42;
    // The reference is needed: the team values live inside the entry, and filling a copy would
    // leave the source without them.
    recInscriptionTourValues &equipe = vttEquipeOf(source);
    equipe.etat = 1;
    equipe.exaequo_priorite = 2;
    equipe.performance = 3000;
    equipe.reference = 4000;
    equipe.ordre_de_passage = 5;

    ASSERT_TRUE(TResultats::setIntInscriptionResultat(source, TYPE_RESULTAT_COMMON_ETAT, 3));
    EXPECT_EQ(stored(), QStringList{"E1:S1:10:20:9991=3"});

    // outdoor athletics: nothing is copied
    TResultats::duplicateResultats(source, "E2");
    EXPECT_EQ(stored().size(), 1);

    // Under team mountain bike the record's values go to E2, each under its code: performance 3000
    // under 180, reference 4000 under 181, order 5 under 182. The state copied is the record's 1,
    // not the 3 stored for E1, so the source is the record and not the table. The bib becomes the
    // championship's row.
    setCurrent(SPORTS_VTT_ID_DEFAULT, "", "IND. ET EQUIPE");
    TResultats::duplicateResultats(source, "E2");
    EXPECT_EQ(stored(),
              (QStringList{"E1:S1:10:20:9991=3", "E2:S1:10:20:180=3000", "E2:S1:10:20:181=4000", "E2:S1:10:20:182=5",
                           "E2:S1:10:20:9991=1", "E2:S1:10:20:9998=2", "E2:S1|101:-9999:-9999:1=42"}));
}

TEST_F(ResultatsViewTest, DeletersOfTheView)
{
    put("E1", "S1", 10, 20, 1);
    put("E2", "S1", 10, 20, 1);
    put("E1", "S1", 10, 20, 219, "3:1");
    // A single deletion refuses a missing student and leaves all three rows. Deleting for all
    // students is a call of its own, so a forgotten student cannot widen the deletion.
    EXPECT_FALSE(TResultats::removeResultat(EMPTY_VALUE, "S1", 10, 20, 1));
    EXPECT_EQ(stored().size(), 3);
    EXPECT_TRUE(TResultats::removeResultat("E1", "S1", 10, 20, 1));
    EXPECT_TRUE(TResultats::removeResultatTousEleves("S1", 10, 20, 1));
    EXPECT_EQ(stored(), QStringList{"E1:S1:10:20:219=3:1"});
    // Only the start of the value is compared: "3:" matches the stored "3:1".
    EXPECT_TRUE(TResultats::removeResultatLikeStartValue("S1", 10, 20, 219, "3:"));
    EXPECT_TRUE(stored().isEmpty());
    put("E1", "S1", 10, 20, 230);
    put("E1", "S2", 11, 21, 236);
    put("E1", "S2", 11, 21, 240);
    // Unlike the single deletion, the interval accepts a missing student, and its bounds may be
    // given high first. The full form that follows takes neither structure nor competition: 236 of
    // S2 goes, its upper bound being included, and 240 stays.
    EXPECT_TRUE(TResultats::removeResultatIntervalle(EMPTY_VALUE, "S1", 10, 20, 236, 205));
    EXPECT_TRUE(TResultats::removeFullResultatIntervalle(205, 236));
    EXPECT_EQ(stored(), QStringList{"E1:S2:11:21:240=1"});
}

// Whether results carry an event depends on the sport and, for swimming, on the type. The field
// function turns that into the value to store: the event given, or -9999.
TEST_F(ResultatsViewTest, TheCurrentChampionshipsEventField)
{
    struct {
        int sport;
        const char *type;
        bool withEpreuve;
    } cases[] = {{19, "", false}, {58, "", false}, {58, "CRITERIUM", true}, {6, "BM", true}, {25, "", true}};
    for (const auto &c : cases) {
        setCurrent(c.sport, c.type, "");
        EXPECT_EQ(isCurrentChampionnatResultatWithEpreuve(), c.withEpreuve) << c.sport << c.type;
        EXPECT_EQ(getCurrentChampionnatResultatEpreuveField(20), c.withEpreuve ? 20 : -9999) << c.sport << c.type;
    }
    // The loop ended on climbing, which has events, so this row keeps event 20. The structure S1
    // is not passed: it comes from the current championship. After the switch to cross, the same
    // event 20 becomes -9999.
    ASSERT_TRUE(
        insertOrUpdateResultatCurrentChampionnat("E1", 10, getCurrentChampionnatResultatEpreuveField(20), "7", 9998));
    setCurrent(19, "", "");
    ASSERT_TRUE(
        insertOrUpdateResultatCurrentChampionnat("E1", 10, getCurrentChampionnatResultatEpreuveField(20), "1", 9999));
    EXPECT_EQ(stored(), (QStringList{"E1:S1:10:-9999:9999=1", "E1:S1:10:20:9998=7"}));
}

} // namespace
