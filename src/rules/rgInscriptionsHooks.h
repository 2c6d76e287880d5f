#pragma once
// What the rules layer answers to the entry load: the athletics points
// tables, the relay composition check with the relay sizes of the event
// parameters, and the relay consistency report. Each sport derives from
// TRgInscriptionsHooks to add its own answers and registers it for its
// kinds (registerInscriptionsSportHooks) after installInscriptionsRules.

#include "model/uInscriptionsHooks.h"

class TRgInscriptionsHooks : public TInscriptionsSportHooks {
public:
    int athleCotation(eChampionnatSports kind, const QString &sCategorie, const QString &sCompetition,
                      const QString &sEpreuve, const QString &sTypeMesure, int nPerformance, int nEtat) const override;
    TRelaisChecker relaisChecker(const TInscriptions &inscriptions) const override;
    QStringList relaisConflits(const TInscriptions &inscriptions) const override;
};

// Registers TRgInscriptionsHooks for every championship kind (at start-up).
void installInscriptionsRules();
