/*
 * Passes the jury parameters of outdoor athletics on to the general championship functions, which
 * take the date before the key, and turns keys into readable labels.
 */
#include "sports/athletics/rules/aAthlePleinAirJury.h"

// One fixed date for reading and writing, so a value is found again under the date it was stored
// with.
TDateTime athlePleinAirJuryDateReference()
{
    return TDateTime(0);
}

bool existAthlePleinAirJuryParametre(const QString &sStructureNumec, int nChampionnatId, const QString &sKey,
                                     TDateTime dtReference)
{
    return existChampionnatJuryParametre(sStructureNumec, nChampionnatId, dtReference, sKey);
}

QString getAthlePleinAirJuryParametre(const QString &sStructureNumec, int nChampionnatId, const QString &sKey,
                                      TDateTime dtReference)
{
    return getChampionnatJuryParametre(sStructureNumec, nChampionnatId, dtReference, sKey);
}

bool setAthlePleinAirJuryParametre(const QString &sStructureNumec, int nChampionnatId, const QString &sKey,
                                   const QString &sValue, TDateTime dtReference)
{
    return setChampionnatJuryParametre(sStructureNumec, nChampionnatId, dtReference, sKey, sValue);
}

// Underscores become spaces, 4 an apostrophe and * a degree sign: "JUGE_D4APPEL" gives "Juge
// d'appel". Only a first letter from a to z is capitalised; an empty key stays empty.
QString athlePleinAirJuryKeyToStr(const QString &sKey)
{
    QString s = sKey;
    s.replace(QLatin1Char('_'), QLatin1Char(' '));
    s.replace(QLatin1Char('4'), QLatin1Char('\''));
    s.replace(QLatin1Char('*'), QChar(0x00B0));
    s = s.toLower();
    if (!s.isEmpty() && s.at(0) >= QLatin1Char('a') && s.at(0) <= QLatin1Char('z'))
        s[0] = s.at(0).toUpper();
    return s;
}
