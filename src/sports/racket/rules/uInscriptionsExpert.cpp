/*
 * Sorts a flat list of entries into a tree of competitions, events and days, and answers questions
 * about a day's students and teams. The tree owns its nodes and the entry list, while the days
 * hold bare pointers into that list, so no entry may be removed while the tree is in use. Nodes
 * are found or created on the way down, which means that asking for an unknown day adds it.
 * initForCurrentChampionnat comes first, so that nodes get their labels and dates from real
 * entries; setCurrentJournee then selects a day and has its manager made if it lacks one.
 */
#include "sports/racket/rules/uInscriptionsExpert.h"

#include "core/uConstantes.h"
#include "sports/racket/rules/uRaquettesInscription.h"

#include <QSet>

// ---------------------------------------------------------------- day

TInscription *TInscriptionsExpertJournee::getInscription(const QString &sNumecEleve) const
{
    // the entries are filed before any look-up; the size catches a later filing
    if (FIndexTaille != inscriptions.size()) {
        // Only the number of entries is compared, so entries may be appended but not exchanged one
        // for one, which would leave the old index in place. The size starts at -1, so even an
        // empty day passes here once.
        FIndex.clear();
        FIndex.reserve(inscriptions.size());
        // The contains test keeps the student's first entry; insert alone would replace it with
        // the last.
        for (TInscription *i : inscriptions)
            if (!FIndex.contains(i->data.eleve.numec_eleve))
                FIndex.insert(i->data.eleve.numec_eleve, i);
        FIndexTaille = inscriptions.size();
    }
    return FIndex.value(sNumecEleve, nullptr);
}

// EMPTY_INT_ID stands for a student who has no entry in this day.
int TInscriptionsExpertJournee::getInscriptionPoulePriorite(const QString &sNumecEleve) const
{
    const TInscription *i = getInscription(sNumecEleve);
    return i ? raquettesOf(i->data).poule.classement.priorite : EMPTY_INT_ID;
}

QString TInscriptionsExpertJournee::getDescriptionEleve(const QString &sNumec, bool bShort) const
{
    const TInscription *i = getInscription(sNumec);
    if (!i)
        return QStringLiteral("Élève non trouvé ") + sNumec;
    const rEleve &e = i->data.eleve;
    // Without a first name the short form stops at the name, which avoids a trailing space.
    if (bShort && e.prenom.isEmpty())
        return e.nom;
    return e.nom + QLatin1Char(' ') + (bShort ? e.prenom.left(1) : e.prenom);
}

// Any member's student number leads to the team, through that member's entry.
QString TInscriptionsExpertJournee::getDescriptionEquipe(const QString &sNumec) const
{
    const TInscription *i = getInscription(sNumec);
    return i ? i->data.equipe.nom : QStringLiteral("Équipe non trouvée ") + sNumec;
}

QString TInscriptionsExpertJournee::getMembresEquipeByNumec(const QString &sNumec, bool bShort) const
{
    const TInscription *i = getInscription(sNumec);
    return i ? getMembresEquipe(i->data.equipe.id, bShort, false)
             : QStringLiteral("Équipe non trouvée avec numec ") + sNumec;
}

// One name per entry: a student filed twice in the day is listed and counted twice.
QString TInscriptionsExpertJournee::getMembresEquipe(int nEquipeId, bool bShort, bool bNbMembres) const
{
    QStringList noms;
    int filles = 0;
    int garcons = 0;
    for (const TInscription *i : inscriptions) {
        if (i->data.equipe.id != nEquipeId)
            continue;
        const QString &prenom = i->data.eleve.prenom;
        noms << i->data.eleve.nom + QLatin1Char(' ') + (bShort && prenom.size() > 1 ? prenom.left(1) : prenom);
        // Whoever is not feminine is counted among the boys.
        ++(i->isFeminine() ? filles : garcons);
    }
    const QString membres = noms.join(QStringLiteral(", "));
    if (!bNbMembres)
        return membres;
    return QStringLiteral("(%1F-%2G) ").arg(filles).arg(garcons) + membres;
}

// Appends without clearing, so the caller empties the list first if it needs this team alone.
void TInscriptionsExpertJournee::getMembresInscriptionsEquipe(int nEquipeId, QVector<TInscription *> &list) const
{
    for (TInscription *i : inscriptions)
        if (i->data.equipe.id == nEquipeId)
            list.append(i);
}

void TInscriptionsExpertJournee::initIdentifiantsEquipes()
{
    equipes.clear();
    QSet<QString> keys;
    for (TInscription *i : inscriptions) {
        if (i->data.equipe.id <= 0)
            continue;
        // The key joins id and name, so one id met under two names gives two entries. Ids 5, 5, 7
        // and 0 with steady names leave two: the first of 5 and the first of 7.
        const QString key = QString::number(i->data.equipe.id) + i->data.equipe.nom;
        if (keys.contains(key))
            continue;
        keys.insert(key);
        equipes.append(i);
    }
}

void TInscriptionsExpertJournee::initMembresEquipe(int nEquipe)
{
    // Cleared before the test, so an id of 0 or less leaves no members of the previous team
    // behind.
    membres_equipe.clear();
    if (nEquipe > 0)
        getMembresInscriptionsEquipe(nEquipe, membres_equipe);
}

// ---------------------------------------------------------------- event and competition

TInscriptionsExpertJournee *TInscriptionsExpertEpreuve::getJourneeWith(int nNumero, TDateTime dDebut)
{
    // An existing day is returned as it is: dDebut serves only when the day is created.
    for (const auto &j : journees)
        if (j->data.numero == nNumero)
            return j.get();
    auto j = std::make_unique<TInscriptionsExpertJournee>();
    j->data.competition = data.competition;
    j->data.epreuve = data.identifiant;
    j->data.numero = nNumero;
    j->data.date_debut = dDebut;
    journees.push_back(std::move(j));
    // The node lives on the heap, so this pointer stays valid when the vector grows later.
    return journees.back().get();
}

// The label is set by the first call that creates the event; a later call with another label does
// not change it.
TInscriptionsExpertEpreuve *TInscriptionsExpertCompetition::getEpreuveWith(int nEpreuve, const QString &sEpreuve)
{
    for (const auto &e : epreuves)
        if (e->data.identifiant == nEpreuve)
            return e.get();
    auto e = std::make_unique<TInscriptionsExpertEpreuve>();
    e->data.competition = data.identifiant;
    e->data.identifiant = nEpreuve;
    e->data.libelle = sEpreuve;
    epreuves.push_back(std::move(e));
    return epreuves.back().get();
}

// ---------------------------------------------------------------- tree

TInscriptionsExpert::TInscriptionsExpert(std::unique_ptr<TInscriptions> lInscriptions)
    : inscriptions(std::move(lInscriptions)), parametres(std::make_unique<TEpreuvesParametres>())
{
    parametres->initialiseCurrentChampionnat();
}

TInscriptionsExpert::~TInscriptionsExpert() = default;

// To be run once per tree: a second run would append every entry to its day again.
void TInscriptionsExpert::initForCurrentChampionnat()
{
    for (int n = 0; n < inscriptions->count(); ++n) {
        TInscription *i = inscriptions->item(n);
        // A refused entry stays out of the days but remains in the list, where
        // TInscriptionsExpert::getInscription still finds it.
        if (!initForCurrentChampionnatCorrect(*i))
            continue;
        const rInscription &d = i->data;
        getCompetitionWith(d.competition.id, d.competition.libelle)
            ->getEpreuveWith(d.epreuve.id, d.epreuve.libelle)
            ->getJourneeWith(d.journee.numero, d.journee.debut)
            ->inscriptions.append(i);
    }
    // Comes after the loop so that each manager is made for a day whose entries are all filed.
    initAllManagers();
}

// Accepts everything by default; a derived tree overrides it to leave entries out.
bool TInscriptionsExpert::initForCurrentChampionnatCorrect(const TInscription &) const
{
    return true;
}

void TInscriptionsExpert::initJourneeManager(TInscriptionsExpertJournee &) {}

void TInscriptionsExpert::initAllManagers()
{
    // journees() returns its own vector of pointers, so a day added by the hook would not disturb
    // this loop, nor be visited by it.
    for (TInscriptionsExpertJournee *j : journees())
        initJourneeManager(*j);
}

TInscriptionsExpertCompetition *TInscriptionsExpert::getCompetitionWith(int nCompetition, const QString &sCompetition)
{
    for (const auto &c : competitions)
        if (c->data.identifiant == nCompetition)
            return c.get();
    auto c = std::make_unique<TInscriptionsExpertCompetition>();
    c->data.identifiant = nCompetition;
    c->data.libelle = sCompetition;
    competitions.push_back(std::move(c));
    return competitions.back().get();
}

// Never returns null: missing nodes are created with empty labels and a start date of 0.
TInscriptionsExpertJournee *TInscriptionsExpert::getJournee(int nCompetition, int nEpreuve, int nJournee)
{
    return getCompetitionWith(nCompetition, QString())
        ->getEpreuveWith(nEpreuve, QString())
        ->getJourneeWith(nJournee, 0);
}

void TInscriptionsExpert::setCurrentJournee(int nCompetition, int nEpreuve, int nJournee)
{
    current_journee = getJournee(nCompetition, nEpreuve, nJournee);
    // A day created by the look-up above was not there when initAllManagers ran, so its manager is
    // made here.
    if (!current_journee->manager)
        initJourneeManager(*current_journee);
}

recEpreuvesParametresCompetitionValues TInscriptionsExpert::getParametres(int nCompetition, int nEpreuve)
{
    return parametres->getParametres(nCompetition, nEpreuve);
}

// Scans the flat list instead of the tree, so it creates no node and returns null when nothing
// matches all four values.
TInscription *TInscriptionsExpert::getInscription(const QString &sNumec, int nCompetition, int nEpreuve,
                                                  int nJournee) const
{
    for (int n = 0; n < inscriptions->count(); ++n) {
        TInscription *i = inscriptions->item(n);
        if (i->data.eleve.numec_eleve == sNumec && i->data.competition.id == nCompetition &&
            i->data.epreuve.id == nEpreuve && i->data.journee.numero == nJournee)
            return i;
    }
    return nullptr;
}

QString TInscriptionsExpert::getCompetitionEpreuveJourneeStr(int nCompetition, int nEpreuve, int nJournee)
{
    TInscriptionsExpertCompetition *c = getCompetitionWith(nCompetition, QString());
    TInscriptionsExpertEpreuve *e = c->getEpreuveWith(nEpreuve, QString());
    const TInscriptionsExpertJournee *j = e->getJourneeWith(nJournee, 0);
    return c->data.libelle + QStringLiteral(", ") + e->data.libelle + QStringLiteral(", ") +
           j->data.date_debut.toDate().toString(QStringLiteral("dd/MM/yyyy"));
}

QVector<TInscriptionsExpertJournee *> TInscriptionsExpert::journees() const
{
    // Parents come before their next sibling, each level in order of creation, which follows the
    // entry list after the filing.
    QVector<TInscriptionsExpertJournee *> all;
    for (const auto &c : competitions)
        for (const auto &e : c->epreuves)
            for (const auto &j : e->journees)
                all.append(j.get());
    return all;
}
