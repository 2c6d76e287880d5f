/*
 * Connects cross-country to the shared results layer in two ways. A stateless reader copies stored
 * results into the cross and common parts of an entry, then answers questions about its state,
 * values and completeness from those fields. A separate registration gives the result codes of a
 * finisher's entry and recognises the sport's id. Values must have been read before the other
 * answers mean anything.
 */
#include "sports/cross/rules/rgCrossLecture.h"

#include "core/aResultats.h"
#include "core/uUtilisateurs.h"
#include "model/uResultats.h"
#include "model/uSportHooks.h"
#include "sports/cross/rules/uCrossInscription.h"
#include "sports/cross/rules/uCrossKinds.h"
#include "sports/cross/rules/uCrossResultatCodes.h"

#include <memory>

namespace {

class TCrossLecture : public ISportLecture {
public:
    // a race has no event groups
    bool litGroupes() const override { return false; }

    // Everything from the store is looked up at competition level, because a race has no rounds or
    // groups. The start time comes from the reading context instead, and the bib goes to the
    // common part of the entry.
    void readKindValues(const TInscriptionLecture &l, const TLecteurResultats &v, rInscription &r) const override
    {
        crossOf(r).date_debut_competition = l.dateHeureDebutCompetition();
        r.common.dossard = v.integer(TYPE_RESULTAT_CROSS_STR_DOSSARD, ls_Competition);
        crossOf(r).etat = v.integer(TYPE_RESULTAT_CROSS_INT_ETAT, ls_Competition);
        crossOf(r).date_heure_arrivee = v.dateTime(TYPE_RESULTAT_CROSS_TIM_HEURE_ARRIVEE, ls_Competition);
        crossOf(r).rang = v.integer(TYPE_RESULTAT_CROSS_INT_RANG, ls_Competition);
        crossOf(r).rang_classement_secondaire = v.integer(TYPE_RESULTAT_CROSS_INT_RANG_SECONDAIRE, ls_Competition);
        crossOf(r).qualifie = v.integer(TYPE_RESULTAT_COMMON_QUALIFIE, ls_Competition);
    }

    // a runner has a state and a rank, and is complete once arrived or given a state
    TEtatsInscription etatsInscription(const rInscription &r) const override
    {
        return {r.identifiant, {crossOf(r).etat}};
    }
    // The order is rank, then state.
    std::vector<int> valeursTours(const rInscription &r) const override { return {crossOf(r).rang, crossOf(r).etat}; }
    QString incompletude(const rInscription &r) const override
    {
        // An inactive entry is not reported. Either a nonzero state or an arrival time above zero
        // is enough to count as complete.
        if (r.flag_actif != 0 && crossOf(r).etat == 0 && crossOf(r).date_heure_arrivee.value <= 0)
            return QStringLiteral(", pas de performance ou d'état");
        return {};
    }
};

} // namespace

namespace {

// The values a finisher keeps: rank, finish time, state and bib.
void crossRemoveEntree(const TResultatsEntree &d, eChampionnatSports kind)
{
    // For another kind no code is added.
    if (kind == cs_Cross)
        d.codes({TYPE_RESULTAT_CROSS_INT_RANG, TYPE_RESULTAT_CROSS_TIM_HEURE_ARRIVEE, TYPE_RESULTAT_CROSS_INT_ETAT,
                 TYPE_RESULTAT_CROSS_STR_DOSSARD});
}

// The test above zero keeps an unset id of 0 from matching a user whose cross-country id is also
// 0.
bool isCrossSportId(int nSportId)
{
    return nSportId > 0 && nSportId == igUtilisateur.data.sport_identifiants.of(kf_Cross);
}

} // namespace

void registerCrossLecture(TSportHooks &hooks)
{
    // The empty middle slot means cross-country supplies no function there.
    registerResultatsSport({cs_Cross}, {crossRemoveEntree, nullptr, isCrossSportId});
    hooks.lectures.set(cs_Cross, std::make_shared<const TCrossLecture>());
}
