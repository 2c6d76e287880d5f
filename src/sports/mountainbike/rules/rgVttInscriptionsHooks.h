#pragma once
// What mountain bike answers to the entry load (the places of the riders of
// each competition and event, the girls' reduction of team times and the team
// places) and to the press (both kinds' rows).

#include "rules/rgInscriptionsHooks.h"
#include "sports/mountainbike/rules/uVttKinds.h"

class TRgVttInscriptionsHooks : public TRgInscriptionsHooks {
public:
    TPlacesCalculation placesCalculation(const TInscriptions &inscriptions) const override;
    TEquipeBonification equipeBonification(const TInscriptions &inscriptions) const override;
    void calculateEquipePlacesAndPoints(int nCompetitionId, int nEpreuveId,
                                        const QVector<TInscription *> &inscriptions) const override;
};

// The entry hooks and press rows of cs_Vtt_Individuel and cs_Vtt_Equipe.
void registerVttRules(TSportHooks &hooks);
