/*
 * Links the common grid to the runner's race record: values are copied from the record into a row,
 * and an edited value is written back to the record.
 */
#include "sports/orientation/rules/rgOrientationSaisie.h"

#include "model/uInscriptions.h"
#include "model/uMarque.h"
#include "sports/orientation/rules/rgOrientationLecture.h"
#include "sports/orientation/rules/uOrientationInscription.h"

void TRgOrientationSaisie::fillData_DonneesTour(rInscriptionInput &row, const TInscription &inscription)
{
    // This is a copy: changing the row leaves the entry as it was until the update method below
    // runs.
    row.tour = orientationOf(inscription.data).course;
}

int TRgOrientationSaisie::vstListeEdited_UpdateValueInscription(enumInputUpdateType updateType, int nValue,
                                                                TInscription &inscription)
{
    // Uses the reader's own codes, so a time is saved under the code it is later read from.
    return vstListeEdited_UpdateValueInscriptionType(updateType, orientationOf(inscription.data).course,
                                                     TOrientationLecture().codesTour(TOUR_SERIE), nValue);
}

QString TRgOrientationSaisie::vstListeGetText_formated(int, int nValue)
{
    // The column is ignored, as the time is the only one open to editing.
    return TMarque{nm_Temps, false}.texte(nValue);
}
