/*
 * Collects press results in two steps: building a TPresse reads its three limits from the
 * settings, then presse_Preparer looks up the function registered for the current kind and lets it
 * fill the lists from the entries.
 */
#include "rules/uPresse.h"

#include "core/aParametres.h"
#include "core/uDebugLog.h"
#include "core/uWaitBox.h"
#include "model/uChampionnats.h"
#include "model/uInscriptions.h"
#include "model/uSportHooks.h"

namespace {

int limite(const QString &key)
{
    try {
        return getIntParametre(key, 5);
    } catch (const std::exception &e) {
        // no readable parameters: the default limits, and the reason in the logs
        addDebugMemoLog(
            QStringLiteral("Presse : paramètre %1 illisible (%2), 5 par défaut").arg(key, QString::fromUtf8(e.what())));
        return 5;
    }
}

} // namespace

TPresse::TPresse()
{
    config.max_individuel = limite(PRESSE_INDIVIDUEL);
    config.max_relais = limite(PRESSE_RELAIS);
    config.max_equipe = limite(PRESSE_EQUIPE);
}

void presse_Preparer(TPresse &presse, TInscriptions *inscriptions)
{
    // the title tells an upper-secondary promotional championship, whose press is refused
    const eChampionnatSports kind = convertCurrentChampionnatSportToEnum();
    const auto *preparation = sportHooks().presse.find(kind);
    // The kind is checked before any entry is loaded, so a refusal costs no loading and leaves the
    // collector as it was.
    if (!preparation)
        throw EPresse(PRESSE_KIND_REFUSE);
    waitBox().updateWaitingBox(QStringLiteral("Chargement des inscriptions et performances..."));
    // Owns the entries loaded here until the function returns; a list passed in stays the
    // caller's.
    std::unique_ptr<TInscriptions> chargees;
    if (!inscriptions) {
        chargees = TInscriptions::createForCurrentChampionnat();
        inscriptions = chargees.get();
    }
    waitBox().updateWaitingBox(QStringLiteral("Calcul des résultats..."));
    (*preparation)(presse, *inscriptions);
}
