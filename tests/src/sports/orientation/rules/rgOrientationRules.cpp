/*
 * Answers the common layers' questions about a race from the runner's own record: who still lacks
 * a time, how to rank, which values a round holds and how a time is written. The object keeps no
 * state, so one shared instance serves all callers once it is registered.
 */
#include "sports/orientation/rules/rgOrientationRules.h"

#include "model/uInscriptions.h"
#include "model/uSportHooks.h"
#include "rules/rgInscriptionsPerfsFilled.h"
#include "sports/orientation/rules/uOrientationInscription.h"
#include "sports/orientation/rules/uOrientationKinds.h"

#include <memory>

bool TOrientationRules::perfsFilled(TInscriptions &l, int nCompetitionId, int nEpreuveId,
                                    recCompletelyPerformanceFilled &r, QStringList &feedback) const
{
    // Done once before the loop, because the runners found missing are then recorded in the same
    // result.
    perfsFilledInitialise(r);
    for (int i = 0; i < l.count(); ++i) {
        const TInscription &e = *l.item(i);
        const rInscription &d = e.data;
        const recInscriptionTourValues &c = orientationOf(d).course;
        // Skips other races, inactive runners, and those who already have a state or a time; what
        // remains is missing.
        if (d.competition.id != nCompetitionId || d.epreuve.id != nEpreuveId || !perfsFilledIsActive(d) ||
            c.etat != 0 || c.performance > 0)
            continue;
        perfsFilledMissing(r.serie, feedback, e, QStringLiteral("Course"));
    }
    // True does not mean that the times are complete: the missing runners are reported through r
    // and feedback.
    return true;
}

TClassementProfil TOrientationRules::classementProfil() const
{
    TClassementProfil p;
    p.rangParPerformance = true;
    return p;
}

TTourValues TOrientationRules::tourValues(const rInscription &r, int nTour) const
{
    TTourValues v;
    // The race is round 1; another round number gets default values rather than a copy of the
    // race.
    if (nTour != 1)
        return v;
    const recInscriptionTourValues &c = orientationOf(r).course;
    v.place = c.place;
    v.priorite = c.exaequo_priorite;
    v.perf = c.performance;
    v.etat = c.etat;
    return v;
}

QString TOrientationRules::performanceText(const rInscription &r, int nPerf, const QString &) const
{
    // The time written is nPerf, not the one in the record, so a caller can format a value that is
    // not stored.
    return marque(r).texte(nPerf, emc_Screen);
}

void registerOrientationRules(TSportHooks &hooks)
{
    hooks.rules.set(cs_Orientation, std::make_shared<const TOrientationRules>());
}
