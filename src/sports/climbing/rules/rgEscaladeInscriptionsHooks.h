#pragma once
// What climbing answers to the entry load (the performance text of each
// climber) and to the press (its rope teams ranked).

#include "rules/rgInscriptionsHooks.h"

class TRgEscaladeInscriptionsHooks : public TRgInscriptionsHooks {
public:
    void escaladeConvertStrToRec(const QString &sPerformance, recEscaladePerformances &escalade) const override;
};

// The climbing entry hooks and press rows of cs_Escalade.
void registerEscaladeRules(TSportHooks &hooks);
