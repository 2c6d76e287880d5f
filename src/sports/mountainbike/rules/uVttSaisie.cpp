/*
 * Sets the bounds and the format of each kind of cell, and reads the cell of a trial gate. Time
 * limits are counted in hundredths, then tempsCode turns them into the code of the cell's own
 * format.
 */
#include "sports/mountainbike/rules/uVttSaisie.h"

namespace {

constexpr qint64 VTT_MINUTE = 60 * 100; // hundredths

} // namespace

TSaisieMarque vttSaisieSpeciale()
{
    // 30 minutes are 30 * 6000 = 180000 hundredths, which the minutes * 10000 + SSCC code writes
    // as 300000. The format given to tempsCode and to saisieTemps must be the same.
    return saisieTemps(tempsCode(30 * VTT_MINUTE, ct_MinutesCentiemes), QStringLiteral("la spéciale"),
                       ct_MinutesCentiemes);
}

TSaisieMarque vttSaisieCross()
{
    return saisieTemps(tempsCode(180 * VTT_MINUTE, ct_MinutesSecondes), QStringLiteral("le cross"), ct_MinutesSecondes);
}

TSaisieMarque vttSaisieEquipe()
{
    return saisieTemps(tempsCode(300 * VTT_MINUTE, ct_MinutesCentiemes), QStringLiteral("le temps d'une équipe"),
                       ct_MinutesCentiemes);
}

TSaisieMarque vttSaisiePenalite()
{
    return saisiePoints(0, 999, QStringLiteral("la pénalité du trial"));
}

TSaisieMarque vttSaisieOrdre()
{
    return saisieNombre(0, 9999, QStringLiteral("l'ordre de passage"));
}

TSaisieMarque vttSaisiePriorite()
{
    return saisieNombre(0, 999, QStringLiteral("la priorité d'ex aequo"));
}

TPorteLue vttLirePorte(const QString &sTexte)
{
    // A refused text also leaves franchie false, so refusee has to be tested first to tell it from
    // a gate not passed.
    TPorteLue r;
    const QString t = sTexte.trimmed();
    if (t.isEmpty() || t == QLatin1String("0"))
        return r;
    if (t.compare(QLatin1String("v"), Qt::CaseInsensitive) == 0 || t == QLatin1String("1")) {
        r.franchie = true;
        return r;
    }
    r.refusee = true;
    r.message = QStringLiteral("Valeur refusée : « %1 » n'est pas une porte franchie. Tapez V (ou 1) pour une porte "
                               "franchie, ou rien (ou 0) pour une porte manquée.")
                    .arg(t);
    return r;
}
