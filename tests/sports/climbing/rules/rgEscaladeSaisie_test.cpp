// The performance grid's cells: what a typed text stores, how a cell reads,
// the rows of an event, and both climbers' texts saved at once on a real
// database, a refused write changing nothing.

#include "EscaladeFixture.h"
#include "core/uTools.h"
#include "model/uResultats.h"
#include "sports/climbing/rules/rgEscaladeSaisie.h"
#include "sports/climbing/rules/uEscaladeInscription.h"
#include "sports/climbing/rules/uEscaladeResultatCodes.h"
#include "support/SportKinds.h"

#include <gtest/gtest.h>

namespace {

// Checks how a typed text becomes the three numbers of a climbing performance cell, and how those
// numbers turn back into text. The first tests need no database: a text goes through
// parseEscaladeSaisie, and values go through escaladeSaisieCellText for display or
// escaladeSaisieEditText for the editor. The fixture tests build rows with escaladeSaisieLignes
// from climbers held in memory, change them and pass them to saveEscaladeSaisie, then compare the
// stored text with the memory records. N marks a slot without a value; routes and speed times use
// the first slot and leave N in the other two.
constexpr int N = ESCALADE_AUCUNE_VALEUR;
using V = std::array<int, 3>;

TEST(EscaladeSaisieTest, TypedTextsGiveTheirValues)
{
    struct Case {
        enumModeCordee mode;
        const char *texte;
        V attendu;
    };
    // For a boulder, digits alone fill one slot each and the missing ones become 0, so "21" gives
    // {2, 1, 0}. Once a separator is typed, an empty place stays N instead: "1/3/" gives {1, 3, N}
    // and "//7" gives {N, N, 7}. A count of several digits needs separators, as in "12/1/4/".
    const Case cases[] = {
        {mcp_Bloc, "213", {2, 1, 3}},   {mcp_Bloc, "2", {2, 0, 0}},          {mcp_Bloc, "21", {2, 1, 0}},
        {mcp_Bloc, "1/3/", {1, 3, N}},  {mcp_Bloc, "1.2.3", {1, 2, 3}},      {mcp_Bloc, "1 2 3", {1, 2, 3}},
        {mcp_Bloc, "1-2-3", {1, 2, 3}}, {mcp_Bloc, "1;2,3", {1, 2, 3}},      {mcp_Bloc, "12/1/4/", {12, 1, 4}},
        {mcp_Bloc, "//7", {N, N, 7}},   {mcp_Bloc, "", {N, N, N}},           {mcp_Voie, "27", {27, N, N}},
        {mcp_Voie, "", {N, N, N}},      {mcp_Vitesse, "1234", {1234, N, N}}, {mcp_Vitesse, "", {N, N, N}},
        {mcp_Vitesse, "0", {0, N, N}},
    };
    for (const Case &k : cases) {
        const auto v = parseEscaladeSaisie(k.mode, QLatin1String(k.texte));
        // The assertion leaves the test on a refused text, because the next line dereferences the
        // optional.
        ASSERT_TRUE(v.has_value()) << k.texte;
        EXPECT_EQ(*v, k.attendu) << int(k.mode) << " " << k.texte;
    }
}

// A time typed as it is written is read as that time, never as none: a typing
// slip keeps the stored time and says how to write one.
TEST(EscaladeSaisieTest, WrittenSpeedTimesAreReadOrRefusedNeverCleared)
{
    const struct {
        const char *texte;
        // 1'05"20 is 1 × 10000 + 5 × 100 + 20 = 10520. A lone digit after the seconds counts
        // tenths, so "9.5" is 950. Seconds above 59 with a decimal part carry into minutes:
        // "75.20" becomes 1 min 15 s 20, or 11520. The separator decides the unit too: "12:34" is
        // seconds and hundredths, while "1'05" is minutes and seconds.
        int temps; // the time coding, HHMMSSCC
    } lus[] = {
        {"12.34", 1234},    {"12:34", 1234},    {"15,23", 1523},       {"12\"34", 1234},     {"9\" 13", 913},
        {"9\"13", 913},     {"9.5", 950},       {"9.", 900},           {"12\"", 1200},       {"1'05\"20", 10520},
        {"1:05.20", 10520}, {"1:05:20", 10520}, {"1'05", 10500},       {"1’ 05″ 20", 10520}, {"75.20", 11520},
        {"12 34", 1234},    {" 0.07 ", 7},      {"16'39\"98", 163998},
    };
    for (const auto &k : lus) {
        QString error;
        // The texts are decoded as UTF-8 because one of them uses typographic prime signs, which
        // Latin-1 cannot hold.
        const auto v = parseEscaladeSaisie(mcp_Vitesse, QString::fromUtf8(k.texte), &error);
        ASSERT_TRUE(v.has_value()) << k.texte << " " << error.toStdString();
        EXPECT_EQ(*v, (V{k.temps, N, N})) << k.texte;
        // the editor shows the time as written, which reads back as the same
        EXPECT_EQ(parseEscaladeSaisie(mcp_Vitesse, escaladeSaisieEditText(mcp_Vitesse, *v)), v) << k.texte;
    }
    // Under a minute, the editor text has no minutes part.
    EXPECT_EQ(escaladeSaisieEditText(mcp_Vitesse, {913, N, N}), QStringLiteral("9\"13"));
    // Near misses of the accepted forms: three decimals, too many groups, an empty group, or a
    // hyphen, which separates boulder counts but not times. "12:" is refused although "9." is read
    // as 900.
    for (const char *texte :
         {"12.345", "1:2:3:4", "12..3", "1.2.3", "12:", "1-05", "9\"1\"3", "'12", "abc", "1:05:20.5"}) {
        QString error;
        EXPECT_FALSE(parseEscaladeSaisie(mcp_Vitesse, QLatin1String(texte), &error).has_value()) << texte;
        // The whole message is compared, so a change to its wording, its limit or its examples
        // must be made here as well.
        EXPECT_EQ(error, QStringLiteral("Valeur refusée : « %1 » n'est pas un temps. Tapez un temps de 0\"00 à "
                                        "16'39\"98, par exemple 9\"13, 9.13, 9:13 ou 913, 1'05\"30, ou rien pour "
                                        "effacer.")
                             .arg(QLatin1String(texte)));
    }
    // seconds past 59, written or in digits alone, are no time
    for (const auto &[texte, pourquoi] :
         {std::pair{"1'60\"00", "n'est pas un temps : 60 secondes, les secondes vont de 00 à 59"},
          {"1:60:00", "n'est pas un temps : 60 secondes, les secondes vont de 00 à 59"},
          {"7599", "se lirait 75\"99 : 75 secondes, les secondes vont de 00 à 59"},
          {"17500", "se lirait 1'75\"00 : 75 secondes, les secondes vont de 00 à 59"}}) {
        QString error;
        // Digits alone are split in pairs from the right and never carried: "7599" reads as 75 s
        // 99 and is refused, whereas the written "75.20" is accepted as 11520.
        EXPECT_FALSE(parseEscaladeSaisie(mcp_Vitesse, QLatin1String(texte), &error).has_value()) << texte;
        // Only the start is compared: the reason has to come right after the quoted text, and the
        // advice that follows "Tapez" is left free.
        EXPECT_TRUE(error.startsWith(QStringLiteral("Valeur refusée : « %1 » %2. Tapez ")
                                         .arg(QLatin1String(texte), QString::fromUtf8(pourquoi))))
            << error.toStdString();
    }
    // a written time beyond the field is refused as the digits are
    QString error;
    // 16 minutes 40 codes as 164000, just above the largest accepted value, 163998.
    EXPECT_FALSE(parseEscaladeSaisie(mcp_Vitesse, QStringLiteral("16'40"), &error).has_value());
    EXPECT_TRUE(error.contains(QStringLiteral("pour un temps de vitesse"))) << error.toStdString();
}

TEST(EscaladeSaisieTest, LettersAndNegativeNumbersAreRefusedWithAMessage)
{
    // Spelling out std::pair in the first element fixes the list's type, so the other elements can
    // be plain braces.
    for (auto [mode, texte] : {std::pair{mcp_Bloc, "a"},
                               {mcp_Bloc, "1/x/2"},
                               {mcp_Bloc, "12/1/4/9"}, // a fourth count, never dropped
                               {mcp_Bloc, "-3"},
                               {mcp_Voie, "12a"},
                               {mcp_Voie, "-5"},
                               {mcp_Vitesse, "-120"}}) {
        QString error;
        EXPECT_FALSE(parseEscaladeSaisie(mode, QLatin1String(texte), &error).has_value()) << texte;
        // The message must quote the text as typed, then go on to say what can be typed instead.
        EXPECT_TRUE(error.startsWith(QStringLiteral("Valeur refusée : « %1 » ").arg(QLatin1String(texte))) &&
                    error.contains(QStringLiteral(". Tapez ")))
            << texte << " " << error.toStdString();
    }
}

// A value the field cannot hold is refused with the field's message, never
// read as 0 (a speed time of 0 would rank first).
TEST(EscaladeSaisieTest, ValuesBeyondTheFieldAreRefused)
{
    // The limits are tried from both sides of the int range. 2147483648 is one more than a 32-bit
    // int holds, and 4294967297 would wrap round to 1, a believable count. 2147483647 does fit an
    // int, so only the route's own limit of 99999 can refuse it.
    const struct {
        enumModeCordee mode;
        const char *texte;
        const char *pourquoi; // in the message
    } refuses[] = {
        {mcp_Vitesse, "2147483648", "dépasse 16'39\"98, le maximum pour un temps de vitesse"},
        {mcp_Vitesse, "99999999999999999999999", "dépasse 16'39\"98, le maximum pour un temps de vitesse"},
        {mcp_Vitesse, "163999", "(soit 16'39\"99) dépasse 16'39\"98, le maximum pour un temps de vitesse"},
        {mcp_Voie, "2147483647", "dépasse 99999, le maximum pour le score d'une voie"},
        {mcp_Voie, "100000", "dépasse 99999, le maximum pour le score d'une voie"},
        {mcp_Bloc, "1000/1/1", "dépasse 999 essais, le maximum pour un bloc"},
        {mcp_Bloc, "1/2/4294967297", "dépasse 999 essais, le maximum pour un bloc"},
    };
    for (const auto &r : refuses) {
        QString error;
        EXPECT_FALSE(parseEscaladeSaisie(r.mode, QLatin1String(r.texte), &error).has_value()) << r.texte;
        EXPECT_TRUE(error.startsWith(QStringLiteral("Valeur refusée : « %1 » ").arg(QLatin1String(r.texte))))
            << error.toStdString();
        EXPECT_TRUE(error.contains(QString::fromUtf8(r.pourquoi))) << error.toStdString();
    }
    // the largest values themselves are kept
    EXPECT_EQ(parseEscaladeSaisie(mcp_Vitesse, QStringLiteral("163998")), (V{163998, N, N}));
    EXPECT_EQ(parseEscaladeSaisie(mcp_Voie, QStringLiteral("99999")), (V{99999, N, N}));
    EXPECT_EQ(parseEscaladeSaisie(mcp_Bloc, QStringLiteral("999/999/999")), (V{999, 999, 999}));
}

TEST(EscaladeSaisieTest, CellAndEditorTexts)
{
    EXPECT_EQ(escaladeSaisieCellText(mcp_Bloc, {N, N, N}), QStringLiteral("Aucune"));
    // A missing slot shows as a dash in the cell but stays empty in the editor text, so that
    // "1//3" can be parsed back to {1, N, 3}.
    EXPECT_EQ(escaladeSaisieCellText(mcp_Bloc, {1, N, 3}), QStringLiteral("1 / - / 3"));
    EXPECT_EQ(escaladeSaisieEditText(mcp_Bloc, {1, N, 3}), QStringLiteral("1//3"));
    EXPECT_EQ(escaladeSaisieCellText(mcp_Voie, {0, N, N}), QStringLiteral("0"));
    // Zero is a value and shows as "0"; the next line expects "Aucune" for a negative time.
    EXPECT_EQ(escaladeSaisieCellText(mcp_Vitesse, {0, N, N}), QStringLiteral("0"));
    EXPECT_EQ(escaladeSaisieCellText(mcp_Vitesse, {-1, N, N}), QStringLiteral("Aucune"));
    EXPECT_EQ(escaladeSaisieEditText(mcp_Vitesse, {N, N, N}), QString());
    // what the editor shows reads back as the same values
    for (V v : {V{1, N, 3}, V{2, 0, 0}, V{N, N, N}, V{12, 4, N}})
        EXPECT_EQ(parseEscaladeSaisie(mcp_Bloc, escaladeSaisieEditText(mcp_Bloc, v)), v);
}

class EscaladeSaisieBaseTest : public TInscriptionsTest {
protected:
    TEscaladeMemory m;
    void SetUp() override
    {
        TInscriptionsTest::SetUp();
        championnat(cs_Escalade);
        epreuve(1, QStringLiteral("C1"), 1, QStringLiteral("E1"));
        for (const char *n : {"A1", "A2"})
            eleve(QLatin1String(n), QStringLiteral("NOM") + QLatin1String(n), QStringLiteral("P"), GENRE_G);
    }
    // Reads the performance text straight from the table, bypassing the memory records. The tests
    // take an empty string to mean that nothing was written for that pupil.
    QString stored(const char *numec)
    {
        return iAccessDB->getQueryStrValue(
            QStringLiteral("SELECT VALEUR_RESULTAT FROM RESULTATS WHERE NUMEC_ELEVE = ? AND TYPE_RESULTAT = ?"),
            {SqlStr(QLatin1String(numec)), SqlInt(TYPE_RESULTAT_ESCALADE_PERFORMANCES)});
    }
    // Entries come in the order in which the climbers were given to m.cordees, starting at 0.
    TInscription *inscription(int n) { return m.l->item(n); }
};

TEST_F(EscaladeSaisieBaseTest, ThreeBouldersAloneGiveThreeRowsAndSaveMissingForTheRest)
{
    // The text gives A1 a second boulder only: 5 for section 1, 1 for section 2 and 2 for the top,
    // which the row must show as {5, 1, 2}.
    m.cordees({{"A1", "G", 1, "B2:1|5:2|1:T|2;"}, {"A2", "G", 1}});
    TInscription *g1 = inscription(0);
    // Neither value appears in a row, so the save must keep them from the memory record; the last
    // two checks look for 1 and 2 again.
    escaladeOf(g1->data).etat = 1;
    escaladeOf(g1->data).qualifie = 2;
    // The route count of 4 adds no row because the flag before it is false, which leaves the three
    // boulders.
    auto lignes = escaladeSaisieLignes(false, 4, false, 3, &escaladeOf(g1->data), &escaladeOf(inscription(1)->data));
    ASSERT_EQ(lignes.size(), 3u);
    EXPECT_EQ(lignes[1].g1, (V{5, 1, 2}));
    EXPECT_EQ(lignes[0].g2, (V{N, N, N}));
    lignes[0].g1 = *parseEscaladeSaisie(mcp_Bloc, QStringLiteral("213"));
    ASSERT_TRUE(saveEscaladeSaisie(lignes, g1, inscription(1)));

    recEscaladePerformances lu;
    // The stored text is decoded into a fresh record, so the checks do not depend on how the text
    // is laid out.
    TRgEscaladePerformances::convertStrToRec(stored("A1"), lu);
    EXPECT_EQ((V{lu.bloc_1.section1, lu.bloc_1.section2, lu.bloc_1.top}), (V{2, 1, 3}));
    EXPECT_EQ(lu.bloc_2.section2, 1);
    // Boulders that had no row must be stored as missing, not as 0, and the same goes for routes
    // and speed times.
    for (const recEscaladeBloc &b : {lu.bloc_4, lu.bloc_5})
        EXPECT_EQ((V{b.section1, b.section2, b.top}), (V{N, N, N}));
    for (const recEscaladeVoie &v : {lu.voie_1, lu.voie_5})
        EXPECT_EQ(v.valeur, N);
    EXPECT_EQ(lu.vitesse_1.performance, N);
    EXPECT_EQ(lu.vitesse_2.performance, N);
    // the second climber's rows hold what his entry holds: his text is not written
    EXPECT_TRUE(stored("A2").isEmpty());
    // memory holds what was stored, its state and mark kept
    EXPECT_EQ(escaladeOf(g1->data).bloc_1.top, 3);
    EXPECT_EQ(escaladeOf(g1->data).etat, 1);
    EXPECT_EQ(escaladeOf(g1->data).qualifie, 2);
}

TEST_F(EscaladeSaisieBaseTest, AOneClimberRopeTeamStoresOneText)
{
    m.cordees({{"A1", "G", 1}});
    // Two routes and the speed flag give four rows, routes first, so row 2 is the first speed
    // time. A null second record stands for the absent climber.
    auto lignes = escaladeSaisieLignes(true, 2, true, 0, &escaladeOf(inscription(0)->data), nullptr);
    ASSERT_EQ(lignes.size(), 4u);
    EXPECT_EQ(lignes[2].mode, mcp_Vitesse);
    lignes[2].g1[0] = 1234;
    ASSERT_TRUE(saveEscaladeSaisie(lignes, inscription(0), nullptr));
    EXPECT_EQ(escaladeOf(inscription(0)->data).vitesse_1.performance, 1234);
    EXPECT_TRUE(stored("A2").isEmpty());
}

TEST_F(EscaladeSaisieBaseTest, ARefusedWriteChangesNeitherClimberNorTheStore)
{
    m.cordees({{"A1", "G", 1}, {"A2", "G", 1}});
    // This first save gives both climbers a stored text. The trigger below fires on updates only,
    // so without these rows it would not refuse the second save.
    auto premiers =
        escaladeSaisieLignes(true, 1, false, 0, &escaladeOf(inscription(0)->data), &escaladeOf(inscription(1)->data));
    premiers[0].g1[0] = 12;
    premiers[0].g2[0] = 15;
    ASSERT_TRUE(saveEscaladeSaisie(premiers, inscription(0), inscription(1)));
    const QString avant1 = stored("A1"), avant2 = stored("A2");
    // Two empty texts would also compare equal at the end, so both must exist before the refusal
    // is tried.
    ASSERT_FALSE(avant1.isEmpty() || avant2.isEmpty());
    iAccessDB->execSQL(QStringLiteral("CREATE EXCEPTION E_REFUS 'refus'"));
    // Only A2's row is refused. A1's new text is acceptable in itself, so finding the old one
    // afterwards shows that the two writes stand or fall together.
    iAccessDB->execSQL(QStringLiteral("CREATE TRIGGER T_REFUS FOR RESULTATS BEFORE UPDATE AS BEGIN "
                                      "IF (NEW.NUMEC_ELEVE = 'A2') THEN EXCEPTION E_REFUS; END"));
    auto lignes =
        escaladeSaisieLignes(true, 1, false, 0, &escaladeOf(inscription(0)->data), &escaladeOf(inscription(1)->data));
    lignes[0].g1[0] = 40;
    lignes[0].g2[0] = 41;
    EXPECT_FALSE(saveEscaladeSaisie(lignes, inscription(0), inscription(1)));
    EXPECT_EQ(stored("A1"), avant1); // the first climber's write rolled back
    EXPECT_EQ(stored("A2"), avant2);
    // The memory records must still hold 12 and 15, not the 40 and 41 that were put in the rows.
    EXPECT_EQ(escaladeOf(inscription(0)->data).voie_1.valeur, 12);
    EXPECT_EQ(escaladeOf(inscription(1)->data).voie_1.valeur, 15);
    // The failure must also reach the user as a message, besides the false result.
    EXPECT_FALSE(dialogs.messages.isEmpty());
}

} // namespace
