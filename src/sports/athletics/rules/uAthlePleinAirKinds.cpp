#include "sports/athletics/rules/uAthlePleinAirKinds.h"

#include "core/uConstantes.h"
#include "core/uKindRegistry.h"
#include "model/uChampionnats.h"
#include "sports/athletics/rules/rgAthlePleinAirKindTables.h"

void registerAthlePleinAirKinds()
{
    registerSportPlateforme({kf_AthlePleinAir, QStringLiteral("Athlétisme"), QStringLiteral("sport_athle_plein_air_id"),
                             PARAM_SPORT_ATHLE_PLEIN_AIR_ID, SPORTS_ATHLE_PLEIN_AIR_ID_DEFAULT,
                             SPORTS_ATHLE_PLEIN_AIR_ID_DEFAULT, 5});
    // its place in the "sports" field above; its block of result codes here
    registerResultatCodes(QStringLiteral("Athlétisme"), 100, 129);
    registerResultatFormes(QStringLiteral("Athlétisme"), {{100, 129, rf_Entier}});
    const TKindBadge badge{4, QStringLiteral("ATH"), 0xd84315};
    // facts: events, bibs, relays, a relay's second attempt, points, sub-championships, programme
    registerKind({cs_AthlePleinAir_CJ,
                  kf_AthlePleinAir,
                  QStringLiteral("Athlétisme CJ"),
                  {kindTypeBit(ts_CJ), ms_None, {}},
                  {true, true, true, true, true, true, true},
                  badge,
                  {}});
    registerKind({cs_AthlePleinAir_BM,
                  kf_AthlePleinAir,
                  QStringLiteral("Athlétisme BM"),
                  {kindTypeBit(ts_BM), ms_None, {}},
                  {true, true, true, true, true, true, true},
                  badge,
                  {}});
    // what the shared layers read of them: menus, sort words, parameter defaults
    registerAthlePleinAirKindTables();
}

namespace {

// At start-up: the common rules and uploads, registered before any sport's
// registrar runs, find the kinds by their family.
[[maybe_unused]] const bool athlePleinAirKindsRegistered = (registerAthlePleinAirKinds(), true);

} // namespace

bool isAthlePleinAir(const TChampionnat &c)
{
    return kindFamily(c.getChampionnatSport()) == kf_AthlePleinAir;
}

bool isAthlePleinAir_CJ(const TChampionnat &c)
{
    return c.getChampionnatSport() == cs_AthlePleinAir_CJ;
}

bool isAthlePleinAir_BM(const TChampionnat &c)
{
    return c.getChampionnatSport() == cs_AthlePleinAir_BM;
}
