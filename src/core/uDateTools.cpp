/*
 * Writes date-times as digit texts or French screen texts and reads digit texts back. Formatting
 * rests on fmt and on fmtFrench for forms with month or day names. Parsing strips the input to its
 * digits, checks their count, cuts fields at fixed positions and passes them to makeDate and
 * makeTime, which raise EConvertError on impossible values. Separators therefore play no part in
 * parsing, but the order of the fields and their leading zeros do.
 */
#include "core/uDateTools.h"

#include <QLocale>

namespace {

QString fmt(TDateTime d, const QString &format)
{
    return d.toDateTime().toString(format);
}

QString fmtFrench(TDateTime d, const QString &format)
{
    // Fixed to French, so month and day names do not follow the language of the machine; built
    // once, at the first call.
    static const QLocale french(QLocale::French, QLocale::France);
    return french.toString(d.toDateTime(), format);
}

QString tooManyDigits(const QString &function, const QString &input)
{
    return function + QStringLiteral(" le format entrant n'est pas correct ") + input + QStringLiteral(" !");
}

// One field of the digits; a missing field is not a number.
int field(const QString &digits, int pos, int len)
{
    // Past the end of the digits mid gives an empty text, which toInt refuses: a missing field
    // raises instead of counting as 0.
    const QString part = digits.mid(pos, len);
    bool ok = false;
    const int n = part.toInt(&ok);
    if (!ok)
        throw EConvertError(QStringLiteral("'%1' n'est pas une valeur entière correcte").arg(part));
    return n;
}

QDate makeDate(int y, int m, int d)
{
    const QDate date(y, m, d);
    // QDate accepts years before 1, so the year needs its own test.
    if (!date.isValid() || y < 1)
        throw EConvertError(QStringLiteral("Date incorrecte : %1/%2/%3")
                                .arg(d, 2, 10, QLatin1Char('0'))
                                .arg(m, 2, 10, QLatin1Char('0'))
                                .arg(y));
    return date;
}

QTime makeTime(int h, int m, int s, int ms)
{
    // Hour 24 and second 60 are refused, as QTime knows neither.
    if (!QTime::isValid(h, m, s, ms))
        throw EConvertError(QStringLiteral("Heure incorrecte : %1:%2:%3")
                                .arg(h, 2, 10, QLatin1Char('0'))
                                .arg(m, 2, 10, QLatin1Char('0'))
                                .arg(s, 2, 10, QLatin1Char('0')));
    return QTime(h, m, s, ms);
}

// Only moves digits, without checking that the date exists: "05/09/2024 13:07:00" gives
// "20240905130700", and "05/09/2024" gives "20240905" because the missing time fields add nothing.
QString dayFirstToYearFirst(const QString &s, const QString &function)
{
    const QString digits = clearForNumericCharacters(s);
    if (digits.isEmpty())
        return {};
    if (digits.size() > 14)
        throw EConvertError(tooManyDigits(function, s));
    return digits.mid(4, 4) + digits.mid(2, 2) + digits.mid(0, 2) + digits.mid(8, 2) + digits.mid(10, 2) +
           digits.mid(12, 2);
}

// The date and time as written: no local-time conversion, which would move an
// hour of the spring change (02:30 read as 03:30) and, called for every
// stored arrival, reads the time zone each time.
TDateTime storedDateTime(const QDate &date, const QTime &time)
{
    // fromDateTime reads only the date and the time of day, so the UTC label shifts nothing in the
    // stored value.
    return TDateTime::fromDateTime(QDateTime(date, time, Qt::UTC));
}

} // namespace

QString convertDateToYYYYMMDD(TDateTime d)
{
    // The zero date is not left empty here, unlike in the screen forms: it comes out as
    // "18991230".
    return fmt(d, QStringLiteral("yyyyMMdd"));
}

QString DateToYYYYMMDDSeparator(TDateTime d, const QString &separator)
{
    const QDate date = d.toDate();
    // The separator is inserted as text; inside a date format its letters could be taken for date
    // fields.
    return QStringLiteral("%1%2%3%4%5")
        .arg(date.year(), 4, 10, QLatin1Char('0'))
        .arg(separator)
        .arg(date.month(), 2, 10, QLatin1Char('0'))
        .arg(separator)
        .arg(date.day(), 2, 10, QLatin1Char('0'));
}

QString DatetimeToYYYYMMDDHHmmss(TDateTime d, bool withSeparator)
{
    return fmt(d, withSeparator ? QStringLiteral("yyyyMMdd_HHmmss") : QStringLiteral("yyyyMMddHHmmss"));
}

QString NowToYYYYMMDDHHmmss(bool withSeparator)
{
    return DatetimeToYYYYMMDDHHmmss(TDateTime::now(), withSeparator);
}

QString DateTimeToHHMM(TDateTime d)
{
    return fmt(d, QStringLiteral("dd/MM/yy HH:mm"));
}

QString dateTimeDisplay(TDateTime d)
{
    return d.isNull() ? QString() : fmt(d, QStringLiteral("dd/MM/yyyy HH:mm:ss"));
}

QString dateDisplay(TDateTime d)
{
    return d.isNull() ? QString() : fmt(d, QStringLiteral("dd/MM/yyyy"));
}

QString dateDisplayLongMonth(TDateTime d)
{
    return d.isNull() ? QString() : fmtFrench(d, QStringLiteral("dd MMMM yyyy"));
}

QString dateDisplayLong(TDateTime d)
{
    return d.isNull() ? QString() : fmtFrench(d, QStringLiteral("dddd dd MMMM yyyy"));
}

QString dateTimeDisplayLong(TDateTime d)
{
    return d.isNull() ? QString() : fmtFrench(d, QStringLiteral("dddd dd MMMM yyyy HH:mm:ss"));
}

QString dateTimeDisplayLongHHmm(TDateTime d)
{
    return d.isNull() ? QString() : fmtFrench(d, QStringLiteral("dddd dd MMMM yyyy HH:mm"));
}

QString timeDisplay(TDateTime d)
{
    if (d.isNull())
        return {};
    const QString t = fmt(d, QStringLiteral("HH:mm:ss"));
    // Tested on the text, so midnight of any day gives an empty result, as does a time less than
    // one second after it.
    return t == QLatin1String("00:00:00") ? QString() : t;
}

QString timeHHmmDisplay(TDateTime d)
{
    return fmt(d, QStringLiteral("HH:mm"));
}

QString dateTimeToSort(TDateTime d)
{
    // Fourteen nines come after every four-digit year in a text sort, which puts entries without a
    // date last in ascending order.
    return d.isNull() ? QStringLiteral("99999999999999") : fmt(d, QStringLiteral("yyyyMMddHHmmss"));
}

TDateTime YYYYMMDDHHmmssToDatetime(const QString &s)
{
    const QString digits = clearForNumericCharacters(s);
    if (digits.isEmpty())
        return {};
    if (digits.size() > 14)
        throw EConvertError(tooManyDigits(QStringLiteral("YYYYMMDDHHMMSSMS_To_Datetime"), s));
    // All six fields are required: "20240905" alone raises for want of a time, while "2024-09-05
    // 13:07:00" is read in full.
    const QDate date = makeDate(field(digits, 0, 4), field(digits, 4, 2), field(digits, 6, 2));
    const QTime time = makeTime(field(digits, 8, 2), field(digits, 10, 2), field(digits, 12, 2), 0);
    return storedDateTime(date, time);
}

TDateTime YYYYMMDD_HHMMSSMS_To_Datetime(const QString &s)
{
    const QString digits = clearForNumericCharacters(s);
    if (digits.isEmpty())
        return {};
    if (digits.size() > 17)
        throw EConvertError(tooManyDigits(QStringLiteral("YYYYMMDD_HHMMSSMS_To_Datetime"), s));
    const QDate date = makeDate(field(digits, 0, 4), field(digits, 4, 2), field(digits, 6, 2));
    // The milliseconds are required too and take three digits: "20240905130700123" is
    // 13:07:00.123, and the same text cut to fourteen digits raises.
    const QTime time = makeTime(field(digits, 8, 2), field(digits, 10, 2), field(digits, 12, 2), field(digits, 14, 3));
    return storedDateTime(date, time);
}

TDateTime YYYYMMDD_To_Date(const QString &s)
{
    const QString digits = clearForNumericCharacters(s);
    // No early return for an empty input: it has no year field and raises, where the two date-time
    // parsers above return 0.
    if (digits.size() > 8)
        throw EConvertError(tooManyDigits(QStringLiteral("YYYYMMDD_To_Date Date"), s));
    return TDateTime::fromDate(makeDate(field(digits, 0, 4), field(digits, 4, 2), field(digits, 6, 2)));
}

TDateTime DDMMYYYY_To_Date(const QString &s)
{
    const QString digits = clearForNumericCharacters(s);
    if (digits.size() > 8)
        throw EConvertError(tooManyDigits(QStringLiteral("DDMMYYYY_To_Date Date"), s));
    // Same fields with the day first: "05092024" gives year 2024 from position 4, month 09 from
    // position 2 and day 05 from position 0.
    return TDateTime::fromDate(makeDate(field(digits, 4, 4), field(digits, 2, 2), field(digits, 0, 2)));
}

QString DDMMYYYYhhmmss_To_YYYYMMDDhhmmss(const QString &s)
{
    return dayFirstToYearFirst(s, QStringLiteral("DDMMYYYYhhmmss_To_YYYYMMDDhhmmss"));
}

QString DDMMYYYYHHmmssToYYYYMMDDHHmmss(const QString &s)
{
    return dayFirstToYearFirst(s, QStringLiteral("YYYYMMDDHHMMSSMS_To_Datetime"));
}

QString clearForNumericCharacters(const QString &s)
{
    QString r;
    // Compared with ASCII digits on purpose of the fixed positions: QChar::isDigit would also
    // accept digits of other scripts.
    for (QChar c : s)
        if (c >= QLatin1Char('0') && c <= QLatin1Char('9'))
            r.append(c);
    return r;
}

int ageFromDate(TDateTime d)
{
    QDate from = d.toDate();
    QDate to = QDate::currentDate();
    // Put in order first, so a future date gives a positive number of years as well.
    if (from > to)
        std::swap(from, to);
    int years = to.year() - from.year();
    // The last year counts only once its anniversary is reached: from 05/09/2000 to 04/09/2024 the
    // difference of 24 becomes 23.
    if (to.month() < from.month() || (to.month() == from.month() && to.day() < from.day()))
        --years;
    return years;
}

bool isDateNulle(TDateTime d)
{
    // Whole years are compared, so a date 50 years and 11 months away is still accepted; from 51
    // years on, a real date is treated like the zero date.
    return ageFromDate(d) > 50;
}

int yearFromDate(TDateTime d)
{
    bool ok = false;
    // Takes the year out of the text, "05/09/2024" giving 2024; the zero date gives 1899, not 0.
    const int y = fmt(d, QStringLiteral("dd/MM/yyyy")).mid(6, 4).toInt(&ok);
    return ok ? y : 0;
}
