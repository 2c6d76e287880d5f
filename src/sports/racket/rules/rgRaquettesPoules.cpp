/*
 * Deals the entries of a competition day into round-robin pools, numbers the pool matches and
 * rebuilds pools and matches in memory from what the entries hold. calculatePoulesRepartition
 * gives entries a pool and a place; calculatePoulesRencontres regroups them by these and writes
 * match numbers; fillPoulesMatchs turns the numbers back into two-sided matches, whose winners
 * calculatePoulesMatchsPoints works out. The entries are the source, and poules is a working copy.
 * In team championships one entry stands for its team in a pool, and results go to every member.
 * The two steps that store results update the entries only after storing has succeeded.
 */
#include "sports/racket/rules/rgRaquettesPoules.h"

#include "core/uConstantes.h"
#include "core/uTools.h"
#include "model/uChampionnats.h"
#include "sports/racket/rules/uInscriptionsExpertRaquettes.h"
#include "sports/racket/rules/uRaquettesInscription.h"
#include "sports/racket/rules/uRaquettesKinds.h"
#include "sports/racket/rules/uRaquettesParametres.h"
#include "sports/racket/rules/uRaquettesResultatCodes.h"

#include <QHash>
#include <QSet>

#include <array>
#include <stdexcept>

// ---------------------------------------------------------------- schedules

QVector<int> raquettesPouleRencontres(bool bBadminton, int nTaille)
{
    // index: size - 2
    static const QVector<int> tennisDeTable[] = {
        {12},
        {12, 13, 23},
        {12, 34, 13, 24, 14, 23},
        {12, 34, 15, 23, 45, 13, 24, 35, 14, 25},
        {12, 34, 56, 14, 25, 36, 24, 16, 35, 26, 45, 13, 46, 15, 23},
        {12, 34, 56, 13, 45, 67, 14, 25, 73, 15, 63, 27, 35, 26, 47, 16, 24, 57, 17, 23, 46},
    };
    // Each code packs a pairing as two place numbers: 34 is place 3 against place 4, and 73 in the
    // table above puts place 7 on the first side. The index in a row, plus one, becomes the match
    // number, so reordering a row renumbers its matches. A row for n places holds each pairing
    // once, n * (n - 1) / 2 codes, so 6 for four places.
    static const QVector<int> badminton[] = {
        {12},
        {23, 13, 12},
        {13, 24, 14, 23, 12, 34},
        {25, 14, 13, 45, 35, 24, 15, 23, 34, 12},
        {15, 23, 46, 13, 26, 45, 16, 35, 24, 36, 25, 14, 56, 34, 12},
        {17, 25, 46, 36, 14, 27, 35, 47, 16, 45, 26, 37, 15, 23, 67, 13, 24, 57, 56, 34, 12},
    };
    // Sizes outside 2 to 7 have no row and get an empty list, which also keeps the index below
    // within 0 to 5.
    if (nTaille < 2 || nTaille > 7)
        return {};
    return (bBadminton ? badminton : tennisDeTable)[nTaille - 2];
}

// ---------------------------------------------------------------- pools

TRaquettesManagerPouleMatch *TRaquettesManagerPoule::getMatch(int nNumero)
{
    // The match is created only when its number is new, so the two sides, met one after the other
    // in fillPoulesMatchs, land in the same object. The pool owns it, and the returned pointer
    // stays valid while matchs grows, because only the smart pointers move.
    for (const auto &m : matchs)
        if (m->numero == nNumero)
            return m.get();
    auto m = std::make_unique<TRaquettesManagerPouleMatch>();
    m->numero = nNumero;
    matchs.push_back(std::move(m));
    return matchs.back().get();
}

// Lets fillRepartitionPoules keep a single member per team in a pool, whatever the number of
// teammates met afterwards.
bool TRaquettesManagerPoule::containsEquipe(int nEquipeId) const
{
    for (const TInscription *i : participants)
        if (i->data.equipe.id == nEquipeId)
            return true;
    return false;
}

// Returns null for an unknown number and leaves the pools unchanged, whereas getPoule creates the
// pool.
TRaquettesManagerPoule *TRaquettesJourneeManager::findPoule(int nNumero) const
{
    for (const auto &p : poules)
        if (p->numero == nNumero)
            return p.get();
    return nullptr;
}

// Pools are kept in order of first use, not by number. Clearing poules destroys them along with
// their matches, so a pointer obtained here must not be kept across calculatePoulesRencontres,
// which clears the list.
TRaquettesManagerPoule *TRaquettesJourneeManager::getPoule(int nNumero)
{
    if (TRaquettesManagerPoule *p = findPoule(nNumero))
        return p;
    auto p = std::make_unique<TRaquettesManagerPoule>();
    p->numero = nNumero;
    poules.push_back(std::move(p));
    return poules.back().get();
}

bool TRaquettesJourneeManager::isChampionnatEquipe() const
{
    return isChampionnatRaquetteEquipe(igCurrentChampionnat);
}

// In a team championship callers get journee.equipes, read after initIdentifiantsEquipes has run,
// and must go through getMembresInscriptionsEquipe to reach the teammates. Otherwise they get the
// individual entries.
QVector<TInscription *> TRaquettesJourneeManager::participantsJournee(TInscriptionsExpertJournee &journee)
{
    if (!isChampionnatRaquetteEquipe(igCurrentChampionnat))
        return journee.inscriptions;
    journee.initIdentifiantsEquipes();
    return journee.equipes;
}

namespace {

QString nomParticipantPoule(const rInscription &d, bool bEquipe)
{
    return bEquipe ? d.equipe.nom : d.eleve.nom + QLatin1Char(' ') + d.eleve.prenom;
}

// Pads the place to a fixed width so that keys compared as text sort like the numbers: unpadded,
// 10 would come before 2. calculatePoulesRencontres relies on this order to pair the places.
QString clePlace(int nOrdre)
{
    return leadPrefixeIntChar(nOrdre, 3);
}

} // namespace

// Adds to whatever poules already holds, while conflits starts afresh. An entry already at its
// place is passed over, but one whose pool or place has changed would also remain at its old
// position, so callers that need the current state must clear poules first.
void TRaquettesJourneeManager::fillRepartitionPoules(TInscriptionsExpertJournee &journee, QStringList &feedbacks)
{
    const bool equipe = isChampionnatEquipe();
    conflits.clear();
    for (TInscription *i : std::as_const(journee.inscriptions)) {
        const rInscription &d = i->data;
        TRaquettesManagerPoule *poule = getPoule(raquettesOf(d).poule.numero);
        // The first member met represents the team in this pool. The others are skipped before the
        // place check because they share the place and would otherwise be reported as conflicts.
        // Entries without a team are left out.
        if (equipe && (d.equipe.id <= 0 || poule->containsEquipe(d.equipe.id)))
            continue;
        const QString key = clePlace(raquettesOf(d).poule.ordre);
        const TInscription *present = poule->participants.value(key, nullptr);
        if (present == i)
            continue;
        if (present) {
            // a place holds one participant: the second is named, never dropped silently
            conflits << QStringLiteral("Poule %1, place %2 : %3 et %4")
                            .arg(poule->numero)
                            .arg(raquettesOf(d).poule.ordre)
                            .arg(nomParticipantPoule(present->data, equipe), nomParticipantPoule(d, equipe));
            continue;
        }
        poule->participants.insert(key, i);
    }
    for (const QString &c : std::as_const(conflits))
        feedbacks << QStringLiteral("Place de poule déjà occupée - ") + c;
}

// A team counts once in its pool, since participants holds one entry for it. Pools are not
// filtered by number, so one numbered 0 is counted too.
int TRaquettesJourneeManager::getPoulesParticipants() const
{
    int n = 0;
    for (const auto &p : poules)
        n += int(p->participants.size());
    return n;
}

// ---------------------------------------------------------------- distribution

void TRaquettesJourneeManager::generateParticipantsListRepartition(const TInscriptionsExpertRaquettes &tree,
                                                                   TInscriptionsExpertJournee &journee,
                                                                   QStringList &feedbacks,
                                                                   std::map<QString, TRaquettesListeTriee> &list) const
{
    // Groups participants by competition, then files each under a text key whose first part
    // decides the order. Subtracting the total from 99999 turns the highest total into the
    // smallest text: 120 gives 99879 and comes before 80, which gives 99919. The parts that follow
    // only separate equal totals, starting with the association.
    const bool equipe = isChampionnatEquipe();
    const QString s = QStringLiteral("_");
    for (TInscription *i : participantsJournee(journee)) {
        const rInscription &d = i->data;
        recTeteDeSerie ts;
        QString key;
        if (equipe) {
            tree.getClassementEquipeTeteDeSerie(d.equipe.id, nullptr, ts);
            key = QStringLiteral("mts") + leadPrefixeIntChar(99999 - ts.total, 5) + s + QStringLiteral("ass") +
                  d.eleve.association.sigle + s + QStringLiteral("eqp") + d.equipe.nom + QLatin1Char('[') +
                  leadPrefixeIntChar(d.equipe.id, 5) + QLatin1Char(']') + s + QStringLiteral("ter") +
                  d.eleve.territoire.sigle + s + QStringLiteral("total") + leadPrefixeIntChar(ts.coefficient, 5) + s +
                  QStringLiteral("membre") + leadPrefixeIntChar(ts.total, 5);
        } else {
            TInscriptionsExpertRaquettes::getClassementTeteDeSerie(d.common.niveau, raquettesOf(d).performance, ts,
                                                                   nullptr);
            key = QStringLiteral("ts") + leadPrefixeIntChar(99999 - ts.total, 5) + s + QStringLiteral("ass") +
                  d.eleve.association.sigle + s + QStringLiteral("par") + d.eleve.nom + QLatin1Char(' ') +
                  d.eleve.prenom + s + QStringLiteral("ter") + d.eleve.territoire.sigle + s + QStringLiteral("niv") +
                  d.common.niveau + s + QStringLiteral("perf") + leadPrefixeIntChar(ts.total, 4);
        }
        // equal seeds and names stay two participants
        key += s + d.eleve.numec_eleve;
        feedbacks << QStringLiteral("Participant/Equipe : ") +
                         leadSuffixeSpaceChar(nomParticipantPoule(d, equipe), 30) + QStringLiteral(" => ") + key;
        list[leadPrefixeIntChar(d.competition.id, 8)].emplace(key, i);
    }
}

namespace {

QString affectation(int nPoule, int nOrdre)
{
    return QLatin1Char('P') + leadPrefixeIntChar(nPoule, 3) + QStringLiteral(":O") + leadPrefixeIntChar(nOrdre, 3);
}

QString nombre2(int n)
{
    return leadPrefixeIntChar(n, 2);
}

// The serpentine walk over nbPoules pools: pool 1 place 1 upwards, turning at each end
// onto the next place; the places already taken are passed over.
QVector<QPair<int, int>> affectationsLibres(int nbPoules, int nbLibres, int nbPas, const QSet<QString> &presentes)
{
    QVector<QPair<int, int>> libres;
    int poule = 1;
    int ordre = 1;
    bool montant = true;
    // At either end the pool stays the same and only the place moves on. With 3 pools the walk
    // gives P1:O1, P2:O1, P3:O1, P3:O2, P2:O2, P1:O2, P1:O3, so pool 1 receives the participants
    // ranked 1, 6 and 7. It makes at least nbPas steps and continues until nbLibres places are
    // found, so the list can be longer than requested. With no pool it is empty.
    for (int pas = 0; (pas < nbPas || libres.size() < nbLibres) && nbPoules > 0; ++pas) {
        if (!presentes.contains(affectation(poule, ordre)))
            libres.append({poule, ordre});
        if (montant) {
            if (poule == nbPoules) {
                montant = false;
                ++ordre;
            } else {
                ++poule;
            }
        } else if (poule == 1) {
            montant = true;
            ++ordre;
        } else {
            --poule;
        }
    }
    return libres;
}

} // namespace

// Works in three stages: compute the assignments competition by competition, spread them to team
// members, then store them and update the entries. Both size checks throw during the first stage,
// so one refused competition leaves the others unwritten too. With bPartielle, entries having both
// a pool and a place keep them; otherwise everyone is dealt again. Returns false when storing
// fails.
bool TRaquettesJourneeManager::calculatePoulesRepartition(TInscriptionsExpertRaquettes &tree,
                                                          TInscriptionsExpertJournee &journee, QStringList &feedbacks,
                                                          bool bPartielle)
{
    const bool equipe = isChampionnatEquipe();
    const auto params = raquettesParametresOf(tree.getParametres(journee.data.competition, journee.data.epreuve));
    const int taille = params.nb_participants_par_poule;
    // The range is that of the schedule tables, and it also keeps the division by taille further
    // down from meeting zero.
    if (taille < 2 || taille > 7)
        throw std::runtime_error(QStringLiteral("Répartition impossible : une poule compte de 2 à 7 "
                                                "participants/équipes (paramétrage : %1).")
                                     .arg(taille)
                                     .toStdString());
    feedbacks << QStringLiteral("affectationPoules - Type de championnat : ") +
                     (equipe ? QStringLiteral("EQUIPE") : QStringLiteral("INDIVIDUEL"));
    std::map<QString, TRaquettesListeTriee> list;
    generateParticipantsListRepartition(tree, journee, feedbacks, list);
    feedbacks << QStringLiteral("affectationPoules - Dispatcher dans les poules de chaque compétion");
    feedbacks << QStringLiteral("affectationPoules - Mode : ") +
                     (bPartielle ? QStringLiteral("Partiel") : QStringLiteral("Complet"));

    struct TAffectation {
        TInscription *participant;
        int poule, ordre;
    };
    QVector<TAffectation> affectations;
    for (const auto &[competition, participants] : list) {
        const int n = int(participants.size());
        QSet<QString> presentes;
        if (bPartielle) {
            feedbacks << QStringLiteral("Affectations déjà présentes : ");
            for (const auto &[key, i] : participants) {
                const auto &p = raquettesOf(i->data).poule;
                // Places found here are withheld from the walk, so a newcomer cannot be dealt onto
                // one of them.
                if (p.numero != 0 || p.ordre != 0) {
                    presentes.insert(affectation(p.numero, p.ordre));
                    feedbacks << QStringLiteral("       - ") + affectation(p.numero, p.ordre);
                }
            }
        }
        feedbacks << QStringLiteral("Nombre de participants/equipes dans la compétition - ") + nombre2(n);
        feedbacks << QStringLiteral("Nombre de participants/equipes dans chaque poule (paramétrage) - ") +
                         nombre2(taille);
        // Fewer participants than a full pool still make one pool; otherwise the division rounds
        // down. With 7 participants and a size of 3 the base is 2 pools. If pools accept more, it
        // stays at 2 and the walk fills them with 3 and 4; if not, a third pool is added and the
        // sizes become 3, 2 and 2.
        int nbPoules = n > 0 && n < taille ? 1 : n / taille;
        feedbacks << QStringLiteral("Nombre de poules de base : ") + nombre2(nbPoules);
        if (params.poule_accepte_participants == EPREUVE_PARAM_RAQUETTE_POULE_ACCEPTE_PLUS) {
            feedbacks << QStringLiteral("La poule accepte PLUS de participants/equipes (paramétrage)");
        } else {
            feedbacks << QStringLiteral("La poule accepte MOINS de participants/equipes (paramétrage)");
            if (nbPoules * taille < n)
                ++nbPoules;
        }
        feedbacks << QStringLiteral("Nombre de poules calculé : ") + nombre2(nbPoules);
        feedbacks << QStringLiteral("affectationPoules - Le dispatche des participants/equipes débute");
        feedbacks << QStringLiteral("Affectations disponibles : ");
        int aAffecter = 0;
        // This condition must stay the exact opposite of the one that skips placed entries in the
        // dealing loop. It fixes how many places are requested, and takeFirst must not be called
        // on an empty list.
        for (const auto &[key, i] : participants)
            if (!bPartielle || raquettesOf(i->data).poule.numero == 0 || raquettesOf(i->data).poule.ordre == 0)
                ++aAffecter;
        QVector<QPair<int, int>> libres = affectationsLibres(nbPoules, aAffecter, n, presentes);
        for (const auto &[poule, ordre] : std::as_const(libres))
            feedbacks << QStringLiteral("       - ") + affectation(poule, ordre);
        // Kept placements are counted along with new ones, so in partial mode the limit applies to
        // the complete pool.
        QHash<int, int> tailles;
        for (const auto &[key, i] : participants) {
            const auto &p = raquettesOf(i->data).poule;
            const QString nom = nomParticipantPoule(i->data, equipe);
            if (bPartielle && p.numero != 0 && p.ordre != 0) {
                feedbacks << affectation(p.numero, p.ordre) + QStringLiteral(" => Affectation déjà présente : ") + nom;
                ++tailles[p.numero];
                continue;
            }
            const auto [poule, ordre] = libres.takeFirst();
            affectations.append({i, poule, ordre});
            feedbacks << affectation(poule, ordre) + QStringLiteral(" => ") + nom;
            ++tailles[poule];
        }
        // pools that accept more may grow past what a round-robin table serves
        for (auto it = tailles.cbegin(); it != tailles.cend(); ++it)
            if (it.value() > 7)
                throw std::runtime_error(QStringLiteral("Répartition impossible : la poule %1 compterait %2 "
                                                        "participants/équipes, 7 au plus.")
                                             .arg(it.key())
                                             .arg(it.value())
                                             .toStdString());
    }

    // every member of a team takes its team's pool and place
    QVector<QPair<TInscription *, TAffectation>> changes;
    for (const TAffectation &a : std::as_const(affectations)) {
        if (!equipe) {
            changes.append({a.participant, a});
            continue;
        }
        QVector<TInscription *> membres;
        journee.getMembresInscriptionsEquipe(a.participant->data.equipe.id, membres);
        for (TInscription *m : std::as_const(membres))
            changes.append({m, a});
    }
    QVector<recResultatValeur> valeurs;
    valeurs.reserve(changes.size() * 2);
    for (const auto &[i, a] : std::as_const(changes)) {
        valeurs << TInscriptionsExpertRaquettes::valeurResultat(i->data, TYPE_RESULTAT_RAQUETTES_POULES_NUMERO,
                                                                QString::number(a.poule));
        valeurs << TInscriptionsExpertRaquettes::valeurResultat(i->data, TYPE_RESULTAT_RAQUETTES_POULES_ORDRE,
                                                                QString::number(a.ordre));
    }
    // Storing comes before the update in memory, so after a failure the entries still hold their
    // previous pool and place. Having nothing to change counts as success.
    if (!valeurs.isEmpty() && !insertOrUpdateResultats(valeurs))
        return false;
    for (const auto &[i, a] : std::as_const(changes)) {
        raquettesOf(i->data).poule.numero = a.poule;
        raquettesOf(i->data).poule.ordre = a.ordre;
    }
    return true;
}

// ---------------------------------------------------------------- schedules

namespace {

using TNumeros = std::array<int, recInscriptionRaquettePouleMatchs::COUNT>;

// Writes the number in the first slot still at EMPTY_INT_ID, so slots follow the order of the
// schedule. In the tennis de table row for four places (12, 34, 13, 24, 14, 23), place 2 gets
// matches 1, 4 and 6 in slots 1, 2 and 3. When all slots are used, the exception ends the whole
// calculation before anything is stored.
void setMatch(QHash<TInscription *, TNumeros> &numeros, TInscription *i, int nNumero, int nPoule,
              QStringList &feedbacks)
{
    TNumeros &n = numeros[i];
    for (int slot = 0; slot < int(n.size()); ++slot) {
        if (n[size_t(slot)] == EMPTY_INT_ID) {
            n[size_t(slot)] = nNumero;
            feedbacks << QStringLiteral("match %1 : %2").arg(slot + 1).arg(nNumero);
            return;
        }
    }
    QString texte = QStringLiteral("Message d'erreur : affectationPoulesMatchs - launchAffectations - setMatch %1"
                                   " élève :%2 poule :%3 ordre :%4")
                        .arg(nNumero)
                        .arg(i->data.eleve.nom)
                        .arg(nPoule)
                        .arg(raquettesOf(i->data).poule.ordre);
    for (int slot = 0; slot < int(n.size()); ++slot)
        texte += QStringLiteral(" m%1%2").arg(slot + 1).arg(n[size_t(slot)]);
    throw std::runtime_error(texte.toStdString());
}

} // namespace

// Needs the pool and place numbers to be set on the entries beforehand. Match numbers are prepared
// in a separate table, stored together, and only then copied to the entries. Afterwards the pools
// hold participants but no matches: fillPoulesMatchs has to run to build those.
bool TRaquettesJourneeManager::calculatePoulesRencontres(TInscriptionsExpertRaquettes &,
                                                         TInscriptionsExpertJournee &journee, QStringList &feedbacks)
{
    const bool equipe = isChampionnatEquipe();
    const bool badminton = isChampionnatRaquetteBadminton(igCurrentChampionnat);
    feedbacks << QStringLiteral("affectationPoulesMatchs : début");
    feedbacks << QStringLiteral("affectationPoulesMatchs : fillPoules");
    // from what the entries hold now, not from pools read before an earlier stage
    poules.clear();
    fillRepartitionPoules(journee, feedbacks);
    // A participant turned away from an occupied place is absent from the pool, so going on would
    // leave them without matches and choose a schedule for too small a pool.
    if (!conflits.isEmpty())
        throw std::runtime_error((QStringLiteral("Rencontres non générées : une place de poule est occupée deux "
                                                 "fois.\n") +
                                  conflits.join(QLatin1Char('\n')))
                                     .toStdString());
    // every pool is checked before anything is written
    for (const auto &p : poules) {
        const int n = int(p->participants.size());
        // Pools numbered 0 or less are exempt from the size check, because no match is generated
        // for them below.
        if (p->numero <= 0 || (n >= 2 && n <= 7))
            continue;
        throw std::runtime_error(
            (badminton ? QStringLiteral("NOTE DEVELOPPEUR : affectationPoulesMatchs : Trop ou pas assez de "
                                        "participants (%1) dans la poule !!!")
                             .arg(n)
                       : QStringLiteral("NOTE DEVELOPPEUR : affectationPoulesMatchs : Trop de participants dans la "
                                        "poule !!!"))
                .toStdString());
    }
    feedbacks << QStringLiteral("affectationPoulesMatchs : vidage des matchs de poule de la journée");
    QHash<TInscription *, TNumeros> numeros;
    // EMPTY_INT_ID is what setMatch recognises as a free slot, so every entry must be filled
    // before the first match is placed. Slots that stay empty are stored as such, which overwrites
    // numbers left by an earlier calculation.
    for (TInscription *i : std::as_const(journee.inscriptions))
        numeros[i].fill(EMPTY_INT_ID);

    for (const auto &p : poules) {
        // The values come in the order of the padded place keys, so the codes address ranks, not
        // place numbers. With places 1, 3 and 4 occupied, the schedule for three applies and code
        // 13 pairs places 1 and 4.
        const QVector<TInscription *> places = p->participants.values().toVector();
        if (p->numero <= 0) {
            if (!places.isEmpty())
                feedbacks << QStringLiteral("Participants/equipes sans poule : %1").arg(places.size());
            continue;
        }
        feedbacks << QStringLiteral("Traitement de la poule %1").arg(p->numero);
        feedbacks << QStringLiteral("  Participants/equipes : %1").arg(places.size());
        const QVector<int> codes = raquettesPouleRencontres(badminton, int(places.size()));
        for (int k = 1; k <= codes.size(); ++k) {
            const int code = codes[k - 1];
            // Code 34 gives indexes 2 and 3. Both stay within places because the row was chosen by
            // the number of places.
            TInscription *premier = places[code / 10 - 1];
            TInscription *second = places[code % 10 - 1];
            feedbacks << QStringLiteral("%1 -> %2 - %3").arg(code).arg(code / 10).arg(code % 10);
            if (!equipe) {
                feedbacks << QStringLiteral("    ") + premier->data.eleve.nom + QStringLiteral(" / ") +
                                 second->data.eleve.nom;
                // The number joins the match's rank k with a base for the side. Opponents share k
                // and differ by the base, which is how fillPoulesMatchs brings them together
                // again.
                setMatch(numeros, premier, k + RAQUETTE_POULE_MATCH_PARTICIPANT_1, p->numero, feedbacks);
                setMatch(numeros, second, k + RAQUETTE_POULE_MATCH_PARTICIPANT_2, p->numero, feedbacks);
                continue;
            }
            feedbacks << QStringLiteral("    ") + premier->data.equipe.nom + QStringLiteral(" / ") +
                             second->data.equipe.nom;
            // Both teams are treated alike, and each member receives the number, not just the
            // representative, so teammates hold the same matches.
            for (const auto &[representant, cote] : {std::pair{premier, RAQUETTE_POULE_MATCH_PARTICIPANT_1},
                                                     std::pair{second, RAQUETTE_POULE_MATCH_PARTICIPANT_2}}) {
                feedbacks << QStringLiteral("        init membres équipe : ") + representant->data.equipe.nom;
                QVector<TInscription *> membres;
                journee.getMembresInscriptionsEquipe(representant->data.equipe.id, membres);
                for (TInscription *m : std::as_const(membres)) {
                    feedbacks << QStringLiteral("            ") + m->data.eleve.nom + QLatin1Char(' ') +
                                     QString::number(k + cote);
                    setMatch(numeros, m, k + cote, p->numero, feedbacks);
                }
            }
        }
    }

    QVector<recResultatValeur> valeurs;
    valeurs.reserve(journee.inscriptions.size() * recInscriptionRaquettePouleMatchs::COUNT);
    for (TInscription *i : std::as_const(journee.inscriptions)) {
        const TNumeros &n = numeros[i];
        for (int slot = 0; slot < int(n.size()); ++slot)
            valeurs << TInscriptionsExpertRaquettes::valeurResultat(
                i->data, TYPE_RESULTAT_RAQUETTES_POULES_MATCH_1 + slot, QString::number(n[size_t(slot)]));
    }
    if (!valeurs.isEmpty() && !insertOrUpdateResultats(valeurs))
        return false;
    // the entries now hold what a new load would read
    int v = 0;
    // v reads valeurs in the order it was filled, entry by entry and slot by slot, so the two
    // loops must keep the same nesting and bounds. Slots count from 1 here but from 0 in numeros,
    // hence the - 1 in the result type.
    for (TInscription *i : std::as_const(journee.inscriptions))
        for (int slot = 1; slot <= recInscriptionRaquettePouleMatchs::COUNT; ++slot, ++v)
            raquette_initRaquettesNumeroEtPointsParSets(raquettesOf(i->data).poule.matchs.at(slot),
                                                        TYPE_RESULTAT_RAQUETTES_POULES_MATCH_1 + slot - 1,
                                                        valeurs[v].valeur, equipe);
    return true;
}

// ---------------------------------------------------------------- pool matches

void TRaquettesJourneeManager::fillPoulesMatchs(TInscriptionsExpertJournee &journee, QStringList &feedbacks)
{
    // An entry holds only its own side of a match, so a match is completed over two visits: the
    // first creates it and fills one side, the opponent's fills the other. avancement belongs to
    // the whole match, and the last visit decides it.
    const bool equipe = isChampionnatEquipe();
    for (TInscription *i : participantsJournee(journee)) {
        const rInscription &d = i->data;
        if (raquettesOf(d).poule.numero <= 0)
            continue;
        TRaquettesManagerPoule *poule = getPoule(raquettesOf(d).poule.numero);
        for (int slot = 1; slot <= recInscriptionRaquettePouleMatchs::COUNT; ++slot) {
            const recInscriptionRaquetteMatch &m = raquettesOf(d).poule.matchs.at(slot);
            if (m.numero <= 0)
                continue;
            // Ranks start at 1, so a valid number is above the base of the first side. Anything
            // else is reported and skipped without creating a match.
            if (m.numero <= RAQUETTE_POULE_MATCH_PARTICIPANT_1) {
                feedbacks << QStringLiteral("numéro de match inconnu !!!");
                continue;
            }
            // The remainder gives back the rank k and the comparison below gives the side. This
            // requires both bases to be multiples of 1000, with the second side's the higher, and
            // ranks below 1000; the longest schedule has 21 matches.
            TRaquettesManagerPouleMatch *match = poule->getMatch(m.numero % 1000);
            recRaquettesPouleMatchCote &cote = m.numero > RAQUETTE_POULE_MATCH_PARTICIPANT_2 ? match->p2 : match->p1;
            match->avancement = m.avancement;
            cote.ordre = raquettesOf(d).poule.ordre;
            cote.identifiant = d.eleve.numec_eleve;
            cote.description = nomParticipantPoule(d, equipe);
            // The winner stays unset until calculatePoulesMatchsPoints can compare the sets of
            // both sides.
            cote.victoire = EMPTY_INT_ID;
            cote.sets = m.sets;
        }
    }
}

// Must run after fillPoulesMatchs, since it judges the sets of both sides together under regle.
// Only the victory and state of the in-memory matches change; entries and stored results are left
// as they are.
void TRaquettesJourneeManager::calculatePoulesMatchsPoints()
{
    for (const auto &p : poules) {
        for (const auto &m : p->matchs) {
            const recGetPouleMatchPoints r = getPouleMatchPoints(m->p1.sets, m->p2.sets, regle);
            m->p1.victoire = recPouleMatchClassement_isVictoire(r.p1);
            m->p2.victoire = recPouleMatchClassement_isVictoire(r.p2);
            m->p1.etat = r.p1.etat;
            m->p2.etat = r.p2.etat;
        }
    }
}
