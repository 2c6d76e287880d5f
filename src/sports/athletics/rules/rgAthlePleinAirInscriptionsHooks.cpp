/*
 * Answers which category a relay is scored under by asking the outdoor points tables, and installs
 * one shared, constant hook object for both the BM and CJ kinds, followed by the tables
 * themselves.
 */
#include "sports/athletics/rules/rgAthlePleinAirInscriptionsHooks.h"

#include "sports/athletics/rules/rgAthlePleinAirTables.h"
#include "sports/athletics/rules/uAthlePleinAirKinds.h"

QString TRgAthlePleinAirInscriptionsHooks::relaisCategorie(const TInscriptions &inscriptions, int nCompetitionId,
                                                           int nRelaisId, int nEquipeId, int nJourneeNumero,
                                                           int nEpreuveId) const
{
    // The arguments change order here; being integers, a swapped pair would still compile.
    return TRgAthlePleinAirCotationsTables::getCategoryRelais(inscriptions, nCompetitionId, nEpreuveId, nJourneeNumero,
                                                              nEquipeId, nRelaisId);
}

void registerAthlePleinAirCotationsRules(TSportHooks &hooks)
{
    hooks.inscriptions.set({cs_AthlePleinAir_BM, cs_AthlePleinAir_CJ},
                           std::make_shared<const TRgAthlePleinAirInscriptionsHooks>());
    registerAthlePleinAirCotationsTables(hooks);
}
