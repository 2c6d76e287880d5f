// The heats and lanes of one indoor round of 2,000 runners in one 60 m, on 8 lanes.
#include "core/aResultats.h"
#include "sports/athletics_indoor/rules/rgAthletismeIndoorAffectations.h"

#include "BenchAffectations.h"
#include "sports/athletics/rules/uAthleIndoorResultatCodes.h"

int main(int argc, char **argv)
{
    return benchAffectations<TRgAthletismeIndoorAffectations>(argc, argv,
                                                              {"60M", "GROUPE I",
                                                               TYPE_RESULTAT_ATHLE_INDOOR_INT_QUALIF_SERIE,
                                                               TYPE_RESULTAT_ATHLE_INDOOR_INT_QUALIF_COULOIR});
}
