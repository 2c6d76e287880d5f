/*
 * Decodes the bytes of an INI file and parses them into a flat list of entries in file order. The
 * constructor and fromData both go through decode and parse; after that the object only answers
 * lookups, and the value readers share find, a linear search that stops at the first match. The
 * decoders also serve as free functions for a whole text or a single line, and one Windows-1252
 * table is used in both directions. findPathIgnoringCase is independent of the class and searches
 * a folder.
 */
#include "platform/TIniFile.h"

#include <QDir>
#include <QFile>
#include <QStringDecoder>

namespace {

// Windows-1252 in 0x80..0x9F; the other bytes are Latin-1. Undefined bytes map to themselves.
const char16_t kCp1252High[32] = {0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
                                  0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
                                  0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
                                  0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

bool isBlank(QChar c)
{
    return c == QLatin1Char(' ') || c == QLatin1Char('\t');
}

// Unlike QString::trimmed, this strips only spaces, tabs and carriage returns, so a no-break space
// at the edge of a value is kept.
QString trimBlanks(const QString &s)
{
    int b = 0;
    int e = int(s.size());
    while (b < e && (isBlank(s.at(b)) || s.at(b) == QLatin1Char('\r')))
        ++b;
    while (e > b && (isBlank(s.at(e - 1)) || s.at(e - 1) == QLatin1Char('\r')))
        --e;
    return s.mid(b, e - b);
}

// The bytes as UTF-8, or nullopt when they are not valid UTF-8.
std::optional<QString> strictUtf8(QByteArrayView data)
{
    // Stateless makes a sequence cut off at the end of the data an error, instead of keeping it
    // for a following call.
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString text = utf8.decode(data);
    if (utf8.hasError())
        return std::nullopt;
    return text;
}

} // namespace

QString TIniFile::decode(const QByteArray &data)
{
    return decodeWindowsText(data);
}

QString fromWindows1252(const QByteArray &data)
{
    QString out;
    out.reserve(data.size());
    for (char c : data) {
        // char may be signed, and a byte from 0x80 up would then be negative and miss the range
        // test. Byte 0x80 gives index 0, the euro sign; 0xE9 is outside the table and stays "é".
        const auto b = static_cast<unsigned char>(c);
        out.append(b >= 0x80 && b <= 0x9F ? QChar(kCp1252High[b - 0x80]) : QChar(QLatin1Char(c)));
    }
    return out;
}

QByteArray toWindows1252(const QString &text)
{
    QByteArray out;
    out.reserve(text.size());
    for (QChar c : text) {
        const char16_t u = c.unicode();
        if (u < 0x80 || (u >= 0xA0 && u <= 0xFF)) {
            out.append(char(u));
            continue;
        }
        char b = '?';
        // The table is searched backwards: U+2122 stands at index 25 and gives byte 0x99. The test
        // above 0xFF passes over the entries that map to themselves. The loop goes by UTF-16 unit,
        // so a character outside the basic plane becomes two "?".
        for (int i = 0; i < 32; ++i)
            if (kCp1252High[i] == u && u > 0xFF) {
                b = char(0x80 + i);
                break;
            }
        out.append(b);
    }
    return out;
}

QString decodeWindowsText(const QByteArray &data)
{
    // A byte-order mark decides before any guess. With this one the text is UTF-8 even where bytes
    // are invalid, and those become replacement characters.
    if (data.startsWith("\xEF\xBB\xBF"))
        return QString::fromUtf8(data.mid(3));
    if (data.startsWith("\xFF\xFE")) {
        QStringDecoder d(QStringDecoder::Utf16LE);
        return d.decode(data.mid(2));
    }
    if (data.startsWith("\xFE\xFF")) {
        QStringDecoder d(QStringDecoder::Utf16BE);
        return d.decode(data.mid(2));
    }
    // Windows-1252 accepts any bytes, so it can only come last. A lone 0xE9 before an ASCII letter
    // is not valid UTF-8 and falls through to it as "é".
    if (std::optional<QString> text = strictUtf8(data))
        return *text;
    return fromWindows1252(data);
}

std::optional<QString> decodeWindowsLine(QByteArrayView line, bool bUtf8Declared)
{
    if (std::optional<QString> text = strictUtf8(line))
        return text;
    if (bUtf8Declared)
        return std::nullopt;
    return fromWindows1252(line.toByteArray());
}

TIniFile::TIniFile(const QString &fileName) : FFileName(fileName)
{
    QFile f(fileName);
    // On failure the object stays without entries and fileExists() is false, so the readers return
    // their defaults.
    if (!f.open(QIODevice::ReadOnly))
        return;
    FFileExists = true;
    parse(decode(f.readAll()));
}

TIniFile TIniFile::fromData(const QByteArray &data)
{
    TIniFile ini;
    ini.FFileExists = true;
    ini.parse(decode(data));
    return ini;
}

void TIniFile::parse(const QString &text)
{
    QString section;
    bool inSection = false;
    QString normalized = text;
    normalized.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    normalized.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    const QStringList lines = normalized.split(QLatin1Char('\n'));
    for (const QString &raw : lines) {
        const QString line = trimBlanks(raw);
        if (line.isEmpty() || line.startsWith(QLatin1Char(';')))
            continue;
        if (line.startsWith(QLatin1Char('['))) {
            // For "[base]" the bracket is at 5 and mid(1, 4) gives "base"; text after it is
            // ignored. Without a closing bracket the rest of the line is the name.
            const int close = int(line.indexOf(QLatin1Char(']')));
            section = trimBlanks(close < 0 ? line.mid(1) : line.mid(1, close - 1));
            inSection = true;
            // A repeated section is listed once, but its later keys are still added, so lookups
            // see its parts as one section.
            if (!sectionExists(section))
                FSections << section;
            continue;
        }
        const int eq = int(line.indexOf(QLatin1Char('=')));
        // eq is -1 without "=" and 0 when the key is empty; both lines are skipped. Only the first
        // "=" splits: "a=b=c" gives the value "b=c".
        if (!inSection || eq <= 0)
            continue; // Windows ignores keys before the first section and lines without "="
        QString value = trimBlanks(line.mid(eq + 1));
        // Two characters are needed so that a lone quote does not count as both ends. Trimming
        // came before, so blanks inside the quotes survive.
        if (value.size() >= 2) {
            const QChar q = value.front();
            if ((q == QLatin1Char('"') || q == QLatin1Char('\'')) && value.back() == q)
                value = value.mid(1, value.size() - 2);
        }
        FEntries.append(Entry{section, trimBlanks(line.left(eq)), value});
    }
}

// The pointer leads into FEntries and holds only until that list changes or the object goes.
const TIniFile::Entry *TIniFile::find(const QString &section, const QString &key) const
{
    const QString s = section.trimmed();
    const QString k = key.trimmed();
    for (const Entry &e : FEntries)
        if (e.section.compare(s, Qt::CaseInsensitive) == 0 && e.key.compare(k, Qt::CaseInsensitive) == 0)
            return &e;
    return nullptr;
}

bool TIniFile::sectionExists(const QString &section) const
{
    return FSections.contains(section.trimmed(), Qt::CaseInsensitive);
}

bool TIniFile::valueExists(const QString &section, const QString &key) const
{
    return find(section, key) != nullptr;
}

QString TIniFile::readString(const QString &section, const QString &key, const QString &def) const
{
    const Entry *e = find(section, key);
    // A key present with an empty value gives the empty text, not the default.
    return e ? e->value : def;
}

int TIniFile::readInteger(const QString &section, const QString &key, int def) const
{
    const Entry *e = find(section, key);
    if (!e)
        return def;
    bool ok = false;
    // toInt also fails on an empty value, on a number beyond int and on trailing text such as "12
    // s"; each gives the default.
    const int n = e->value.toInt(&ok, 10);
    return ok ? n : def;
}

QStringList TIniFile::readSections() const
{
    return FSections;
}

QStringList TIniFile::readSection(const QString &section) const
{
    QStringList keys;
    for (const Entry &e : FEntries)
        if (e.section.compare(section.trimmed(), Qt::CaseInsensitive) == 0 &&
            !keys.contains(e.key, Qt::CaseInsensitive))
            keys << e.key;
    return keys;
}

QString findPathIgnoringCase(const QString &dir, const QString &name)
{
    const QDir d(dir);
    if (d.exists(name))
        return d.filePath(name);
    // The names compared are single entries, so only the last step of a path may differ in case.
    // Without a match the returned path need not exist.
    const QStringList entries = d.entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);
    for (const QString &e : entries)
        if (e.compare(name, Qt::CaseInsensitive) == 0)
            return d.filePath(e);
    return d.filePath(name);
}
