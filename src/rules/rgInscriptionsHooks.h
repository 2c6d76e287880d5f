#pragma once
// What the common rules answer to the entry load: the points of a round from
// the kind's tables (TSportHooks::tourCotations), the relay composition check
// with the relay sizes of the event parameters, and the relay consistency
// report. A sport derives from TRgInscriptionsHooks to add its own answers
// and puts it in hooks.inscriptions for its kinds, after registerInscriptionsRules;
// its other rules (hooks.rules...) it registers from its own folder.

#include "model/uInscriptionsHooks.h"
#include "model/uSportHooks.h"

class TRgInscriptionsHooks : public TInscriptionsSportHooks {
public:
    int tourCotation(eChampionnatSports kind, const QString &sCategorie, const QString &sCompetition,
                     const QString &sEpreuve, const QString &sTypeMesure, int nPerformance, int nEtat) const override;
    TRelaisChecker relaisChecker(const TInscriptions &inscriptions) const override;
    QStringList relaisConflits(const TInscriptions &inscriptions) const override;
};

// TRgInscriptionsHooks for every championship kind (at start-up, before the sports).
void registerInscriptionsRules(TSportHooks &hooks);
