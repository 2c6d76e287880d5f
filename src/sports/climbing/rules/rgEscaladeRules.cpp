/*
 * Finds which climbing results an event still lacks. The check reads the event's settings once,
 * writes them at the head of the feedback, then goes day by day through the entries and reports a
 * gap for a route, boulder or speed run without a value. Registration hands this check to the
 * sport hooks under the climbing key.
 */
#include "sports/climbing/rules/rgEscaladeRules.h"

#include "model/uInscriptions.h"
#include "model/uSportHooks.h"
#include "rules/rgInscriptionsPerfsFilled.h"
#include "rules/uEpreuvesParametres.h"
#include "sports/climbing/rules/uEscaladeInscription.h"
#include "sports/climbing/rules/uEscaladeKinds.h"
#include "sports/climbing/rules/uEscaladeParametres.h"

void escalade_isCompletelyFilled(TInscriptions &l, int nCompetitionId, int nEpreuveId,
                                 recCompletelyPerformanceFilled &r, QStringList &feedback)
{
    perfsFilledInitialise(r);
    const recEpreuvesParametresCompetitionValues p = perfsFilledParametres(nCompetitionId, nEpreuveId);
    const auto &types = escaladeParametresOf(p).type_epreuve;
    feedback << QStringLiteral("Type d'épreuve : ") + getEscaladeTypeToStr(types);
    feedback << QStringLiteral("Nb blocs    : ") + QString::number(escaladeParametresOf(p).nb_blocs);
    feedback << QStringLiteral("Nb voies    : ") + QString::number(escaladeParametresOf(p).nb_voies);
    feedback << QStringLiteral("Nb vitesses : 2");
    perfsFilledForEachJournee(nCompetitionId, nEpreuveId, feedback, [&](int nJournee) {
        perfsFilledForEachInscription(l, nCompetitionId, nEpreuveId, nJournee, [&](TInscription &inscription) {
            const rInscription &e = inscription.data;
            // An entry whose serie state is not 0 owes no results, so its empty values are not
            // gaps; the return ends only this entry's visit.
            if (e.tours.serie.etat != 0)
                return;
            const recEscaladePerformances &x = escaladeOf(e);
            const recEscaladeVoie *voies[] = {&x.voie_1, &x.voie_2, &x.voie_3, &x.voie_4, &x.voie_5};
            const recEscaladeBloc *blocs[] = {&x.bloc_1, &x.bloc_2, &x.bloc_3, &x.bloc_4, &x.bloc_5};
            // The limit of 5 keeps k inside the array if the settings hold more; with nb_voies at
            // 3, only voie_1 to voie_3 are read. A score of 0 counts as entered, since only
            // negative values are gaps.
            for (int k = 1; types.difficulte && k <= 5 && k <= escaladeParametresOf(p).nb_voies; ++k)
                if (voies[k - 1]->valeur < 0)
                    perfsFilledMissing(r.serie, feedback, inscription, QStringLiteral("DIFFICULTE - VOIE %1").arg(k),
                                       true);
            for (int k = 1; types.bloc && k <= 5 && k <= escaladeParametresOf(p).nb_blocs; ++k) {
                const recEscaladeBloc &b = *blocs[k - 1];
                // One missing count makes the boulder incomplete, and it is reported once: counts
                // 2, 1 and a negative top give a single report, as three missing counts do.
                if (b.section1 < 0 || b.section2 < 0 || b.top < 0)
                    perfsFilledMissing(r.serie, feedback, inscription, QStringLiteral("BLOC %1").arg(k), true);
            }
            if (types.vitesse && x.vitesse_1.performance < 0)
                perfsFilledMissing(r.serie, feedback, inscription, QStringLiteral("VITESSE : VOIE 1"), true);
            if (types.vitesse && x.vitesse_2.performance < 0)
                perfsFilledMissing(r.serie, feedback, inscription, QStringLiteral("VITESSE : VOIE 2"), true);
        });
    });
}

void registerEscaladeSportRules(TSportHooks &hooks)
{
    hooks.rules.set(cs_Escalade, std::make_shared<const TRgPerfsFilledRules>(escalade_isCompletelyFilled));
}
