#pragma once
// The release notes of the program, newest first, read from the resource
// ":/Notes/notes_versions.txt" (Ressources/Notes in the source tree): one
// version line, then its topic, correction and comment lines.

#include <QList>
#include <QString>
#include <QStringList>

enum eVersionNoteKind {
    n_Version,         // text: version, text2: date
    n_Evolution,       // a topic, in bold
    n_EvolutionSub,    // a change of the topic, with its bullet
    n_SubEvolution,    // a line given with its own indentation
    n_CorrectifTitle,  // "Correctif : "
    n_CorrectifsTitle, // "Correctifs : "
    n_Correctif,
    n_CorrectifSub,
    n_CorrectifDetailSub,
    n_Comment,
    n_Separator
};

struct TVersionNote {
    eVersionNoteKind kind = n_Separator;
    QString text;
    QString text2;
    bool operator==(const TVersionNote &) const = default;
};

struct TVersionNotesFile {
    QList<TVersionNote> recent;
    QList<TVersionNote> older;
    // "line N: ..." for each line that could not be read (left out)
    QStringList errors;
};

// Reads the notes' text format (described at the top of the resource file).
TVersionNotesFile parseVersionNotes(const QString &text);

// The notes without the versions above `version` (numbers compared part by part): a program never
// announces what it does not have yet.
QList<TVersionNote> notesUpToVersion(const QList<TVersionNote> &notes, const QString &version);

// The recent versions, then the older ones, from the program's resource.
const QList<TVersionNote> &recentVersionNotes();
const QList<TVersionNote> &olderVersionNotes();
