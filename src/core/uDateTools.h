#pragma once
// Dates and times as texts: the compact digit forms exchanged with the
// platform and stored in text columns, and the French forms of the screens.
// A zero date-time means "no date".

#include "core/uDateTime.h"

#include <QString>

#include <stdexcept>

// A text that is not a date, a time or a number: the message is French.
class EConvertError : public std::runtime_error {
public:
    explicit EConvertError(const QString &message) : std::runtime_error(message.toStdString()), FMessage(message) {}
    const QString &message() const { return FMessage; }

private:
    QString FMessage;
};

// Formatting
QString convertDateToYYYYMMDD(TDateTime d);
QString DateToYYYYMMDDSeparator(TDateTime d, const QString &separator);
QString DatetimeToYYYYMMDDHHmmss(TDateTime d, bool withSeparator = false); // "YYYYMMDD_HHmmss" with it
QString NowToYYYYMMDDHHmmss(bool withSeparator = false);
QString DateTimeToHHMM(TDateTime d); // "DD/MM/YY HH:mm"
// Screen forms: empty for the zero date.
QString dateTimeDisplay(TDateTime d);         // DD/MM/YYYY hh:mm:ss
QString dateDisplay(TDateTime d);             // DD/MM/YYYY
QString dateDisplayLongMonth(TDateTime d);    // 05 septembre 2024
QString dateDisplayLong(TDateTime d);         // jeudi 05 septembre 2024
QString dateTimeDisplayLong(TDateTime d);     // jeudi 05 septembre 2024 13:07:00
QString dateTimeDisplayLongHHmm(TDateTime d); // jeudi 05 septembre 2024 13:07
QString timeDisplay(TDateTime d);             // hh:mm:ss, empty for midnight
QString timeHHmmDisplay(TDateTime d);         // hh:mm, "00:00" for the zero date
QString dateTimeToSort(TDateTime d);          // YYYYMMDDhhmmss; "99999999999999" for the zero date

// Parsing: only the digits of the input count, read at fixed positions.
// These raise EConvertError on too many digits, a missing field or a day
// or time that does not exist.
TDateTime YYYYMMDDHHmmssToDatetime(const QString &s);      // 0 for no digits
TDateTime YYYYMMDD_HHMMSSMS_To_Datetime(const QString &s); // 0 for no digits
TDateTime YYYYMMDD_To_Date(const QString &s);
TDateTime DDMMYYYY_To_Date(const QString &s);
// Reorders day-first digits into YYYYMMDDhhmmss (fewer digits give a shorter text).
QString DDMMYYYYhhmmss_To_YYYYMMDDhhmmss(const QString &s);
QString DDMMYYYYHHmmssToYYYYMMDDHHmmss(const QString &s);

QString clearForNumericCharacters(const QString &s);
int ageFromDate(TDateTime d);  // whole years between the date and now
bool isDateNulle(TDateTime d); // more than 50 years away, the zero date included
int yearFromDate(TDateTime d);
