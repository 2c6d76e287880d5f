/*
 * Turns stored result rows into mountain-bike entries and finishes them once the list is complete.
 * readKindValues copies values by result code into the rider's or team's record; apresLecture then
 * works on the whole list, first the bonus times for teams, then places and points group by group.
 * That last step goes through the sport hooks, so it depends on those registered for the kind. A
 * second part tells the results store which codes to delete with an entry and which code holds the
 * reference.
 */
#include "sports/mountainbike/rules/rgVttLecture.h"

#include "core/aResultats.h"
#include "core/uUtilisateurs.h"
#include "model/uInscriptions.h"
#include "model/uResultats.h"
#include "model/uSportHooks.h"
#include "sports/mountainbike/rules/uVttInscription.h"
#include "sports/mountainbike/rules/uVttKinds.h"
#include "sports/mountainbike/rules/uVttResultatCodes.h"

#include <memory>

namespace {

// The wait box's line while the places of one competition and event are computed.
void waitCalculPlaces(const TInscriptions &list, size_t g)
{
    const TInscriptionCompetitionEpreuve &group = *list.competitionEpreuve(int(g));
    TInscriptionLecture::waitMessage(QStringLiteral("Calcul des places et points ") + group.competition.nom +
                                     QLatin1Char('/') + group.epreuve.nom);
}

// Its entries are not checked for completeness.
class TVttLectureBase : public ISportLecture {
public:
    QString incompletudeNonGeree() const override { return QStringLiteral("NON géré pour le sport VTT !"); }
};

class TVttIndividuelLecture : public TVttLectureBase {
public:
    // a value never entered is not a zero
    int valeurManquante() const override { return EMPTY_INT_ID; }

    void readKindValues(const TInscriptionLecture &, const TLecteurResultats &v, rInscription &r) const override
    {
        // Results belong to the event; only the bib below is read at championship scope.
        constexpr eLectureScope E = ls_Epreuve;
        auto &vi = vttIndividuelOf(r);
        vi.penalites.maillot = v.integer(TYPE_RESULTAT_VTT_INDIVIDUEL_PENALITES_MAILLOT, E);
        // Gates 1 to 6 sit in consecutive codes: i = 5 reads Z1S1 + 5 into gate 6. Inserting a
        // code within that run would shift the gates.
        for (int i = 0; i < 6; ++i)
            vi.trial.portes.at(i + 1) = v.integer(TYPE_RESULTAT_VTT_INDIVIDUEL_TRIAL_Z1S1 + i, E);
        // Gates 7 to 10 start a second run: i = 0 reads Z2S1 into gate 7, i = 3 reads Z2S1 + 3
        // into gate 10.
        for (int i = 0; i < 4; ++i)
            vi.trial.portes.at(i + 7) = v.integer(TYPE_RESULTAT_VTT_INDIVIDUEL_TRIAL_Z2S1 + i, E);
        vi.trial.etat = v.etat(TYPE_RESULTAT_VTT_INDIVIDUEL_TRIAL_ETAT, E);
        vi.trial.ordre_de_passage = v.integer(TYPE_RESULTAT_VTT_INDIVIDUEL_TRIAL_PASSAGE, E);
        // a penalty never entered is no penalty
        const int penalite = v.integer(TYPE_RESULTAT_VTT_INDIVIDUEL_TRIAL_PENALITE, E);
        // Unlike the gates, which keep EMPTY_INT_ID when not entered, the penalty becomes a number
        // that can be added directly.
        vi.trial.penalite = penalite == EMPTY_INT_ID ? 0 : penalite;
        vi.speciale.performance_en_ct = v.integer(TYPE_RESULTAT_VTT_INDIVIDUEL_SPECIALE_PERF, E);
        vi.speciale.etat = v.etat(TYPE_RESULTAT_VTT_INDIVIDUEL_SPECIALE_ETAT, E);
        vi.speciale.ordre_de_passage = v.integer(TYPE_RESULTAT_VTT_INDIVIDUEL_SPECIALE_PASSAGE, E);
        vi.cross.performance = v.integer(TYPE_RESULTAT_VTT_INDIVIDUEL_CROSS_TEMPS, E);
        vi.cross.ecart_temps = v.integer(TYPE_RESULTAT_VTT_INDIVIDUEL_CROSS_ECART_TEMPS, E);
        vi.cross.etat = v.etat(TYPE_RESULTAT_VTT_INDIVIDUEL_CROSS_ETAT, E);
        vi.cross.ordre_de_passage = v.integer(TYPE_RESULTAT_VTT_INDIVIDUEL_CROSS_PASSAGE, E);
        vi.exaequo_priorite = v.integer(TYPE_RESULTAT_COMMON_EXAEQUO, E);
        vi.perf_reference = v.integer(TYPE_RESULTAT_VTT_INDIVIDUEL_POINTS_REFERENCE, E);
        r.common.dossard = v.integer(TYPE_RESULTAT_CROSS_STR_DOSSARD, ls_Championnat);
    }

    // the states of the trial, the special and the cross-country
    TEtatsInscription etatsInscription(const rInscription &r) const override
    {
        const recVttIndividuel &vi = vttIndividuelOf(r);
        return {r.identifiant, {vi.trial.etat, vi.speciale.etat, vi.cross.etat}};
    }

    void apresLecture(TInscriptionLecture &l) const override
    {
        const auto groupes = l.inscriptions.inscriptionsParCompetitionEpreuve();
        // Asked for once, after the rows are read: the returned function keeps the event
        // parameters for every group of the loop.
        const TPlacesCalculation calcule = l.hooks.placesCalculation(l.inscriptions);
        for (size_t g = 0; g < groupes.size(); ++g) {
            // The groups and competitionEpreuve run in the same order, so index g names the event
            // of groupes[g].
            const TInscriptionCompetitionEpreuve &group = *l.inscriptions.competitionEpreuve(int(g));
            waitCalculPlaces(l.inscriptions, g);
            calcule(group.competition.id, group.epreuve.id, groupes[g]);
        }
    }
};

class TVttEquipeLecture : public TVttLectureBase {
public:
    // a team's state counts once
    TEtatsInscription etatsInscription(const rInscription &r) const override
    {
        // Members of a team give the same id, which lets their shared state be counted as one.
        return {r.equipe.id, {vttEquipeOf(r).etat}};
    }
    std::vector<int> valeursTours(const rInscription &r) const override
    {
        // Same order as the rows of the set-up window: bib, time, bonus time, place, reference,
        // points, state.
        const recInscriptionTourValues &t = vttEquipeOf(r);
        return {r.common.dossard, t.performance, t.performance_2, t.place, t.reference, t.points, t.etat};
    }

    void readKindValues(const TInscriptionLecture &, const TLecteurResultats &v, rInscription &r) const override
    {
        auto &ve = vttEquipeOf(r);
        ve.performance = v.integer(TYPE_RESULTAT_VTT_EQUIPE_PERFORMANCE, ls_Epreuve);
        r.common.dossard = v.integer(TYPE_RESULTAT_CROSS_STR_DOSSARD, ls_Championnat);
        ve.etat = v.etat(TYPE_RESULTAT_COMMON_ETAT, ls_Epreuve);
        ve.exaequo_priorite = v.integer(TYPE_RESULTAT_COMMON_EXAEQUO, ls_Epreuve);
        ve.reference = v.integer(TYPE_RESULTAT_VTT_EQUIPE_PERF_REFRERENCE, ls_Epreuve);
        ve.ordre_de_passage = v.integer(TYPE_RESULTAT_VTT_EQUIPE_PASSAGE, ls_Epreuve);
    }

    void apresLecture(TInscriptionLecture &l) const override
    {
        TInscriptions &list = l.inscriptions;
        // Counts the girls of each team at this point, so the list must already hold every member.
        const TEquipeBonification bonifie = l.hooks.equipeBonification(list);
        for (int i = 0; i < list.count(); ++i) {
            TInscriptionLecture::waitMessage(QStringLiteral("Calcul des performances bonifiées ") + QString::number(i) +
                                             QLatin1Char('/') + QString::number(list.count()));
            rInscription &r = list.item(i)->data;
            // Computed from the raw time, which is left as stored, so running this again does not
            // reduce a time twice.
            vttEquipeOf(r).performance_2 =
                bonifie(vttEquipeOf(r).performance, r.equipe.id, r.competition.id, r.epreuve.id);
        }
        // Starts only when the whole list has its bonus times, so no group is ranked with some
        // still unset.
        const auto groupes = list.inscriptionsParCompetitionEpreuve();
        for (size_t g = 0; g < groupes.size(); ++g) {
            const TInscriptionCompetitionEpreuve &group = *list.competitionEpreuve(int(g));
            waitCalculPlaces(list, g);
            l.hooks.calculateEquipePlacesAndPoints(group.competition.id, group.epreuve.id, groupes[g]);
        }
    }
};

} // namespace

namespace {

void vttRemoveEntree(const TResultatsEntree &d, eChampionnatSports kind)
{
    if (kind == cs_Vtt_Individuel) {
        // Deletes by code number, so a code numbered outside these two bounds is not covered by
        // this call.
        d.range(TYPE_RESULTAT_VTT_INDIVIDUEL_TRIAL_Z1S1, TYPE_RESULTAT_VTT_INDIVIDUEL_POINTS_REFERENCE);
    } else if (kind == cs_Vtt_Equipe) {
        d.range(TYPE_RESULTAT_VTT_EQUIPE_PERFORMANCE, TYPE_RESULTAT_VTT_EQUIPE_PASSAGE);
        // the team bib is a championship-level value
        deleteResultat(d.eleve, resultatStructureChampionnat(d.structure, igCurrentChampionnat.data.identifiant),
                       EMPTY_INT_ID, EMPTY_INT_ID, TYPE_RESULTAT_CROSS_STR_DOSSARD);
        d.codes({TYPE_RESULTAT_COMMON_ETAT, TYPE_RESULTAT_COMMON_EXAEQUO});
    }
}

int vttReferenceCode(eChampionnatSports kind)
{
    // Any kind other than the team one gets the individual code.
    return kind == cs_Vtt_Equipe ? TYPE_RESULTAT_VTT_EQUIPE_PERF_REFRERENCE
                                 : TYPE_RESULTAT_VTT_INDIVIDUEL_POINTS_REFERENCE;
}

bool isVttSportId(int nSportId)
{
    // The test on 0 comes first so that an id never set cannot match a sport id that is itself 0.
    return nSportId > 0 && nSportId == igUtilisateur.data.sport_identifiants.of(kf_Vtt);
}

} // namespace

void registerVttLecture(TSportHooks &hooks)
{
    registerResultatsSport({cs_Vtt_Individuel, cs_Vtt_Equipe}, {vttRemoveEntree, vttReferenceCode, isVttSportId});
    hooks.lectures.set(cs_Vtt_Individuel, std::make_shared<const TVttIndividuelLecture>());
    hooks.lectures.set(cs_Vtt_Equipe, std::make_shared<const TVttEquipeLecture>());
}
