#pragma once
// CHAMPIONNATS_NATATION_JURY: one text per (structure, championship, reference
// date, key). Swimming keeps its jury and its stopwatch trials per date;
// outdoor athletics keeps one value per role at the date origin (30/12/1899).

#include "core/uDateTime.h"

#include <QHash>
#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>

// The fields of a stored stopwatch trial, in their stored order.
enum ejcdIndexes { ejcdIndex = 0, ejcdOfficiel = 1, ejcdCarte = 2, ejcdChrono = 3, ejcdFonction = 4, ejcdClub = 5 };

struct rJury {
    QString key;
    QString libelle;
    QString value;
};

struct rJuryChrono {
    int index_ = 0;
    QString officiel;
    QString carte;
    QString chrono;
    QString fonction;
    QString club;
};

inline const QString JURY_ESSAI_CHRONO_PREFIX = QStringLiteral("ESSAI_CHRONO_");
inline const QString JURY_CHRONO_SEPARATEUR = QStringLiteral("|");
inline const QString JURY_CHRONO_LISTE_INCOMPLETE = QStringLiteral("Liste incomplète !");
constexpr int JURY_ESSAI_NOUVEAU = -9999;
constexpr int JURY_ESSAI_ILLISIBLE = -9999;
// What a jury value keeps of the typed text.
constexpr int JURY_VALEUR_MAX = 250;

// ---- Swimming: per reference date

// The swimming jury keys, in display order.
const QStringList &championnatJuryKeys();
// "_" shown as a blank, "D APPEL" as "D'APPEL".
QString championnatJuryToStr(const QString &sKey);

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

// The stored key of a trial: "ESSAI_CHRONO_" and the number, two digits at least.
QString championnatJuryChronoKey(int nEssai);
// The largest trial number of the date; 1 without any; JURY_ESSAI_ILLISIBLE when a key's number cannot be read.
int getChampionnatJuryChronoMaxEssaiId(const QString &sStructureNumec, int nChampionnatId, TDateTime dtReference);
// A trial field cannot hold the separator of the stored fields.
bool isChampionnatJuryChronoTextValid(const QString &sText);
// JURY_ESSAI_NOUVEAU stores a new trial numbered after the date's largest;
// another number rewrites that trial. False, nothing written, when the trial
// cannot be numbered, a field holds "|" or the database refuses (its message shown).
bool setChampionnatJuryChronoParametre(const QString &sStructureNumec, int nChampionnatId, TDateTime dtReference,
                                       int nEssai, const QString &sClub, const QString &sFonction,
                                       const QString &sChrono, const QString &sCarte, const QString &sOfficiel);
// The stored values of the date's trials, in key order (empty on a read error).
QStringList getChampionnatJuryChronoParametre(const QString &sStructureNumec, int nChampionnatId,
                                              TDateTime dtReference);
// One field of a stored trial; JURY_CHRONO_LISTE_INCOMPLETE when the value has fewer than six fields.
QString extractChampionnatJuryChronoData(const QString &sValue, ejcdIndexes field);
rJuryChrono championnatJuryChronoFromValue(const QString &sValue);

// ---- Outdoor athletics: one value per role, at reference date 0

TDateTime athlePleinAirJuryDateReference();
bool existAthlePleinAirJuryParametre(const QString &sStructureNumec, int nChampionnatId, const QString &sKey,
                                     TDateTime dtReference);
QString getAthlePleinAirJuryParametre(const QString &sStructureNumec, int nChampionnatId, const QString &sKey,
                                      TDateTime dtReference);
bool setAthlePleinAirJuryParametre(const QString &sStructureNumec, int nChampionnatId, const QString &sKey,
                                   const QString &sValue, TDateTime dtReference);
// "_" a blank, "4" an apostrophe, "*" a degree sign, lower case with a capital first letter.
QString athlePleinAirJuryKeyToStr(const QString &sKey);
