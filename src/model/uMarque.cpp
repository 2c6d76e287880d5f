/*
 * Compares marks, corrects hand times and writes marks as text, according to the nature held by
 * the mark.
 */
#include "model/uMarque.h"

#include "core/uDisplayValueTools.h"

bool TMarque::meilleure(int a, int b) const
{
    if (a <= 0)
        return false;
    if (b <= 0)
        return true;
    // The comparison is strict, so neither of two equal marks is better and laMeilleure then
    // returns a.
    return plusPetiteMeilleure() ? a < b : a > b;
}

int TMarque::laMeilleure(int a, int b) const
{
    return meilleure(b, a) ? b : a;
}

int TMarque::electrique(int nPerformance, const QString &sTypeMesure) const
{
    if (!correctionManuelle || sTypeMesure == QLatin1String("METHODE_MESURE_ELECTRIQUE"))
        return nPerformance;
    return marqueCorrectionManuelle(nPerformance);
}

QString TMarque::texte(int nValue, eModeConvert mode) const
{
    switch (nature) {
    case nm_Temps:
        return convertIntegerToDisplayChrono(nValue, mode);
    case nm_Distance:
        return convertIntegerToDisplayDistance(nValue, mode);
    case nm_Hauteur:
        return convertIntegerToDisplayHauteur(nValue, mode);
    case nm_Points:
        break;
    }
    return QString::number(nValue);
}

int marqueAjouteCentiemes(int nChrono, int nCentiemes)
{
    // HHMMSSCC cannot be added to directly: 5990 plus 20 hundredths has to give 10010 (1 min 00.10
    // s), not 6010, hence the conversion to a plain duration and back.
    return convertResultatMsToMsChrono(convertResultatMsChronoToMs(nChrono) + nCentiemes);
}

int marqueCorrectionManuelle(int nPerformance)
{
    // 0 and the no-value marker are not times
    return nPerformance > 0 ? marqueAjouteCentiemes(nPerformance, 20) : nPerformance;
}
