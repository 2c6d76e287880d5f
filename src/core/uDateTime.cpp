/*
 * Converts between Qt dates and a count of days from the epoch, where an invalid Qt date becomes 0
 * and converting 0 back yields the epoch day itself, so isNull has to be asked first.
 */
#include "core/uDateTime.h"

#include <cmath>

const QDate &TDateTime::epoch()
{
    static const QDate d(1899, 12, 30);
    return d;
}

TDateTime TDateTime::fromDate(const QDate &d)
{
    if (!d.isValid())
        return {};
    return TDateTime(double(epoch().daysTo(d)));
}

TDateTime TDateTime::fromDateTime(const QDateTime &dt)
{
    if (!dt.isValid())
        return {};
    const auto days = double(epoch().daysTo(dt.date()));
    const double frac = dt.time().msecsSinceStartOfDay() / 86400000.0;
    // before the epoch the fraction counts forward from the (negative) day
    return TDateTime(days < 0 ? days - frac : days + frac);
}

TDateTime TDateTime::now()
{
    return fromDateTime(QDateTime::currentDateTime());
}

TDateTime TDateTime::today()
{
    return fromDate(QDate::currentDate());
}

QDate TDateTime::toDate() const
{
    return epoch().addDays(qint64(std::trunc(value)));
}

QDateTime TDateTime::toDateTime() const
{
    const double days = std::trunc(value);
    // The fraction counts forward on both sides of the epoch: -1.25 is day -1 at 06:00, that is
    // 29/12/1899 06:00.
    const double frac = std::fabs(value - days);
    auto ms = qint64(std::llround(frac * 86400000.0));
    QDate d = epoch().addDays(qint64(days));
    // Rounding can reach a full day, which QTime cannot hold: 1.999999999999 gives 86400000 ms and
    // becomes day 2 at 00:00.
    if (ms >= 86400000) {
        ms -= 86400000;
        d = d.addDays(1);
    }
    return QDateTime(d, QTime::fromMSecsSinceStartOfDay(int(ms)));
}
