/*
 * Computes the results of an indoor championship in memory. Each entry with a series mark or a
 * series state becomes a record, adjusted for its state and its best mark, then filed under runs,
 * jumps or throws. As records are made, their keys go into TLues, which lives for one calculation
 * and spares a second pass over them. The places of the finals are set once all entries are in,
 * and the team challenges come last, unless the team mode is NONE. Settings come from the global
 * current championship, so the outcome depends on it as well as on the entries.
 */
#include "sports/athletics_indoor/rules/rgAthleIndoorResultat.h"
#include "sports/athletics/rules/rgAthleCotations.h"

#include "core/uConstantes.h"
#include "core/uDebugLog.h"
#include "core/uSession.h"
#include "core/uSortKey.h"
#include "core/uSortedStringList.h"
#include "model/uChampionnats.h"
#include "model/uInscriptions.h"
#include "rules/uEpreuvesParametres.h"
#include "sports/athletics/rules/rgAthleTourManager.h"
#include "sports/athletics_indoor/rules/rgAthleIndoorPresse.h"
#include "sports/athletics_indoor/rules/rgAthleIndoorTables.h"
#include "sports/athletics_indoor/rules/uAthleIndoorKinds.h"

#include <QHash>

#include <algorithm>

namespace {

const QString NIVEAU_QUALIF = QStringLiteral("QUALIF");

// Leaves tour_suivant alone: it is worked out later, when there is a tour manager. sNiveau records
// which round the mark comes from.
void copyTour(const recInscriptionTourValues &from, recAthleIndoorResultatParticipantTourValues &to,
              const QString &sNiveau)
{
    to.performance = from.performance;
    to.points = from.points;
    to.place = from.place;
    to.etat = from.etat;
    to.exaequo_priorite = from.exaequo_priorite;
    to.qualifie = from.qualifie;
    to.niveau_performance = sNiveau;
}

std::unique_ptr<TRgAthleIndoorResultatParticipant> createParticipant(const rInscription &r, const QString &sTypeMesure)
{
    auto p = std::make_unique<TRgAthleIndoorResultatParticipant>();
    auto &e = p->participant;
    e.numec = r.eleve.numec_eleve;
    e.tessor_eleve_numec = r.eleve.tessor_eleve_numec;
    e.nom = r.eleve.nom;
    e.prenom = r.eleve.prenom;
    e.licence_numero = r.eleve.licence.numero;
    e.genre_libelle_court = r.eleve.genre.libelle_court;
    e.categories = r.competition.categorie;
    e.date_naissance = r.eleve.date_naissance;
    e.flag_edit_eleve = r.eleve.flag_edit;
    e.association.numec = r.eleve.association.numec;
    e.association.sigle = r.eleve.association.sigle;
    e.association.ville = r.eleve.association.ville;
    e.association.nom = r.eleve.association.nom;
    e.etablissement.numec2 = r.eleve.etablissement.numec;
    e.etablissement.ville = r.eleve.etablissement.ville;
    e.equipe.id = r.equipe.id;
    e.equipe.nom = r.equipe.nom;
    e.equipe.tessor_id = r.equipe.tessor_id;
    e.equipe.bonus = r.equipe.bonus;
    e.equipe.auto_ = false;
    e.inscription.identifiant = r.identifiant;
    e.inscription.tessor_identifiant = r.tessor_identifiant;
    e.inscription.flag_local = r.flag_local;
    e.inscription.sous_championnat.id = r.sous_championnat.id;
    e.inscription.sous_championnat.nom = r.sous_championnat.nom;
    auto &c = p->competition;
    c.id = r.competition.id;
    c.libelle = r.competition.libelle;
    c.categories = r.competition.categorie;
    c.groupes = r.groupes;
    c.journee_numero = r.journee.numero;
    c.epreuve.id = r.epreuve.id;
    c.epreuve.libelle = r.epreuve.libelle;
    c.epreuve.dossard = r.common.dossard;
    copyTour(r.tours.serie, p->tours.serie, NIVEAU_QUALIF);
    copyTour(r.tours.demi, p->tours.demi, QStringLiteral("DEMI"));
    copyTour(r.tours.finale, p->tours.finale, QStringLiteral("FINALE"));
    // The challenge is scored on the series mark, whatever the final gave, from a table named by
    // "C" and the gender's short label.
    p->tours.challenge.performance = r.tours.serie.performance;
    p->tours.challenge.points = TRgAthleIndoorTableCotations::getCotation(
        QStringLiteral("C") + r.eleve.genre.libelle_court, r.epreuve.libelle, sTypeMesure, r.tours.serie.performance);
    return p;
}

void feedbackTour(QStringList &f, const char *label, const recInscriptionTourValues &t)
{
    f << QStringLiteral("     %1 : %2, pts = %3").arg(QLatin1String(label)).arg(t.performance).arg(t.points);
}

// States that bring the series down to one point; an entry in another non-zero state keeps its
// values as entered.
bool isEtatRetenu(int nEtat)
{
    return nEtat == PARTICIPANT_ETAT_ABANDON || nEtat == PARTICIPANT_ETAT_DISQUALIFIE ||
           nEtat == PARTICIPANT_ETAT_NON_CLASSE;
}

// Jumps and throws keep the better of their qualification and final marks.
void appliquerMeilleurePerformance(const rInscription &r, TRgAthleIndoorResultatParticipant &p,
                                   enumAthleIndoorGroupe groupe, QStringList *feedbacks)
{
    if (r.tours.finale.performance <= 0)
        return;
    if (feedbacks)
        *feedbacks << QStringLiteral("    Performances en FINALE");
    if (groupe != aig_Groupe_4 && groupe != aig_Groupe_5)
        return;
    if (feedbacks)
        *feedbacks << QStringLiteral("    Groupe 4 ou Groupe 5");
    const int nSerie = r.tours.serie.performance;
    const int nFinale = r.tours.finale.performance;
    // The event's order says which mark is better. With esc_Desc a series of 520 beats a final of
    // 500 and is copied; otherwise 480 beats 500. In that second case a missing series mark, 0,
    // would beat any final, hence the test above zero; the first needs none, as the final is
    // already known to be positive. Equal marks leave the final as it is.
    const bool bMeilleure = TRgAthleIndoorTableCotations::getSortCotationEpreuve(r.epreuve.libelle) == esc_Desc
                                ? nSerie > nFinale
                                : nSerie > 0 && nSerie < nFinale;
    if (!bMeilleure)
        return;
    if (feedbacks)
        *feedbacks << QStringLiteral("    Copie des valeurs de SERIE en FINALE");
    // The final's tie priority is kept, and its place is recomputed later by TFinales::placer from
    // these new values.
    p.tours.finale.performance = p.tours.serie.performance;
    p.tours.finale.points = p.tours.serie.points;
    p.tours.finale.niveau_performance =
        QStringLiteral("SERIE (%1) car meilleure perf. qu'en FINALE (%2)").arg(nSerie).arg(nFinale);
}

// The finalists of each competition and event with their final keys.
class TFinales {
public:
    // Nothing for an entry without a final mark.
    void add(TRgAthleIndoorResultatParticipant &p)
    {
        if (p.tours.finale.performance <= 0)
            return;
        const quint64 paire = athleIndoorPaire(p);
        auto it = FIndex.constFind(paire);
        if (it == FIndex.cend()) {
            // A position rather than an address, since FPaires moves its elements as it grows. It
            // is taken before emplace_back, so it is the new element's: the third pair gets 2.
            it = FIndex.insert(paire, FPaires.size());
            FPaires.emplace_back();
        }
        // the order of the event, worked out once per event
        auto sens = FSens.constFind(p.competition.epreuve.libelle);
        if (sens == FSens.cend())
            sens = FSens.insert(p.competition.epreuve.libelle,
                                TRgAthleIndoorTableCotations::getSortCotationEpreuve(p.competition.epreuve.libelle));
        FTexte.resize(0);
        p.appendIdentifiantFinale(FTexte, *sens);
        TFinalistes &f = FPaires[*it];
        f.cles.add(FTexte);
        FTexte.resize(0);
        p.appendIdentifiantRangFinale(FTexte, *sens);
        f.rangs.push_back(FTexte);
        f.participants.push_back(&p);
    }
    // In key order; finalists of equal mark, priority and points share a place, the next one
    // skipped: the association or the name that orders them on the list decides nothing.
    void placer()
    {
        for (const TFinalistes &f : FPaires) {
            const std::vector<size_t> ordre = f.cles.stableOrder();
            int place = 0;
            for (size_t i = 0; i < ordre.size(); ++i) {
                // Only neighbours are compared, so equal rank keys must lie side by side in the
                // order of the full keys. Rank keys A, A, B give places 1, 1, 3.
                if (i == 0 || f.rangs[ordre[i]] != f.rangs[ordre[i - 1]])
                    place = int(i) + 1;
                f.participants[ordre[i]]->tours.finale.place = place;
            }
        }
    }

private:
    // The three members grow together: one index means the same finalist in each.
    struct TFinalistes {
        TSortKeys cles{Qt::CaseInsensitive};
        std::vector<QString> rangs; // what ranks of each key
        std::vector<TRgAthleIndoorResultatParticipant *> participants;
    };
    QHash<quint64, size_t> FIndex;
    std::vector<TFinalistes> FPaires;
    QHash<QString, eSortCotations> FSens; // by event
    QString FTexte;                       // the key being made
};

} // namespace

struct TRgAthleIndoorResultat::TLues {
    TRgAthleIndoorParFamille<TFinales> finales;
    // Given in the order the template declares its members: runs, jumps, throws. Another order
    // would read entries under the wrong family.
    TRgAthleIndoorParFamille<TRgAthleIndoorFamilleLue> familles{TRgAthleIndoorFamilleLue(aic_Courses),
                                                                TRgAthleIndoorFamilleLue(aic_Sauts),
                                                                TRgAthleIndoorFamilleLue(aic_Lancers)};
};

// The steps build on each other: the record is made from the raw entry, its state and best mark
// are applied, and only then are its keys read. A null manager leaves tour_suivant at its default.
void TRgAthleIndoorResultat::addParticipant(const TInscription &inscription, const QString &sTypeMesure, TLues &lues,
                                            QStringList *feedbacks, TTourManagerBase *manager)
{
    const rInscription &r = inscription.data;
    if (feedbacks) {
        *feedbacks << QStringLiteral("*** ") + r.eleve.nom + QLatin1Char(' ') + r.eleve.prenom + QStringLiteral(" ***");
        *feedbacks << QStringLiteral("     ") + r.competition.libelle + QLatin1Char('/') + r.epreuve.libelle;
        feedbackTour(*feedbacks, "Qualif", r.tours.serie);
        feedbackTour(*feedbacks, "Demi  ", r.tours.demi);
        feedbackTour(*feedbacks, "Finale", r.tours.finale);
    }
    const enumAthleIndoorGroupe groupe = athleIndoorGroupeStrToEnum(r.groupes);
    std::unique_ptr<TRgAthleIndoorResultatParticipant> p = createParticipant(r, sTypeMesure);
    if (manager) {
        const int mode = manager->getParametres(r.competition.id, r.epreuve.id).parametres.tour.mode;
        p->tours.serie.tour_suivant = athleVaAuTourSuivant(*manager, inscription, COMMON_TOUR_SERIE, mode);
        p->tours.demi.tour_suivant = athleVaAuTourSuivant(*manager, inscription, COMMON_TOUR_DEMI, mode);
    }
    const auto &a = p->participant.association;
    if (!FAssociationsVues.contains(a.numec)) {
        FAssociationsVues.insert(a.numec);
        associations.addAssociation({a.numec, a.sigle, a.ville, a.nom});
    }
    if (r.equipe.id > 0 && !FEquipesVues.contains(r.equipe.id)) {
        FEquipesVues.insert(r.equipe.id);
        equipes.addEquipeValues(r.equipe.id, r.equipe.nom, r.equipe.bonus, r.equipe.tessor_id);
    }

    if (isEtatRetenu(r.tours.serie.etat)) {
        const QString sEtat = getParticipantEtat(r.tours.serie.etat, false, cs_AthleIndoor);
        if (feedbacks)
            *feedbacks << QStringLiteral("   ") + sEtat +
                              QStringLiteral(" en QUALIF : ajustement des valeurs en QUALIF");
        // A series abandoned, disqualified or unranked is worth one point, for itself and for the
        // challenge, in place of the points found before. A mark of 812 in such a series becomes 0
        // with 1 point; the entry passed in is unchanged.
        p->tours.serie.performance = 0;
        p->tours.serie.points = 1;
        p->tours.serie.exaequo_priorite = 0;
        p->tours.serie.niveau_performance = sEtat;
        p->tours.challenge.points = 1;
    }
    // Has to come before the keys are read, or the final would be ranked on the mark being
    // replaced.
    appliquerMeilleurePerformance(r, *p, groupe, feedbacks);
    p->challenge.saut = p->challenge.lancer = p->challenge.course = true;
    // Groups 4 and 5 are jumps and throws; the other groups all count as runs.
    const eAthleIndoorChallenge famille = groupe == aig_Groupe_4   ? aic_Sauts
                                          : groupe == aig_Groupe_5 ? aic_Lancers
                                                                   : aic_Courses;
    // the entry's texts are still in the cache: its keys are made now
    lues.finales.of(famille).add(*p);
    lues.familles.of(famille).add(*p);
    // Pushed in the same order as the family reading above, since the two lists are matched by
    // position. The move hands over ownership without changing the record's address, which
    // TFinales has kept.
    participants.of(famille).push_back(std::move(p));
}

// Adds to the lists without emptying them, so each calculation needs a new object. A feedbacks
// list only receives the trace and does not alter the results.
void TRgAthleIndoorResultat::calculateResultats(const TInscriptions &inscriptions, QStringList *feedbacks)
{
    const QString sTypeMesure = igCurrentChampionnat.getParamTypeMesure();
    TLues lues;
    // a family holds at most every entry: the room left untouched is never paged in, and the
    // keys are not copied again and again as they grow
    for (const eAthleIndoorChallenge famille : {aic_Courses, aic_Sauts, aic_Lancers})
        lues.familles.of(famille).reserve(size_t(inscriptions.count()));
    // who goes on to the next round, as the entry window shows it
    std::unique_ptr<TTourManager_AthleIndoor> manager = std::make_unique<TTourManager_AthleIndoor>();
    // Must precede the loop, where each record asks the manager who goes on. If this fails, the
    // error is logged, the manager dropped and the results are computed without that information.
    try {
        manager->manage(const_cast<TInscriptions &>(inscriptions)); // it only reads them
    } catch (const std::exception &e) {
        logIgnoredError(QStringLiteral("TRgAthleIndoorResultat"), QStringLiteral("qualifiés non calculés"), e);
        manager.reset();
    }
    for (int i = 0; i < inscriptions.count(); ++i) {
        const TInscription &inscription = *inscriptions.item(i);
        const rInscription &r = inscription.data;
        // An entry with neither a series mark nor a series state is left out, even if it holds a
        // final mark.
        if (r.tours.serie.performance > 0 || r.tours.serie.etat != 0)
            addParticipant(inscription, sTypeMesure, lues, feedbacks, manager.get());
    }
    if (feedbacks)
        *feedbacks << QStringLiteral("RECALCUL DES PLACES DE LA FINALES AVEC LES NOUVELLES VALEURS");
    // Waits for the whole loop, since a place depends on all the finalists of the event; it
    // replaces the place copied from the entry.
    for (const eAthleIndoorChallenge famille : {aic_Courses, aic_Sauts, aic_Lancers})
        lues.finales.of(famille).placer();

    sTypeEquipe = igCurrentChampionnat.getParamTypeEquipe();
    // The challenge lists are then left unfilled, and the two team sizes below are not read.
    if (sTypeEquipe == ATHLE_INDOOR_EQUIPE_NONE)
        return;
    nNbParticipantsMaxParEquipe = igCurrentChampionnat.getParamNbEleveParEquipe();
    nNbParticipantsParEquipePourCalcul = igCurrentChampionnat.getParamNbEleveParEquipePourCalcul();
    // Passed by reference through the three calls, so automatic numbers go on from one family to
    // the next: if runs use 1 to 4, jumps start at 5.
    int numero_equipe_auto = 1;
    for (const eAthleIndoorChallenge famille : {aic_Courses, aic_Sauts, aic_Lancers})
        calculateAthleIndoorResultatsChallenge(participants.of(famille), challenges.of(famille), associations, equipes,
                                               famille, sTypeEquipe, nNbParticipantsMaxParEquipe,
                                               nNbParticipantsParEquipePourCalcul, igSession.mode_debug,
                                               numero_equipe_auto, &lues.familles.of(famille));
}

// Ranks the finals again from the records as they stand. It neither applies the best mark rule
// again nor recomputes the challenges, and an entry without a final mark keeps its place.
void TRgAthleIndoorResultat::recalculerPlacesFinales()
{
    for (const eAthleIndoorChallenge famille : {aic_Courses, aic_Sauts, aic_Lancers}) {
        TFinales finales;
        for (const auto &p : participants.of(famille))
            finales.add(*p);
        finales.placer();
    }
}

const TRgAthleIndoorClassementCompetition &
TRgAthleIndoorClassementCompetitions::getCompetition(int nCompetitionId, int nEpreuveId,
                                                     TEpreuvesParametres &parametres, const QString &sGroupe,
                                                     const QString &sEpreuve)
{
    // A pair already listed is returned as first made: the group and event label of later calls
    // are not read. The reference stays valid as the list grows, each element being allocated on
    // its own.
    for (const auto &c : list)
        if (c->competitionId == nCompetitionId && c->epreuveId == nEpreuveId)
            return *c;
    auto c = std::make_unique<TRgAthleIndoorClassementCompetition>();
    c->competitionId = nCompetitionId;
    c->epreuveId = nEpreuveId;
    c->challenge = athleIndoorGroupeStrToChallengeEnum(sGroupe);
    const TEpreuvesParametresCompetition *p = parametres.getCompetition(nCompetitionId, nEpreuveId);
    c->nbQualifies.demi = p->parametres.qualifies.demi;
    c->nbQualifies.finale = p->parametres.qualifies.finale;
    c->mode_tour = igCurrentChampionnat.getParamModeTour(nCompetitionId, nEpreuveId);
    c->sort_performance = athleIndoorTriathlonSortCotation(sEpreuve);
    list.push_back(std::move(c));
    return *list.back();
}

void TRgAthleIndoorResultat::preparePrintPresse(TPresse &presse) const
{
    TRgAthleIndoorPresse().preparePrintPresse(*this, presse);
}

bool athleIndoor_getLibelleSerieIsGroupe(const QString &sGroupe)
{
    // Case and outer spaces do not matter, but the whole text must match: " groupe iv " gives
    // true, "GROUPE VI" false.
    const QString g = sGroupe.toUpper().trimmed();
    return g == QLatin1String("GROUPE IV") || g == QLatin1String("GROUPE V");
}
