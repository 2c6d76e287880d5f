#include "platform/TextOrder.h"

#include <gtest/gtest.h>

namespace {

// The fold as the order defines it: decomposed, without its accents, case folded.
QString foldByDefinition(const QString &s)
{
    QString r;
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
        EXPECT_EQ(textFoldedForOrder(c.text), foldByDefinition(c.text)) << c.text.toStdString();
    }
    // every pair of Latin-1 characters, and each beside a character beyond them
    for (char16_t a = 0; a < 256; ++a) {
        for (char16_t b = 0; b < 256; ++b) {
            const QString s = QString(QChar(a)) + QChar(b);
            ASSERT_EQ(textFoldedForOrder(s), foldByDefinition(s)) << int(a) << " " << int(b);
        }
        const QString s = QString(QChar(a)) + QChar(u'\u0301') + QChar(u'Ł');
        ASSERT_EQ(textFoldedForOrder(s), foldByDefinition(s)) << int(a);
    }
}

} // namespace
