#pragma once
// What outdoor athletics answers to the entry load: the category a relay is
// scored under, from its members.

#include "rules/rgInscriptionsHooks.h"

class TRgAthlePleinAirInscriptionsHooks : public TRgInscriptionsHooks {
public:
    QString athleRelaisCategorie(const TInscriptions &inscriptions, int nCompetitionId, int nRelaisId, int nEquipeId,
                                 int nJourneeNumero, int nEpreuveId) const override;
};

// The outdoor hooks of the BM and CJ kinds, and the outdoor points tables
// as the common rules' and the points-table store's.
void registerAthlePleinAirCotationsRules(TSportHooks &hooks);
