/*
 * Links the mountain-bike calculations to the shared entry load and press. Two factories build
 * closures that hold what they need, event parameters and girl counts, by shared pointer, so a
 * closure stays usable after its factory returns. The girl counts are a snapshot: the list has to
 * be complete when the factory is called. registerVttRules then plugs one shared hook object and a
 * press function per kind into the table it is given.
 */
#include "sports/mountainbike/rules/rgVttInscriptionsHooks.h"

#include "core/uTools.h"
#include "model/uInscriptions.h"
#include "rules/uEpreuvesParametres.h"
#include "rules/uPresse.h"
#include "sports/mountainbike/rules/rgVttEquipe.h"
#include "sports/mountainbike/rules/rgVttIndividuel.h"
#include "sports/mountainbike/rules/rgVttSelection.h"
#include "sports/mountainbike/rules/uVttKinds.h"
#include "sports/mountainbike/rules/uVttParametres.h"

#include <QHash>

#include <memory>

namespace {

// The same team id in two events gives two keys, so the girls of one event do not count in the
// other.
struct TEquipeKey {
    int equipe, competition, epreuve;
    bool operator==(const TEquipeKey &) const = default;
};

size_t qHash(const TEquipeKey &k, size_t seed = 0)
{
    return qHashMulti(seed, k.equipe, k.competition, k.epreuve);
}

} // namespace

TPlacesCalculation TRgVttInscriptionsHooks::placesCalculation(const TInscriptions &inscriptions) const
{
    // read once per load, shared by every competition and event
    auto parametres = std::make_shared<TEpreuvesParametres>();
    vttParametresInitialise(*parametres, inscriptions);
    return [parametres](int nCompetitionId, int nEpreuveId, const QVector<TInscription *> &l) {
        vttIndividuel_CalculatePlacesAndPoints(parametres->getParametres(nCompetitionId, nEpreuveId), l, nullptr);
    };
}

TEquipeBonification TRgVttInscriptionsHooks::equipeBonification(const TInscriptions &inscriptions) const
{
    // every team's girls counted in one walk of the list
    QHash<TEquipeKey, QVector<TInscription *>> membres;
    for (int i = 0; i < inscriptions.count(); ++i) {
        // An entry with no team, id 0 or less, joins no group.
        const rInscription &r = inscriptions.item(i)->data;
        if (r.equipe.id > 0)
            membres[{r.equipe.id, r.competition.id, r.epreuve.id}].append(inscriptions.item(i));
    }
    auto filles = std::make_shared<QHash<TEquipeKey, int>>();
    for (auto it = membres.cbegin(); it != membres.cend(); ++it)
        filles->insert(it.key(), vttEquipe_NbFilles(it.value()));
    auto parametres = std::make_shared<TEpreuvesParametres>();
    vttParametresInitialise(*parametres, inscriptions);
    return [filles, parametres](int nTemps, int nEquipeId, int nCompetitionId, int nEpreuveId) {
        // An empty time stays empty, and a rider without a team keeps the time as given.
        if (isEmptyIntValue(nTemps) || nEquipeId <= 0)
            return nTemps;
        // A team with no count gets 0 here, the default of QHash for a key it lacks.
        return vttEquipe_Bonifie(
            nTemps, filles->value({nEquipeId, nCompetitionId, nEpreuveId}),
            vttParametresOf(parametres->getParametres(nCompetitionId, nEpreuveId)).equipe.bonifiable == 1);
    };
}

// Both ids are ignored: the list received is already that of one competition and event.
void TRgVttInscriptionsHooks::calculateEquipePlacesAndPoints(int, int,
                                                             const QVector<TInscription *> &inscriptions) const
{
    vttEquipe_CalculatePlacesAndPoints(inscriptions);
}

void registerVttRules(TSportHooks &hooks)
{
    const auto inscriptions = std::make_shared<const TRgVttInscriptionsHooks>();
    hooks.inscriptions.set(cs_Vtt_Individuel, inscriptions);
    hooks.inscriptions.set(cs_Vtt_Equipe, inscriptions);
    hooks.presse.set(cs_Vtt_Individuel,
                     [](TPresse &presse, TInscriptions &l) { vttIndividuel_PreparePrintPresse(l, presse); });
    hooks.presse.set(cs_Vtt_Equipe, [](TPresse &presse, TInscriptions &l) { vttEquipe_PreparePrintPresse(l, presse); });
}
