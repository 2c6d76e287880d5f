/*
 * Checks how INI content is decoded, split into sections and keys, and read as texts or integers,
 * with the caller's default for what is absent. Most cases pass raw bytes to TIniFile::fromData()
 * from a table; one test works on real files, where findPathIgnoringCase() first turns a name in
 * any case into the path to open. The last test covers the Windows-1252 conversions by themselves.
 */
#include "platform/TIniFile.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

struct IniCase {
    const char *what;
    // Held as a QByteArray because UTF-16 content has zero bytes: its case gives the length, 20 (a
    // 2-byte mark and 9 characters of 2 bytes), where a plain literal would stop at the first
    // zero.
    QByteArray file;
    const char *section;
    const char *key;
    QString expected; // "<défaut>" when the key is absent
};

TEST(TIniFile, ReadsHandWrittenWindowsFiles)
{
    // No case holds this text as a value, so "PATH=", read as an empty text, is told apart from a
    // missing key, read as the default.
    const QString def = QStringLiteral("<défaut>");
    // In the Windows-1252 case the byte E9 is followed by "n", which UTF-8 does not allow, so the
    // content can only be read by the code page: 80 gives €, 9C gives œ.
    const IniCase cases[] = {
        {"plain", "[BDD]\nPATH=Site1\n", "BDD", "PATH", QStringLiteral("Site1")},
        {"names ignore case", "[bdd]\npath=Site1\n", "BDD", "PATH", QStringLiteral("Site1")},
        {"CRLF and blanks trimmed", "[BDD]\r\n  PATH =  Site 1  \r\n", "BDD", "PATH", QStringLiteral("Site 1")},
        {"CR alone", "[BDD]\rPATH=Site1\r", "BDD", "PATH", QStringLiteral("Site1")},
        {"UTF-8 byte-order mark", "\xEF\xBB\xBF[BDD]\r\nPATH=Général\r\n", "BDD", "PATH", QStringLiteral("Général")},
        {"UTF-8 without mark", "[BDD]\nPATH=Général\n", "BDD", "PATH", QStringLiteral("Général")},
        {"Windows-1252", "[BDD]\nPATH=G\xE9n\xE9ral \x80\x9C\n", "BDD", "PATH", QStringLiteral("Général €\u0153")},
        {"UTF-16 with its mark", QByteArray("\xFF\xFE[\0B\0D\0D\0]\0\n\0P\0=\0\xE9\0", 20), "BDD", "P",
         QStringLiteral("é")},
        {"backslashes kept", "[BDD]\nPATH=C:\\bases\\n1\n", "BDD", "PATH", QStringLiteral("C:\\bases\\n1")},
        {"commas kept", "[BDD]\nSTRUCTURE=a,b\n", "BDD", "STRUCTURE", QStringLiteral("a,b")},
        {"quotes dropped as Windows does", "[BDD]\nPATH=\"Site 1\"\n", "BDD", "PATH", QStringLiteral("Site 1")},
        {"semicolon inside a value kept", "[BDD]\nPATH=a;b\n", "BDD", "PATH", QStringLiteral("a;b")},
        {"comment line", "[BDD]\n;PATH=x\n  ; PATH=y\nPATH=z\n", "BDD", "PATH", QStringLiteral("z")},
        {"first of duplicate keys", "[BDD]\nPATH=first\nPATH=second\n", "BDD", "PATH", QStringLiteral("first")},
        {"duplicate section, first key wins", "[BDD]\nPATH=a\n[AUTRE]\n[BDD]\nPATH=b\nSTRUCTURE=s\n", "BDD",
         "STRUCTURE", QStringLiteral("s")},
        {"empty value", "[BDD]\nPATH=\n", "BDD", "PATH", QString()},
        {"missing section", "[AUTRE]\nPATH=x\n", "BDD", "PATH", def},
        {"key before any section", "PATH=x\n[BDD]\n", "BDD", "PATH", def},
        {"line without =", "[BDD]\nPATH\n", "BDD", "PATH", def},
        {"other section's key", "[BDD]\nPATH=a\n[X]\nCHAMPIONNAT=3\n", "BDD", "CHAMPIONNAT", def},
        {"empty file", "", "BDD", "PATH", def},
    };
    for (const IniCase &c : cases) {
        const TIniFile ini = TIniFile::fromData(c.file);
        EXPECT_EQ(ini.readString(QString::fromLatin1(c.section), QString::fromLatin1(c.key), def), c.expected)
            << c.what;
    }
}

TEST(TIniFile, Integers)
{
    // The whole value must be a number once trimmed: " -3 " gives -3, but "12abc" gives the
    // default, not 12. D=0 shows that a real zero is not taken for an absent value.
    const TIniFile ini = TIniFile::fromData("[BDD]\nA=12\nB=abc\nC= -3 \nD=0\nE=12abc\nF=\n");
    struct {
        const char *key;
        int expected;
    } cases[] = {{"A", 12}, {"B", -1}, {"C", -3}, {"D", 0}, {"E", -1}, {"F", -1}, {"ABSENT", -1}};
    for (const auto &c : cases)
        EXPECT_EQ(ini.readInteger(QStringLiteral("BDD"), QString::fromLatin1(c.key), -1), c.expected) << c.key;
}

TEST(TIniFile, FilesAndFolders)
{
    QTemporaryDir dir;
    const TIniFile missing(dir.filePath(QStringLiteral("absent.ini")));
    EXPECT_FALSE(missing.fileExists());
    EXPECT_EQ(missing.readString(QStringLiteral("BDD"), QStringLiteral("PATH"), QStringLiteral("d")),
              QStringLiteral("d"));

    QDir().mkpath(dir.filePath(QStringLiteral("bdd")));
    QFile f(dir.filePath(QStringLiteral("bdd/BDD.INI")));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("[BDD]\nPATH=x\n");
    // Closed before the reading below, as the bytes may still be in the buffer of f, which lives
    // until the end of the test.
    f.close();
    // The folder is asked for in capitals and the file in small letters, the reverse of their
    // names on disk; the path returned carries the disk's spelling, which a case-sensitive file
    // system needs.
    const QString folder = findPathIgnoringCase(dir.path(), QStringLiteral("BDD"));
    EXPECT_EQ(folder, dir.filePath(QStringLiteral("bdd")));
    const TIniFile ini(findPathIgnoringCase(folder, QStringLiteral("bdd.ini")));
    EXPECT_TRUE(ini.fileExists());
    EXPECT_TRUE(ini.sectionExists(QStringLiteral("bdd")));
    EXPECT_EQ(ini.readSection(QStringLiteral("BDD")), QStringList{QStringLiteral("PATH")});
    // nothing matches: the name as asked
    EXPECT_EQ(findPathIgnoringCase(dir.path(), QStringLiteral("Logs")), dir.filePath(QStringLiteral("Logs")));
}

TEST(Windows1252, BothWaysAndUnknownCharacters)
{
    // Latin-1 as it is, the 0x80..0x9F characters of the code page, "?" for what it lacks
    const QString text = QStringLiteral("Aé€’œ\u0081Ω");
    // One byte per character: é is E9, € is 80, ’ is 92, œ is 9C. U+0081 has no place in the code
    // page and neither has Ω, hence two "?". That loss cannot be undone, so the way back starts
    // from the first five bytes only.
    EXPECT_EQ(toWindows1252(text), QByteArray("A\xE9\x80\x92\x9C??"));
    EXPECT_EQ(fromWindows1252(QByteArray("A\xE9\x80\x92\x9C")), QStringLiteral("Aé€’œ"));
}

} // namespace
