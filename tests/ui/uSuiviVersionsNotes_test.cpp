/*
 * Checks how the text of the version notes becomes lists of typed notes, recent and older, with
 * faulty lines reported apart, and how notes above a given version are filtered out. The first
 * tests feed short texts to parseVersionNotes and pass a parsed list to notesUpToVersion. The last
 * ones turn to the notes delivered as a resource and hold them against the program's own version
 * number.
 */
#include "core/uTools.h"
#include "ui/uSuiviVersionsNotes.h"

#include <QFile>
#include <QVersionNumber>
#include <gtest/gtest.h>

namespace {

TEST(VersionNotesFile, EachKeywordGivesItsNote)
{
    struct Case {
        const char *line;
        // Kind, text and date; the date is filled for version lines only, and titles and
        // separators have no text either.
        TVersionNote expected;
    };
    // Between the parts of a version line extra spaces do not count. For the other keywords a
    // single space is taken off, so 7 spaces before "- confirmation." leave 6 in the text. A
    // trailing \r, as left by Windows line ends, is dropped.
    const Case cases[] = {
        {"version 1.0.61.3 05/11/2026", {n_Version, QStringLiteral("1.0.61.3"), QStringLiteral("05/11/2026")}},
        {"version  1.0.9.0   01/02/2017", {n_Version, QStringLiteral("1.0.9.0"), QStringLiteral("01/02/2017")}},
        {"evolution Cross :", {n_Evolution, QStringLiteral("Cross :"), {}}},
        {"evolution-detail Liste des \"CGU\".", {n_EvolutionSub, QStringLiteral("Liste des \"CGU\"."), {}}},
        // a line given with its own indentation keeps it
        {"sous-evolution       - confirmation.", {n_SubEvolution, QStringLiteral("      - confirmation."), {}}},
        {"correctif-titre", {n_CorrectifTitle, {}, {}}},
        {"correctifs-titre", {n_CorrectifsTitle, {}, {}}},
        {"correctif Correction A.", {n_Correctif, QStringLiteral("Correction A."), {}}},
        {"correctif-detail en finale ;", {n_CorrectifSub, QStringLiteral("en finale ;"), {}}},
        {"correctif-sous-detail la priorité.", {n_CorrectifDetailSub, QStringLiteral("la priorité."), {}}},
        {"commentaire Pensez à sauvegarder.", {n_Comment, QStringLiteral("Pensez à sauvegarder."), {}}},
        {"separateur", {n_Separator, {}, {}}},
        {"separateur\r", {n_Separator, {}, {}}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.line);
        const TVersionNotesFile f = parseVersionNotes(QString::fromUtf8(c.line));
        EXPECT_TRUE(f.errors.isEmpty()) << f.errors.join(QStringLiteral(" | ")).toStdString();
        // Without a section line the note belongs to the recent ones; the size is asserted before
        // first() is used.
        ASSERT_EQ(f.recent.size(), 1);
        EXPECT_EQ(f.recent.first(), c.expected) << f.recent.first().text.toStdString();
        EXPECT_TRUE(f.older.isEmpty());
    }
}

// A wrong line is left out and named; the lines around it are kept.
TEST(VersionNotesFile, SectionsCommentsAndWrongLines)
{
    // Lines are counted from 1 with comments and empty lines included, so the misspelt keyword is
    // reported as ligne 4. "[anciennes]" sends what follows to the older notes.
    const TVersionNotesFile f = parseVersionNotes(QStringLiteral("# en-tête\r\n"
                                                                 "version 2.0.0.0 01/01/2027\r\n"
                                                                 "\r\n"
                                                                 "evolutoin Faute de frappe\r\n"
                                                                 "correctif\r\n"
                                                                 "version 1.9.0.0\r\n"
                                                                 "separateur\r\n"
                                                                 "[anciennes]\r\n"
                                                                 "version 1.0.0.0 01/09/2017\r\n"));
    // The first version and the separator remain: the unknown keyword, the correction without text
    // and the version without a date are left out.
    ASSERT_EQ(f.recent.size(), 2);
    EXPECT_EQ(f.recent[0].kind, n_Version);
    EXPECT_EQ(f.recent[1].kind, n_Separator);
    ASSERT_EQ(f.older.size(), 1);
    EXPECT_EQ(f.older[0].text, QStringLiteral("1.0.0.0"));
    ASSERT_EQ(f.errors.size(), 3);
    // Just the start of each message is compared, which leaves the rest of its wording free.
    EXPECT_TRUE(f.errors[0].startsWith(QStringLiteral("ligne 4 : mot-clé inconnu \"evolutoin\"")));
    EXPECT_TRUE(f.errors[1].startsWith(QStringLiteral("ligne 5 : texte manquant")));
    EXPECT_TRUE(f.errors[2].startsWith(QStringLiteral("ligne 6 : une version")));
}

// Versions above the program's are left out with all their lines; numbers compare part by part.
TEST(VersionNotesFile, NotesStopAtTheProgramVersion)
{
    // Newest first; the lines after a version belong to it until the next version line.
    const QList<TVersionNote> notes = parseVersionNotes(QStringLiteral("version 1.0.10.0 03/03/2020\n"
                                                                       "evolution Cross :\n"
                                                                       "separateur\n"
                                                                       "version 1.0.9.2 02/02/2020\n"
                                                                       "correctif Correction B.\n"
                                                                       "version 1.0.9.0 01/01/2020\n"
                                                                       "evolution Natation :\n"))
                                          .recent;
    const auto versions = [](const QList<TVersionNote> &kept) {
        QStringList v;
        for (const TVersionNote &n : kept)
            v << (n.kind == n_Version ? n.text : QStringLiteral("·"));
        return v.join(QLatin1Char(' '));
    };
    const struct {
        const char *program;
        const char *kept;
    } cases[] = {
        {"1.0.10.0", "1.0.10.0 · · 1.0.9.2 · 1.0.9.0 ·"},
        {"1.0.9.10", "1.0.9.2 · 1.0.9.0 ·"},
        {"1.0.9.1", "1.0.9.0 ·"},
        {"1.0.8.9", ""},
    };
    for (const auto &c : cases)
        EXPECT_EQ(versions(notesUpToVersion(notes, QString::fromLatin1(c.program))), QString::fromUtf8(c.kept))
            << c.program;
}

// The version history never shows a version above the program's own.
TEST(VersionNotesFile, TheProgramShowsNoLaterVersion)
{
    const QVersionNumber program = QVersionNumber::fromString(GetAppVersionStr());
    // A version that cannot be read would make the comparison below meaningless.
    ASSERT_FALSE(program.isNull());
    // Notes for the program's own version are allowed; a higher one fails.
    EXPECT_LE(QVersionNumber::compare(QVersionNumber::fromString(recentVersionNotes().first().text), program), 0)
        << "the notes announce " << recentVersionNotes().first().text.toStdString() << " to a program "
        << GetAppVersionStr().toStdString();
}

// The program's own file reads without a fault.
TEST(VersionNotesFile, TheProgramNotesAreWellFormed)
{
    // Tied to the top entry of the delivered notes: a newer version shown above it means changing
    // this text as well.
    EXPECT_EQ(recentVersionNotes().first().text, QStringLiteral("1.0.61.3"));
    EXPECT_EQ(olderVersionNotes().last().kind, n_Separator);
    // The file is parsed again from the resource to get at its errors, which the two lists above
    // do not carry.
    QFile file(QStringLiteral(":/Notes/notes_versions.txt"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const TVersionNotesFile f = parseVersionNotes(QString::fromUtf8(file.readAll()));
    EXPECT_TRUE(f.errors.isEmpty()) << f.errors.join(QStringLiteral(" | ")).toStdString();
}

} // namespace
