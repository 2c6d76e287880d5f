#pragma once
// The championships' jury store (table CHAMPIONNATS_NATATION_JURY, named after
// the first sport that kept one): one text per (structure, championship,
// reference date, key). Each sport with a jury owns its keys and dates.

#include "core/uDateTime.h"

#include <QHash>
#include <QList>
#include <QPair>
#include <QString>

struct rJury {
    QString key;
    QString libelle;
    QString value;
};

// What a jury value keeps of the typed text.
constexpr int JURY_VALEUR_MAX = 250;

bool existChampionnatJuryParametre(const QString &sStructureNumec, int nChampionnatId, TDateTime dtReference,
                                   const QString &sKey);
// Empty when there is no row or the read fails.
QString getChampionnatJuryParametre(const QString &sStructureNumec, int nChampionnatId, TDateTime dtReference,
                                    const QString &sKey);
// Every value of the date by key, in one read (empty on a read error).
QHash<QString, QString> getChampionnatJuryParametres(const QString &sStructureNumec, int nChampionnatId,
                                                     TDateTime dtReference);
// Updates the key's row or inserts it; on a database error shows the message and answers false.
bool setChampionnatJuryParametre(const QString &sStructureNumec, int nChampionnatId, TDateTime dtReference,
                                 const QString &sKey, const QString &sValue);
// Several keys at once, all or none, in one transaction.
bool setChampionnatJuryParametres(const QString &sStructureNumec, int nChampionnatId, TDateTime dtReference,
                                  const QList<QPair<QString, QString>> &keysAndValues);
