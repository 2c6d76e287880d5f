/*
 * Checks that precomputed sort keys order texts just as QString::compare does, with and without
 * case. Texts are added one after the other and are known from then on by their position, which is
 * what comparisons take and what the final order lists. A shared helper compares all pairs and
 * then the whole order against the Qt result; the tests feed it chosen names and a sweep of single
 * characters.
 */
#include "core/uSortKey.h"

#include <QStringList>

#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>

namespace {

// Only the sign of a comparison has a meaning, so both results are brought down to -1, 0 or 1
// before they are compared: 7 gives 1 - 0 = 1, and -5 gives 0 - 1 = -1.
int sign(int n)
{
    return (n > 0) - (n < 0);
}

// Every pair of keys compares as QString::compare does, and the order of the
// keys is std::stable_sort's with that comparison.
void expectSameOrderAsQString(const QStringList &texts, Qt::CaseSensitivity cs)
{
    TSortKeys keys(cs);
    for (const QString &t : texts)
        keys.add(t);
    // Each pair is tried both ways round, and each text against itself. The cost grows with the
    // square of the list, so keep the lists moderate.
    for (qsizetype a = 0; a < texts.size(); ++a)
        for (qsizetype b = 0; b < texts.size(); ++b)
            ASSERT_EQ(sign(keys.compare(size_t(a), size_t(b))), sign(texts[a].compare(texts[b], cs)))
                << qPrintable(texts[a]) << " / " << qPrintable(texts[b]) << " cs=" << int(cs);
    // Positions are sorted rather than texts, so equal texts must come out in the order they were
    // added.
    std::vector<size_t> expected(size_t(texts.size()));
    std::iota(expected.begin(), expected.end(), size_t(0));
    std::stable_sort(expected.begin(), expected.end(),
                     [&](size_t a, size_t b) { return texts[qsizetype(a)].compare(texts[qsizetype(b)], cs) < 0; });
    EXPECT_EQ(keys.stableOrder(), expected) << "cs=" << int(cs);
}

TEST(SortKeys, NamesKeepTheOrderOfTheTextComparisonCaseAndAccentsIncluded)
{
    // names as they come, with keys longer than the part held inline and texts
    // no Latin-1 byte can stand for (Œ, µ, Greek, a surrogate pair)
    const QStringList names{
        QStringLiteral("Dupont"),
        QStringLiteral("DUPONT"),
        QStringLiteral("dupont"),
        QStringLiteral("Dupont-Durand"),
        QStringLiteral("Dupont-Durandal"),
        QStringLiteral("Dupond"),
        QStringLiteral("Élodie"),
        QStringLiteral("élodie"),
        QStringLiteral("Elodie"),
        QStringLiteral("ELODIE"),
        QStringLiteral("Zoé"),
        QStringLiteral("ZOÉ"),
        QStringLiteral("Zoe"),
        QStringLiteral("Çava"),
        QStringLiteral("çava"),
        QStringLiteral("Straße"),
        QStringLiteral("STRASSE"),
        QStringLiteral("Ÿvon"),
        QStringLiteral("ÿvon"),
        QStringLiteral("Œdipe"),
        QStringLiteral("œdipe"),
        QStringLiteral("Oedipe"),
        QStringLiteral("µm"),
        QStringLiteral("Μm"),
        QStringLiteral("Ωmega"),
        QStringLiteral("ωmega"),
        QStringLiteral("\u212Aelvin"),
        QStringLiteral("kelvin"),
        QStringLiteral("😀 smile"),
        QStringLiteral("😁 smile"),
        QStringLiteral("00000510001"),
        QStringLiteral("00000510001AS1"),
        QStringLiteral("00000495001"),
        QStringLiteral("a") + QChar(0),
        QStringLiteral("a"),
        QString(),
        QStringLiteral("Anaïs Le Goff"),
        QStringLiteral("ANAÏS LE GOFF"),
        QStringLiteral("Anais le goff"),
        QStringLiteral("N'Diaye"),
        QStringLiteral("n'diaye"),
        QStringLiteral("~tilde"),
    };
    // The same list gives different ties: with case "DUPONT" comes before "Dupont" and "dupont",
    // without it the three are equal and keep their places 0, 1, 2.
    expectSameOrderAsQString(names, Qt::CaseSensitive);
    expectSameOrderAsQString(names, Qt::CaseInsensitive);
}

TEST(SortKeys, EveryCharacterFoldedIntoLatin1ComparesAsTheTextComparison)
{
    // all the characters whose key is one byte, with a few that have none
    QStringList chars;
    // The counter is wider than 16 bits on purpose: a char16_t would wrap to 0 after 0xFFFF and
    // the loop would not end. Surrogates are left out, since one alone is no character.
    for (char32_t u = 0; u <= 0xFFFF; ++u)
        if (!QChar::isSurrogate(u) && QChar::toCaseFolded(u) <= 0xFF)
            chars << QString(QChar(char16_t(u)));
    // Latin-1 has 256 characters, so a larger count proves that some from beyond it were gathered
    // too, such as the Kelvin sign, which folds to "k".
    ASSERT_GT(chars.size(), 256);
    chars << QStringLiteral("Œ") << QStringLiteral("œ") << QStringLiteral("Ā") << QStringLiteral("ẞ");
    expectSameOrderAsQString(chars, Qt::CaseInsensitive);
}

TEST(SortKeys, ClearedKeysStartAfresh)
{
    TSortKeys keys(Qt::CaseInsensitive);
    keys.add(QStringLiteral("B"));
    keys.add(QStringLiteral("a"));
    keys.clear();
    for (const char *s : {"b", "C", "a", "B"})
        keys.add(QString::fromLatin1(s));
    // Positions count from 0 again after the clear. Of b, C, a, B the order is a (2), b (0), B
    // (3), C (1), with b ahead of B because it was added first.
    EXPECT_EQ(keys.stableOrder(), (std::vector<size_t>{2, 0, 3, 1}));
}

} // namespace
