// The climbing prints through the shipped templates: the rows each template
// prints, field by field, the texts pdftotext reads from the PDF, the slot
// colours of the planned passage on a page rendered by pdftoppm, and a
// missing template.

#include "core/uDisplayValueTools.h"
#include "model/uChampionnatsParametres.h"
#include "sports/climbing/EscaladePrints.h"
#include "sports/climbing/rules/rgEscaladePassagesPrevisionnels.h"
#include "sports/climbing/rules/rgEscaladePlanningJeuneOfficiel.h"
#include "sports/climbing/rules/uEscaladeChampionnatParametres.h"
#include "sports/climbing/rules/uEscaladeInscription.h"
#include "sports/climbing/rules/uEscaladeJournees.h"

#include <QFile>
#include <QImage>
#include <QRegularExpression>

namespace {

const QString FEUILLE_D4 = QStringLiteral("escalade_feuille_juge_difficulte_x4.fr3");
const QString FEUILLE_V = QStringLiteral("escalade_feuille_juge_vitesse.fr3");
const QString FEUILLE_B3 = QStringLiteral("escalade_feuille_juge_bloc_x3.fr3");
const QString BLOCS_X2 = QStringLiteral("escalade_resultats_blocs_x2.fr3");
const QString DIFF_X2 = QStringLiteral("escalade_resultats_difficultes_x2.fr3");
const QString VITESSES = QStringLiteral("escalade_resultats_vitesses.fr3");
const QString COMBINES = QStringLiteral("escalade_resultats_combines.fr3");

// Counts visible previews only, so one that was created but not shown does not count.
int openPreviews()
{
    int n = 0;
    for (QWidget *w : QApplication::topLevelWidgets())
        if (qobject_cast<QPrintPreviewDialog *>(w) && w->isVisible())
            ++n;
    return n;
}

// A climber with the passage orders of its rope team (the first climber's count).
struct TOrdres {
    // The member order decides how the braces in the tests read: {2, 1, 2} is difficulty 2,
    // boulders 1 and speed 2.
    int difficulte, bloc, vitesse;
};

class EscaladeFeuillesTest : public EscaladePrintsTest {
protected:
    // Writes the orders into the climber's own entry record. Call it before c.initWith(*l),
    // because the rope teams take their orders from these records when they are built.
    void grimpeurOrdonne(const TGrimpeur &g, TOrdres o)
    {
        rInscription &r = grimpeur(g);
        escaladeOf(r).passages.difficulte = o.difficulte;
        escaladeOf(r).passages.bloc = o.bloc;
        escaladeOf(r).passages.vitesse = o.vitesse;
    }
};

TEST_F(EscaladeFeuillesTest, ACombinedEventPrintsDifficultySpeedAndBoulderSheetsEachInItsPassageOrder)
{
    grimpeurOrdonne({"A1", "F", 1}, {2, 1, 2});
    // The second climber's orders are deliberately out of line: if they counted, rope team A would
    // come after D, whose orders are 4.
    grimpeurOrdonne({"A2", "F", 1}, {9, 9, 9});
    grimpeurOrdonne({"B1", "M", 2}, {1, 2, 1});
    grimpeurOrdonne({"B2", "M", 2}, {1, 2, 1});
    grimpeurOrdonne({"C1", "M", 3, "", 5}, {3, 3, 3}); // absent: on no sheet
    grimpeurOrdonne({"D1", "F", 4}, {4, 4, 4});        // alone in its rope team
    c.initWith(*l);
    ASSERT_TRUE(m.print_FeuilleJuge(-9999, 0, 0, true, true, true, c, parametres));
    // Each template appears once, which shows that the rows of the three disciplines are printed
    // one block after the other.
    EXPECT_EQ(m.modeles(), QStringList({FEUILLE_D4, FEUILLE_V, FEUILLE_B3}));
    const auto equipes = [&](const QString &modele) {
        QStringList out;
        for (const TLigneImprimee &r : m.lignesDe(modele))
            out << r["EQUIPE"];
        return out;
    };
    // Difficulty orders are B 1, A 2 and D 4, so B comes first although A was entered before it.
    EXPECT_EQ(equipes(FEUILLE_D4), QStringList({"Cordée B", "Cordée A", "Cordée D"}));
    // speed by its own order, not the boulders', which its sheet shows for the judge as the others do
    EXPECT_EQ(equipes(FEUILLE_V), QStringList({"Cordée B", "Cordée A", "Cordée D"}));
    // The speed order is read from its own field to prove that the sheet carries it: 1 for B, 2
    // for A, 4 for D.
    QStringList ordres;
    for (const TLigneImprimee &r : m.lignesDe(FEUILLE_V))
        ordres << r["CORDEE_V"];
    EXPECT_EQ(ordres, QStringList({"1", "2", "4"}));
    // By boulders the first two change places, with A at 1 and B at 2, so a sort shared between
    // the disciplines would fail here.
    EXPECT_EQ(equipes(FEUILLE_B3), QStringList({"Cordée A", "Cordée B", "Cordée D"}));
    // Taken as a copy because lignesDe returns a temporary vector; a reference to its first row
    // would dangle after this statement.
    const TLigneImprimee a = m.lignesDe(FEUILLE_B3).front();
    // The key ends in the boulder order on four digits, here 0001 for rope team A.
    EXPECT_EQ(a["SORT_X"], QStringLiteral("00000001000000010001") + QStringLiteral("0001"));
    EXPECT_EQ(a["CORDEE_B"], QStringLiteral("1"));
    EXPECT_EQ(a["CORDEE_D"], QStringLiteral("2"));
    EXPECT_EQ(a["CATEGORIE"], QStringLiteral("C1 - E1 - J1: 14/05/2025"));
    EXPECT_EQ(a["GRIMPEUR_1"], QStringLiteral("NOMA1 PA1")); // no bib: none shown
    EXPECT_EQ(a["VITESSE_VOIE_2"], QStringLiteral("Voie 2"));
    // The first difficulty row is rope team B with order 1, hence 0001; rope team A would end in
    // 0002 on this sheet.
    EXPECT_EQ(m.lignesDe(FEUILLE_D4).front()["SORT_X"].right(4), QStringLiteral("0001"));
    // The last speed row is rope team D, which has one climber, so its second place carries the
    // replacement text.
    EXPECT_EQ(m.lignesDe(FEUILLE_V).back()["GRIMPEUR_2"], QStringLiteral("Aucun grimpeur"));
    const QString texte = pdfText();
    EXPECT_TRUE(texte.contains(QStringLiteral("Feuille de juge - Vitesse"))) << texte.toStdString();
    // Keeps the text between the speed title and the next form feed, which pdftotext writes at the
    // end of a page. The column heading is then looked for on the speed sheet alone, and not found
    // by accident on another one.
    const QString vitesse =
        texte.section(QStringLiteral("Feuille de juge - Vitesse"), 1).section(QLatin1Char('\f'), 0, 0);
    EXPECT_TRUE(vitesse.contains(QStringLiteral("Ordre"))) << vitesse.toStdString();
    EXPECT_FALSE(texte.contains(QStringLiteral("NOMC1")));
}

TEST_F(EscaladeFeuillesTest, PassageOrdersPutARopeTeamWithoutOrderFirstAndNameAnEmptySlot)
{
    // Boulders are switched off for the event, so the print below yields two templates although
    // all three disciplines are asked for.
    disciplines(1, 1, false, true, true, 0, 2);
    grimpeurOrdonne({"A1", "F", 1}, {2, 0, 1});
    grimpeurOrdonne({"A2", "F", 1}, {2, 0, 1});
    grimpeurOrdonne({"B1", "M", 2}, {0, 0, 2}); // alone, without difficulty order
    c.initWith(*l);
    ASSERT_TRUE(m.print_OrdreDePassage(1, 1, 1, true, true, true, c, parametres));
    EXPECT_EQ(m.modeles(), QStringList({QStringLiteral("escalade_ordre_passage_difficulte.fr3"),
                                        QStringLiteral("escalade_ordre_passage_vitesse.fr3")}));
    const auto diff = m.lignesDe(QStringLiteral("escalade_ordre_passage_difficulte.fr3"));
    ASSERT_EQ(diff.size(), 2U);
    EXPECT_EQ(diff[0]["PASSAGE"], QStringLiteral("Aucun"));
    // Without an order the last six characters are all zeros, which sorts rope team B before rope
    // team A with its order 2.
    EXPECT_EQ(diff[0]["SORT_X"], QStringLiteral("00000001000000010001") + QStringLiteral("00") + QStringLiteral("0") +
                                     QStringLiteral("000"));
    // The empty second place is named in the climber's field, while its bib field stays blank.
    EXPECT_EQ(diff[0]["ELEVE_2"], QStringLiteral("Aucun grimpeur"));
    EXPECT_EQ(diff[0]["DOSSARD_2"], QString());
    EXPECT_EQ(diff[0]["EPREUVE"], QStringLiteral("E1 - DIFFICULTÉS"));
    EXPECT_EQ(diff[0]["VOIE_1_A"], QString());
    EXPECT_EQ(diff[1]["PASSAGE"], QStringLiteral("2"));
    // Speed reverses the two rope teams: A has order 1 and B has order 2, so A leads here although
    // it came second for difficulty.
    const auto vitesse = m.lignesDe(QStringLiteral("escalade_ordre_passage_vitesse.fr3"));
    ASSERT_EQ(vitesse.size(), 2U);
    EXPECT_EQ(vitesse[0]["EQUIPE"], QStringLiteral("Cordée A"));
    // The speed sheet names the route in its field, whereas the difficulty row checked above
    // leaves its route field empty.
    EXPECT_EQ(vitesse[0]["VOIE_2_B"], QStringLiteral("Voie 2"));
    const QString texte = pdfText();
    EXPECT_TRUE(texte.contains(QStringLiteral("Aucun grimpeur")));
    EXPECT_TRUE(texte.contains(QStringLiteral("Aucun")));
}

// Rope teams not yet given an order leave the order box empty for the judge,
// never "0"; twelve rope teams fill one sheet, and of thirteen the last never
// stands alone on the second, which is headed as the first.
TEST_F(EscaladeFeuillesTest, JudgesSheetsLeaveNoOrderEmptyAndNeverALoneLastRopeTeam)
{
    disciplines(1, 1, true, false, false, 3, 0);
    // Enters the given number of two-climber rope teams, prints their boulder sheets and returns
    // the text page by page.
    const auto sheets = [&](int nCordees) {
        // The lambda runs twice in this test. Without emptying the climbers and the recorded rows,
        // the second call would add its thirteen to the twelve already there and the row count
        // below would fail.
        l->list.clear();
        m.lignes.clear();
        for (int i = 1; i <= nCordees; ++i) {
            const QByteArray g1 = "G" + QByteArray::number(i) + "a", g2 = "G" + QByteArray::number(i) + "b";
            grimpeur({g1.constData(), "F", i});
            grimpeur({g2.constData(), "M", i});
        }
        c = TEscaladeCordeesCompetitions();
        c.initWith(*l);
        EXPECT_TRUE(m.print_FeuilleJuge(1, 1, 1, true, false, false, c, parametres));
        EXPECT_EQ(int(m.lignes.size()), nCordees);
        // No passage order was set for these climbers, so the order field has to be an empty
        // string and not a zero.
        for (const TLigneImprimee &r : m.lignes)
            EXPECT_EQ(r["CORDEE_B"], QString()) << r["EQUIPE"].toStdString();
        // One list element per page: the text is cut at form feeds, and the empty piece after the
        // last one is dropped so that it is not taken for a page.
        return pdfText().split(QLatin1Char('\f'), Qt::SkipEmptyParts);
    };
    const QStringList douze = sheets(12);
    ASSERT_EQ(douze.size(), 1);
    EXPECT_EQ(douze[0].count(QStringLiteral("Feuille de juge - Blocs")), 1);
    const QStringList treize = sheets(13);
    ASSERT_EQ(treize.size(), 2) << treize.join(QStringLiteral("\n----\n")).toStdString();
    // Two rope teams on the second page leave eleven for the first, although twelve would fit
    // there. The count of rope team names on that page is what shows the last one was not left
    // alone.
    EXPECT_EQ(treize[1].count(QRegularExpression(QStringLiteral("Cordée [A-Z]"))), 2) << treize[1].toStdString();
    // headed as the first: its title and columns
    EXPECT_TRUE(treize[1].contains(QStringLiteral("Feuille de juge - Blocs"))) << treize[1].toStdString();
    EXPECT_TRUE(treize[1].contains(QStringLiteral("Ordre"))) << treize[1].toStdString();
    // an order once given is printed
    escaladeOf(grimpeur({"H1", "F", 14})).passages.bloc = 7;
    // The rope teams are rebuilt because c was filled before climber H1 was entered; printing the
    // old c would not show the new order.
    c = TEscaladeCordeesCompetitions();
    c.initWith(*l);
    m.lignes.clear();
    ASSERT_TRUE(m.print_FeuilleJuge(1, 1, 1, true, false, false, c, parametres));
    // The thirteen rope teams of the last call are still entered, so the new one is searched for
    // by its order. The check that follows must stop the test when nothing is found, since the end
    // iterator cannot be dereferenced.
    const auto avecOrdre = std::find_if(m.lignes.begin(), m.lignes.end(),
                                        [](const TLigneImprimee &r) { return r["CORDEE_B"] == QLatin1String("7"); });
    ASSERT_NE(avecOrdre, m.lignes.end());
    // Rope teams are lettered by number, and 14 gives the fourteenth letter, N.
    EXPECT_EQ((*avecOrdre)["EQUIPE"], QStringLiteral("Cordée N"));
}

TEST_F(EscaladeFeuillesTest, AMissingTemplateStopsTheSheetsAndNothingShows)
{
    // seven routes have no template: the sheets stop on the message that names it
    disciplines(1, 1, true, true, false, 3, 7);
    grimpeur({"A1", "F", 1});
    c.initWith(*l);
    EXPECT_FALSE(m.print_FeuilleJuge(-9999, 0, 0, true, true, true, c, parametres));
    EXPECT_EQ(openPreviews(), 0);
    // The message dialog is recorded by the fixture, so its exact text, with the name of the
    // template, can be compared below.
    ASSERT_EQ(dialogs.messages.size(), 1);
    EXPECT_EQ(dialogs.messages.front(), QStringLiteral("Impossible de charger le rapport d'impression.\r\n"
                                                       "escalade_feuille_juge_difficulte_x7.fr3\r\nOpération annulée"));
    // Boulder sheets were asked for too and their template is installed, yet they do not print
    // either: one failure ends the whole set of sheets, unlike the results, where a single part is
    // skipped.
    EXPECT_TRUE(m.lignes.empty());
}

// ---- results

class EscaladeResultatsTest : public EscaladePrintsTest {
protected:
    // Two boulders and two routes replace the counts of the base fixture, because the results
    // templates expected in these tests are those ending in x2.
    void SetUp() override
    {
        EscaladePrintsTest::SetUp();
        disciplines(1, 1, true, true, true, 2, 2);
    }
    // Covers the cases a results print must tell apart: complete and partial performances (A), an
    // abandon with performances entered (B), two states that keep a rope team off the print (C and
    // D), and a rope team of the second day (E). In the boulder texts the number after the bar
    // becomes the attempts: 1|3 prints as 1/3, 2|0 as 0/0, and -9999 as nothing.
    TEscaladeCordeesCompetitions &equipes()
    {
        return classees({
            {"A1", "F", 1, "B1:1|3:2|0:T|-9999;B2:1|1:2|1:T|1;V1|12;V2|-9999;S11|1523;S21|1498;"},
            {"A2", "F", 1, "B1:1|1:2|1:T|1;V1|8;V2|-9999;S11|1600;S21|-9999;"},
            {"B1", "F", 2, "B1:1|1:2|1:T|1;V1|30;V2|30;S11|900;", PARTICIPANT_ETAT_ABANDON},
            {"B2", "F", 2, "B1:1|1:2|1:T|1;V1|30;V2|30;S11|900;", PARTICIPANT_ETAT_ABANDON},
            {"C1", "F", 3, "V1|40;", 5},
            {"D1", "F", 4, "V1|40;", 3},
            {"E1", "F", 5, "B1:1|2:2|2:T|2;V1|5;", 0, 2},
            {"E2", "M", 5, "B1:1|2:2|2:T|2;V1|5;", 0, 2},
        });
    }
    // Takes one field from each row in printing order, so that a whole column can be compared in
    // one expectation.
    static QStringList colonne(const std::vector<TLigneImprimee> &rows, const char *field)
    {
        QStringList out;
        for (const TLigneImprimee &r : rows)
            out << r[field];
        return out;
    }
};

TEST_F(EscaladeResultatsTest, EachPartPrintsItsValuesAndStatesAfterTheRankedTeams)
{
    const auto &c = equipes();
    m.print_Resultats(-9999, 0, false, true, true, true, c, *l, parametres);
    EXPECT_EQ(m.modeles(), QStringList({BLOCS_X2, DIFF_X2, VITESSES, COMBINES}));
    // absent and non-starter teams left out; the two days in one part; the abandon last
    const auto blocs = m.lignesDe(BLOCS_X2);
    // C and D are missing, and E stands between A and B although it climbs on another day. B comes
    // last because of its abandon, despite the performances entered for it.
    EXPECT_EQ(colonne(blocs, "EQUIPE"), QStringList({"Cordée A", "Cordée E", "Cordée B"}));
    const TLigneImprimee &a = blocs[0];
    // In the S fields the first digit is the zone, the second the boulder, and the number after
    // the underscore the climber. S21_1 is therefore zone 2 of boulder 1 for A1, entered as 2|0
    // and printed as 0/0. S13_1 asks for a third boulder, which this event does not have, so it is
    // empty.
    struct {
        const char *field, *expected;
    } cases[] = {{"S11_1", "1/3"}, {"S21_1", "0/0"}, {"T1_1", ""},    {"S11_2", "1/1"}, {"T2_2", ""},
                 {"T2_1", "1/1"},  {"S13_1", ""},    {"ASSOS_X", ""}, {"B_R_Q", ""}};
    for (const auto &k : cases)
        EXPECT_EQ(a[k.field], QString::fromLatin1(k.expected)) << k.field;
    // The expected key takes the rank from the rope team itself, padded to four digits, so the
    // test does not depend on how the ranking arrives at it.
    EXPECT_EQ(a["SORT_X"], QStringLiteral("000000010000000100") +
                               leadPrefixeIntChar(c.getCordeeEx(1, 1, 1, 1)->rangs.cordee.blocs.rang, 4));
    // An abandon shows its state in place of the rank and hides the rest: no points, and no
    // boulder values although 1|1 was entered for both climbers.
    const TLigneImprimee &b = blocs[2];
    EXPECT_EQ(b["B_R"], QStringLiteral("ABD"));
    EXPECT_EQ(b["B_P"], QString());
    EXPECT_EQ(b["S11_1"], QString());
    // Rope team A has 00 and then its rank where this one has 01 and then 9999, so an abandon
    // sorts after a ranked team whatever that team's rank.
    EXPECT_TRUE(b["SORT_X"].endsWith(QStringLiteral("019999")));

    const TLigneImprimee d = m.lignesDe(DIFF_X2)[0];
    EXPECT_EQ(d["V1_1"], QStringLiteral("12"));
    EXPECT_EQ(d["V1_2"], QStringLiteral("8"));
    // The rope team's total adds both climbers: 12 + 8 = 20.
    EXPECT_EQ(d["V1_T"], QStringLiteral("20"));
    EXPECT_EQ(d["V2_1"], QString());
    EXPECT_EQ(d["V2_T"], QStringLiteral("0")); // empty values of two climbers still add up
    EXPECT_EQ(d["V3_R"], QString());           // beyond the event's routes

    const TLigneImprimee v = m.lignesDe(VITESSES)[0];
    EXPECT_EQ(v["V1_1"], convertIntegerToDisplayChrono(1523));
    // The time kept is the shorter run: 1498 rather than 1523 for the first climber. The second
    // has -9999 for the second run, which is passed over, leaving 1600.
    EXPECT_EQ(v["VT_1"], convertIntegerToDisplayChrono(1498));
    EXPECT_EQ(v["VT_2"], convertIntegerToDisplayChrono(1600));
    EXPECT_EQ(v["V2_2"], QString());
    EXPECT_EQ(v["GENRE_1"], QStringLiteral("F"));
    EXPECT_EQ(v["VT_1_R"], QString()); // a mixed championship weighs nobody

    const auto combines = m.lignesDe(COMBINES);
    // The abandon also closes the combined part, with its state in the rank field and an empty
    // total.
    EXPECT_EQ(combines.back()["F_R"], QStringLiteral("ABD"));
    EXPECT_EQ(combines.back()["T_R"], QString());
    EXPECT_FALSE(pdfText().contains(QStringLiteral("NOMC1")));
}

TEST_F(EscaladeResultatsTest, TheWeightedSpeedRunIsForTwoGirlsOfANonMixedChampionshipOnly)
{
    struct {
        const char *type;
        const char *genre2;
        bool pondere;
    } cases[] = {{"NON MIXTE", "F", true}, {"NON MIXTE", "M", false}, {"MIXTE", "F", false}};
    for (const auto &k : cases) {
        SCOPED_TRACE(std::string(k.type) + " " + k.genre2);
        // Each case starts from nothing; climbers, rope teams or rows left from the case before
        // would mix with its own, and row 0 read below would be the old one.
        l->list.clear();
        c.competitions.clear();
        m.lignes.clear();
        // Must be set before classees, which reads the championship to decide whether the ranking
        // is for a non-mixed one.
        igCurrentChampionnat.data.type_sport.value = QLatin1String(k.type);
        // The first climber's shorter run is 5950, and nine tenths of it is 5355. The second has
        // the single run 1000, which gives 900.
        const auto &cordees = classees({{"A1", "F", 1, "S11|5950;S21|6010;"}, {"A2", k.genre2, 1, "S11|1000;"}});
        m.print_Resultats(1, 1, false, true, false, false, cordees, *l, parametres);
        const TLigneImprimee v = m.lignesDe(VITESSES).at(0);
        // 59.50 s weighted in hundredths: 53.55 s, never the clock digits times 0.9
        EXPECT_EQ(v["VT_1_R"], k.pondere ? convertIntegerToDisplayChrono(5355) : QString());
        EXPECT_EQ(v["VT_2_R"], k.pondere ? convertIntegerToDisplayChrono(900) : QString());
        // the column is headed only where it holds weighted runs, never printed empty
        EXPECT_EQ(pdfText().contains(QStringLiteral("Pondéré")), k.pondere);
    }
}

TEST_F(EscaladeResultatsTest, TheCombinedPartStaysWhateverTheDisciplinesAsked)
{
    disciplines(1, 1, true, false, true, 2, 0);
    const auto &c = equipes();
    // Of the three disciplines only difficulty is asked for, and the event has none, so no
    // discipline part is left and the combined one stands alone.
    m.print_Resultats(1, 1, false, false, true, false, c, *l, parametres);
    EXPECT_EQ(m.modeles(), QStringList({COMBINES}));
}

TEST_F(EscaladeResultatsTest, GroupedByAssociationTheBandShowsTheFirstClimbersAssociation)
{
    const auto &c = equipes();
    // Both settings run on the same rope teams, so the differences in the band come from the
    // grouping alone.
    for (bool grouper : {true, false}) {
        m.lignes.clear();
        m.print_Resultats(1, 1, grouper, false, false, true, c, *l, parametres);
        const TLigneImprimee a = m.lignesDe(BLOCS_X2).at(0);
        EXPECT_EQ(a["ASSOS_X"], grouper ? QStringLiteral("ASA") : QString());
        EXPECT_EQ(pdfText().contains(QStringLiteral("ASA - ")), grouper);
    }
}

TEST_F(EscaladeResultatsTest, AMissingTemplateSkipsItsPartOnly)
{
    // The template must be removed after SetUp, which installs the whole set, and before the print
    // that looks for it.
    ASSERT_TRUE(QFile::remove(GetCommonAppDataDirectoryReport() + BLOCS_X2));
    m.print_Resultats(-9999, 0, false, true, true, true, equipes(), *l, parametres);
    EXPECT_EQ(m.modeles(), QStringList({DIFF_X2, VITESSES, COMBINES}));
    ASSERT_EQ(dialogs.messages.size(), 1);
    EXPECT_TRUE(dialogs.messages.front().contains(BLOCS_X2));
    // The three remaining parts share a single preview.
    EXPECT_EQ(openPreviews(), 1);
}

// ---- performances

TEST_F(EscaladeResultatsTest, PerformancesPrintOneSectionPerBoulderRouteAndRun)
{
    // Back to three boulders and four routes: different counts per discipline show how the
    // sections go on when one discipline runs out before another.
    disciplines(1, 1, true, true, true, 3, 4);
    const auto &c = classees({
        {"A1", "F", 1, "B1:1|2:2|4:T|0;B2:1|0:2|0:T|0;S11|5950;"},
        {"A2", "F", 1, "B1:1|-9999:2|0:T|0;B2:1|0:2|0:T|0;S11|5950;"},
        {"B1", "F", 2, "B1:1|1:2|1:T|1;", 5},
    });
    ASSERT_TRUE(m.print_Performances(-9999, 0, c, *l, parametres, -9999, mcp_Bloc));
    const auto rows = m.lignesDe(QStringLiteral("escalade_performances.fr3"));
    QStringList sections = colonne(rows, "SUB_COMPET");
    // Drops repeats but keeps the first occurrence of each title, so the list still shows the
    // order in which the sections were printed.
    sections.removeDuplicates();
    // by index, then difficulty, speed and boulders
    EXPECT_EQ(sections, QStringList({"DIFFICULTÉS N°1", "VITESSE N°1", "BLOCS N°1", "DIFFICULTÉS N°2", "VITESSE N°2",
                                     "BLOCS N°2", "DIFFICULTÉS N°3", "BLOCS N°3", "DIFFICULTÉS N°4"}));
    // Four route sections, two speed runs and three boulders make nine, and each lists the two
    // rope teams: 9 x 2 = 18 rows.
    ASSERT_EQ(rows.size(), 18U);
    // Picks the rows of one section by its title. The title is decoded as UTF-8 because its degree
    // sign is not plain ASCII.
    const auto section = [&](const char *nom) {
        std::vector<TLigneImprimee> out;
        for (const TLigneImprimee &r : rows)
            if (r["SUB_COMPET"] == QString::fromUtf8(nom))
                out.push_back(r);
        return out;
    };
    const auto b1 = section("BLOCS N°1");
    ASSERT_EQ(b1.size(), 2U);
    EXPECT_EQ(b1[0]["EQUIPE"], QStringLiteral("Cordée A"));
    // The first climber's 1|2, 2|4 and T|0 print as 1/2, 1/4 and 0/0.
    EXPECT_EQ(b1[0]["V_G1"], QStringLiteral("1/2  1/4  0/0"));
    // The second climber has -9999 in the first zone and zeros in the others, and the whole field
    // stays blank rather than showing 0/0 for the rest. The rope team's value below is then that
    // of the first climber.
    EXPECT_EQ(b1[0]["V_G2"], QString());
    EXPECT_EQ(b1[0]["V_C"], QStringLiteral("1/2  1/4  0/0"));
    EXPECT_EQ(b1[1]["EQUIPE"], QStringLiteral("Cordée B")); // absent, listed after
    EXPECT_EQ(b1[1]["F_R"], QStringLiteral("ABS"));
    EXPECT_TRUE(b1[1]["SORT_X"].endsWith(QStringLiteral("0599")));
    const TLigneImprimee b2 = section("BLOCS N°2").at(0);
    // Entered zeros print as 0/0 for the climber, but the rope team's field is blank when neither
    // climber made an attempt.
    EXPECT_EQ(b2["V_G1"], QStringLiteral("0/0  0/0  0/0"));
    EXPECT_EQ(b2["V_C"], QString()); // nobody attempted
    // Two runs of 5950 hundredths make 11900 hundredths, that is 1 minute 59.00, held as the
    // digits 15900. The plain sum 11900 would read as 1 minute 19.00.
    const TLigneImprimee t1 = section("VITESSE N°1").at(0);
    // 59.50 s twice: 1' 59.00, the times added in hundredths
    EXPECT_EQ(t1["V_C"], convertIntegerToDisplayChrono(15900));
    EXPECT_EQ(t1["V_G1"], convertIntegerToDisplayChrono(5950));
    EXPECT_TRUE(pdfText().contains(QStringLiteral("VITESSE N°2")));
}

// ---- planned passage, jury, young officials

TEST_F(EscaladePrintsTest, APlannedSlotIsRedWithAMomentPlainWithATeamAndGreyWhenEmpty)
{
    // The programme is built by hand, not from rope teams, so that one period holds each kind of
    // slot: slot 1 a climber, slot 2 a special moment, and slots 3 and 4 nothing.
    TRgEscaladePassagesPrevisionnels passages;
    auto g = std::make_unique<TRgEscaladePassagesPrevisionnelsCompetitions>();
    g->competition = 1;
    g->epreuve = 1;
    g->journee = 1;
    g->sCompetition = QStringLiteral("C1");
    g->sEpreuve = QStringLiteral("E1");
    g->sJournee = QStringLiteral("Journée 1");
    g->mode = mcp_Voie;
    TRgEscaladePassagesPrevisionnelsPeriodes &p = g->getPeriodes(1);
    p.horaire.start = QStringLiteral("09:30");
    p.p(1).d1 = QStringLiteral("12");
    p.p(1).e1 = QStringLiteral("NOM Prénom");
    // The ampersand and the quotes check that the text reaches the row unaltered apart from its
    // capitals, as expected below.
    p.p(2).special = {true, QStringLiteral("pause & \"goûter\"")};
    // The list takes ownership here and g becomes null, so the group has to be filled completely
    // before this line.
    passages.competitions.push_back(std::move(g));
    passages.competitions.push_back(std::make_unique<TRgEscaladePassagesPrevisionnelsCompetitions>()); // no period
    ASSERT_TRUE(m.print_PassagePrevisionnel(passages, parametres));
    // The template for four slots follows from the four routes set in SetUp. The second group has
    // no period and so adds neither a row nor a template.
    ASSERT_EQ(m.modeles(), QStringList({QStringLiteral("escalade_passage_previsionnel_x4.fr3")}));
    const TLigneImprimee r = m.lignes.at(0);
    EXPECT_EQ(r["Z_2"], QStringLiteral("PAUSE & \"GOÛTER\""));
    // Only the first bib and the first name of slot 1 were given, so the field of its second bib
    // is empty.
    EXPECT_EQ(r["D2_1"], QString());
    EXPECT_EQ(r["E1_1"], QStringLiteral("NOM Prénom"));
    EXPECT_EQ(r["H_3"], QStringLiteral("VOIE 3"));
    EXPECT_EQ(r["PASSAGE"], QStringLiteral("09:30"));
    EXPECT_EQ(r["SORT_X"].right(26), QStringLiteral("00000001000000010001002001"));

    // Counts the rectangles of exactly this colour on the first prepared page, before any PDF is
    // made; each comparison adds 0 or 1.
    const auto fills = [&](const QColor &colour) {
        int n = 0;
        for (const TPreparedItem &i : m.report.preparedPages().pages.at(0).items)
            n += i.type == TPreparedItem::piRect && i.color == colour;
        return n;
    };
    // each colour in its slots and once in the legend beside the day; no clash, so no clash colour nor its legend
    EXPECT_EQ(fills(QColor(255, 219, 219)), 1 + 1);
    EXPECT_EQ(fills(QColor(234, 234, 234)), 2 + 1); // slots 3 and 4
    EXPECT_EQ(fills(QColor(255, 196, 120)), 0);
    const QString texte = pdfText();
    EXPECT_TRUE(texte.contains(QStringLiteral("Moment particulier")) &&
                texte.contains(QStringLiteral("Emplacement libre")))
        << texte.toStdString();
    EXPECT_FALSE(texte.contains(QStringLiteral("Cordée attendue au même moment ailleurs")));

    // The prepared items show what was asked for; rendering the page checks that the colours
    // really appear on it.
    const QString pdf = testDataFolder() + QStringLiteral("/passage.pdf");
    ASSERT_TRUE(exportPreparedReportToPdf(m.report.preparedPages(), pdf));
    QProcess ppm;
    // With -singlefile, pdftoppm adds no page number to the name, so the image is found under the
    // fixed name passage.png.
    ppm.start(QStringLiteral("pdftoppm"),
              {QStringLiteral("-r"), QStringLiteral("40"), QStringLiteral("-png"), QStringLiteral("-singlefile"), pdf,
               testDataFolder() + QStringLiteral("/passage")});
    ASSERT_TRUE(ppm.waitForFinished(60000));
    const QImage page(testDataFolder() + QStringLiteral("/passage.png"));
    ASSERT_FALSE(page.isNull());
    QHash<QRgb, int> pixels;
    // Masking with 0xFFFFFF removes the alpha byte from each pixel. The colours looked up below
    // are masked in the same way, otherwise the keys would not match.
    for (int y = 0; y < page.height(); ++y)
        for (int x = 0; x < page.width(); ++x)
            ++pixels[page.pixel(x, y) & 0xFFFFFF];
    // Lower bounds rather than exact counts, because text and smoothed edges change some pixels
    // inside the slots.
    EXPECT_GT(pixels.value(qRgb(255, 219, 219) & 0xFFFFFF), 50);
    EXPECT_GT(pixels.value(qRgb(234, 234, 234) & 0xFFFFFF), 100);
}

// A programme that books a rope team twice at once: the organiser is warned before the preview, and both of its
// slots stand out on the page; once the boulders follow the lead, neither.
TEST_F(EscaladePrintsTest, TheProgrammeWarnsOfARopeTeamBookedTwiceAtOnce)
{
    // A single route and a single boulder make the rope teams follow one another in each
    // discipline, so the clash depends only on the times.
    disciplines(1, 1, true, true, false, 1, 1);
    cordees({{"A1", "F", 1}, {"B1", "F", 2}});
    for (int id = 1; id <= 2; ++id) {
        // Each rope team has the same place in both disciplines: 1 is first on the route and on
        // the boulder, 2 is second on both.
        c.getCordeeEx(1, 1, 1, id)->passages.difficulte = id;
        c.getCordeeEx(1, 1, 1, id)->passages.bloc = id;
    }
    // Declared outside the lambda, which captures it by reference: the start time set later in the
    // test then takes effect in the second call.
    TJourneesParametres journees;
    // the slots marked: the orange fills but those of the legend, which each page that has one says in words
    const auto imprimer = [&] {
        // Messages and rows of the earlier call must go, or the second print would seem to warn
        // again.
        dialogs.messages.clear();
        m.lignes.clear();
        TRgEscaladePassagesPrevisionnels passages;
        passages.initWith(c, -9999, -9999, -9999, false, parametres, true, true, false, &journees);
        EXPECT_TRUE(m.print_PassagePrevisionnel(passages, parametres));
        int marques = 0;
        for (const TPreparedPage &page : m.report.preparedPages().pages)
            for (const TPreparedItem &i : page.items)
                marques += i.type == TPreparedItem::piRect && i.color == QColor(255, 196, 120);
        // A legend has an orange rectangle of its own next to its text, so each text found stands
        // for one rectangle that is not a slot. Four orange rectangles with two legend texts, for
        // instance, make two marked slots.
        const qsizetype legendes = pdfText().count(QStringLiteral("Cordée attendue au même moment ailleurs"));
        EXPECT_EQ(legendes > 0, marques > 0) << "an orange slot has its legend on the page, and only then";
        return marques - int(legendes);
    };
    // both disciplines from 9:00: A on route 1 and on boulder 1 in the first period of each (B's boulder, a shorter
    // period later, ends before its route starts)
    EXPECT_EQ(imprimer(), 2);
    ASSERT_EQ(dialogs.messages.size(), 1);
    const QString message = dialogs.messages.front();
    EXPECT_TRUE(message.contains(
        QStringLiteral("- Cordée A (NOMA1 PA1) : 09:00 en DIFFICULTÉS - VOIE 1 et 09:00 en BLOCS - BLOC 1")))
        << message.toStdString();
    EXPECT_FALSE(message.contains(QStringLiteral("Cordée B"))) << message.toStdString();
    // C_1 is filled when the first slot clashes. Collecting event, time and name from such rows
    // shows which two slots are marked, where the count above shows only how many.
    QStringList marquees;
    for (const TLigneImprimee &r : m.lignes)
        if (!r["C_1"].isEmpty())
            marquees << r["EPREUVE"] + QLatin1Char(' ') + r["PASSAGE"] + QLatin1Char(' ') + r["E1_1"];
    EXPECT_EQ(marquees, QStringList({QStringLiteral("E1 - Difficultés 09:00 NOMA1 PA1"),
                                     QStringLiteral("E1 - Blocs 09:00 NOMA1 PA1")}));

    // the boulders once the lead's two periods are over
    journees.getJourneeParametres(1, 1, 1, JOURNEE_PARAM_ESCALADE_MODE_BLOC)->parametres.horaire.debut = {9, 20};
    // With no orange slot left, the comparison inside the lambda also requires that the legend has
    // gone from the page.
    EXPECT_EQ(imprimer(), 0);
    EXPECT_TRUE(dialogs.messages.isEmpty()) << dialogs.messages.join(QLatin1Char('\n')).toStdString();
}

TEST_F(EscaladePrintsTest, TheJuryLabelBreaksAfterItsFirstDash)
{
    // The key ends at the first equals sign, so the second entry keeps a=b as its value. In the
    // first, the dash becomes a line break in the label.
    ASSERT_TRUE(m.print_Jury({QStringLiteral("RESPONSABLES JEUNES OFFICIELS - EPREUVE PRATIQUE=Mme D'Arc & \"Co\""),
                              QStringLiteral("PRESIDENT DU JURY=a=b")}));
    ASSERT_EQ(m.lignes.size(), 2U);
    EXPECT_EQ(m.lignes[0]["CLE"], QStringLiteral(" RESPONSABLES JEUNES OFFICIELS\n EPREUVE PRATIQUE"));
    EXPECT_EQ(m.lignes[0]["VALEUR"], QStringLiteral("Mme D'Arc & \"Co\""));
    EXPECT_EQ(m.lignes[1]["VALEUR"], QStringLiteral("a=b"));
    // Rows are numbered from zero on three digits, so the second one has 001 and the jury keeps
    // the order in which it was given.
    EXPECT_EQ(m.lignes[1]["SORT_X"], QStringLiteral("001"));
    const QString texte = pdfText();
    EXPECT_TRUE(texte.contains(QStringLiteral("RESPONSABLES JEUNES OFFICIELS")));
    EXPECT_TRUE(texte.contains(QStringLiteral("EPREUVE PRATIQUE")));
    // The label must not survive in one piece in the PDF, which proves that the break is drawn and
    // not merely stored in the field.
    EXPECT_FALSE(texte.contains(QStringLiteral("OFFICIELS - EPREUVE")));
    // an empty jury prints its page without rows
    m.lignes.clear();
    ASSERT_TRUE(m.print_Jury({}));
    EXPECT_TRUE(m.lignes.empty());
    // The count comes from the print just made with an empty list: one page is still prepared.
    EXPECT_EQ(m.report.preparedPages().pageCount(), 1);
}

TEST_F(EscaladePrintsTest, YoungOfficialsGroupOnceOrByAssociationAndTheFooterNamesTheValidator)
{
    // The semicolon and the equals sign inside the name check that such characters survive storage
    // and come back whole in the footer.
    setCurrentChampionnatParametre(CHP_PARAM_ESCALADE_JEUNE_OFFICIEL_VALIDE_PAR, QStringLiteral("Dupont; Jean=X"));
    setCurrentChampionnatParametre(CHP_PARAM_ESCALADE_JEUNE_OFFICIEL_VALIDE_FONCTION, QStringLiteral("CTS"));
    // Builds a young official whose practical result varies, while the two other evaluations stay
    // at 14 and 1.
    const auto jo = [](const char *nom, const char *assos, int pratique) {
        rEscaladeJeuneOfficiel j;
        j.eleve.nom = QLatin1String(nom);
        j.eleve.prenom = QStringLiteral("P");
        j.association.nom = QLatin1String(assos);
        j.evaluations = {pratique, 14, 1};
        return j;
    };
    // The list is deliberately not in association order, so that sorting by group can be told
    // apart from keeping the list's order.
    const std::vector<rEscaladeJeuneOfficiel> liste = {jo("ZOLA", "AS B", 1), jo("ABEL", "AS A", 2)};
    struct {
        int mode;
        QStringList titres;
    } cases[] = {{0, {"JEUNES OFFICIELS", "JEUNES OFFICIELS"}},
                 {1, {"JEUNES OFFICIELS : AS A", "JEUNES OFFICIELS : AS B"}},
                 {2, {"", ""}}};
    for (const auto &k : cases) {
        SCOPED_TRACE(k.mode);
        m.lignes.clear();
        ASSERT_TRUE(m.print_JeuneOfficiel(liste, k.mode));
        QStringList titres;
        for (const TLigneImprimee &r : m.lignes)
            titres << r["ASSOS_TITLE"];
        // Mode 0 puts both under one title, mode 1 gives each association its own with AS A ahead
        // of AS B, and mode 2 leaves the title empty.
        EXPECT_EQ(titres, k.titres);
    }
    // The rows still held are those of the last case, mode 2, where ZOLA stays first as in the
    // list, so ABEL is at index 1.
    const TLigneImprimee abel = m.lignes.at(1); // without groups, in the list's order
    EXPECT_EQ(abel["JEUNE_OFFICIEL"], QStringLiteral("ABEL P"));
    // ABEL was given 2 for the practical part, which prints as NON, while the 1 held for the
    // validation prints as OUI.
    EXPECT_EQ(abel["PRATIQUE"], QStringLiteral("NON"));
    EXPECT_EQ(abel["THEORIQUE"], QStringLiteral("14"));
    EXPECT_EQ(abel["VALIDATION"], QStringLiteral("OUI"));
    EXPECT_EQ(m.ClientDataSetHeader.asString(QStringLiteral("PAGE_FOOTER_TEXT")),
              QStringLiteral("Validé par Dupont; Jean=X, Fonction : CTS"));
    EXPECT_TRUE(pdfText().contains(QStringLiteral("Validé par Dupont; Jean=X, Fonction : CTS")));
}

TEST_F(EscaladePrintsTest, ThePlanningPrintsEachSlotWithItsJuryMembers)
{
    TEscaladePlanningJeuneOfficiel planning;
    auto groupe = std::make_unique<TEscaladePlanningJeuneOfficiel_Groupe>();
    // This index is what the slot refers to: its groupe is also 3, and the print finds the members
    // of the jury through it.
    groupe->index = 3;
    for (const char *nom : {"ABEL", "ZOLA"}) {
        auto membre = std::make_unique<TEscaladePlanningJeuneOfficiel_Membre>();
        membre->data.eleve.nom = QLatin1String(nom);
        membre->data.eleve.prenom = QStringLiteral("P");
        groupe->membres.push_back(std::move(membre));
    }
    planning.groupes.push_back(std::move(groupe));
    auto creneau = std::make_unique<TEscaladePlanningJeuneOfficiel_Creneau>();
    creneau->horaire = {QStringLiteral("09:00"), QStringLiteral("09:30")};
    creneau->competition = {1, QStringLiteral("C1")};
    creneau->epreuve = {1, QStringLiteral("E1")};
    creneau->journee = {1, QStringLiteral("Journée 1")};
    creneau->index_discipline = 2;
    creneau->mode = mcp_Bloc;
    creneau->groupe = 3;
    // The map takes ownership of the slot, which must therefore be complete by now.
    planning.creneaux[QStringLiteral("a")] = std::move(creneau);
    ASSERT_TRUE(m.print_planning_jeunes_officiels(planning));
    ASSERT_EQ(m.lignes.size(), 1U);
    const TLigneImprimee r = m.lignes[0];
    // The title joins the slot's mode with its discipline index: boulders and 2 give BLOC N°2.
    EXPECT_EQ(r["DISCIPLINE"], QStringLiteral("BLOC N°2"));
    EXPECT_EQ(r["GROUPE"], QStringLiteral("GRP N°3"));
    // Both members share the one row, in the order they were added to the group and separated by a
    // comma.
    EXPECT_EQ(r["MEMBRES"], QStringLiteral("ABEL P, ZOLA P"));
    EXPECT_EQ(r["COMPET_X"], QStringLiteral("C1202"));
    EXPECT_EQ(r["SORT_X"], QStringLiteral("000000010000000100010") + QStringLiteral("02"));
    EXPECT_TRUE(pdfText().contains(QStringLiteral("GRP N°3")));
}

} // namespace
