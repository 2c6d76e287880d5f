#pragma once
// What swimming answers to the entry load: the points of each swim from the
// Criterium, Elite and Promotionnel tables. A label the tables do not decode
// raises ENatationCotation, which the load reports for that entry alone.

#include "rules/rgInscriptionsHooks.h"

class TRgNatationInscriptionsHooks : public TRgInscriptionsHooks {
public:
    recInscriptionCotation cotationSelonGroupes(const QString &sCompetition, const QString &sEpreuve,
                                                const QString &sGroupes, const QString &sGenre,
                                                const QString &sCategorie, int nPerformance) const override;
    recInscriptionCotation cotationEpreuve(eChampionnatSports kind, const QString &sCompetition,
                                           const QString &sEpreuve, bool bRelais, const QString &sCategorie,
                                           const QString &sGenre, int nPerformance) const override;
};

// The swimming hooks for the Criterium, Promotionnel and Elite kinds, and
// the Criterium tables as a source of the points-table store.
void registerNatationCotationsRules(TSportHooks &hooks);
