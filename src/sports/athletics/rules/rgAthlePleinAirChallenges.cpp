/*
 * Scores and ranks the outdoor athletics challenges. The main calculation filters the entries,
 * gathers them into pools by team or association, turns the pools into challenges appended to the
 * caller's list, then places that whole list. A formed team gives one challenge, an automatic pool
 * is split by the tree calculation, and a relay pool gives one challenge per relay. Challenges
 * hold pointers to the caller's entries, whose challenge values are written on the way, so the
 * entries must outlive them. The set of used students and the automatic team counter also belong
 * to the caller and carry over from call to call.
 */
#include "sports/athletics/rules/rgAthlePleinAirChallenges.h"

#include "core/aEquipes.h"
#include "core/uConstantes.h"
#include "core/uTools.h"
#include "model/uChampionnats.h"
#include "model/uInscriptions.h"
#include "sports/athletics/rules/rgAthleIndoorResultatParticipant.h"
#include "sports/athletics/rules/rgAthlePleinAirChallengesArbre.h"
#include "sports/athletics/rules/rgAthlePleinAirCheckEquipes.h"
#include "sports/athletics/rules/rgAthlePleinAirResultatIndividuel.h"
#include "sports/athletics/rules/rgAthlePleinAirResultats.h"
#include "sports/athletics/rules/uAthlePleinAirKinds.h"

#include <QHash>

#include <algorithm>
#include <array>

namespace {

using TChallenge = TRgAthlePleinAirChallenge;
using TEntrees = TRgAthlePleinAirChallenge::TEntrees;

constexpr int nb_par_liste = 4;   // entries of one event list (one group for runs) that count
constexpr int nb_membres_max = 5; // members of a challenge
// Counts entries, not students: an automatic pool of four entries is skipped, one of five goes to
// the tree calculation.
constexpr int nb_pool_auto_min = 5;

// A null feedback turns the trace off, so callers need not test for it.
void trace(TRgAthlePleinAirResultatsFeedback *feedbacks, const QString &line)
{
    if (feedbacks)
        feedbacks->slCurrent << line;
}

// Compares the text keys only and is stable, so entries with equal keys keep the order they
// arrived in and pointer values never influence a result.
void sortEntrees(TEntrees &l)
{
    std::stable_sort(l.begin(), l.end(), [](const auto &a, const auto &b) { return a.first < b.first; });
}

bool kindHasGroupe(enumAthlePleinAirChallenge kind, enumAthlePleinAirGroupe groupe)
{
    switch (kind) {
    case apac_Courses:
        return TRgAthlePleinAir::isGroupeCourse(groupe);
    case apac_Lancers:
        return groupe == apag_Lancers;
    case apac_Sauts:
        return groupe == apag_Sauts;
    case apac_Relai_medley:
        return groupe == apag_Relais;
    }
    // A kind outside the four cases accepts no group, so isInscriptionCorrect refuses all its
    // entries.
    return false;
}

// The settings of one calculation, passed to the helpers as const. The set of used students is a
// reference to the caller's own, so closeChallenge can still add to it through a const context.
struct TContexte {
    const TInscriptions &inscriptions;
    QSet<QString> &used;
    enumAthlePleinAirChallenge kind;
    QString mode;
    QString filtre;
    bool bAuto;
    int nMax;
    int nPourCalcul;
    TRgAthlePleinAirResultatsFeedback *feedbacks;
};

// Decides whether an entry may join a pool. It runs while the pools are being built, before any
// challenge of the call is closed, so the students marked as used come from earlier calls sharing
// the same set.
bool isInscriptionCorrect(const TContexte &c, const TInscription &inscription)
{
    const rInscription &r = inscription.data;
    if (!c.filtre.isEmpty() && r.eleve.association.numec != c.filtre)
        return false;
    if (c.used.contains(r.eleve.numec_eleve))
        return false;
    // Relays skip the sub-championship and team tests; they are recognised by their group and by
    // the MEDLEY token of the event label.
    const bool relais = c.kind == apac_Relai_medley;
    if (!relais && r.sous_championnat.id <= 0)
        return false;
    enumAthlePleinAirGroupe groupe;
    if (!athlePleinAirChallengeGroupe(r.groupes, groupe) || !kindHasGroupe(c.kind, groupe))
        return false;
    // In FORMEE_ET_AUTO mode this keeps the two passes apart: the formed pass refuses team id 0
    // and the automatic pass refuses ids above 0. AUTO mode pays no attention to the team.
    if (c.mode != QLatin1String("AUTO") && !relais && (c.bAuto ? r.equipe.id > 0 : r.equipe.id == 0))
        return false;
    // Nothing entered yet: no first performance and state 0. An entry with a state set stays in
    // even without a performance.
    if (r.tours.serie.performance <= 0 && r.tours.serie.etat == 0)
        return false;
    if (relais)
        return containsToken(r.epreuve.libelle, QStringLiteral("MEDLEY"));
    // The team test above lets a negative id through in the formed pass; FORMEE mode accepts only
    // ids above 0.
    if (c.mode == QLatin1String("FORMEE") && r.equipe.id <= 0)
        return false;
    // Sub-championships that count for the team challenge are left out here.
    return !TAthlePleinAirCheckEquipes::isChallengePourEquipe(r.sous_championnat.id, r.sous_championnat.nom);
}

// Copies the description only (team, association, kind). Participants, members, points and keys
// start empty, so each challenge drawn from a pool fills its own.
std::unique_ptr<TChallenge> duplicateChallenge(const TChallenge &source)
{
    auto copy = std::make_unique<TChallenge>();
    copy->data = source.data;
    return copy;
}

// The run rule: the faster of the two attempts.
void setChallengeInscriptionValues(TInscription &inscription, bool bCourse)
{
    const auto &s = inscription.data.tours.serie;
    auto &ch = inscription.data.challenge;
    // The second attempt counts only when it is set and strictly lower: 1250 then 1230 keeps 1230
    // with its own points and state, while equal times keep the first attempt.
    if (bCourse && s.performance_2 > 0 && s.performance_2 < s.performance)
        ch = {s.performance_2, s.points_2, s.etat_2};
    else
        ch = {s.performance, s.points, s.etat};
}

// The list of an entry within its challenge, -1 when it belongs to none.
int listeMembre(enumAthlePleinAirChallenge kind, const TInscription &inscription)
{
    const rInscription &r = inscription.data;
    if (kind == apac_Courses) {
        enumAthlePleinAirGroupe groupe;
        if (!athlePleinAirChallengeGroupe(r.groupes, groupe) || !TRgAthlePleinAir::isGroupeCourse(groupe))
            return -1;
        // Relies on the enum order: apag_Vitesse (2) gives list 0, apag_Haies (3) list 1 and
        // apag_Distance (4) list 2. Renumbering the groups would shift the lists or run past the
        // four of setMembres.
        return groupe - apag_Vitesse;
    }
    static const std::array<enumAthlePleinAirEpreuve, 4> sauts{apae_hauteur, apae_longueur, apae_triplesaut,
                                                               apae_perche};
    static const std::array<enumAthlePleinAirEpreuve, 4> lancers{apae_poids, apae_disque, apae_javelot, apae_marteau};
    // an unknown label: the individual rankings already report it
    const auto epreuve = TRgAthlePleinAir::findEpreuve(r.competition.libelle, r.epreuve.libelle);
    if (!epreuve)
        return -1;
    const auto &ordre = kind == apac_Sauts ? sauts : lancers;
    const auto it = std::find(ordre.begin(), ordre.end(), *epreuve);
    // The position in the array is the list number, so neither array may grow beyond the four
    // lists of setMembres.
    return it == ordre.end() ? -1 : int(it - ordre.begin());
}

// Picks the members that count: entries are split into lists by event (by group for runs), each
// sorted best first, then merged and sorted again. Several rules below empty the members, and
// getIdentifiantChallenge then decides what the remaining number is worth.
void setMembres(const TContexte &c, TChallenge &challenge)
{
    const bool bCourse = c.kind == apac_Courses;
    std::array<TEntrees, 4> listes;
    for (const auto &p : challenge.participants) {
        // Must come before the key is built, because the key starts with the challenge points
        // written here.
        setChallengeInscriptionValues(*p.second, bCourse);
        const int n = listeMembre(c.kind, *p.second);
        if (n >= 0)
            listes[n].emplace_back(athlePleinAirChallengeIdentifiantParticipant(*p.second), p.second);
    }
    challenge.membres.clear();
    for (auto &l : listes) {
        // kept as the federation wrote it: a crowded list leaves the challenge unranked
        if (int(l.size()) > nb_par_liste)
            return;
        sortEntrees(l);
        challenge.membres.insert(challenge.membres.end(), l.begin(), l.end());
    }
    sortEntrees(challenge.membres);
    // Going over the maximum is not trimmed but refused: with nMax at 6, seven members empty the
    // challenge, while six pass and are cut to the best five below.
    if (int(challenge.membres.size()) > c.nMax) {
        if (c.kind == apac_Lancers) {
            trace(c.feedbacks, QStringLiteral("     Erreur : trop de membres"));
            for (const auto &m : challenge.membres)
                trace(c.feedbacks, QStringLiteral("membre : ") + QString::number(m.second->data.identifiant) +
                                       QLatin1Char(':') + m.second->getEleveDescriptionAndCompetition(true));
            for (const auto &p : challenge.participants)
                trace(c.feedbacks, QStringLiteral("participant : ") + QString::number(p.second->data.identifiant) +
                                       QLatin1Char(':') + p.second->getEleveDescriptionAndCompetition(true));
        }
        challenge.membres.clear();
        return;
    }
    // The merged list is sorted by falling points, so the cut drops the weakest members.
    if (int(challenge.membres.size()) > nb_membres_max)
        challenge.membres.resize(nb_membres_max);
    // Jumps need a full five, whatever number the caller asks for; the other kinds are judged on
    // nPourCalcul alone.
    if (c.kind == apac_Sauts && int(challenge.membres.size()) < nb_membres_max)
        challenge.membres.clear();
    // A student may hold only one member's place. The set drops repeats, so a smaller size means
    // someone appears twice, for example in two events, and the members are emptied.
    QSet<QString> numecs;
    for (const auto &m : challenge.membres)
        numecs.insert(m.second->data.eleve.numec_eleve);
    if (numecs.size() != qsizetype(challenge.membres.size()))
        challenge.membres.clear();
}

int bonus(const TChallenge &challenge)
{
    const auto &e = challenge.data.equipe;
    return athleChallengeBonus(e.id, e.bonus, e.auto_);
}

// Computes the score and the two keys. Values are subtracted from a ceiling so that an ascending
// text sort puts the best first.
void getIdentifiantChallenge(const TContexte &c, TChallenge &challenge)
{
    int score = 0;
    // An incomplete challenge loses its members and gets no bonus: its score is 0, its key starts
    // with 99999 and it sorts last.
    if (int(challenge.membres.size()) < c.nPourCalcul)
        challenge.membres.clear();
    else
        score = bonus(challenge);
    QString parts;
    // Runs from the fifth member up to the first, so equal totals are separated by the better
    // weakest member, then the next. A missing member counts 0 and writes 999.
    for (int i = nb_membres_max - 1; i >= 0; --i) {
        const int p = i < int(challenge.membres.size()) ? challenge.membres[i].second->data.challenge.points : 0;
        parts += athleSortInt(999 - p, 3);
        score += p;
    }
    challenge.points = score;
    // Points 50, 45, 40, 30 and 20 without bonus total 185, which gives 99814 followed by 979 969
    // 959 954 949. The fixed widths keep text order equal to numeric order.
    challenge.identifiant_rang = athleSortInt(99999 - score, 5) + parts;
    // The team name only orders the list; places are taken from identifiant_rang, so a name never
    // breaks a tie.
    challenge.identifiant = challenge.identifiant_rang + challenge.data.equipe.nom;
}

// Selects, scores and stores one challenge, taking ownership of it. An incomplete automatic
// challenge is dropped, whereas an incomplete formed team is kept with a score of 0.
void closeChallenge(const TContexte &c, std::unique_ptr<TChallenge> challenge, TAthlePleinAirChallenges &out)
{
    setMembres(c, *challenge);
    if (challenge->data.equipe.auto_ && int(challenge->membres.size()) < c.nPourCalcul)
        return; // its students stay free for another challenge of the kind
    // Has to precede the marking below: it empties an incomplete team, whose students are then not
    // marked as used.
    getIdentifiantChallenge(c, *challenge);
    for (const auto &m : challenge->membres)
        c.used.insert(m.second->data.eleve.numec_eleve);
    QString key = challenge->identifiant;
    out.emplace_back(std::move(key), std::move(challenge));
}

QString nomAuto(const TChallenge &pool, int n)
{
    return pool.data.association.sigle + QStringLiteral("_A") + QString::number(n);
}

// Identifies an entry by competition, event and student, the three values the tree's members also
// carry. A field added here must go into qHash as well.
struct TCleEntreeChallenge {
    int competition, epreuve;
    QString numec;
    bool operator==(const TCleEntreeChallenge &) const = default;
    friend size_t qHash(const TCleEntreeChallenge &k, size_t seed = 0)
    {
        return qHashMulti(seed, k.competition, k.epreuve, k.numec);
    }
};

// Lets the tree calculation form the teams of an automatic pool, then maps each ranked branch back
// to the pool's entries and closes it as a challenge.
void scoreAuto(const TContexte &c, TChallenge &pool, int &nEquipeAutoIndex, TAthlePleinAirChallenges &out)
{
    TRgAthlePleinAirResultatsChallengesModeArbre arbre;
    arbre.bModeEquipeAuto = true;
    std::vector<TInscription *> entrees;
    for (const auto &p : pool.participants)
        entrees.push_back(p.second);
    QStringList *lignes = c.feedbacks ? &c.feedbacks->slCurrent : nullptr;
    if (c.kind == apac_Courses)
        arbre.calculate_ChallengeCourse(entrees, c.nMax, c.nPourCalcul, lignes);
    else if (c.kind == apac_Sauts)
        arbre.calculate_ChallengeSaut(entrees, c.nMax, c.nPourCalcul, lignes);
    else
        arbre.calculate_ChallengeLancer(entrees, c.nMax, c.nPourCalcul, lignes);
    // the pool's entries of each competition, event and student, in pool order
    QHash<TCleEntreeChallenge, std::vector<size_t>> parCle;
    for (size_t i = 0; i < pool.participants.size(); ++i) {
        const rInscription &r = pool.participants[i].second->data;
        parCle[{r.competition.id, r.epreuve.id, r.eleve.numec_eleve}].push_back(i);
    }
    bool premiere = true;
    for (const auto &branche : arbre.branches.classees) {
        auto challenge = duplicateChallenge(pool);
        // The first branch keeps the number drawn when the pool was opened; later ones draw a new
        // one. With pool number 3 and the counter at 7, the names end in _A3, _A7, _A8. A number
        // is spent even if closeChallenge drops the challenge, so gaps can occur.
        if (!premiere)
            challenge->data.equipe.auto_index = nEquipeAutoIndex++;
        premiere = false;
        challenge->data.equipe.nom = nomAuto(*challenge, challenge->data.equipe.auto_index);
        // the entries of its members, in pool order, each once
        std::vector<size_t> entrees;
        for (const auto *m : branche->membres_equipe) {
            const auto it = parCle.constFind({m->competition.id, m->competition.epreuve.id, m->participant.numec});
            if (it != parCle.cend())
                entrees.insert(entrees.end(), it->begin(), it->end());
        }
        // Sorting the positions restores the pool order, and unique, which removes only
        // neighbouring repeats, needs that sort.
        std::sort(entrees.begin(), entrees.end());
        entrees.erase(std::unique(entrees.begin(), entrees.end()), entrees.end());
        for (size_t i : entrees)
            challenge->participants.push_back(pool.participants[i]);
        closeChallenge(c, std::move(challenge), out);
    }
}

// Splits the pool by relay id, in order of first appearance, and makes one challenge for each. The
// students are not added to the used set.
void scoreRelais(const TContexte &c, const TChallenge &pool, TAthlePleinAirChallenges &out)
{
    std::vector<int> relais;
    for (const auto &p : pool.participants)
        if (std::find(relais.begin(), relais.end(), p.second->data.relais.id) == relais.end())
            relais.push_back(p.second->data.relais.id);
    for (const int id : relais) {
        auto challenge = duplicateChallenge(pool);
        if (challenge->data.equipe.auto_)
            challenge->data.equipe.nom = nomAuto(pool, pool.data.equipe.auto_index);
        for (const auto &p : pool.participants)
            if (p.second->data.relais.id == id) {
                // Relays are timed, so they follow the run rule.
                setChallengeInscriptionValues(*p.second, true);
                challenge->participants.push_back(p);
            }
        const TInscription &premier = *challenge->participants.front().second;
        trace(c.feedbacks, QStringLiteral("     + relais medley  : ") + premier.data.relais.nom);
        // a relay never checked is checked here, so that the trophy does not stop on it
        challenge->relais_correct = athlePleinAirIsCorrectRelais(c.inscriptions, premier);
        getIdentifiantChallenge(c, *challenge);
        // Relays of one pool share the team name; the relay id keeps their keys distinct.
        QString key = challenge->identifiant + QLatin1Char('R') + QString::number(id);
        out.emplace_back(std::move(key), std::move(challenge));
    }
}

// Opens a pool from its first entry, which supplies the team and association description. The
// entry itself is added by the caller.
std::unique_ptr<TChallenge> createChallenge(const TContexte &c, const TInscription &inscription, int &nEquipeAutoIndex)
{
    const rInscription &r = inscription.data;
    auto challenge = std::make_unique<TChallenge>();
    auto &e = challenge->data.equipe;
    e.auto_ = c.bAuto;
    e.id = r.equipe.id;
    e.tessor_id = r.equipe.tessor_id;
    e.nom = r.equipe.nom;
    e.bonus = r.equipe.bonus;
    const auto &a = r.eleve.association;
    challenge->data.association = {a.numec, a.sigle, a.nom, a.ville};
    challenge->data.type_challenge = c.kind;
    if (c.bAuto) {
        // The name and auto_index take the same number, then the counter moves on. Only the
        // association part is cut to 31 characters, so the number is never truncated.
        e.nom = (a.sigle + QLatin1Char('_')).left(31) + QString::number(nEquipeAutoIndex);
        e.auto_index = nEquipeAutoIndex++;
        e.tessor_id = -9999;
    }
    return challenge;
}

} // namespace

QString athlePleinAirChallengeTypeToStr(int eTypeChallenge)
{
    switch (eTypeChallenge) {
    case apac_Sauts:
        return QStringLiteral("CHALLENGES - SAUTS");
    case apac_Lancers:
        return QStringLiteral("CHALLENGES - LANCERS");
    case apac_Courses:
        return QStringLiteral("CHALLENGES - COURSES");
    case apac_Relai_medley:
        return QStringLiteral("CHALLENGES - RELAIS MEDLEY");
    default:
        return {};
    }
}

// Answers for the current championship, a global, so the result changes when another one is
// selected.
bool AthlePleinAirHaveChallenges()
{
    return isAthlePleinAir_CJ(igCurrentChampionnat);
}

// The cleaned label must equal a name, not merely contain it. On false, groupe is left untouched
// and must not be read.
bool athlePleinAirChallengeGroupe(const QString &sGroupe, enumAthlePleinAirGroupe &groupe)
{
    static const std::array<std::pair<const char *, enumAthlePleinAirGroupe>, 6> groupes{{{"SAUTS", apag_Sauts},
                                                                                          {"LANCERS", apag_Lancers},
                                                                                          {"VITESSE", apag_Vitesse},
                                                                                          {"HAIES", apag_Haies},
                                                                                          {"DISTANCE", apag_Distance},
                                                                                          {"RELAIS", apag_Relais}}};
    const QString t = cleanStringToToken(sGroupe).trimmed();
    for (const auto &g : groupes)
        if (t == QLatin1String(g.first)) {
            groupe = g.second;
            return true;
        }
    return false;
}

// An unrecognised setting is reported and becomes NONE, for which the calculation returns without
// making any challenge. The comparison is exact, case included.
QString athlePleinAirTypeEquipe(TRgAthlePleinAirResultatsFeedback *feedback)
{
    QString mode = igCurrentChampionnat.getParamTypeEquipe();
    static const QStringList connus{QStringLiteral("NONE"), QStringLiteral("FORMEE"), QStringLiteral("AUTO"),
                                    QStringLiteral("FORMEE_ET_AUTO")};
    if (connus.contains(mode))
        return mode;
    if (feedback)
        feedback->slError << QStringLiteral("Message d'erreur : sTypeChallenge inconnue ") + mode +
                                 QStringLiteral(" !!! Ni équipes ni challenges ne sont calculés.");
    return QStringLiteral("NONE");
}

bool TRgAthlePleinAirChallenge::isMembre(const TInscription &itm) const
{
    return std::any_of(membres.begin(), membres.end(),
                       [&](const auto &m) { return m.second->isSameInscriptionParticipantWith(itm); });
}

// Sort key, best first: 120 points give 9879. Association, event, name and student number then
// settle equal points in a repeatable order. The challenge values must already be set on the
// entry.
QString athlePleinAirChallengeIdentifiantParticipant(const TInscription &inscription)
{
    const rInscription &r = inscription.data;
    return athleSortInt(9999 - r.challenge.points, 4) +
           athleChallengePadRight(r.eleve.association.numec, 20, QLatin1Char('0')) +
           athleChallengePadRight(QString::number(r.epreuve.id), 10, QLatin1Char('0')) +
           athleChallengePadRight(r.eleve.nom, 20, QLatin1Char(' ')) +
           athleChallengePadRight(r.eleve.numec_eleve, 20, QLatin1Char('0'));
}

// The place is one more than the number of strictly smaller keys, so ties share a place and the
// next is skipped: keys A, B, B, C give 1, 2, 2, 4.
void athlePleinAirChallengesPlaces(TAthlePleinAirChallenges &pChallenges)
{
    QStringList keys;
    keys.reserve(qsizetype(pChallenges.size()));
    for (const auto &c : pChallenges)
        keys << c.second->identifiant_rang;
    keys.sort();
    for (auto &c : pChallenges)
        c.second->place =
            int(std::lower_bound(keys.cbegin(), keys.cend(), c.second->identifiant_rang) - keys.cbegin()) + 1;
}

QVector<int> TRgAthlePleinAirChallenge::pointsDepartage() const
{
    QVector<int> points;
    for (const auto &m : membres)
        points << m.second->data.challenge.points;
    // Weakest first, the same order in which the ranking key compares the members.
    std::sort(points.begin(), points.end());
    return points;
}

void calculateAthlePleinAirResultatsChallenge(TInscriptions &iInscriptions, QSet<QString> &slNumecsUsed,
                                              TAthlePleinAirChallenges &pChallenges,
                                              enumAthlePleinAirChallenge eAthlePleinAirChallenge,
                                              const QString &sTypeEquipe, const QString &sFilterAssociation,
                                              bool bEquipeAuto, int &nEquipeAutoIndex, int nNbParticipantsMaxParEquipe,
                                              int nNbParticipantsParEquipePourCalcul,
                                              TRgAthlePleinAirResultatsFeedback *feedbacks)
{
    trace(feedbacks, QString());
    trace(feedbacks, QStringLiteral("Resultats Challenge : ") +
                         (bEquipeAuto ? QStringLiteral("Auto") : QStringLiteral("Formée")) + QStringLiteral(" / ") +
                         athlePleinAirChallengeTypeToStr(eAthlePleinAirChallenge));
    const TContexte c{iInscriptions,      slNumecsUsed, eAthlePleinAirChallenge,     sTypeEquipe,
                      sFilterAssociation, bEquipeAuto,  nNbParticipantsMaxParEquipe, nNbParticipantsParEquipePourCalcul,
                      feedbacks};
    const bool parEquipe = sTypeEquipe == QLatin1String("FORMEE") || sTypeEquipe == QLatin1String("FORMEE_ET_AUTO");
    const bool parAssociation = sTypeEquipe == QLatin1String("AUTO") || sTypeEquipe == QLatin1String("FORMEE_ET_AUTO");
    // NONE or an unknown mode leaves the list and its places as they were.
    if (!parEquipe && !parAssociation)
        return;

    // the pools in the order opened; the last pool opened for a team or an association answers
    std::vector<std::unique_ptr<TChallenge>> pools;
    // These maps point into the pools; the unique_ptr elements keep the addresses valid when the
    // vector grows.
    QHash<int, TChallenge *> parEquipeId;
    QHash<QString, TChallenge *> parAssociationNumec;
    for (int i = 0; i < iInscriptions.count(); ++i) {
        TInscription &inscription = *iInscriptions.item(i);
        if (!isInscriptionCorrect(c, inscription))
            continue;
        const rInscription &r = inscription.data;
        TChallenge *pool = nullptr;
        if (parEquipe && r.equipe.id > 0)
            pool = parEquipeId.value(r.equipe.id);
        else if (parAssociation)
            pool = parAssociationNumec.value(r.eleve.association.numec);
        if (!pool) {
            pools.push_back(createChallenge(c, inscription, nEquipeAutoIndex));
            pool = pools.back().get();
            // Registered under both keys, replacing earlier pools there, so a later entry without
            // a team can join the association's latest pool when associations are in use.
            parEquipeId.insert(r.equipe.id, pool);
            parAssociationNumec.insert(r.eleve.association.numec, pool);
        }
        pool->participants.emplace_back(inscription.getSortIdentifiant(), &inscription);
    }

    for (auto &pool : pools) {
        sortEntrees(pool->participants);
        if (eAthlePleinAirChallenge == apac_Relai_medley) {
            if (!pool->participants.empty())
                scoreRelais(c, *pool, pChallenges);
        } else if (!bEquipeAuto) {
            // Ownership moves to the result list here and pool becomes null; the relay and
            // automatic branches work on copies and leave it in place.
            closeChallenge(c, std::move(pool), pChallenges);
        } else if (int(pool->participants.size()) >= nb_pool_auto_min) {
            scoreAuto(c, *pool, nEquipeAutoIndex, pChallenges);
        }
    }
    // Covers the challenges already in the list too, so places are recomputed over the results of
    // successive calls.
    athlePleinAirChallengesPlaces(pChallenges);
}

int athlePleinAirChallengeBonus(const TRgAthlePleinAirChallenge &challenge)
{
    return bonus(challenge);
}
