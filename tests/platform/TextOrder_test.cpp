/*
 * Checks the text folding and ordering of TextOrder against a slower reference built from Qt's own
 * normalization and case folding. One test compares folds, the other the sign of comparisons, on
 * chosen texts and then on exhaustive short ones. Both rest on foldByDefinition, so a change to
 * the order has to be made there as well as in the tested code.
 */
#include "platform/TextOrder.h"

#include <QStringList>
#include <gtest/gtest.h>

namespace {

// The fold as the order defines it: decomposed, without its accents, case folded.
QString foldByDefinition(const QString &s)
{
    QString r;
    // Form D splits an accented letter into its base and a combining mark, and the marks are
    // dropped: é gives e and U+0301, of which e stays. Ł and Ø have no such decomposition and keep
    // their stroke.
    for (QChar c : s.normalized(QString::NormalizationForm_D))
        if (c.category() != QChar::Mark_NonSpacing)
            r.append(c);
    return r.toCaseFolded();
}

TEST(TextOrder, FoldsAsDecomposedWithoutAccentsAndCaseFolded)
{
    const struct {
        QString text;
        const char *fold;
    } cases[] = {
        {QStringLiteral("Bénard Zoé"), "benard zoe"},
        {QStringLiteral("ÇELIK Héloïse"), "celik heloise"},
        {QStringLiteral("Müller Maëlys"), "muller maelys"},
        {QStringLiteral("Œdipe Æsir Øst"), "œdipe æsir øst"},
        {QStringLiteral("00012000R:00012-Relais"), "00012000r:00012-relais"},
        {QStringLiteral("Łukasz Dvořák"), "łukasz dvorak"},
        {QStringLiteral("e\u0301te\u0301"), "ete"},
        {QString(), ""},
    };
    for (const auto &c : cases) {
        EXPECT_EQ(textFoldedForOrder(c.text), QString::fromUtf8(c.fold)) << c.text.toStdString();
        // The line above compares with a fold written by hand, this one with the reference, so a
        // mistake in the reference itself would show here too.
        EXPECT_EQ(textFoldedForOrder(c.text), foldByDefinition(c.text)) << c.text.toStdString();
    }
    // every pair of Latin-1 characters, and each beside a character beyond them
    for (char16_t a = 0; a < 256; ++a) {
        // The counter has 16 bits, so it can reach 256 and end the loop; an 8-bit one would go
        // back to 0.
        for (char16_t b = 0; b < 256; ++b) {
            const QString s = QString(QChar(a)) + QChar(b);
            ASSERT_EQ(textFoldedForOrder(s), foldByDefinition(s)) << int(a) << " " << int(b);
        }
        const QString s = QString(QChar(a)) + QChar(u'\u0301') + QChar(u'Ł');
        ASSERT_EQ(textFoldedForOrder(s), foldByDefinition(s)) << int(a);
    }
}

// A comparison promises a sign and not a size, so both results are brought to -1, 0 or 1 before
// they are compared.
int signe(int n)
{
    return n < 0 ? -1 : n > 0 ? 1 : 0;
}

// The order as defined: the folds, then code point by code point.
int compareByDefinition(const QString &a, const QString &b)
{
    // Equal folds are told apart by the texts themselves: "e" and "é" both fold to "e", and then
    // U+0065 puts "e" before U+00E9.
    const int c = foldByDefinition(a).compare(foldByDefinition(b));
    return signe(c != 0 ? c : a.compare(b));
}

TEST(TextOrder, ComparesAsTheFoldsThenTheCodePoints)
{
    // ASCII around the letters ('@', '[', '_', '`', '{'), case, prefixes, accents early and late, a lone
    // accent that folds to nothing, Latin-1 and beyond
    QStringList textes = {QString(),
                          QStringLiteral("a"),
                          QStringLiteral("A"),
                          QStringLiteral("ab"),
                          QStringLiteral("aB"),
                          QStringLiteral("Ab"),
                          QStringLiteral("a_"),
                          QStringLiteral("A_"),
                          QStringLiteral("a["),
                          QStringLiteral("a@"),
                          QStringLiteral("a`"),
                          QStringLiteral("a{"),
                          QStringLiteral("Z"),
                          QStringLiteral("z"),
                          QStringLiteral("_"),
                          QStringLiteral("0012"),
                          QStringLiteral("00120"),
                          QStringLiteral("e"),
                          QStringLiteral("é"),
                          QStringLiteral("E"),
                          QStringLiteral("e\u0301"),
                          QStringLiteral("ee"),
                          QStringLiteral("eé"),
                          QStringLiteral("éa"),
                          QStringLiteral("ÉA"),
                          QStringLiteral("BENARD"),
                          QStringLiteral("Bénard"),
                          QStringLiteral("BOËDEC"),
                          QStringLiteral("ÇELIK"),
                          QStringLiteral("Celik"),
                          QStringLiteral("Łukasz"),
                          QStringLiteral("Lukasz"),
                          QStringLiteral("ß"),
                          QStringLiteral("ss"),
                          QStringLiteral("st")};
    // The pairs are ordered and include a text with itself, so both directions and equality are
    // checked.
    for (const QString &a : std::as_const(textes))
        for (const QString &b : std::as_const(textes))
            ASSERT_EQ(signe(compareTextOrder(a, b)), compareByDefinition(a, b))
                << a.toStdString() << " / " << b.toStdString();
    // every pair of two-character texts of ASCII, either side of the letters and of their case
    QString alphabet = QStringLiteral(" 09@AZ[_`az{~");
    // With this one the alphabet has 14 characters, which makes 196 texts and 38416 comparisons.
    alphabet += QChar(0x7F);
    for (QChar a1 : std::as_const(alphabet))
        for (QChar a2 : std::as_const(alphabet))
            for (QChar b1 : std::as_const(alphabet))
                for (QChar b2 : std::as_const(alphabet)) {
                    const QString a = QString(a1) + a2, b = QString(b1) + b2;
                    ASSERT_EQ(signe(compareTextOrder(a, b)), compareByDefinition(a, b))
                        << a.toStdString() << " / " << b.toStdString();
                }
}

} // namespace
