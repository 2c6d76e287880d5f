#pragma once
// Reader of hand-written Windows INI files ("bdd.ini", "auto_connect.ini").
// Section and key names ignore case; values are trimmed and taken as written
// (no escapes, one pair of surrounding quotes dropped as Windows does);
// ";" starts a comment only at the beginning of a line. The file is UTF-8
// when it is valid UTF-8 (with or without a byte-order mark), UTF-16 with
// its byte-order mark, Windows-1252 otherwise. The first occurrence of a
// key wins. The reader never writes.

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QVector>

#include <optional>

class TIniFile {
public:
    // Reads the file; a missing or unreadable file reads as empty.
    explicit TIniFile(const QString &fileName);
    static TIniFile fromData(const QByteArray &data);

    QString fileName() const { return FFileName; }
    bool fileExists() const { return FFileExists; }

    bool sectionExists(const QString &section) const;
    bool valueExists(const QString &section, const QString &key) const;
    QString readString(const QString &section, const QString &key, const QString &def) const;
    // A decimal integer (optional sign); anything else gives the default.
    int readInteger(const QString &section, const QString &key, int def) const;
    QStringList readSections() const;
    QStringList readSection(const QString &section) const; // key names, first occurrence order

    // Text of a file as the reader decodes it.
    static QString decode(const QByteArray &data);

private:
    TIniFile() = default;
    void parse(const QString &text);
    struct Entry {
        QString section; // as written
        QString key;
        QString value;
    };
    const Entry *find(const QString &section, const QString &key) const;

    QString FFileName;
    bool FFileExists = false;
    QStringList FSections;
    QVector<Entry> FEntries;
};

// Text of a hand-written Windows file: UTF-8 when valid (byte-order mark
// dropped), UTF-16 with its byte-order mark, Windows-1252 otherwise.
QString decodeWindowsText(const QByteArray &data);
// One line of such a file read alone, for files whose lines come from several hands: UTF-8 when
// valid, Windows-1252 otherwise. Where the file's byte-order mark declared UTF-8 (`bUtf8Declared`),
// a line that is not valid UTF-8 gives nullopt rather than replacement characters.
std::optional<QString> decodeWindowsLine(QByteArrayView line, bool bUtf8Declared);
// Windows-1252 both ways; a character the code page lacks is written "?".
QString fromWindows1252(const QByteArray &data);
QByteArray toWindows1252(const QString &text);

// The entry of `dir` whose name matches `name` ignoring case (the exact name
// first); `dir` + `name` when none matches. Windows folders ignore case,
// administrators write names either way.
QString findPathIgnoringCase(const QString &dir, const QString &name);
