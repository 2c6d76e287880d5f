/*
 * Exercises the conversions between TDateTime and text in both directions, the errors raised for
 * text that is no date, and the helpers for ages and unset dates. Expected values come mostly from
 * at(), which builds them from plain calendar fields. A default TDateTime plays the part of "no
 * date", and many rows pin down what it turns into. One test changes the time zone of the whole
 * process and relies on a scope guard to put it back for the tests that follow.
 */
#include "core/uDateTools.h"

#include <QScopeGuard>

#include <gtest/gtest.h>

#include <ctime>
#include <functional>

namespace {

// The time fields default to midnight, so at(2024, 9, 5) is a date without a time, which
// timeDisplay is expected to show as empty text.
TDateTime at(int y, int mo, int d, int h = 0, int mi = 0, int s = 0, int ms = 0)
{
    return TDateTime::fromDateTime(QDateTime(QDate(y, mo, d), QTime(h, mi, s, ms)));
}

TEST(DateFormats, CompactAndScreenForms)
{
    const TDateTime d = at(2024, 9, 5, 13, 7, 0);
    // The default value falls on 30 December 1899. The compact form writes that day out as
    // 18991230, the screen forms give empty text, and HH:mm gives 00:00.
    const TDateTime zero;
    // The conversions run while this table is being built, so an exception from one of them ends
    // the test before the first comparison.
    const struct {
        const char *what;
        QString actual;
        QString expected;
    } cases[] = {
        {"YYYYMMDD", convertDateToYYYYMMDD(d), QStringLiteral("20240905")},
        {"YYYYMMDD of zero", convertDateToYYYYMMDD(zero), QStringLiteral("18991230")},
        {"separator", DateToYYYYMMDDSeparator(d, QStringLiteral("-")), QStringLiteral("2024-09-05")},
        {"stamp", DatetimeToYYYYMMDDHHmmss(d), QStringLiteral("20240905130700")},
        {"stamp with separator", DatetimeToYYYYMMDDHHmmss(d, true), QStringLiteral("20240905_130700")},
        {"short", DateTimeToHHMM(d), QStringLiteral("05/09/24 13:07")},
        {"date-time", dateTimeDisplay(d), QStringLiteral("05/09/2024 13:07:00")},
        {"date-time of zero", dateTimeDisplay(zero), QString()},
        {"date", dateDisplay(d), QStringLiteral("05/09/2024")},
        {"date of zero", dateDisplay(zero), QString()},
        {"long month", dateDisplayLongMonth(d), QStringLiteral("05 septembre 2024")},
        {"long", dateDisplayLong(d), QStringLiteral("jeudi 05 septembre 2024")},
        {"long with time", dateTimeDisplayLong(d), QStringLiteral("jeudi 05 septembre 2024 13:07:00")},
        {"long with hours", dateTimeDisplayLongHHmm(at(2025, 2, 1, 8, 30)),
         QStringLiteral("samedi 01 février 2025 08:30")},
        {"long of zero", dateDisplayLong(zero), QString()},
        {"time", timeDisplay(d), QStringLiteral("13:07:00")},
        {"time of a date without time", timeDisplay(at(2024, 9, 5)), QString()},
        {"time of zero", timeDisplay(zero), QString()},
        {"HH:mm", timeHHmmDisplay(at(2024, 9, 5, 9, 5, 59)), QStringLiteral("09:05")},
        {"HH:mm of zero", timeHHmmDisplay(zero), QStringLiteral("00:00")},
        {"sort key", dateTimeToSort(d), QStringLiteral("20240905130700")},
        {"sort key of zero", dateTimeToSort(zero), QStringLiteral("99999999999999")},
    };
    for (const auto &c : cases)
        EXPECT_EQ(c.actual, c.expected) << c.what;
    // Sort keys compare as text, so the row of nines places unset dates after a real one:
    // "2024..." comes before "9999...".
    EXPECT_LT(dateTimeToSort(d), dateTimeToSort(zero));
    // Eight date digits, the underscore and six time digits make 15. Only the length is checked
    // because the clock moves.
    EXPECT_EQ(NowToYYYYMMDDHHmmss(true).size(), 15);
}

TEST(DateParsers, DigitsAtFixedPositions)
{
    // Separators go first and the digits are then cut by position: four for the year, then two for
    // each other field.
    EXPECT_EQ(YYYYMMDDHHmmssToDatetime(QStringLiteral("2024-09-05T13:07:00")), at(2024, 9, 5, 13, 7, 0));
    EXPECT_EQ(YYYYMMDDHHmmssToDatetime(QStringLiteral("20240905130700")), at(2024, 9, 5, 13, 7, 0));
    EXPECT_EQ(YYYYMMDDHHmmssToDatetime(QStringLiteral("2024090513070")), at(2024, 9, 5, 13, 7, 0)); // last field short
    // Empty text and text without digits give the unset date here, whereas the date-only parsers
    // throw on the same kind of input.
    EXPECT_EQ(YYYYMMDDHHmmssToDatetime(QString()), TDateTime());
    EXPECT_EQ(YYYYMMDDHHmmssToDatetime(QStringLiteral("--:--")), TDateTime());
    // The last three digits are milliseconds, so 250 is a quarter of a second.
    EXPECT_EQ(YYYYMMDD_HHMMSSMS_To_Datetime(QStringLiteral("20240905_130700_250")).toDateTime(),
              QDateTime(QDate(2024, 9, 5), QTime(13, 7, 0, 250)));
    EXPECT_EQ(YYYYMMDD_HHMMSSMS_To_Datetime(QString()), TDateTime());
    EXPECT_EQ(YYYYMMDD_To_Date(QStringLiteral("2024/02/29")), at(2024, 2, 29));
    EXPECT_EQ(DDMMYYYY_To_Date(QStringLiteral("05/09/2024")), at(2024, 9, 5));
    EXPECT_EQ(DDMMYYYYhhmmss_To_YYYYMMDDhhmmss(QStringLiteral("05/09/2024 13:07:00")),
              QStringLiteral("20240905130700"));
    EXPECT_EQ(DDMMYYYYHHmmssToYYYYMMDDHHmmss(QStringLiteral("05/09/2024 13:07:00")), QStringLiteral("20240905130700"));
    // Only the digits present are reordered: 05092024 becomes 20240905, and no time is added.
    EXPECT_EQ(DDMMYYYYhhmmss_To_YYYYMMDDhhmmss(QStringLiteral("05/09/2024")), QStringLiteral("20240905"));
    EXPECT_EQ(DDMMYYYYhhmmss_To_YYYYMMDDhhmmss(QString()), QString());
    EXPECT_EQ(clearForNumericCharacters(QStringLiteral("a1-2 3")), QStringLiteral("123"));
}

// The hour skipped by the spring change in France exists in no local time:
// a stored stamp of that hour still reads as written.
TEST(DateParsers, TheSpringChangeHourReadsAsWritten)
{
    // An unset variable comes back as a null array, which lets the guard remove TZ again instead
    // of leaving it set to empty text.
    const QByteArray zone = qgetenv("TZ");
    qputenv("TZ", "Europe/Paris");
    // The C library takes up a changed TZ on this call, so it is needed after the change and again
    // after the restore.
    tzset();
    const auto restore = qScopeGuard([&zone] {
        if (zone.isNull())
            qunsetenv("TZ");
        else
            qputenv("TZ", zone);
        tzset();
    });
    // TDateTime counts days, with the time as a fraction. The expected value is therefore plain
    // arithmetic, 02:30 being 9000 seconds out of 86400, and never goes through a local time that
    // does not exist on that day.
    const double jour = TDateTime::fromDate(QDate(2026, 3, 29)).value;
    EXPECT_DOUBLE_EQ(YYYYMMDD_HHMMSSMS_To_Datetime(QStringLiteral("20260329_023000_250")).value,
                     jour + (2.5 * 3600 + 0.25) / 86400);
    EXPECT_DOUBLE_EQ(YYYYMMDDHHmmssToDatetime(QStringLiteral("20260329023000")).value, jour + 2.5 / 24);
}

TEST(DateParsers, RefuseWhatIsNotADate)
{
    const struct {
        const char *what;
        // The call is wrapped so that it throws inside the try block below and not while the table
        // is built.
        std::function<void()> call;
        // Messages are compared whole and quote the input as received, separators included. The
        // name inside is not always that of the function called: YYYYMMDDHHmmssToDatetime reports
        // YYYYMMDDHHMMSSMS_To_Datetime.
        const char *message; // expected message, or nullptr when only the error matters
    } cases[] = {
        {"15 digits", [] { YYYYMMDDHHmmssToDatetime(QStringLiteral("202409051307001")); },
         "YYYYMMDDHHMMSSMS_To_Datetime le format entrant n'est pas correct 202409051307001 !"},
        {"18 digits", [] { YYYYMMDD_HHMMSSMS_To_Datetime(QStringLiteral("202409051307002501")); },
         "YYYYMMDD_HHMMSSMS_To_Datetime le format entrant n'est pas correct 202409051307002501 !"},
        {"9 digits year first", [] { YYYYMMDD_To_Date(QStringLiteral("2024-09-051")); },
         "YYYYMMDD_To_Date Date le format entrant n'est pas correct 2024-09-051 !"},
        {"9 digits day first", [] { DDMMYYYY_To_Date(QStringLiteral("05/09/20241")); },
         "DDMMYYYY_To_Date Date le format entrant n'est pas correct 05/09/20241 !"},
        {"15 digits reordered", [] { DDMMYYYYhhmmss_To_YYYYMMDDhhmmss(QStringLiteral("050920241307001")); },
         "DDMMYYYYhhmmss_To_YYYYMMDDhhmmss le format entrant n'est pas correct 050920241307001 !"},
        {"15 digits reordered, other name", [] { DDMMYYYYHHmmssToYYYYMMDDHHmmss(QStringLiteral("050920241307001")); },
         "YYYYMMDDHHMMSSMS_To_Datetime le format entrant n'est pas correct 050920241307001 !"},
        {"31/02", [] { DDMMYYYY_To_Date(QStringLiteral("31/02/2024")); }, nullptr},
        {"29/02 of a common year", [] { YYYYMMDD_To_Date(QStringLiteral("20230229")); }, nullptr},
        {"month 13", [] { YYYYMMDDHHmmssToDatetime(QStringLiteral("20241305000000")); }, nullptr},
        {"hour 24", [] { YYYYMMDDHHmmssToDatetime(QStringLiteral("20240905240000")); }, nullptr},
        {"minute 60", [] { YYYYMMDDHHmmssToDatetime(QStringLiteral("20240905126000")); }, nullptr},
        {"missing time fields", [] { YYYYMMDDHHmmssToDatetime(QStringLiteral("20240905")); }, nullptr},
        {"empty date", [] { YYYYMMDD_To_Date(QString()); }, nullptr},
        {"empty day-first date", [] { DDMMYYYY_To_Date(QStringLiteral("//")); }, nullptr},
    };
    for (const auto &c : cases) {
        // ADD_FAILURE records the accepted row and lets the loop go on. An exception of another
        // type is not caught here and ends the test as failed.
        try {
            c.call();
            ADD_FAILURE() << c.what << ": accepted";
        } catch (const EConvertError &e) {
            EXPECT_FALSE(e.message().isEmpty()) << c.what;
            if (c.message) {
                EXPECT_EQ(e.message(), QString::fromUtf8(c.message)) << c.what;
            }
        }
    }
}

TEST(DateAges, AgesAndUnsetDates)
{
    // Dates are built back from the current day, so the expected ages hold whenever the test runs.
    const QDate today = QDate::currentDate();
    EXPECT_TRUE(isDateNulle(TDateTime()));
    EXPECT_FALSE(isDateNulle(TDateTime::fromDate(today.addYears(-10))));
    EXPECT_FALSE(isDateNulle(TDateTime::fromDate(today.addYears(-50))));
    // The limit lies between 50 and 51 years back: an older date counts as unset.
    EXPECT_TRUE(isDateNulle(TDateTime::fromDate(today.addYears(-51))));
    EXPECT_EQ(ageFromDate(TDateTime::fromDate(today.addYears(-14))), 14);
    EXPECT_EQ(ageFromDate(TDateTime::fromDate(today.addYears(-14).addDays(1))), 13); // birthday tomorrow
    EXPECT_EQ(ageFromDate(TDateTime::fromDate(today)), 0);
    EXPECT_EQ(yearFromDate(at(2024, 9, 5)), 2024);
    // The unset date gets no special treatment here and yields the year of its zero day.
    EXPECT_EQ(yearFromDate(TDateTime()), 1899);
}

} // namespace
