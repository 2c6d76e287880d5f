#include "sports/mountainbike/rules/uVttKinds.h"

#include "core/uConstantes.h"
#include "core/uKindRegistry.h"
#include "model/uChampionnats.h"
#include "sports/mountainbike/rules/rgVttKindTables.h"

void registerVttKinds()
{
    registerSportPlateforme({kf_Vtt, QStringLiteral("VTT"), QStringLiteral("sport_vtt_id"), PARAM_SPORT_VTT_ID,
                             SPORTS_VTT_ID_DEFAULT, SPORTS_VTT_ID_DEFAULT, 8});
    // its place in the "sports" field above; its block of result codes here, with the names the
    // satellite results file has always given them
    registerResultatCodes(QStringLiteral("VTT"), 140, 199,
                          {{140, QStringLiteral("VTT_INDIVIDUEL_TRIAL_Z1S1")},
                           {141, QStringLiteral("VTT_INDIVIDUEL_TRIAL_Z1S2")},
                           {142, QStringLiteral("VTT_INDIVIDUEL_TRIAL_Z1S3")},
                           {143, QStringLiteral("VTT_INDIVIDUEL_TRIAL_Z1S4")},
                           {144, QStringLiteral("VTT_INDIVIDUEL_TRIAL_Z1S5")},
                           {145, QStringLiteral("VTT_INDIVIDUEL_TRIAL_Z1S6")},
                           {150, QStringLiteral("VTT_INDIVIDUEL_TRIAL_Z2S1")},
                           {151, QStringLiteral("VTT_INDIVIDUEL_TRIAL_Z2S2")},
                           {152, QStringLiteral("VTT_INDIVIDUEL_TRIAL_Z2S3")},
                           {153, QStringLiteral("VTT_INDIVIDUEL_TRIAL_Z2S4")},
                           {154, QStringLiteral("VTT_INDIVIDUEL_TRIAL_Z2S5")},
                           {155, QStringLiteral("VTT_INDIVIDUEL_TRIAL_Z2S6")},
                           {156, QStringLiteral("VTT_INDIVIDUEL_TRIAL_ETAT")},
                           {157, QStringLiteral("VTT_INDIVIDUEL_TRIAL_PASSAGE")},
                           {160, QStringLiteral("VTT_INDIVIDUEL_SPECIALE_PERF")},
                           {162, QStringLiteral("VTT_INDIVIDUEL_SPECIALE_ETAT")},
                           {163, QStringLiteral("VTT_INDIVIDUEL_SPECIALE_PASSAGE")},
                           {170, QStringLiteral("VTT_INDIVIDUEL_CROSS_ECART_TEMPS")},
                           {171, QStringLiteral("VTT_INDIVIDUEL_CROSS_TEMPS")},
                           {172, QStringLiteral("VTT_INDIVIDUEL_CROSS_ETAT")},
                           {173, QStringLiteral("VTT_INDIVIDUEL_CROSS_PASSAGE")},
                           {174, QStringLiteral("VTT_INDIVIDUEL_POINTS_REFERENCE")},
                           {180, QStringLiteral("VTT_EQUIPE_PERFORMANCE")},
                           {181, QStringLiteral("VTT_EQUIPE_PERF_REFRERENCE")},
                           {182, QStringLiteral("VTT_EQUIPE_PASSAGE")}});
    registerResultatFormes(QStringLiteral("VTT"), {{140, 182, rf_Entier}});
    const TKindBadge equipe{7, QStringLiteral("VTT\nEQ"), 0x1b5e20};
    const TKindBadge individuel{6, QStringLiteral("VTT"), 0x2e7d32};
    // facts: events, bibs, relays, a relay's second attempt, points, sub-championships, programme; the states
    // their legends list: no one out of competition, and a team neither absent nor a non-starter
    registerKind({cs_Vtt_Equipe,
                  kf_Vtt,
                  QStringLiteral("VTT par équipe"),
                  {0, ms_Equipe, {}},
                  {true, true, false, false, false, true, true},
                  equipe,
                  {PARTICIPANT_ETAT_ABANDON, PARTICIPANT_ETAT_DISQUALIFIE}});
    registerKind({cs_Vtt_Individuel,
                  kf_Vtt,
                  QStringLiteral("VTT individuel"),
                  {0, ms_Individuel, {}},
                  {true, true, false, false, false, false, true},
                  individuel,
                  {PARTICIPANT_ETAT_ABANDON, PARTICIPANT_ETAT_ABSENT, PARTICIPANT_ETAT_DISQUALIFIE,
                   PARTICIPANT_ETAT_NON_PARTANT}});
    // what the shared layers read of them: menus, sort words, parameter defaults
    registerVttKindTables();
}

namespace {

// At start-up: the common rules and uploads, registered before any sport's
// registrar runs, find the kinds by their family.
[[maybe_unused]] const bool vttKindsRegistered = (registerVttKinds(), true);

} // namespace

bool isVttIndividuel(const TChampionnat &c)
{
    return c.getChampionnatSport() == cs_Vtt_Individuel;
}

bool isVttEquipe(const TChampionnat &c)
{
    return c.getChampionnatSport() == cs_Vtt_Equipe;
}
