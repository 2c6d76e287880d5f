#include "sports/swimming/rules/uNatationKinds.h"

#include "core/uConstantes.h"
#include "core/uKindRegistry.h"
#include "core/uUtilisateurs.h"
#include "model/uChampionnats.h"
#include "sports/swimming/rules/rgNatationKindTables.h"

void registerNatationKinds()
{
    registerSportPlateforme({kf_Natation, QStringLiteral("Natation"), QStringLiteral("sport_natation_id"),
                             PARAM_SPORT_NATATION_ID, SPORTS_NATATION_ID_DEFAULT, 0, 2});
    // its place in the "sports" field above; its block of result codes here
    registerResultatCodes(QStringLiteral("Natation"), 10, 39);
    const TKindBadge badge{1, QStringLiteral("NAT"), 0x0096d6};
    // facts: events, bibs, relays, a relay's second attempt, points, sub-championships, programme
    registerKind({cs_Natation,
                  kf_Natation,
                  QStringLiteral("Natation"),
                  {kindTypeBit(ts_None), ms_None, {}},
                  {false, false, true, false, false, false, true},
                  badge,
                  {}});
    registerKind({cs_NatationCriterium,
                  kf_Natation,
                  QStringLiteral("Natation Critérium"),
                  {kindTypeBit(ts_Criterium), ms_None, {}},
                  {true, false, true, false, true, false, true},
                  badge,
                  {}});
    registerKind({cs_NatationPromotionnel,
                  kf_Natation,
                  QStringLiteral("Natation Promotionnel"),
                  {kindTypeBit(ts_Promotionnel), ms_None, {}},
                  {true, false, true, true, true, true, true},
                  badge,
                  {}});
    registerKind({cs_NatationElite,
                  kf_Natation,
                  QStringLiteral("Natation Elite"),
                  {kindTypeBit(ts_Elite), ms_None, {}},
                  {true, false, true, false, true, true, true},
                  badge,
                  {}});
    // what the shared layers read of them: menus, sort words, parameter defaults
    registerNatationKindTables();
}

namespace {

// At start-up: the common rules and uploads, registered before any sport's
// registrar runs, find the kinds by their family.
[[maybe_unused]] const bool natationKindsRegistered = (registerNatationKinds(), true);

} // namespace

bool isNatation(const TChampionnat &c)
{
    return c.getChampionnatSport() == cs_Natation;
}

bool isNatationCriterium(const TChampionnat &c)
{
    return c.getChampionnatSport() == cs_NatationCriterium;
}

bool isNatationPromotionnel(const TChampionnat &c)
{
    return c.getChampionnatSport() == cs_NatationPromotionnel;
}

bool isNatationElite(const TChampionnat &c)
{
    return c.getChampionnatSport() == cs_NatationElite;
}

bool isChampionnatNatation(const TChampionnat &c)
{
    const int id = c.data.sport.identifiant;
    return id > 0 && id == igUtilisateur.data.sport_identifiants.of(kf_Natation);
}

bool isNatationKind(eChampionnatSports kind)
{
    return kindFamily(kind) == kf_Natation;
}
