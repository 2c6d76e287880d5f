/*
 * Fills the racket part of an entry from its stored results and registers that reader for the four
 * racket kinds. Values go through a small helper that turns each code into the code of the entry's
 * day before asking the store, while the level and the reference performance are read under their
 * plain codes. Singles and team kinds share the reader class and differ only by a flag handed to
 * the match parser.
 */
#include "sports/racket/rules/rgRaquettesLecture.h"

#include "core/aResultats.h"
#include "core/uUtilisateurs.h"
#include "model/uInscriptions.h"
#include "model/uResultats.h"
#include "model/uSportHooks.h"
#include "sports/racket/rules/uRaquettesInscription.h"
#include "sports/racket/rules/uRaquettesKinds.h"
#include "sports/racket/rules/uRaquettesResultatCodes.h"

#include <memory>

namespace {

// The only state is the constant team flag, so one instance can serve several kinds and many
// entries.
class TRaquettesLecture : public ISportLecture {
public:
    explicit TRaquettesLecture(bool bEquipe) : FEquipe(bEquipe) {}

    // its entries are not checked for completeness
    QString incompletudeNonGeree() const override { return QStringLiteral("NON géré pour le sport raquettes !"); }

    void readKindValues(const TInscriptionLecture &, const TLecteurResultats &v, rInscription &r) const override
    {
        // The day comes from the entry itself: r.journee.numero must be set before this call, or
        // the codes below point to another day.
        const TJourneeLue j{v, r.journee.numero, FEquipe};
        auto &q = raquettesOf(r);
        q.performance = v.integer(TYPE_RESULTAT_RAQUETTES_PERF_REF, ls_Epreuve);
        q.consolante = j.integer(TYPE_RESULTAT_RAQUETTES_CONSOLANTE);
        r.common.niveau = v.text(TYPE_RESULTAT_COMMON_NIVEAU_EPREUVE, ls_Epreuve);
        q.poule.numero = j.integer(TYPE_RESULTAT_RAQUETTES_POULES_NUMERO);
        q.poule.ordre = j.integer(TYPE_RESULTAT_RAQUETTES_POULES_ORDRE);
        // Slots count from 1 and codes from MATCH_1, hence the - 1: slot 3 is read under MATCH_1 +
        // 2.
        for (int i = 1; i <= recInscriptionRaquettePouleMatchs::COUNT; ++i)
            j.match(q.poule.matchs.at(i), TYPE_RESULTAT_RAQUETTES_POULES_MATCH_1 + i - 1);
        q.poule.classement.priorite = j.integer(TYPE_RESULTAT_RAQUETTES_POULES_PRIORITE_CLASSEMENT);
        q.tableau.indice.calcule = j.integer(TYPE_RESULTAT_RAQUETTES_TABLEAU_INDICE);
        q.tableau.indice.manuel = j.integer(TYPE_RESULTAT_RAQUETTES_TABLEAU_INDICE_MANUEL);
        // The draw's codes come in two separate runs: slots 1 to 10 follow MATCH_1, slots from 11
        // on follow MATCH_11. One loop over all the slots would read foreign codes after the
        // tenth.
        for (int i = 1; i <= 10; ++i)
            j.match(q.tableau.matchs.at(i), TYPE_RESULTAT_RAQUETTES_TABLEAU_MATCH_1 + i - 1);
        for (int i = 11; i <= recInscriptionRaquetteTableauMatchs::COUNT; ++i)
            j.match(q.tableau.matchs.at(i), TYPE_RESULTAT_RAQUETTES_TABLEAU_MATCH_11 + i - 11);
        q.pre_tour.indice = j.integer(TYPE_RESULTAT_RAQUETTES_PRETOUR_INDICE);
        j.match(q.pre_tour.match, TYPE_RESULTAT_RAQUETTES_PRETOUR_MATCH);
        q.rang_classement_final.manuel = j.integer(TYPE_RESULTAT_RAQUETTES_TABLEAU_CLASSEMENT_MANUEL);
        q.rang_classement_final.priorite = j.integer(TYPE_RESULTAT_RAQUETTES_TABLEAU_CLASSEMENT_PRIORITE);
    }

private:
    // The values of the entry's day, each under its day's code.
    struct TJourneeLue {
        // A reference to the caller's reader: the helper must not outlive readKindValues.
        const TLecteurResultats &v;
        int journee;
        bool equipe;

        int integer(int code) const { return v.integer(codeJournee(code, journee), ls_Epreuve); }
        // a match is its competition's, whatever the event; it keeps the code
        // of its slot, which the writers move to the day again
        void match(recInscriptionRaquetteMatch &m, int code) const
        {
            // The text is looked up under the day's code, but the parser receives the plain slot
            // code.
            raquette_initRaquettesNumeroEtPointsParSets(m, code, v.text(codeJournee(code, journee), ls_Competition),
                                                        equipe);
        }
    };

    const bool FEquipe;
};

} // namespace

namespace {

int raquettesReferenceCode(eChampionnatSports)
{
    // The four kinds keep their reference performance under the same code, so the kind is not
    // looked at.
    return TYPE_RESULTAT_RAQUETTES_PERF_REF;
}

bool isRaquettesSportId(int nSportId)
{
    const rSportIds &ids = igUtilisateur.data.sport_identifiants;
    // The test for a positive number keeps an unset id of 0 from matching a sport whose own
    // identifier is also 0.
    return nSportId > 0 && (nSportId == ids.of(kf_Badminton) || nSportId == ids.of(kf_TennisTable));
}

} // namespace

void registerRaquettesLecture(TSportHooks &hooks)
{
    // the matches stay when an entry goes: the draw and the pools are the sport's own
    registerResultatsSport(
        {cs_Raquette_Badminton, cs_Raquette_TennisTable, cs_Raquette_Badminton_Equipe, cs_Raquette_TennisTable_Equipe},
        {nullptr, raquettesReferenceCode, isRaquettesSportId});
    hooks.lectures.set({cs_Raquette_Badminton, cs_Raquette_TennisTable},
                       std::make_shared<const TRaquettesLecture>(false));
    hooks.lectures.set({cs_Raquette_Badminton_Equipe, cs_Raquette_TennisTable_Equipe},
                       std::make_shared<const TRaquettesLecture>(true));
}
