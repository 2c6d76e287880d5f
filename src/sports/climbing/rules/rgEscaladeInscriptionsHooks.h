#pragma once
// What climbing answers to the entry load (the performance text of each
// climber) and to the press (its rope teams ranked).

#include "rules/rgInscriptionsHooks.h"
#include "sports/climbing/rules/uEscaladeKinds.h"

class TRgEscaladeInscriptionsHooks : public TRgInscriptionsHooks {
public:
    void performancesFromText(const QString &sPerformance, rInscription &r) const override;
};

// The climbing entry hooks and press rows of cs_Escalade.
void registerEscaladeRules(TSportHooks &hooks);
