#include "sports/racket/rules/rgRaquettesLecture.h"

#include "core/aResultats.h"
#include "core/uUtilisateurs.h"
#include "model/uInscriptions.h"
#include "model/uResultats.h"
#include "model/uSportHooks.h"
#include "sports/racket/rules/uRaquettesResultatCodes.h"

#include <memory>

namespace {

class TRaquettesLecture : public ISportLecture {
public:
    explicit TRaquettesLecture(bool bEquipe) : FEquipe(bEquipe) {}

    void readKindValues(const TInscriptionLecture &, const TLecteurResultats &v, rInscription &r) const override
    {
        constexpr eLectureScope E = ls_Epreuve;
        auto &q = r.raquettes;
        q.performance = v.integer(TYPE_RESULTAT_RAQUETTES_PERF_REF, E);
        q.consolante = v.integer(TYPE_RESULTAT_RAQUETTES_CONSOLANTE, E);
        r.common.niveau = v.text(TYPE_RESULTAT_COMMON_NIVEAU_EPREUVE, E);
        q.poule.numero = v.integer(TYPE_RESULTAT_RAQUETTES_POULES_NUMERO, E);
        q.poule.ordre = v.integer(TYPE_RESULTAT_RAQUETTES_POULES_ORDRE, E);
        for (int i = 1; i <= recInscriptionRaquettePouleMatchs::COUNT; ++i)
            readMatch(v, q.poule.matchs.at(i), TYPE_RESULTAT_RAQUETTES_POULES_MATCH_1 + i - 1);
        q.poule.classement.priorite = v.integer(TYPE_RESULTAT_RAQUETTES_POULES_PRIORITE_CLASSEMENT, E);
        q.tableau.indice.calcule = v.integer(TYPE_RESULTAT_RAQUETTES_TABLEAU_INDICE, E);
        q.tableau.indice.manuel = v.integer(TYPE_RESULTAT_RAQUETTES_TABLEAU_INDICE_MANUEL, E);
        for (int i = 1; i <= 10; ++i)
            readMatch(v, q.tableau.matchs.at(i), TYPE_RESULTAT_RAQUETTES_TABLEAU_MATCH_1 + i - 1);
        for (int i = 11; i <= recInscriptionRaquetteTableauMatchs::COUNT; ++i)
            readMatch(v, q.tableau.matchs.at(i), TYPE_RESULTAT_RAQUETTES_TABLEAU_MATCH_11 + i - 11);
        q.pre_tour.indice = v.integer(TYPE_RESULTAT_RAQUETTES_PRETOUR_INDICE, E);
        readMatch(v, q.pre_tour.match, TYPE_RESULTAT_RAQUETTES_PRETOUR_MATCH);
        q.rang_classement_final.manuel = v.integer(TYPE_RESULTAT_RAQUETTES_TABLEAU_CLASSEMENT_MANUEL, E);
        q.rang_classement_final.priorite = v.integer(TYPE_RESULTAT_RAQUETTES_TABLEAU_CLASSEMENT_PRIORITE, E);
    }

private:
    // a match is its competition's, whatever the event
    void readMatch(const TLecteurResultats &v, recInscriptionRaquetteMatch &m, int code) const
    {
        raquette_initRaquettesNumeroEtPointsParSets(m, code, v.text(code, ls_Competition), FEquipe);
    }

    const bool FEquipe;
};

} // namespace

namespace {

int raquettesReferenceCode(eChampionnatSports)
{
    return TYPE_RESULTAT_RAQUETTES_PERF_REF;
}

bool isRaquettesSportId(int nSportId)
{
    const rSportIds &ids = igUtilisateur.data.sport_identifiants;
    return nSportId > 0 && (nSportId == ids.badminton || nSportId == ids.tennis_table);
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
