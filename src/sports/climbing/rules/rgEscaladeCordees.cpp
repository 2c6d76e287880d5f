/*
 * Gathers entries into groups of one competition, event and day, and within them into rope teams
 * of at most two climbers. initWith drives this: getCompetition finds or makes the group,
 * getCordee the team, and addGrimpeur takes the first vacant place or refuses. Groups and teams
 * are looked up by id, while the map keys set the order in which they are walked. The teams hold
 * copies of the entries' data; their other methods derive labels, sort keys and ranking lines from
 * these.
 */
#include "sports/climbing/rules/rgEscaladeCordees.h"

#include "core/uConstantes.h"
#include "model/uInscriptions.h"
#include "rules/uEpreuvesParametres.h"
#include "sports/climbing/rules/uEscaladeInscription.h"

#include <algorithm>

#include <stdexcept>

QString enumModeCordeeToStr(enumModeCordee mode, bool bUpperCase)
{
    QString s;
    switch (mode) {
    case mcp_Bloc:
        s = QStringLiteral("Blocs");
        break;
    case mcp_Voie:
        s = QStringLiteral("Difficultés");
        break;
    case mcp_Vitesse:
        s = QStringLiteral("Vitesse");
        break;
    default:
        throw std::logic_error("NOTE DEVELOPPEUR : mode de cordee non reconnu !!! ");
    }
    return bUpperCase ? s.toUpper() : s;
}

recEscaladeRangPerformance &recEscaladeIdentifiantRang::p(int n)
{
    // n must lie between 1 and 5, which the caller has to ensure as it is not checked: p(3) takes
    // all[2], which is p3.
    recEscaladeRangPerformance *all[] = {&p1, &p2, &p3, &p4, &p5};
    return *all[n - 1];
}

const recEscaladeRangPerformance &recEscaladeIdentifiantRang::p(int n) const
{
    const recEscaladeRangPerformance *all[] = {&p1, &p2, &p3, &p4, &p5};
    return *all[n - 1];
}

// ---- TEscaladeCordee

namespace {

void fillGrimpeur(recEscaladeCordeeGrimpeur &g, const TInscription &inscription)
{
    const rInscription &r = inscription.data;
    g.nom = r.eleve.nom;
    g.prenom = r.eleve.prenom;
    g.numec = r.eleve.numec_eleve;
    g.feminine = inscription.isFeminine();
    g.association = {r.eleve.association.sigle, r.eleve.association.nom, r.eleve.association.ville};
    g.etablissement = {r.eleve.etablissement.numec, r.eleve.etablissement.nom, r.eleve.etablissement.ville};
    // These four numbers lead back from the climber to the entry: the passage orders are written
    // through them.
    g.inscription.compet = r.competition.id;
    g.inscription.epreuve = r.epreuve.id;
    g.inscription.journee = r.journee.numero;
    // This id marks the place as taken, since isCorrectGrimpeur tests nothing else.
    g.inscription.id = r.identifiant;
    g.inscription.dossard = r.common.dossard;
}

QString joined(const QString &a, const QString &b)
{
    return a + QLatin1Char('/') + b;
}

} // namespace

bool TEscaladeCordee::addGrimpeur(const TInscription &inscription)
{
    const rInscription &r = inscription.data;
    // The team keeps the highest qualifie among its entries, in whatever order they are added.
    qualifie = std::max(qualifie, escaladeOf(r).qualifie);
    if (!isCorrectGrimpeur(grimpeurs.g1)) {
        fillGrimpeur(grimpeurs.g1, inscription);
        // The passage orders come from the entry that takes the first place; the second climber's
        // are not compared with them.
        passages.difficulte = escaladeOf(r).passages.difficulte;
        passages.bloc = escaladeOf(r).passages.bloc;
        passages.vitesse = escaladeOf(r).passages.vitesse;
    } else if (!isCorrectGrimpeur(grimpeurs.g2))
        fillGrimpeur(grimpeurs.g2, inscription);
    else
        return false;
    // the climber added last decides them (the entry window writes both alike)
    etat = escaladeOf(r).etat;
    rangs.exaequo_priorite.globale = escaladeOf(r).exaequo_priorite.globale;
    rangs.exaequo_priorite.difficulte = escaladeOf(r).exaequo_priorite.difficulte;
    tessor_id = r.equipe.tessor_id;
    return true;
}

bool TEscaladeCordee::isCorrectGrimpeur(const recEscaladeCordeeGrimpeur &grimpeur)
{
    // A place nobody has filled still holds the empty id its record starts with.
    return grimpeur.inscription.id != EMPTY_INT_ID;
}

QString TEscaladeCordee::getGrimpeurStr(const recEscaladeCordeeGrimpeur &grimpeur, bool bWithDossard)
{
    if (!isCorrectGrimpeur(grimpeur))
        return QStringLiteral("Aucun grimpeur");
    const QString s = grimpeur.nom + QLatin1Char(' ') + grimpeur.prenom;
    // a climber without bib has none to show
    return bWithDossard && grimpeur.inscription.dossard > 0
               ? QString::number(grimpeur.inscription.dossard) + QStringLiteral(" - ") + s
               : s;
}

recEscaladeCordeeAssociation TEscaladeCordee::getAssociation() const
{
    if (!isCorrectGrimpeur(grimpeurs.g1))
        return {};
    recEscaladeCordeeAssociation a = grimpeurs.g1.association;
    const recEscaladeCordeeAssociation &b = grimpeurs.g2.association;
    // Only the sigles decide whether two associations differ. With "AB" and "CD" the sigle becomes
    // "AB/CD", and name and town are joined the same way, even where the towns are equal. A lone
    // climber's association is returned as it is, and without a first climber the three fields are
    // empty.
    if (isCorrectGrimpeur(grimpeurs.g2) && b.sigle != a.sigle)
        a = {joined(a.sigle, b.sigle), joined(a.nom, b.nom), joined(a.ville, b.ville)};
    return a;
}

QString TEscaladeCordee::getAffectationIdentifiant(int nMode, const std::function<int()> &tirage) const
{
    // Padded to 8 digits so that ids compare as text in the order of their numbers: "|00000007"
    // comes before "|00000012", where "|7" would come after "|12".
    const QString sId = QStringLiteral("|%1").arg(id, 8, 10, QLatin1Char('0'));
    if (nMode == EPREUVE_PARAM_AFFECTATION_MODE_ALPHABETIQUE)
        return nom + QLatin1Char('|') + grimpeurs.g1.nom + QLatin1Char(' ') + grimpeurs.g1.prenom + QLatin1Char('|') +
               grimpeurs.g2.nom + QLatin1Char(' ') + grimpeurs.g2.prenom + sId;
    // Four digits for the same reason: a draw of 42 for team 7 gives "0042|00000007", ahead of
    // "0137|00000003". The remainder brings a larger number from the caller's generator back under
    // 9999, so the width stays at four.
    return QStringLiteral("%1").arg(tirage() % 9999, 4, 10, QLatin1Char('0')) + sId;
}

namespace {

// The team's line of a discipline and index, for a const or a changing rope team.
template <class Cordee> auto *ligneRang(Cordee &cordee, enumModeCordee mode, int nIndex)
{
    // For a const team, c is const as well. The double parentheses in the alias below make
    // decltype look at the expression and keep that const; with single ones it would give the
    // member's declared type, and the arrays of pointers would not compile for getRang.
    auto &c = cordee.rangs.cordee;
    using Ligne = std::remove_reference_t<decltype((c.blocs.b1))>;
    // A null with the line's type: the return type is deduced, and a bare nullptr in the last
    // return would conflict with the other returns.
    Ligne *none = nullptr;
    switch (mode) {
    case mcp_Bloc: {
        Ligne *all[] = {&c.blocs.b1, &c.blocs.b2, &c.blocs.b3, &c.blocs.b4, &c.blocs.b5};
        return nIndex >= 1 && nIndex <= 5 ? all[nIndex - 1] : none;
    }
    case mcp_Voie: {
        Ligne *all[] = {&c.voies.v1, &c.voies.v2, &c.voies.v3, &c.voies.v4, &c.voies.v5};
        return nIndex >= 1 && nIndex <= 5 ? all[nIndex - 1] : none;
    }
    case mcp_Vitesse:
        // Speed has two runs where the other disciplines have five lines, so index 3 is already
        // outside.
        return nIndex == 1 ? &c.vitesse.t1 : nIndex == 2 ? &c.vitesse.t2 : none;
    }
    return none;
}

} // namespace

recEscaladeIdentifiantRang *TEscaladeCordee::rangLigne(enumModeCordee mode, int nIndex)
{
    return ligneRang(*this, mode, nIndex);
}

recEscaladeIdentifiantRang TEscaladeCordee::getRang(enumModeCordee mode, int nIndex,
                                                    recEscaladeIdentifiantRang result) const
{
    // The line is returned as a copy, so changing it does not reach the team; rangLigne gives the
    // line itself. For an index without a line, such as run 3 in speed, the caller's own result
    // comes back.
    if (const recEscaladeIdentifiantRang *ligne = ligneRang(*this, mode, nIndex))
        return *ligne;
    return result;
}

bool TEscaladeCordee::isFeminine() const
{
    // Both places must be taken, each by a female climber: a team still waiting for its second
    // climber does not count as feminine.
    return isCorrectGrimpeur(grimpeurs.g1) && grimpeurs.g1.feminine && isCorrectGrimpeur(grimpeurs.g2) &&
           grimpeurs.g2.feminine;
}

// ---- TEscaladeCordees

TEscaladeCordee &TEscaladeCordees::getCordee(const TInscription &inscription)
{
    const recInscriptionEquipe &equipe = inscription.data.equipe;
    // The id alone decides, so an entry with a known id joins that team even if it carries another
    // name. It also means emplace below meets no equal key, as the key ends with an id the map
    // does not hold yet.
    if (TEscaladeCordee *c = getCordeeEx(equipe.id))
        return *c;
    auto c = std::make_unique<TEscaladeCordee>();
    c->id = equipe.id;
    c->nom = equipe.nom;
    return *cordees.emplace(std::make_pair(equipe.nom, equipe.id), std::move(c)).first->second;
}

TEscaladeCordee *TEscaladeCordees::getCordeeEx(int nCordeeId) const
{
    // The key starts with the name, which the caller does not give, hence the walk over all teams.
    for (const auto &[key, c] : cordees)
        if (c->id == nCordeeId)
            return c.get();
    return nullptr;
}

QString TEscaladeCordees::getJourneeIdentifiant() const
{
    return getEpreuveIdentifiant() + QLatin1Char('|') + QString::number(journee.numero);
}

QString TEscaladeCordees::getEpreuveIdentifiant() const
{
    return competition.libelle + QLatin1Char('|') + epreuve.libelle;
}

bool TEscaladeCordees::isSame(int nCompetitionId, int nEpreuveId, int nJourneeNumero) const
{
    return competition.id == nCompetitionId && epreuve.id == nEpreuveId && journee.numero == nJourneeNumero;
}

// ---- TEscaladeCordeesCompetitions

void TEscaladeCordeesCompetitions::initWith(const TInscriptions &inscriptions)
{
    for (int i = 0; i < inscriptions.count(); ++i) {
        const TInscription &inscription = *inscriptions.item(i);
        TEscaladeCordee &cordee = getCompetition(inscription).getCordee(inscription);
        // A refused climber leaves a line in feedbacks and the loop goes on with the next entry;
        // the team keeps the two climbers it had.
        if (!cordee.addGrimpeur(inscription))
            feedbacks.append(QStringLiteral("La cordée « %1 » compte déjà deux grimpeurs : %2 n'y est pas ajouté.")
                                 .arg(cordee.nom, inscription.getEleveDescription()));
    }
}

TEscaladeCordees &TEscaladeCordeesCompetitions::getCompetition(const TInscription &inscription)
{
    const rInscription &r = inscription.data;
    if (TEscaladeCordees *g = getCompetitionEx(r.competition.id, r.epreuve.id, r.journee.numero))
        return *g;
    auto g = std::make_unique<TEscaladeCordees>();
    g->competition = {r.competition.id, r.competition.libelle};
    g->epreuve = {r.epreuve.id, r.epreuve.libelle};
    g->journee = {r.journee.numero, r.journee.debut};
    // The labels come first so that groups are walked by label, and the ids only separate equal
    // ones. Labels "A" and "B", day 1, competition 12 and event 3 give "A|B|1|00000012|00000003".
    const QString key = g->getJourneeIdentifiant() + QStringLiteral("|%1|%2")
                                                         .arg(r.competition.id, 8, 10, QLatin1Char('0'))
                                                         .arg(r.epreuve.id, 8, 10, QLatin1Char('0'));
    return *competitions.emplace(key, std::move(g)).first->second;
}

TEscaladeCordees *TEscaladeCordeesCompetitions::getCompetitionEx(int nCompetitionId, int nEpreuveId,
                                                                 int nJourneeNumero) const
{
    // Compared by ids and day, because the map's key cannot be built without the labels.
    for (const auto &[key, g] : competitions)
        if (g->isSame(nCompetitionId, nEpreuveId, nJourneeNumero))
            return g.get();
    return nullptr;
}

TEscaladeCordee *TEscaladeCordeesCompetitions::getCordeeEx(int nCompetitionId, int nEpreuveId, int nJourneeNumero,
                                                           int nCordeeId) const
{
    const TEscaladeCordees *g = getCompetitionEx(nCompetitionId, nEpreuveId, nJourneeNumero);
    // Null means either that the group does not exist or that it has no team with this id; the
    // caller cannot tell which.
    return g ? g->getCordeeEx(nCordeeId) : nullptr;
}
