/*
 * Reports the runners of an event whose result is still missing, day by day and entry by entry,
 * and passes that check to the shared completeness rules as cross-country's rule object, which
 * also refuses the ranking print.
 */
#include "sports/cross/rules/rgCrossRules.h"

#include "model/uInscriptions.h"
#include "model/uSportHooks.h"
#include "rules/rgInscriptionsPerfsFilled.h"
#include "sports/cross/rules/uCrossInscription.h"
#include "sports/cross/rules/uCrossKinds.h"

void cross_isCompletelyFilled(TInscriptions &l, int nCompetitionId, int nEpreuveId, recCompletelyPerformanceFilled &r,
                              QStringList &feedback)
{
    perfsFilledInitialise(r);
    perfsFilledForEachJournee(nCompetitionId, nEpreuveId, feedback, [&](int nJournee) {
        perfsFilledForEachInscription(l, nCompetitionId, nEpreuveId, nJournee, [&](TInscription &inscription) {
            const rInscription &e = inscription.data;
            // A state or an arrival is enough: a runner who abandoned is complete without a time,
            // and only state 0 with no arrival is reported.
            if (crossOf(e).etat == 0 && crossOf(e).date_heure_arrivee.isNull())
                perfsFilledMissing(r.serie, feedback, inscription, QString());
        });
    });
}

namespace {

class TRgCrossRules : public TRgPerfsFilledRules {
public:
    TRgCrossRules() : TRgPerfsFilledRules(cross_isCompletelyFilled) {}
    TClassementProfil classementProfil() const override
    {
        TClassementProfil p;
        p.refus = QStringLiteral("Impression non gérée pour le CROSS");
        return p;
    }
};

} // namespace

void registerCrossSportRules(TSportHooks &hooks)
{
    hooks.rules.set(cs_Cross, std::make_shared<const TRgCrossRules>());
}
