/*
 * Registers what the shared print and programme code needs for indoor athletics and the two indoor
 * triathlon kinds. One settings object is reused from kind to kind, so each registration also
 * carries the values set before it.
 */
#include "sports/athletics_indoor/rules/rgAthleIndoorKindImpressions.h"

#include "rules/uKindImpressions.h"
#include "rules/uProgrammePrevisionnel.h"
#include "sports/athletics/rules/rgAthleIndoor.h"
#include "sports/athletics/rules/rgAthlePleinAirKindImpressions.h"
#include "sports/athletics_indoor/rules/uAthleIndoorKinds.h"

void registerAthleIndoorKindImpressions()
{
    TKindImpressions impressions;
    impressions.typePerformance = TRgAthleIndoor::getTypePerformance;
    impressions.suffixeEnTete = [] { return athleSuffixeChronometrie(true); };
    // Never reset below, so the triathlon kinds are registered with it too.
    impressions.dossards.logosSponsors = true;
    registerKindImpressions(cs_AthleIndoor, impressions);
    impressions.typePerformance = TRgAthleIndoorTriathlon::getTypePerformance;
    impressions.suffixeEnTete = [] { return athleSuffixeChronometrie(false); };
    registerKindImpressions(cs_AthleIndoorTriathlon_CJ, impressions);
    // the young ones' events are imported with their records only
    impressions.importRecordsSeuls = true;
    // The flag is set after the CJ registration; moved above it, it would apply to CJ as well.
    registerKindImpressions(cs_AthleIndoorTriathlon_BM, impressions);

    TKindProgramme programme;
    programme.parSerie = true;
    programme.groupes = [](const recPPCompetition &c) { return !TRgAthleIndoor::isEpreuveCourses(c.epreuve.libelle); };
    registerKindProgramme(cs_AthleIndoor, programme);
    // parSerie stays true from above. Here the running events are told by the competition's
    // groups, not by the event label.
    programme.groupes = [](const recPPCompetition &c) {
        return !TRgAthleIndoorTriathlon::isGroupeCourses(c.competition.groupes);
    };
    for (const eChampionnatSports kind : {cs_AthleIndoorTriathlon_CJ, cs_AthleIndoorTriathlon_BM})
        registerKindProgramme(kind, programme);
}
