/*
 * Turns a race's start and a runner's arrival into whole elapsed seconds and then a chrono text,
 * passing on a missing time as -1, then as an empty string.
 */
#include "sports/cross/rules/uCrossTemps.h"

#include "core/uTools.h"
#include "model/uCompetitions.h"
#include "model/uInscriptionRecord.h"
#include "sports/cross/rules/uCrossInscription.h"

#include <climits>

qint64 crossTempsSecondes(TDateTime debut, TDateTime arrivee)
{
    if (debut.isNull() || arrivee.isNull() || arrivee.value <= debut.value)
        return -1;
    // Fractions are dropped: 754900 ms gives 754.
    const qint64 s = debut.toDateTime().msecsTo(arrivee.toDateTime()) / 1000;
    return s >= 0 ? s : -1;
}

QString crossTempsTexte(TDateTime debut, TDateTime arrivee)
{
    const qint64 s = crossTempsSecondes(debut, arrivee);
    return s >= 0 && s < INT_MAX ? formatSecondToChrono(int(s)) : QString();
}

QString crossTempsCourse(const rInscription &r, const TCompetitions &courses)
{
    const recCrossInscription &c = crossOf(r);
    // A state hides the time even if an arrival is stored.
    return c.etat != 0 ? QString()
                       : crossTempsTexte(courses.getDateDebut(r.competition.id, r.epreuve.id), c.date_heure_arrivee);
}
