#pragma once
// What the tests share to show values and build their cases: Qt values in
// failure reports and messages as text (not as bytes or characters one by
// one), a date from its parts, and a query's rows as comparable texts.

#include "core/DataModSGBD.h"
#include "core/uDateTime.h"

#include <QDate>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <ostream>

// For the messages added to an expectation with <<.
inline std::ostream &operator<<(std::ostream &os, const QString &s)
{
    return os << s.toStdString();
}

// For the values a failed expectation shows; a list prints its texts through this.
inline void PrintTo(const QString &s, std::ostream *os)
{
    *os << '"' << s.toStdString() << '"';
}

inline void PrintTo(const QVariant &v, std::ostream *os)
{
    if (v.isNull())
        *os << "NULL";
    else
        PrintTo(v.toString(), os);
}

// A day as the data-access functions take it.
inline TDateTime dayOf(int y, int m, int d)
{
    return TDateTime::fromDate(QDate(y, m, d));
}

// The rows of a query through iAccessDB, each as its cells joined by "|",
// "NULL" for a null cell.
inline QStringList queryRows(const QString &sql, const SqlParams &params = {})
{
    QStringList out;
    const auto ds = iAccessDB->getQueryDataset(sql, params);
    for (const QVariantList r : ds->rows()) {
        QStringList cells;
        for (const QVariant &v : r)
            cells << (v.isNull() ? QStringLiteral("NULL") : v.toString());
        out << cells.join(QLatin1Char('|'));
    }
    return out;
}
