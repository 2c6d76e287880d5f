// Elite and Promotionnel points: the look-up on the built-in rows and on a
// small file, relays by their competition label, the classification of
// event labels, the trace of a look-up, and bad input.

#include "NatationTablesFixture.h"
#include "core/uDisplayValueTools.h"
#include "sports/swimming/rules/rgNatationEliteCotations.h"
#include "sports/swimming/rules/rgNatationTablesFichier.h"
#include "support/CurrentKind.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// Times are six digits compared as plain integers, so 011020 is 11020. In the individual table the
// first, fifth and sixth columns answer 100m Pap, 200m open and 200m 4 nages. The expected points
// below fit the BM relay columns in the order BF, BG, MF, MG, B mixed, M mixed. The last table has
// no genre or print_order line and still has to load. Changing a time or a column here changes the
// expected points of several tests.
const char *const SMALL_ELITE = R"([table]
libelle=Elite Benjamin Fille
genre=F
values=B,B1
identifiant=BF
relais=0
print_order=1
100:011020;010750;011617;010390;021320;021758
99:011100;010800;011700;010400;021400;021800
50:012000;011000;012000;010500;022000;022000
2:015700;020750;020694;014650;034200;034930

[table]
libelle=Relais Elite 4N BM
genre=
values=B,B1,B2,M,M1,M2
identifiant=4N_BM
relais=1
print_order=9
100:015000;014000;016000;015500;014500;016500
2:030000;029000;031000;030500;029500;031500

[table]
libelle=Relais Elite NL CJ
values=C,J,M2
identifiant=NL_CJ
relais=1
100:013000;013100;013200
2:023000;023100;023200
)";

// Builds a new object from SMALL_ELITE on each call and hands its ownership to the caller, so a
// test can use its tables without touching the shared ones that BuiltInRows reads.
std::unique_ptr<TNatationEliteCotations> small()
{
    return TNatationEliteCotations::createSourceOnly(writeTablesFile("elite.txt", SMALL_ELITE));
}

TEST(NatationEliteCotations, IndividualsAndRelays)
{
    const auto c = small();
    // An assertion that ends the test: with a table missing, the cases below would fail one after
    // the other without showing the cause.
    ASSERT_EQ(c->list.size(), 3u);
    struct Case {
        const char *competition;
        const char *epreuve;
        bool relais;
        const char *categorie;
        const char *genre;
        int temps;
        int points;
        // The expected category of the answer, which is the label of the table used. It stays
        // empty when the time is 0 or when no table matches.
        const char *table;
    };
    // The answer is the first row whose time is at or above the swim, with no interpolation: 11100
    // gives 99, and 11101 falls to the next row written, 12000, hence 50. A time of 0 gives 0
    // points, while a swum time that finds no row, no column or no table still gives 1. For relays
    // the label decides: CJG at 13050 passes the girls' 13000 but meets 13100, hence 100.
    const Case cases[] = {
        {"Elite", "100m Pap", false, "B1", "F", 0, 0, ""},
        {"Elite", "100m Pap", false, "B1", "F", 10000, 100, "Elite Benjamin Fille"},
        {"Elite", "100m Pap", false, "B1", "F", 11020, 100, "Elite Benjamin Fille"},
        {"Elite", "100m Pap", false, "B1", "F", 11021, 99, "Elite Benjamin Fille"}, // between rows: the slower
        {"Elite", "100m Pap", false, "B1", "F", 11100, 99, "Elite Benjamin Fille"},
        {"Elite", "100m Pap", false, "B1", "F", 11101, 50, "Elite Benjamin Fille"},
        {"Elite", "200m open", false, "B", "F", 21400, 99, "Elite Benjamin Fille"},
        {"Elite", "200m 4 nages", false, "B", "F", 21800, 99, "Elite Benjamin Fille"},
        {"Elite", "100m Pap", false, "B1", "F", 15700, 2, "Elite Benjamin Fille"},
        {"Elite", "100m Pap", false, "B1", "F", 15701, 1, "Elite Benjamin Fille"}, // slower than the last
        {"Elite", "100m Pap", false, "B1", "X", 11020, 1, ""},                     // sex no table holds
        {"Elite", "100m Pap", false, "B1", "f", 11020, 1, ""},
        {"Elite", "100m Pap", false, "", "F", 11020, 1, ""},
        {"Elite", "100m Pap", false, "M", "F", 11020, 1, ""},
        // an individual never meets a relay table
        {"Relais 4 nages BF", "100m Pap", false, "M1", "", 11020, 1, ""},
        // relays: the table of the label's identifier, the column of its sex and age group
        {"Relais 4 nages BF", "4x50m 4 nages", true, "", "4F0G", 16000, 2, "Relais Elite 4N BM"},
        {"Relais 4 nages BF", "4x50m 4 nages", true, "", "4F0G", 15000, 100, "Relais Elite 4N BM"},
        {"Relais 4 nages BG", "4x50m 4 nages", true, "", "0F4G", 14500, 2, "Relais Elite 4N BM"},
        {"Relais 4 nages MG", "4x50m 4 nages", true, "", "0F4G", 15500, 100, "Relais Elite 4N BM"},
        {"Relais 4 nages M MIXTE", "4x50m 4 nages", true, "", "2F2G", 16500, 100, "Relais Elite 4N BM"},
        {"Relais 4 nages B MIXTE", "4x50m 4 nages", true, "", "2F2G", 14500, 100, "Relais Elite 4N BM"},
        // MIXTE alone is the CJ column, empty in a BM table
        {"Relais 4 nages MIXTE", "4x50m 4 nages", true, "", "2F2G", 10000, 1, "Relais Elite 4N BM"},
        {"Relais NL CJF", "4x50m NL", true, "", "4F0G", 13000, 100, "Relais Elite NL CJ"},
        {"Relais NL CJG", "4x50m NL", true, "", "0F4G", 13050, 100, "Relais Elite NL CJ"},
        // a relay of a Criterium competition has no sex, so no column
        {"Relais 4 nages Critérium BF", "4x50m 4 nages", true, "", "4F0G", 10000, 1, "Relais Elite 4N BM"},
        // a relay whose label names no table of this file
        {"Relais BF", "4x50m NL", true, "", "4F0G", 10000, 1, ""},
    };
    for (const Case &k : cases) {
        // The competition goes through UTF-8 because some labels have accents (Critérium); the
        // event, category and sex of these cases are plain ASCII, so Latin-1 is enough.
        const recCotationPoint p =
            c->getCotation(QString::fromUtf8(k.competition), QLatin1String(k.epreuve), k.relais,
                           QLatin1String(k.categorie), QLatin1String(k.genre), k.temps, QString(), nullptr);
        EXPECT_EQ(p.points, k.points) << k.competition << " / " << k.epreuve << " / " << k.temps;
        // Points alone cannot tell a table whose last row is too fast from no table at all, since
        // both give 1. The category separates them: 15701 names the Benjamin table, sex X names
        // none.
        EXPECT_EQ(p.category, QString::fromUtf8(k.table)) << k.competition << " / " << k.temps;
    }
}

// A column read in order is searched by halving, any other is scanned: both answer the first row at or
// above the time, as a scan of the rows written here finds it, around every value of the column. The
// columns: repeated times, a time out of order, a row without a time (0).
TEST(NatationEliteCotations, EveryColumnAnswersTheFirstRowAtOrAboveTheTime)
{
    const std::vector<int> points = {100, 90, 80, 70, 60, 50};
    // In the first column 11500 must answer 80, the first of its three rows. In the second,
    // halving that starts on the fourth row would see 9000, drop the rows above it and answer 60
    // for 12000, where the first row that fits gives 80. In the third, 21001 passes over the 0 and
    // takes 22000, hence 70.
    const std::vector<std::vector<int>> colonnes = {{11000, 11000, 11500, 11500, 11500, 13000},
                                                    {10000, 11000, 12000, 9000, 14000, 15000},
                                                    {20000, 21000, 0, 22000, 23000, 24000}};
    const char *epreuves[] = {"100m Pap", "200m open", "200m 4 nages"};
    // Position of each tested column among the six times of a row; epreuves[k] has to be the event
    // read at pieces[k], so the two arrays change together.
    const int pieces[] = {0, 4, 5};
    QString text = QStringLiteral("[table]\nlibelle=Elite Benjamin Fille\ngenre=F\nvalues=B,B1\nidentifiant=BF\n"
                                  "relais=0\nprint_order=1\n");
    for (size_t row = 0; row < points.size(); ++row) {
        // The columns not under test hold 99999, above the largest time asked, so a look-up that
        // read one of them would stop on the first row and answer 100.
        QStringList times(6, QStringLiteral("099999"));
        // Padding to six digits keeps the file's format: 9000 is written 009000 and the missing
        // time 000000.
        for (size_t k = 0; k < colonnes.size(); ++k)
            times[pieces[k]] = QStringLiteral("%1").arg(colonnes[k][row], 6, 10, QLatin1Char('0'));
        text += QString::number(points[row]) + QLatin1Char(':') + times.join(QLatin1Char(';')) + QLatin1Char('\n');
    }
    const auto c = TNatationEliteCotations::createSourceOnly(writeTablesFile(QStringLiteral("elite.txt"), text));
    // Each value is asked with its two neighbours, where the answer changes row, then with 1,
    // faster than every time present, and 99998, slower than all of them.
    for (size_t k = 0; k < colonnes.size(); ++k)
        for (const int value : colonnes[k])
            for (const int temps : {value - 1, value, value + 1, 1, 99998}) {
                // Around the missing time, -1 and 0 are left out: a time of 0 earns 0 points
                // before any row counts, which the scan below does not model. The neighbour 1 is
                // still asked.
                if (temps <= 0)
                    continue;
                int expected = 1; // slower than every row
                // The reference is a plain scan from the top, independent of how the tables
                // search. A row at 0 drops out by itself, since 0 is below every time asked.
                for (size_t row = 0; row < points.size(); ++row)
                    if (colonnes[k][row] >= temps) {
                        expected = points[row];
                        break;
                    }
                EXPECT_EQ(c->getCotation(QStringLiteral("Elite"), QLatin1String(epreuves[k]), false,
                                         QStringLiteral("B1"), QStringLiteral("F"), temps, QString(), nullptr)
                              .points,
                          expected)
                    << epreuves[k] << " " << temps;
            }
}

// What a label decodes to is kept: labels that differ by one character, and
// labels met after many others, answer as on fresh tables.
TEST(NatationEliteCotations, LabelsMetAfterManyOthers)
{
    // The path is kept because the comparison further down builds fresh tables from the same file
    // for each request.
    const QString path = writeTablesFile("elite.txt", SMALL_ELITE);
    const auto c = TNatationEliteCotations::createSourceOnly(path);
    struct Demande {
        QString competition, epreuve;
        bool relais;
        QString categorie, genre;
        int temps;
    };
    // The tables are a parameter so that the same request can go to the long-lived object and to a
    // fresh one.
    const auto ask = [](const TNatationEliteCotations &t, const Demande &d) {
        return t.getCotation(d.competition, d.epreuve, d.relais, d.categorie, d.genre, d.temps, {}, nullptr);
    };
    struct Case {
        Demande demande;
        int points;
        const char *table;
    };
    // pairs of the same length, first, middle and last character
    const auto cases = [](const QString &x) {
        // The filler x ends the relay labels and surrounds the code in the categories, so that Z
        // and Y give different labels of equal length with the same expected answers.
        const QString bm = QStringLiteral("Relais 4 nages %1 ") + x;
        // BF and MF differ by one letter and must not share an answer: at 15800 MF meets its 16000
        // and gets 100, while BF passes 15000 and falls to 30000, hence 2. The category is a list,
        // in which B1 is found between two unknown codes; M1 belongs to relay tables alone, so
        // that individual gets 1.
        return std::vector<Case>{
            {{"Elite", "100m Pap", false, x + ",B1," + x, "F", 11100}, 99, "Elite Benjamin Fille"},
            {{"Elite", "100m Pap", false, x + ",M1," + x, "F", 11100}, 1, ""},
            {{bm.arg(QLatin1String("BF")), "4x50m 4 nages", true, "", "4F0G", 15000}, 100, "Relais Elite 4N BM"},
            {{bm.arg(QLatin1String("BG")), "4x50m 4 nages", true, "", "0F4G", 15000}, 2, "Relais Elite 4N BM"},
            {{bm.arg(QLatin1String("MF")), "4x50m 4 nages", true, "", "4F0G", 15800}, 100, "Relais Elite 4N BM"},
            {{bm.arg(QLatin1String("MG")), "4x50m 4 nages", true, "", "0F4G", 15800}, 2, "Relais Elite 4N BM"},
            {{bm.arg(QLatin1String("BF")), "4x50m 4 nages", true, "", "4F0G", 15800}, 2, "Relais Elite 4N BM"},
        };
    };
    // many labels of every kind: sexes, codes, competitions, events in every case of their letters
    const auto casse = [](QString s, int bits) {
        // Bit n of bits raises the n-th letter, and digits and spaces use up no bit: 5 turns "100m
        // pap" into "100M pAp". The event still has to decode, since an unknown one raises an
        // error.
        for (qsizetype i = 0, lettre = 0; i < s.size(); ++i)
            if (s[i].isLetter() && (bits >> lettre++) & 1)
                s[i] = s[i].toUpper();
        return s;
    };
    std::vector<Demande> autres;
    // Each round adds one individual and one relay, 80 requests in all. When i is a multiple of 3
    // the individual's sex is X followed by the number, which no table holds, so unmatched
    // requests are mixed with matched ones.
    for (int i = 0; i < 40; ++i) {
        const QString n = QString::number(i);
        autres.push_back({"Elite " + n, casse(i % 2 ? "100m pap" : "200m open", i), false, "Z" + n + ",B1",
                          i % 3 ? "F" : "X" + n, 11020 + i * 300});
        const char *relais[] = {"BF", "BG", "MF", "MG"};
        autres.push_back({"Relais 4 nages " + QLatin1String(relais[i % 4]) + " " + n, casse("4x50m 4 nages", i), true,
                          "", i % 2 ? "4F0G" : "2F2G", 14000 + i * 400});
    }
    const auto check = [&](const std::vector<Case> &list) {
        for (const Case &k : list) {
            const recCotationPoint p = ask(*c, k.demande);
            EXPECT_EQ(p.points, k.points) << k.demande.competition << " / " << k.demande.categorie;
            EXPECT_EQ(p.category, QString::fromUtf8(k.table)) << k.demande.competition;
        }
    };
    check(cases("Z"));
    // The second pass asks the long-lived object for labels it has already met, while the fresh
    // tables, built for each request, meet theirs for the first time.
    for (int pass = 0; pass < 2; ++pass)
        for (const Demande &d : autres) {
            const recCotationPoint p = ask(*c, d), fresh = ask(*TNatationEliteCotations::createSourceOnly(path), d);
            EXPECT_EQ(p.points, fresh.points) << d.competition << " / " << d.epreuve << " / " << d.genre;
            EXPECT_EQ(p.category, fresh.category) << d.competition;
        }
    // The Z labels come back after 160 other look-ups; the Y labels that follow are new to the
    // object but as long as the Z ones, so an answer kept under too loose a key would show.
    check(cases("Z"));
    check(cases("Y"));
}

TEST(NatationEliteCotations, BuiltInRows)
{
    // The three resets come before the first look-up, so that the shared tables are built again
    // and do not carry over what another test may have loaded.
    resetNatationTablesFichiers();
    igNatationEliteCotations.reset();
    igNatationPromotionnelCotations.reset();
    EXPECT_EQ(getNatationEliteCotations("Elite", "100m Pap", false, "B1", "F", 11020, QString()).points, 100);
    EXPECT_EQ(getNatationEliteCotations("Elite", "200m 4 nages", false, "C", "G", 32235, QString()).points, 2);
    // One hundredth past 15700 gives 1 point, yet the category still names the table that was
    // searched.
    const recCotationPoint p = getNatationEliteCotations("Elite", "100m Pap", false, "B1", "F", 15701, QString());
    EXPECT_EQ(p.points, 1);
    EXPECT_EQ(p.category, "Elite Benjamines - Filles");
    EXPECT_EQ(getNatationEliteCotations("Relais 4 nages CJF", "4x50m 4 nages", true, "", "4F0G", 20418, {}).points,
              100);
    EXPECT_EQ(getNatationPromotionnelCotations("Promo", "25m pap", false, "P1", "F", 1612, QString()).points, 100);
    EXPECT_EQ(getNatationPromotionnelCotations("Promo", "100m 4 nages", false, "J", "G", 14557, QString()).points, 2);
    EXPECT_EQ(natationEliteCotations().list.size(), 10u);
    EXPECT_EQ(natationEliteCotations().setTablesFromManager_SportIdentifiant(), "NATATION_ELITE");
    EXPECT_EQ(natationPromotionnelCotations().setTablesFromManager_SportIdentifiant(), "NATATION_PROMOTIONNEL");
    // The codes form a list and one known code is enough: X is unknown here but M2 is found.
    EXPECT_TRUE(natationEliteCotations().existCotation("X,M2"));
    EXPECT_FALSE(natationEliteCotations().existCotation("B3"));
}

TEST(NatationEliteCotations, EventLabels)
{
    struct Case {
        const char *competition;
        const char *epreuve;
        int code; // -1: refused
    };
    // Case is ignored but spacing is not: "200M Open" decodes and "200 m open" is refused. A relay
    // takes its sex from the competition label, and Critérium gives no sex even when BF follows.
    const Case elite[] = {
        {"", "200m open", nee_200m_NageLibreOpen},
        {"", "200M Open", nee_200m_NageLibreOpen},
        {"", "100m Pap", nee_100m_Papillon},
        {"", "100M DOS", nee_100m_Dos},
        {"", "100m brasse", nee_100m_Brasse},
        {"", "100m NL", nee_100m_NageLibre},
        {"", "200m 4 nages", nee_200m_4Nages},
        {"Relais BF", "4x50m NL", nee_Relais_4x50m_Fille},
        {"Relais CJG", "4x50m 4 nages", nee_Relais_4x50m_Garcon},
        {"Relais MG BF", "4x50m NL", nee_Relais_4x50m_Garcon}, // boys are tested first
        {"Relais mixte", "4x50m NL", nee_Relais_4x50m_Mixte},
        {"Critérium BF", "4x50m NL", nee_Relais_4x50m_SansGenre},
        {"", "200 m open", -1},
        {"", "200m NL", -1},
        {"", "25m pap", -1},
        {"", "", -1},
    };
    for (const Case &k : elite) {
        const QString epreuve = QString::fromUtf8(k.epreuve);
        if (k.code >= 0)
            EXPECT_EQ(natationEliteEpreuveToEnum(QString::fromUtf8(k.competition), epreuve), k.code) << k.epreuve;
        else
            EXPECT_EQ(raisedText([&] { natationEliteEpreuveToEnum({}, epreuve); }),
                      "Message d'erreur : Epreuve inconnue dans natationEliteEpreuveToEnum \"" + epreuve + "\"");
    }
    // The two sets of events are separate: Elite refuses "25m pap", which is valid here, and
    // Promotionnel refuses "100m Pap".
    EXPECT_EQ(natationPromotionnelEpreuveToEnum("", "25m pap"), npe_25m_Papillon);
    EXPECT_EQ(natationPromotionnelEpreuveToEnum("", "100m 4 nages"), npe_100m_4Nages);
    EXPECT_EQ(natationPromotionnelEpreuveToEnum("Relais MF", "4x25m 4 nages"), npe_Relais_4x25m_Fille);
    EXPECT_EQ(raisedText([] { natationPromotionnelEpreuveToEnum("", "100m Pap"); }),
              "Message d'erreur : Epreuve inconnue dans natationPromotionnelEpreuveToEnum \"100m Pap\"");

    // the look-up raises it once a table is read, and not before
    const auto c = small();
    // Sex F matches a table, so the label gets decoded and raises. With X no table matches and the
    // answer is 1; with a time of 0 the answer is 0. Neither of those two reaches the decoding.
    EXPECT_EQ(raisedText([&] { c->getCotation("Elite", "200 m open", false, "B1", "F", 11020, {}, nullptr); }),
              "Message d'erreur : Epreuve inconnue dans natationEliteEpreuveToEnum \"200 m open\"");
    EXPECT_EQ(c->getCotation("Elite", "200 m open", false, "B1", "X", 11020, {}, nullptr).points, 1);
    EXPECT_EQ(c->getCotation("Elite", "200 m open", false, "B1", "F", 0, {}, nullptr).points, 0);
}

TEST(NatationEliteCotations, TraceOfALookUp)
{
    const auto c = small();
    QStringList trace;
    // At 11050 the rows 11020 and 11100 are both read and traced, and the second is the first at
    // or above the time, hence 99. The whole trace is compared, so the wording, spacing and order
    // of its lines are part of the contract.
    EXPECT_EQ(c->getCotation("Elite BF", "100m Pap", false, "B1", "F", 11050, "Manuel", &trace).points, 99);
    EXPECT_EQ(trace, QStringList({"Recherche de cotation", "Compétition    : Elite BF", "Epreuve        : 100m Pap",
                                  "Type de mesure : Manuel", "Genre          : F", "Performance    : 11050",
                                  "Identifiant : ", "Catégorie : B1",
                                  "* Cotation trouvée qui correspond : B,B1, Elite Benjamin Fille, BF",
                                  "- Nous avons bien des points pour cette cotation", "p100m_Papillon = 11020",
                                  "p100m_Papillon = 11100", "Cotation trouvée #3 : 99 pts"}));

    trace.clear();
    EXPECT_EQ(c->getCotation("Relais 4 nages BF", "4x50m 4 nages", true, "", "3F1G", 40000, "", &trace).points, 1);
    // The first five lines are the header, already checked on the individual. At 40000 both rows
    // of the BF column are read and passed, so the trace ends on the lowest points, 1.
    EXPECT_EQ(trace.mid(5),
              QStringList({"3F1G : Filles", "Performance    : 40000", "Identifiant : 4N_BM", "Catégorie : BM",
                           "* Cotation trouvée qui correspond : B,B1,B2,M,M1,M2, Relais Elite 4N BM, 4N_BM",
                           "- Nous avons bien des points pour cette cotation", "pRelais_4x50m_BM.Fille = 15000",
                           "pRelais_4x50m_BM.Fille = 30000", "Cotation la plus basse"}));

    // an unknown column reads no line; Promotionnel lines carry the row's points and time
    trace.clear();
    // This label carries no sex, so there is no column to read. The points are ignored here; what
    // counts is that no time line is traced.
    c->getCotation("Relais 4 nages Criterium", "4x50m 4 nages", true, "", "4F0G", 100, "", &trace);
    EXPECT_FALSE(trace.join('\n').contains("pRelais"));
    // Promotionnel rows have five times, and 100m 4 nages reads the last: 12477 equals 012477,
    // hence 100 points.
    const auto p = TNatationPromotionnelCotations::createSourceOnly(
        writeTablesFile("promo.txt", "[table]\nlibelle=P\ngenre=F\nvalues=B\nidentifiant=BF\nrelais=0\n"
                                     "100:001612;003540;003906;003104;012477\n"));
    trace.clear();
    EXPECT_EQ(p->getCotation("Promo", "100m 4 nages", false, "B", "F", 12477, "", &trace).points, 100);
    EXPECT_TRUE(trace.contains("p100m_4Nages = 12477, 100 : " + convertIntegerToDisplayChrono(12477, emc_Screen)))
        << trace.join('\n').toStdString();
}

TEST(NatationEliteCotations, RelayComposition)
{
    struct Case {
        const char *chaine;
        enumNatationGenreToCategoryRelaisMixte genre;
        const char *line;
    };
    // The larger count decides, whatever the size of the team: 2F1G is girls and 1F2G is boys.
    // Equal counts are mixed, as are 0F0G and an empty text, whose trace line then starts with the
    // separator.
    const Case cases[] = {
        {"0F1G", enc_Garcons, "0F1G : Garcons"}, {"0F4G", enc_Garcons, "0F4G : Garcons"},
        {"1F2G", enc_Garcons, "1F2G : Garcons"}, {"1F3G", enc_Garcons, "1F3G : Garcons"},
        {"1F0G", enc_Filles, "1F0G : Filles"},   {"4F0G", enc_Filles, "4F0G : Filles"},
        {"2F1G", enc_Filles, "2F1G : Filles"},   {"3F1G", enc_Filles, "3F1G : Filles"},
        {"2F2G", enc_Mixte, "2F2G : Mixte"},     {"1F1G", enc_Mixte, "1F1G : Mixte"},
        {"0F0G", enc_Mixte, "0F0G : Mixte"},     {"", enc_Mixte, " : Mixte"},
    };
    for (const Case &k : cases) {
        QStringList trace;
        EXPECT_EQ(natationGenreToCategoryRelaisMixte(QLatin1String(k.chaine), &trace), k.genre) << k.chaine;
        EXPECT_EQ(trace, QStringList{QLatin1String(k.line)});
    }
    // the composition changes the trace only
    const auto c = small();
    // The BF of the label chooses the column for all three compositions: 16000 passes 15000 and
    // falls to 30000, hence 2 points.
    for (const char *composition : {"4F0G", "0F4G", "2F2G"})
        EXPECT_EQ(
            c->getCotation("Relais 4 nages BF", "4x50m 4 nages", true, "", composition, 16000, "", nullptr).points, 2);
}

TEST(NatationEliteCotations, BadFiles)
{
    // The cast gives both elements of the list the same type, without which the loop would not
    // compile. The null stands for a path that does not exist; the text is a table with no label,
    // identifier or values.
    for (const char *text : {static_cast<const char *>(nullptr), "[table]\nrelais=1\nprint_order=1\n2:1\n3:1\n"}) {
        const QString path = text ? writeTablesFile("bad.txt", QLatin1String(text)) : QStringLiteral("/nonexistent");
        const auto c = TNatationEliteCotations::createSourceOnly(path);
        EXPECT_TRUE(c->list.empty());
        // Without tables a look-up does not raise: it answers as for an unmatched swim, 1 point
        // and an empty category.
        const recCotationPoint p = c->getCotation("Elite", "100m Pap", false, "B1", "F", 11020, {}, nullptr);
        EXPECT_EQ(p.points, 1);
        EXPECT_EQ(p.category, QString());
    }
}

} // namespace
