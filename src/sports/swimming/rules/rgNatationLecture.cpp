/*
 * Reads swimming entries from the results store into the swimming part of an entry, and deletes
 * those values when an entry goes. Each kind has a reader class that fills the rounds row by row;
 * individual points are computed during that read, relay points in a second pass once every row is
 * loaded. The shared base class then answers the common code's questions from the filled rounds,
 * without going back to the store. Registration ties the readers and the removal functions to
 * their kinds.
 */
#include "sports/swimming/rules/rgNatationLecture.h"

#include "core/aResultats.h"
#include "core/uTools.h"
#include "core/uUtilisateurs.h"
#include "model/uEleves.h"
#include "model/uInscriptions.h"
#include "model/uResultats.h"
#include "model/uSportHooks.h"
#include "sports/swimming/rules/uNatationInscription.h"
#include "sports/swimming/rules/uNatationKinds.h"
#include "sports/swimming/rules/uNatationResultatCodes.h"

#include <memory>

namespace {

// The result codes of one round's values. The callers fill it by position, so the order of the
// fields must match the order of the codes in each braced list.
struct TCodesNatation {
    int perf, place, serie, ligne, etat, motif, qualifie;
};

// Copies one round from the store, so that the heats and both finals share the same field mapping.
// Points and the second attempt are left alone, as the kinds that use them fill them afterwards.
void readNatationSerie(const TLecteurResultats &v, eLectureScope s, rInscriptionSerie &round,
                       const TCodesNatation &codes)
{
    round.perf = v.integer(codes.perf, s);
    round.place = v.integer(codes.place, s);
    // No code is read for the priority, so it starts at zero on each read.
    round.priorite = 0;
    round.serie = v.integer(codes.serie, s);
    round.ligne = v.integer(codes.ligne, s);
    round.etat = v.integer(codes.etat, s);
    round.motif = v.integer(codes.motif, s);
    round.qualifie = v.integer(codes.qualifie, s);
}

// Fills the reference time and the heats, then both finals when bFinales is set. The scope s must
// be the one the values were stored under, since every read here goes through it.
void readNatation(const TLecteurResultats &v, eLectureScope s, rInscription &r, bool bFinales)
{
    recNatationInscription &n = natationOf(r);
    // The three level labels are set before the early return, so a kind without finals still has
    // its final rounds named.
    n.serie.niveau = QStringLiteral("QUALIF");
    n.finale_A.niveau = QStringLiteral("FINALE A");
    n.finale_B.niveau = QStringLiteral("FINALE B");
    natationOf(r).reference.perf = v.integer(TYPE_RESULTAT_NATATION_INT_REFERENCE_PERFS, s);
    natationOf(r).reference.place = v.integer(TYPE_RESULTAT_NATATION_INT_REFERENCE_PLACE, s);
    readNatationSerie(v, s, natationOf(r).serie,
                      {TYPE_RESULTAT_NATATION_INT_SERIE_PERFS, TYPE_RESULTAT_NATATION_INT_SERIE_PLACE,
                       TYPE_RESULTAT_NATATION_INT_SERIE_SERIE, TYPE_RESULTAT_NATATION_INT_SERIE_LIGNE,
                       TYPE_RESULTAT_NATATION_INT_SERIE_ETAT, TYPE_RESULTAT_NATATION_INT_SERIE_ETAT_MOTIF,
                       TYPE_RESULTAT_COMMON_QUALIFIE_SERIE});
    // Criterium stops here: its final rounds keep the values they had before the call.
    if (!bFinales)
        return;
    readNatationSerie(v, s, natationOf(r).finale_A,
                      {TYPE_RESULTAT_NATATION_INT_FINALE_A_PERFS, TYPE_RESULTAT_NATATION_INT_FINALE_A_PLACE,
                       TYPE_RESULTAT_NATATION_INT_FINALE_A_SERIE, TYPE_RESULTAT_NATATION_INT_FINALE_A_LIGNE,
                       TYPE_RESULTAT_NATATION_INT_FINALE_A_ETAT, TYPE_RESULTAT_NATATION_INT_FINALE_A_ETAT_MOTIF,
                       TYPE_RESULTAT_COMMON_QUALIFIE_FINALE});
    // The qualification codes are the ones common to all sports: final A takes the final's code
    // and final B the semi-final's.
    readNatationSerie(v, s, natationOf(r).finale_B,
                      {TYPE_RESULTAT_NATATION_INT_FINALE_B_PERFS, TYPE_RESULTAT_NATATION_INT_FINALE_B_PLACE,
                       TYPE_RESULTAT_NATATION_INT_FINALE_B_SERIE, TYPE_RESULTAT_NATATION_INT_FINALE_B_LIGNE,
                       TYPE_RESULTAT_NATATION_INT_FINALE_B_ETAT, TYPE_RESULTAT_NATATION_INT_FINALE_B_ETAT_MOTIF,
                       TYPE_RESULTAT_COMMON_QUALIFIE_DEMI});
}

// Plain swimming keeps its values under the competition alone, the other kinds under each event.
eLectureScope natationScope(eChampionnatSports kind)
{
    return isChampionnatResultatWithEpreuve(kind) ? ls_Epreuve : ls_Competition;
}

QString eleveCategories(rInscription &r)
{
    return getEleveCategories(r.eleve.numec_eleve, r.eleve.categories);
}

// What the common code reads of a swimmer: the heat's state and time, the
// reference time in the relay seeding of the heats, the three swims' values.
class TNatationLectureCommune : public ISportLecture {
public:
    // Only the heats' state is reported, even for the kinds that also read finals.
    TEtatsInscription etatsInscription(const rInscription &r) const override
    {
        return {r.identifiant, {natationOf(r).serie.etat}};
    }

    // Flattens the swims into 24 values whose positions are fixed, the rounds going heats, final
    // B, final A within each group. Places are at 0 to 2, priorities 3 to 5, times 6 to 8, states
    // 9 to 11, points 12 to 14, heat numbers 15 to 17 and lanes 18 to 20. The reference time,
    // relay id and team id close the list at 21 to 23. Final A's time is thus at 8; adding a field
    // in the middle shifts all that follow.
    std::vector<int> valeursTours(const rInscription &r) const override
    {
        const rInscriptionSerie *rounds[] = {&natationOf(r).serie, &natationOf(r).finale_B, &natationOf(r).finale_A};
        std::vector<int> valeurs;
        for (auto field : {&rInscriptionSerie::place, &rInscriptionSerie::priorite, &rInscriptionSerie::perf,
                           &rInscriptionSerie::etat})
            for (const rInscriptionSerie *round : rounds)
                valeurs.push_back(round->*field);
        for (const rInscriptionSerie *round : rounds)
            valeurs.push_back(round->cotation.points);
        for (auto field : {&rInscriptionSerie::serie, &rInscriptionSerie::ligne})
            for (const rInscriptionSerie *round : rounds)
                valeurs.push_back(round->*field);
        valeurs.insert(valeurs.end(), {natationOf(r).reference.perf, r.relais.id, r.equipe.id});
        return valeurs;
    }

    // Round 1 is seeded on the reference time, except that a second attempt uses the heat time
    // once there is one: with a reference of 3200 and a heat time of 3150 it gives 3150, but 3200
    // while the heat time is still 0. Rounds 2 and 3 use the heat time, and other rounds give 0.
    int relaisPerf(const rInscription &r, int nTour, int, bool bSecondEssai) const override
    {
        if (nTour == 1)
            return bSecondEssai && natationOf(r).serie.perf > 0 ? natationOf(r).serie.perf
                                                                : natationOf(r).reference.perf;
        return nTour == 2 || nTour == 3 ? natationOf(r).serie.perf : 0;
    }

    // Each message begins with a comma and a blank so that several can be chained; an empty string
    // means nothing is lacking. Inactive entries are not checked.
    QString incompletude(const rInscription &r) const override
    {
        if (r.flag_actif == 0)
            return {};
        QString erreurs;
        if (r.competition.is_relais && r.relais.id < 1)
            erreurs += QStringLiteral(", aucun relais pour une compétition de relais");
        // A state replaces a time: a swimmer with no time but a nonzero state is complete.
        if (natationOf(r).serie.etat == 0 && natationOf(r).serie.perf <= 0)
            erreurs += QStringLiteral(", pas de performance ou d'état");
        return erreurs;
    }

    int pointsDescription(const rInscription &r) const override { return natationOf(r).serie.cotation.points; }

    // A time or a state in any swim counts as a result, the heats' second attempt included.
    // Places, lanes and heat numbers do not, since they can stand before anyone has swum.
    bool resultatSaisi(const rInscription &r) const override
    {
        const auto &n = natationOf(r);
        if (n.serie.second_essai.perf > 0 || n.serie.second_essai.etat != 0)
            return true;
        for (const rInscriptionSerie *t : {&n.serie, &n.finale_A, &n.finale_B})
            if (t->perf > 0 || t->etat != 0)
                return true;
        return false;
    }
};

// Plain swimming: the values of the competition, no points.
class TNatationLecture : public TNatationLectureCommune {
public:
    void readKindValues(const TInscriptionLecture &l, const TLecteurResultats &v, rInscription &r) const override
    {
        readNatation(v, natationScope(l.kind), r, true);
    }
};

// The relay points need every member's category: they are computed once
// every row is read, where a failure can still reach the caller.
class TNatationRelaisLecture : public TNatationLectureCommune {
public:
    // Runs over all loaded entries and scores the relay ones whose heat points are still zero. The
    // readers skip relays in readKindValues, so this is where their points come from; points
    // already present are kept.
    void apresVerificationRelais(TInscriptionLecture &l) const override
    {
        TInscriptions &list = l.inscriptions;
        for (int i = 0; i < list.count(); ++i) {
            rInscription &r = list.item(i)->data;
            if (r.competition.is_relais && natationOf(r).serie.cotation.points == 0)
                relaisCotation(l, r);
        }
    }

protected:
    // Sets the points of one relay entry. It may query l.inscriptions for the relay's other
    // members, which is why it must not be called during the row-by-row read.
    virtual void relaisCotation(const TInscriptionLecture &l, rInscription &r) const = 0;
};

// Criterium: the heats of the entry's event, their points by the event's groups.
class TNatationCriteriumLecture : public TNatationRelaisLecture {
public:
    // Reads under the event scope directly and without finals. The points depend on the heat time,
    // so the read has to come before the scoring.
    void readKindValues(const TInscriptionLecture &l, const TLecteurResultats &v, rInscription &r) const override
    {
        readNatation(v, ls_Epreuve, r, false);
        if (!r.competition.is_relais)
            natationOf(r).serie.cotation = l.cotation(r, [&] {
                return l.hooks.cotationSelonGroupes(r.competition.libelle, r.epreuve.libelle, r.groupes,
                                                    r.eleve.genre.libelle_court, eleveCategories(r),
                                                    natationOf(r).serie.perf);
            });
    }

protected:
    void relaisCotation(const TInscriptionLecture &l, rInscription &r) const override
    {
        // A relay has no single category or gender, so its number of girls stands in for the
        // category: two girls give "2F", none gives "0F", and the gender is passed empty.
        const int filles =
            l.inscriptions.getRelaisNbMembres(r.relais.id, r.competition.id, r.epreuve.id, 4).membres.filles;
        natationOf(r).serie.cotation = l.cotation(r, [&] {
            return l.hooks.cotationSelonGroupes(r.competition.libelle, r.epreuve.libelle, r.groupes, QString(),
                                                QString::number(filles) + QLatin1Char('F'), natationOf(r).serie.perf);
        });
    }
};

// Promotionnel and Elite: heats with a second attempt, finals, points from the kind's tables.
class TNatationPromotionnelOuEliteLecture : public TNatationRelaisLecture {
public:
    TNatationPromotionnelOuEliteLecture(eChampionnatSports kind, bool bSecondEssaiCote)
        : FKind(kind), FSecondEssaiCote(bSecondEssaiCote)
    {
    }

    // the heat's points less what its state takes
    int pointsDescription(const rInscription &r) const override
    {
        return sportRules(FKind).pointsApresEtat(natationOf(r).serie.etat, natationOf(r).serie.cotation.points);
    }

    // Fills the three rounds and the second attempt, then scores individual entries at once. Relay
    // entries leave before the scoring and wait for apresVerificationRelais.
    void readKindValues(const TInscriptionLecture &l, const TLecteurResultats &v, rInscription &r) const override
    {
        // each event of a competition keeps its own swims
        const eLectureScope s = natationScope(l.kind);
        readNatation(v, s, r, true);
        // The second attempt is read for individual entries too, although only a relay's can
        // receive points in this class.
        auto &second = natationOf(r).serie.second_essai;
        second.perf = v.integer(TYPE_RESULTAT_NATATION_INT_SERIE_PERFS_2, s);
        second.serie = v.integer(TYPE_RESULTAT_NATATION_INT_SERIE_SERIE_2, s);
        second.ligne = v.integer(TYPE_RESULTAT_NATATION_INT_SERIE_LIGNE_2, s);
        second.etat = v.integer(TYPE_RESULTAT_NATATION_INT_SERIE_ETAT_2, s);
        second.motif = v.integer(TYPE_RESULTAT_NATATION_INT_SERIE_ETAT_MOTIF_2, s);
        if (r.competition.is_relais)
            return;
        const QString categorie = eleveCategories(r);
        // Each round is scored on its own time with the same category and gender; the category is
        // worked out once, before the loop.
        for (rInscriptionSerie *round : {&natationOf(r).serie, &natationOf(r).finale_A, &natationOf(r).finale_B})
            round->cotation = cotation(l, r, false, categorie, r.eleve.genre.libelle_court, round->perf);
    }

protected:
    // The relay's formatted category is passed as the gender and the category stays empty, the
    // reverse of what Criterium does.
    void relaisCotation(const TInscriptionLecture &l, rInscription &r) const override
    {
        const QString genre = l.inscriptions.getRelaisFormatedCategory(r.relais.id, r.competition.id, r.epreuve.id);
        for (rInscriptionSerie *round : {&natationOf(r).serie, &natationOf(r).finale_A, &natationOf(r).finale_B})
            round->cotation = cotation(l, r, true, QString(), genre, round->perf);
        if (FSecondEssaiCote)
            natationOf(r).serie.second_essai.cotation =
                cotation(l, r, true, QString(), genre, natationOf(r).serie.second_essai.perf);
    }

private:
    // Common path to the kind's tables for individual and relay swims. The lookup is handed to
    // l.cotation as a function instead of being called here, so every score of the class passes
    // through that one wrapper.
    static recInscriptionCotation cotation(const TInscriptionLecture &l, const rInscription &r, bool bRelais,
                                           const QString &sCategorie, const QString &sGenre, int nPerf)
    {
        recInscriptionCotation c = l.cotation(r, [&] {
            return l.hooks.cotationEpreuve(l.kind, r.competition.libelle, r.epreuve.libelle, bRelais, sCategorie,
                                           sGenre, nPerf);
        });
        // Cuts the category to 40 characters; a shorter one is unchanged.
        c.categorie = c.categorie.left(40);
        return c;
    }

    // Kept because pointsDescription receives only the entry, with no reading context to tell
    // Promotionnel from Elite.
    const eChampionnatSports FKind;
    const bool FSecondEssaiCote; // only Promotionnel scores a relay's second attempt
};

} // namespace

bool removeResultatsNatationFinaleAetB(const QString &sEleveNumec, const QString &sStructureNumec, int nCompetitionId,
                                       int nEpreuveId)
{
    if (isEmptyValue(sEleveNumec))
        return false;
    const TResultatsEntree d{sEleveNumec, sStructureNumec, nCompetitionId, nEpreuveId};
    // Final B's state reason lies outside the contiguous run of final codes, so it takes a
    // deletion of its own.
    d.range(TYPE_RESULTAT_NATATION_INT_FINALE_A_LIGNE, TYPE_RESULTAT_NATATION_INT_FINALE_B_ETAT);
    d.code(TYPE_RESULTAT_NATATION_INT_FINALE_B_ETAT_MOTIF);
    return true;
}

namespace {

// Drops what an entry leaves in the store, by kind. Criterium has only the first heat swim; the
// other swimming kinds add the second attempt and both finals. Both branches end with the
// reference values, while a kind outside swimming returns before anything is deleted.
void natationRemoveEntree(const TResultatsEntree &d, eChampionnatSports kind)
{
    if (kind == cs_NatationCriterium) {
        d.eachCode(TYPE_RESULTAT_NATATION_INT_SERIE_LIGNE, TYPE_RESULTAT_NATATION_INT_SERIE_ETAT_MOTIF);
    } else if (isNatationKind(kind)) {
        d.eachCode(TYPE_RESULTAT_NATATION_INT_SERIE_LIGNE, TYPE_RESULTAT_NATATION_INT_SERIE_PERFS_2);
        d.codes({TYPE_RESULTAT_NATATION_INT_SERIE_ETAT_2, TYPE_RESULTAT_NATATION_INT_SERIE_ETAT_MOTIF_2});
        removeResultatsNatationFinaleAetB(d.eleve, d.structure, d.competition, d.epreuve);
    } else {
        return;
    }
    d.codes({TYPE_RESULTAT_NATATION_INT_REFERENCE_PERFS, TYPE_RESULTAT_NATATION_INT_REFERENCE_PLACE});
}

// The kind is ignored because all swimming kinds keep the reference time under the same code.
int natationReferenceCode(eChampionnatSports)
{
    return TYPE_RESULTAT_NATATION_INT_REFERENCE_PERFS;
}

bool isNatationSportId(int nSportId)
{
    // The test for a positive id keeps an unset id of 0 from matching a swimming id that is itself
    // unset.
    return nSportId > 0 && nSportId == igUtilisateur.data.sport_identifiants.of(kf_Natation);
}

} // namespace

void registerNatationLecture(TSportHooks &hooks)
{
    registerResultatsSport({cs_Natation, cs_NatationCriterium, cs_NatationPromotionnel, cs_NatationElite},
                           {natationRemoveEntree, natationReferenceCode, isNatationSportId});
    hooks.lectures.set(cs_Natation, std::make_shared<const TNatationLecture>());
    hooks.lectures.set(cs_NatationCriterium, std::make_shared<const TNatationCriteriumLecture>());
    hooks.lectures.set(cs_NatationPromotionnel,
                       std::make_shared<const TNatationPromotionnelOuEliteLecture>(cs_NatationPromotionnel, true));
    // The flag is the only setting besides the kind that separates the two: false leaves an Elite
    // relay's second attempt without points.
    hooks.lectures.set(cs_NatationElite,
                       std::make_shared<const TNatationPromotionnelOuEliteLecture>(cs_NatationElite, false));
}
