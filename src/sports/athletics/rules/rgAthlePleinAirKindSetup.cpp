/*
 * Fills in one set-up record for the outdoor kinds and registers it twice, with a different
 * automatic-team mode for BM and for CJ. It also gives the competitions list the function that
 * deletes a round's results.
 */
#include "sports/athletics/rules/rgAthlePleinAirKindSetup.h"

#include "core/uConstantes.h"
#include "model/uKindSetup.h"
#include "sports/athletics/rules/rgAthlePleinAir.h"
#include "sports/athletics/rules/uAthlePleinAirKinds.h"

namespace {

// The flag leaves two cases: anything but the final is treated as the semi-final, so the series
// cannot be deleted through here.
void athlePleinAirSupprimerResultatsTour(const QString &sStructureNumec, int nEpreuveId, int nCompetitionId,
                                         bool bFinale)
{
    if (bFinale)
        TRgAthlePleinAir::clearFullResultats_Finale(EMPTY_VALUE, sStructureNumec, nEpreuveId, nCompetitionId);
    else
        TRgAthlePleinAir::clearFullResultats_Demi(EMPTY_VALUE, sStructureNumec, nEpreuveId, nCompetitionId);
}

} // namespace

void registerAthlePleinAirKindSetup()
{
    TKindSetup setup;
    TKindParticipants &p = setup.participants;
    p.equipesVerifiees = true;
    p.sousChampionnatsParCompetition = true;
    p.sousChampionnatsFixes = {{SS_CHP_ATHLE_PLEIN_AIR_CRITERIUM, QStringLiteral("Criterium")},
                               {SS_CHP_ATHLE_PLEIN_AIR_CHALLENGE, QStringLiteral("Challenge")}};
    // each entry keeps the sub-championship of its own competition
    p.sousChampionnatSuitEquipe = false;
    setup.competitions.supprimerResultatsTour = athlePleinAirSupprimerResultatsTour;
    // p refers into setup, so this assignment changes the record registered next; the mode must be
    // set before each registration.
    p.equipesAuto = eqa_Resultats;
    registerKindSetup(cs_AthlePleinAir_BM, setup);
    // CJ: the Critérium and the challenges apart
    p.equipesAuto = eqa_ResultatsChallenges;
    registerKindSetup(cs_AthlePleinAir_CJ, setup);
}
