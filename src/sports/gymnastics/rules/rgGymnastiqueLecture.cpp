/*
 * Connects the gymnastics kinds to the results store. registerGymnastiqueLecture installs the
 * functions that clear an entry, give its reference code and recognise the sport's id, then gives
 * one reader object to the kinds of the gymnastics family. That reader fills the qualification and
 * the final of an entry from the codes of gymnastiqueCodesTour, so a code changed there changes
 * both what is read and what codesTour answers.
 */
#include "sports/gymnastics/rules/rgGymnastiqueLecture.h"

#include "core/aResultats.h"
#include "core/uKindRegistry.h"
#include "core/uUtilisateurs.h"
#include "model/uResultats.h"
#include "model/uSportHooks.h"
#include "sports/gymnastics/rules/uGymnastiqueKinds.h"
#include "sports/gymnastics/rules/uGymnastiqueResultatCodes.h"

#include <memory>

// Only round 1 sets a group code (serie). A final leaves that field as TCodesTour initialises it,
// and a round other than 1 or 2 leaves them all so.
TCodesTour gymnastiqueCodesTour(int nTour)
{
    TCodesTour c;
    if (nTour == 1) {
        c.place = TYPE_RESULTAT_GYMNASTIQUE_INT_QUALIF_PLACE;
        c.performance = TYPE_RESULTAT_GYMNASTIQUE_INT_QUALIF_PERFS;
        c.reference = TYPE_RESULTAT_GYMNASTIQUE_INT_QUALIF_PERF_REF;
        c.etat = TYPE_RESULTAT_GYMNASTIQUE_INT_QUALIF_ETAT;
        c.serie = TYPE_RESULTAT_GYMNASTIQUE_INT_QUALIF_GROUPE;
        c.ordre_de_passage = TYPE_RESULTAT_GYMNASTIQUE_INT_QUALIF_ORDRE_PASSAGE;
        c.qualifie = TYPE_RESULTAT_COMMON_QUALIFIE_SERIE;
    } else if (nTour == 2) {
        c.place = TYPE_RESULTAT_GYMNASTIQUE_INT_FINALE_PLACE;
        c.performance = TYPE_RESULTAT_GYMNASTIQUE_INT_FINALE_PERFS;
        c.reference = TYPE_RESULTAT_GYMNASTIQUE_INT_FINALE_PERF_REF;
        c.etat = TYPE_RESULTAT_GYMNASTIQUE_INT_FINALE_ETAT;
        c.ordre_de_passage = TYPE_RESULTAT_GYMNASTIQUE_INT_FINALE_ORDRE_PASSAGE;
        c.qualifie = TYPE_RESULTAT_COMMON_QUALIFIE_FINALE;
    }
    return c;
}

namespace {

class TGymnastiqueLecture : public ISportLecture {
public:
    TCodesTour codesTour(int nTour) const override { return gymnastiqueCodesTour(nTour); }

    void readKindValues(const TInscriptionLecture &, const TLecteurResultats &v, rInscription &r) const override
    {
        readTour(v, r.tours.serie, gymnastiqueCodesTour(1));
        readTour(v, r.tours.finale, gymnastiqueCodesTour(2));
        // Zeroed after both reads, so that nothing readTour may put in the points remains.
        r.tours.serie.points = 0;
        r.tours.finale.points = 0;
    }
};

} // namespace

namespace {

// Every gymnastics championship, of a known type or not, clears its rounds.
void gymnastiqueRemoveEntree(const TResultatsEntree &d, eChampionnatSports)
{
    // The range is given by its two end codes, so it relies on the numeric order of the gymnastics
    // codes.
    d.range(TYPE_RESULTAT_GYMNASTIQUE_INT_QUALIF_PERFS, TYPE_RESULTAT_GYMNASTIQUE_INT_FINALE_ORDRE_PASSAGE);
}

int gymnastiqueReferenceCode(eChampionnatSports)
{
    return TYPE_RESULTAT_GYMNASTIQUE_INT_QUALIF_PERF_REF;
}

bool isGymnastiqueSportId(int nSportId)
{
    // An id of 0 or less matches nothing, even if the configured gymnastics id is itself 0.
    return nSportId > 0 && nSportId == igUtilisateur.data.sport_identifiants.of(kf_Gymnastique);
}

} // namespace

void registerGymnastiqueLecture(TSportHooks &hooks)
{
    registerResultatsSport({cs_GymnastiqueElite, cs_GymnastiquePromotionelHomme, cs_GymnastiquePromotionelFemme,
                            cs_GymnastiquePromotionelMixte, cs_GymnastiqueEliteHomme, cs_GymnastiquePromotionelLycee},
                           {gymnastiqueRemoveEntree, gymnastiqueReferenceCode, isGymnastiqueSportId});
    // The reader has no state, so the kinds can share a single instance.
    const auto lecture = std::make_shared<const TGymnastiqueLecture>();
    for (eChampionnatSports kind : kindsOfFamily(kf_Gymnastique))
        hooks.lectures.set(kind, lecture);
}
