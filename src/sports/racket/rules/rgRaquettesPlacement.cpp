// Between the pools and the draw: which qualifiers go straight into the draw,
// who plays the pre-round against whom, and every participant's draw position
// (in the pools-only mode, its final place across the pools).
#include "core/uTools.h"
#include "model/uChampionnats.h"
#include "sports/racket/rules/rgRaquettesClassementFinal.h"
#include "sports/racket/rules/rgRaquettesPoules.h"
#include "sports/racket/rules/rgRaquettesTableau.h"
#include "sports/racket/rules/uInscriptionsExpertRaquettes.h"
#include "sports/racket/rules/uRaquettesInscription.h"
#include "sports/racket/rules/uRaquettesParametres.h"
#include "sports/racket/rules/uRaquettesResultatCodes.h"

#include <stdexcept>

// Defaulted in the .cpp file, where the draw class that tableaux owns through a unique_ptr is a
// complete type, as its destruction requires.
TRaquettesJourneeManager::TRaquettesJourneeManager() = default;
TRaquettesJourneeManager::~TRaquettesJourneeManager() = default;

// Destroys the match objects, so a pointer obtained earlier from getMatch must not be used after
// this call.
void TRaquettesManagerPreTour::clean()
{
    matchs.clear();
    participants.clear();
}

// Finds the match by a linear search, or creates an empty one: asking for an unknown number adds a
// match, it never returns null. The matches live on the heap behind smart pointers, so a returned
// pointer stays valid while others are added, until clean().
TRaquettesManagerPreTourMatch *TRaquettesManagerPreTour::getMatch(int nNumero)
{
    for (const auto &m : matchs)
        if (m->numero == nNumero)
            return m.get();
    auto m = std::make_unique<TRaquettesManagerPreTourMatch>();
    m->numero = nNumero;
    matchs.push_back(std::move(m));
    return matchs.back().get();
}

namespace {

// A number as a three-character part of a sort key. The fixed width makes keys compared as text
// follow number order, which holds for values from 0 to 999.
QString n3(int n)
{
    return leadPrefixeIntChar(n, 3);
}

QString nomComplet(const rInscription &d)
{
    return d.eleve.nom + QLatin1Char(' ') + d.eleve.prenom;
}

QString nomParticipant(const rInscription &d, bool bEquipe)
{
    return bEquipe ? d.equipe.nom : nomComplet(d);
}

// Stops a computation by throwing the message for the user. The methods here call it before
// TEcritures::ecrire, so a refusal leaves the stored values and the entries' fields as they were;
// lines already added to the feedbacks remain.
[[noreturn]] void refuser(const QString &message)
{
    throw std::runtime_error(message.toStdString());
}

// The values of one stage, written together; the entries change once the store took them all.
class TEcritures {
public:
    // Keeps a reference to the day, so the object must not outlive it. bEquipe only changes add(),
    // which then spreads a value over the team; addOne() ignores it.
    TEcritures(TInscriptionsExpertJournee &journee, bool bEquipe) : FJournee(journee), FEquipe(bEquipe) {}
    // The value for the participant, or for every member of its team.
    void add(TInscription *participant, int nType, const QString &sValeur)
    {
        // Outside team mode the participant is the only target. In team mode the list is emptied
        // and refilled from the team id, so the participant gets the value as one of the members
        // found, not in addition to them.
        QVector<TInscription *> cibles{participant};
        if (FEquipe) {
            cibles.clear();
            FJournee.getMembresInscriptionsEquipe(participant->data.equipe.id, cibles);
        }
        for (TInscription *i : std::as_const(cibles))
            addOne(i, nType, sValeur);
    }
    void addOne(TInscription *i, int nType, const QString &sValeur)
    {
        // FValeurs and FCibles grow together: index k in one matches index k in the other, and
        // ecrire relies on it to give each value back to its entry.
        FValeurs << TInscriptionsExpertRaquettes::valeurResultat(i->data, nType, sValeur);
        FCibles << i;
    }
    // Sends the whole batch to the store, then calls appliquer on each entry with its value. A
    // failed store returns false before any entry is touched, so memory does not run ahead of what
    // is saved.
    template <class F> bool ecrire(F appliquer)
    {
        // An empty batch skips the store and counts as a success.
        if (!FValeurs.isEmpty() && !insertOrUpdateResultats(FValeurs))
            return false;
        for (qsizetype k = 0; k < FValeurs.size(); ++k)
            appliquer(FCibles[k]->data, FValeurs[k]);
        return true;
    }

private:
    TInscriptionsExpertJournee &FJournee;
    bool FEquipe;
    QVector<recResultatValeur> FValeurs;
    QVector<TInscription *> FCibles;
};

// Mirrors one saved value in the entry held in memory. The code is first stripped of its day so
// that it can be compared with the plain constants. A code other than the three below changes
// nothing, so a new kind of value queued in TEcritures needs its own case here.
void appliquerValeur(rInscription &d, const recResultatValeur &v, bool bEquipe)
{
    const int code = codeSansJournee(v.type_resultat);
    switch (code) {
    case TYPE_RESULTAT_RAQUETTES_PRETOUR_INDICE:
        raquettesOf(d).pre_tour.indice = v.valeur.toInt();
        break;
    case TYPE_RESULTAT_RAQUETTES_PRETOUR_MATCH:
        raquette_initRaquettesNumeroEtPointsParSets(raquettesOf(d).pre_tour.match, code, v.valeur, bEquipe);
        break;
    case TYPE_RESULTAT_RAQUETTES_TABLEAU_INDICE:
        raquettesOf(d).tableau.indice.calcule = v.valeur.toInt();
        break;
    default:
        break;
    }
}

} // namespace

// ---------------------------------------------------------------- configuration

int TRaquettesJourneeManager::getJoueursTableau(int nTableau)
{
    // The event parameter is a code, not a size, hence the explicit mapping. An unknown code gives
    // 0 places, which getPreTourConfig then uses as the draw size.
    switch (nTableau) {
    case EPREUVE_PARAM_RAQUETTE_TABLEAU_32_PARTICIPANTS:
        return 32;
    case EPREUVE_PARAM_RAQUETTE_TABLEAU_16_PARTICIPANTS:
        return 16;
    case EPREUVE_PARAM_RAQUETTE_TABLEAU_8_PARTICIPANTS:
        return 8;
    case EPREUVE_PARAM_RAQUETTE_TABLEAU_4_PARTICIPANTS:
        return 4;
    case EPREUVE_PARAM_RAQUETTE_TABLEAU_64_PARTICIPANTS:
        return 64;
    default:
        return 0;
    }
}

int TRaquettesJourneeManager::getJoueursTableau(TInscriptionsExpertRaquettes &tree,
                                                const TInscriptionsExpertJournee &journee) const
{
    return getJoueursTableau(tree.getParametresTableau(journee.data.competition, journee.data.epreuve));
}

recPreTour TRaquettesJourneeManager::getPreTourConfig(TInscriptionsExpertRaquettes &tree,
                                                      TInscriptionsExpertJournee &journee)
{
    // The pools are loaded once and kept in poules, so later calls count the pools already in
    // memory. fillMatchPreTour calls this method for that loading alone.
    if (poules.empty())
        fillRepartitionPoules(journee, tree.feedbacks);
    recPreTour r;
    // Only pools numbered above 0 count; an entry of poules with another number brings no
    // qualifiers.
    for (const auto &p : poules)
        if (p->numero > 0)
            ++r.nb_poules;
    r.nb_sortants_poule =
        raquettesParametresOf(tree.getParametres(journee.data.competition, journee.data.epreuve)).nb_sortants_par_poule;
    r.nb_joueurs_tableau = getJoueursTableau(tree, journee);
    const int e = r.nb_poules * r.nb_sortants_poule;
    const int t = r.nb_joueurs_tableau;
    // Each pre-round match removes one player, so e - t matches are needed, with two players each.
    // For 8 pools of 3 qualifiers and a draw of 16: e = 24, so 2 × 8 = 16 play the pre-round and 2
    // × 16 - 24 = 8 go straight in; the 8 winners fill the other 8 places.
    if (t < e) {
        r.nb_joueurs_pretour = 2 * (e - t);
        r.nb_joueurs_places = 2 * t - e;
    } else {
        // With no more qualifiers than places, all go straight in and nb_joueurs_pretour keeps its
        // default, which the callers test against 0.
        r.nb_joueurs_places = e;
    }
    return r;
}

namespace {

// What a placement needs before it starts: a draw for the mode and size, and
// no more qualifiers than one pre-round can bring down to the draw.
void verifierConfig(TInscriptionsExpertRaquettes &tree, const TInscriptionsExpertJournee &journee, const recPreTour &c)
{
    if (!tree.hasTableau(journee))
        return;
    const auto params = raquettesParametresOf(tree.getParametres(journee.data.competition, journee.data.epreuve));
    // The draw is built only to learn whether one exists for this mode and size, and is dropped at
    // once.
    if (!createTableau(params.mode, params.tableau))
        refuser(QStringLiteral("Aucun tableau n'existe pour ce mode de compétition et cette taille de tableau "
                               "(mode %1, tableau %2) : rien n'a été enregistré.")
                    .arg(params.mode)
                    .arg(params.tableau));
    // At exactly twice the draw size everybody plays the pre-round and nb_joueurs_places is 0;
    // beyond that it would turn negative. For a draw of 16, 8 pools of 4 (32) pass and 9 pools of
    // 4 (36) are refused.
    if (c.nb_poules * c.nb_sortants_poule > 2 * c.nb_joueurs_tableau)
        refuser(QStringLiteral("Trop de qualifiés : %1 poules × %2 sortants = %3 qualifiés pour un tableau de %4 "
                               "places (au plus %5 avec le pré-tour). Rien n'a été enregistré.")
                    .arg(c.nb_poules)
                    .arg(c.nb_sortants_poule)
                    .arg(c.nb_poules * c.nb_sortants_poule)
                    .arg(c.nb_joueurs_tableau)
                    .arg(2 * c.nb_joueurs_tableau));
}

void lignesConfig(QStringList &feedbacks, const recPreTour &c)
{
    feedbacks << QStringLiteral("Pré-tour - configuration : ")
              << QStringLiteral("  nb de poules                  : %1").arg(c.nb_poules)
              << QStringLiteral("  nb de sortants par poule      : %1").arg(c.nb_sortants_poule)
              << QStringLiteral("  nb de joueurs dans le tableau : %1").arg(c.nb_joueurs_tableau)
              << QStringLiteral("  nb joueurs déjà placés        : %1").arg(c.nb_joueurs_places)
              << QStringLiteral("  nb joueurs en pré-tour        : %1").arg(c.nb_joueurs_pretour) << QString();
}

} // namespace

// ---------------------------------------------------------------- pre-round indices

QVector<std::pair<TInscription *, int>> TRaquettesJourneeManager::indicesPreTour(TInscriptionsExpertRaquettes &tree,
                                                                                 TInscriptionsExpertJournee &journee)
{
    // the seeds come from finished pools only: a pool with a match to play ranks nobody
    if (const recRaquettesClassementAttente attente = raquettesPoulesAttente(tree, journee); !attente.possible())
        refuser(attente.refus(QStringLiteral("Le pré-tour ne peut pas être calculé")));
    // Must come before the loop below, which takes each pool's order from its classement.
    classePoules(tree, journee);
    QStringList &feedbacks = tree.feedbacks;
    const recPreTour c = getPreTourConfig(tree, journee);
    verifierConfig(tree, journee, c);
    const bool equipe = isChampionnatEquipe();
    feedbacks << QStringLiteral("Calcul du classement sortie de Poules pour pré-tour");
    lignesConfig(feedbacks, c);
    QVector<std::pair<TInscription *, int>> indices;
    // Without a pre-round there are no seeds to give: the list is empty and calculatePreTour
    // succeeds without writing.
    if (c.nb_joueurs_pretour == 0)
        return indices;
    const auto description = [&](const QString &id) {
        return equipe ? journee.getDescriptionEquipe(id) : journee.getDescriptionEleve(id, false);
    };
    feedbacks << QStringLiteral("Génération des identifiants pour le classement pour le pré-tour");
    std::map<QString, std::pair<TInscription *, const TRaquettesManagerPouleMatchClassement *>, TRaquettesKeyLess>
        qualifies;
    // Pools are fetched by number from 1 to their count, so their numbers must run without a gap:
    // a pool numbered above the count would not be read.
    for (int numero = 1; numero <= c.nb_poules; ++numero) {
        const TRaquettesManagerPoule *poule = getPoule(numero);
        int i = 0;
        for (const auto &[key, record] : poule->classement) {
            TInscription *inscription = journee.getInscription(record->identifiant);
            // The rank advances before the entry is checked, so a ranked identifier without an
            // entry in the day still uses up its rank and nobody below moves up into a qualifying
            // place.
            ++i;
            if (!inscription)
                continue;
            // Those ranked below the qualifiers are listed too, with the empty index, so that a
            // seed stored by an earlier computation is overwritten.
            if (i > c.nb_sortants_poule) {
                indices.append({inscription, EMPTY_INT_ID});
                continue;
            }
            // Sorts by rank in the pool, then priority, then pool number: second of pool 3 with
            // priority 5 gives 002005003. All pool winners thus come before all seconds. Rank and
            // pool together are unique, so emplace drops nobody.
            const QString cle = n3(i) + n3(record->data.priorite) + n3(numero);
            const auto &s = record->data.sets;
            const auto &p = record->data.points;
            feedbacks << description(record->identifiant) << QStringLiteral("       => identifiant : ") + cle
                      << QStringLiteral("       => Victoires : %1,  sets : %2/%3,  points : %4/%5,  priorité : %6,  "
                                        "poule : (numero : %7,  classement : %8)")
                             .arg(record->victoires)
                             .arg(s.gagnes)
                             .arg(s.perdus)
                             .arg(p.gagnes)
                             .arg(p.perdus)
                             .arg(record->data.priorite)
                             .arg(numero)
                             .arg(i);
            qualifies.emplace(cle, std::pair{inscription, record.get()});
        }
    }
    feedbacks << QString() << QStringLiteral("Classement : ");
    int k = 0;
    // The map is already in key order, so the running count k is the seed across all pools. With 8
    // direct places and 24 qualifiers, seeds 1 to 8 are shown as PLACE and 9 to 24 as PRE-TOUR.
    for (const auto &[cle, q] : qualifies) {
        ++k;
        feedbacks << description(q.second->identifiant) << QStringLiteral("     %1 : ").arg(k) + cle
                  << (k <= c.nb_joueurs_places ? QStringLiteral("     PLACE")
                                               : QStringLiteral("     PRE-TOUR = %1").arg(k));
        indices.append({q.first, k});
    }
    return indices;
}

// Stores the seed of each ranked entry. calculateMatchPreTour and calculateTableauIndices later
// read it from pre_tour.indice and compare it with nb_joueurs_places, so this has to run before
// them when the day has a pre-round.
bool TRaquettesJourneeManager::calculatePreTour(TInscriptionsExpertRaquettes &tree, TInscriptionsExpertJournee &journee)
{
    const bool equipe = isChampionnatEquipe();
    // Team spreading is off even in a team championship: each seed goes to the one entry that the
    // pool ranking names.
    TEcritures ecritures(journee, false);
    for (const auto &[inscription, indice] : indicesPreTour(tree, journee))
        ecritures.addOne(inscription, TYPE_RESULTAT_RAQUETTES_PRETOUR_INDICE, QString::number(indice));
    return ecritures.ecrire([equipe](rInscription &d, const recResultatValeur &v) { appliquerValeur(d, v, equipe); });
}

// ---------------------------------------------------------------- pre-round pairs

bool TRaquettesJourneeManager::hasPreTourMatchsSaisis(const TInscriptionsExpertJournee &journee) const
{
    // Sets only count on an entry that holds a match number; one score or state on either side is
    // enough to answer true.
    for (const TInscription *i : journee.inscriptions)
        if (raquettesOf(i->data).pre_tour.match.numero > 0 && isMatchSaisi(raquettesOf(i->data).pre_tour.match))
            return true;
    return false;
}

bool TRaquettesJourneeManager::calculateMatchPreTour(TInscriptionsExpertRaquettes &tree,
                                                     TInscriptionsExpertJournee &journee, bool bConfirme)
{
    // the seeds it pairs hold only for finished pools: a pool reopened since they were computed pairs nobody
    if (const recRaquettesClassementAttente attente = raquettesPoulesAttente(tree, journee); !attente.possible())
        refuser(attente.refus(QStringLiteral("Les rencontres du pré-tour ne peuvent pas être générées")));
    // The pairing stores a bare match number in place of the whole match value, so typed sets do
    // not survive it. bConfirme says that the user has accepted this.
    if (!bConfirme && hasPreTourMatchsSaisis(journee))
        refuser(QStringLiteral("Des résultats de pré-tour sont déjà saisis pour cette journée : refaire les "
                               "rencontres du pré-tour les effacerait. Rien n'a été modifié."));
    QStringList &feedbacks = tree.feedbacks;
    if (!pre_tour)
        pre_tour = std::make_unique<TRaquettesManagerPreTour>();
    feedbacks << QStringLiteral("calculateMatchPreTour");
    const recPreTour c = getPreTourConfig(tree, journee);
    const bool equipe = isChampionnatEquipe();
    feedbacks << (equipe ? QStringLiteral("launchSortEquipesPreTour") : QStringLiteral("launchSortJoueursPrerTour"));
    TRaquettesListeTriee joueurs;
    for (TInscription *i : participantsJournee(journee)) {
        const rInscription &d = i->data;
        // Passes over the seeds that go straight into the draw. As nb_joueurs_places is 0 or more
        // when the qualifiers fit, it also passes over an index of 0.
        if (raquettesOf(d).pre_tour.indice <= c.nb_joueurs_places)
            continue;
        // The padded seed leads, so the list runs from the best seed to the last. The name or
        // identifier after it keeps two participants with the same seed from sharing a key.
        const QString cle = n3(raquettesOf(d).pre_tour.indice) + (equipe ? d.equipe.nom : d.eleve.numec_eleve);
        feedbacks << cle + QStringLiteral(" : ") + (equipe ? d.equipe.nom : d.eleve.nom);
        joueurs.emplace(cle, i);
    }
    feedbacks << QStringLiteral("slSortJoueurs : %1").arg(joueurs.size());
    const QVector<TInscription *> liste = [&] {
        QVector<TInscription *> l;
        for (const auto &[cle, i] : joueurs)
            l << i;
        return l;
    }();
    TEcritures ecritures(journee, equipe);
    QSet<TInscription *> apparies;
    const int n = int(liste.size());
    // Pairs the list from both ends, best against last. With seeds 9 to 24 (n = 16), match 1 is 9
    // against 24 and match 8 is 16 against 17. With an odd count the middle participant stays
    // unpaired.
    for (int m = 1; m <= n / 2; ++m) {
        TInscription *premier = liste[m - 1];
        TInscription *second = liste[n - m];
        // the surname alone, as the sorted list above gives it
        feedbacks << QStringLiteral("Match : ") + (equipe ? premier->data.equipe.nom : premier->data.eleve.nom) +
                         QStringLiteral(" - ") + (equipe ? second->data.equipe.nom : second->data.eleve.nom);
        TRaquettesManagerPreTourMatch *match = pre_tour->getMatch(m);
        match->p1.identifiant = premier->data.eleve.numec_eleve;
        match->p2.identifiant = second->data.eleve.numec_eleve;
        // The stored number carries both match and side: match 3 is 1003 for the first side and
        // 2003 for the second. Readers get the match back with % 1000 and the side by comparing
        // with the two constants.
        for (const auto &[i, numero] : {std::pair{premier, m + RAQUETTE_POULE_MATCH_PARTICIPANT_1},
                                        std::pair{second, m + RAQUETTE_POULE_MATCH_PARTICIPANT_2}}) {
            if (!equipe)
                feedbacks << QStringLiteral("pre_tour.match.numero : %1").arg(numero) + nomComplet(i->data);
            ecritures.add(i, TYPE_RESULTAT_RAQUETTES_PRETOUR_MATCH, QString::number(numero));
            apparies << i;
        }
    }
    // a pair of an earlier pairing would come back as a match of nobody
    for (TInscription *i : std::as_const(journee.inscriptions)) {
        // apparies holds one entry per team, so in team mode the other members are recognised by
        // their team id; otherwise they would lose the match number queued for them just above.
        const bool membreApparie =
            equipe ? std::any_of(apparies.cbegin(), apparies.cend(),
                                 [i](const TInscription *a) { return a->data.equipe.id == i->data.equipe.id; })
                   : apparies.contains(i);
        // addOne and not add: the loop already visits each entry of the day, so spreading over the
        // team would queue the same value once per member.
        if (!membreApparie && raquettesOf(i->data).pre_tour.match.numero > 0)
            ecritures.addOne(i, TYPE_RESULTAT_RAQUETTES_PRETOUR_MATCH, QString::number(EMPTY_INT_ID));
    }
    return ecritures.ecrire([equipe](rInscription &d, const recResultatValeur &v) { appliquerValeur(d, v, equipe); });
}

// Rebuilds the pre-round matches in memory from the numbers and sets stored on the entries. The
// two sides of a match are read separately and meet through getMatch. It fills no winner:
// calculatePreTourMatchsPoints does that afterwards.
void TRaquettesJourneeManager::fillMatchPreTour(TInscriptionsExpertRaquettes &tree, TInscriptionsExpertJournee &journee)
{
    QStringList &feedbacks = tree.feedbacks;
    // Empties the shared feedback list, so lines a caller added before this call are lost.
    feedbacks.clear();
    // Called for its side effect, loading the pools if none are in memory; the result is not used.
    getPreTourConfig(tree, journee);
    if (pre_tour)
        pre_tour->clean();
    else
        pre_tour = std::make_unique<TRaquettesManagerPreTour>();
    const bool equipe = isChampionnatEquipe();
    for (TInscription *i : participantsJournee(journee)) {
        const rInscription &d = i->data;
        const recInscriptionRaquetteMatch &stocke = raquettesOf(d).pre_tour.match;
        if (raquettesOf(d).pre_tour.indice <= 0 || stocke.numero <= 0)
            continue;
        feedbacks << QStringLiteral("Pré-tour match : %1").arg(stocke.numero);
        // The first side read creates the match and the other finds it: 1003 and 2003 both give
        // match 3.
        TRaquettesManagerPreTourMatch *match = pre_tour->getMatch(stocke.numero % 1000);
        const bool second = stocke.numero > RAQUETTE_POULE_MATCH_PARTICIPANT_2;
        // A number of 1000 or less names no side, so it fills neither.
        if (!second && stocke.numero <= RAQUETTE_POULE_MATCH_PARTICIPANT_1)
            continue;
        recRaquettesPouleMatchCote &cote = second ? match->p2 : match->p1;
        const QString description = nomParticipant(d, equipe);
        feedbacks << (second ? QStringLiteral(" - P2 : ") : QStringLiteral(" - P1 : ")) + description +
                         QStringLiteral(" : %1").arg(stocke.numero);
        // Both sides carry the progress of the match; the one read last stands.
        match->avancement = stocke.avancement;
        cote.identifiant = d.eleve.numec_eleve;
        cote.description = description;
        cote.sets = stocke.sets;
        cote.ordre = raquettesOf(d).pre_tour.indice;
        cote.victoire = EMPTY_INT_ID;
    }
    tree.displayFeedbacks();
}

// Works on the matches fillMatchPreTour loaded, and does nothing before that. An undecided match
// counts no set for either side, so neither is marked as the winner.
void TRaquettesJourneeManager::calculatePreTourMatchsPoints()
{
    if (!pre_tour)
        return;
    for (const auto &m : pre_tour->matchs) {
        const recGetPouleMatchPoints r = getPouleMatchPoints(m->p1.sets, m->p2.sets, regle);
        m->p1.victoire = recPouleMatchClassement_isVictoire(r.p1);
        m->p2.victoire = recPouleMatchClassement_isVictoire(r.p2);
        m->p1.etat = r.p1.etat;
        m->p2.etat = r.p2.etat;
    }
}

// ---------------------------------------------------------------- draw positions

namespace {

using TPositions = QVector<TInscription *>; // in position order, from 1

// The winner's side of a decided pre-round match: 1 or 2; 0 while undecided.
int vainqueurPreTour(const TRaquettesManagerPreTourMatch &m, const recRaquetteRegleMatch &regle)
{
    // A match with an empty side is undecided whatever the other side holds. This covers the blank
    // match that getMatch creates for an unknown number.
    if (m.p1.identifiant.isEmpty() || m.p2.identifiant.isEmpty())
        return 0;
    return vainqueurMatch(m.p1.sets, m.p2.sets, regle);
}

void lignesIndices(QStringList &feedbacks, const TPositions &positions, const QStringList &cles)
{
    feedbacks << QStringLiteral("Répartition des indices");
    // positions and cles run in parallel, and value(k) gives an empty text where a key is lacking.
    // The number shown is k + 1, the position about to be stored.
    for (qsizetype k = 0; k < positions.size(); ++k) {
        const rInscription &d = positions[k]->data;
        feedbacks << QStringLiteral("Indice : %1 => ").arg(k + 1) + d.eleve.numec_eleve + QStringLiteral(" => ") +
                         cles.value(k) + QStringLiteral(" => %1 : ").arg(raquettesOf(d).pre_tour.indice) + d.eleve.nom;
    }
}

} // namespace

// Orders the participants by a sort key and stores each one's rank as its position, counted from
// 1. The key depends on the day: seeds without pools, pool results in the pools-only mode,
// pre-round results, or the draw's own distribution of ranks and pools. Everything is queued first
// and written in one batch at the end.
bool TRaquettesJourneeManager::calculateTableauIndices(TInscriptionsExpertRaquettes &tree,
                                                       TInscriptionsExpertJournee &journee)
{
    const bool avecPoules = tree.isJourneeWithPoules(journee);
    const bool avecTableau = tree.hasTableau(journee);
    // the positions (the final places of a day of pools alone) come from finished pools only
    if (avecPoules) {
        if (const recRaquettesClassementAttente attente = raquettesPoulesAttente(tree, journee); !attente.possible())
            refuser(attente.refus(avecTableau ? QStringLiteral("Les positions du tableau ne peuvent pas être calculées")
                                              : QStringLiteral("Les places finales des poules ne peuvent pas être "
                                                               "calculées")));
        classePoules(tree, journee);
    }
    const recPreTour c = getPreTourConfig(tree, journee);
    verifierConfig(tree, journee, c);
    // Loads pre_tour under the same conditions as the pre-round branch below, which uses it
    // without a null test. It also clears the feedbacks, so it has to come before this method's
    // own lines.
    if (avecTableau && avecPoules && c.nb_joueurs_pretour > 0)
        fillMatchPreTour(tree, journee);
    QStringList &feedbacks = tree.feedbacks;
    const bool equipe = isChampionnatEquipe();
    feedbacks << QStringLiteral("Répartition tableau");
    // Starting values for a day without pools or with a pre-round: the field is treated as one
    // pool that fills the whole draw.
    int nbPoules = 1;
    int nbSorties = c.nb_joueurs_tableau;
    if (avecPoules) {
        feedbacks << QStringLiteral("  -- journee AVEC poules --");
        if (avecTableau && c.nb_joueurs_pretour > 0) {
            feedbacks << QStringLiteral("  -- journee AVEC pré-tour --");
        } else if (avecTableau) {
            nbPoules = c.nb_poules;
            // The test on nbPoules also protects the division from 0.
            if (tree.isTableauWithRepechage(journee) && nbPoules > 0) {
                // Rounds up so that the pools offer enough ranks to fill the draw: 16 places for 5
                // pools give (16 + 4) / 5 = 4 ranks, 20 candidates; rounding down would give only
                // 15.
                nbSorties = (c.nb_joueurs_tableau + nbPoules - 1) / nbPoules;
            } else {
                feedbacks << QStringLiteral("  -- Pas de repéchage, uniquement le nombre de sortants configuré --");
                nbSorties = c.nb_sortants_poule;
            }
        } else {
            nbPoules = c.nb_poules;
            nbSorties = getPoulesParticipants();
        }
    } else {
        feedbacks << QStringLiteral("  -- journee SANS poule --");
    }
    feedbacks << QStringLiteral("  nb participants dans le tableau : %1").arg(c.nb_joueurs_tableau)
              << QStringLiteral("  nb poules   : %1").arg(nbPoules)
              << QStringLiteral("  nb sortants : %1").arg(nbSorties) << QString();
    // A list of "rank,pool" pairs separated by semicolons. Only the last branch below takes the
    // order from it; the others just report it.
    const QString repartition = TRgRaquetteTableau_Base::generateRepartitionTableauList(nbPoules, nbSorties);
    feedbacks << QStringLiteral("Répartition tableau : ") + repartition;

    TPositions positions;
    QStringList cles;
    TEcritures ecritures(journee, equipe);
    const auto enOrdre = [&](const TRaquettesListeTriee &liste) {
        for (const auto &[cle, i] : liste) {
            positions << i;
            cles << cle;
        }
    };
    if (!avecPoules) {
        std::map<QString, TRaquettesListeTriee> seeds;
        generateParticipantsListRepartition(tree, journee, feedbacks, seeds);
        // The lists follow one another in the order of their map key and the positions run on:
        // after a first list of 5, the second starts at position 6.
        for (const auto &[competition, liste] : seeds)
            enOrdre(liste);
        lignesIndices(feedbacks, positions, cles);
    } else if (!avecTableau) {
        feedbacks << QStringLiteral("Génération des identifiants : Poules UNIQUEMENT");
        TRaquettesListeTriee places;
        for (const auto &p : poules) {
            for (TInscription *i : std::as_const(p->participants)) {
                const rInscription &d = i->data;
                const TRaquettesManagerPouleMatchClassement *r = getPouleClassementData(d);
                if (!r) {
                    // no ranking record (its pool's matches were never generated): no final place
                    feedbacks << QStringLiteral("Poule %1 : ").arg(p->numero) + nomParticipant(d, equipe) +
                                     QStringLiteral(" n'a pas de classement de poule : place finale 0");
                    continue;
                }
                // Most sets won first (hence 999 minus the count), then fewest lost, then the
                // lowest priority, with none set (0) placed last as 999. With 4 won, 1 lost and
                // priority 2 in pool 3, the key starts R995C001P002Pe003. Pool and identifier
                // settle what is still equal.
                const QString cle = QLatin1Char('R') + n3(999 - r->data.sets.gagnes) + QLatin1Char('C') +
                                    n3(r->data.sets.perdus) + QLatin1Char('P') +
                                    n3(r->data.priorite > 0 ? r->data.priorite : 999) + QStringLiteral("Pe") +
                                    n3(p->numero) + QLatin1Char('N') + d.eleve.numec_eleve;
                feedbacks << nomComplet(d) + QStringLiteral(" => ") + cle +
                                 QStringLiteral(", Poule : %1").arg(p->numero);
                places.emplace(cle, i);
            }
        }
        enOrdre(places);
        lignesIndices(feedbacks, positions, cles);
    } else if (c.nb_joueurs_pretour > 0) {
        QStringList indecis;
        TRaquettesListeTriee liste;
        for (TInscription *i : participantsJournee(journee)) {
            const rInscription &d = i->data;
            const int indice = raquettesOf(d).pre_tour.indice;
            // q is 0 for a direct place, 1 for a pre-round player and 2 for somebody not
            // qualified; r is 0 for a winner and 1 for a loser; m is the match number. Direct
            // seeds keep r and m at 0, so only their seed orders them.
            int q = 0, r = 0, m = 0;
            if (indice <= 0) {
                q = 2;
            } else if (indice > c.nb_joueurs_places) {
                q = 1;
                // A seeded player without a match number gets m = 0, for which getMatch creates an
                // empty match; it counts as undecided and leads to the refusal below.
                m = raquettesOf(d).pre_tour.match.numero % 1000;
                const TRaquettesManagerPreTourMatch *match = pre_tour->getMatch(m);
                const int vainqueur = vainqueurPreTour(*match, regle);
                if (vainqueur == 0) {
                    const QString texte = QStringLiteral("match %1 : ").arg(m) + match->p1.description +
                                          QStringLiteral(" - ") + match->p2.description;
                    // Both sides of a match come through here with the same text, so it is listed
                    // once.
                    if (!indecis.contains(texte))
                        indecis << texte;
                }
                // With no winner this falls on side 2; the refusal after the loop then discards
                // the keys built that way.
                const QString &gagnant = vainqueur == 1 ? match->p1.identifiant : match->p2.identifiant;
                r = gagnant == d.eleve.numec_eleve ? 0 : 1;
            }
            // Direct seeds come first, then winners by match number, then losers, then the others.
            // With 8 direct places and 8 matches, seeds 1 to 8 take positions 1 to 8, the winner
            // of match 1 takes 9 and that of match 8 takes 16; losers start at 17, past a draw of
            // 16.
            liste.emplace(QStringLiteral("Q%1R%2M").arg(q).arg(r) + leadPrefixeIntChar(m, 2) + QLatin1Char('I') +
                              n3(indice) + d.eleve.numec_eleve,
                          i);
        }
        // Checked after the loop so that the message names all the undecided matches at once.
        if (!indecis.isEmpty())
            refuser(QStringLiteral("Les positions du tableau attendent la fin du pré-tour ; matchs non décidés :\n") +
                    indecis.join(QLatin1Char('\n')));
        enOrdre(liste);
        lignesIndices(feedbacks, positions, cles);
    } else {
        feedbacks << QStringLiteral("Génération des identifiants");
        TRaquettesListeTriee liste;
        const QStringList paires = repartition.split(QLatin1Char(';'), Qt::SkipEmptyParts);
        for (qsizetype a = 0; a < paires.size(); ++a) {
            const int rang = paires[a].section(QLatin1Char(','), 0, 0).toInt();
            const int numero = paires[a].section(QLatin1Char(','), 1, 1).toInt();
            const TRaquettesManagerPoule *poule = getPoule(numero);
            // A pool with fewer ranked participants than this rank gives nobody. No hole is left:
            // positions are counted from the entries kept, so the next pair moves up by one.
            if (int(poule->classement.size()) < rang)
                continue;
            // classement is in ranking order, so rank 1 is its first element; the size test above
            // keeps the step inside the map.
            const auto record = std::next(poule->classement.begin(), rang - 1)->second.get();
            TInscription *i = journee.getInscription(record->identifiant);
            if (!i)
                continue;
            // The pair's place in the distribution leads the key, so sorting keeps that order: the
            // third pair starts with R003. Rank, pool and identifier follow for the feedback.
            const QString cle = QLatin1Char('R') + n3(int(a) + 1) + QLatin1Char('C') + n3(rang) + QLatin1Char('P') +
                                n3(numero) + QLatin1Char('I') + record->identifiant;
            feedbacks << nomComplet(i->data) + QStringLiteral(" => ") + cle +
                             QStringLiteral(", Poule : %1, Classement : %2").arg(numero).arg(rang);
            liste.emplace(cle, i);
        }
        enOrdre(liste);
        feedbacks << QStringLiteral("Répartition des indices");
        for (qsizetype k = 0; k < positions.size(); ++k)
            feedbacks << QStringLiteral("Indice : %1").arg(k + 1) + positions[k]->data.eleve.numec_eleve;
    }
    // Position k + 1 goes to the participant and, in a team championship, to every member of its
    // team.
    for (qsizetype k = 0; k < positions.size(); ++k)
        ecritures.add(positions[k], TYPE_RESULTAT_RAQUETTES_TABLEAU_INDICE, QString::number(k + 1));
    // a position of an earlier computation would bring its holder back into the draw
    const QSet<TInscription *> places(positions.cbegin(), positions.cend());
    // Only a participant left out that still holds a position is reset, which avoids useless
    // writes. nouveauTableau ignores positions of 0 or less.
    for (TInscription *i : participantsJournee(journee))
        if (!places.contains(i) && raquettesOf(i->data).tableau.indice.calcule != 0)
            ecritures.add(i, TYPE_RESULTAT_RAQUETTES_TABLEAU_INDICE, QStringLiteral("0"));
    return ecritures.ecrire([equipe](rInscription &d, const recResultatValeur &v) { appliquerValeur(d, v, equipe); });
}

// Pairs the two entries of each pre-round match straight from the stored numbers, without needing
// pre_tour. A side that no entry holds stays null, so readers must test both pointers.
QMap<int, std::pair<TInscription *, TInscription *>>
TRaquettesJourneeManager::matchsPreTour(TInscriptionsExpertJournee &journee)
{
    QMap<int, std::pair<TInscription *, TInscription *>> matchs;
    for (TInscription *i : participantsJournee(journee)) {
        const recInscriptionRaquetteData &r = raquettesOf(i->data);
        if (r.pre_tour.indice <= 0 || r.pre_tour.match.numero <= RAQUETTE_POULE_MATCH_PARTICIPANT_1)
            continue;
        auto &cotes = matchs[r.pre_tour.match.numero % RAQUETTE_POULE_MATCH_PARTICIPANT_1];
        (r.pre_tour.match.numero > RAQUETTE_POULE_MATCH_PARTICIPANT_2 ? cotes.second : cotes.first) = i;
    }
    return matchs;
}

// ---------------------------------------------------------------- the day's draw

void TRaquettesJourneeManager::fillTableaux(TInscriptionsExpertRaquettes &tree, TInscriptionsExpertJournee &journee,
                                            bool bReload)
{
    // The draw is kept between calls, so a caller that has changed positions or results must ask
    // for a reload to see them.
    if (bReload)
        tableaux.reset();
    // When no draw exists for the mode and size, tableaux stays null and the next call tries
    // again; users of tableaux have to expect that.
    if (!tableaux)
        tableaux = nouveauTableau(tree, journee, &tree.feedbacks);
}

// Builds a draw from the stored positions and hands it to the caller without putting it in
// tableaux. feedbacks may be null, in which case nothing is reported. Returns null when the mode
// and size have no draw.
std::unique_ptr<TRgRaquetteTableau_Base> TRaquettesJourneeManager::nouveauTableau(TInscriptionsExpertRaquettes &tree,
                                                                                  TInscriptionsExpertJournee &journee,
                                                                                  QStringList *feedbacks)
{
    const auto params = raquettesParametresOf(tree.getParametres(journee.data.competition, journee.data.epreuve));
    std::unique_ptr<TRgRaquetteTableau_Base> tableau = createTableau(params.mode, params.tableau);
    if (!tableau)
        return tableau;
    const bool equipe = tree.isChampionnatEquipe();
    const auto ligne = [feedbacks](const QString &texte) {
        if (feedbacks)
            *feedbacks << texte;
    };
    // a position a pre-round result gave is undecided while that match has no winner
    tableau->regle = tree.regleJournee(journee);
    const QVector<TInscription *> participants = participantsJournee(journee);
    const QMap<int, std::pair<TInscription *, TInscription *>> preTour = matchsPreTour(journee);
    const recRaquetteRegleMatch &regle = tableau->regle;
    // True when the participant's position rests on a pre-round match that has both sides but no
    // winner, for instance after a score was corrected. Without a seed or a match number with a
    // side, or with one side of the match absent, the answer is false and the position stands.
    const auto indecis = [&preTour, &regle](const TInscription *i) {
        const recInscriptionRaquetteMatch &m = raquettesOf(i->data).pre_tour.match;
        if (raquettesOf(i->data).pre_tour.indice <= 0 || m.numero <= RAQUETTE_POULE_MATCH_PARTICIPANT_1)
            return false;
        const auto [a, b] = preTour.value(m.numero % RAQUETTE_POULE_MATCH_PARTICIPANT_1);
        return a && b &&
               vainqueurMatch(raquettesOf(a->data).pre_tour.match.sets, raquettesOf(b->data).pre_tour.match.sets,
                              regle) == 0;
    };
    // Keyed by the position on four characters, so that text order is number order: 0002 comes
    // before 0010.
    std::map<QString, TInscription *> parPosition;
    for (TInscription *i : participants) {
        const int position = raquettesOf(i->data).tableau.indice.calcule;
        if (position <= 0)
            continue;
        // emplace keeps the first holder of a position; a later one is reported and stays out
        // instead of replacing it.
        const auto [it, ajoute] = parPosition.emplace(leadPrefixeIntChar(position, 4), i);
        if (!ajoute)
            ligne(QStringLiteral("Position %1 du tableau déjà occupée par ").arg(position) +
                  nomParticipant(it->second->data, equipe) + QStringLiteral(" : ") + nomParticipant(i->data, equipe) +
                  QStringLiteral(" reste hors du tableau"));
    }
    QVector<TRgRaquetteTableauParticipant> liste;
    for (const auto &[position, i] : parPosition) {
        // Slots are filled in position order and gaps close up: with positions 1, 2 and 4, the
        // holder of 4 takes slot 3. Once the draw is full the rest stay out, which is how
        // pre-round losers, placed after the winners, are left aside.
        if (liste.size() >= tableau->getNombreParticipants()) {
            ligne(QStringLiteral("Tableau complet (%1 places) : ").arg(tableau->getNombreParticipants()) +
                  nomParticipant(i->data, equipe) + QStringLiteral(" (position ") +
                  QString::number(raquettesOf(i->data).tableau.indice.calcule) +
                  QStringLiteral(") reste hors du tableau"));
            continue;
        }
        if (indecis(i)) {
            ligne(QStringLiteral("Position %1 du tableau : pré-tour sans vainqueur, ")
                      .arg(raquettesOf(i->data).tableau.indice.calcule) +
                  nomParticipant(i->data, equipe) + QStringLiteral(" ne la prend pas"));
            // The slot is taken by an empty participant rather than skipped, so that those after
            // it do not move up while the match is open.
            liste << TRgRaquetteTableauParticipant{EMPTY_VALUE, 0, 0};
            continue;
        }
        liste << TRgRaquetteTableauParticipant{i->data.eleve.numec_eleve, raquettesOf(i->data).poule.numero, 0};
    }
    // The participants have to be in the draw before completeNiveau, which receives the day as
    // well, works on it.
    tableau->fill(liste);
    tableau->completeNiveau(EMPTY_INT_ID, &journee);
    return tableau;
}
