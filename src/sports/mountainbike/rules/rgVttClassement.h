#pragma once
// A mountain-bike ranking by sort key: each key held once, so equal keys share
// a place and places follow without a gap (1, 1, 2). Keys compare without
// regard to case, a minus sign weighing nothing: the -9999 of a missing value
// ranks among the digits ("000-9999" after 00:09:99.99, before 00:10:00.00).

#include "core/uSortedStringList.h"

#include <QString>
#include <QStringList>

class TVttClassement {
public:
    void add(const QString &sKey) { FKeys.add(poids(sKey), sKey); }
    // The key's place from 1; 0 for a key never added.
    int place(const QString &sKey) const { return FKeys.indexOf(poids(sKey)) + 1; }
    int count() const { return FKeys.count(); }
    // The keys as added, in ranking order.
    QStringList keys() const
    {
        QStringList l;
        for (int i = 0; i < FKeys.count(); ++i)
            l << FKeys.object(i);
        return l;
    }

private:
    static QString poids(QString sKey) { return sKey.remove(QLatin1Char('-')); }
    TSortedStringList<QString> FKeys{TDuplicates::Ignore};
};
