#pragma once
// The swimming jury: its keys per reference date and its stopwatch trials,
// kept in the championship jury store (core/aChampionnatsJury).

#include "core/aChampionnatsJury.h"

#include <QStringList>

// The fields of a stored stopwatch trial, in their stored order.
enum ejcdIndexes { ejcdIndex = 0, ejcdOfficiel = 1, ejcdCarte = 2, ejcdChrono = 3, ejcdFonction = 4, ejcdClub = 5 };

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

// The swimming jury keys, in display order.
const QStringList &championnatJuryKeys();
// "_" shown as a blank, "D APPEL" as "D'APPEL".
QString championnatJuryToStr(const QString &sKey);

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
