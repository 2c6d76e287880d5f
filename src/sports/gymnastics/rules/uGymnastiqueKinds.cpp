/*
 * Declares gymnastics to the shared registries and answers which of its kinds the current
 * championship is. The registration gives the platform's sport, the result codes and then the
 * kinds, each with the type bits or title text that select it. It runs once during static
 * initialisation, through the constant below it, and again when registerSportGymnastique is
 * called. The is... functions keep no state: each converts the current championship afresh and
 * compares the kind or its family.
 */
#include "sports/gymnastics/rules/uGymnastiqueKinds.h"

#include "core/uConstantes.h"
#include "core/uKindRegistry.h"
#include "model/uChampionnats.h"
#include "sports/gymnastics/rules/rgGymnastiqueKindTables.h"

// Called twice in one run of the program, so whatever is added here has to bear being registered a
// second time with the same values.
void registerGymnastiqueKinds()
{
    // Ties the family to its sport on the platform: the workstation setting is named first, then
    // the identifier 31 that stands in for it.
    registerSportPlateforme({kf_Gymnastique, QStringLiteral("Gymnastique"), QStringLiteral("sport_gymnastique_id"),
                             PARAM_SPORT_GYMNASTIQUE_ID, SPORTS_GYMNASTIQUE_ID_DEFAULT, 0, 6});
    // its place in the "sports" field above; its block of result codes here, with the names the
    // satellite results file has always given them
    registerResultatCodes(QStringLiteral("Gymnastique"), 80, 99,
                          {{80, QStringLiteral("GYMNASTIQUE_QUALIF_PERFS")},
                           {81, QStringLiteral("GYMNASTIQUE_QUALIF_PERF_REF")},
                           {82, QStringLiteral("GYMNASTIQUE_QUALIF_PLACE")},
                           {83, QStringLiteral("GYMNASTIQUE_QUALIF_ETAT")},
                           {84, QStringLiteral("GYMNASTIQUE_QUALIF_ORDRE_PASSAGE")},
                           {85, QStringLiteral("GYMNASTIQUE_INT_QUALIF_GROUPE")},
                           {90, QStringLiteral("GYMNASTIQUE_FINALE_PERFS")},
                           {91, QStringLiteral("GYMNASTIQUE_FINALE_PERF_REF")},
                           {92, QStringLiteral("GYMNASTIQUE_FINALE_PLACE")},
                           {93, QStringLiteral("GYMNASTIQUE_FINALE_ETAT")},
                           {94, QStringLiteral("GYMNASTIQUE_FINALE_ORDRE_PASSAGE")}});
    // One range covers the qualification and the final codes, so 86 to 89 are declared integers
    // too although they have no name above. A code named beyond 94 would need this range widened,
    // within the block that ends at 99.
    registerResultatFormes(QStringLiteral("Gymnastique"), {{80, 94, rf_Entier}});
    // The six kinds share this badge. The high-school kind, registered first, has no type bit (0)
    // and is selected by its title text.
    const TKindBadge badge{3, QStringLiteral("GYM"), 0x8e24aa};
    // facts: events, bibs, relays, a relay's second attempt, points, sub-championships, programme
    registerKind({cs_GymnastiquePromotionelLycee,
                  kf_Gymnastique,
                  QStringLiteral("Gymnastique Promotionnel lycée"),
                  {0, ms_None, QStringLiteral("CJ GYM PROMO")},
                  {true, false, false, false, false, false, false},
                  badge,
                  {}});
    // From here on a kind is selected by its type bits and has no title text. These come after the
    // high-school kind because the order of registration is the order of classification: a title
    // must be able to win over the type.
    registerKind({cs_GymnastiqueElite,
                  kf_Gymnastique,
                  QStringLiteral("Gymnastique Elite femme"),
                  {kindTypeBit(ts_EliteFemme), ms_None, {}},
                  {true, false, false, false, false, false, false},
                  badge,
                  {}});
    registerKind({cs_GymnastiqueEliteHomme,
                  kf_Gymnastique,
                  QStringLiteral("Gymnastique Elite homme"),
                  {kindTypeBit(ts_EliteHomme), ms_None, {}},
                  {true, false, false, false, false, false, false},
                  badge,
                  {}});
    registerKind({cs_GymnastiquePromotionelHomme,
                  kf_Gymnastique,
                  QStringLiteral("Gymnastique Promotionnel homme"),
                  {kindTypeBit(ts_PromotionnelHomme), ms_None, {}},
                  {true, false, false, false, false, false, false},
                  badge,
                  {}});
    registerKind({cs_GymnastiquePromotionelFemme,
                  kf_Gymnastique,
                  QStringLiteral("Gymnastique Promotionnel femme"),
                  {kindTypeBit(ts_PromotionnelFemme), ms_None, {}},
                  {true, false, false, false, false, false, false},
                  badge,
                  {}});
    // Two type bits are joined here, so a championship of the plain promotional type is classified
    // as mixed, just as one of the mixed promotional type is.
    registerKind({cs_GymnastiquePromotionelMixte,
                  kf_Gymnastique,
                  QStringLiteral("Gymnastique Promotionnel mixte"),
                  {kindTypeBit(ts_PromotionnelMixte) | kindTypeBit(ts_Promotionnel), ms_None, {}},
                  {true, false, false, false, false, false, false},
                  badge,
                  {}});
    // what the shared layers read of them: menus, sort words, parameter defaults
    registerGymnastiqueKindTables();
}

namespace {

// At start-up: the common rules and uploads, registered before any sport's
// registrar runs, find the kinds by their family.
[[maybe_unused]] const bool gymnastiqueKindsRegistered = (registerGymnastiqueKinds(), true);

} // namespace

// Tests the family and not a list of kinds, so a kind added to kf_Gymnastique is included without
// a change here.
bool isGymnastique()
{
    return kindFamily(convertCurrentChampionnatSportToEnum()) == kf_Gymnastique;
}

bool isGymnastiqueEliteFemme()
{
    return convertCurrentChampionnatSportToEnum() == cs_GymnastiqueElite;
}

bool isGymnastiqueEliteHomme()
{
    return convertCurrentChampionnatSportToEnum() == cs_GymnastiqueEliteHomme;
}

bool isGymnastiquePromotionnelHomme()
{
    return convertCurrentChampionnatSportToEnum() == cs_GymnastiquePromotionelHomme;
}

bool isGymnastiquePromotionnelFemme()
{
    return convertCurrentChampionnatSportToEnum() == cs_GymnastiquePromotionelFemme;
}

// Also true for the plain promotional type, whose bit is registered with this kind.
bool isGymnastiquePromotionnelMixte()
{
    return convertCurrentChampionnatSportToEnum() == cs_GymnastiquePromotionelMixte;
}

// Depends on the championship's title, since this kind is registered without a type bit.
bool isGymnastiquePromotionnelLycee()
{
    return convertCurrentChampionnatSportToEnum() == cs_GymnastiquePromotionelLycee;
}

// The mixed promotional kind is left out although it is promotional too: it has its own input and
// configuration windows.
bool isGymnastiquePromotionnelHommeEtFemme()
{
    // Converted once and compared three times, so the three tests speak of the same kind.
    const eChampionnatSports kind = convertCurrentChampionnatSportToEnum();
    return kind == cs_GymnastiquePromotionelHomme || kind == cs_GymnastiquePromotionelFemme ||
           kind == cs_GymnastiquePromotionelLycee;
}
