/*
 * Plugs the gymnastics kinds into the hooks table: press rows, completeness check, score text and
 * re-ranking. A factory turns a kind into its results calculator; the press callback builds one on
 * each call, computes the results from the entries, then hands them to the press. The completeness
 * check does not use the calculators: it walks the days and entries of one apparatus and looks at
 * states and scores directly. Re-ranking goes through the same grid class as typed scores.
 */
#include "sports/gymnastics/rules/rgGymnastiqueRules.h"

#include "core/aChampionnatsParametres.h"
#include "model/uChampionnats.h"
#include "model/uInscriptions.h"
#include "model/uSportHooks.h"
#include "rules/rgInscriptionsPerfsFilled.h"
#include "rules/uPresse.h"
#include "rules/uReclassementGrille.h"
#include "sports/gymnastics/rules/rgGymnastique.h"
#include "sports/gymnastics/rules/rgGymnastiqueLecture.h"
#include "sports/gymnastics/rules/rgGymnastiquePromo.h"
#include "sports/gymnastics/rules/rgGymnastiqueSaisie.h"
#include "sports/gymnastics/rules/uGymnastiqueKinds.h"

// The caller owns the returned calculator. The boys', girls' and high-school promotional kinds
// share one class, while the mixed one has its own.
std::unique_ptr<TRgGymnastiqueBaseResultats> createGymnastiqueResultats(eChampionnatSports kind)
{
    // an int: kinds and families are values a sport gives, not enumerators
    switch (int(kind)) {
    case cs_GymnastiqueElite:
        return std::make_unique<TRgGymnastiqueEliteFemmeResultats>();
    case cs_GymnastiqueEliteHomme:
        return std::make_unique<TRgGymnastiqueEliteHommeResultats>();
    case cs_GymnastiquePromotionelMixte:
        return std::make_unique<TRgGymnastiquePromoMixteResultats>();
    case cs_GymnastiquePromotionelHomme:
    case cs_GymnastiquePromotionelFemme:
    case cs_GymnastiquePromotionelLycee:
        return std::make_unique<TRgGymnastiquePromoHFResultats>();
    default:
        return nullptr;
    }
}

void registerGymnastiqueRules(TSportHooks &hooks)
{
    for (eChampionnatSports kind : {cs_GymnastiqueElite, cs_GymnastiqueEliteHomme, cs_GymnastiquePromotionelMixte,
                                    cs_GymnastiquePromotionelHomme, cs_GymnastiquePromotionelFemme})
        hooks.presse.set(kind, [kind](TPresse &presse, TInscriptions &inscriptions) {
            // The kind is captured by value because the callback runs after the loop has ended.
            // Each kind in the loop has a case in the factory, so the result is not tested for
            // null.
            const auto resultats = createGymnastiqueResultats(kind);
            resultats->calculateResultats(inscriptions);
            resultats->preparePrintPresse(presse);
        });
}

void gymnastiqueXXX_isCompletelyFilled(TInscriptions &l, int nCompetitionId, int nEpreuveId,
                                       recCompletelyPerformanceFilled &r, QStringList &feedback)
{
    perfsFilledInitialise(r);
    const int nMode = igCurrentChampionnat.getParamModeTour(nCompetitionId, nEpreuveId);
    perfsFilledEnableTours(r, nMode, false);
    const int nQualifies = igCurrentChampionnat.getParamNbQualifiesEx(CHP_PARAM_NOMBRE_QUALIFIES, 5);
    feedback << perfsFilledNombreTours(nMode, 0, nQualifies, QString(), QString());
    feedback << QStringLiteral("Nombre de qualifiés : ") + QString::number(nQualifies);
    perfsFilledForEachJournee(nCompetitionId, nEpreuveId, feedback, [&](int nJournee) {
        perfsFilledForEachInscription(l, nCompetitionId, nEpreuveId, nJournee, [&](TInscription &inscription) {
            // A score is missing when there is neither a state nor a positive score: state 0 with
            // score 0 is reported, a disqualified gymnast without a score is not.
            const rInscription &e = inscription.data;
            if (e.tours.serie.etat == 0 && e.tours.serie.performance <= 0)
                perfsFilledMissing(r.serie, feedback, inscription, PERFS_FILLED_QUALIF);
            // A final is expected in mode 1 alone, and just from the gymnasts the qualification
            // rule lets through; an empty final of anyone else is not reported.
            if (nMode == 1 && TRgGymnastique::estQualifiePourTour(inscription, nQualifies, COMMON_TOUR_FINALE, 1) &&
                e.tours.finale.etat == 0 && e.tours.finale.performance <= 0)
                perfsFilledMissing(r.finale, feedback, inscription, QStringLiteral("FINALE"));
        });
    });
}

namespace {

class TRgGymnastiqueRules : public TRgPerfsFilledRules {
public:
    TRgGymnastiqueRules() : TRgPerfsFilledRules(gymnastiqueXXX_isCompletelyFilled) {}
    QString performanceText(const rInscription &, int nPerf, const QString &) const override
    {
        return gymnastiqueFormatPerformance(nPerf, QString());
    }
};

} // namespace

void registerGymnastiqueSportRules(TSportHooks &hooks)
{
    // One list feeds both registrations, so a kind added here gets the rules and the re-ranking
    // together. A single const rules object serves them all.
    const auto kinds = {cs_GymnastiqueElite,
                        cs_GymnastiqueEliteHomme,
                        cs_GymnastiquePromotionelMixte,
                        cs_GymnastiquePromotionelHomme,
                        cs_GymnastiquePromotionelFemme,
                        cs_GymnastiquePromotionelLycee};
    hooks.rules.set(kinds, std::make_shared<const TRgGymnastiqueRules>());
    // an import that changed marks ranks their rounds as the entry window does
    hooks.reclassements.set(kinds, std::make_shared<const TReclassementGrille>(
                                       [] {
                                           // A new grid is built on each call and its create()
                                           // runs before it is handed over.
                                           auto grille = std::make_unique<TRgGymnastiqueSaisie>();
                                           grille->create();
                                           return grille;
                                       },
                                       gymnastiqueCodesTour));
}
