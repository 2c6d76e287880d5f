/*
 * Makes indoor athletics and the indoor triathlon known to the application's registries while the
 * program loads: a static initialiser at the end runs the one registering function. That function
 * registers two platform sports first, then the names and forms of their result codes, then three
 * kinds of championship, and last the tables the shared layers read. A sport and its kinds are
 * tied by the family value both carry, so indoor athletics has one kind and the triathlon family
 * has two.
 */
#include "sports/athletics_indoor/rules/uAthleIndoorKinds.h"

#include "core/uConstantes.h"
#include "core/uKindRegistry.h"
#include "model/uChampionnats.h"
#include "sports/athletics_indoor/rules/rgAthleIndoorKindTables.h"

// Runs during static initialisation, so what it uses must be ready by then. The setting names it
// passes are inline variables defined in the included header, ahead of the initialiser, and so are
// already built.
void registerAthleIndoorKinds()
{
    registerSportPlateforme({kf_AthleIndoor, QStringLiteral("Athlétisme en salle"),
                             QStringLiteral("sport_athle_indoor_id"), PARAM_SPORT_ATHLE_SALLE_ID,
                             SPORTS_ATHLE_INDOOR_ID_DEFAULT, 0, 3});
    registerSportPlateforme({kf_AthleIndoorTriathlon, QStringLiteral("Triathlon athlétique en salle"),
                             QStringLiteral("sport_athle_indoor_triathlon_id"), PARAM_SPORT_ATHLE_SALLE_TRIATHLON_ID,
                             SPORTS_ATHLE_INDOOR_TRIATHLON_ID_DEFAULT, 0, 4});
    // its place in the "sports" field above; its block of result codes here, with the names the
    // satellite results file has always given them
    registerResultatCodes(QStringLiteral("Athlétisme en salle"), 40, 49,
                          {{40, QStringLiteral("ATHLE_INDOOR_TRIA_QUALIF_PERFS")},
                           {41, QStringLiteral("ATHLE_INDOOR_TRIA_QUALIF_PLACE")},
                           {42, QStringLiteral("ATHLE_INDOOR_TRIA_QUALIF_ETAT")},
                           {43, QStringLiteral("ATHLE_INDOOR_TRIA_QUALIF_SERIE")},
                           {44, QStringLiteral("ATHLE_INDOOR_TRIA_QUALIF_COULOIR")},
                           {45, QStringLiteral("ATHLE_INDOOR_TRIA_QUALIF_REFERENCE")}});
    // The last digit has the same meaning in each round of this block: 53, 63 and 73 are the state
    // in qualification, final and semi-final. It does not carry over to the triathlon block, where
    // 41 is the place while 51 is the reference performance.
    registerResultatCodes(QStringLiteral("Athlétisme en salle"), 50, 79,
                          {{50, QStringLiteral("ATHLE_INDOOR_QUALIF_PERFS")},
                           {51, QStringLiteral("ATHLE_INDOOR_QUALIF_PERF_REF")},
                           {52, QStringLiteral("ATHLE_INDOOR_QUALIF_PLACE")},
                           {53, QStringLiteral("ATHLE_INDOOR_QUALIF_ETAT")},
                           {54, QStringLiteral("ATHLE_INDOOR_QUALIF_SERIE")},
                           {55, QStringLiteral("ATHLE_INDOOR_QUALIF_COULOIR")},
                           {60, QStringLiteral("ATHLE_INDOOR_FINALE_PERFS")},
                           {61, QStringLiteral("ATHLE_INDOOR_FINALE_PERF_REF")},
                           {62, QStringLiteral("ATHLE_INDOOR_FINALE_PLACE")},
                           {63, QStringLiteral("ATHLE_INDOOR_FINALE_ETAT")},
                           {64, QStringLiteral("ATHLE_INDOOR_FINALE_SERIE")},
                           {65, QStringLiteral("ATHLE_INDOOR_FINALE_COULOIR")},
                           {70, QStringLiteral("ATHLE_INDOOR_DEMI_PERFS")},
                           {71, QStringLiteral("ATHLE_INDOOR_DEMI_PERF_REF")},
                           {72, QStringLiteral("ATHLE_INDOOR_DEMI_PLACE")},
                           {73, QStringLiteral("ATHLE_INDOOR_DEMI_ETAT")},
                           {74, QStringLiteral("ATHLE_INDOOR_DEMI_SERIE")},
                           {75, QStringLiteral("ATHLE_INDOOR_DEMI_COULOIR")}});
    // The second span runs across the gaps between rounds, so 56 to 59 and 66 to 69 are declared
    // as integers too although they have no name.
    registerResultatFormes(QStringLiteral("Athlétisme en salle"), {{40, 45, rf_Entier}, {50, 75, rf_Entier}});
    const TKindBadge badge{2, QStringLiteral("ATH\nSALLE"), 0xe65100};
    // facts: events, bibs, relays, a relay's second attempt, points, sub-championships, programme
    registerKind({cs_AthleIndoor,
                  kf_AthleIndoor,
                  QStringLiteral("Athlétisme en salle"),
                  {0, ms_None, {}},
                  {true, true, false, false, true, true, true},
                  badge,
                  {}});
    // The two triathlon kinds share a family, so the type bit is what tells them apart; indoor
    // athletics passes 0 there. Their sixth fact is false: unlike indoor athletics, they have no
    // sub-championships.
    registerKind({cs_AthleIndoorTriathlon_CJ,
                  kf_AthleIndoorTriathlon,
                  QStringLiteral("Triathlon athlétique en salle CJ"),
                  {kindTypeBit(ts_CJ), ms_None, {}},
                  {true, true, false, false, true, false, true},
                  badge,
                  {}});
    // Same facts and badge as the CJ kind; a change to one of these two entries normally belongs
    // in the other.
    registerKind({cs_AthleIndoorTriathlon_BM,
                  kf_AthleIndoorTriathlon,
                  QStringLiteral("Triathlon athlétique en salle BM"),
                  {kindTypeBit(ts_BM), ms_None, {}},
                  {true, true, false, false, true, false, true},
                  badge,
                  {}});
    // what the shared layers read of them: menus, sort words, parameter defaults
    registerAthleIndoorKindTables();
}

namespace {

// At start-up: the common rules and uploads, registered before any sport's
// registrar runs, find the kinds by their family.
[[maybe_unused]] const bool athleIndoorKindsRegistered = (registerAthleIndoorKinds(), true);

} // namespace
