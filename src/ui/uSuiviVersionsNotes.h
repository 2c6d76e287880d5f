#pragma once
// The release notes of the program, newest first, as data: one version line,
// then its topic, correction and comment lines.

#include <cstddef>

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
    eVersionNoteKind kind;
    const char *text;
    const char *text2;
};

struct TVersionNotes {
    const TVersionNote *notes;
    std::size_t count;
};

// The recent versions, then the older ones.
TVersionNotes recentVersionNotes();
TVersionNotes olderVersionNotes();
