// Fails when a source file of the given folders holds SQL text in a string
// literal: statements belong to core's data-access units (and a sport's own
// rules). Adjacent literals are read as the one text the compiler makes of
// them; comments are not code and are skipped.
//
//   arenov_sql_text_check [--expect N] ROOT FOLDER...
//
// Without --expect the check passes when no literal holds SQL; with it, when
// exactly N literals do (the check's own fixture).

#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>
#include <QString>
#include <QStringList>
#include <QTextStream>

#include <cstdio>

namespace {

struct TLiteral {
    int line = 0;
    QString text;
};

// The string literals of a C++ source, adjacent ones joined.
QList<TLiteral> stringLiterals(const QString &src)
{
    QList<TLiteral> out;
    int line = 1;
    bool joinNext = false; // only blanks and comments since the last literal
    const int n = int(src.size());
    for (int i = 0; i < n;) {
        const QChar c = src.at(i);
        const QChar next = i + 1 < n ? src.at(i + 1) : QChar();
        if (c == QLatin1Char('\n')) {
            ++line;
            ++i;
        } else if (c == QLatin1Char('/') && next == QLatin1Char('/')) {
            while (i < n && src.at(i) != QLatin1Char('\n'))
                ++i;
        } else if (c == QLatin1Char('/') && next == QLatin1Char('*')) {
            const int end = src.indexOf(QStringLiteral("*/"), i + 2);
            const int stop = end < 0 ? n : end + 2;
            line += int(QStringView(src).mid(i, stop - i).count(QLatin1Char('\n')));
            i = stop;
        } else if (c == QLatin1Char('\'')) {
            // a character literal ('"' among them), or a digit separator: both end at the next quote or digit
            ++i;
            while (i < n && src.at(i) != QLatin1Char('\'') && src.at(i) != QLatin1Char('\n')) {
                if (src.at(i) == QLatin1Char('\\'))
                    ++i;
                ++i;
            }
            if (i < n && src.at(i) == QLatin1Char('\''))
                ++i;
            joinNext = false;
        } else if (c == QLatin1Char('"')) {
            const bool raw = i > 0 && src.at(i - 1) == QLatin1Char('R');
            const int startLine = line;
            QString text;
            if (raw) {
                const int open = src.indexOf(QLatin1Char('('), i);
                const QString close = QLatin1Char(')') + src.mid(i + 1, open - i - 1) + QLatin1Char('"');
                const int end = src.indexOf(close, open);
                const int stop = end < 0 ? n : end;
                text = src.mid(open + 1, stop - open - 1);
                line += int(text.count(QLatin1Char('\n')));
                i = stop + int(close.size());
            } else {
                ++i;
                while (i < n && src.at(i) != QLatin1Char('"') && src.at(i) != QLatin1Char('\n')) {
                    if (src.at(i) == QLatin1Char('\\') && i + 1 < n) {
                        text += src.at(i + 1);
                        i += 2;
                        continue;
                    }
                    text += src.at(i);
                    ++i;
                }
                if (i < n && src.at(i) == QLatin1Char('"'))
                    ++i;
            }
            if (joinNext && !out.isEmpty())
                out.last().text += text;
            else
                out.append({startLine, text});
            joinNext = true;
            continue;
        } else {
            // a literal's prefix (u"") keeps the join; an operator or a bracket ends it
            if (!c.isSpace() && !c.isLetterOrNumber() && c != QLatin1Char('_'))
                joinNext = false;
            ++i;
        }
    }
    return out;
}

bool isSql(const QString &text)
{
    static const QRegularExpression statement(
        QStringLiteral(
            "\\bSELECT\\b[\\s\\S]*\\bFROM\\b|(?-i:^\\s*SELECT\\s)|\\bINSERT\\s+INTO\\b|\\bUPDATE\\s+OR\\s+INSERT\\b"
            "|\\bUPDATE\\s+\\w+\\s+SET\\b|\\bDELETE\\s+FROM\\b|\\bEXECUTE\\s+(PROCEDURE|BLOCK|STATEMENT)\\b"
            "|\\bMERGE\\s+INTO\\b"),
        QRegularExpression::CaseInsensitiveOption);
    // the clauses of a statement built in pieces, as SQL writes them
    static const QRegularExpression clause(QStringLiteral("(^|\\s)(WHERE|ORDER BY|GROUP BY|LEFT OUTER JOIN)\\s"));
    return statement.match(text).hasMatch() || clause.match(text).hasMatch();
}

} // namespace

int main(int argc, char **argv)
{
    QStringList args;
    for (int i = 1; i < argc; ++i)
        args << QString::fromLocal8Bit(argv[i]);
    int expected = 0;
    if (args.size() >= 2 && args.first() == QLatin1String("--expect")) {
        expected = args.at(1).toInt();
        args = args.mid(2);
    }
    if (args.size() < 2) {
        std::fprintf(stderr, "usage: arenov_sql_text_check [--expect N] ROOT FOLDER...\n");
        return 2;
    }
    const QString root = args.takeFirst();
    QTextStream out(stdout);
    int files = 0, findings = 0;
    for (const QString &folder : std::as_const(args)) {
        QDirIterator it(root + QLatin1Char('/') + folder, {QStringLiteral("*.cpp"), QStringLiteral("*.h")}, QDir::Files,
                        QDirIterator::Subdirectories);
        if (!it.hasNext()) {
            out << "no source in " << root << '/' << folder << Qt::endl;
            return 2;
        }
        while (it.hasNext()) {
            const QString path = it.next();
            QFile f(path);
            if (!f.open(QIODevice::ReadOnly)) {
                out << path << ": unreadable" << Qt::endl;
                return 2;
            }
            ++files;
            for (const TLiteral &l : stringLiterals(QString::fromUtf8(f.readAll())))
                if (isSql(l.text)) {
                    ++findings;
                    out << path.mid(root.size() + 1) << ':' << l.line << ": SQL text outside core's data access: \""
                        << l.text.simplified().left(80) << '"' << Qt::endl;
                }
        }
    }
    out << files << " files, " << findings << " literals with SQL text (expected " << expected << ")" << Qt::endl;
    return findings == expected ? 0 : 1;
}
