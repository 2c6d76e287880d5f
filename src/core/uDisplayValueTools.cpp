/*
 * Converts performances between packed digit integers, plain counts and display texts, keeping no
 * state. splitChrono cuts a packed time into decimal fields for the display and count functions;
 * convertSecChronoToInput goes the other way for whole seconds, and its callers append the
 * hundredths as two more digits.
 */
#include "core/uDisplayValueTools.h"

namespace {

struct Chrono {
    int hh = 0, mm = 0, ss = 0, cc = 0;
};

// HH MM SS CC from the right; anything above the hours stays in the hours.
Chrono splitChrono(int value)
{
    // Zero and negative values, -9999 included, become four zero fields: an empty text and a count
    // of 0.
    if (value <= 0)
        return {};
    // 1052012 splits into 1 h, 05 min, 20 s and 12 hundredths.
    return {value / 1000000, (value / 10000) % 100, (value / 100) % 100, value % 100};
}

QString twoDigits(int n)
{
    return QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0'));
}

QString metresText(int value, eModeConvert mode)
{
    // Only negatives give no text: 0 reads 0,00 m.
    if (value < 0)
        return {};
    const QString m = QString::number(value / 100);
    const QString cm = twoDigits(value % 100);
    return mode == emc_JSON ? m + QStringLiteral(" m") + cm : m + QLatin1Char(',') + cm + QStringLiteral(" m");
}

} // namespace

QString convertIntegerToDisplayChrono(int value, eModeConvert mode)
{
    const Chrono c = splitChrono(value);
    // Hours are folded into minutes, so 1052012 shows 65' 20" 12. A seconds field above 59 carries
    // too: 7500 holds 75 s and shows 1' 15" 00.
    const int minutes = c.hh * 60 + c.mm + c.ss / 60;
    const int seconds = c.ss % 60;
    QString r;
    if (minutes > 0)
        r = QString::number(minutes);
    // Once minutes are shown the seconds follow even when zero, on two digits: 10000 gives 1' 00"
    // 00.
    if (seconds > 0 || !r.isEmpty())
        r = r.isEmpty() ? QString::number(seconds) : r + QStringLiteral("' ") + twoDigits(seconds);
    // hundredths alone keep their seconds' mark and leading zero: 0" 25, never a bare 25
    if (c.cc > 0 || !r.isEmpty())
        r = (r.isEmpty() ? QStringLiteral("0") : r) + QStringLiteral("\" ") + twoDigits(c.cc);
    if (mode == emc_JSON) {
        // The quote is escaped so that the text can stand inside a JSON string.
        r.replace(QLatin1Char('"'), QStringLiteral("\\\""));
        r.remove(QLatin1Char(' '));
    }
    return r;
}

QString convertIntegerToDisplayDistance(int value, eModeConvert mode)
{
    return metresText(value, mode);
}

QString convertIntegerToDisplayHauteur(int value, eModeConvert mode)
{
    return metresText(value, mode);
}

QString convertIntegerToDisplayGroup(int value, eModeConvert mode, const QString &groupe)
{
    const QString g = groupe.toUpper();
    if (g == QLatin1String("SAUTS"))
        return convertIntegerToDisplayHauteur(value, mode);
    if (g == QLatin1String("LANCERS"))
        return convertIntegerToDisplayDistance(value, mode);
    if (g == QLatin1String("COURSES"))
        return convertIntegerToDisplayChrono(value, emc_Screen);
    return QString::number(value);
}

QString convertIntegerToDisplayTypePerformance(int value, enumTypePerformance type)
{
    // Zero is empty for every type here, before metresText could write 0,00 m.
    if (value == 0)
        return {};
    switch (type) {
    case tp_Chrono:
        return convertIntegerToDisplayChrono(value, emc_Screen);
    case tp_Lancer:
        return convertIntegerToDisplayDistance(value, emc_Screen);
    case tp_Saut:
        return convertIntegerToDisplayHauteur(value, emc_Screen);
    }
    return QString::number(value);
}

QString convertIntegerToRelaisGenre(int filles, int garcons)
{
    return QString::number(filles) + QLatin1Char('F') + QString::number(garcons) + QLatin1Char('G');
}

qint64 convertInputToMilliSeconde(int value)
{
    const Chrono c = splitChrono(value);
    return qint64(c.hh) * 3600000 + qint64(c.mm) * 60000 + qint64(c.ss) * 1000 + c.cc;
}

int convertResultatMsChronoToMs(int value)
{
    const Chrono c = splitChrono(value);
    // 10520 is 65 s and 20 hundredths, so 6520.
    return (c.hh * 3600 + c.mm * 60 + c.ss) * 100 + c.cc;
}

int convertResultatMsChronoToSeconds(int value)
{
    const Chrono c = splitChrono(value);
    return c.hh * 3600 + c.mm * 60 + c.ss;
}

int convertSecChronoToInput(int seconds)
{
    // 3725 s is 1 h 2 min 5 s, so 10205.
    return (seconds / 3600) * 10000 + ((seconds % 3600) / 60) * 100 + seconds % 60;
}

int convertResultatMsToMsChrono(int hundredths)
{
    if (hundredths <= 0)
        return 0;
    return convertSecChronoToInput(hundredths / 100) * 100 + hundredths % 100;
}

int substractSecondesToMsChrono(int value, int seconds)
{
    // The subtraction is made on a count of seconds because packed digits do not borrow at 60:
    // 10520 less 10 s is 65 - 10 = 55, then 5520 with its hundredths put back.
    const int left = convertResultatMsChronoToSeconds(value) - seconds;
    if (left < 0)
        return 0; // no time before the start
    return convertSecChronoToInput(left) * 100 + splitChrono(value).cc;
}
