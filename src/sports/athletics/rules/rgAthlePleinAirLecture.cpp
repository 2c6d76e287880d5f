/*
 * Reads the stored results of outdoor athletics into the entries and computes their points. A
 * table of codes per round drives the reading; each entry is filled by readKindValues, and
 * apresLecture then runs over the whole list, because a relay can only be scored from the category
 * of all its members. The same codes serve to delete an entry's results. The registration at the
 * end ties the reader and the deletion to the outdoor kinds.
 */
#include "sports/athletics/rules/rgAthlePleinAirLecture.h"

#include "core/aResultats.h"
#include "core/uDebugLog.h"
#include "core/uKindRegistry.h"
#include "core/uTools.h"
#include "core/uUtilisateurs.h"
#include "core/uWaitBox.h"
#include "model/uInscriptions.h"
#include "model/uResultats.h"
#include "model/uSportHooks.h"
#include "sports/athletics/rules/rgAthleTourManager.h"
#include "sports/athletics/rules/uAthlePleinAirKinds.h"
#include "sports/athletics/rules/uAthlePleinAirResultatCodes.h"

#include <QHash>

#include <memory>

// Gives the codes under which one round is stored. Seven of them are counted from the
// performance's code, reference at +1 up to ordre_de_passage at +6, so those constants must stay
// consecutive; the tie priority, qualification and wind have codes of their own. A round other
// than 1, 2 or 3 gets a default TCodesTour.
TCodesTour athlePleinAirCodesTour(int nTour)
{
    // the codes of a round follow each other from its performance's
    const auto tour = [](int base, int exaequo, int qualifie, int anemometrie) {
        TCodesTour c;
        c.performance = base;
        c.reference = base + 1;
        c.place = base + 2;
        c.etat = base + 3;
        c.serie = base + 4;
        c.couloir = base + 5;
        c.ordre_de_passage = base + 6;
        c.exaequo_priorite = exaequo;
        c.qualifie = qualifie;
        c.anemometrie = anemometrie;
        return c;
    };
    switch (nTour) {
    case 1: {
        TCodesTour c = tour(TYPE_RESULTAT_ATHLE_PLEIN_AIR_INT_QUALIF_PERFS, TYPE_RESULTAT_COMMON_EXAEQUO_SERIE,
                            TYPE_RESULTAT_COMMON_QUALIFIE_SERIE, TYPE_RESULTAT_COMMON_ANEMOMETRIE_SERIE);
        // Only the heats have a second attempt; the other two rounds leave these four codes at
        // their defaults.
        c.performance_2 = TYPE_RESULTAT_ATHLE_PLEIN_AIR_INT_QUALIF_PERFS_2;
        c.etat_2 = TYPE_RESULTAT_ATHLE_PLEIN_AIR_INT_QUALIF_ETAT_2;
        c.serie_2 = TYPE_RESULTAT_ATHLE_PLEIN_AIR_INT_QUALIF_SERIE_2;
        c.couloir_2 = TYPE_RESULTAT_ATHLE_PLEIN_AIR_INT_QUALIF_COULOIR_2;
        return c;
    }
    case 2:
        return tour(TYPE_RESULTAT_ATHLE_PLEIN_AIR_INT_FINALE_PERFS, TYPE_RESULTAT_COMMON_EXAEQUO_FINALE,
                    TYPE_RESULTAT_COMMON_QUALIFIE_FINALE, TYPE_RESULTAT_COMMON_ANEMOMETRIE_FINALE);
    case 3:
        return tour(TYPE_RESULTAT_ATHLE_PLEIN_AIR_INT_DEMI_PERFS, TYPE_RESULTAT_COMMON_EXAEQUO_DEMI,
                    TYPE_RESULTAT_COMMON_QUALIFIE_DEMI, TYPE_RESULTAT_COMMON_ANEMOMETRIE_DEMI);
    default:
        return {};
    }
}

namespace {

void readTourPleinAir(const TLecteurResultats &v, recInscriptionTourValues &t, const TCodesTour &codes)
{
    readTour(v, t, codes);
    // the wind is the heat's, whatever the event
    t.anemometrie = v.text(codes.anemometrie, ls_Competition);
}

// Members of one relay share this key, and the same relay id under another competition, event, day
// or team gives a different one. The load loop and the scoring loop must build it alike, or the
// category is not found.
QString relaisKey(const rInscription &r)
{
    return leadPrefixeIntChar(r.competition.id, 5) + leadPrefixeIntChar(r.epreuve.id, 5) +
           leadPrefixeIntChar(r.journee.numero, 5) + leadPrefixeIntChar(r.equipe.id, 5) +
           leadPrefixeIntChar(r.relais.id, 5);
}

class TAthlePleinAirLecture : public ISportLecture {
public:
    TCodesTour codesTour(int nTour) const override { return athlePleinAirCodesTour(nTour); }
    bool litTypeMesure() const override { return true; }

    void readKindValues(const TInscriptionLecture &l, const TLecteurResultats &v, rInscription &r) const override
    {
        auto &t = r.tours;
        r.common.dossard = v.integer(TYPE_RESULTAT_CROSS_STR_DOSSARD, ls_Championnat);
        readTourPleinAir(v, t.serie, athlePleinAirCodesTour(1));
        readTourPleinAir(v, t.finale, athlePleinAirCodesTour(2));
        readTourPleinAir(v, t.demi, athlePleinAirCodesTour(3));
        if (r.competition.is_relais) {
            // a relay's points come from its category, known once every member is read
            t.serie.points = t.serie.points_2 = t.finale.points = t.demi.points = EMPTY_INT_ID;
            return;
        }
        // An individual entry is scored at once, since its category is the competition's own; each
        // round passes its performance together with its state.
        for (recInscriptionTourValues *tour : {&t.serie, &t.finale, &t.demi})
            tour->points = l.tourCotation(r, r.competition.categorie, tour->performance, tour->etat);
        // The second attempt of the heats is scored apart, from its own performance and state.
        t.serie.points_2 = l.tourCotation(r, r.competition.categorie, t.serie.performance_2, t.serie.etat_2);
    }

    // Scores the relays once the whole list is loaded: it gathers the relay entries, finds one
    // category for each relay, then gives each member the points of its rounds. The conflict check
    // comes last and only reports.
    void apresLecture(TInscriptionLecture &l) const override
    {
        TInscriptions &list = l.inscriptions;
        // This works on the whole list and goes first, so the scoring below sees the rounds as it
        // leaves them.
        athleOublieToursNonCourus(list);
        TInscriptionLecture::waitMessage(QStringLiteral("Chargement des catégories élèves..."));
        TInscriptionLecture::waitMessage(QStringLiteral("Liste des relais..."));
        QVector<TInscription *> relais;
        for (int i = 0; i < list.count(); ++i)
            if (list.item(i)->data.competition.is_relais && list.item(i)->data.relais.id > 0)
                relais.append(list.item(i));

        TInscriptionLecture::waitMessage(QStringLiteral("Calcul des catégories des relais..."));
        // one category per relay, shared by its members
        QHash<QString, QString> categories;
        for (const TInscription *inscription : std::as_const(relais)) {
            const rInscription &r = inscription->data;
            const QString key = relaisKey(r);
            // Asking whether the key is there, not whether its category is filled, keeps an empty
            // category too, so a relay without one is not searched again for each member.
            if (!categories.contains(key))
                categories.insert(key, l.hooks.relaisCategorie(list, r.competition.id, r.relais.id, r.equipe.id,
                                                               r.journee.numero, r.epreuve.id));
        }

        TInscriptionLecture::waitMessage(QStringLiteral("Cotation des relais..."));
        for (int i = 0; i < relais.size(); ++i) {
            // The window is refreshed on entries 0, 100, 200 and so on, and only while the wait
            // box is shown, so that long lists are not slowed by each entry.
            if (i % 100 == 0 && waitBox().isVisible()) {
                waitBox().processMessages();
                TInscriptionLecture::waitMessage(QStringLiteral("Cotation des relais...\r\n") + QString::number(i) +
                                                 QLatin1Char('/') + QString::number(relais.size()));
            }
            rInscription &r = relais.at(i)->data;
            // EMPTY_INT_ID, set by readKindValues, means the points are still to be computed;
            // other points are kept.
            if (r.tours.serie.points != EMPTY_INT_ID)
                continue;
            const QString categorie = categories.value(relaisKey(r));
            // Without a category there is no scale to score with, and the points stay at
            // EMPTY_INT_ID.
            if (categorie.isEmpty())
                continue;
            auto &t = r.tours;
            // One performance or state in any round is enough to have all three rounds scored. A
            // relay with nothing entered keeps EMPTY_INT_ID, which differs from zero points.
            const bool aDesValeurs = t.serie.performance > 0 || t.demi.performance > 0 || t.finale.performance > 0 ||
                                     t.serie.etat != 0 || t.demi.etat != 0 || t.finale.etat != 0;
            if (aDesValeurs)
                for (recInscriptionTourValues *tour : {&t.serie, &t.demi, &t.finale})
                    tour->points = l.tourCotation(r, categorie, tour->performance, tour->etat);
            if (t.serie.performance_2 > 0 || t.serie.etat_2 != 0)
                t.serie.points_2 = l.tourCotation(r, categorie, t.serie.performance_2, t.serie.etat_2);
        }
        TInscriptionLecture::waitMessage(QStringLiteral("Cotation des relais terminé"));

        // conflicts are reported; the participants window's check repairs what it can
        TInscriptionLecture::waitMessage(QStringLiteral("Vérification du contenu des relais"));
        list.relaisConflits = l.hooks.relaisConflits(list);
        for (const QString &line : std::as_const(list.relaisConflits))
            addDebugMemoLog(line);
        TInscriptionLecture::waitMessage(QStringLiteral("Vérification du contenu des relais terminé"));
    }
};

} // namespace

bool removeResultatsAthlePleinAirDemiEtFinale(const QString &sEleveNumec, const QString &sStructureNumec,
                                              int nCompetitionId, int nEpreuveId)
{
    if (isEmptyValue(sEleveNumec))
        return false;
    const TResultatsEntree d{sEleveNumec, sStructureNumec, nCompetitionId, nEpreuveId};
    // One range covers both rounds because the final's codes come before the semi-final's; the
    // next call does the same for the tie priorities. A code inserted between these bounds would
    // be deleted as well.
    d.range(TYPE_RESULTAT_ATHLE_PLEIN_AIR_INT_FINALE_PERFS, TYPE_RESULTAT_ATHLE_PLEIN_AIR_INT_DEMI_PASSAGE);
    d.range(TYPE_RESULTAT_COMMON_EXAEQUO_FINALE, TYPE_RESULTAT_COMMON_EXAEQUO_DEMI);
    return true;
}

namespace {

// Drops an entry's results in all three rounds, heats with their second attempt first, then
// semi-final and final, then the general tie code. Kinds of another family are left alone.
void athlePleinAirRemoveEntree(const TResultatsEntree &d, eChampionnatSports kind)
{
    if (kindFamily(kind) != kf_AthlePleinAir)
        return;
    d.range(TYPE_RESULTAT_ATHLE_PLEIN_AIR_INT_QUALIF_PERFS, TYPE_RESULTAT_ATHLE_PLEIN_AIR_INT_QUALIF_COULOIR_2);
    removeResultatsAthlePleinAirDemiEtFinale(d.eleve, d.structure, d.competition, d.epreuve);
    d.code(TYPE_RESULTAT_COMMON_EXAEQUO);
}

int athlePleinAirReferenceCode(eChampionnatSports)
{
    return TYPE_RESULTAT_ATHLE_PLEIN_AIR_INT_QUALIF_PERF_REF;
}

bool isAthlePleinAirSportId(int nSportId)
{
    // The test for a positive id keeps an unset id of 0 from matching a sport identifier that is
    // itself 0.
    return nSportId > 0 && nSportId == igUtilisateur.data.sport_identifiants.of(kf_AthlePleinAir);
}

} // namespace

void registerAthlePleinAirLecture(TSportHooks &hooks)
{
    registerResultatsSport({cs_AthlePleinAir_CJ, cs_AthlePleinAir_BM},
                           {athlePleinAirRemoveEntree, athlePleinAirReferenceCode, isAthlePleinAirSportId});
    // One constant reader serves all the kinds of the family; it has no fields, so sharing it
    // carries nothing from one kind to another.
    const auto lecture = std::make_shared<const TAthlePleinAirLecture>();
    for (eChampionnatSports kind : kindsOfFamily(kf_AthlePleinAir))
        hooks.lectures.set(kind, lecture);
}
