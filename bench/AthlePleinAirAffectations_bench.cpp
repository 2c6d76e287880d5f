// The heats and lanes of one outdoor round of 2,000 runners in one 100 m event.
#include "core/aResultats.h"
#include "sports/athletics/rules/rgAthletismePleinAirAffectations.h"

#include "BenchAffectations.h"
#include "sports/athletics/rules/uAthlePleinAirResultatCodes.h"

int main(int argc, char **argv)
{
    return benchAffectations<TRgAthletismePleinAirAffectations>(argc, argv,
                                                                {nullptr, "VITESSE",
                                                                 TYPE_RESULTAT_ATHLE_PLEIN_AIR_INT_QUALIF_SERIE,
                                                                 TYPE_RESULTAT_ATHLE_PLEIN_AIR_INT_QUALIF_COULOIR});
}
