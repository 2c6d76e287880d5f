/*
 * Small helpers for points tables: category matching, comma removal and time normalising.
 */
#include "rules/rgBaseCotations.h"

bool baseCotationContainsCategory(const QString &sEleveCategories, const QString &sTableCategories)
{
    // Commas around the table and each label force whole matches. Spaces are not trimmed: "MF" is
    // not found in "BF, MF".
    const QString sTable = QLatin1Char(',') + sTableCategories + QLatin1Char(',');
    const QStringList categories = sEleveCategories.split(QLatin1Char(','), Qt::SkipEmptyParts);
    for (const QString &c : categories)
        if (sTable.contains(QLatin1Char(',') + c + QLatin1Char(',')))
            return true;
    return false;
}

QString baseCotationCleanLineOfPoints(const QString &sLine)
{
    QString s = sLine;
    return s.remove(QLatin1Char(','));
}

int baseCotationConvertInputToCotationValue(int nValue)
{
    if (nValue <= 0)
        return nValue;
    int nMinutes = nValue / 10000;
    int nSecondes = (nValue % 10000) / 100;
    const int nCentiemes = nValue % 100;
    // 18005 splits into 1 min 80 s 05; the carry gives 2 min 20 s 05, so 22005.
    nMinutes += nSecondes / 60;
    nSecondes %= 60;
    return nMinutes * 10000 + nSecondes * 100 + nCentiemes;
}
