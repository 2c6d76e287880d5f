/*
 * Builds the teams of an outdoor championship, totals them and ranks them within their
 * sub-championship. Entries that qualify become participants sorted into jumps, throws, races and
 * relays; a search object then fills formed teams first and automatic ones after them. A complete
 * team is totalled, filed under its sub-championship and its students are marked as used before
 * the next search, while a formed team that fails goes to a separate unranked list. Places are
 * given once the last team is filed. The step changes sub-championships in the shared entries, and
 * the results object restores them on destruction.
 */
#include "sports/athletics/rules/rgAthlePleinAirResultatEquipes.h"

#include "core/aEquipes.h"
#include "core/aSousChampionnats.h"
#include "core/uConstantes.h"
#include "core/uTools.h"
#include "model/uAssociations.h"
#include "model/uChampionnats.h"
#include "model/uInscriptions.h"
#include "model/uSportHooks.h"
#include "sports/athletics/rules/rgAthlePleinAirChallenges.h"
#include "sports/athletics/rules/rgAthlePleinAirCheckEquipes.h"
#include "sports/athletics/rules/rgAthlePleinAirEquipe.h"
#include "sports/athletics/rules/rgAthlePleinAirResultats.h"
#include "sports/athletics/rules/uAthlePleinAirKinds.h"

#include <QHash>
#include <QMap>

#include <algorithm>

namespace {

// A strict comparison, used with stable_sort: equal points keep the order they had, so the choice
// between them is repeatable.
bool parPointsDecroissants(const TAthlePleinAirParticipant *a, const TAthlePleinAirParticipant *b)
{
    return a->performance.points > b->performance.points;
}

// The flag set here is what later stops calculateTotalEquipe from adding the same performance
// twice.
void compte(TAthlePleinAirParticipant *p, int &total, bool bObligatoire = false)
{
    p->used_to_calcul_equipe = true;
    p->cotation_obligatoire = bObligatoire;
    total += p->performance.points;
}

// BM: up to two compulsory performances of one family, each of another kind than the last one taken.
template <typename Cle> void obligatoires(std::vector<TAthlePleinAirParticipant *> membres, Cle cle, int &total)
{
    // membres is a copy, so the sort leaves the team's own list as it was.
    std::stable_sort(membres.begin(), membres.end(), parPointsDecroissants);
    int pris = 0;
    QString derniere;
    for (auto *p : membres) {
        if (pris == 2)
            break;
        // At most two are taken, so comparing with the last one is enough to make them differ.
        // Events 7, 7, 9 with 40, 38, 30 points take 40 and 30; the 38 remains for the free
        // places.
        if (pris > 0 && cle(*p) == derniere)
            continue;
        derniere = cle(*p);
        compte(p, total, true);
        ++pris;
    }
}

// An entry in one of these states counts for the team step even though it has no performance
// value.
bool isEtatCompte(int etat)
{
    return etat == PARTICIPANT_ETAT_ABANDON || etat == PARTICIPANT_ETAT_DISQUALIFIE ||
           etat == PARTICIPANT_ETAT_NON_PARTANT || etat == PARTICIPANT_ETAT_NON_CLASSE;
}

} // namespace

// ---------------------------------------------------------------- one team

void TRgAthlePleinAirResultatEquipe::clearMembres()
{
    // The members are given back before their list forgets them; otherwise they would stay marked
    // as unavailable for the next trial.
    for (auto *liste : {&membres.sauts, &membres.lancers, &membres.courses}) {
        for (auto *p : *liste)
            p->disponible_pour_equipe = true;
        liste->clear();
    }
    membres.relais.clear();
    membres.liste_sous_championnats.clear();
    // Back to the starting point of a search, which is the candidates' numbers and the bonus, not
    // an empty list and zero.
    membres.liste_numec = membres.candidats;
    total = bonus;
}

// Keeps the running data in step with the lists: student number, sub-championship, availability
// and total. A group outside jumps, throws and races returns before touching any of it. The total
// here covers every performance added; calculateTotalEquipe later starts again with those that
// score.
void TRgAthlePleinAirResultatEquipe::add(TAthlePleinAirParticipant *participant, enumAthlePleinAirGroupe groupe)
{
    if (groupe == apag_Sauts)
        membres.sauts.push_back(participant);
    else if (groupe == apag_Lancers)
        membres.lancers.push_back(participant);
    else if (TRgAthlePleinAir::isGroupeCourse(groupe))
        membres.courses.push_back(participant);
    else
        return;
    membres.liste_numec.add(participant->eleve.numec);
    membres.liste_sous_championnats.insert(participant->sous_championnat_p.calcul_equipe.id);
    participant->disponible_pour_equipe = false;
    total += participant->performance.points;
}

// Adds neither points nor a sub-championship: the relay's points enter in calculateTotalEquipe,
// and liste_sous_championnats is filled from the individual performances.
void TRgAthlePleinAirResultatEquipe::addRelais(TAthlePleinAirRelais *relais)
{
    membres.relais.push_back(relais);
}

// Needs at least one performance in each family, a relay, and a single sub-championship among the
// individual performances.
bool TRgAthlePleinAirResultatEquipe::isCorrect()
{
    equipe.is_correcte.etat = true;
    equipe.is_correcte.debug.clear();
    return !membres.sauts.empty() && !membres.lancers.empty() && !membres.courses.empty() && !membres.relais.empty() &&
           membres.liste_sous_championnats.size() == 1;
}

// The pointers are borrowed, and relay members belong to their relay. A student with several
// performances, or one who also runs the relay, appears several times, so callers must accept
// repeats.
std::vector<TAthlePleinAirParticipant *> TRgAthlePleinAirResultatEquipe::membresEtRelais() const
{
    std::vector<TAthlePleinAirParticipant *> tous;
    for (const auto *liste : {&membres.sauts, &membres.lancers, &membres.courses})
        tous.insert(tous.end(), liste->begin(), liste->end());
    for (const auto *r : membres.relais)
        for (const auto &[cle, m] : r->membres)
            tous.push_back(m.get());
    return tous;
}

// An id shared by all members and relay runners is the team's sub-championship. The first
// different id hands over to the majority count on membres.inscriptions.
recSsChpCalculated TRgAthlePleinAirResultatEquipe::getSousChampionnatCalculated() const
{
    recSsChpCalculated ss;
    bool premier = true;
    for (const auto *p : membresEtRelais()) {
        const auto &c = p->sous_championnat_p.calcul_equipe;
        if (premier) {
            ss = {c.id, c.nom};
            premier = false;
        } else if (c.id != ss.id) {
            return getSousChampionnatListeCalculated();
        }
    }
    return ss;
}

recSsChpCalculated TRgAthlePleinAirResultatEquipe::getSousChampionnatListeCalculated() const
{
    std::vector<std::pair<recSsChpCalculated, int>> comptes; // in order met
    for (const auto *i : membres.inscriptions) {
        // An element that is not a participant, such as a relay, fails the cast and has no vote.
        const auto *p = dynamic_cast<const TAthlePleinAirParticipant *>(i);
        if (!p)
            continue;
        const auto &c = p->sous_championnat_p.calcul_equipe;
        const auto it = std::find_if(comptes.begin(), comptes.end(), [&](const auto &e) { return e.first.id == c.id; });
        if (it == comptes.end())
            comptes.push_back({{c.id, c.nom}, 1});
        else
            ++it->second;
    }
    recSsChpCalculated best;
    int nb = 0;
    // The strict test keeps the first one met on a tie: counts 3, 5, 5 give the second entry. An
    // empty list returns the default record.
    for (const auto &[ss, n] : comptes)
        if (n > nb) {
            best = ss;
            nb = n;
        }
    return best;
}

QString TRgAthlePleinAirResultatEquipe::associationTexte(bool bListeComplete, bool bVille) const
{
    // Sorted with duplicates ignored, so the short form shows the first in that order: names A, B
    // and C give A(+2).
    TSortedStringList<> textes{TDuplicates::Ignore};
    for (const auto *p : membresEtRelais())
        textes.add(bVille ? p->association.ville : p->association.nom);
    if (textes.isEmpty())
        return QString();
    if (textes.count() == 1)
        return textes.at(0);
    if (bListeComplete)
        return textes.join(QStringLiteral(", "));
    return textes.at(0) + QStringLiteral("(+%1)").arg(textes.count() - 1);
}

QString TRgAthlePleinAirResultatEquipe::getAssociationNom(bool bListeComplete) const
{
    return associationTexte(bListeComplete, false);
}

QString TRgAthlePleinAirResultatEquipe::getAssociationVille(bool bListeComplete) const
{
    return associationTexte(bListeComplete, true);
}

// The total, then the relay's points: equal teams share the place. Their members' points, which the list once
// compared as they are (a weaker jumper first), split nothing.
QString TRgAthlePleinAirResultatEquipe::getIdentifiantPlace() const
{
    // The key sorts upwards as text, hence the subtractions: 1300 points give 98699, ahead of
    // 98749 for 1250. On equal totals, 35 relay points give 15 and pass before 30 points, which
    // give 20. The total must stay between 0 and 99999 for this order to hold.
    QString cle = leadPrefixeIntChar(99999 - total, 5);
    if (membres.relais.size() == 1)
        cle += leadPrefixeIntChar(50 - membres.relais.front()->performance.points, 3);
    return cle;
}

int TRgAthlePleinAirResultatEquipe::pointsRelaisDepartage() const
{
    return membres.relais.size() == 1 ? membres.relais.front()->performance.points : 0;
}

// The name and association number order and separate teams in the list. The place is looked up
// from getIdentifiantPlace alone, so they break no tie.
QString TRgAthlePleinAirResultatEquipe::getIdentifiant() const
{
    return getIdentifiantPlace() + equipe.nom + equipe.association.numec;
}

// Starts again from the bonus and clears the flags, so it can run more than once on a team.
// Outside BM the ten best performances score. BM first takes up to two compulsory ones in each
// family, then the nine best of the rest: at most 6 + 9, plus the relay.
void TRgAthlePleinAirResultatEquipe::calculateTotalEquipe(bool bBM)
{
    total = bonus;
    std::vector<TAthlePleinAirParticipant *> tous;
    for (const auto *liste : {&membres.sauts, &membres.lancers, &membres.courses})
        tous.insert(tous.end(), liste->begin(), liste->end());
    // Must precede the compulsory choice, which sets these flags again.
    for (auto *p : tous)
        p->used_to_calcul_equipe = p->cotation_obligatoire = false;
    int autres = 10;
    if (bBM) {
        // Two compulsory races must have different group labels, whereas two compulsory jumps or
        // throws must have different event ids.
        obligatoires(
            membres.courses, [](const TAthlePleinAirParticipant &p) { return p.performance.groupe; }, total);
        const auto parEpreuve = [](const TAthlePleinAirParticipant &p) {
            return QString::number(p.performance.epreuve.id);
        };
        obligatoires(membres.sauts, parEpreuve, total);
        obligatoires(membres.lancers, parEpreuve, total);
        autres = 9;
    }
    std::stable_sort(tous.begin(), tous.end(), parPointsDecroissants);
    for (auto *p : tous) {
        if (autres == 0)
            break;
        // A compulsory performance is already in the total and does not use up one of the free
        // places.
        if (p->used_to_calcul_equipe)
            continue;
        compte(p, total);
        --autres;
    }
    if (!membres.relais.empty())
        total += membres.relais.front()->performance.points;
}

// ---------------------------------------------------------------- one sub-championship

void TRgAthlePleinAirResultatSousChampionnat::calculatePlaces()
{
    // Equal teams have the same place key, so indexOf gives them the same place. A later addEquipe
    // could shift the positions, so this must run after the last one.
    for (int i = 0; i < equipes.list.count(); ++i) {
        auto &e = *equipes.list.object(i);
        e.place = equipes.places.indexOf(e.getIdentifiantPlace()) + 1;
    }
}

// ---------------------------------------------------------------- every team

bool TRgAthlePleinAirResultatEquipes::numecRelaisIsAlreadyInATeam(const TAthlePleinAirRelais &relais) const
{
    // One runner already in a team is enough to make the answer true for the whole relay.
    return std::any_of(relais.membres.begin(), relais.membres.end(),
                       [this](const auto &m) { return numecIsAlreadyInATeam(m.second->eleve.numec); });
}

TRgAthlePleinAirResultatSousChampionnat *
TRgAthlePleinAirResultatEquipes::getSousChampionnat(const recSsChpCalculated &ssChp)
{
    // Finds the entry by id or creates it. Entries are held by unique_ptr, so the pointer returned
    // survives later additions.
    for (const auto &s : sous_championnats)
        if (s->request.id == ssChp.id)
            return s.get();
    auto s = std::make_unique<TRgAthlePleinAirResultatSousChampionnat>();
    s->request.id = ssChp.id;
    s->request.nom = ssChp.nom;
    sous_championnats.push_back(std::move(s));
    return sous_championnats.back().get();
}

// Takes the team over only when it returns true; on false the caller's pointer still holds it.
// calculateTotalEquipe must have run before, because both keys are built from the total.
bool TRgAthlePleinAirResultatEquipes::addEquipe(std::unique_ptr<TRgAthlePleinAirResultatEquipe> &equipe)
{
    const recSsChpCalculated ss = equipe->getSousChampionnatCalculated();
    if (ss.id <= 0)
        return false;
    TRgAthlePleinAirResultatSousChampionnat *s = getSousChampionnat(ss);
    s->equipes.places.add(equipe->getIdentifiantPlace());
    // Computed on its own line, since inside the call equipe could be moved from before its key is
    // read.
    const QString cle = equipe->getIdentifiant();
    s->equipes.list.add(cle, std::move(equipe));
    return true;
}

// Uses the majority over the entries rather than the chosen members, since a team that failed may
// have none. No place key is added, so these teams do not shift the ranking.
bool TRgAthlePleinAirResultatEquipes::addEquipeNonClassee(std::unique_ptr<TRgAthlePleinAirResultatEquipe> &equipe)
{
    const recSsChpCalculated ss = equipe->getSousChampionnatListeCalculated();
    if (ss.id <= 0)
        return false;
    const QString cle = equipe->getIdentifiant();
    getSousChampionnat(ss)->non_classees.add(cle, std::move(equipe));
    return true;
}

TAthlePleinAirRelais *TRgAthlePleinAirResultatEquipes::getRelais(const TAthlePleinAirParticipant &p)
{
    // A relay is known by its team id and its relay id together; the first runner met creates it.
    for (int i = 0; i < groupes.relais.count(); ++i)
        if (groupes.relais.object(i)->isSame(p.equipe.id, p.relais.id))
            return groupes.relais.object(i).get();
    auto r = std::make_unique<TAthlePleinAirRelais>();
    // Copies just the part that participants and relays have in common. The lines after it set the
    // relay's own values, with -9999 until a place is known.
    static_cast<TRgAthlePleinAirResultatIndividuelCompetitionParticipantOrRelais &>(*r) = p;
    r->place = -9999;
    r->performance.finale = false;
    r->tessor_id = p.relais.tessor_id;
    r->is_correct = p.relais.is_correct;
    const QString cle = r->getIdentifiant();
    return groupes.relais.object(groupes.relais.add(cle, std::move(r))).get();
}

void TRgAthlePleinAirResultatEquipes::addRelais(std::unique_ptr<TAthlePleinAirParticipant> participant)
{
    // The runner who creates the relay is then added like the others. The relay owns its members
    // from here on.
    TAthlePleinAirRelais *r = getRelais(*participant);
    QString cle = participant->getIdentifiant();
    r->membres.emplace_back(std::move(cle), std::move(participant));
}

// Null for a group that is neither jump, throw nor race; the caller then drops the participant.
TSortedStringList<std::unique_ptr<TAthlePleinAirParticipant>> *
TRgAthlePleinAirResultatEquipes::groupe(enumAthlePleinAirGroupe g)
{
    if (g == apag_Sauts)
        return &groupes.sauts;
    if (g == apag_Lancers)
        return &groupes.lancers;
    if (TRgAthlePleinAir::isGroupeCourse(g))
        return &groupes.courses;
    return nullptr;
}

// ---------------------------------------------------------------- the team step

TRgAthlePleinAirResultats::TRgAthlePleinAirResultats() = default;

// Undone backwards, so an entry recorded twice ends on the value it had first. The entries are
// reached by pointer and must outlive this object.
TRgAthlePleinAirResultats::~TRgAthlePleinAirResultats()
{
    // the shared entries get back what the team step changed
    for (auto it = FSousChampionnatsModifies.rbegin(); it != FSousChampionnatsModifies.rend(); ++it)
        it->first->data.sous_championnat = it->second;
}

// Looks up the series ranking of the performance's own event, and skips an event that has none.
void TRgAthlePleinAirResultats::checkParticipantsIndividuel(TRgAthlePleinAirResultatEquipe &equipe)
{
    const auto check = [this](const TAthlePleinAirParticipant &p) {
        if (auto *c =
                individuels.getCompetitionEx(p.performance.competition.id, p.performance.epreuve.id, COMMON_TOUR_SERIE))
            c->checkSameParticipantNumec(p.eleve.numec);
    };
    forEachMembre(equipe, check);
}

// Runs before the next team is searched: the numbers recorded here are what marks students as
// taken.
void TRgAthlePleinAirResultats::diseableMembersForOtherTeam(TRgAthlePleinAirResultatEquipe &equipe)
{
    forEachMembre(equipe, [this](const TAthlePleinAirParticipant &p) {
        equipes.numec_eleve_used_in_equipe.insert(p.eleve.numec);
    });
}

void TRgAthlePleinAirResultats::forEachMembre(const TRgAthlePleinAirResultatEquipe &equipe,
                                              const std::function<void(const TAthlePleinAirParticipant &)> &fn) const
{
    // The chosen members come first, then those listed in membres.inscriptions, relay runners
    // included. The same student can therefore be passed several times, so fn must tolerate
    // repeats.
    for (const auto *p : equipe.membresEtRelais())
        fn(*p);
    for (const auto *i : equipe.membres.inscriptions) {
        if (const auto *p = dynamic_cast<const TAthlePleinAirParticipant *>(i))
            fn(*p);
        else if (const auto *r = dynamic_cast<const TAthlePleinAirRelais *>(i))
            for (const auto &[cle, m] : r->membres)
                fn(*m);
    }
}

namespace {

// What the team step reads of the structure and championship once.
struct TSousChampionnatsEquipes {
    // The four records serve CJ and the two tables serve BM, where the sub-championship also
    // depends on the competition id used as key.
    recSousChampionnat criterium, courses, lancers, sauts;
    QHash<int, recSousChampionnat> criteriumCompetition, championnatCompetition;
};

void fillAssociation(TRgAthlePleinAirResultatEquipe &equipe, const TInscriptions &inscriptions)
{
    for (int i = 0; i < inscriptions.count(); ++i) {
        const auto &a = inscriptions.item(i)->data.eleve.association;
        // The first entry whose association matches either number is used; without a match the
        // team is left as it was.
        if (a.numec != equipe.association.numec && a.numec != equipe.equipe.association.numec)
            continue;
        equipe.association = {a.numec, a.sigle, a.ville, a.nom};
        equipe.equipe.association = equipe.association;
        return;
    }
}

} // namespace

// For an automatic team the result tells the caller whether to try for another one, so true must
// mean that the team was filed and its students marked. The caller ignores the result for formed
// teams.
bool TRgAthlePleinAirResultats::completeEquipe(TRgAthlePleinAirEquipe &recherche,
                                               std::unique_ptr<TRgAthlePleinAirResultatEquipe> equipe,
                                               const TInscriptions &inscriptions,
                                               TRgAthlePleinAirResultatsFeedback *feedback, int nEquipe, int nEquipes)
{
    const bool bAuto = equipe->equipe.is_auto;
    const bool found =
        bAuto ? recherche.calculateCompleteAndBestTeam_Auto(equipes, *equipe, feedback)
              : recherche.calculateCompleteAndBestTeam_Formee(equipes, *equipe, feedback, nEquipe, nEquipes);
    if (found && equipe->isCorrect()) {
        // Must come before addEquipe, which builds the place key from the total.
        equipe->calculateTotalEquipe(isAthlePleinAir_BM(igCurrentChampionnat));
        // addEquipe takes the unique_ptr over, so the team is reached through this pointer
        // afterwards.
        TRgAthlePleinAirResultatEquipe *e = equipe.get();
        if (!equipes.addEquipe(equipe))
            // an automatic team left out would be found again and again
            return !bAuto;
        checkParticipantsIndividuel(*e);
        diseableMembersForOtherTeam(*e);
        return true;
    }
    // A failed automatic attempt is not filed: the team is destroyed with its unique_ptr on
    // return.
    if (bAuto)
        return false;
    // A formed team that fails is filed with no points and place -1 if a sub-championship can be
    // found from its entries, and its students are still marked as used.
    equipe->total = 0;
    equipe->place = -1;
    TRgAthlePleinAirResultatEquipe *e = equipe.get();
    if (equipes.addEquipeNonClassee(equipe)) {
        checkParticipantsIndividuel(*e);
        diseableMembersForOtherTeam(*e);
        fillAssociation(*e, inscriptions);
    }
    return found;
}

// The stages depend on one another: entries are sorted into groups, formed teams are searched,
// automatic teams follow, and places are given at the end. Mode NONE stops before the first stage
// and leaves the entries unchanged.
void TRgAthlePleinAirResultats::calculateResultats_Equipes(TInscriptions &inscriptions,
                                                           TRgAthlePleinAirResultatsFeedback *feedback)
{
    calculate_equipe = true;
    recherche_equipes = std::make_unique<TRgAthlePleinAirEquipe>(feedback, trace_equipes);
    TRgAthlePleinAirEquipe &recherche = *recherche_equipes;
    recherche.nb_eleves_max_par_equipe = igCurrentChampionnat.getParamNbEleveParEquipe();
    recherche.nb_eleves_min_par_equipe = igCurrentChampionnat.getParamNbEleveParEquipePourCalcul();
    equipes.numec_eleve_used_in_equipe.clear();
    const QString mode = athlePleinAirTypeEquipe(feedback);
    if (mode == QLatin1String("NONE"))
        return;
    const bool bCJ = isAthlePleinAir_CJ(igCurrentChampionnat);
    const eChampionnatSports kind = igCurrentChampionnat.getChampionnatSport();
    const QString structure = igCurrentChampionnat.data.structure.numec;
    const int championnat = igCurrentChampionnat.data.identifiant;
    TSousChampionnatsEquipes ss;
    if (mode != QLatin1String("FORMEE") && bCJ) {
        ss.criterium = getSousChampionnatsCriteriumId(structure, championnat, -9999);
        ss.courses = getSousChampionnatsCourseId(structure, championnat);
        ss.lancers = getSousChampionnatsLancerId(structure, championnat);
        ss.sauts = getSousChampionnatsSautId(structure, championnat);
    }
    auto associations = TBusinessClass::create<TChampionnatAssociations>();
    TSortedStringList<> listeAssociations{TDuplicates::Ignore};
    QMap<QString, int> formees; // team name and id to its first entry
    // Remembers the round mode, so getParamModeTour is asked once for each pair of competition and
    // event.
    QHash<QPair<int, int>, int> modesTour;
    const TAthlePleinAirCalculContexte contexte{inscriptions, bCJ, true};
    const bool bAutoToutes = mode == QLatin1String("AUTO");
    const bool bAutoSansEquipe = mode == QLatin1String("FORMEE_ET_AUTO");

    for (int i = 0; i < inscriptions.count(); ++i) {
        TInscription &inscription = *inscriptions.item(i);
        rInscription &r = inscription.data;
        // The try is inside the loop: an entry that throws is reported and the next ones are still
        // processed.
        try {
            const enumAthlePleinAirGroupe groupe = TRgAthlePleinAir::getGroupe(r.groupes);
            // The old value is saved before any change, so the destructor can restore it even when
            // a later step of this entry throws.
            FSousChampionnatsModifies.emplace_back(&inscription, r.sous_championnat);
            r.sous_championnat.original = {r.sous_championnat.id, r.sous_championnat.nom};
            // Only entries open to an automatic team are reassigned; in FORMEE_ET_AUTO an entry
            // that has a team keeps its sub-championship.
            if (bAutoToutes || (bAutoSansEquipe && r.equipe.id <= 0)) {
                const int type = associations->getTypeSousChampionnat(r.eleve.association.numec);
                recSousChampionnat nouveau{r.sous_championnat.id, r.sous_championnat.nom};
                // In CJ, an association outside the challenge goes to the criterium whatever the
                // event. Inside it the group decides, and an entry that is no jump, throw or race
                // keeps the sub-championship copied into nouveau.
                if (bCJ) {
                    if (type != CHAMPIONNAT_ASSOCIATION_SOUS_CHAMPIONNAT_CJ_CHALLENGE)
                        nouveau = ss.criterium;
                    else if (groupe == apag_Sauts)
                        nouveau = ss.sauts;
                    else if (groupe == apag_Lancers)
                        nouveau = ss.lancers;
                    else if (TRgAthlePleinAir::isGroupeCourse(groupe))
                        nouveau = ss.courses;
                } else if (type == CHAMPIONNAT_ASSOCIATION_SOUS_CHAMPIONNAT_BM_CRITERIUM ||
                           type == CHAMPIONNAT_ASSOCIATION_SOUS_CHAMPIONNAT_BM_CHAMPIONNAT) {
                    auto &cache = type == CHAMPIONNAT_ASSOCIATION_SOUS_CHAMPIONNAT_BM_CRITERIUM
                                      ? ss.criteriumCompetition
                                      : ss.championnatCompetition;
                    // Looked up once per competition and type; the other entries of that
                    // competition reuse the result.
                    auto it = cache.constFind(r.competition.id);
                    if (it == cache.constEnd())
                        it = cache.insert(
                            r.competition.id,
                            type == CHAMPIONNAT_ASSOCIATION_SOUS_CHAMPIONNAT_BM_CRITERIUM
                                ? getSousChampionnatsCriteriumId(structure, championnat, r.competition.id)
                                : getSousChampionnatsChampionnatId(structure, championnat, r.competition.id));
                    nouveau = it.value();
                }
                r.sous_championnat.id = nouveau.id;
                r.sous_championnat.nom = nouveau.nom;
            }
            const auto &serie = r.tours.serie;
            // Tests the sub-championship just assigned, so this must stay after the change. The
            // entry needs a performance above 0 or a counted state in the series, and in FORMEE
            // mode a team as well.
            const bool compte =
                (filter_association.isEmpty() || filter_association == r.eleve.association.numec) &&
                (serie.performance > 0 || isEtatCompte(serie.etat)) &&
                TAthlePleinAirCheckEquipes::isChallengePourEquipe(r.sous_championnat.id, r.sous_championnat.nom) &&
                !TAthlePleinAirCheckEquipes::isInscriptionRelaisMedley(inscription) &&
                (mode != QLatin1String("FORMEE") || r.equipe.id > 0);
            if (!compte)
                continue;
            listeAssociations.add(r.eleve.association.numec);
            if (r.equipe.id > 0) {
                // The id keeps apart two teams with the same name, and QMap makes the formed teams
                // come out sorted by this key. The first entry of a team later supplies its name,
                // bonus and association.
                const QString cle = r.equipe.nom + QString::number(r.equipe.id);
                if (!formees.contains(cle))
                    formees.insert(cle, i);
            }
            const QPair<int, int> epreuve{r.competition.id, r.epreuve.id};
            auto mt = modesTour.constFind(epreuve);
            if (mt == modesTour.constEnd())
                mt = modesTour.insert(epreuve, igCurrentChampionnat.getParamModeTour(epreuve.first, epreuve.second));
            auto p = TRgAthlePleinAirResultatIndividuelCompetition::createParticipant(contexte, inscription, serie,
                                                                                      false, mt.value());
            if (!p)
                continue;
            // Relay entries are gathered under their relay, the others go to the list of their
            // group; ownership passes in both cases.
            if (groupe == apag_Relais) {
                equipes.addRelais(std::move(p));
            } else if (auto *liste = equipes.groupe(groupe)) {
                const QString cle = p->getIdentifiant();
                liste->add(cle, std::move(p));
            }
        } catch (const std::exception &e) {
            // the individual rankings have said it already
            const QString line = QString::fromUtf8(e.what());
            // A message is added once, however many entries raise it.
            if (feedback && !feedback->slError.contains(line))
                feedback->slError << line;
        }
    }

    // Formed teams come first, so their students are already marked when automatic teams are
    // searched.
    if (mode == QLatin1String("FORMEE") || bAutoSansEquipe) {
        int n = 0;
        for (auto it = formees.cbegin(); it != formees.cend(); ++it) {
            const rInscription &r = inscriptions.item(it.value())->data;
            auto equipe = std::make_unique<TRgAthlePleinAirResultatEquipe>();
            auto &e = equipe->equipe;
            e.id = r.equipe.id;
            e.nom = r.equipe.nom;
            e.tessor_id = r.equipe.tessor_id;
            e.flag_bonus = r.equipe.bonus;
            e.is_auto = false;
            const auto &a = r.eleve.association;
            e.association = {a.numec, a.sigle, a.ville, a.nom};
            // The team's bonus and the jury's are passed as functions, so each is read only if
            // getBonusValue asks for it.
            equipe->bonus = getBonusValue(
                kind, e.flag_bonus, false, [&] { return getBonusEquipe(structure, championnat, e.id).valeur; },
                [] { return igCurrentChampionnat.getParamValeurBonusJuryEquipe(); });
            // The running total starts from the bonus, the same state that clearMembres returns
            // to.
            equipe->total = equipe->bonus;
            completeEquipe(recherche, std::move(equipe), inscriptions, feedback, ++n, int(formees.size()));
        }
    }
    if (bAutoToutes || bAutoSansEquipe) {
        int compteur = 1;
        for (const QString &numec : listeAssociations.strings()) {
            const int type = getChampionnatAssociation(numec);
            // Each string is one series of searches. CJ has a single one without category, a BM
            // criterium two and a BM championnat four; another type leaves the list empty and gets
            // no automatic team.
            QStringList series;
            if (bCJ)
                series << QString();
            else if (type == CHAMPIONNAT_ASSOCIATION_SOUS_CHAMPIONNAT_BM_CRITERIUM)
                series << QStringLiteral("BF BG") << QStringLiteral("MF MG");
            else if (type == CHAMPIONNAT_ASSOCIATION_SOUS_CHAMPIONNAT_BM_CHAMPIONNAT)
                series << QStringLiteral("BF") << QStringLiteral("BG") << QStringLiteral("MF") << QStringLiteral("MG");
            for (const QString &categorie : series) {
                // Searches until an attempt fails. The counter is not reset and also moves on
                // after a failure: if _A1 and _A2 succeed and the third fails, the next series
                // starts at _A4.
                for (bool suite = true; suite; ++compteur) {
                    auto equipe = std::make_unique<TRgAthlePleinAirResultatEquipe>();
                    auto &e = equipe->equipe;
                    e.id = e.tessor_id = -9999;
                    e.nom = QStringLiteral("EQUIPE_AUTO_%1").arg(compteur);
                    e.is_auto = true;
                    // Set first, because fillAssociation matches on this number. The final name is
                    // built afterwards, once the sigle is known.
                    equipe->association.numec = numec;
                    fillAssociation(*equipe, inscriptions);
                    e.nom = equipe->association.sigle + QStringLiteral("_A%1").arg(compteur);
                    equipe->type_sous_championnat = {type, categorie};
                    suite = completeEquipe(recherche, std::move(equipe), inscriptions, feedback, 0, 0);
                }
            }
        }
    }
    // Formed and automatic teams are all filed by now, so the place keys no longer move.
    for (const auto &s : equipes.sous_championnats)
        s->calculatePlaces();
}

void registerAthlePleinAirResultatsRules(TSportHooks &hooks)
{
    hooks.participants.resultatsAssociation.set(
        {cs_AthlePleinAir_BM, cs_AthlePleinAir_CJ}, [](TInscriptions &inscriptions, const QString &sAssociationNumec,
                                                       bool bCalculEquipe, recParticipantsResultatsFeedback &f) {
            // Declared outside the inner block because the search held by resultats is given its
            // address, so it must outlive resultats.
            TRgAthlePleinAirResultatsFeedback feedback;
            {
                // The block ends the life of resultats, which restores the entries before the
                // messages are handed over.
                TRgAthlePleinAirResultats resultats;
                resultats.calculateResultatsForAssociation(inscriptions, sAssociationNumec, &feedback, bCalculEquipe);
            }
            f.current << feedback.slCurrent;
            f.success << feedback.slSuccess;
            f.errors << feedback.slError;
            f.warnings << feedback.slWarning;
            f.prefixe = ATHLE_PLEIN_AIR_FEEDBACK_PREFIX;
        });
}
