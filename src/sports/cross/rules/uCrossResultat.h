#pragma once
// Cadets and juniors may run one combined race ("CJG", "CJF"): beside the
// overall place it keeps a secondary place, among the cadets or among the
// juniors.

#include <QString>

struct rEleveCategories;

// The whole name, upper-cased, is "CJG" or "CJF".
bool isCompetitionCrossWithRangSecondaire(const QString &sCompetitionLib);
// One of the student's sport or default categories has the short label "C".
bool isCompetitionCrossWithRangSecondaireEleveCadet(const QString &sEleveNumec, const rEleveCategories &categories);
// "C" for a cadet, else "J".
QString getCompetitionCrossWithRangSecondaireEleveCadetStr(const QString &sEleveNumec,
                                                           const rEleveCategories &categories);
// A relay as the finish line names it: "Relais : " and its name.
QString crossRelaisLibelle(const QString &sRelaisNom);
