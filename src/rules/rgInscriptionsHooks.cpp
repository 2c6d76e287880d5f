/*
 * Answers the entry load with the points of a kind's registered table, a relay checker and the
 * relay conflicts. One stateless object is shared by cs_None and the registered kinds, so the
 * kinds have to be registered before registerInscriptionsRules runs, and a sport's own object set
 * afterwards replaces it.
 */
#include "rules/rgInscriptionsHooks.h"

#include "core/uDebugLog.h"
#include "core/uKindRegistry.h"
#include "rules/rgRelais.h"
#include "rules/rgRelaisCheck.h"
#include "rules/uEpreuvesParametres.h"

#include <memory>

int TRgInscriptionsHooks::tourCotation(eChampionnatSports kind, const QString &sCategorie, const QString &sCompetition,
                                       const QString &sEpreuve, const QString &sTypeMesure, int nPerformance,
                                       int nEtat) const
{
    // the kind's points tables, as its sport registered them
    if (const TTourCotation *cotation = sportHooks().tourCotations.find(kind))
        return (*cotation)(sCategorie, sCompetition, sEpreuve, sTypeMesure, nPerformance, nEtat);
    // A kind without a registered table scores 0.
    return 0;
}

TRelaisChecker TRgInscriptionsHooks::relaisChecker(const TInscriptions &inscriptions) const
{
    // the relay sizes of the list's championship, read once for every relay checked with it
    auto parametres = std::make_shared<TEpreuvesParametres>();
    bool initialised = false;
    // The checker keeps this pointer, not a copy of the entries, so it must not be used once the
    // list is gone.
    const TInscriptions *list = &inscriptions;
    // Copies of the checker share the parameters but each has its own flag: a copy made before the
    // first call initialises them again.
    return [parametres, initialised, list](int nCompetitionId, int nEpreuveId, const QString &sCompetition,
                                           const QString &sEpreuve, int nRelaisId) mutable {
        int nMin = EMPTY_INT_ID;
        int nMax = EMPTY_INT_ID;
        try {
            if (!initialised) {
                parametres->initialise(list->iChampionnat.data.structure.numec, list->iChampionnat.data.identifiant);
                // Set after the read succeeded, so a failed read is tried again at the next relay.
                initialised = true;
            }
            const recEpreuvesParametresCompetitionValues p = parametres->getParametres(nCompetitionId, nEpreuveId);
            nMin = p.relais.min;
            nMax = p.relais.max;
        } catch (const std::exception &e) {
            // an event the parameters cannot classify is checked against the default sizes
            addDebugMemoLog(QStringLiteral("Relais %1 : paramètres de l'épreuve illisibles (%2)")
                                .arg(nRelaisId)
                                .arg(QString::fromUtf8(e.what())));
        }
        return TRgRelais::isCorrect(list, nCompetitionId, nRelaisId, nMax, nMin, sEpreuve, sCompetition, nEpreuveId);
    };
}

QStringList TRgInscriptionsHooks::relaisConflits(const TInscriptions &inscriptions) const
{
    // The leading :: picks the free function; without it the method would call itself without end.
    return ::relaisConflits(inscriptions);
}

void registerInscriptionsRules(TSportHooks &hooks)
{
    const auto common = std::make_shared<const TRgInscriptionsHooks>();
    hooks.inscriptions.set(cs_None, common);
    for (const TKindDescription &d : registeredKinds())
        hooks.inscriptions.set(d.kind, common);
}
