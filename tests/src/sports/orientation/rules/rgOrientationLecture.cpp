/*
 * Fills a runner's race record from the stored results and answers the common layers' questions
 * about it. codesTour gives the result codes that readKindValues passes to the shared reader; the
 * remaining methods look only at the record filled that way. Registration files one shared,
 * constant reader under the orienteering kind.
 */
#include "sports/orientation/rules/rgOrientationLecture.h"

#include "model/uSportHooks.h"
#include "rules/rgListHeaderInput.h"
#include "sports/orientation/rules/uOrientationInscription.h"
#include "sports/orientation/rules/uOrientationKinds.h"
#include "sports/orientation/rules/uOrientationResultatCodes.h"

#include <memory>

TCodesTour TOrientationLecture::codesTour(int nTour) const
{
    // Another round gets a default set of codes, so the race's codes are not offered twice.
    if (nTour != TOUR_SERIE)
        return {};
    TCodesTour c;
    c.performance = TYPE_RESULTAT_ORIENTATION_TEMPS;
    c.place = TYPE_RESULTAT_ORIENTATION_PLACE;
    c.etat = TYPE_RESULTAT_ORIENTATION_ETAT;
    c.exaequo_priorite = TYPE_RESULTAT_ORIENTATION_PRIORITE;
    return c;
}

void TOrientationLecture::readKindValues(const TInscriptionLecture &, const TLecteurResultats &v, rInscription &r) const
{
    readTour(v, orientationOf(r).course, codesTour(TOUR_SERIE));
}

TEtatsInscription TOrientationLecture::etatsInscription(const rInscription &r) const
{
    return {r.identifiant, {orientationOf(r).course.etat}};
}

std::vector<int> TOrientationLecture::valeursTours(const rInscription &r) const
{
    const recInscriptionTourValues &c = orientationOf(r).course;
    return {c.place, c.exaequo_priorite, c.performance, c.etat};
}

QString TOrientationLecture::incompletude(const rInscription &r) const
{
    const recInscriptionTourValues &c = orientationOf(r).course;
    // A state accounts for a missing time, so only an active runner with state 0 and no time is
    // incomplete. The text starts with a comma because it continues a sentence.
    if (r.flag_actif == 0 || c.etat != 0 || c.performance > 0)
        return {};
    return QStringLiteral(", pas de temps ou d'état");
}

void registerOrientationLecture(TSportHooks &hooks)
{
    hooks.lectures.set(cs_Orientation, std::make_shared<const TOrientationLecture>());
}
