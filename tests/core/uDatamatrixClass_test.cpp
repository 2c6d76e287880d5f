/*
 * Checks how a bib number becomes barcode text, how a scan becomes a bib again, and how the
 * registry answers for a text key. The barcode tests go from a number to a ten-digit code and back
 * through TDataMatrix, which starts in dmNone or dmDossard mode and is then fed a single scan. The
 * registry test stands apart and works on its own TDossards.
 */
#include "core/uDatamatrixClass.h"
#include "core/uDossardTools.h"

#include <gtest/gtest.h>

namespace {

TEST(BibCode, TenDigits)
{
    // The code is the number padded on the left with zeros to ten digits: 42 gets eight zeros,
    // while 1234567890 already fills every place.
    const struct {
        int bib;
        const char *code;
    } cases[] = {{7, "0000000007"}, {42, "0000000042"}, {0, "0000000000"}, {1234567890, "1234567890"}};
    for (const auto &c : cases)
        EXPECT_EQ(EncodeDossardBarCode(QStringLiteral("ANY"), c.bib), QString::fromLatin1(c.code)) << c.bib;
}

TEST(BibCode, ScannedCodesReadAsBibs)
{
    // Blanks, tabs and line ends are dropped wherever they stand, and letters after the tenth
    // digit are cut off. A shorter number such as "42" is padded to the full code.
    const struct {
        const char *scan;
        const char *bib;
    } cases[] = {
        {"0000 000 042XYZ", "0000000042"},
        {"0000000042", "0000000042"},
        {"0000000042\r\n", "0000000042"},
        {"\t00000 00042", "0000000042"},
        {"42", "42"},
    };
    for (const auto &c : cases) {
        TDataMatrix dm(dmNone);
        EXPECT_FALSE(dm.DMInfo().isDossard);
        const QString scan = QString::fromLatin1(c.scan);
        dm.CheckDataMatrix(scan);
        EXPECT_FALSE(dm.DMInfo().Error) << c.scan;
        EXPECT_TRUE(dm.DMInfo().isDossard) << c.scan;
        EXPECT_EQ(dm.DMInfo().dossardData.dossard, QString::fromLatin1(c.bib)) << c.scan;
        EXPECT_EQ(dm.DataMatrix(), QString::fromLatin1(c.bib)) << c.scan;
    }
    // a printed bib reads back as its number
    TDataMatrix dm(dmDossard);
    dm.CheckDataMatrix(EncodeDossardBarCode(QString(), 1234));
    EXPECT_EQ(dm.DataMatrix().toInt(), 1234);
}

// A scan that is not a bib is refused, never read as some other bib: a number
// longer than the code ("00000003001extra" would be bib 300), letters inside
// the code, nothing at all.
TEST(BibCode, ScansThatAreNoBibAreRefused)
{
    // Length is judged once the blanks are gone: "0000 000 0421" holds eleven digits, one too
    // many.
    for (const char *scan : {"00000003001extra", "000000000420", "0000 000 0421", "4X2", "ABCD", "", " \t"}) {
        TDataMatrix dm(dmNone);
        dm.CheckDataMatrix(QString::fromLatin1(scan));
        EXPECT_TRUE(dm.DMInfo().Error) << scan;
        EXPECT_FALSE(dm.DMInfo().isDossard) << scan;
        EXPECT_EQ(dm.DataMatrix(), QString::fromLatin1(scan)) << "the text as received";
    }
}

TEST(BibCode, Header)
{
    TDataMatrix dm(dmDossard);
    EXPECT_TRUE(dm.DMInfo().isDossard);
    ASSERT_NE(dm.header(), nullptr);
    EXPECT_EQ(dm.header()->FId, QStringLiteral("OBX"));
    EXPECT_EQ(dm.header()->FSoftware, 1);
    EXPECT_EQ(dm.header()->FVersionFormalisme, DM_FORMALISME);
    EXPECT_EQ(dm.header()->FDMType, dmDossard);
}

TEST(Dossards, RegistryKeepsTheFirstRealBib)
{
    TDossards reg;
    EXPECT_EQ(reg.getDossard(QStringLiteral("N1")), 0);
    // Zero means "no bib" and is not stored; if it were, it would block the 12 that follows.
    reg.addDossardIfNotExist(QStringLiteral("N1"), 0);
    EXPECT_EQ(reg.count(), 0);
    reg.addDossardIfNotExist(QStringLiteral("N1"), 12);
    reg.addDossardIfNotExist(QStringLiteral("N1"), 13);
    reg.addDossardIfNotExist(QStringLiteral("N2"), 14);
    EXPECT_EQ(reg.count(), 2);
    EXPECT_EQ(reg.getDossard(QStringLiteral("N1")), 12);
    EXPECT_EQ(reg.getDossard(QStringLiteral("N2")), 14);
    EXPECT_EQ(reg.getDossard(QStringLiteral("N3")), 0);
    reg.addDossard(QStringLiteral("N1"), 99); // unchecked: the first match still answers
    EXPECT_EQ(reg.count(), 3);
    EXPECT_EQ(reg.getDossard(QStringLiteral("N1")), 12);
}

} // namespace
