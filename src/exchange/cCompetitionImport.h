#pragma once
// The records and qualifying marks of the current championship's
// competitions and events, as a ";"-separated file in Windows-1252: a
// template with the values in force, and the import of a filled one into the
// competition and event parameters.

#include <QString>
#include <QStringList>

class TCompetitionImport {
public:
    // Asks for the file, imports it and shows the report; true when every line was taken.
    static bool loadAndImport();
    // Reads the file into the parameters, in one transaction, appending the
    // report lines. False after a header or line error, or a value that is
    // not a whole number of 0 or more; the lines read before stay written.
    static bool import(const QString &fileName, QStringList &feedback);
    // Asks for a name and writes the template; true once the dialog was
    // handled, *pWritten true only when the file was written.
    static bool generateEmptyFile(bool *pWritten = nullptr);
    // Writes the template (".csv" added when the name lacks it); false with *error on failure.
    static bool writeTemplate(const QString &fileName, QString *error, QString *written = nullptr);
    static QString getDefaultHeader();
    // Records only: the BM indoor triathlon.
    static bool RecordsOnly();
    // The fields of one line: ";" separates, a quoted field loses its quotes
    // (a doubled quote inside stands for one) and keeps its ";".
    static QStringList splitLine(const QString &line);
};
