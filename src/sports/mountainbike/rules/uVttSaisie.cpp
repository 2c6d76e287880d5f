#include "sports/mountainbike/rules/uVttSaisie.h"

namespace {

constexpr qint64 VTT_MINUTE = 60 * 100; // hundredths

} // namespace

TSaisieMarque vttSaisieSpeciale()
{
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
