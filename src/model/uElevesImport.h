#pragma once
// The students file: a ";"-separated text whose first line names the columns
// (matched whole, accents and case aside, in any order). Each data line
// creates a student unless he is already known (same surname, first name and
// birth date as stored), links him to a structure and gives him his default
// categories; every step is told in a log of French lines. A file whose first
// line does not name the columns (an empty file, a line too long) is refused
// whole, saying which it expects; a first line alone says no student was
// found. A line may name its association by its number ("Numéro AS") where
// two associations share an acronym.
//
// Each line is decoded alone: UTF-8 when valid, Windows-1252 otherwise, since
// a file put together from several sources may mix them; a file that begins
// with the UTF-8 byte-order mark declares UTF-8, and a line that is not is
// refused, named in the log. UTF-16 with its byte-order mark is read too.
//
// The whole file is written in one transaction; the schools, associations,
// sexes, categories and known students are read once before the first line.

#include <QDate>
#include <QDateTime>
#include <QHash>
#include <QString>
#include <QStringList>

#include <functional>

// The header cell of each column, -1 when the header has none.
struct rElevesImportColumns {
    int nom = -1;
    int prenom = -1;
    int codeRne = -1;
    int sigleAs = -1;
    int numeroAs = -1; // the association's number, where two share an acronym
    int dateNaissance = -1;
    int sexe = -1;
    int categorie = -1;
};

class TElevesImport {
public:
    // The structure the students are linked to.
    QString sStructureNumec;
    // A licence numbered with the student's numec for each student who has none.
    bool bCreerLicences = false;
    // Unknown schools and associations are created from their code (debug mode).
    bool bCreerReferences = false;
    // Called every few lines and at the end: lines done, data lines in all.
    std::function<void(int nDone, int nTotal)> onProgress;

    // Imports the text of a file; answers the log (empty when the file holds
    // no data line, or when it is refused whole: see refus()).
    QStringList importText(const QString &text);
    // Reads and imports a file; false, with nothing imported, when it cannot
    // be read or is refused whole (refus() then says why).
    bool importFile(const QString &fileName, QStringList &log);
    // The same in two steps, so that nothing is asked about a file that will be refused: the file read and checked
    // whole (false, nothing read, when it cannot be read or is refused: refus() then says why), then its lines
    // imported (the log).
    bool readFile(const QString &fileName);
    QStringList importRead();
    // The file read holds at least one student's line (not only the one that names the columns).
    bool aDesEleves() const { return !FAucunEleve; }
    // Why the last file was refused whole (its columns, its first line), in
    // French with what to do; empty when its lines were read.
    QString refus() const { return FRefus; }

    // The first line of a file that names every column, as the user is told it.
    static QString enteteAttendue();
    // What the columns that are not plain texts hold: the letters of "Sexe", the number of "Numéro AS".
    static QString aideColonnes();
    // The first header cell that, accents, case and surrounding blanks aside,
    // is the key; -1 when none.
    static int findColumn(const QStringList &header, const QString &key);
    static rElevesImportColumns findColumns(const QStringList &header);
    // Why a header cannot be read (a required column missing or one named
    // twice); empty when it can.
    static QString headerRefusal(const QStringList &header);
    // The line cut at ";" (double quotes may enclose a ";").
    static QStringList splitLine(const QString &line);
    // A line that is empty or made only of ";".
    static bool isBlankLine(const QString &line);
    // The numec of a student created from line nLine at that time:
    // "YYYYMMDDHHmmss" and the line number on at least 3 digits.
    static QString numecForLine(const QDateTime &when, int nLine);

    // Longer than any real line: refused without being read whole.
    static constexpr qsizetype kMaxLineBytes = 8192;
    // A birth date as the file gives it: day, month and year in that order,
    // with any separators or as 8 digits, from 1900 to `today`; null otherwise.
    static QDate readDateNaissance(const QString &s, const QDate &today);

private:
    struct TContext;
    // numecForLine in two steps: the instant's part is written once per second.
    static QString numecInstant(const QDateTime &when);
    static QString numecForLine(const QString &sInstant, int nLine);
    // The whole-file refusals (FRefus) of the lines read; true when they can be imported, student lines or none.
    bool verifier(const QStringList &lines);
    QStringList importLines(const QStringList &lines);

    QHash<int, QStringList> FRefusees; // lines refused before being read (index -> the log's lines)
    QString FRefus;
    QStringList FLignes;      // the file read, until it is imported
    bool FAucunEleve = false; // the lines read name the columns and nothing more
};
