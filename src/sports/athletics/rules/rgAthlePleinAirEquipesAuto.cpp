/*
 * Builds a team automatically around a relay: the entries the rules admit are read in key order
 * and added by greedy passes, then calculateCompleteAndBestTeam_Pointage judges the result.
 * calculate() gathers the relays, calc() makes several attempts per relay and notes each
 * successful one as a text line in FLignes, and finalize() picks the best line and plays that
 * attempt again so that FEquipe holds its result. The entries chosen so far live in the event
 * lists of the courses, sauts and lancers families, with the numecs beside them, and every attempt
 * starts by clearing them. The BM class keeps this path but has its own rules for eligibility and
 * for adding an entry.
 */
#include "sports/athletics/rules/rgAthlePleinAirEquipesAuto.h"

#include "core/uTools.h"
#include "model/uInscriptions.h"
#include "sports/athletics/rules/rgAthlePleinAirEquipe.h"
#include "sports/athletics/rules/rgAthlePleinAirResultats.h"

#include <algorithm>

namespace {

using P = TAthlePleinAirParticipant;

// The short form, without the event, used by the passes of calculateEx; the completion pass uses
// decritEpreuve, which names the event too.
QString decrit(const P &p)
{
    return QLatin1Char('(') + p.equipe.nom + QStringLiteral(") : ") + p.eleve.nom + QStringLiteral(" - ") +
           p.performance.competition.nom + QStringLiteral(" => ") + QString::number(p.performance.points) +
           QStringLiteral(" pts");
}

QString decritEpreuve(const P &p)
{
    return QLatin1Char('(') + p.equipe.nom + QStringLiteral(") : ") + p.eleve.nom + QStringLiteral(" : ") +
           p.performance.competition.nom + QLatin1Char('/') + p.performance.epreuve.nom + QStringLiteral(" => ") +
           QString::number(p.performance.points) + QStringLiteral("pts");
}

bool contient(const QString &s, const char *t)
{
    return s.contains(QLatin1String(t));
}

// The category filter of an automatic BM team on a competition name; bPoussins: "PF"/"PG" count as "BF"/"BG".
bool categorieAccepte(const QString &categorie, const QString &nom, bool bPoussins)
{
    // The markers are looked for anywhere in the name and with their case, so one name can carry
    // both the F and the G marker. With bPoussins, a name holding "PF" sets bf just as "BF" does.
    const bool bf = contient(nom, "BF") || (bPoussins && contient(nom, "PF"));
    const bool bg = contient(nom, "BG") || (bPoussins && contient(nom, "PG"));
    const bool mf = contient(nom, "MF"), mg = contient(nom, "MG");
    if (categorie.isEmpty())
        return true;
    // The double categories take a name with either marker, or with both.
    if (categorie == QLatin1String("BF BG"))
        return bf || bg;
    if (categorie == QLatin1String("MF MG"))
        return mf || mg;
    // A single category refuses a name that carries both markers: a competition marked MF and MG
    // passes for "MF MG" but neither for "MF" nor for "MG".
    if (categorie == QLatin1String("MF"))
        return mf && !mg;
    if (categorie == QLatin1String("MG"))
        return mg && !mf;
    if (categorie == QLatin1String("BF"))
        return bf && !bg;
    if (categorie == QLatin1String("BG"))
        return bg && !bf;
    // Any other category must appear as it stands in the name.
    return nom.contains(categorie);
}

// Removes the matching entries and keeps the others in their order. The order matters for the
// candidates of calculateEx, where the first that fits is taken. Only pointers leave the list; the
// participants themselves are not destroyed.
void retire(std::vector<P *> &liste, const std::function<bool(const P *)> &quoi)
{
    liste.erase(std::remove_if(liste.begin(), liste.end(), quoi), liste.end());
}

} // namespace

TAthlePleinAirEquipeAuto_CJ::TAthlePleinAirEquipeAuto_CJ(TRgAthlePleinAirEquipe &athleResultat,
                                                         TRgAthlePleinAirResultatEquipes &equipes,
                                                         TRgAthlePleinAirResultatEquipe &equipe,
                                                         TRgAthlePleinAirResultatsFeedback *feedback)
    : FAthleResultat(athleResultat), FEquipes(equipes), FEquipe(equipe), FFeedback(feedback)
{
}

// Passes the feedback along with the text. The calls in this class that use addDebug directly give
// it a null feedback instead.
void TAthlePleinAirEquipeAuto_CJ::trace(const QString &text)
{
    FAthleResultat.addDebug(text, FFeedback);
}

// The family comes from the group of the performance, not from its event. A group that is neither
// jumps, throws nor a running group gives af_Aucune, which add() ignores and canAdd() refuses.
TAthlePleinAirEquipeAuto_CJ::eFamille TAthlePleinAirEquipeAuto_CJ::famille(const P &p)
{
    const enumAthlePleinAirGroupe g = TRgAthlePleinAir::getGroupe(p.performance.groupe);
    if (g == apag_Sauts)
        return af_Sauts;
    if (g == apag_Lancers)
        return af_Lancers;
    return TRgAthlePleinAir::isGroupeCourse(g) ? af_Courses : af_Aucune;
}

std::vector<P *> *TAthlePleinAirEquipeAuto_CJ::liste(const P &p, bool bParEpreuve)
{
    // The list belongs to this object, which is not const here, so taking the const away from the
    // result is legitimate.
    return const_cast<std::vector<P *> *>(std::as_const(*this).liste(p, bParEpreuve));
}

// Finds the list an entry is filed in, or nullptr when its event has none. bParEpreuve matters for
// runs only: false files them by their group, true by their event. Jumps and throws go by event in
// both cases, so callers must be ready for a null result even when the family is known.
const std::vector<P *> *TAthlePleinAirEquipeAuto_CJ::liste(const P &p, bool bParEpreuve) const
{
    const enumAthlePleinAirGroupe g = TRgAthlePleinAir::getGroupe(p.performance.groupe);
    if (TRgAthlePleinAir::isGroupeCourse(g)) {
        // A running group that is neither Vitesse nor Haies falls into distance.
        if (!bParEpreuve)
            return g == apag_Vitesse ? &courses.vitesse : (g == apag_Haies ? &courses.haies : &courses.distance);
        const enumAthlePleinAirEpreuve e =
            TRgAthlePleinAir::getEpreuve(p.performance.competition.nom, p.performance.epreuve.nom);
        // These range tests rely on the order of the enum: the values from apae_50mh to apae_400mh
        // must be the hurdles, and those from apae_1000m to apae_3000m the distance runs. Every
        // other event of a running group ends in vitesse, so an event added to the enum outside
        // both ranges is taken as a sprint.
        if (e >= apae_50mh && e <= apae_400mh)
            return &courses.haies;
        return e >= apae_1000m && e <= apae_3000m ? &courses.distance : &courses.vitesse;
    }
    switch (TRgAthlePleinAir::getEpreuve(p.performance.competition.nom, p.performance.epreuve.nom)) {
    case apae_longueur:
        return &sauts.horizontaux.longueur;
    case apae_triplesaut:
        return &sauts.horizontaux.triple;
    case apae_hauteur:
        return &sauts.verticaux.hauteur;
    case apae_perche:
        return &sauts.verticaux.perche;
    case apae_poids:
        return &lancers.poids;
    case apae_javelot:
        return &lancers.javelot;
    case apae_disque:
        return &lancers.disque;
    case apae_marteau:
        return &lancers.marteau;
    default:
        return nullptr;
    }
}

// The order is part of the contract: logs() pairs each list with a title by its index, and
// removeIndividuel() takes the first match in this order. A new event list must be added here, or
// clear(), the counts and the total would miss it.
std::vector<std::vector<P *> *> TAthlePleinAirEquipeAuto_CJ::listes()
{
    return {&courses.vitesse,          &courses.distance,        &courses.haies,          &sauts.horizontaux.longueur,
            &sauts.horizontaux.triple, &sauts.verticaux.hauteur, &sauts.verticaux.perche, &lancers.disque,
            &lancers.javelot,          &lancers.marteau,         &lancers.poids};
}

std::vector<const std::vector<P *> *> TAthlePleinAirEquipeAuto_CJ::listes() const
{
    // The non-const version only collects addresses, so calling it from a const method changes
    // nothing; the copy into pointers to const gives the protection back.
    auto l = const_cast<TAthlePleinAirEquipeAuto_CJ *>(this)->listes();
    return {l.begin(), l.end()};
}

// Counts entries, not students: one student with two jumps counts for two. af_Aucune gives 0.
int TAthlePleinAirEquipeAuto_CJ::familleCount(eFamille f) const
{
    switch (f) {
    case af_Courses:
        return int(courses.vitesse.size() + courses.distance.size() + courses.haies.size());
    case af_Sauts:
        return int(sauts.horizontaux.longueur.size() + sauts.horizontaux.triple.size() +
                   sauts.verticaux.hauteur.size() + sauts.verticaux.perche.size());
    case af_Lancers:
        return int(lancers.disque.size() + lancers.javelot.size() + lancers.marteau.size() + lancers.poids.size());
    default:
        return 0;
    }
}

// Holds one numec per entry added, repeats included, so that count(numec) tells how many entries
// add() filed for the student in this family. Null for af_Aucune, which callers must test or rule
// out first.
const QStringList *TAthlePleinAirEquipeAuto_CJ::familleNumecs(eFamille f) const
{
    return f == af_Courses ? &courses.numecs
                           : (f == af_Sauts ? &sauts.numecs : (f == af_Lancers ? &lancers.numecs : nullptr));
}

// Empties the event lists and the four numec lists together; they describe the same team, and a
// leftover numec would count against the limits of the next attempt.
void TAthlePleinAirEquipeAuto_CJ::clear()
{
    for (auto *l : listes())
        l->clear();
    courses.numecs.clear();
    sauts.numecs.clear();
    lancers.numecs.clear();
    numecs_unique.clear();
}

// Files the entry by its group and keeps the numec lists in step. It checks no limit and no
// duplicate: that is the caller's part, through canAdd() or one of the canAdd... tests. An entry
// without list or family is ignored silently.
void TAthlePleinAirEquipeAuto_CJ::add(P *p)
{
    std::vector<P *> *l = liste(*p, false);
    const eFamille f = famille(*p);
    if (!l || f == af_Aucune)
        return;
    l->push_back(p);
    const_cast<QStringList *>(familleNumecs(f))->append(p->eleve.numec);
    // numecs_unique holds each student once, in order of arrival. removeAllByLastNumec() and
    // existMembreAvecUneSeulePerformanceHorsRelais() rely on that order to drop the latest
    // arrivals first.
    if (!numecs_unique.contains(p->eleve.numec))
        numecs_unique << p->eleve.numec;
}

// A student already in the team takes no new place, so he passes even when the team is full.
bool TAthlePleinAirEquipeAuto_CJ::canAddMembreInTeam(const QString &numec) const
{
    return numecs_unique.size() < maxNumec() || numecs_unique.contains(numec);
}

// Counts in the event lists themselves rather than in the numec lists, so it reflects what is
// filed at this moment.
int TAthlePleinAirEquipeAuto_CJ::countIndividuel(const QString &numec) const
{
    int n = 0;
    for (const auto *l : listes())
        n += int(std::count_if(l->begin(), l->end(), [&](const P *p) { return p->eleve.numec == numec; }));
    return n;
}

// Checks in turn the room in the team, the 3 entries per student, the room in the family and the 3
// entries per event list. The first refusal ends the checks, so their order decides which reason
// the trace shows.
bool TAthlePleinAirEquipeAuto_CJ::canAdd(const P &p, QString &error_msg) const
{
    error_msg.clear();
    if (!canAddMembreInTeam(p.eleve.numec)) {
        error_msg = QStringLiteral(" Le nombre de participant est atteint pour l'équipe");
        return false;
    }
    const QString &n = p.eleve.numec;
    if (courses.numecs.count(n) + sauts.numecs.count(n) + lancers.numecs.count(n) >= 3) {
        error_msg = QStringLiteral(" Le participant est déjà dans le maximum d'épreuve");
        return false;
    }
    const eFamille f = famille(p);
    const std::vector<P *> *l = liste(p, false);
    // The one refusal without a message: an entry of no known family or event has no limit to
    // name.
    if (f == af_Aucune || !l)
        return false;
    // Both limits hold together: with two long jumps filed, a third still fits in its list, but
    // only if the whole jumps family is below familleMax().
    if (familleCount(f) >= familleMax()) {
        error_msg = QStringLiteral(" Le groupe contient déjà le nombre de participant");
        return false;
    }
    if (l->size() >= 3) {
        error_msg = QStringLiteral(" L'épreuve du groupe contient déjà le nombre de participant");
        return false;
    }
    return true;
}

// Adds one rule to the CJ ones: a student has at most one entry per family, so a student with a
// long jump is refused a high jump. The rule is tested only when the team has room for him and he
// has fewer than 3 entries; otherwise the CJ method refuses him with its own, more exact message.
bool TAthlePleinAirEquipeAuto_BM::canAdd(const P &p, QString &error_msg) const
{
    const eFamille f = famille(p);
    if (canAddMembreInTeam(p.eleve.numec) && f != af_Aucune) {
        const QString &n = p.eleve.numec;
        if (courses.numecs.count(n) + sauts.numecs.count(n) + lancers.numecs.count(n) < 3 &&
            familleNumecs(f)->contains(n)) {
            error_msg = QStringLiteral(" Le participant est déjà présent pour ce groupe");
            return false;
        }
    }
    return TAthlePleinAirEquipeAuto_CJ::canAdd(p, error_msg);
}

// Allows an entry only while its whole family is empty, so the pass that uses it files at most one
// entry per family. Neither the size of the team nor the entries of the student are looked at.
bool TAthlePleinAirEquipeAuto_CJ::canAddFirstPerf(const P &p, QString &sErreur) const
{
    if (familleCount(famille(p)) == 0)
        return true;
    sErreur = QStringLiteral(" Il existe déjà une meilleure performance dans le groupe pour un membre de relais");
    return false;
}

// For runs the list is a group (vitesse, haies or distance), for jumps and throws it is a single
// event; the wording follows that difference.
QString TAthlePleinAirEquipeAuto_CJ::texteMeilleurePerformance(const P &p)
{
    return QStringLiteral(" Il existe déjà une meilleure performance dans ") +
           (famille(p) == af_Courses ? QStringLiteral("le groupe") : QStringLiteral("l'épreuve")) +
           QStringLiteral(" pour completer");
}

// The list of the entry must exist and still be empty. Another list of the same family may be
// filled already: with a long jump filed, a high jump is accepted and a second long jump is not.
bool TAthlePleinAirEquipeAuto_CJ::canAddCompletePerf(const P &p, QString &sErreur) const
{
    const std::vector<P *> *l = liste(p, false);
    if (l && l->empty())
        return true;
    sErreur = texteMeilleurePerformance(p);
    return false;
}

// Brings a family up to two different lists. The entry needs an empty list in a family with at
// most one filled list, and its student must be below maxNumecByGroup() in that family. With only
// longueur filled, a hauteur entry is taken; then two lists are filled and a perche entry is
// refused.
bool TAthlePleinAirEquipeAuto_CJ::canAddGroupeLessThan2Cotation(const P &p, QString &sErreur) const
{
    const eFamille f = famille(p);
    const QStringList *numecs = familleNumecs(f);
    int remplies = 0;
    // A list has no family of its own, so it is told by its first entry; that is why the empty
    // lists are passed over first.
    for (const auto *l : listes())
        if (!l->empty() && famille(*l->front()) == f)
            ++remplies;
    const std::vector<P *> *l = liste(p, false);
    if (numecs && numecs->count(p.eleve.numec) < maxNumecByGroup() && remplies <= 1 && l && l->empty())
        return true;
    sErreur = texteMeilleurePerformance(p);
    return false;
}

// CJ takes only the sub-championship of value 1 and the entries of the team's own association. It
// does not look at students already placed in a team; calculateEx tests that apart.
bool TAthlePleinAirEquipeAuto_CJ::isCorrect(const P &item) const
{
    return FEquipe.type_sous_championnat.value == 1 && item.association.numec == FEquipe.association.numec;
}

bool TAthlePleinAirEquipeAuto_CJ::isCorrectRelais(const TAthlePleinAirRelais &item) const
{
    return FEquipe.type_sous_championnat.value == 1 && item.association.numec == FEquipe.association.numec;
}

// BM takes any non-zero sub-championship, but asks for a student who is in no team yet and a
// competition that fits the category, where the PF and PG markers count as BF and BG.
bool TAthlePleinAirEquipeAuto_BM::isCorrect(const P &item) const
{
    return FEquipe.type_sous_championnat.value != 0 && item.association.numec == FEquipe.association.numec &&
           !FEquipes.numecIsAlreadyInATeam(item.eleve.numec) &&
           categorieAccepte(FEquipe.type_sous_championnat.categorie, item.performance.competition.nom, true);
}

// Here PF and PG do not count as BF and BG, unlike for the individual entries. Whether the relay's
// members are already in a team is left to calc().
bool TAthlePleinAirEquipeAuto_BM::isCorrectRelais(const TAthlePleinAirRelais &item) const
{
    return FEquipe.type_sous_championnat.value != 0 && item.association.numec == FEquipe.association.numec &&
           categorieAccepte(FEquipe.type_sous_championnat.categorie, item.performance.competition.nom, false);
}

bool TAthlePleinAirEquipeAuto_CJ::existInTeam(const P &p) const
{
    // wherever it was filed: a run is filed by its group but placed by its event, and the two may differ
    for (const auto *l : listes())
        if (std::any_of(l->begin(), l->end(), [&](const P *q) { return q->isSame(p); }))
            return true;
    return false;
}

// Files an entry by its event, where add() files it by its group. An entry already in the team is
// a success and is not filed again, and this is tested before the limit so that a full list does
// not turn it into a failure. The numec lists are not touched here.
bool TAthlePleinAirEquipeAuto_CJ::dispatchInscription(P *p, int nbMax)
{
    std::vector<P *> *l = liste(*p, true);
    if (!l)
        return false;
    if (existInTeam(*p))
        return true;
    if (int(l->size()) >= nbMax)
        return false;
    l->push_back(p);
    return true;
}

bool TAthlePleinAirEquipeAuto_CJ::removeIndividuel(const P &p)
{
    for (auto *l : listes()) {
        const auto it = std::find_if(l->begin(), l->end(), [&](const P *q) { return q->isSame(p); });
        if (it != l->end()) {
            FAthleResultat.addDebug(QStringLiteral("                    - Suppression individuelle : ") +
                                        p.getEleveDescriptionAndCompetition(),
                                    nullptr);
            // The erase invalidates the iterators of this list, so the method must return at once;
            // only the first match is removed.
            l->erase(it);
            return true;
        }
    }
    return false;
}

// Takes the student out of all the event lists and numec lists, which frees his place in the team
// and in each family. The argument must not be a reference into numecs_unique, because it is read
// again after that list has lost the numec.
void TAthlePleinAirEquipeAuto_CJ::removeAllByNumec(const QString &numec)
{
    numecs_unique.removeAll(numec);
    for (auto *l : listes())
        retire(*l, [&](const P *p) { return p->eleve.numec == numec; });
    courses.numecs.removeAll(numec);
    sauts.numecs.removeAll(numec);
    lancers.numecs.removeAll(numec);
}

QString TAthlePleinAirEquipeAuto_CJ::removeAllByLastNumec()
{
    if (numecs_unique.isEmpty())
        return QString();
    // A copy, since the numec is still needed for the removals and the return value once it has
    // left numecs_unique.
    const QString numec = numecs_unique.last();
    removeAllByNumec(numec);
    return numec;
}

bool TAthlePleinAirEquipeAuto_CJ::isMembreRelais(const TAthlePleinAirRelais &relais, const QString &numec)
{
    return std::any_of(relais.membres.begin(), relais.membres.end(),
                       [&](const auto &m) { return m.second->eleve.numec == numec; });
}

// Looks for a student who costs a place in the team for a single entry, from the latest arrival to
// the first. Relay members are passed over, since the relay needs them, and so are the students in
// ecartes, who have been tried already. Empty when there is none.
QString TAthlePleinAirEquipeAuto_CJ::existMembreAvecUneSeulePerformanceHorsRelais(const TAthlePleinAirRelais &relais,
                                                                                  const QStringList &ecartes) const
{
    for (auto it = numecs_unique.crbegin(); it != numecs_unique.crend(); ++it)
        if (!isMembreRelais(relais, *it) && !ecartes.contains(*it) && countIndividuel(*it) == 1)
            return *it;
    return QString();
}

bool TAthlePleinAirEquipeAuto_CJ::existMembreAutreRelais(const TAthlePleinAirRelais &relais) const
{
    for (int i = 0; i < FEquipes.groupes.relais.count(); ++i) {
        // The relay itself is recognised by its address or by its team and relay ids, so that a
        // second object for the same relay is not taken for another one.
        const TAthlePleinAirRelais &autre = *FEquipes.groupes.relais.object(i);
        if (&autre == &relais || autre.isSame(relais.equipe.id, relais.relais.id))
            continue;
        for (const QString &n : numecs_unique)
            if (isMembreRelais(autre, n))
                return true;
    }
    return false;
}

// The points of the relay plus those of the maxPerf best entries, whatever their family. With a
// relay of 30, entries of 25, 31 and 28 and maxPerf at 2, the total is 30 + 31 + 28 = 89. Fewer
// entries than maxPerf are simply all added.
int TAthlePleinAirEquipeAuto_CJ::getTotal(const TAthlePleinAirRelais &relais, int maxPerf) const
{
    std::vector<int> points;
    for (const auto *l : listes())
        for (const P *p : *l)
            points.push_back(p->performance.points);
    std::sort(points.begin(), points.end(), std::greater<>());
    int total = relais.performance.points;
    for (size_t i = 0; i < points.size() && int(i) < maxPerf; ++i)
        total += points[i];
    return total;
}

QString TAthlePleinAirEquipeAuto_CJ::texteCandidat(const P &p) const
{
    return decrit(p);
}

void TAthlePleinAirEquipeAuto_CJ::logs()
{
    // One title per list, in the order of listes(): a list added there without its title here
    // would make the loop read past the end of this array.
    static const char *const titres[] = {"courses.vitesse",
                                         "courses.distance",
                                         "courses.haies",
                                         "sauts.horizontaux.longueur",
                                         "sauts.horizontaux.triple",
                                         "sauts.verticaux.hauteur",
                                         "sauts.verticaux.perche",
                                         "lancer.disque",
                                         "lancer.javelot",
                                         "lancer.marteau",
                                         "lancer.poids"};
    std::vector<P *> tous;
    const auto l = listes();
    for (size_t i = 0; i < l.size(); ++i) {
        FAthleResultat.addDebug(QString::fromUtf8(titres[i]), nullptr);
        for (P *p : *l[i]) {
            FAthleResultat.addDebug(p->eleve.nom + QLatin1Char(' ') + p->eleve.prenom + QStringLiteral(" : ") +
                                        p->performance.competition.nom + QLatin1Char('/') + p->performance.epreuve.nom +
                                        QStringLiteral(" => ") + QString::number(p->performance.points) +
                                        QStringLiteral(" pts"),
                                    nullptr);
            tous.push_back(p);
        }
        FAthleResultat.addDebug(QStringLiteral("-"), nullptr);
    }
    // The second listing puts the whole team together, highest points first; equal points are
    // ordered by the higher performance value, and full ties keep the order of the lists.
    std::stable_sort(tous.begin(), tous.end(), [](const P *a, const P *b) {
        return a->performance.points != b->performance.points ? a->performance.points > b->performance.points
                                                              : a->performance.value > b->performance.value;
    });
    for (const P *p : tous)
        FAthleResultat.addDebug(p->getEleveDescriptionAndCompetition(), nullptr);
}

// Tries to give each relay member without an individual entry one of his own. His candidates are
// first filed directly if their list has room; failing that, one of them takes the place of a team
// entry of the same event. A member for whom neither works is left as he is, and the scoring
// decides.
void TAthlePleinAirEquipeAuto_CJ::checkCotationMembresRelaisIndividuelle(const TAthlePleinAirRelais &relais,
                                                                         std::vector<P *> &candidats)
{
    for (const auto &[cle, m] : relais.membres) {
        if (countIndividuel(m->eleve.numec) > 0)
            continue;
        trace(QStringLiteral("    - Pas d'épreuve pour le membre du relais : ") + m->eleve.numec +
              QStringLiteral(" : ") + m->eleve.nom + QLatin1Char(' ') + m->eleve.prenom);
        trace(QStringLiteral("    - Epreuve du membre à dispatcher : "));
        // His own candidates, without the entries tied to a relay, in the order of the candidates;
        // both attempts below take the first that works.
        std::vector<P *> siens;
        for (P *c : candidats)
            if (c->eleve.numec == m->eleve.numec && c->relais.id <= 0) {
                siens.push_back(c);
                trace(QStringLiteral("         * ") + c->eleve.nom + QLatin1Char(' ') + c->eleve.prenom +
                      QStringLiteral(" : ") + c->performance.competition.nom);
            }
        bool reussi = false;
        for (P *c : siens) {
            const QString qui = c->eleve.nom + QLatin1Char(' ') + c->eleve.prenom + QStringLiteral(" : ") +
                                c->performance.competition.nom;
            trace(QStringLiteral("              ? épreuve individuelle de l'élève : ") + qui);
            // The limit here is 4 per list where canAdd() stops at 3, so a relay member can still
            // enter a list that the passes have filled. The limits of the family and of the team
            // are not tested.
            if (dispatchInscription(c, 4)) {
                add(c);
                trace(QStringLiteral("                 + dispatche réussi : ") + qui);
                reussi = true;
                break;
            }
            trace(QStringLiteral("                 ! dispatche non réalisable directement : ") + qui);
        }
        if (reussi)
            continue;
        // a team entry of the same event may give way to the relay member
        std::vector<std::pair<QString, P *>> equipe;
        // A separate copy of the team's entries, sorted by competition, event and student, so the
        // entry that gives way is the first in that order and not the one with the fewest points.
        for (auto *l : listes())
            for (P *p : *l)
                equipe.emplace_back(QStringLiteral("0000") + leadPrefixeIntChar(p->performance.competition.id, 4) +
                                        leadPrefixeIntChar(p->performance.epreuve.id, 4) + p->eleve.numec,
                                    p);
        std::stable_sort(equipe.begin(), equipe.end(), [](const auto &a, const auto &b) { return a.first < b.first; });
        for (const auto &[cleEquipe, t] : equipe) {
            if (t->relais.id > 0)
                continue;
            P *remplacant = nullptr;
            for (P *c : siens) {
                if (c->performance.epreuve.id != t->performance.epreuve.id) {
                    trace(QStringLiteral("               ! remplacement impossible (inscription différente) : ") +
                          t->getEleveDescriptionAndCompetition());
                    continue;
                }
                trace(QStringLiteral("             ? remplacement potentiel : ") +
                      c->getEleveDescriptionAndCompetition());
                // Who may give way: a student outside the relay always, a relay member only if he
                // has at least two individual entries. Otherwise the exchange would merely move
                // the gap from one member to another.
                if (!isMembreRelais(relais, t->eleve.numec)) {
                    FAthleResultat.addDebug(QStringLiteral("               + remplacement réussi (hors-relais) : ") +
                                                t->getEleveDescriptionAndCompetition(),
                                            nullptr);
                    remplacant = c;
                } else if (countIndividuel(t->eleve.numec) < 2) {
                    trace(QStringLiteral("               ! remplacement impossible (dans relais, 1 seule épreuve "
                                         "individuelle) : ") +
                          c->getEleveDescriptionAndCompetition());
                } else {
                    trace(QStringLiteral("               + remplacement réussi (dans relais) : ") +
                          c->getEleveDescriptionAndCompetition());
                    remplacant = c;
                }
                if (remplacant)
                    break;
            }
            if (!remplacant)
                continue;
            // The old entry leaves first, since its place is the one the new entry needs.
            if (removeIndividuel(*t) && dispatchInscription(remplacant, 4))
                add(remplacant);
            // One exchange at most per relay member, whatever its outcome.
            break;
        }
    }
}

// One attempt: builds the team around this relay, leaving out one student (zNumecSinglePerf) and
// one entry (zInscriptionEcartee, a key of the groups' lists). With zNumecsSinglePerfEcartes it is
// a search, which also reports whom to leave out next; with a null pointer it is the final run of
// finalize(), which reports nothing more. The status is the verdict of the scoring.
recAthlePleinAirEquipeAutoCalculate TAthlePleinAirEquipeAuto_CJ::calculateEx(TAthlePleinAirRelais &relais,
                                                                             const QString &zNumecSinglePerf,
                                                                             QStringList *zNumecsSinglePerfEcartes,
                                                                             const QString &zInscriptionEcartee)
{
    recAthlePleinAirEquipeAutoCalculate r;
    clear();
    // every eligible entry of the association, by family
    struct TFamille {
        const char *nom;
        TSortedStringList<std::unique_ptr<P>> *groupe;
    } familles[] = {{"courses", &FEquipes.groupes.courses},
                    {"sauts", &FEquipes.groupes.sauts},
                    {"lancers", &FEquipes.groupes.lancers}};
    // The key of each entry is kept beside it: it gives the order of the candidates and identifies
    // the entry to leave out. The test on students already in a team repeats the one in the BM
    // isCorrect, but CJ has it only here.
    std::vector<std::pair<QString, P *>> eligibles;
    for (const auto &f : familles)
        for (int i = 0; i < f.groupe->count(); ++i) {
            P *p = f.groupe->object(i).get();
            if (isCorrect(*p) && !FEquipes.numecIsAlreadyInATeam(p->eleve.numec))
                eligibles.emplace_back(f.groupe->at(i), p);
        }
    if (eligibles.empty())
        return r;

    trace(QStringLiteral(" "));
    trace(QStringLiteral(" ********************************************************************* "));
    trace(QStringLiteral(" ********************************************************************* "));
    trace(QStringLiteral(" "));
    const QString relaisId = relais.getIdentifiant();
    if (zNumecsSinglePerfEcartes)
        trace(QStringLiteral("Calcul des équipes pour : ") + FEquipe.association.sigle +
              QStringLiteral(" avec le relais ") + relais.relais.nom + QStringLiteral(" (") + relaisId +
              QStringLiteral(")") + QStringLiteral(" en ") + FEquipe.type_sous_championnat.categorie);
    else
        trace(QStringLiteral("Récupération meilleure équipe pour : ") + FEquipe.association.sigle +
              QStringLiteral(" en ") + FEquipe.type_sous_championnat.categorie);
    trace(QStringLiteral("  participants disponibles : "));
    for (const auto &f : familles) {
        trace(QStringLiteral("      ") + QString::fromUtf8(f.nom) + QStringLiteral(" : "));
        // The trace shows the eligible entries including those left out, which are marked; they
        // are really removed only when tries is filled.
        for (const auto &[cle, p] : eligibles) {
            if (famille(*p) != (f.groupe == &FEquipes.groupes.courses ? af_Courses
                                : f.groupe == &FEquipes.groupes.sauts ? af_Sauts
                                                                      : af_Lancers))
                continue;
            if (p->eleve.numec == zNumecSinglePerf)
                trace(QStringLiteral("          -------- ") + p->getEleveDescriptionAndCompetition() +
                      QStringLiteral(" ---- Élève écarté du calcul de l'équipe"));
            else if (cle == zInscriptionEcartee)
                trace(QStringLiteral("          -------- ") + p->getEleveDescriptionAndCompetition() +
                      QStringLiteral(" ---- Inscription écartée du calcul de l'équipe"));
            else
                trace(QStringLiteral("          * ") + p->getEleveDescriptionAndCompetition());
        }
    }
    trace(QStringLiteral(" "));

    std::vector<std::pair<QString, P *>> tries;
    for (const auto &e : eligibles)
        if (e.second->eleve.numec != zNumecSinglePerf && e.first != zInscriptionEcartee)
            tries.push_back(e);
    // The three families become one list in key order. All the passes below read it from the start
    // and take the first entry that fits, so this order is the ranking: another key would give
    // another team.
    std::stable_sort(tries.begin(), tries.end(), [](const auto &a, const auto &b) { return a.first < b.first; });
    std::vector<P *> candidats;
    for (const auto &e : tries)
        candidats.push_back(e.second);

    trace(QStringLiteral("1)\tRelais ") + relais.relais.nom + QStringLiteral(" (") + relaisId + QStringLiteral(")"));
    for (const auto &[cle, m] : relais.membres)
        trace(QStringLiteral("+ (relais) : (") + m->equipe.nom + QStringLiteral(") : ") + m->eleve.nom +
              QStringLiteral(" - ") + m->performance.competition.nom + QStringLiteral(" => ") +
              QString::number(m->performance.points) + QStringLiteral(" pts"));

    // one pass of the candidates: those `qui` selects are offered to `accepte`
    const auto passe = [&](const char *etiquette, const std::function<bool(const P &)> &qui,
                           const std::function<bool(const P &, QString &)> &accepte) {
        const QString e = QString::fromUtf8(etiquette);
        // The index moves on only after a refusal. After an acceptance, retire() has removed at
        // least the entry just added, so the next candidate has slid into its place.
        for (size_t i = 0; i < candidats.size();) {
            P *p = candidats[i];
            if (!qui(*p)) {
                ++i;
                continue;
            }
            QString erreur;
            if (!accepte(*p, erreur)) {
                trace(QStringLiteral("------- (") + e + QStringLiteral(") : ") + decrit(*p) +
                      (erreur.isEmpty() ? QString() : QStringLiteral(" => ") + erreur));
                ++i;
                continue;
            }
            if (!numecs_unique.contains(p->eleve.numec))
                numecs_unique << p->eleve.numec;
            trace(QStringLiteral("+ (") + e + QStringLiteral(") : ") + decrit(*p));
            add(p);
            const P *pris = p;
            // Removes every candidate of the same student, competition and event, not just the one
            // taken, so that a second record of the same result cannot be added by a later pass.
            retire(candidats, [&](const P *c) {
                return c->eleve.numec == pris->eleve.numec &&
                       c->performance.competition.id == pris->performance.competition.id &&
                       c->performance.epreuve.id == pris->performance.epreuve.id;
            });
        }
    };
    const auto membreRelais = [&](const P &p) { return isMembreRelais(relais, p.eleve.numec); };
    // Read again for each candidate, so a member stops being selected as soon as an entry of his
    // is accepted: the passes using it give each member one entry at most.
    const auto membreRelaisHorsEquipe = [&](const P &p) {
        return isMembreRelais(relais, p.eleve.numec) && !numecs_unique.contains(p.eleve.numec);
    };
    trace(QStringLiteral(" -"));
    trace(QStringLiteral(
        "2)\tRechercher la meilleure cotation dans chaque \"type d'épreuve\" parmi les membres du relais "
        "(même si ça fait prendre 2 ou 3 cotations pour le même membre)"));
    passe("best", membreRelais, [&](const P &p, QString &e) { return canAddFirstPerf(p, e); });
    trace(QStringLiteral("-"));
    trace(QStringLiteral("3)\tRechercher la meilleure cotation pour les membres de relais sans cotation et épreuve "
                         "différente de la meilleure (attention en courses c'est sprint/haies/distance et pas "
                         "l'épreuve)"));
    passe("relais + indiv", membreRelaisHorsEquipe, [&](const P &p, QString &e) { return canAddCompletePerf(p, e); });
    trace(QStringLiteral("-"));
    trace(QStringLiteral("4)\tCompléter groupe avec moins de 2 cotations, aller chercher la meilleure 2ème cotation  "
                         "(attention en courses c'est vitesse/haies/distance et pas l'épreuve)"));
    // Open to students outside the relay, so the room in the team is tested first;
    // canAddGroupeLessThan2Cotation() looks only at the family and the list.
    passe(
        "complete", [](const P &) { return true; },
        [&](const P &p, QString &e) {
            if (!canAddMembreInTeam(p.eleve.numec)) {
                e = QStringLiteral("Le nombre de membre est atteint");
                return false;
            }
            return canAddGroupeLessThan2Cotation(p, e);
        });
    trace(QStringLiteral("-"));
    trace(QStringLiteral("5)\tPuis aller chercher la meilleure cotation d'un membre du relais n'ayant pas encore de "
                         "cotation indiv"));
    // The same members as in step 3, but with the full rules of canAdd(): the list no longer has
    // to be empty, and the limits of team, student, family and list apply.
    passe("relais + indiv", membreRelaisHorsEquipe, [&](const P &p, QString &e) { return canAdd(p, e); });
    trace(QStringLiteral("-"));
    trace(QStringLiteral("6)\tAller chercher la meilleure cotation suivante, quel que soit l’élève puis checker cette "
                         "cotation :"));
    trace(QStringLiteral(" a.\tL’élève est-il déjà dans l’équipe ou est-ce qu’il y a une place pour lui dans l’équipe "
                         "(contrainte équipe), oui ou non"));
    trace(QStringLiteral(" b.\tEst-ce qu’il y a une place pour sa cotation au regard des contraintes cotations, oui ou "
                         "non"));
    trace(QStringLiteral(
        " c.\tEst-ce qu’il y a une place pour sa cotation au regard des contraintes élèves, oui ou non"));
    trace(QStringLiteral(" d.\tSi la réponse est oui au 3 questions, la cotation est ajoutée à l’équipe."));

    // Completes the team, has it scored and, if it is refused, removes one student and starts
    // again. The first passes are not run again, so the rest of the team stays. The loop ends
    // because each refusal either returns or takes a student out of the candidates for good.
    for (;;) {
        // the completion pass
        trace(QStringLiteral(" "));
        // Unlike the passes above, this one leaves the entries it adds in candidats. On the next
        // turn they are met again, and existInTeam() keeps them from being added twice.
        for (P *p : candidats) {
            QString erreur;
            if (existInTeam(*p))
                trace(QStringLiteral(" --------- : ") + decritEpreuve(*p) +
                      QStringLiteral(" => déjà present dans l'équipe"));
            else if (canAdd(*p, erreur)) {
                trace(QStringLiteral(" + ") + decritEpreuve(*p));
                add(p);
            } else {
                trace(QStringLiteral(" --------- : ") + decritEpreuve(*p) + QStringLiteral(" => ") + erreur);
            }
        }
        trace(QStringLiteral("-"));
        // This total serves to rank the attempts in choixTentative(). It is read before the relay
        // members without an entry are dealt with, so the changes made there do not enter into it.
        r.total_equipe = getTotal(relais, maxCotationsTotal());
        trace(QStringLiteral("Total : %1").arg(r.total_equipe));
        checkCotationMembresRelaisIndividuelle(relais, candidats);
        logs();
        // The scoring wants one list per family; the order of its arguments is jumps, throws,
        // runs, while the lists are filled here with the runs first.
        TRgAthlePleinAirEquipeListe lc, ls, ll;
        for (auto *l : {&courses.vitesse, &courses.distance, &courses.haies})
            for (P *p : *l)
                lc.add(p);
        for (auto *l : {&sauts.horizontaux.longueur, &sauts.horizontaux.triple, &sauts.verticaux.hauteur,
                        &sauts.verticaux.perche})
            for (P *p : *l)
                ls.add(p);
        for (auto *l : {&lancers.disque, &lancers.javelot, &lancers.marteau, &lancers.poids})
            for (P *p : *l)
                ll.add(p);
        // FEquipe is shared by all the attempts, so the candidates of the previous one are dropped
        // before this one is scored.
        FEquipe.membres.candidats.clear();
        r.status = FAthleResultat.calculateCompleteAndBestTeam_Pointage(ls, ll, lc, &relais, FEquipe, FFeedback, 0, 0);
        if (r.status)
            break;
        trace(QStringLiteral(" --------- EQUIPE INCORRECTE ---------"));
        // Only a search gives up a student with a single entry. The final run passes no list, so
        // seul stays empty there and a refused team can only lose its last student, in the branch
        // below.
        const QString seul = zNumecsSinglePerfEcartes
                                 ? existMembreAvecUneSeulePerformanceHorsRelais(relais, *zNumecsSinglePerfEcartes)
                                 : QString();
        QString retire_;
        if (!seul.isEmpty()) {
            trace(QStringLiteral(" "));
            trace(QStringLiteral(" --------------------------------------------------------------------- "));
            trace(QStringLiteral(" --------------------------------------------------------------------- "));
            trace(QStringLiteral(" On va supprimer les performances du membre avec une seule performance"));
            trace(QStringLiteral(" -- DELETE -- : (") + seul + QLatin1Char(')'));
            removeAllByNumec(seul);
            retire_ = seul;
        } else if (numecs_unique.size() == 6) {
            // kept as the rules have it: in BM too
            trace(QStringLiteral(" On va supprimer les performances du dernier numec "));
            retire_ = removeAllByLastNumec();
            trace(QStringLiteral(" -- DELETE -- : (") + retire_ + QLatin1Char(')'));
        } else {
            // With no student to give up, the attempt ends with the refused status; calc() then
            // notes no line for it.
            return r;
        }
        for (const P *p : candidats)
            if (p->eleve.numec == retire_)
                trace(QStringLiteral("     -- DELETE -- : ") + decritEpreuve(*p));
        // Without this the completion pass would bring the removed student straight back.
        retire(candidats, [&](const P *p) { return p->eleve.numec == retire_; });
    }
    // Tells calc() whom to leave out in its next attempt, and whether the team uses members of
    // another relay, which counts against it when totals are equal.
    if (zNumecsSinglePerfEcartes) {
        r.numec_single_perf = existMembreAvecUneSeulePerformanceHorsRelais(relais, *zNumecsSinglePerfEcartes);
        r.membres_autres_relais = existMembreAutreRelais(relais);
        if (!r.numec_single_perf.isEmpty()) {
            trace(QStringLiteral(" "));
            trace(QStringLiteral(" "));
            trace(QStringLiteral(" --------------------------------------------------------------------- "));
            trace(QStringLiteral(" --------------------------------------------------------------------- "));
            trace(QStringLiteral(" On va tenter une autre équipe sans le membre (") + r.numec_single_perf +
                  QStringLiteral(") ayant une seule performance "));
        }
        if (r.membres_autres_relais) {
            trace(QStringLiteral(" "));
            trace(QStringLiteral(" Equipe contenant des membres qui se trouve dans un autre relais "));
        }
    }
    return r;
}

// For each relay that is eligible and whose members are free, a first attempt is made with
// everybody, then others without the student whose single entry took a place. A refused attempt
// ends the series for that relay. sInscriptionEcartee is left out of all of them.
void TAthlePleinAirEquipeAuto_CJ::calc(const QString &sInscriptionEcartee)
{
    for (size_t r = 0; r < FRelais.size(); ++r) {
        TAthlePleinAirRelais &relais = *FRelais[r];
        if (!isCorrectRelais(relais) || FEquipes.numecRelaisIsAlreadyInATeam(relais))
            continue;
        QStringList ecartes;
        QString courant;
        for (;;) {
            // Only courant is left out of the attempt. The students in ecartes are available
            // again, but are not proposed a second time.
            const recAthlePleinAirEquipeAutoCalculate o = calculateEx(relais, courant, &ecartes, sInscriptionEcartee);
            if (!o.status)
                break;
            // The fields are the student left out, the position of the relay in FRelais, 1 if
            // members belong to another relay, the entry left out and the total. For instance,
            // relay 2 with nobody left out and a total of 310 gives "|2|0||310". finalize() reads
            // them by position, so both must change together.
            FLignes << QStringList{courant, QString::number(r),
                                   o.membres_autres_relais ? QStringLiteral("1") : QStringLiteral("0"),
                                   sInscriptionEcartee, QString::number(o.total_equipe)}
                           .join(QLatin1Char('|'));
            // Compared with the lines of all the relays and variants so far, not only with those
            // of this relay: a student already left out in a noted attempt ends the series here.
            const bool dejaTente = std::any_of(FLignes.cbegin(), FLignes.cend(), [&](const QString &l) {
                return l.section(QLatin1Char('|'), 0, 0) == o.numec_single_perf;
            });
            if (o.numec_single_perf.isEmpty() || dejaTente)
                break;
            courant = o.numec_single_perf;
            ecartes << courant;
        }
    }
}

// Index of the attempt with the highest total. On equal totals a line whose team has no member of
// another relay replaces the one held, even if that one had none either. Totals of 200, 210
// flagged 1, 210 flagged 0 and 205 give index 2. Returns -1 when there is no line or the best
// total is not positive.
int TAthlePleinAirEquipeAuto_CJ::choixTentative(const QStringList &lignes)
{
    int choisie = -1, total = 0;
    for (int i = 0; i < lignes.size(); ++i) {
        const QStringList champs = lignes[i].split(QLatin1Char('|'));
        // A line is read only if it has exactly its five fields; a separator inside a numec or a
        // key would make it skipped.
        if (champs.size() != 5)
            continue;
        const int t = champs[4].toInt();
        if (choisie < 0 || t > total || (t == total && champs[2] == QLatin1String("0"))) {
            choisie = i;
            total = t;
        }
    }
    return choisie >= 0 && total > 0 ? choisie : -1;
}

// FEquipe holds what the last attempt left, which need not be the best one, so the chosen attempt
// is computed again from its line: same relay, same student and same entry left out. False when no
// attempt succeeded.
bool TAthlePleinAirEquipeAuto_CJ::finalize()
{
    const int i = choixTentative(FLignes);
    if (i < 0)
        return false;
    const QStringList champs = FLignes[i].split(QLatin1Char('|'));
    const int position = champs[1].toInt();
    if (position < 0 || position >= int(FRelais.size()))
        return false;
    return calculateEx(*FRelais[size_t(position)], champs[0], nullptr, champs[3]).status;
}

// Prepares the relays and the variants, runs the attempts and finishes with the best one. FRelais
// must stay unchanged until finalize(), because the lines refer to the relays by position. Its
// pointers are borrowed from the groups of FEquipes, which keep the ownership.
bool TAthlePleinAirEquipeAuto_CJ::calculate()
{
    FLignes.clear();
    FRelais.clear();
    for (int i = 0; i < FEquipes.groupes.relais.count(); ++i)
        FRelais.push_back(FEquipes.groupes.relais.object(i).get());
    // one student who runs twice: each of his runs is left out in turn
    QStringList variantes;
    QHash<QString, QStringList> courses_;
    int repetitions = 0;
    for (int i = 0; i < FEquipes.groupes.courses.count(); ++i) {
        const P &p = *FEquipes.groupes.courses.object(i);
        if (!isCorrect(p) || FEquipes.numecIsAlreadyInATeam(p.eleve.numec))
            continue;
        QStringList &cles = courses_[p.eleve.numec];
        // Adds one for each run beyond a student's first. One student with two runs gives 1; one
        // with three, or two students with two each, gives 2.
        repetitions += !cles.isEmpty();
        cles << FEquipes.groupes.courses.at(i);
    }
    // Variants exist only when exactly one student has exactly two runs, so a single list can
    // match and the order of the hash does not matter. They are the keys of his two runs.
    if (repetitions == 1)
        for (const QStringList &cles : std::as_const(courses_))
            if (cles.size() == 2)
                variantes = cles;
    // The attempts with every entry come first, then those without each of the two runs; all add
    // their lines to FLignes and are compared together.
    calc(QString());
    for (const QString &v : variantes)
        calc(v);
    return finalize();
}

// The object lives for this one calculation; what remains of it is in pEquipe and in the feedback.
bool calculateEquipeAuto_CJ(TRgAthlePleinAirEquipe &iAthleResultat, TRgAthlePleinAirResultatEquipes &iEquipes,
                            TRgAthlePleinAirResultatEquipe &pEquipe, TRgAthlePleinAirResultatsFeedback *slFeedback)
{
    return TAthlePleinAirEquipeAuto_CJ(iAthleResultat, iEquipes, pEquipe, slFeedback).calculate();
}

bool calculateEquipeAuto_BM(TRgAthlePleinAirEquipe &iAthleResultat, TRgAthlePleinAirResultatEquipes &iEquipes,
                            TRgAthlePleinAirResultatEquipe &pEquipe, TRgAthlePleinAirResultatsFeedback *slFeedback)
{
    return TAthlePleinAirEquipeAuto_BM(iAthleResultat, iEquipes, pEquipe, slFeedback).calculate();
}

void TRgAthlePleinAirEquipesAuto::calculateEquipesAuto(const TInscriptions &iInscriptions, const QString &sAssoNumec,
                                                       QStringList &slFeedbacks)
{
    slFeedbacks << QStringLiteral("Calcul des équipes automatiques pour l'athlétisme plein air");
    // Duplicates are accepted because two registrations can have the same key, and both must
    // appear in the list.
    TSortedStringList<const TInscription *> liste{TDuplicates::Accept};
    for (int i = 0; i < iInscriptions.count(); ++i) {
        const TInscription *inscription = iInscriptions.item(i);
        const rInscription &r = inscription->data;
        // An empty sAssoNumec keeps the registrations of all the associations.
        if (!sAssoNumec.isEmpty() && r.eleve.association.numec != sAssoNumec)
            continue;
        // The key orders by points, then performance, then student and event; it is also printed
        // at the head of each line below.
        liste.add(leadPrefixeIntChar(r.tours.serie.points, 5) + leadPrefixeIntChar(r.tours.serie.performance, 8) +
                      r.eleve.numec_eleve + r.epreuve.libelle,
                  inscription);
    }
    slFeedbacks << QStringLiteral("Nb inscriptions : %1").arg(liste.count());
    for (int i = 0; i < liste.count(); ++i) {
        const rInscription &r = liste.object(i)->data;
        slFeedbacks << QStringLiteral("    - ") + liste.at(i) + QStringLiteral(" : ") + r.eleve.nom + QLatin1Char(' ') +
                           r.eleve.prenom + QStringLiteral(" : ") + r.competition.libelle + QLatin1Char('/') +
                           r.epreuve.libelle;
    }
    slFeedbacks << QStringLiteral("En cours de développement !!!!");
}
