#pragma once
// Date-times as the platform stores them: whole days since 30/12/1899,
// time of day as the fraction. 0 means no date.

#include <QDate>
#include <QDateTime>

struct TDateTime {
    double value = 0;

    constexpr TDateTime() = default;
    constexpr TDateTime(double v) : value(v) {}
    constexpr operator double() const { return value; }

    static const QDate &epoch();
    static TDateTime fromDate(const QDate &d);
    static TDateTime fromDateTime(const QDateTime &dt);
    static TDateTime now();
    static TDateTime today();

    bool isNull() const { return value == 0; }
    QDate toDate() const;
    QDateTime toDateTime() const;
};
