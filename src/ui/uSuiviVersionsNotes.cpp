/*
 * Parses the release notes line by line into a recent and an older list, and filters such a list
 * by version. A line that cannot be read is reported in errors and left out, and parsing goes on.
 * The program's own notes are read once, on first request, and both accessors return references
 * into that single result.
 */
#include "ui/uSuiviVersionsNotes.h"

#include "core/uDebugLog.h"

#include <QFile>
#include <QVersionNumber>

namespace {

struct TNoteKeyword {
    const char *keyword;
    eVersionNoteKind kind;
    bool hasText;
};

const TNoteKeyword kKeywords[] = {
    {"version", n_Version, true},
    {"evolution", n_Evolution, true},
    {"evolution-detail", n_EvolutionSub, true},
    {"sous-evolution", n_SubEvolution, true},
    {"correctif-titre", n_CorrectifTitle, false},
    {"correctifs-titre", n_CorrectifsTitle, false},
    {"correctif", n_Correctif, true},
    {"correctif-detail", n_CorrectifSub, true},
    {"correctif-sous-detail", n_CorrectifDetailSub, true},
    {"commentaire", n_Comment, true},
    {"separateur", n_Separator, false},
};

const QString kOlderSection = QStringLiteral("[anciennes]");

// Matches the whole word with its case, so the table's order does not matter although some
// keywords begin with others.
const TNoteKeyword *keyword(QStringView word)
{
    for (const TNoteKeyword &k : kKeywords)
        if (word == QLatin1String(k.keyword))
            return &k;
    return nullptr;
}

const TVersionNotesFile &programNotes()
{
    // The lambda runs once. If the resource cannot be opened, the empty result is kept for the
    // rest of the run and the lists stay empty.
    static const TVersionNotesFile notes = [] {
        QFile file(QStringLiteral(":/Notes/notes_versions.txt"));
        if (!file.open(QIODevice::ReadOnly)) {
            addDebugMemoLog(QStringLiteral("Notes de version introuvables : ") + file.fileName());
            return TVersionNotesFile();
        }
        TVersionNotesFile parsed = parseVersionNotes(QString::fromUtf8(file.readAll()));
        for (const QString &e : std::as_const(parsed.errors))
            addDebugMemoLog(QStringLiteral("Notes de version, ") + e);
        return parsed;
    }();
    return notes;
}

} // namespace

TVersionNotesFile parseVersionNotes(const QString &text)
{
    TVersionNotesFile out;
    // Notes go to the recent list until the section line, then to the older one; nothing switches
    // back.
    QList<TVersionNote> *target = &out.recent;
    const QStringList lines = text.split(QLatin1Char('\n'));
    for (qsizetype i = 0; i < lines.size(); ++i) {
        QString line = lines[i];
        if (line.endsWith(QLatin1Char('\r')))
            line.chop(1);
        if (line.trimmed().isEmpty() || line.startsWith(QLatin1Char('#')))
            continue;
        if (line.trimmed() == kOlderSection) {
            target = &out.older;
            continue;
        }
        // the text follows one space: a line of its own indentation keeps its leading spaces
        const qsizetype space = line.indexOf(QLatin1Char(' '));
        // An indented line has its first space at position 0, so its word is empty and it is
        // reported as an unknown keyword.
        const QString word = space < 0 ? line : line.left(space);
        // Only one space is dropped: three spaces after the keyword leave a text that starts with
        // two.
        const QString rest = space < 0 ? QString() : line.mid(space + 1);
        const TNoteKeyword *k = keyword(word);
        const QString where = QStringLiteral("ligne %1 : ").arg(i + 1);
        if (!k) {
            out.errors << where + QStringLiteral("mot-clé inconnu \"%1\"").arg(word);
            continue;
        }
        if (k->hasText && rest.trimmed().isEmpty()) {
            out.errors << where + QStringLiteral("texte manquant après \"%1\"").arg(word);
            continue;
        }
        TVersionNote note;
        note.kind = k->kind;
        if (k->kind == n_Version) {
            // Extra spaces between number and date are ignored, but a date written with spaces
            // gives more than two parts and is refused.
            const QStringList parts = rest.split(QLatin1Char(' '), Qt::SkipEmptyParts);
            if (parts.size() != 2) {
                out.errors << where + QStringLiteral("une version s'écrit \"version <numéro> <date>\"");
                continue;
            }
            note.text = parts[0];
            note.text2 = parts[1];
        } else if (k->hasText) {
            note.text = rest;
        }
        target->append(note);
    }
    return out;
}

QList<TVersionNote> notesUpToVersion(const QList<TVersionNote> &notes, const QString &version)
{
    const QVersionNumber limit = QVersionNumber::fromString(version);
    QList<TVersionNote> out;
    // Lines ahead of the first version line are kept.
    bool keep = true;
    for (const TVersionNote &n : notes) {
        // A version line decides for itself and for all lines up to the next one. Numbers are
        // compared by part, not as text: with the limit 1.9, version 1.10 is dropped along with
        // its lines.
        if (n.kind == n_Version)
            keep = QVersionNumber::compare(QVersionNumber::fromString(n.text), limit) <= 0;
        if (keep)
            out << n;
    }
    return out;
}

const QList<TVersionNote> &recentVersionNotes()
{
    return programNotes().recent;
}

const QList<TVersionNote> &olderVersionNotes()
{
    return programNotes().older;
}
