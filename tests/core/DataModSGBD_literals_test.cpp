/*
 * Checks how text, integers and dates become SQL literals or bound values, and how the reserved
 * "no value" markers are told apart from real data. The literal builders and the bound-value
 * functions are held to the same trimming and NULL rules, so a query can use either form. The
 * checks are plain function calls on fixed inputs, with no query run.
 */
#include "core/DataModSGBD.h"
#include "core/uConstantes.h"
#include "core/uTools.h"

#include <gtest/gtest.h>

namespace {

struct LiteralCase {
    const char *what;
    QString actual;
    QString expected;
};

TEST(Literals, BuildersFollowTheMarkerAndTrimRules)
{
    const TDateTime sept1 = TDateTime::fromDate(QDate(2024, 9, 1));
    const TDateTime sept1At = TDateTime::fromDateTime(QDateTime(QDate(2024, 9, 1), QTime(14, 5, 33)));
    // The builders run while this array is filled; the loop below only compares. The marker has to
    // be recognised before trimming: it is made of control characters, which trimming removes, so
    // the plain builder gives '' for it while the OrNull one gives NULL.
    const LiteralCase cases[] = {
        {"quote doubled, blanks trimmed", TrimQuoteStr(QStringLiteral("  l'Ecole  ")), QStringLiteral("'l''Ecole'")},
        {"marker is control chars", TrimQuoteStr(EMPTY_VALUE), QStringLiteral("''")},
        {"marker gives NULL", TrimQuoteStrOrNull(EMPTY_VALUE), QStringLiteral("NULL")},
        {"blanks give empty literal", TrimQuoteStrOrNull(QStringLiteral("   ")), QStringLiteral("''")},
        {"text between blanks", TrimQuoteStrOrNull(QStringLiteral(" A ")), QStringLiteral("'A'")},
        {"control chars trimmed", TrimQuoteStr(QStringLiteral("\t\u0002X\r\n")), QStringLiteral("'X'")},
        {"list split on commas only", TrimQuoteListStr(QStringLiteral("A, B,C")), QStringLiteral("'A','B','C'")},
        {"list keeps empty items", TrimQuoteListStr(QStringLiteral("A,,B")), QStringLiteral("'A','','B'")},
        {"empty list", TrimQuoteListStr(QString()), QString()},
        {"int", IntToSql(-9999), QStringLiteral("-9999")},
        {"null for -9999", IntToSqlOrNull(EMPTY_INT_ID), QStringLiteral("NULL")},
        {"null for -9998", IntToSqlOrNull(CLEAR_INT_ID), QStringLiteral("NULL")},
        {"null for 0", IntToSqlOrNull(0), QStringLiteral("NULL")},
        {"negative id kept", IntToSqlOrNull(-5), QStringLiteral("-5")},
        {"positive id", IntToSqlOrNull(12), QStringLiteral("12")},
        {"date", DateToSql(sept1), QStringLiteral("'09/01/2024'")},
        {"date-time", DatetimeToSql(sept1At), QStringLiteral("'09/01/2024 14:05:33'")},
    };
    for (const auto &c : cases)
        EXPECT_EQ(c.actual, c.expected) << c.what;
}

TEST(Literals, BoundValuesApplyTheSameRules)
{
    EXPECT_TRUE(SqlStrOrNull(EMPTY_VALUE).isNull());
    // A null QString compares equal to an empty one, so this line alone cannot tell blanks from
    // NULL; the isNull check after it does.
    EXPECT_EQ(SqlStrOrNull(QStringLiteral("   ")).toString(), QString());
    EXPECT_FALSE(SqlStrOrNull(QStringLiteral("   ")).isNull());
    EXPECT_EQ(SqlStr(QStringLiteral("  l'Ecole ")).toString(), QStringLiteral("l'Ecole"));
    for (int n : {0, EMPTY_INT_ID, CLEAR_INT_ID})
        EXPECT_TRUE(SqlIntOrNull(n).isNull()) << n;
    EXPECT_EQ(SqlIntOrNull(-5).toInt(), -5);
    EXPECT_EQ(SqlStrList(QStringLiteral("A, B,C")),
              (QVariantList{QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C")}));
    EXPECT_EQ(SqlInPlaceholders(3), QStringLiteral("?, ?, ?"));
    // The 750 ms are cut off, not rounded: 14:05:33.750 binds as 14:05:33, not 14:05:34.
    const QDateTime at(QDate(2024, 9, 1), QTime(14, 5, 33, 750));
    EXPECT_EQ(SqlDatetime(TDateTime::fromDateTime(at)).toDateTime(), QDateTime(QDate(2024, 9, 1), QTime(14, 5, 33)));
}

TEST(Predicates, MarkersAndEmptyValues)
{
    // The three answers are separate rules. -5 is empty and negative, yet still a correct id:
    // among these rows only 0, -9999 and -9998 are refused as ids.
    struct {
        int n;
        bool empty, negative, correctId;
    } ints[] = {
        {-9999, true, true, false}, {-9998, true, true, false}, {0, true, false, false},
        {-5, true, true, true},     {1, false, false, true},    {12, false, false, true},
    };
    for (const auto &c : ints) {
        EXPECT_EQ(isEmptyIntValue(c.n), c.empty) << c.n;
        EXPECT_EQ(isNegativeIntValue(c.n), c.negative) << c.n;
        EXPECT_EQ(isCorrectIdInt(c.n), c.correctId) << c.n;
    }
    EXPECT_TRUE(isEmptyValue(EMPTY_VALUE));
    EXPECT_TRUE(isEmptyValue(QStringLiteral("   ")));
    EXPECT_FALSE(isEmptyValue(QStringLiteral(" a ")));
    EXPECT_FALSE(IsCorrectMandatoryString(EMPTY_VALUE));
    EXPECT_FALSE(IsCorrectMandatoryString(QStringLiteral("  ")));
    EXPECT_TRUE(IsCorrectMandatoryString(QStringLiteral("x")));
    // -3 counts as empty, as -5 does above, so the fallback 7 comes back; 4 is positive and is
    // kept.
    EXPECT_EQ(TernaireIntEmpty(-3, 7), 7);
    EXPECT_EQ(TernaireIntEmpty(4, 7), 4);
}

} // namespace
