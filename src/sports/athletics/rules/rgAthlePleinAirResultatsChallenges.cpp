/*
 * Fills the four challenge lists of a calculation, one per kind, from formed teams, automatic
 * teams or both as the team mode says. The lists are emptied before any return, so a championship
 * without challenges does not keep those of an earlier calculation. The team step must have run
 * before.
 */
#include "model/uChampionnats.h"
#include "sports/athletics/rules/rgAthlePleinAirChallenges.h"
#include "sports/athletics/rules/rgAthlePleinAirResultats.h"

void TRgAthlePleinAirResultats::calculateResultats_Challenges(TInscriptions &inscriptions,
                                                              TRgAthlePleinAirResultatsFeedback *feedback)
{
    challenges.courses.clear();
    challenges.sauts.clear();
    challenges.lancers.clear();
    challenges.relais.clear();
    if (!AthlePleinAirHaveChallenges())
        return;
    const QString mode = athlePleinAirTypeEquipe(nullptr); // the team step wrote the unknown mode's line
    if (mode == QLatin1String("NONE"))
        return;
    const int nMax = igCurrentChampionnat.getParamNbEleveParEquipe();
    const int nPourCalcul = igCurrentChampionnat.getParamNbEleveParEquipePourCalcul();
    // One index serves the four kinds, while used has one set per kind; both are declared outside
    // pass and so outlive it.
    int nAutoIndex = 1;
    QSet<QString> used[4]; // by kind
    const std::pair<enumAthlePleinAirChallenge, TAthlePleinAirChallenges *> kinds[] = {
        {apac_Courses, &challenges.courses},
        {apac_Sauts, &challenges.sauts},
        {apac_Lancers, &challenges.lancers},
        {apac_Relai_medley, &challenges.relais}};
    const auto pass = [&](bool bAuto) {
        for (const auto &[kind, list] : kinds)
            calculateAthlePleinAirResultatsChallenge(inscriptions, used[kind], *list, kind, mode, filter_association,
                                                     bAuto, nAutoIndex, nMax, nPourCalcul, feedback);
    };
    // Formed challenges come before automatic ones: AUTO skips the first pass, FORMEE the second,
    // and another mode runs both.
    if (mode != QLatin1String("AUTO"))
        pass(false);
    if (mode != QLatin1String("FORMEE"))
        pass(true);
}
