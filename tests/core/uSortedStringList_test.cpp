/*
 * Checks a list of texts that stays sorted, ignoring case and placing accented letters beside
 * plain ones, with an optional object attached to each text. Depending on its duplicate rule, an
 * equal text is either dropped or inserted. The tests cover positions and lookups, then hold the
 * faster routes, such as adding in bulk or sorting by prepared folds, against the plain one they
 * must agree with.
 */
#include "core/uSortedStringList.h"
#include "core/uTools.h"

#include <gtest/gtest.h>

namespace {

TEST(SortedList, SetOfTextsIgnoresDuplicatesWithoutRegardToCase)
{
    TStringSortedAndIgnoreDuplicatesList set;
    for (const char *s : {"Rennes", "brest", "RENNES", "Angers", "Brest", "rennes"})
        set.add(QString::fromLatin1(s));
    // The first spelling met is the one kept: "brest" came before "Brest", and "Rennes" before
    // "RENNES".
    EXPECT_EQ(set.strings(),
              (QStringList{QStringLiteral("Angers"), QStringLiteral("brest"), QStringLiteral("Rennes")}));
    EXPECT_EQ(set.join(QStringLiteral(", ")), QStringLiteral("Angers, brest, Rennes"));
    EXPECT_TRUE(set.contains(QStringLiteral("BREST")));
    EXPECT_EQ(set.indexOf(QStringLiteral("Quimper")), -1);
}

TEST(SortedList, AccentsSortBesideTheirLetterButStayDistinct)
{
    TStringSortedAndIgnoreDuplicatesList set;
    for (const char *s : {"Fabien", "Emile", "Élodie", "Elodie", "Zoé", "éLODIE"})
        set.add(QString::fromUtf8(s));
    // An accent only decides between texts that are otherwise equal. "Elodie" thus precedes
    // "Élodie" though it was added later, and both come before "Emile" because l sorts before m.
    // "éLODIE" differs from "Élodie" by case alone, so it is dropped.
    EXPECT_EQ(set.strings(), (QStringList{QStringLiteral("Elodie"), QStringLiteral("Élodie"), QStringLiteral("Emile"),
                                          QStringLiteral("Fabien"), QStringLiteral("Zoé")}));
}

TEST(SortedList, KeysKeepingDuplicatesGiveSharedPlaces)
{
    // A ranking: equal keys share the place of the first, the next place is skipped.
    TSortedStringList<int> ranking(TDuplicates::Accept);
    const struct {
        const char *key;
        int id;
    } rows[] = {{"0000012000", 1}, {"0000011000", 2}, {"0000012000", 3}, {"0000013000", 4}, {"1000000000", 5}};
    for (const auto &r : rows)
        ranking.add(QString::fromLatin1(r.key), r.id);
    ASSERT_EQ(ranking.count(), 5);
    // indexOf gives the first of several equal keys. Sorted, the ids are 2, 3, 1, 4, 5: both
    // 0000012000 rows get index 1, hence place 2, and 0000013000 at index 3 gets place 4, so place
    // 3 is not given.
    auto place = [&](const char *key) { return ranking.indexOf(QString::fromLatin1(key)) + 1; };
    EXPECT_EQ(place("0000011000"), 1);
    EXPECT_EQ(place("0000012000"), 2);
    EXPECT_EQ(place("0000013000"), 4);
    EXPECT_EQ(place("1000000000"), 5);
    // a new key goes before the equal keys already there
    EXPECT_EQ(ranking.object(1), 3);
    EXPECT_EQ(ranking.object(2), 1);
}

TEST(SortedList, IgnoredAddKeepsTheFirstObject)
{
    TSortedStringList<int> list;
    EXPECT_EQ(list.duplicates(), TDuplicates::Ignore);
    // add returns the position of the text, not a success flag: "A" goes in at 0 and pushes "B" to
    // 1.
    EXPECT_EQ(list.add(QStringLiteral("B"), 1), 0);
    EXPECT_EQ(list.add(QStringLiteral("A"), 2), 0);
    // Equal to "B", so nothing is inserted: the position returned is that of the entry already
    // held, which keeps its object 1.
    EXPECT_EQ(list.add(QStringLiteral("b"), 3), 1);
    EXPECT_EQ(list.count(), 2);
    EXPECT_EQ(list.object(1), 1);
    int at = -1;
    EXPECT_FALSE(list.find(QStringLiteral("AA"), at));
    EXPECT_EQ(at, 1); // where it would go
    list.removeAt(0);
    EXPECT_EQ(list.at(0), QStringLiteral("B"));
    list.clear();
    EXPECT_TRUE(list.isEmpty());
}

TEST(SortedList, OrderMatchesTheDocumentedComparison)
{
    const QStringList texts{QStringLiteral("b"), QStringLiteral("A"),        QStringLiteral("é"),
                            QStringLiteral("E"), QStringLiteral("000-9998"), QStringLiteral("00000001"),
                            QStringLiteral("a"), QStringLiteral("Ä")};
    TSortedStringList<> list(TDuplicates::Accept);
    for (const QString &t : texts)
        list.add(t);
    // Checking neighbours is enough, as the order carries over from one pair to the next.
    for (int i = 1; i < list.count(); ++i)
        EXPECT_LE(compareSortedText(list.at(i - 1), list.at(i)), 0) << list.at(i).toStdString();
    EXPECT_EQ(compareSortedText(QStringLiteral("abc"), QStringLiteral("ABC")), 0);
    // The fourth characters decide: "-" has a lower code than "0". Keys that hold a negative
    // number rely on this to sort ahead of the positive ones.
    EXPECT_LT(compareSortedText(QStringLiteral("000-9998"), QStringLiteral("00000001")), 0);
}

TEST(SortedList, PlainTextFoldsAsAccentedTextDoes)
{
    // plain ASCII takes a shorter way: the fold stays what the full one, accents off then case folded, gives
    const auto complet = [](const QString &s) {
        // The reference fold. Decomposing splits "é" into "e" and a combining accent, the accent
        // is dropped as a non-spacing mark, and the rest is case folded.
        QString r;
        for (QChar c : s.normalized(QString::NormalizationForm_D))
            if (c.category() != QChar::Mark_NonSpacing)
                r.append(c);
        return r.toCaseFolded();
    };
    QString ascii;
    // Covers all 128 ASCII characters, control characters and the null included, in a single text.
    for (char16_t c = 0; c < 0x80; ++c)
        ascii.append(QChar(c));
    for (const QString &s : {ascii, QStringLiteral("00000712000E11-3-4"), QStringLiteral("abc"), QString(),
                             QStringLiteral("Élodie"), QStringLiteral("ÄBC ÿ")})
        EXPECT_EQ(sortedTextFold(s), complet(s)) << s.toStdString();
}

// Adding many texts at once leaves the list exactly as adding them one by
// one would: the same texts, order and objects, for both duplicate rules,
// with texts equal by case or already held.
TEST(SortedList, AddAllMatchesAddingOneByOne)
{
    const char *held[] = {"Brest", "0000012000", "élodie"};
    const char *texts[] = {"Rennes", "brest",  "0000012000", "RENNES", "Élodie", "Angers", "0000011000",
                           "rennes", "Elodie", "0000012000", "BREST",  "Zoé",    "angers"};
    for (const TDuplicates rule : {TDuplicates::Ignore, TDuplicates::Accept}) {
        TSortedStringList<int> oneByOne(rule), atOnce(rule);
        int id = 0;
        for (const char *t : held) {
            // The id is raised in this call and reused in the next, so that both lists hold the
            // same object for the same text.
            oneByOne.add(QString::fromUtf8(t), ++id);
            atOnce.add(QString::fromUtf8(t), id);
        }
        // Ids go on from those already held, so each text of the batch carries the id it has in
        // the other list.
        std::vector<std::pair<QString, int>> batch;
        for (const char *t : texts) {
            oneByOne.add(QString::fromUtf8(t), ++id);
            batch.emplace_back(QString::fromUtf8(t), id);
        }
        atOnce.addAll(std::move(batch));
        ASSERT_EQ(atOnce.strings(), oneByOne.strings()) << int(rule);
        // Only the objects tell equal texts apart. With duplicates accepted, "0000012000" is held
        // with id 2 and comes again with ids 6 and 13. As a new key goes before its equals, the
        // order must be 13, 6, 2; with duplicates ignored only id 2 remains.
        for (int i = 0; i < oneByOne.count(); ++i)
            EXPECT_EQ(atOnce.object(i), oneByOne.object(i)) << int(rule) << " at " << i;
    }
}

} // namespace

TEST(SortedList, SortByTextFoldsOnceInTheOrderOfTheComparison)
{
    // keys as the heats' draw makes them: equal texts but for case, accents, numbers
    const QStringList texts{QStringLiteral("00012000Élodie B"), QStringLiteral("00012000elodie b"),
                            QStringLiteral("00011000Zoé"),      QStringLiteral("00012000Elodie A"),
                            QStringLiteral("00012000ÇELIK"),    QStringLiteral("00012000celik"),
                            QStringLiteral("00009000Łukasz"),   QStringLiteral("00012000Ä"),
                            QStringLiteral("00012000a"),        QStringLiteral("00012000A")};
    std::vector<std::pair<QString, int>> expected, sorted;
    // The number is the text's original position, so the final comparison checks which entry went
    // where and not just the texts.
    for (int i = 0; i < texts.size(); ++i)
        expected.emplace_back(texts.at(i), i);
    // Both sorts must start from the same sequence, so the copy is made before either runs.
    sorted = expected;
    std::sort(expected.begin(), expected.end(),
              [](const auto &a, const auto &b) { return compareSortedText(a.first, b.first) < 0; });
    // The return type is spelled out because a lambda would otherwise return the text by value,
    // giving a copy at each call.
    sortBySortedText(sorted.begin(), sorted.end(), [](const auto &p) -> const QString & { return p.first; });
    EXPECT_EQ(sorted, expected);
}
