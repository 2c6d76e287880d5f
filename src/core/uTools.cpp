/*
 * Supplies the small helpers for blank tests, base folders, text parsing and padding, and the
 * rules on performances and qualification. The data folders are built from
 * GetCommonAppDataDirectory, which reads the environment at each call. The feedback viewer is the
 * one setting kept between calls: setFeedbacksViewer installs it and displayFeedbacks uses it, or
 * the dialog service when none is set. Record and minima tests share one conversion of times, and
 * the qualification functions pick between two sets of codes by the kind of championship.
 */
#include "core/uTools.h"

#include "core/uConstantes.h"
#include "core/uDialogService.h"
#include "core/uDisplayValueTools.h"
#include "core/uVersion.h"

#include <QDir>
#include <QFile>
#include <QNetworkInterface>
#include <QStandardPaths>
#include <QSysInfo>

#include <algorithm>
#include <utility>

#include <pwd.h>
#include <unistd.h>

// Cuts characters up to U+0020 at both ends, control characters included, but keeps a no-break
// space, which QString::trimmed would remove. On a blank text b meets e and the result is empty.
QString DelphiTrim(const QString &s)
{
    int b = 0;
    int e = s.size();
    while (b < e && s.at(b).unicode() <= ' ')
        ++b;
    while (e > b && s.at(e - 1).unicode() <= ' ')
        --e;
    return s.mid(b, e - b);
}

// A text without characters is empty too, as all_of holds for an empty range. The limit is the
// same as in DelphiTrim, so both agree on what is blank.
bool isEmptyValue(const QString &s)
{
    // called for every row a bulk path writes: no trimmed copy
    return s == EMPTY_VALUE || std::all_of(s.cbegin(), s.cend(), [](QChar c) { return c.unicode() <= ' '; });
}

bool isEmptyIntValue(int n)
{
    // Zero and negatives alike are empty: TernaireIntEmpty turns 0 or -3 into its replacement and
    // leaves 2 alone.
    return n < 1;
}

bool isNegativeIntValue(int n)
{
    return n < 0;
}

bool isCorrectIdInt(int n)
{
    // Only the three reserved values are refused; this is not a range test, so it can differ from
    // isEmptyIntValue.
    return n != ID_NULL && n != EMPTY_INT_ID && n != CLEAR_INT_ID;
}

bool IsCorrectMandatoryString(const QString &s)
{
    return !DelphiTrim(s).isEmpty();
}

int TernaireIntEmpty(int value, int replacement)
{
    return isEmptyIntValue(value) ? replacement : value;
}

// ---------------------------------------------------------------- folders

namespace {

QString withSlash(const QString &p)
{
    return p.endsWith(QLatin1Char('/')) ? p : p + QLatin1Char('/');
}

QString ensure(const QString &p)
{
    // mkpath also succeeds on a folder that is already there, so the getters can call this every
    // time.
    QDir().mkpath(p);
    return p;
}

} // namespace

QString GetCommonAppDataDirectory()
{
    const QByteArray env = qgetenv("ARENOV_DATA");
    // The variable wins over the standard location, and its folder is used as given, with no
    // program folder added. cleanPath may drop a final "/", which withSlash puts back.
    if (!env.isEmpty())
        return withSlash(ensure(QDir::cleanPath(QString::fromLocal8Bit(env))));
    const QString base = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    // Only the base is made here. The program folder below it appears when a getter such as
    // GetCommonAppDataDirectoryTempFiles creates its own path, parents included.
    ensure(base);
    return withSlash(base) + QStringLiteral("OBRIX/");
}

QString GetCommonProgramFileDirectory()
{
    return withSlash(QStringLiteral("/usr"));
}

QString GetSourceTreeDirectory()
{
#ifdef ARENOV_SOURCE_DIR
    return withSlash(QStringLiteral(ARENOV_SOURCE_DIR));
#else
    return withSlash(QDir::currentPath());
#endif
}

QString GetCommonAppDataDirectoryBddIni()
{
    // Leaves out the session's sub-folder, unlike GetCommonAppDataDirectoryBdd: that setting is
    // itself read from the ini file.
    return GetCommonAppDataDirectory() + QStringLiteral("BDD/");
}

QString GetCommonAppDataDirectoryTempFiles()
{
    return ensure(GetCommonAppDataDirectory() + QStringLiteral("TempFiles/"));
}

QString GetCommonAppDataDirectoryUpdate()
{
    return ensure(GetCommonAppDataDirectory() + QStringLiteral("Update/"));
}

QString GetCommonAppDataDirectoryFFNex()
{
    return GetCommonAppDataDirectory() + QStringLiteral("FFNEX/");
}

QString GetCommonAppDataDirectoryElevesPhotos()
{
    return GetCommonAppDataDirectory() + QStringLiteral("Eleves/");
}

bool isPlainFileName(const QString &s)
{
    // The leading dot test rules out "." and ".."; with slashes refused below, an accepted name
    // cannot lead to another folder. Inner dots pass, as in "logo.v2.png".
    if (s.isEmpty() || s.size() > 200 || s.front() == QLatin1Char('.'))
        return false;
    // isLetterOrNumber also accepts accented letters and other scripts; the test against 128
    // narrows it to ASCII.
    for (QChar c : s)
        if (!(c.isLetterOrNumber() && c.unicode() < 128) && c != QLatin1Char('_') && c != QLatin1Char('-') &&
            c != QLatin1Char('.'))
            return false;
    return true;
}

// ---------------------------------------------------------------- system

QString GetAppVersionStr()
{
    return QStringLiteral("%1.%2.%3.%4")
        .arg(ARENOV_VERSION_MAJOR)
        .arg(ARENOV_VERSION_MINOR)
        .arg(ARENOV_VERSION_PATCH)
        .arg(ARENOV_VERSION_BUILD);
}

QString getLocalComputerName()
{
    return QSysInfo::machineHostName().left(16);
}

QString getLocalComputerUserName()
{
    // The effective user is the account the process acts as, which may differ from the one in the
    // environment; the latter serves only when no account entry is found.
    if (const passwd *pw = getpwuid(geteuid()))
        return QString::fromLocal8Bit(pw->pw_name).left(254);
    return QString::fromLocal8Bit(qgetenv("USER")).left(254);
}

QString GetMacAddress()
{
    // The interface that carries the first non-loopback address.
    const auto ifaces = QNetworkInterface::allInterfaces();
    for (const QNetworkInterface &ni : ifaces) {
        if (ni.flags().testFlag(QNetworkInterface::IsLoopBack) || !ni.flags().testFlag(QNetworkInterface::IsUp))
            continue;
        if (ni.addressEntries().isEmpty())
            continue;
        const QString hw = ni.hardwareAddress();
        const QStringList parts = hw.split(QLatin1Char(':'));
        // Passes over interfaces whose hardware address is absent or not six bytes long, so the
        // result has six parts or is empty.
        if (parts.size() != 6)
            continue;
        return parts.join(QLatin1Char('-')).toLower();
    }
    return {};
}

bool copieFichier(const QString &source, const QString &destination)
{
    // An existing destination is left untouched and gives false, so a caller that means to replace
    // a file must remove it first.
    if (QFile::exists(destination))
        return false;
    return QFile::copy(source, destination);
}

// ---------------------------------------------------------------- general tools

namespace {

bool isAsciiDigit(QChar c)
{
    // QChar::isDigit would let in digits of other scripts, which the subtraction of '0' in
    // strToIntForced cannot convert.
    return c >= QLatin1Char('0') && c <= QLatin1Char('9');
}

TFeedbacksViewer &feedbacksViewer()
{
    // Built at first use, so it is ready even for a call made while other statics are being
    // initialised.
    static TFeedbacksViewer viewer;
    return viewer;
}

} // namespace

bool onlyNumber(const QString &s)
{
    // An empty text passes, as no character fails, so a caller that needs a number must test for
    // that too. A sign or a space fails.
    for (QChar c : s)
        if (!isAsciiDigit(c))
            return false;
    return true;
}

QString StrIntCleaned(const QString &s)
{
    QString r;
    // Signs and separators vanish and the digits close up: "-1 250,5" gives "12505".
    for (QChar c : s)
        if (isAsciiDigit(c))
            r.append(c);
    return r;
}

int StrCleanedToIntDef(const QString &s, int defaultValue)
{
    bool ok = false;
    // toInt fails when no digit is left or the number exceeds 2147483647; both cases give the
    // default.
    const int n = StrIntCleaned(s).toInt(&ok);
    return ok ? n : defaultValue;
}

int stringToNumber(const QString &s)
{
    return StrCleanedToIntDef(s, 0);
}

int strToIntForced(const QString &s)
{
    // Unsigned arithmetic wraps instead of overflowing: "4294967298" gives 2, where stringToNumber
    // gives 0.
    quint32 n = 0;
    for (QChar c : s)
        if (isAsciiDigit(c))
            n = n * 10u + quint32(c.unicode() - '0');
    return int(n);
}

QString ValueToString(int n)
{
    return QString::number(n);
}

QString TernaireStr(bool condition, const QString &ifTrue, const QString &ifFalse)
{
    return condition ? ifTrue : ifFalse;
}

int TernaireInt(bool condition, int ifTrue, int ifFalse)
{
    return condition ? ifTrue : ifFalse;
}

QString IntToString(int n, const QString &s1, const QString &s2, const QString &s3)
{
    return n == 1 ? s1 : n == 2 ? s2 : s3;
}

// Each pass reads one item and then steps over one delimiter. With ";", "a;;b" gives three items,
// the middle one empty, "a;" gives two and an empty text none. A quotation mark opens a quoted
// item only as its first character; delimiters inside it are plain text.
void Split(QChar delimiter, const QString &text, QStringList &list)
{
    const QChar quote = QLatin1Char('"');
    list.clear();
    const int n = text.size();
    int p = 0;
    while (p < n) {
        QString item;
        if (text.at(p) == quote) {
            // quoted item: up to the closing mark, "" standing for one mark
            ++p;
            while (p < n) {
                if (text.at(p) == quote) {
                    // The doubled mark must be looked for before the item is closed, or "a""b"
                    // would end after a instead of giving a"b.
                    if (p + 1 < n && text.at(p + 1) == quote) {
                        item.append(quote);
                        p += 2;
                        continue;
                    }
                    ++p;
                    break;
                }
                item.append(text.at(p++));
            }
        } else {
            const int start = p;
            while (p < n && text.at(p) != delimiter)
                ++p;
            item = text.mid(start, p - start);
        }
        list.append(item);
        // Text that follows a closing mark directly starts an item of its own, as there is no
        // delimiter to step over: "ab"cd;e gives ab, cd and e.
        if (p < n && text.at(p) == delimiter) {
            ++p;
            if (p == n)
                list.append(QString()); // a trailing delimiter ends with an empty item
        }
    }
}

int SplitCount(QChar delimiter, const QString &text)
{
    QStringList l;
    Split(delimiter, text, l);
    return l.size();
}

QString SplitX(QChar delimiter, const QString &text, int n)
{
    QStringList l;
    Split(delimiter, text, l);
    // n counts from 1. Out of range gives an empty text, so a missing item and an empty one look
    // the same.
    return n >= 1 && n <= l.size() ? l.at(n - 1) : QString();
}

int SplitXInt(QChar delimiter, const QString &text, int n)
{
    bool ok = false;
    // Spaces around the number are accepted; a missing, non-numeric or too large item gives 0.
    const int v = SplitX(delimiter, text, n).trimmed().toInt(&ok);
    return ok ? v : 0;
}

QString implode(const QStringList &list, const QString &separator)
{
    return list.join(separator);
}

QString stringListToString(const QStringList &list, const QString &separator)
{
    return list.join(separator);
}

QString addString(const QString &text, const QString &added, const QString &separator)
{
    // No separator goes before the first piece, so a loop can start from an empty text.
    return text.isEmpty() ? added : text + separator + added;
}

void inverseStringList(const QStringList &source, QStringList &destination)
{
    QStringList r(source.crbegin(), source.crend());
    destination = r; // safe when source and destination are the same list
}

void addFeedback(QStringList *list, const QString &line)
{
    if (list)
        list->append(line);
}

TFeedbacksViewer setFeedbacksViewer(TFeedbacksViewer viewer)
{
    // Hands back the viewer it replaces, so a caller can restore it afterwards.
    return std::exchange(feedbacksViewer(), std::move(viewer));
}

void displayFeedbacks(const QString &filePrefix, const QStringList *list)
{
    // A null list is accepted here as in addFeedback, so feedback stays optional for callers from
    // start to end.
    if (!list || list->isEmpty())
        return;
    const QString caption = QStringLiteral("<APP_NAME> - Détails");
    // The file prefix reaches the viewer only; the dialog shows just the lines.
    if (feedbacksViewer())
        feedbacksViewer()(caption, filePrefix, *list);
    else
        dialogService().messageDlg(list->join(QLatin1Char('\n')), mtInformation,
                                   {ButtonInfo(mbOK, defaultCaption(mbOK))});
}

// A text that is already long enough comes back whole, never cut, so keys line up only if the
// length covers the longest one. "7" padded to 3 with "0" gives "007" as prefix and "700" as
// suffix.
QString leadChar(const QString &text, int length, QChar c, int position)
{
    // the sort keys of every row are padded: one allocation, not one per character
    if (text.size() >= length)
        return text;
    if (position == LEAD_CHAR_PREFIX)
        return QString(length - text.size(), c) + text;
    if (position != LEAD_CHAR_CENTER)
        return text + QString(length - text.size(), c);
    QString r = text;
    // Centring starts after the text: "ab" widened to 5 gets two characters behind and one in
    // front.
    bool after = true;
    while (r.size() < length) {
        switch (position) {
        case LEAD_CHAR_PREFIX:
            r.prepend(c);
            break;
        case LEAD_CHAR_CENTER:
            if (after)
                r.append(c);
            else
                r.prepend(c);
            after = !after;
            break;
        default:
            r.append(c);
            break;
        }
    }
    return r;
}

QString leadPrefixeChar(const QString &text, int length, QChar c)
{
    return leadChar(text, length, c, LEAD_CHAR_PREFIX);
}

QString leadSuffixeSpaceChar(const QString &text, int length)
{
    return leadChar(text, length, QLatin1Char(' '), LEAD_CHAR_SUFFIX);
}

QString leadPrefixeIntChar(int n, int length)
{
    // Zeros in front make text order follow number order, "007" before "012", as long as numbers
    // are not negative and fit the length.
    return leadChar(QString::number(n), length, QLatin1Char('0'), LEAD_CHAR_PREFIX);
}

QString leadSuffixeIntChar(int n, int length)
{
    return leadChar(QString::number(n), length, QLatin1Char('0'), LEAD_CHAR_SUFFIX);
}

QString leadSpaceCenter(const QString &text, int length)
{
    QString r = text;
    // Starts in front, the reverse of leadChar: "ab" widened to 5 gets two spaces before and one
    // after.
    bool before = true;
    while (r.size() < length) {
        if (before)
            r.prepend(QLatin1Char(' '));
        else
            r.append(QLatin1Char(' '));
        before = !before;
    }
    return r;
}

QString SupprimeAccents(const QString &s)
{
    // The two strings pair up by position, so a character added to one needs its partner at the
    // same place in the other. Replacement is one for one and keeps the length; characters not
    // listed, such as "œ", stay.
    static const QString from = QStringLiteral("ÀÁÂÃÄÅàáâãäåÒÓÔÕÖØòóôõöøÈÉÊËèéêëÌÍÎÏìíîïÙÚÛÜùúûüÿÑñÇç");
    static const QString to = QStringLiteral("AAAAAAaaaaaaOOOOOOooooooEEEEeeeeIIIIiiiiUUUUuuuuyNnCc");
    QString r = s;
    for (QChar &c : r) {
        const qsizetype i = from.indexOf(c);
        if (i >= 0)
            c = to.at(i);
    }
    return r;
}

QString cleanStringToToken(const QString &s)
{
    return SupprimeAccents(s).toUpper();
}

bool ansiContains(const QString &text, const QString &part)
{
    return text.contains(part, Qt::CaseInsensitive);
}

bool contains(const QString &text, const QString &part)
{
    return text.contains(part, Qt::CaseSensitive);
}

bool containsToken(const QString &text, const QString &part)
{
    // Only the text is normalised, so the part must come in capitals without accents: "Élève"
    // contains "LEV" but not "lev".
    return cleanStringToToken(text).contains(part, Qt::CaseSensitive);
}

QString AlphanumericDecroissant(const QString &s)
{
    // Mirrors letters and digits so that an ascending sort runs them backwards: "AB12" becomes
    // "ZY87". Other characters keep their place and value.
    static const QString from = QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789");
    static const QString to = QStringLiteral("ZYXWVUTSRQPONMLKJIHGFEDCBA9876543210");
    QString r = s.toUpper();
    for (QChar &c : r) {
        const qsizetype i = from.indexOf(c);
        if (i >= 0)
            c = to.at(i);
    }
    return r;
}

QString plurialize(int count, const QString &word)
{
    // Zero keeps the singular, as French does.
    return count > 1 ? word + QLatin1Char('s') : word;
}

bool isNational(const QString &niveau)
{
    return niveau.toUpper() == QLatin1String("NATIONAL");
}

bool isMasculin(const QString &label)
{
    // Labels must match exactly, in capitals. An unknown label fails both this and isFeminin, so
    // false here does not mean feminine.
    return label == QLatin1String("G") || label == QLatin1String("HOMME") || label == QLatin1String("MASCULIN") ||
           label == QLatin1String("GARCON");
}

bool isFeminin(const QString &label)
{
    return label == QLatin1String("F") || label == QLatin1String("FEMME") || label == QLatin1String("FEMININ") ||
           label == QLatin1String("FILLE");
}

bool isPair(int n)
{
    return n % 2 == 0;
}

QString groupeIntToStr(int n, const QString &defaultText)
{
    if (n < 1 || n > 26)
        return defaultText;
    return QString(QChar(u'A' + n - 1));
}

int groupeStrToInt(const QString &s)
{
    // A single letter of either case gives its rank, "c" giving 3. A single digit falls through to
    // the number below, and 0 means neither was found.
    if (s.size() == 1) {
        const char16_t c = s.at(0).unicode();
        if (c >= u'A' && c <= u'Z')
            return c - u'A' + 1;
        if (c >= u'a' && c <= u'z')
            return c - u'a' + 1;
    }
    bool ok = false;
    const int n = s.trimmed().toInt(&ok);
    return ok ? n : 0;
}

QString formatSecondToChrono(int seconds)
{
    if (seconds < 0)
        return {};
    const int h = seconds / 3600;
    const int m = (seconds % 3600) / 60;
    const int s = seconds % 60;
    QString r;
    if (h > 0)
        r += QString::number(h) + QLatin1Char('h');
    // Minutes are written even at zero once hours are shown: 3605 gives 1h00'05", while 45 gives
    // just 45".
    if (m > 0 || h > 0)
        r += QStringLiteral("%1'").arg(m, 2, 10, QLatin1Char('0'));
    r += QStringLiteral("%1\"").arg(s, 2, 10, QLatin1Char('0'));
    return r;
}

enumImportState getImportStateByDate(int recordCount, TDateTime lastImport)
{
    // The missing date is tested first, so it outweighs the record count.
    if (lastImport.isNull())
        return eis_TooLate;
    return recordCount == 0 ? eis_Normal : eis_Recent;
}

namespace {

// Times compare as counts (a time may hold 60 seconds or more); other
// performances compare as they are, their centimetres being already in order.
qint64 comparable(int value, bool isTime)
{
    return isTime ? convertInputToMilliSeconde(value) : qint64(value);
}

bool reaches(int performance, int mark, bool isTime)
{
    // A mark of zero or less counts as not set; without this test, any distance would reach a mark
    // of 0.
    if (mark <= 0)
        return false;
    const qint64 p = comparable(performance, isTime);
    const qint64 m = comparable(mark, isTime);
    // A lower time is better, a higher value otherwise, and equalling the mark is enough in both
    // cases.
    return isTime ? p <= m : p >= m;
}

} // namespace

bool isBestRecord(int performance, int record, bool isTime, eChampionnatSports kind)
{
    // Without a record there is nothing to beat, so a first performance gives false.
    if (performance <= 0 || record <= 0)
        return false;
    const qint64 p = comparable(performance, isTime);
    const qint64 r = comparable(record, isTime);
    // Equality is judged on the converted values, and the kind of championship decides whether a
    // tied record counts.
    if (p == r)
        return kindResultats(kind).recordEgale;
    return isTime ? p < r : p > r;
}

recMinimaPerformance isMinimaPerformance(int performance, int territorial, int susceptibleNational, int national,
                                         bool isTime)
{
    recMinimaPerformance r;
    if (performance <= 0)
        return r;
    r.national = reaches(performance, national, isTime);
    // National excludes susceptible, while territorial is judged on its own. For a distance of 620
    // against 500, 600 and 650, territorial and susceptible hold, and minimaPerformanceToStr
    // writes "QT SQN".
    r.susceptible_national = !r.national && reaches(performance, susceptibleNational, isTime);
    r.territorial = reaches(performance, territorial, isTime);
    return r;
}

QString minimaPerformanceToStr(const recMinimaPerformance &r)
{
    QStringList words;
    if (r.territorial)
        words << QStringLiteral("QT");
    if (r.national)
        words << QStringLiteral("QN");
    else if (r.susceptible_national)
        words << QStringLiteral("SQN");
    return words.join(QLatin1Char(' '));
}

bool isBestPerformanceChrono(int candidate, int reference)
{
    // A reference below 1 means none yet, so any valid candidate wins; an equal one does not.
    // Values are compared raw, without the conversion isBestRecord makes.
    return candidate >= 1 && (reference < 1 || reference > candidate);
}

int toggleQualifiedFinales(int code)
{
    // Steps round 0, 1, 2, 3, 4 and back to 0; an unknown code restarts at 1.
    switch (code) {
    case 0:
        return 1;
    case 1:
        return 2;
    case 2:
        return 3;
    case 3:
        return 4;
    case 4:
        return 0;
    default:
        return 1;
    }
}

int toggleQualified(int code, eChampionnatSports kind)
{
    // Kinds with finals cycle through five codes, the others through three. Use the same kind in
    // qualifiedToStr: code 3 reads "QFA" with finals and is empty without.
    if (kindResultats(kind).qualifieFinales)
        return toggleQualifiedFinales(code);
    switch (code) {
    case 1:
        return 2;
    case 2:
        return 0;
    default:
        return 1;
    }
}

QString qualifiedFinalesToStr(int code)
{
    switch (code) {
    case 1:
        return QStringLiteral("Q");
    case 2:
        return QStringLiteral("SQ");
    case 3:
        return QStringLiteral("QFA");
    case 4:
        return QStringLiteral("QFB");
    default:
        return {};
    }
}

QString qualifiedToStr(int code, eChampionnatSports kind)
{
    if (kindResultats(kind).qualifieFinales)
        return qualifiedFinalesToStr(code);
    return code == 1 ? QStringLiteral("Q") : code == 2 ? QStringLiteral("SQ") : QString();
}

QString isQualified(int code, const QString &etat, eChampionnatSports kind)
{
    QString r = qualifiedToStr(code, kind);
    // The dash appears only between two parts: code 1 with state "X" gives "Q - X", and either one
    // alone stands without it.
    if (!etat.isEmpty()) {
        if (!r.isEmpty())
            r += QStringLiteral(" - ");
        r += etat;
    }
    return r;
}

QString nonPartantPrefixe(int etat)
{
    // As text "00" sorts before "01", so at the head of a sort key this places non-starters after
    // the others.
    return etat == PARTICIPANT_ETAT_NON_PARTANT ? QStringLiteral("01") : QStringLiteral("00");
}

QString nonPartantSuffixe(int etat)
{
    return etat == PARTICIPANT_ETAT_NON_PARTANT ? QStringLiteral(" - NON PARTANTS") : QString();
}
