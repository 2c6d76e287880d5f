/*
 * Maps indoor rounds to the result codes that hold their values, and uses that map to fill entries
 * from the results store. The two lecture classes are the readers: their codesTour and
 * readKindValues go through the same code functions, so the codes announced for a round are the
 * ones it is read with. Points are worked out from the performance just read. The small functions
 * further down answer for removal of an entry's results, the reference code and the sport
 * identifier. registerAthleIndoorLecture ties both sets to their championship kinds and has to run
 * before those kinds are looked up.
 */
#include "sports/athletics_indoor/rules/rgAthleIndoorLecture.h"

#include "core/aResultats.h"
#include "core/uKindRegistry.h"
#include "core/uUtilisateurs.h"
#include "model/uResultats.h"
#include "model/uSportHooks.h"
#include "sports/athletics/rules/rgAthleTourManager.h"
#include "sports/athletics/rules/uAthleIndoorResultatCodes.h"
#include "sports/athletics_indoor/rules/uAthleIndoorKinds.h"

#include <memory>

TCodesTour athleIndoorCodesTour(int nTour)
{
    // each round's codes follow its performance's, in the same order
    const auto tour = [](int perf, int exaequo, int qualifie) {
        TCodesTour c;
        c.performance = perf;
        // The heats serve as the pattern for the other rounds. If the heats' performance were code
        // 100 and their place 102, a final whose performance is 110 would get place 112.
        // Renumbering one round alone would make it read another value's code.
        c.reference =
            perf + (TYPE_RESULTAT_ATHLE_INDOOR_INT_QUALIF_PERF_REF - TYPE_RESULTAT_ATHLE_INDOOR_INT_QUALIF_PERFS);
        c.place = perf + (TYPE_RESULTAT_ATHLE_INDOOR_INT_QUALIF_PLACE - TYPE_RESULTAT_ATHLE_INDOOR_INT_QUALIF_PERFS);
        c.etat = perf + (TYPE_RESULTAT_ATHLE_INDOOR_INT_QUALIF_ETAT - TYPE_RESULTAT_ATHLE_INDOOR_INT_QUALIF_PERFS);
        c.serie = perf + (TYPE_RESULTAT_ATHLE_INDOOR_INT_QUALIF_SERIE - TYPE_RESULTAT_ATHLE_INDOOR_INT_QUALIF_PERFS);
        c.couloir =
            perf + (TYPE_RESULTAT_ATHLE_INDOOR_INT_QUALIF_COULOIR - TYPE_RESULTAT_ATHLE_INDOOR_INT_QUALIF_PERFS);
        // These two come from the common codes, which do not follow the performance's, so the
        // caller names them.
        c.exaequo_priorite = exaequo;
        c.qualifie = qualifie;
        return c;
    };
    switch (nTour) {
    case 1:
        return tour(TYPE_RESULTAT_ATHLE_INDOOR_INT_QUALIF_PERFS, TYPE_RESULTAT_COMMON_EXAEQUO_SERIE,
                    TYPE_RESULTAT_COMMON_QUALIFIE_SERIE);
    case 2:
        return tour(TYPE_RESULTAT_ATHLE_INDOOR_INT_FINALE_PERFS, TYPE_RESULTAT_COMMON_EXAEQUO_FINALE,
                    TYPE_RESULTAT_COMMON_QUALIFIE_FINALE);
    case 3:
        return tour(TYPE_RESULTAT_ATHLE_INDOOR_INT_DEMI_PERFS, TYPE_RESULTAT_COMMON_EXAEQUO_DEMI,
                    TYPE_RESULTAT_COMMON_QUALIFIE_DEMI);
    default:
        // An unknown round gets a default TCodesTour rather than codes of another round.
        return {};
    }
}

TCodesTour athleIndoorTriathlonCodesTour(int nTour)
{
    TCodesTour c;
    // The triathlon has one round, so 2 or 3 yields the default codes.
    if (nTour != 1)
        return c;
    c.place = TYPE_RESULTAT_ATHLE_INDOOR_TRIA_INT_QUALIF_PLACE;
    c.performance = TYPE_RESULTAT_ATHLE_INDOOR_TRIA_INT_QUALIF_PERFS;
    c.reference = TYPE_RESULTAT_ATHLE_INDOOR_TRIA_INT_QUALIF_REFERENCE;
    c.etat = TYPE_RESULTAT_ATHLE_INDOOR_TRIA_INT_QUALIF_ETAT;
    c.serie = TYPE_RESULTAT_ATHLE_INDOOR_TRIA_INT_QUALIF_SERIE;
    c.couloir = TYPE_RESULTAT_ATHLE_INDOOR_TRIA_INT_QUALIF_COULOIR;
    c.qualifie = TYPE_RESULTAT_COMMON_QUALIFIE_SERIE;
    return c;
}

namespace {

class TAthleIndoorLecture : public ISportLecture {
public:
    TCodesTour codesTour(int nTour) const override { return athleIndoorCodesTour(nTour); }
    bool litTypeMesure() const override { return true; }

    void readKindValues(const TInscriptionLecture &l, const TLecteurResultats &v, rInscription &r) const override
    {
        // The bib is stored under the cross-country code and read at championship scope, not per
        // event.
        r.common.dossard = v.integer(TYPE_RESULTAT_CROSS_STR_DOSSARD, ls_Championnat);
        auto &t = r.tours;
        readTour(v, t.serie, athleIndoorCodesTour(1));
        readTour(v, t.finale, athleIndoorCodesTour(2));
        readTour(v, t.demi, athleIndoorCodesTour(3));
        // Runs after the three readTour calls because the points depend on the performance they
        // fill in.
        for (recInscriptionTourValues *tour : {&t.serie, &t.finale, &t.demi})
            tour->points = l.tourCotation(r, r.competition.categorie, tour->performance, 0);
    }
    void apresLecture(TInscriptionLecture &l) const override { athleOublieToursNonCourus(l.inscriptions); }
};

class TAthleIndoorTriathlonLecture : public ISportLecture {
public:
    TCodesTour codesTour(int nTour) const override { return athleIndoorTriathlonCodesTour(nTour); }
    bool litTypeMesure() const override { return true; }

    void readKindValues(const TInscriptionLecture &l, const TLecteurResultats &v, rInscription &r) const override
    {
        r.common.dossard = v.integer(TYPE_RESULTAT_CROSS_STR_DOSSARD, ls_Championnat);
        r.common.niveau = v.text(TYPE_RESULTAT_COMMON_NIVEAU_EPREUVE, ls_Epreuve);
        readTour(v, r.tours.serie, athleIndoorTriathlonCodesTour(1));
        r.tours.serie.points = l.tourCotation(r, r.competition.categorie, r.tours.serie.performance, 0);
        // The speciality is read per event, like the level above, while the bib is shared by the
        // whole championship.
        r.competition.specialite = v.integer(TYPE_RESULTAT_COMMON_SPECIALITE, ls_Epreuve);
    }
};

} // namespace

namespace {

void athleIndoorRemoveEntree(const TResultatsEntree &d, eChampionnatSports kind)
{
    if (kind != cs_AthleIndoor)
        return;
    // Only the two ends are named, so a round code has to be numbered between them to be removed
    // with the entry.
    d.range(TYPE_RESULTAT_ATHLE_INDOOR_INT_QUALIF_PERFS, TYPE_RESULTAT_ATHLE_INDOOR_INT_DEMI_COULOIR);
    d.range(TYPE_RESULTAT_COMMON_EXAEQUO_FINALE, TYPE_RESULTAT_COMMON_EXAEQUO);
}

int athleIndoorReferenceCode(eChampionnatSports)
{
    return TYPE_RESULTAT_ATHLE_INDOOR_INT_QUALIF_PERF_REF;
}

bool isAthleIndoorSportId(int nSportId)
{
    // The test above zero keeps an identifier of 0 from matching a sport whose own identifier is
    // 0.
    return nSportId > 0 && nSportId == igUtilisateur.data.sport_identifiants.of(kf_AthleIndoor);
}

void athleIndoorTriathlonRemoveEntree(const TResultatsEntree &d, eChampionnatSports kind)
{
    if (kindFamily(kind) == kf_AthleIndoorTriathlon)
        d.range(TYPE_RESULTAT_ATHLE_INDOOR_TRIA_INT_QUALIF_PERFS, TYPE_RESULTAT_ATHLE_INDOOR_TRIA_INT_QUALIF_COULOIR);
}

int athleIndoorTriathlonReferenceCode(eChampionnatSports)
{
    return TYPE_RESULTAT_ATHLE_INDOOR_TRIA_INT_QUALIF_REFERENCE;
}

bool isAthleIndoorTriathlonSportId(int nSportId)
{
    return nSportId > 0 && nSportId == igUtilisateur.data.sport_identifiants.of(kf_AthleIndoorTriathlon);
}

} // namespace

void registerAthleIndoorLecture(TSportHooks &hooks)
{
    registerResultatsSport({cs_AthleIndoor}, {athleIndoorRemoveEntree, athleIndoorReferenceCode, isAthleIndoorSportId});
    registerResultatsSport(
        {cs_AthleIndoorTriathlon_CJ, cs_AthleIndoorTriathlon_BM},
        {athleIndoorTriathlonRemoveEntree, athleIndoorTriathlonReferenceCode, isAthleIndoorTriathlonSportId});
    hooks.lectures.set(cs_AthleIndoor, std::make_shared<const TAthleIndoorLecture>());
    // The reader has no fields and const methods, so one shared instance serves every kind of the
    // triathlon family.
    const auto triathlon = std::make_shared<const TAthleIndoorTriathlonLecture>();
    for (eChampionnatSports kind : kindsOfFamily(kf_AthleIndoorTriathlon))
        hooks.lectures.set(kind, triathlon);
}
