/*
 * Decides who wins a racket set and match, words the refusals of a bad score, finds the slot where
 * an entry keeps a match, and tells which stored results lock a stage of the day or go with it.
 * Scoring runs through getPouleMatchPoints, which judges the sets one by one; the winner, progress
 * and refusal functions build on its result. Slots are found by match number, whatever side the
 * number carries, or by result code. Several functions read igCurrentChampionnat, which must be
 * the championship being handled.
 */
#include "sports/racket/rules/rgRaquettesMatchs.h"

#include "core/aResultats.h"
#include "model/uChampionnats.h"
#include "sports/racket/rules/uInscriptionsExpertRaquettes.h"
#include "sports/racket/rules/uRaquettesInscription.h"
#include "sports/racket/rules/uRaquettesKinds.h"
#include "sports/racket/rules/uRaquettesParametres.h"
#include "sports/racket/rules/uRaquettesResultatCodes.h"

#include <QMap>

#include <algorithm>
#include <stdexcept>

// Only the last three digits name the match; what stands above them is the side. 1012, 2012 and 12
// are the same match, and so are 0 and 1000.
bool isSameMatchNumero(int nMatch1, int nMatch2)
{
    return nMatch1 % 1000 == nMatch2 % 1000;
}

// Only the first number may be empty, so the order of the arguments matters: the slot's number
// goes first, the wanted one second.
bool isSameOrEmptyMatchNumero(int nMatch1, int nMatch2)
{
    return nMatch1 <= 0 || isSameMatchNumero(nMatch1, nMatch2);
}

// A number stored without a side gives cote 0 and is accepted for either side; a number with a
// side must carry the one asked for.
bool isTableauMatchDuCote(const recInscriptionRaquetteMatch &match, int nMatch, int nCote)
{
    if (match.numero <= 0 || !isSameMatchNumero(match.numero, nMatch))
        return false;
    const int cote = match.numero / RAQUETTE_POULE_MATCH_PARTICIPANT_1;
    return cote == 0 || cote == nCote;
}

namespace {

// Both tallies move together, so the sets won by one side stay equal to the sets lost by the
// other.
void gagneSet(recPouleMatchClassement &gagnant, recPouleMatchClassement &perdant)
{
    ++gagnant.sets.gagnes;
    ++perdant.sets.perdus;
}

// The first state found in set order, or 0 when the side neither withdrew nor was disqualified in
// any set.
int premierEtat(const recInscriptionRaquetteMatchSets &sets)
{
    for (int i = 1; i <= recInscriptionRaquetteMatchSets::COUNT; ++i)
        if (sets.at(i).etat > 0)
            return sets.at(i).etat;
    return 0;
}

// Whether a set gagnant to perdant (gagnant the greater) is won as the rule counts it.
bool isSetGagne(int gagnant, int perdant, const recRaquetteRegleSet &regle)
{
    // In a team match a "set" is a whole tie, won by the higher score without any margin.
    if (regle.rencontre)
        return gagnant != perdant;
    const int n = regle.points;
    // Three ways to win. With 21 points and a ceiling of 30: 21-19 or less for the loser; past 21,
    // a gap of exactly 2 as in 23-21, since the set would have stopped earlier with a wider one;
    // and 30-29 at the ceiling. 21-20, 24-21 and 31-29 are not won sets. With 11 points and no
    // ceiling (0), 15-13 is won and 11-10 is not.
    return (gagnant == n && perdant <= n - 2) ||
           (gagnant > n && gagnant - perdant == 2 && (regle.plafond == 0 || gagnant <= regle.plafond)) ||
           (regle.plafond > 0 && gagnant == regle.plafond && perdant == regle.plafond - 1);
}

} // namespace

int raquetteSetGagnant(const recInscriptionRaquetteMatchSetsData &a, const recInscriptionRaquetteMatchSetsData &b,
                       const recRaquetteRegleSet &regle)
{
    // A set with a state, a missing side or equal points has no winner here. States are left to
    // getPouleMatchPoints, which gives the whole match to the other side.
    if (a.etat > 0 || b.etat > 0 || a.points < 0 || b.points < 0 || a.points == b.points)
        return 0;
    // isSetGagne expects the greater score first, hence the max and min.
    if (!isSetGagne(std::max(a.points, b.points), std::min(a.points, b.points), regle))
        return 0;
    return a.points > b.points ? 1 : 2;
}

// Walks the sets in order and stops at the one that decides the match. For a best of three, 21-15,
// 18-21, 21-19 gives side 1 two sets to one, 60 points won and 55 lost, with decisif at 3. A match
// without a winner returns an empty result, so a half-played one adds no set or point to a
// ranking.
recGetPouleMatchPoints getPouleMatchPoints(const recInscriptionRaquetteMatchSets &a,
                                           const recInscriptionRaquetteMatchSets &b, const recRaquetteRegleMatch &regle)
{
    recGetPouleMatchPoints r;
    // both sides withdrew or were disqualified: nobody wins until it is corrected
    if (const int ea = premierEtat(a), eb = premierEtat(b); ea > 0 && eb > 0) {
        r.p1.etat = ea;
        r.p2.etat = eb;
        return r;
    }
    for (int i = 1; i <= recInscriptionRaquetteMatchSets::COUNT; ++i) {
        const recInscriptionRaquetteMatchSetsData &sa = a.at(i);
        const recInscriptionRaquetteMatchSetsData &sb = b.at(i);
        if (sa.etat > 0 || sb.etat > 0) {
            // a state ends the match: what came before no longer counts
            r = {};
            // Only one side can hold a state at this point, as two were caught above. The side
            // with the state loses, and the winner is credited with a single set and no points.
            r.vainqueur = sa.etat > 0 ? 2 : 1;
            r.decisif = i;
            if (r.vainqueur == 1) {
                gagneSet(r.p1, r.p2);
                r.p2.etat = sb.etat;
            } else {
                gagneSet(r.p2, r.p1);
                r.p1.etat = sa.etat;
            }
            return r;
        }
        const int gagnant = raquetteSetGagnant(sa, sb, regle.set);
        // An unfinished or impossible set adds neither a set nor points, and the walk goes on to
        // the next one.
        if (gagnant == 0)
            continue;
        recPouleMatchClassement &g = gagnant == 1 ? r.p1 : r.p2;
        gagneSet(g, gagnant == 1 ? r.p2 : r.p1);
        r.p1.points.gagnes += sa.points;
        r.p2.points.perdus += sa.points;
        r.p2.points.gagnes += sb.points;
        r.p1.points.perdus += sb.points;
        // more than half of the sets: the match is won, a later set is none of it
        if (regle.sets > 0 && 2 * g.sets.gagnes > regle.sets) {
            r.vainqueur = gagnant;
            r.decisif = i;
            return r;
        }
        r.decisif = i;
    }
    // Without a number of sets no majority can be asked for: whoever leads after the last set
    // wins, and equal sets stay undecided.
    if (regle.sets <= 0 && r.p1.sets.gagnes != r.p2.sets.gagnes) {
        r.vainqueur = r.p1.sets.gagnes > r.p2.sets.gagnes ? 1 : 2;
        return r;
    }
    // not decided: it counts nothing yet
    return {};
}

// Returned as 0 or 1 so that victories can be summed. An undecided match holds no sets, so it is a
// victory for neither side.
int recPouleMatchClassement_isVictoire(const recPouleMatchClassement &r)
{
    return r.sets.gagnes > r.sets.perdus ? 1 : 0;
}

int vainqueurMatch(const recInscriptionRaquetteMatchSets &a, const recInscriptionRaquetteMatchSets &b,
                   const recRaquetteRegleMatch &regle)
{
    return getPouleMatchPoints(a, b, regle).vainqueur;
}

// Returns an empty text when the set may be typed: no winner yet, or a set up to the deciding one,
// which must stay open to correction. For a best of three won 2-0, decisif is 2: set 2 is accepted
// and set 3 refused.
QString raquetteRefusSetApresDecision(const recInscriptionRaquetteMatchSets &a,
                                      const recInscriptionRaquetteMatchSets &b, int nSet,
                                      const recRaquetteRegleMatch &regle, const QString &sNom1, const QString &sNom2)
{
    const recGetPouleMatchPoints r = getPouleMatchPoints(a, b, regle);
    if (r.vainqueur == 0 || nSet <= r.decisif)
        return {};
    const recPouleMatchClassement &g = r.vainqueur == 1 ? r.p1 : r.p2;
    const recPouleMatchClassement &p = r.vainqueur == 1 ? r.p2 : r.p1;
    const QString &gagnant = r.vainqueur == 1 ? sNom1 : sNom2;
    const QString &perdant = r.vainqueur == 1 ? sNom2 : sNom1;
    const bool rencontre = regle.set.rencontre;
    QString score;
    // After a withdrawal the tally is only the one set credited to the winner, so the loser's
    // state is shown in place of a score.
    if (p.etat > 0)
        score = perdant + QStringLiteral(" : ") +
                getParticipantEtatWithDefault(p.etat, QString(), false, convertCurrentChampionnatSportToEnum());
    else
        score = QStringLiteral("%1 %2 à %3")
                    .arg(g.sets.gagnes)
                    .arg(rencontre ? (g.sets.gagnes > 1 ? QStringLiteral("rencontres") : QStringLiteral("rencontre"))
                                   : (g.sets.gagnes > 1 ? QStringLiteral("sets") : QStringLiteral("set")))
                    .arg(p.sets.gagnes);
    // The four texts go in through one arg call, so a percent sign and digit inside a player's
    // name is not taken for a placeholder.
    return QStringLiteral("Ce match est déjà gagné par %1 (%2) : %3 %4 ne se saisit plus. Pour corriger le score, "
                          "modifiez ou effacez d'abord %5.")
        .arg(gagnant, score, rencontre ? QStringLiteral("la rencontre") : QStringLiteral("le set"),
             QString::number(nSet),
             rencontre ? QStringLiteral("une rencontre déjà saisie") : QStringLiteral("un set déjà saisi"));
}

bool isMatchSaisi(const recInscriptionRaquetteMatch &match)
{
    // Negative points mean nothing typed; 0 is a real score. One set filled on this side is
    // enough, wherever it stands.
    for (int i = 1; i <= recInscriptionRaquetteMatchSets::COUNT; ++i)
        if (match.sets.at(i).points >= 0 || match.sets.at(i).etat > 0)
            return true;
    return false;
}

QString raquetteSetTexte(const recInscriptionRaquetteMatchSetsData &d)
{
    // A state hides the points of its set, in line with the scoring, where it overrides them.
    if (d.etat > 0)
        return getParticipantEtatWithDefault(d.etat, QString(), true, convertCurrentChampionnatSportToEnum());
    return d.points < 0 ? QString() : QString::number(d.points);
}

QString raquetteAvancementToStr(int nAvancement)
{
    switch (nAvancement) {
    case TYPE_RESULTAT_RAQUETTES_MATCH_AVANCEMENT_NON_JOUE:
        return QStringLiteral("Non joué");
    case TYPE_RESULTAT_RAQUETTES_MATCH_AVANCEMENT_ENCOURS:
        return QStringLiteral("En cours");
    case TYPE_RESULTAT_RAQUETTES_MATCH_AVANCEMENT_TERMINE:
        return QStringLiteral("Terminé");
    default:
        return QStringLiteral("Avancement inconnu !");
    }
}

// Steps round in a circle: not played, in progress, finished, then not played again. An unknown
// value also restarts at not played.
int raquetteIncAvancement(int nAvancement)
{
    switch (nAvancement) {
    case TYPE_RESULTAT_RAQUETTES_MATCH_AVANCEMENT_NON_JOUE:
        return TYPE_RESULTAT_RAQUETTES_MATCH_AVANCEMENT_ENCOURS;
    case TYPE_RESULTAT_RAQUETTES_MATCH_AVANCEMENT_ENCOURS:
        return TYPE_RESULTAT_RAQUETTES_MATCH_AVANCEMENT_TERMINE;
    default:
        return TYPE_RESULTAT_RAQUETTES_MATCH_AVANCEMENT_NON_JOUE;
    }
}

// False as well when both sides hold a state, since such a match has no winner.
bool raquetteMatchDecide(const recInscriptionRaquetteMatch &p1, const recInscriptionRaquetteMatch &p2,
                         const recRaquetteRegleMatch &regle)
{
    return vainqueurMatch(p1.sets, p2.sets, regle) != 0;
}

// Brings the progress in line with the scores after an entry. A winner always means finished;
// otherwise the old value is only corrected where the scores contradict it.
int raquetteAvancementApresSaisie(int nAvancement, const recInscriptionRaquetteMatch &p1,
                                  const recInscriptionRaquetteMatch &p2, const recRaquetteRegleMatch &regle)
{
    if (raquetteMatchDecide(p1, p2, regle))
        return TYPE_RESULTAT_RAQUETTES_MATCH_AVANCEMENT_TERMINE;
    const bool saisi = isMatchSaisi(p1) || isMatchSaisi(p2);
    // A match already in progress falls to the default and stays so even when its scores are
    // erased, because it may have started without a score yet.
    switch (nAvancement) {
    case TYPE_RESULTAT_RAQUETTES_MATCH_AVANCEMENT_TERMINE:
        // a match without a winner is not finished
        return saisi ? TYPE_RESULTAT_RAQUETTES_MATCH_AVANCEMENT_ENCOURS
                     : TYPE_RESULTAT_RAQUETTES_MATCH_AVANCEMENT_NON_JOUE;
    case TYPE_RESULTAT_RAQUETTES_MATCH_AVANCEMENT_NON_JOUE:
        return saisi ? TYPE_RESULTAT_RAQUETTES_MATCH_AVANCEMENT_ENCOURS : nAvancement;
    default:
        return nAvancement;
    }
}

// The kind comes from igCurrentChampionnat and the points from params, so both must belong to the
// same championship.
recRaquetteRegleSet raquetteRegleSet(const recRaquettesParametres &params)
{
    recRaquetteRegleSet r;
    r.rencontre = isChampionnatRaquetteEquipe(igCurrentChampionnat);
    r.badminton = isChampionnatRaquetteBadminton(igCurrentChampionnat);
    // the points a set the event gives; table tennis plays sets of 11, whatever the 21 every racket kind starts with
    const int n = params.nb_points_par_set;
    // Badminton takes the event's points, or 21 when none are set; table tennis takes them only up
    // to 11. A stored 21 gives 11 for table tennis, a stored 15 stays 15 for badminton.
    r.points = r.badminton ? (n > 0 ? n : 21) : (n > 0 && n <= 11 ? n : 11);
    // The badminton ceiling lies 9 points above the set: 30 for 21, 24 for 15. 0 stands for no
    // ceiling.
    r.plafond = r.badminton ? r.points + 9 : 0;
    return r;
}

// For singles the points come from raquetteRegleSet, not from params, so the text names the points
// really applied: 11 for a table tennis event that stores 21.
QString raquetteRegleTexte(const recRaquettesParametres &params)
{
    if (isChampionnatRaquetteEquipe(igCurrentChampionnat))
        return getRaquettesNbRencontresToStr(params.nb_rencontres) +
               QStringLiteral(" de %1 points").arg(params.nb_points_par_rencontre);
    return getRaquettesNbSetsToStr(params.nb_sets_gagnants) +
           QStringLiteral(", sets de %1 points").arg(raquetteRegleSet(params).points);
}

// Explains why a match whose typed sets are all won still has no winner; the text is empty
// whenever that is not the case. In a best of five at 2-1 it says that 3 sets are needed.
QString raquetteMatchSansVainqueur(const recInscriptionRaquetteMatchSets &a, const recInscriptionRaquetteMatchSets &b,
                                   const recRaquetteRegleMatch &regle, const QString &sRegle)
{
    int gagnes[2] = {0, 0};
    for (int i = 1; i <= recInscriptionRaquetteMatchSets::COUNT; ++i) {
        const recInscriptionRaquetteMatchSetsData &sa = a.at(i);
        const recInscriptionRaquetteMatchSetsData &sb = b.at(i);
        const bool saisiA = sa.points >= 0 || sa.etat > 0;
        const bool saisiB = sb.points >= 0 || sb.etat > 0;
        if (!saisiA && !saisiB)
            continue;
        const int gagnant = raquetteSetGagnant(sa, sb, regle.set);
        // One typed set without a winner makes the message pointless, since the missing result
        // lies in that set. A set with a state also ends here.
        if (gagnant == 0)
            return {};
        ++gagnes[gagnant - 1];
    }
    if (gagnes[0] + gagnes[1] == 0 || regle.sets <= 0 || vainqueurMatch(a, b, regle) != 0)
        return {};
    const bool rencontre = regle.set.rencontre;
    // The larger count comes first whichever side holds it, so a 1-2 also reads as 2 to 1.
    const int premier = std::max(gagnes[0], gagnes[1]);
    const QString unite = rencontre ? (premier > 1 ? QStringLiteral("rencontres") : QStringLiteral("rencontre"))
                                    : (premier > 1 ? QStringLiteral("sets") : QStringLiteral("set"));
    return QStringLiteral("Ce match n'a pas encore de vainqueur : %1 %2 à %3, et il en faut %4 pour le gagner (règle "
                          "de l'épreuve : %5). Saisissez %6, ou, si l'épreuve se joue autrement, changez sa règle dans "
                          "« Configuration championnat... ».")
        .arg(premier)
        .arg(unite)
        .arg(std::min(gagnes[0], gagnes[1]))
        .arg(regle.sets / 2 + 1)
        .arg(sRegle, rencontre ? QStringLiteral("les rencontres suivantes") : QStringLiteral("les sets suivants"));
}

// Returns the reason a score is refused, or an empty text when it is accepted. It uses the same
// isSetGagne test as the scoring, so a score accepted here with both sides filled also counts as a
// won set.
QString raquetteSetRefus(const recInscriptionRaquetteMatchSetsData &a, const recInscriptionRaquetteMatchSetsData &b,
                         const recRaquetteRegleSet &regle)
{
    // While one side is still empty there is nothing to judge: the first of the two scores must be
    // accepted alone.
    if (a.etat > 0 || b.etat > 0 || a.points < 0 || b.points < 0)
        return {};
    const int gagnant = std::max(a.points, b.points);
    const int perdant = std::min(a.points, b.points);
    const QString score = QStringLiteral("Valeur refusée : %1 à %2 ").arg(a.points).arg(b.points);
    const QString corriger =
        QStringLiteral(" Tapez le score final, A (abandon), F (forfait) ou D (disqualifié) ; pour corriger un score "
                       "déjà saisi, effacez d'abord celui de l'autre côté (ne rien taper).");
    if (regle.rencontre)
        return gagnant == perdant ? score + QStringLiteral("ne donne pas de vainqueur à la rencontre.") + corriger
                                  : QString();
    const int n = regle.points;
    if (isSetGagne(gagnant, perdant, regle))
        return {};
    QString regleTexte = regle.badminton ? QStringLiteral("Au badminton") : QStringLiteral("Au tennis de table");
    regleTexte += QStringLiteral(", un set se gagne à %1 points avec deux points d'écart").arg(n);
    // The examples follow the rule in force: with a ceiling of 30 the text quotes 30-29, and
    // without a ceiling, for 11 points, 11-9 and 12-10.
    regleTexte += regle.plafond > 0
                      ? QStringLiteral(", à %1 points au plus (%1-%2).").arg(regle.plafond).arg(regle.plafond - 1)
                      : QStringLiteral(" (%1-%2, %3-%4...).").arg(n).arg(n - 2).arg(n + 1).arg(n - 1);
    return score +
           (gagnant == perdant ? QStringLiteral("ne donne pas de vainqueur au set. ")
                               : QStringLiteral("n'est pas le score d'un set gagné. ")) +
           regleTexte + corriger;
}

// This range and those that follow start at the first code of their stage and run to the common
// end, so clearing a stage also takes the later codes built on it.
recIntervalleResultats cleanIntervalleResultats_PouleDispatch()
{
    return {TYPE_RESULTAT_RAQUETTES_POULES_NUMERO, RAQUETTES_INTERVALLE_FIN};
}
recIntervalleResultats cleanIntervalleResultats_PouleInput()
{
    return {TYPE_RESULTAT_RAQUETTES_POULES_MATCH_1, RAQUETTES_INTERVALLE_FIN};
}
recIntervalleResultats cleanIntervalleResultats_PouleClassement()
{
    return {TYPE_RESULTAT_RAQUETTES_POULES_PRIORITE_CLASSEMENT, RAQUETTES_INTERVALLE_FIN};
}
recIntervalleResultats cleanIntervalleResultats_PreTourDispatch()
{
    return {TYPE_RESULTAT_RAQUETTES_PRETOUR_INDICE, RAQUETTES_INTERVALLE_FIN};
}
recIntervalleResultats cleanIntervalleResultats_PreTourInput()
{
    return {TYPE_RESULTAT_RAQUETTES_PRETOUR_MATCH, RAQUETTES_INTERVALLE_FIN};
}
recIntervalleResultats cleanIntervalleResultats_TableauDispatch()
{
    return {TYPE_RESULTAT_RAQUETTES_TABLEAU_INDICE, RAQUETTES_INTERVALLE_FIN};
}
recIntervalleResultats cleanIntervalleResultats_TableauInput()
{
    return {TYPE_RESULTAT_RAQUETTES_TABLEAU_MATCH_MIN, RAQUETTES_INTERVALLE_FIN};
}
// Closed at both ends, unlike the ranges above: only the two hand-made ranking values go.
recIntervalleResultats cleanIntervalleResultats_TableauClassement()
{
    return {TYPE_RESULTAT_RAQUETTES_TABLEAU_CLASSEMENT_MANUEL, TYPE_RESULTAT_RAQUETTES_TABLEAU_CLASSEMENT_PRIORITE};
}

// ---------------------------------------------------------------- the slots of an entry

namespace {

// Never returns, which is why the callers can use their pointer right after the null test. The
// message names the operation that failed.
[[noreturn]] void raiseMatch(const char *operation, const QString &suffixe = QString())
{
    throw std::runtime_error(
        (QStringLiteral("TInscriptionsExpertRaquettes.") + QLatin1String(operation) + suffixe).toStdString());
}

// R is rInscription or const rInscription: the look-up serves the getters and the setters.
template <class R> auto *pouleSlot(R &inscription, int nMatchNumero)
{
    auto &matchs = raquettesOf(inscription).poule.matchs;
    for (int i = 1; i <= recInscriptionRaquettePouleMatchs::COUNT; ++i)
        if (isSameMatchNumero(matchs.at(i).numero, nMatchNumero))
            return &matchs.at(i);
    // The cast gives this return the same type as the one in the loop, const or not, as a deduced
    // return type requires.
    return decltype(&matchs.at(1))(nullptr);
}

// The match's own slot wherever it stands, else the first free one: a match cleared before a later one
// leaves a free slot in front of it.
template <class R> auto *tableauSlot(R &inscription, int nMatchNumero)
{
    auto &matchs = raquettesOf(inscription).tableau.matchs;
    decltype(&matchs.at(1)) libre = nullptr;
    for (int i = 1; i <= recInscriptionRaquetteTableauMatchs::COUNT; ++i) {
        // Without the test on a positive number, an empty slot would pass for match 0 or any
        // multiple of 1000.
        if (matchs.at(i).numero > 0 && isSameMatchNumero(matchs.at(i).numero, nMatchNumero))
            return &matchs.at(i);
        if (!libre && matchs.at(i).numero <= 0)
            libre = &matchs.at(i);
    }
    // Null only when every slot is taken by another match.
    return libre;
}

} // namespace

recInscriptionRaquetteMatch TInscriptionsExpertRaquettes::getPouleMatch(const rInscription &inscription,
                                                                        int nMatchNumero)
{
    const recInscriptionRaquetteMatch *m = pouleSlot(inscription, nMatchNumero);
    if (!m)
        raiseMatch("getPouleMatch");
    return *m;
}

recInscriptionRaquetteMatch TInscriptionsExpertRaquettes::setPouleMatch(rInscription &inscription, int nMatchNumero,
                                                                        const recInscriptionRaquetteMatch &recValues)
{
    recInscriptionRaquetteMatch *m = pouleSlot(inscription, nMatchNumero);
    if (!m)
        raiseMatch("setPouleMatch");
    // Only the sets are replaced; the slot keeps its number and its other values.
    m->sets = recValues.sets;
    return *m;
}

recInscriptionRaquetteMatch TInscriptionsExpertRaquettes::getPreTourMatch(const rInscription &inscription,
                                                                          int nMatchNumero)
{
    // An entry has a single pre-round slot, so there is nothing to search: another number there is
    // an error.
    const recInscriptionRaquetteMatch &m = raquettesOf(inscription).pre_tour.match;
    if (!isSameMatchNumero(m.numero, nMatchNumero))
        raiseMatch("getPreTourMatch");
    return m;
}

recInscriptionRaquetteMatch TInscriptionsExpertRaquettes::setPreTourMatch(rInscription &inscription, int nMatchNumero,
                                                                          const recInscriptionRaquetteMatch &recValues)
{
    recInscriptionRaquetteMatch &m = raquettesOf(inscription).pre_tour.match;
    if (!isSameMatchNumero(m.numero, nMatchNumero))
        raiseMatch("setPreTourMatch");
    m.sets = recValues.sets;
    return m;
}

// For a match the entry does not hold yet, this returns a copy of the first free slot, whose
// number is not positive. It throws only when no slot is left.
recInscriptionRaquetteMatch TInscriptionsExpertRaquettes::getTableauMatch(const rInscription &inscription,
                                                                          int nMatchNumero)
{
    const recInscriptionRaquetteMatch *m = findTableauMatch(inscription, nMatchNumero);
    if (!m)
        raiseMatch("getTableauMatch", QString::number(nMatchNumero));
    return *m;
}

// The pointer leads into the entry itself, and it may be a free slot: check its number before
// reading it as the wanted match.
const recInscriptionRaquetteMatch *TInscriptionsExpertRaquettes::findTableauMatch(const rInscription &inscription,
                                                                                  int nMatchNumero)
{
    return tableauSlot(inscription, nMatchNumero);
}

recInscriptionRaquetteMatch TInscriptionsExpertRaquettes::setTableauMatch(rInscription &inscription, int nMatchNumero,
                                                                          const recInscriptionRaquetteMatch &recValues)
{
    recInscriptionRaquetteMatch *m = tableauSlot(inscription, nMatchNumero);
    if (!m)
        raiseMatch("setTableauMatch");
    // A free slot is claimed by writing the number. In a slot already held, the number passed
    // replaces the old one, including the side it carries.
    m->numero = nMatchNumero;
    m->sets = recValues.sets;
    return *m;
}

// The result is the most sets a match can have, not the number to win: a setting of 2 winning sets
// gives 2 * 2 + 1 = 5. Team events store a choice one below their number of ties, hence n + 1. A
// setting out of range gives 0.
int TInscriptionsExpertRaquettes::getParametresNombreDeSets(
    const recEpreuvesParametresCompetitionValues &params_epreuves) const
{
    if (isChampionnatEquipe()) {
        const int n = raquettesParametresOf(params_epreuves).nb_rencontres;
        return n >= EPREUVE_PARAM_RAQUETTE_NB_RENCONTRES_1 && n <= EPREUVE_PARAM_RAQUETTE_NB_RENCONTRES_5 ? n + 1 : 0;
    }
    const int n = raquettesParametresOf(params_epreuves).nb_sets_gagnants;
    return n >= EPREUVE_PARAM_RAQUETTE_NB_SETS_GAGNANTS_1 && n <= EPREUVE_PARAM_RAQUETTE_NB_SETS_GAGNANTS_4 ? 2 * n + 1
                                                                                                            : 0;
}

// ---------------------------------------------------------------- guards and clearing

namespace {

// True when the day holds no stored value from nMin to the end of the racket codes. The guards
// below differ only by the first code that blocks them.
bool aucunResultatJournee(int nCompetition, int nEpreuve, int nJournee, int nMin)
{
    return !existResultatsJourneeDansIntervalle(igCurrentChampionnat.data.structure.numec, nCompetition, nEpreuve,
                                                nJournee, nMin, RAQUETTES_INTERVALLE_FIN);
}

} // namespace

bool TInscriptionsExpertRaquettes::canEditPoulesDispatche(int nCompetition, int nEpreuve, int nJournee)
{
    // Moving players between pools is closed as soon as pool matches exist, even without a score.
    return aucunResultatJournee(nCompetition, nEpreuve, nJournee, TYPE_RESULTAT_RAQUETTES_POULES_MATCH_1);
}

bool TInscriptionsExpertRaquettes::canEditPoulesInput(int nCompetition, int nEpreuve, int nJournee)
{
    // Pool scores stay open after the pool matches are generated and close once the draw's
    // positions are stored.
    return aucunResultatJournee(nCompetition, nEpreuve, nJournee, TYPE_RESULTAT_RAQUETTES_TABLEAU_INDICE);
}

bool TInscriptionsExpertRaquettes::canEditTableauDispatche(int nCompetition, int nEpreuve, int nJournee)
{
    return aucunResultatJournee(nCompetition, nEpreuve, nJournee, TYPE_RESULTAT_RAQUETTES_TABLEAU_MATCH_MIN);
}

bool TInscriptionsExpertRaquettes::canEditTableauInput(int, int, int, int)
{
    // No stored value locks the draw's scores, so the parameters are not read;
    // TRaquettesCorrection deals with the later matches a change affects.
    return true;
}

void TInscriptionsExpertRaquettes::clearAllResultats()
{
    // Covers the whole championship, not one day. Two ranges are needed because the codes of draw
    // slots 11 and up are numbered apart from the others.
    deleteResultatsChampionnatIntervalles(igCurrentChampionnat.data.structure.numec,
                                          igCurrentChampionnat.data.identifiant,
                                          {{TYPE_RESULTAT_RAQUETTES_POULES_NUMERO, TYPE_RESULTAT_RAQUETTES_MAX},
                                           {TYPE_RESULTAT_RAQUETTES_TABLEAU_MATCH_11, RAQUETTES_INTERVALLE_FIN}});
}

// Gives the code under which a draw slot is stored, the reverse of what raquetteMatchSlot does for
// the draw. Slot 10 is MATCH_MIN + 9 and slot 11 jumps to MATCH_11. The slot is not checked and
// must lie between 1 and 15.
int raquetteTableauSlotCode(int nSlot)
{
    return nSlot <= 10 ? TYPE_RESULTAT_RAQUETTES_TABLEAU_MATCH_MIN + nSlot - 1
                       : TYPE_RESULTAT_RAQUETTES_TABLEAU_MATCH_11 + nSlot - 11;
}

namespace {

// A stage of a racket day: its codes, what holding them means, the window that clears from its first code, and
// what a clearing takes of it.
struct recEtapeRaquettes {
    // The first range places the stage: raquettesRefusEdition compares its start with the code
    // asked for, so the lowest codes must come first.
    QVector<recIntervalleResultats> codes;
    const char *etat;       // with a draw
    const char *etatPoules; // pools only (nullptr: the same)
    const char *fenetre;
    const char *efface;       // with a draw
    const char *effacePoules; // pools only (nullptr: the same)
};

// The order of the rows matters: the first stage found with data names the window to clear from,
// and both functions below list the stages in this order. A new code needs a row here to be named
// in the messages.
const recEtapeRaquettes kEtapes[] = {
    {{{TYPE_RESULTAT_RAQUETTES_POULES_NUMERO, TYPE_RESULTAT_RAQUETTES_POULES_ORDRE}},
     "les poules sont réparties",
     nullptr,
     "Poules : Répartitions",
     "la répartition des poules",
     nullptr},
    {{{TYPE_RESULTAT_RAQUETTES_POULES_MATCH_1, TYPE_RESULTAT_RAQUETTES_POULES_MATCH_6}},
     "les rencontres des poules sont générées",
     nullptr,
     "Poules : Rencontres",
     "les rencontres des poules et leurs scores",
     nullptr},
    {{{TYPE_RESULTAT_RAQUETTES_POULES_PRIORITE_CLASSEMENT, TYPE_RESULTAT_RAQUETTES_POULES_PRIORITE_CLASSEMENT}},
     "des priorités de classement des poules sont saisies",
     nullptr,
     "Poules : Classement",
     "les priorités de classement des poules",
     nullptr},
    {{{TYPE_RESULTAT_RAQUETTES_PRETOUR_INDICE, TYPE_RESULTAT_RAQUETTES_PRETOUR_INDICE}},
     "le pré-tour est calculé",
     nullptr,
     "Pré-tour : Répartitions",
     "le classement des poules pour le pré-tour",
     nullptr},
    {{{TYPE_RESULTAT_RAQUETTES_PRETOUR_MATCH, TYPE_RESULTAT_RAQUETTES_PRETOUR_MATCH}},
     "les rencontres du pré-tour sont générées",
     nullptr,
     "Pré-tour : Rencontres",
     "les rencontres du pré-tour et leurs scores",
     nullptr},
    {{{TYPE_RESULTAT_RAQUETTES_TABLEAU_INDICE, TYPE_RESULTAT_RAQUETTES_TABLEAU_INDICE_MANUEL}},
     "les entrées du tableau sont calculées",
     "les places finales des poules sont calculées",
     "Tableaux : Répartitions",
     "les positions du tableau",
     "le classement final des poules"},
    {{{TYPE_RESULTAT_RAQUETTES_TABLEAU_MATCH_MIN, TYPE_RESULTAT_RAQUETTES_TABLEAU_MATCH_MAX},
      {TYPE_RESULTAT_RAQUETTES_TABLEAU_MATCH_11, TYPE_RESULTAT_RAQUETTES_TABLEAU_MATCH_15}},
     "des matchs du tableau sont saisis",
     nullptr,
     "Tableaux : Rencontres",
     "les matchs du tableau et leurs scores",
     nullptr},
    {{{TYPE_RESULTAT_RAQUETTES_TABLEAU_CLASSEMENT_MANUEL, TYPE_RESULTAT_RAQUETTES_TABLEAU_CLASSEMENT_PRIORITE}},
     "le classement final du tableau est modifié à la main",
     nullptr,
     "Tableaux : Classement",
     "le classement final du tableau modifié à la main",
     nullptr},
};

} // namespace

// Completes a refusal with the stages that cause it and the window that clears them. If pool
// matches and ranking priorities are stored, both are named, joined by "et", and the window is
// that of the pool matches, the earlier stage.
QString raquettesRefusEdition(const QString &sRefus, int nCompetition, int nEpreuve, int nJournee, int nCodeMin,
                              bool bTableau)
{
    QStringList etats;
    const char *fenetre = nullptr;
    for (const recEtapeRaquettes &e : kEtapes) {
        // Stages before nCodeMin do not block the edit, so they are not mentioned.
        if (e.codes.first().min < nCodeMin)
            continue;
        bool present = false;
        for (const recIntervalleResultats &c : e.codes)
            present = present || existResultatsJourneeDansIntervalle(igCurrentChampionnat.data.structure.numec,
                                                                     nCompetition, nEpreuve, nJournee, c.min, c.max);
        if (!present)
            continue;
        etats << QString::fromUtf8(!bTableau && e.etatPoules ? e.etatPoules : e.etat);
        // the first stage found: its window clears it and every later one
        if (!fenetre)
            fenetre = bTableau || !e.etatPoules ? e.fenetre : "Poules : Classement";
    }
    if (etats.isEmpty())
        return sRefus + QStringLiteral(" !");
    // One reason stands alone; three become "a, b et c".
    const QString pourquoi = etats.size() == 1 ? etats.first()
                                               : etats.mid(0, etats.size() - 1).join(QStringLiteral(", ")) +
                                                     QStringLiteral(" et ") + etats.last();
    return sRefus + QStringLiteral(" : ") + pourquoi +
           QStringLiteral(".\r\nEffacez d'abord ces saisies avec « Effacer "
                          "les données... » dans la fenêtre « ") +
           QString::fromUtf8(fenetre) +
           QStringLiteral(" » ; cela efface aussi tout ce qui suit, pour cette journée seulement.");
}

// Counts what a clearing would remove, stage by stage, so that the user can be told beforehand.
// Stages without values are left out, and an empty list means there is nothing to clear.
QVector<recRaquettesEffacement> raquettesEffacement(int nCompetition, int nEpreuve, int nJournee,
                                                    const recIntervalleResultats &intervalle, bool bTableau)
{
    // Stored values per code. Counted codes are erased from this map below, so what is left at the
    // end belongs to no stage.
    QMap<int, int> comptes = countResultatsJourneeDansIntervalle(
        igCurrentChampionnat.data.structure.numec, nCompetition, nEpreuve, nJournee, intervalle.min, intervalle.max);
    QVector<recRaquettesEffacement> effacement;
    for (const recEtapeRaquettes &e : kEtapes) {
        // Summed over all the ranges of the stage: codes holding 8 and 4 values make one line of
        // 12.
        int valeurs = 0;
        for (const recIntervalleResultats &c : e.codes)
            for (auto it = comptes.lowerBound(c.min); it != comptes.end() && it.key() <= c.max;)
                valeurs += *it, it = comptes.erase(it);
        if (valeurs > 0)
            effacement.append({QString::fromUtf8(!bTableau && e.effacePoules ? e.effacePoules : e.efface), valeurs});
    }
    // a code of no stage is cleared all the same: it is counted
    int autres = 0;
    for (int n : std::as_const(comptes))
        autres += n;
    if (autres > 0)
        effacement.append({QStringLiteral("d'autres valeurs"), autres});
    return effacement;
}

// Finds the place in the entry that a plain result code stands for; a day's code must be brought
// back to the plain one first. The pointer leads into the entry, so writing through it changes the
// entry.
recInscriptionRaquetteMatch *raquetteMatchSlot(rInscription &inscription, int nTypeResultat)
{
    recInscriptionRaquetteData &r = raquettesOf(inscription);
    if (nTypeResultat >= TYPE_RESULTAT_RAQUETTES_POULES_MATCH_1 &&
        nTypeResultat <= TYPE_RESULTAT_RAQUETTES_POULES_MATCH_6)
        return &r.poule.matchs.at(nTypeResultat - TYPE_RESULTAT_RAQUETTES_POULES_MATCH_1 + 1);
    if (nTypeResultat == TYPE_RESULTAT_RAQUETTES_PRETOUR_MATCH)
        return &r.pre_tour.match;
    if (nTypeResultat >= TYPE_RESULTAT_RAQUETTES_TABLEAU_MATCH_MIN &&
        nTypeResultat <= TYPE_RESULTAT_RAQUETTES_TABLEAU_MATCH_MAX)
        return &r.tableau.matchs.at(nTypeResultat - TYPE_RESULTAT_RAQUETTES_TABLEAU_MATCH_MIN + 1);
    if (nTypeResultat >= TYPE_RESULTAT_RAQUETTES_TABLEAU_MATCH_11 &&
        nTypeResultat <= TYPE_RESULTAT_RAQUETTES_TABLEAU_MATCH_15)
        return &r.tableau.matchs.at(nTypeResultat - TYPE_RESULTAT_RAQUETTES_TABLEAU_MATCH_11 + 11);
    // Not the code of a match: callers must test for null.
    return nullptr;
}
