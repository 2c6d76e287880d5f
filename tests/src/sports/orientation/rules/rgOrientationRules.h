#pragma once
// The rules of orienteering the common layers ask: a race's time is its mark (the lower the better), every
// active runner needs a time or a state, and the ranking print reads the race from the sport's own record.

#include "model/uSportRules.h"

struct TSportHooks;

class TOrientationRules : public ISportRules {
public:
    bool perfsFilled(TInscriptions &l, int nCompetitionId, int nEpreuveId, recCompletelyPerformanceFilled &r,
                     QStringList &feedback) const override;
    TMarque marque(const rInscription &) const override { return {nm_Temps, false}; }
    TClassementProfil classementProfil() const override;
    TTourValues tourValues(const rInscription &r, int nTour) const override;
    QString performanceText(const rInscription &r, int nPerf, const QString &) const override;
};

// Its rules, without windows (the registrar's, and the tests').
void registerOrientationRules(TSportHooks &hooks);
