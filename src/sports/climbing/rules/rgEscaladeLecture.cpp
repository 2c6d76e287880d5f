/*
 * Reads a climber's stored results into an entry and tells the shared result code how climbing
 * behaves. readKindValues takes the bib at championship level and the other values at event level,
 * then hands the performance text to the entry hook, which unpacks it. registerEscaladeLecture
 * puts the reader and the climbing result rules into the shared tables.
 */
#include "sports/climbing/rules/rgEscaladeLecture.h"

#include "core/aResultats.h"
#include "core/uUtilisateurs.h"
#include "model/uResultats.h"
#include "model/uSportHooks.h"
#include "sports/climbing/rules/rgEscaladePerformances.h"
#include "sports/climbing/rules/uEscaladeInscription.h"
#include "sports/climbing/rules/uEscaladeKinds.h"
#include "sports/climbing/rules/uEscaladeResultatCodes.h"

#include <memory>

namespace {

class TEscaladeLecture : public ISportLecture {
public:
    void readKindValues(const TInscriptionLecture &l, const TLecteurResultats &v, rInscription &r) const override
    {
        auto &e = escaladeOf(r);
        r.common.dossard = v.integer(TYPE_RESULTAT_CROSS_STR_DOSSARD, ls_Championnat);
        e.etat = v.integer(TYPE_RESULTAT_COMMON_ETAT, ls_Epreuve);
        e.exaequo_priorite.globale = v.integer(TYPE_RESULTAT_COMMON_EXAEQUO, ls_Epreuve);
        e.exaequo_priorite.difficulte = v.integer(TYPE_RESULTAT_ESCALADE_EXAEQUO_DIFFICULTE, ls_Epreuve);
        e.qualifie = v.integer(TYPE_RESULTAT_COMMON_QUALIFIE, ls_Epreuve);
        e.passages.difficulte = v.integer(TYPE_RESULTAT_ESCALADE_PASSAGE_DIFFICULTE, ls_Epreuve);
        e.passages.bloc = v.integer(TYPE_RESULTAT_ESCALADE_PASSAGE_BLOC, ls_Epreuve);
        e.passages.vitesse = v.integer(TYPE_RESULTAT_ESCALADE_PASSAGE_VITESSE, ls_Epreuve);
        l.hooks.performancesFromText(v.text(TYPE_RESULTAT_ESCALADE_PERFORMANCES, ls_Epreuve), r);
    }

    TEtatsInscription etatsInscription(const rInscription &r) const override
    {
        // Climbing keeps a single state per entry, hence one value in the list.
        return {r.identifiant, {escaladeOf(r).etat}};
    }
    // its entries are not checked for completeness
    QString incompletudeNonGeree() const override { return QStringLiteral("NON géré pour le sport Escalade !"); }
};

} // namespace

namespace {

bool isEscaladeSportId(int nSportId)
{
    // The test for above 0 keeps an unset id from matching when the climbing identifier is itself
    // 0.
    return nSportId > 0 && nSportId == igUtilisateur.data.sport_identifiants.of(kf_Escalade);
}

} // namespace

void registerEscaladeLecture(TSportHooks &hooks)
{
    // its values stay when an entry goes, and it keeps no reference performance
    // a performance text whose every value was cleared holds no result
    recEscaladePerformances vide;
    // The text that stands for no result is produced by converting a cleared record, so it follows
    // any change of the text format.
    TRgEscaladePerformances::clear(vide);
    registerResultatsSport({cs_Escalade},
                           {nullptr, nullptr, isEscaladeSportId, {TRgEscaladePerformances::convertRecToStr(vide)}});
    hooks.lectures.set(cs_Escalade, std::make_shared<const TEscaladeLecture>());
}
