/*
 * Answers the entry load with points and a category, copied from whatever record the swimming
 * tables return. Criterium swims pass through cotationSelonGroupes, which needs the groups to find
 * the right table, while Elite and Promotionnel swims pass through cotationEpreuve, which chooses
 * by kind. The registration at the end attaches one object to these three kinds.
 */
#include "sports/swimming/rules/rgNatationInscriptionsHooks.h"

#include "sports/swimming/rules/rgNatationCriteriumCotations.h"
#include "sports/swimming/rules/rgNatationEliteCotations.h"
#include "sports/swimming/rules/rgNatationPoints.h"
#include "sports/swimming/rules/uNatationKinds.h"

#include <memory>

recInscriptionCotation
TRgNatationInscriptionsHooks::cotationSelonGroupes(const QString &sCompetition, const QString &sEpreuve,
                                                   const QString &sGroupes, const QString &sGenre,
                                                   const QString &sCategorie, int nPerformance) const
{
    // The mode comes first because the points lookup takes it in place of the competition, event
    // and groups.
    const recNatationCriteriumMode mode = getNatationCriteriumMode(sCompetition, sEpreuve, sGroupes);
    const recNatationCriteriumPoint p = getNatationCriteriumCotations(mode, sGenre, sCategorie, nPerformance);
    return {p.points, p.category};
}

recInscriptionCotation TRgNatationInscriptionsHooks::cotationEpreuve(eChampionnatSports kind,
                                                                     const QString &sCompetition,
                                                                     const QString &sEpreuve, bool bRelais,
                                                                     const QString &sCategorie, const QString &sGenre,
                                                                     int nPerformance) const
{
    // The two tables take the same arguments, so the kind alone decides between them. Any other
    // kind, Criterium included, leaves with an empty result and no lookup.
    recCotationPoint p;
    if (kind == cs_NatationElite)
        p = getNatationEliteCotations(sCompetition, sEpreuve, bRelais, sCategorie, sGenre, nPerformance, QString());
    else if (kind == cs_NatationPromotionnel)
        p = getNatationPromotionnelCotations(sCompetition, sEpreuve, bRelais, sCategorie, sGenre, nPerformance,
                                             QString());
    else
        return {};
    return {p.points, p.category};
}

void registerNatationCotationsRules(TSportHooks &hooks)
{
    // One shared const instance can serve the three kinds because the class adds no fields. Plain
    // cs_Natation is absent from the list.
    hooks.inscriptions.set({cs_NatationCriterium, cs_NatationPromotionnel, cs_NatationElite},
                           std::make_shared<const TRgNatationInscriptionsHooks>());
    registerNatationCriteriumCotationsSource(hooks);
}
