/*
 * Decides from an entry's stored series result and the rounds mode whether a gymnast reaches a
 * round.
 */
#include "rules/rgGymnastique.h"

#include "core/uConstantes.h"
#include "model/uChampionnats.h"
#include "model/uInscriptions.h"

bool TRgGymnastique::estQualifiePourTour(const TInscription &inscription, int nNbQualifieParTour, int nTour,
                                         int nModeTour)
{
    if (nTour == EMPTY_INT_ID)
        return false;
    if (nModeTour == 0)
        return nTour == COMMON_TOUR_SERIE;
    if (nTour == COMMON_TOUR_SERIE)
        return true;
    if (nTour != COMMON_TOUR_FINALE)
        return nNbQualifieParTour <= 0;
    const recInscriptionTourValues &serie = inscription.data.tours.serie;
    // The limit is included: with 8 qualified, place 8 goes on and place 9 does not.
    if (serie.etat != PARTICIPANT_ETAT_NONE || serie.performance <= 0 || serie.place > nNbQualifieParTour)
        return false;
    // A score equal to the minimum is enough.
    return !igCurrentChampionnat.isGymnastiqueEliteHomme() ||
           serie.performance >= igCurrentChampionnat.getParamNoteMinimalePourFinale();
}
