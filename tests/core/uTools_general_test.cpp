/*
 * Pins down what the general helpers return for ordinary, empty and out-of-range input. A typical
 * test lays out a table of inputs with their expected results, then loops over it and names the
 * failing row in the message. Tests whose helpers return texts share one comparison function. The
 * helpers are called directly and need no order between them, except in the feedback test, which
 * installs a program-wide dialog service and viewer and has to take both away again.
 */
#include "core/uTools.h"

#include "core/uDialogService.h"
#include "support/SportKinds.h"

#include <gtest/gtest.h>

namespace {

// One row of a text table. The helper has already run when the row is built, so all calls of a
// table are made before its first comparison.
struct ToolsTextCase {
    const char *what;
    QString actual;
    QString expected;
};

// Uses EXPECT, not ASSERT, so a wrong row is reported and the rows after it are still compared.
void expectAllTools(std::initializer_list<ToolsTextCase> cases)
{
    for (const auto &c : cases)
        EXPECT_EQ(c.actual, c.expected) << c.what;
}

TEST(Numbers, DigitsOfTexts)
{
    // An empty text passes, since it holds no character that is not a digit: a true answer does
    // not promise that there is a number to read.
    EXPECT_TRUE(onlyNumber(QString()));
    EXPECT_TRUE(onlyNumber(QStringLiteral("0123")));
    // Blanks and signs are refused, so a negative number is not "only number" either.
    EXPECT_FALSE(onlyNumber(QStringLiteral("12 3")));
    EXPECT_FALSE(onlyNumber(QStringLiteral("-1")));
    EXPECT_FALSE(onlyNumber(QStringLiteral("١٢"))); // other scripts' digits are not decimal digits here

    // The same text goes through three readers, which differ only when no usable number is left.
    // All three drop what is not a digit, the sign included: "-42" gives 42.
    struct {
        QString text;
        int forced, cleanedDef, number;
    } cases[] = {
        {QStringLiteral("1a2b3"), 123, 123, 123},
        {QStringLiteral("abc"), 0, -1, 0},
        {QString(), 0, -1, 0},
        {QStringLiteral("-42"), 42, 42, 42},
        {QStringLiteral("99999999999"), int(quint32(99999999999ULL % 4294967296ULL)), -1, 0}, // too large for an int
    };
    // In the overflow row, strToIntForced wraps modulo 2^32: 99999999999 - 23 * 4294967296 =
    // 1215752191. The other two give up instead, with the caller's default and with 0.
    for (const auto &c : cases) {
        EXPECT_EQ(strToIntForced(c.text), c.forced) << c.text.toStdString();
        // The default is -1 because it cannot come out of digits alone, so a fallback is told
        // apart from a real 0.
        EXPECT_EQ(StrCleanedToIntDef(c.text, -1), c.cleanedDef) << c.text.toStdString();
        EXPECT_EQ(stringToNumber(c.text), c.number) << c.text.toStdString();
    }
    // The result is a text, so the leading zero survives; as an int it would be lost.
    EXPECT_EQ(StrIntCleaned(QStringLiteral("06 12-34")), QStringLiteral("061234"));
}

TEST(Choices, PickByConditionOrCount)
{
    EXPECT_EQ(TernaireStr(true, QStringLiteral("a"), QStringLiteral("b")), QStringLiteral("a"));
    EXPECT_EQ(TernaireInt(false, 1, 2), 2);
    const QString s1 = QStringLiteral("un"), s2 = QStringLiteral("deux"), s3 = QStringLiteral("autre");
    // Just 1 and 2 have a text of their own. The values on either side, 0 and 3, both take the
    // last one, so it serves as the "otherwise" text.
    EXPECT_EQ(IntToString(1, s1, s2, s3), s1);
    EXPECT_EQ(IntToString(2, s1, s2, s3), s2);
    EXPECT_EQ(IntToString(0, s1, s2, s3), s3);
    EXPECT_EQ(IntToString(3, s1, s2, s3), s3);
}

TEST(Split, DelimiterOnlyWithQuotedItems)
{
    // A quote opens a quoted item only as the item's first character; later in a plain item it is
    // kept as text. Inside a quoted item the delimiter is text and a doubled quote stands for one.
    // Blanks are neither separators nor trimmed, and empty items count, even at both ends.
    struct {
        const char *what;
        QChar delimiter;
        QString text;
        QStringList expected;
    } cases[] = {
        {"plain", QLatin1Char(','), QStringLiteral("A,B"), {QStringLiteral("A"), QStringLiteral("B")}},
        {"blanks do not split",
         QLatin1Char(','),
         QStringLiteral(" A B , C"),
         {QStringLiteral(" A B "), QStringLiteral(" C")}},
        {"empty text", QLatin1Char(','), QString(), {}},
        {"empty items kept",
         QLatin1Char(','),
         QStringLiteral("A,,B"),
         {QStringLiteral("A"), QString(), QStringLiteral("B")}},
        {"leading delimiter", QLatin1Char(','), QStringLiteral(",A"), {QString(), QStringLiteral("A")}},
        {"trailing delimiter", QLatin1Char(','), QStringLiteral("A,"), {QStringLiteral("A"), QString()}},
        {"quoted item holds the delimiter",
         QLatin1Char(','),
         QStringLiteral("\"a,b\",c"),
         {QStringLiteral("a,b"), QStringLiteral("c")}},
        {"doubled quote inside",
         QLatin1Char(';'),
         QStringLiteral("\"say \"\"hi\"\"\";x"),
         {QStringLiteral("say \"hi\""), QStringLiteral("x")}},
        {"quote inside an item is plain",
         QLatin1Char(','),
         QStringLiteral("a\"b,c"),
         {QStringLiteral("a\"b"), QStringLiteral("c")}},
        {"unclosed quote runs to the end", QLatin1Char(','), QStringLiteral("\"abc"), {QStringLiteral("abc")}},
        {"pipe", QLatin1Char('|'), QStringLiteral("12|7"), {QStringLiteral("12"), QStringLiteral("7")}},
    };
    for (const auto &c : cases) {
        // The list starts with an item so that a Split that appended, or returned early on an
        // empty text without clearing, would be caught.
        QStringList l{QStringLiteral("stale")};
        Split(c.delimiter, c.text, l);
        EXPECT_EQ(l, c.expected) << c.what;
        // The count has to follow the same rules as the split: 0 for an empty text, but 2 for
        // "A,".
        EXPECT_EQ(SplitCount(c.delimiter, c.text), c.expected.size()) << c.what;
    }
    const QChar comma = QLatin1Char(',');
    // Positions start at 1. In "A,B" both 0 and 3 lie outside and give an empty text, while 2
    // gives "B".
    EXPECT_EQ(SplitX(comma, QStringLiteral("A,B"), 3), QString());
    EXPECT_EQ(SplitX(comma, QStringLiteral("A,B"), 0), QString());
    EXPECT_EQ(SplitX(comma, QStringLiteral("A,B"), 2), QStringLiteral("B"));
    EXPECT_EQ(SplitXInt(comma, QStringLiteral("A,12"), 2), 12);
    // An item that is not a number and a position past the end both give 0, so the caller cannot
    // tell them from a stored 0.
    EXPECT_EQ(SplitXInt(comma, QStringLiteral("A,12"), 1), 0);
    EXPECT_EQ(SplitXInt(comma, QStringLiteral("A,12"), 5), 0);
}

TEST(Lists, JoinAddReverseFeedback)
{
    const QStringList l{QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c")};
    EXPECT_EQ(implode(l, QStringLiteral(", ")), QStringLiteral("a, b, c"));
    EXPECT_EQ(stringListToString(l, QStringLiteral("|")), QStringLiteral("a|b|c"));
    // The separator goes between two texts only: added to an empty one, "x" comes back without a
    // leading ", ".
    EXPECT_EQ(addString(QString(), QStringLiteral("x"), QStringLiteral(", ")), QStringLiteral("x"));
    EXPECT_EQ(addString(QStringLiteral("a"), QStringLiteral("x"), QStringLiteral(", ")), QStringLiteral("a, x"));

    // What the destination held before is replaced, not extended.
    QStringList dest{QStringLiteral("old")};
    inverseStringList(l, dest);
    EXPECT_EQ(dest, (QStringList{QStringLiteral("c"), QStringLiteral("b"), QStringLiteral("a")}));
    // Source and destination may be the same list. An implementation that cleared the destination
    // before reading the source would return nothing here.
    QStringList self = l;
    inverseStringList(self, self);
    EXPECT_EQ(self, dest);

    addFeedback(nullptr, QStringLiteral("lost")); // no list: nothing to do
    QStringList fb;
    addFeedback(&fb, QStringLiteral("ligne"));
    EXPECT_EQ(fb, QStringList{QStringLiteral("ligne")});
}

TEST(Lists, FeedbacksGoToTheViewerOrTheMessageService)
{
    TScriptedDialogService script;
    setDialogService(&script);
    QStringList lines{QStringLiteral("Relais : incomplet"), QStringLiteral("Equipe : 3 membres")};

    // A missing list and an empty one are both silent: no message is raised for a calculation with
    // nothing to report.
    displayFeedbacks(QStringLiteral("calcul"), nullptr);
    const QStringList empty;
    displayFeedbacks(QStringLiteral("calcul"), &empty);
    EXPECT_TRUE(script.messages.isEmpty());

    displayFeedbacks(QStringLiteral("calcul"), &lines);
    ASSERT_EQ(script.messages.size(), 1);
    // Looks for the last line, which shows that the lines are gathered in one message; the wording
    // around them is left free.
    EXPECT_TRUE(script.messages.first().contains(QStringLiteral("Equipe : 3 membres")));

    QString caption, prefix;
    QStringList shown;
    // Once a viewer is set, it gets the caption, the prefix and the lines separately. The lambda
    // writes to this test's local variables by reference, so it must be removed before they go out
    // of scope.
    setFeedbacksViewer([&](const QString &c, const QString &p, const QStringList &l) {
        caption = c;
        prefix = p;
        shown = l;
    });
    displayFeedbacks(QStringLiteral("calcul"), &lines);
    EXPECT_EQ(caption, QStringLiteral("<APP_NAME> - Détails"));
    EXPECT_EQ(prefix, QStringLiteral("calcul"));
    EXPECT_EQ(shown, lines);
    // Still the one message from before the viewer was set: the viewer replaces the message
    // service rather than adding to it.
    EXPECT_EQ(script.messages.size(), 1);
    // Both settings outlive the test, and the service points to a local object, so later tests
    // must not find them.
    setFeedbacksViewer(nullptr);
    setDialogService(nullptr);
}

TEST(Filling, PrefixSuffixAndCentre)
{
    // Centring differs by helper when the gap is odd. leadChar puts the extra character after:
    // "ab" to 5 has a gap of 3, one before and two after. leadSpaceCenter puts it before: "7" to 2
    // gives " 7". Filling never shortens a text. The integer versions fill the number's text, so
    // -9998 to 8 gets three zeros before its sign, and a suffix turns 42 into "4200".
    expectAllTools({
        {"centre starts after", leadChar(QStringLiteral("7"), 3, QLatin1Char('0'), LEAD_CHAR_CENTER),
         QStringLiteral("070")},
        {"centre, even gap", leadChar(QStringLiteral("7"), 2, QLatin1Char('0'), LEAD_CHAR_CENTER),
         QStringLiteral("70")},
        {"centre, four", leadChar(QStringLiteral("ab"), 6, QLatin1Char('*'), LEAD_CHAR_CENTER),
         QStringLiteral("**ab**")},
        {"centre, three", leadChar(QStringLiteral("ab"), 5, QLatin1Char('*'), LEAD_CHAR_CENTER),
         QStringLiteral("*ab**")},
        {"space centre starts before", leadSpaceCenter(QStringLiteral("7"), 3), QStringLiteral(" 7 ")},
        {"space centre, two", leadSpaceCenter(QStringLiteral("7"), 2), QStringLiteral(" 7")},
        {"prefix", leadPrefixeChar(QStringLiteral("42"), 5, QLatin1Char('0')), QStringLiteral("00042")},
        {"suffix", leadChar(QStringLiteral("42"), 4, QLatin1Char('-'), LEAD_CHAR_SUFFIX), QStringLiteral("42--")},
        {"suffix blanks", leadSuffixeSpaceChar(QStringLiteral("ab"), 4), QStringLiteral("ab  ")},
        {"long enough unchanged", leadPrefixeChar(QStringLiteral("123456"), 3, QLatin1Char('0')),
         QStringLiteral("123456")},
        {"zero length", leadChar(QStringLiteral("x"), 0, QLatin1Char('0'), LEAD_CHAR_CENTER), QStringLiteral("x")},
        {"int prefix", leadPrefixeIntChar(42, 5), QStringLiteral("00042")},
        {"negative keeps its sign after the zeros", leadPrefixeIntChar(-9998, 8), QStringLiteral("000-9998")},
        {"longer number not cut", leadPrefixeIntChar(123456, 3), QStringLiteral("123456")},
        {"int suffix", leadSuffixeIntChar(42, 4), QStringLiteral("4200")},
    });
}

TEST(Texts, AccentsTokensAndReverseKeys)
{
    // The reverse key mirrors each letter and digit within its range, after folding case: a
    // becomes Z, b becomes Y, 9 becomes 0, and the hyphen stays. Accent removal covers the usual
    // Latin letters but leaves "ğ" and "Œ" as they are. A plural starts at 2.
    expectAllTools({
        {"accents", SupprimeAccents(QStringLiteral("Éléonore Müller-Çağ ñ ÿ Œ")),
         QStringLiteral("Eleonore Muller-Cağ n y Œ")},
        {"token", cleanStringToToken(QStringLiteral("Saut en hauteur à élan")),
         QStringLiteral("SAUT EN HAUTEUR A ELAN")},
        {"reverse key", AlphanumericDecroissant(QStringLiteral("ab-9")), QStringLiteral("ZY-0")},
        {"reverse key of digits", AlphanumericDecroissant(QStringLiteral("0190")), QStringLiteral("9809")},
        {"plural", plurialize(2, QStringLiteral("équipe")), QStringLiteral("équipes")},
        {"singular", plurialize(1, QStringLiteral("équipe")), QStringLiteral("équipe")},
        {"none is singular", plurialize(0, QStringLiteral("équipe")), QStringLiteral("équipe")},
    });
    // reversed keys sort in the reverse order
    EXPECT_LT(AlphanumericDecroissant(QStringLiteral("B2")), AlphanumericDecroissant(QStringLiteral("A9")));
    // Case does not count in the key: "Z" becomes "A" and "a" becomes "Z", so Z comes first.
    EXPECT_LT(AlphanumericDecroissant(QStringLiteral("Z")), AlphanumericDecroissant(QStringLiteral("a")));

    // ansiContains ignores case, whereas contains takes both texts exactly.
    EXPECT_TRUE(ansiContains(QStringLiteral("Lycée Pasteur"), QStringLiteral("PASTEUR")));
    EXPECT_FALSE(contains(QStringLiteral("Lycée Pasteur"), QStringLiteral("PASTEUR")));
    EXPECT_TRUE(contains(QStringLiteral("Lycée Pasteur"), QStringLiteral("Past")));
    // Only the searched text is turned into a token, upper case without accents: "Épreuve
    // combinée" is searched as "EPREUVE COMBINEE". The part must therefore be passed in that form
    // already.
    EXPECT_TRUE(containsToken(QStringLiteral("Relais 4x50 m Nage libre"), QStringLiteral("NAGE LIBRE")));
    EXPECT_TRUE(containsToken(QStringLiteral("Épreuve combinée"), QStringLiteral("EPREUVE")));
    EXPECT_FALSE(containsToken(QStringLiteral("Relais"), QStringLiteral("relais"))); // the part is taken as it is
}

TEST(Texts, LabelsAndGroups)
{
    EXPECT_TRUE(isNational(QStringLiteral("National")));
    EXPECT_FALSE(isNational(QStringLiteral("Académique")));
    for (const char *m : {"G", "HOMME", "MASCULIN", "GARCON"})
        EXPECT_TRUE(isMasculin(QString::fromLatin1(m))) << m;
    // The labels are compared exactly: another case or an accent is refused. This list is read as
    // UTF-8 because of its "Ç", which Latin-1 would turn into two characters.
    for (const char *m : {"g", "Homme", "GARÇON", "F", ""})
        EXPECT_FALSE(isMasculin(QString::fromUtf8(m))) << m;
    for (const char *f : {"F", "FEMME", "FEMININ", "FILLE"})
        EXPECT_TRUE(isFeminin(QString::fromLatin1(f))) << f;
    EXPECT_FALSE(isFeminin(QStringLiteral("f")));
    EXPECT_TRUE(isPair(0));
    EXPECT_TRUE(isPair(-4));
    EXPECT_FALSE(isPair(7));

    const QString q = QStringLiteral("?");
    // Groups 1 to 26 map to A to Z; a number outside that range gives the caller's text.
    EXPECT_EQ(groupeIntToStr(1, q), QStringLiteral("A"));
    EXPECT_EQ(groupeIntToStr(26, q), QStringLiteral("Z"));
    EXPECT_EQ(groupeIntToStr(27, q), q);
    EXPECT_EQ(groupeIntToStr(0, q), q);
    struct {
        const char *text;
        int expected;
    } groups[] = {{"c", 3}, {"C", 3}, {"Z", 26}, {"12", 12}, {"AB", 0}, {"", 0}, {"é", 0}, {"-3", -3}};
    // The way back takes one letter of either case, or else a number as written. "12" and "-3"
    // pass through unchanged, so the result is not limited to 1 to 26; what cannot be read gives
    // 0.
    for (const auto &g : groups)
        EXPECT_EQ(groupeStrToInt(QString::fromUtf8(g.text)), g.expected) << g.text;
}

TEST(Texts, SecondsAsChrono)
{
    // 3725 is 1 * 3600 + 2 * 60 + 5. A leading unit that is zero is left out, but the units below
    // a shown one stay, so an hour exactly keeps its "00'00". A negative duration gives an empty
    // text.
    expectAllTools({
        {"hours", formatSecondToChrono(3725), QStringLiteral("1h02'05\"")},
        {"minutes", formatSecondToChrono(65), QStringLiteral("01'05\"")},
        {"seconds", formatSecondToChrono(5), QStringLiteral("05\"")},
        {"zero", formatSecondToChrono(0), QStringLiteral("00\"")},
        {"hour exactly", formatSecondToChrono(3600), QStringLiteral("1h00'00\"")},
        {"negative", formatSecondToChrono(-1), QString()},
    });
}

TEST(Texts, ImportState)
{
    const TDateTime some = TDateTime::fromDate(QDate(2024, 9, 5));
    // Without a date the answer is too late, whatever the number beside it; with one, the number
    // decides between normal and recent.
    EXPECT_EQ(getImportStateByDate(10, TDateTime()), eis_TooLate);
    EXPECT_EQ(getImportStateByDate(0, TDateTime()), eis_TooLate);
    EXPECT_EQ(getImportStateByDate(0, some), eis_Normal);
    EXPECT_EQ(getImportStateByDate(3, some), eis_Recent);
}

TEST(Performances, BestRecordByKind)
{
    // Times are written as minutes, seconds and hundredths side by side, so 10000 is 1 minute and
    // equals 6000, 60 seconds: they must be converted before being compared. Distances are
    // compared as they are. An equal mark counts as best in the swimming and athletics rows, not
    // in cross-country or climbing. A 0 or negative marker on either side is never a record.
    struct {
        const char *what;
        int perf, record;
        bool isTime;
        eChampionnatSports kind;
        bool expected;
    } cases[] = {
        {"equal time, swimming", 10520, 10520, true, cs_Natation, true},
        {"equal time, elite swimming", 10520, 10520, true, cs_NatationElite, true},
        {"equal time, cross-country", 10520, 10520, true, cs_Cross, false},
        {"equal time, indoor athletics", 720, 720, true, cs_AthleIndoor, true},
        {"equal distance, outdoor athletics", 1234, 1234, false, cs_AthlePleinAir_BM, true},
        {"equal distance, climbing", 1234, 1234, false, cs_Escalade, false},
        {"faster time", 10519, 10520, true, cs_Cross, true},
        {"slower time", 10521, 10520, true, cs_Natation, false},
        {"60 seconds equal 1 minute", 6000, 10000, true, cs_Natation, true},
        {"60 seconds beat 1 minute 0.01", 6000, 10001, true, cs_Cross, true},
        {"longer throw", 1235, 1234, false, cs_Cross, true},
        {"shorter throw", 1233, 1234, false, cs_AthlePleinAir_CJ, false},
        {"100 m beats 99.99 m", 10000, 9999, false, cs_AthlePleinAir_CJ, true},
        {"no performance", 0, 1234, false, cs_Natation, false},
        {"no record", 1234, 0, false, cs_Natation, false},
        {"marker", -9999, 1234, true, cs_Natation, false},
    };
    for (const auto &c : cases)
        EXPECT_EQ(isBestRecord(c.perf, c.record, c.isTime, c.kind), c.expected) << c.what;
}

TEST(Performances, QualifyingMarks)
{
    // Reaching a mark exactly is enough. A time of 5400 is within 6000 and 5500 but not 5200,
    // hence "QT SQN"; for a distance the comparison turns round. The national mark does not
    // require the territorial one.
    struct {
        const char *what;
        int perf, territorial, likely, national;
        bool isTime;
        const char *expected;
    } cases[] = {
        {"time under every mark", 5000, 6000, 5500, 5200, true, "QT QN"},
        {"time at the national mark", 5200, 6000, 5500, 5200, true, "QT QN"},
        {"likely national only", 5400, 6000, 5500, 5200, true, "QT SQN"},
        {"territorial only", 5900, 6000, 5500, 5200, true, "QT"},
        {"none", 6100, 6000, 5500, 5200, true, ""},
        {"unset marks are never reached", 5000, 0, -9999, 0, true, ""},
        {"national without territorial", 5000, 4000, 0, 5200, true, "QN"},
        {"60 seconds reach 1 minute", 6000, 10000, 0, 0, true, "QT"},
        {"distance", 1250, 1000, 1200, 1300, false, "QT SQN"},
        {"no performance", 0, 1000, 1200, 1300, false, ""},
    };
    for (const auto &c : cases) {
        const recMinimaPerformance r = isMinimaPerformance(c.perf, c.territorial, c.likely, c.national, c.isTime);
        EXPECT_EQ(minimaPerformanceToStr(r), QString::fromLatin1(c.expected)) << c.what;
        // A national mark replaces the likely one: 5000 is within both 5500 and 5200 but shows
        // "QN" alone.
        EXPECT_FALSE(r.national && r.susceptible_national) << c.what;
    }
    // Here a record of 0 means there is none yet, so a first time is best, unlike isBestRecord,
    // which answers false. An equal time does not count.
    EXPECT_TRUE(isBestPerformanceChrono(10, 0));
    EXPECT_TRUE(isBestPerformanceChrono(10, 11));
    EXPECT_FALSE(isBestPerformanceChrono(10, 10));
    EXPECT_FALSE(isBestPerformanceChrono(0, 11));
}

TEST(Performances, QualificationMarksCycleByKind)
{
    struct {
        int code;
        int natation, autre;
    } toggles[] = {{0, 1, 1}, {1, 2, 2}, {2, 3, 0}, {3, 4, 1}, {4, 0, 1}, {7, 1, 1}, {-1, 1, 1}};
    // Swimming goes 0, 1, 2, 3, 4 and back to 0, the other kind 0, 1, 2 and back to 0. A code
    // outside the cycle restarts at 1, which is why 3 gives 4 in one and 1 in the other.
    for (const auto &t : toggles) {
        EXPECT_EQ(toggleQualified(t.code, cs_NatationPromotionnel), t.natation) << t.code;
        EXPECT_EQ(toggleQualifiedFinales(t.code), t.natation) << t.code;
        EXPECT_EQ(toggleQualified(t.code, cs_AthlePleinAir_CJ), t.autre) << t.code;
    }
    // Codes 3 and 4 are the two finals of swimming; in another kind code 3 has no text.
    EXPECT_EQ(qualifiedToStr(3, cs_Natation), QStringLiteral("QFA"));
    EXPECT_EQ(qualifiedToStr(4, cs_NatationCriterium), QStringLiteral("QFB"));
    EXPECT_EQ(qualifiedToStr(3, cs_AthleIndoor), QString());
    EXPECT_EQ(qualifiedToStr(2, cs_Cross), QStringLiteral("SQ"));
    // The mark and the state are joined by " - " only when both are there; one alone stands
    // without the separator.
    EXPECT_EQ(isQualified(1, QStringLiteral("ABD"), cs_Cross), QStringLiteral("Q - ABD"));
    EXPECT_EQ(isQualified(0, QStringLiteral("ABD"), cs_Cross), QStringLiteral("ABD"));
    EXPECT_EQ(isQualified(2, QString(), cs_Cross), QStringLiteral("SQ"));
    EXPECT_EQ(isQualified(0, QString(), cs_Cross), QString());
    // As texts, "01" sorts after "00", so a group with code 3 comes behind the others.
    EXPECT_EQ(nonPartantPrefixe(3), QStringLiteral("01"));
    EXPECT_EQ(nonPartantPrefixe(2), QStringLiteral("00"));
    EXPECT_EQ(nonPartantSuffixe(3), QStringLiteral(" - NON PARTANTS"));
    EXPECT_EQ(nonPartantSuffixe(0), QString());
}

} // namespace
