/*
 * Declares swimming to the shared registries and tells which swimming kind a championship is. The
 * registration gives the platform sport, the result codes with their format, then the four kinds,
 * and it runs once at start-up through the constant initialised below it. The tests that follow
 * use two different keys: the kind a championship is classified as, or the platform's sport
 * identifier it carries. The second also recognises a championship whose type matches none of the
 * kinds.
 */
#include "sports/swimming/rules/uNatationKinds.h"

#include "core/uConstantes.h"
#include "core/uKindRegistry.h"
#include "core/uUtilisateurs.h"
#include "model/uChampionnats.h"
#include "sports/swimming/rules/rgNatationKindTables.h"

// The four kinds share one family and differ by the type bit that selects them and by their facts.
// A new kind needs its own cs_ value and type bit here, and its teams and relays registered in
// registerNatationKindEquipes.
void registerNatationKinds()
{
    registerSportPlateforme({kf_Natation, QStringLiteral("Natation"), QStringLiteral("sport_natation_id"),
                             PARAM_SPORT_NATATION_ID, SPORTS_NATATION_ID_DEFAULT, 0, 2});
    // its place in the "sports" field above; its block of result codes here, with the names the
    // satellite results file has always given them
    registerResultatCodes(
        QStringLiteral("Natation"), 10, 39,
        {{10, QStringLiteral("NATATION_SERIE_LIGNE")},         {11, QStringLiteral("NATATION_SERIE_SERIE")},
         {12, QStringLiteral("NATATION_SERIE_PERFS")},         {13, QStringLiteral("NATATION_SERIE_PLACE")},
         {14, QStringLiteral("NATATION_SERIE_ETAT")},          {15, QStringLiteral("NATATION_SERIE_ETAT_MOTIF")},
         {16, QStringLiteral("NATATION_SERIE_LIGNE_2")},       {17, QStringLiteral("NATATION_SERIE_SERIE_2")},
         {18, QStringLiteral("NATATION_SERIE_PERFS_2")},       {20, QStringLiteral("NATATION_FINALE_A_LIGNE")},
         {21, QStringLiteral("NATATION_FINALE_A_SERIE")},      {22, QStringLiteral("NATATION_FINALE_A_PERFS")},
         {23, QStringLiteral("NATATION_FINALE_A_PLACE")},      {24, QStringLiteral("NATATION_FINALE_A_ETAT")},
         {25, QStringLiteral("NATATION_FINALE_A_ETAT_MOTIF")}, {26, QStringLiteral("NATATION_SERIE_ETAT_2")},
         {27, QStringLiteral("NATATION_SERIE_ETAT_MOTIF_2")},  {30, QStringLiteral("NATATION_FINALE_B_LIGNE")},
         {31, QStringLiteral("NATATION_FINALE_B_SERIE")},      {32, QStringLiteral("NATATION_FINALE_B_PERFS")},
         {33, QStringLiteral("NATATION_FINALE_B_PLACE")},      {34, QStringLiteral("NATATION_FINALE_B_ETAT")},
         {35, QStringLiteral("NATATION_REFERENCE_PERFS")},     {36, QStringLiteral("NATATION_REFERENCE_PLACE")},
         {37, QStringLiteral("NATATION_FINALE_B_ETAT_MOTIF")}});
    // One integer format spans 10 to 37 and so covers every code named above. Within that span 19,
    // 28 and 29 have no name; 38 and 39 belong to the block but get neither name nor format.
    registerResultatFormes(QStringLiteral("Natation"), {{10, 37, rf_Entier}});
    // The same badge goes to all four kinds, so a change here shows on each of them.
    const TKindBadge badge{1, QStringLiteral("NAT"), 0x0096d6};
    // facts: events, bibs, relays, a relay's second attempt, points, sub-championships, programme
    registerKind({cs_Natation,
                  kf_Natation,
                  QStringLiteral("Natation"),
                  {kindTypeBit(ts_None), ms_None, {}},
                  {false, false, true, false, false, false, true},
                  badge,
                  {}});
    // Gains events and points over the plain kind, which has only relays and the programme.
    registerKind({cs_NatationCriterium,
                  kf_Natation,
                  QStringLiteral("Natation Critérium"),
                  {kindTypeBit(ts_Criterium), ms_None, {}},
                  {true, false, true, false, true, false, true},
                  badge,
                  {}});
    // The only one of the four with a relay's second attempt; it also has sub-championships, as
    // Elite does.
    registerKind({cs_NatationPromotionnel,
                  kf_Natation,
                  QStringLiteral("Natation Promotionnel"),
                  {kindTypeBit(ts_Promotionnel), ms_None, {}},
                  {true, false, true, true, true, true, true},
                  badge,
                  {}});
    // Same facts as Promotionnel, except that a relay has no second attempt.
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

// True for the plain kind alone: a Critérium, Promotionnel or Elite championship gives false. To
// accept the whole family use isNatationKind, or isChampionnatNatation when the type must not
// matter.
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

// Compares platform identifiers and ignores the type. The test on id > 0 keeps a championship
// without a sport from matching a user identifier that is also 0. With the identifier at its
// default of 58, sport 58 gives true and sport 0 gives false.
bool isChampionnatNatation(const TChampionnat &c)
{
    const int id = c.data.sport.identifiant;
    return id > 0 && id == igUtilisateur.data.sport_identifiants.of(kf_Natation);
}

// Asks for the family instead of comparing with the four values, so the list of kinds is not
// repeated here.
bool isNatationKind(eChampionnatSports kind)
{
    return kindFamily(kind) == kf_Natation;
}
