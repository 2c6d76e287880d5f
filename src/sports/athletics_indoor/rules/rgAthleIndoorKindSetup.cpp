#include "sports/athletics_indoor/rules/rgAthleIndoorKindSetup.h"

#include "core/aSousChampionnats.h"
#include "model/uKindSetup.h"
#include "sports/athletics/rules/rgAthleIndoor.h"
#include "sports/athletics_indoor/rules/uAthleIndoorKinds.h"

namespace {

QPair<int, QString> athleIndoorSousChampionnatEpreuve(const QString &sEpreuve)
{
    const recSousChampionnat s = TRgAthleIndoor::getSousChampionnat(sEpreuve);
    return {s.id, s.nom};
}

} // namespace

void registerAthleIndoorKindSetup()
{
    // each entry keeps its own sub-championship, whatever its team's
    TKindSetup setup;
    setup.participants.sousChampionnatSuitEquipe = false;
    TKindSetup indoor = setup;
    indoor.participants.sousChampionnatEpreuve = athleIndoorSousChampionnatEpreuve;
    registerKindSetup(cs_AthleIndoor, indoor);
    // the triathlon: a student is added to the chosen competition and day
    setup.participants.ajoutSurCompetitionEtJournee = true;
    registerKindSetup(cs_AthleIndoorTriathlon_CJ, setup);
    setup.participants.typeInscription = true;
    registerKindSetup(cs_AthleIndoorTriathlon_BM, setup);
}
