/*
 * Supplies swimming's answers to the participants hub: a check command for all four kinds, and
 * automatic team making for Promotionnel and Elite. Team making filters each association's
 * entries, hands them to a manager created for the kind, and gathers the teams and the reasons for
 * missing ones into one report.
 */
#include "sports/swimming/rules/rgNatationParticipants.h"

#include "model/uInscriptions.h"
#include "model/uSportHooks.h"
#include "sports/swimming/rules/rgNatationElitePromoResultats.h"
#include "sports/swimming/rules/rgNatationEquipeAuto.h"
#include "sports/swimming/rules/rgNatationEquipeAutoManager.h"
#include "sports/swimming/rules/rgNatationInscriptions.h"
#include "sports/swimming/rules/uNatationKinds.h"

#include <algorithm>

namespace {

// "Contrôler les inscriptions individuelles et relais...": the entry-count check of every swimmer.
void controleInscriptions(IParticipantsCommande &commande)
{
    TRgNatationInscriptions check;
    check.validate(&commande.inscriptions(), QString());
    commande.lignes(QStringLiteral("Natation"), check.feedbacks);
}

// Each association's entries that may join an automatic team, shared out within the sub-championships they belong
// to, by a manager of their own: two associations of the same acronym are two.
recEquipesAuto equipesAuto(eChampionnatSports kind, TInscriptions &inscriptions,
                           const QVector<QVector<TInscription *>> &associations)
{
    // Built once over all the entries and shared by every association's eligibility tests.
    const TRgNatationInscriptionsIndex index(inscriptions);
    QStringList equipes;
    recEquipesAuto r;
    for (const QVector<TInscription *> &association : associations) {
        QVector<TInscription *> candidats;
        std::vector<recNatationSousChampionnat> sousChampionnats;
        for (TInscription *itm : association) {
            if (!TRgNatationElitePromoResultats::isCorrectItmEquipeAuto(index, *itm))
                continue;
            candidats << itm;
            const auto &sc = itm->data.sous_championnat;
            // Collects each sub-championship once, in order of first appearance: ids 7, 7, 9 give
            // 7 then 9. An entry without one (id 0) remains a candidate.
            if (sc.id > 0 && std::none_of(sousChampionnats.begin(), sousChampionnats.end(),
                                          [&sc](const recNatationSousChampionnat &s) { return s.id == sc.id; }))
                sousChampionnats.push_back({sc.id, sc.nom});
        }
        // A new manager for each association keeps one's teams from mixing with the next one's.
        const std::unique_ptr<TManagerNatationEquipeAutoBase> manager = createManagerNatationEquipeAuto(kind);
        manager->dispatche(candidats, sousChampionnats, nullptr);
        manager->feedbackEquipesAssociations(&equipes);
        r.raisons << manager->raisonsSansEquipe();
    }
    // When at least one team was made, the reasons go into the summary lines and are cleared so
    // they are not reported twice. With no team, the lines stay empty and the reasons are returned
    // alone.
    if (!equipes.isEmpty()) {
        r.lignes = natationEquipesAutoRecapitulatif(equipes, r.raisons);
        r.raisons.clear();
    }
    return r;
}

} // namespace

void registerNatationParticipantsRules(TSportHooks &hooks)
{
    hooks.participants.commandes.set(
        {cs_Natation, cs_NatationCriterium, cs_NatationPromotionnel, cs_NatationElite},
        {{QStringLiteral("Contrôler les inscriptions individuelles et relais..."), controleInscriptions, {}}});
    for (eChampionnatSports kind : {cs_NatationPromotionnel, cs_NatationElite})
        hooks.participants.equipesAuto.set(
            kind, [kind](TInscriptions &inscriptions, const QVector<QVector<TInscription *>> &associations) {
                return equipesAuto(kind, inscriptions, associations);
            });
    // the managers those automatic teams are made by
    registerNatationEquipeAuto();
}
