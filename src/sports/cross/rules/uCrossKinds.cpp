#include "sports/cross/rules/uCrossKinds.h"

#include "core/uConstantes.h"
#include "core/uKindRegistry.h"
#include "model/uChampionnats.h"
#include "sports/cross/rules/rgCrossKindTables.h"

void registerCrossKinds()
{
    registerSportPlateforme({kf_Cross, QStringLiteral("Cross-country"), QStringLiteral("sport_cross_id"),
                             PARAM_SPORT_CROSS_ID, SPORTS_CROSS_ID_DEFAULT, 0, 1});
    // its place in the "sports" field above; its block of result codes here, with the names the
    // satellite results file has always given them
    registerResultatCodes(QStringLiteral("Cross-country"), 2, 9,
                          {{2, QStringLiteral("CROSS_DATE/HEURE ARRIVEE")},
                           {3, QStringLiteral("CROSS_RANG")},
                           {4, QStringLiteral("CROSS_ETAT")}});
    registerResultatFormes(QStringLiteral("Cross-country"), {{2, 2, rf_DateHeure}, {3, 5, rf_Entier}});
    const TKindBadge badge{0, QStringLiteral("CROSS"), 0x795548};
    // facts: events, bibs, relays, a relay's second attempt, points, sub-championships, programme
    registerKind({cs_Cross,
                  kf_Cross,
                  QStringLiteral("Cross-country"),
                  {0, ms_None, {}},
                  {false, true, true, false, false, false, false},
                  badge,
                  {}});
    // what the shared layers read of them: menus, sort words, parameter defaults
    registerCrossKindTables();
}

namespace {

// At start-up: the common rules and uploads, registered before any sport's
// registrar runs, find the kinds by their family.
[[maybe_unused]] const bool crossKindsRegistered = (registerCrossKinds(), true);

} // namespace

bool isCross(const TChampionnat &c)
{
    return c.getChampionnatSport() == cs_Cross;
}

bool isCrossEquipe(const TChampionnat &c)
{
    return isCross(c) && c.modeSport() == ms_Equipe;
}

bool isCompetitionRelaisCrossInclusif(const QString &sCompetitionLib)
{
    return sCompetitionLib.toUpper().contains(QLatin1String("INCLUSIF"));
}
