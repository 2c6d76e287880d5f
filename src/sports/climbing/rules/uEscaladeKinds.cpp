#include "sports/climbing/rules/uEscaladeKinds.h"

#include "core/uConstantes.h"
#include "core/uKindRegistry.h"
#include "model/uChampionnats.h"
#include "sports/climbing/rules/rgEscaladeKindTables.h"

void registerEscaladeKinds()
{
    registerSportPlateforme({kf_Escalade, QStringLiteral("Escalade"), QStringLiteral("sport_escalade_id"),
                             PARAM_SPORT_ESCALADE_ID, SPORTS_ESCALADE_ID_DEFAULT, SPORTS_ESCALADE_ID_DEFAULT, 7});
    // its place in the "sports" field above; its block of result codes here
    registerResultatCodes(QStringLiteral("Escalade"), 130, 139);
    // the performances are a text of their own
    registerResultatFormes(QStringLiteral("Escalade"), {{131, 134, rf_Entier}});
    const TKindBadge badge{5, QStringLiteral("ESC"), 0x558b2f};
    // facts: events, bibs, relays, a relay's second attempt, points, sub-championships, programme
    registerKind({cs_Escalade,
                  kf_Escalade,
                  QStringLiteral("Escalade"),
                  {0, ms_None, {}},
                  {true, true, false, false, false, true, true},
                  badge,
                  {}});
    // what the shared layers read of them: menus, sort words, parameter defaults
    registerEscaladeKindTables();
}

namespace {

// At start-up: the common rules and uploads, registered before any sport's
// registrar runs, find the kinds by their family.
[[maybe_unused]] const bool escaladeKindsRegistered = (registerEscaladeKinds(), true);

} // namespace

bool isEscalade(const TChampionnat &c)
{
    return c.getChampionnatSport() == cs_Escalade;
}

bool isEscaladeNonMixte(const TChampionnat &c)
{
    return isEscalade(c) && c.typeSport() == ts_NonMixte;
}
