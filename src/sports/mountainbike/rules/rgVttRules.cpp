/*
 * Decides whether an event's results have been entered, for individual riders and for teams, and
 * writes feedback lines for what is lacking. Both checks reset the result record, walk the days
 * and then the entries of each day, and expect a value only where its state is 0. A rider's trial
 * is judged differently from the timed events: its verdict rests on how many riders have points,
 * not on one missing value. registerVttSportRules files each check in the hooks' rules under the
 * kind it serves.
 */
#include "sports/mountainbike/rules/rgVttRules.h"

#include "model/uInscriptions.h"
#include "model/uSportHooks.h"
#include "rules/rgInscriptionsPerfsFilled.h"
#include "sports/mountainbike/rules/uVttInscription.h"
#include "sports/mountainbike/rules/uVttKinds.h"
#include "sports/mountainbike/rules/uVttParametres.h"

void vttIndividuel_isCompletelyFilled(TInscriptions &l, int nCompetitionId, int nEpreuveId,
                                      recCompletelyPerformanceFilled &r, QStringList &feedback)
{
    perfsFilledInitialise(r);
    const auto p = vttParametresOf(perfsFilledParametres(nCompetitionId, nEpreuveId)).individuel;
    // Both counts run over all the days of the event, because the trial is judged once, after the
    // loops. With 3 riders having points and 10 without, the series is incomplete; with 10 against
    // 3, or 5 against 5, it is left as it was; with 0 against 1 it is incomplete.
    int nTrialFilled = 0;
    int nTrialUnfilled = 0;
    perfsFilledForEachJournee(nCompetitionId, nEpreuveId, feedback, [&](int nJournee) {
        perfsFilledForEachInscription(l, nCompetitionId, nEpreuveId, nJournee, [&](TInscription &inscription) {
            const recVttIndividuel &v = vttIndividuelOf(inscription.data);
            if (p.trial.actif && v.trial.etat == 0) {
                if (v.trial.points > 0) {
                    ++nTrialFilled;
                } else {
                    ++nTrialUnfilled;
                    feedback << perfsFilledEntryLine(inscription, QStringLiteral("Trial"), false);
                }
            }
            // Unlike the trial, a single missing time is reported straight against r.serie. A time
            // of 0 or less counts as not entered.
            if (p.speciale.actif && v.speciale.etat == 0 && v.speciale.performance_en_ct <= 0)
                perfsFilledMissing(r.serie, feedback, inscription, QStringLiteral("Spéciale"));
            if (p.cross.actif && v.cross.etat == 0 && v.cross.performance <= 0)
                perfsFilledMissing(r.serie, feedback, inscription, QStringLiteral("Cross"));
        });
    });
    // a few riders without trial points are those who did not ride it;
    // most without points means the trial was not entered yet
    if (r.serie.complete &&
        ((nTrialFilled > 0 && nTrialFilled < nTrialUnfilled) || (nTrialFilled == 0 && nTrialUnfilled >= 1)))
        r.serie.complete = false;
}

void vttEquipe_isCompletelyFilled(TInscriptions &l, int nCompetitionId, int nEpreuveId,
                                  recCompletelyPerformanceFilled &r, QStringList &feedback)
{
    perfsFilledInitialise(r);
    perfsFilledForEachJournee(nCompetitionId, nEpreuveId, feedback, [&](int nJournee) {
        perfsFilledForEachInscription(l, nCompetitionId, nEpreuveId, nJournee, [&](TInscription &inscription) {
            const rInscription &e = inscription.data;
            // An entry without a team only gets a feedback line: r.serie is not passed here, so
            // this branch does not change the verdict.
            if (e.equipe.id <= 0)
                feedback << perfsFilledEntryLine(inscription, QStringLiteral("Aucune equipe"), false);
            else if (vttEquipeOf(e).etat == 0 && vttEquipeOf(e).performance <= 0)
                perfsFilledMissing(r.serie, feedback, inscription, QStringLiteral("Performance"), true);
        });
    });
}

void registerVttSportRules(TSportHooks &hooks)
{
    hooks.rules.set(cs_Vtt_Individuel, std::make_shared<const TRgPerfsFilledRules>(vttIndividuel_isCompletelyFilled));
    hooks.rules.set(cs_Vtt_Equipe, std::make_shared<const TRgPerfsFilledRules>(vttEquipe_isCompletelyFilled));
}
