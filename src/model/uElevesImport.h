#pragma once
// The students file: a ";"-separated text (Windows-1252, or UTF-8 when it is
// valid UTF-8) whose first line names the columns. Each data line creates a
// student unless he is already known (same surname, first name and birth
// date), links him to a structure and gives him his default categories; every
// step is told in a log of French lines.
//
// The whole file is written in one transaction; the schools, associations,
// sexes, categories and known students are read once before the first line.

#include <QDate>
#include <QDateTime>
#include <QSet>
#include <QString>
#include <QStringList>

#include <functional>

// The header cell of each column, found by a key (see TElevesImport::findColumn).
struct rElevesImportColumns {
    int nom = -1;
    int prenom = -1;
    int codeRne = -1;
    int sigleAs = -1;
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
    // no data line).
    QStringList importText(const QString &text);
    // Reads and imports a file; false, with nothing imported, when it cannot be read.
    bool importFile(const QString &fileName, QStringList &log);

    // The file's bytes as text.
    static QString decodeFile(const QByteArray &data);
    // The first header cell from the left that, accents removed and
    // upper-cased, contains the key; -1 when none.
    static int findColumn(const QStringList &header, const QString &key);
    static rElevesImportColumns findColumns(const QStringList &header);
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
    QSet<int> FTooLong; // indices of the lines importFile refused for their length
};
