/*
 * Deals the runners of the individual races into teams, adds up the places of each team's first
 * members and ranks the teams race by race. A TBuilder serves for one build: it sorts the runners
 * by place, forms the teams in that order, moves the complete ones to the result in rank order,
 * then adds the runners who have not arrived and the formed teams left unranked. The steps depend
 * on each other through the team written into each finisher and through the set of formed teams
 * still waiting for a rank, so their order matters.
 */
#include "sports/cross/rules/uFinishersEquipes.h"

#include "core/uDebugLog.h"
#include "sports/cross/rules/uCrossInscription.h"
#include "sports/cross/rules/uFinishers.h"

#include <QHash>
#include <QSet>

#include <algorithm>

namespace {

// The entry itself has a state or an arrival.
bool entreeCorrecte(const TFinisher &f)
{
    // Reads the entry, whereas joint() reads the finisher's own values; both agree as long as
    // changes go through setArrivee().
    const auto &c = crossOf(*f.data.inscription);
    return c.etat != 0 || !c.date_heure_arrivee.isNull();
}

QString equipeKey(int nCompetitionId, int nEquipeId)
{
    return QString::number(nCompetitionId) + QLatin1Char('|') + QString::number(nEquipeId);
}

QString associationKey(int nCompetitionId, const QString &sAssociation)
{
    return QString::number(nCompetitionId) + QLatin1Char('|') + sAssociation;
}

QString associationEquipeKey(int nCompetitionId, const QString &sAssociation, int nEquipeId)
{
    return associationKey(nCompetitionId, sAssociation) + QLatin1Char('|') + QString::number(nEquipeId);
}

class TBuilder {
public:
    TBuilder(const QString &sType, int nNbParEquipe, int nNbPourCalcul)
        : auto_(sType == CROSS_EQUIPE_AUTO), formee(sType == CROSS_EQUIPE_FORMEE),
          formeeEtAuto(sType == CROSS_EQUIPE_FORMEE_ET_AUTO), taille(nNbParEquipe > 0 ? nNbParEquipe : 5),
          compte(nNbPourCalcul > 0 ? nNbPourCalcul : 4)
    {
    }

    void build(TFinishers &finishers, TFinishersEquipes &out)
    {
        std::vector<TFinisher *> coureurs;
        coureurs.reserve(size_t(finishers.count()));
        for (const auto &f : finishers.list)
            if (!f->data.inscription->competition.is_relais)
                coureurs.push_back(f.get());
        // Comes before the sort, so that a team is represented by its first runner in list order,
        // and before forme(), which writes team numbers into the finishers.
        recordFormees(coureurs);
        trie(coureurs);
        forme(coureurs);
        // Has to follow forme(): only then is it known which runners hold an automatic team
        // number.
        indexeParEquipe(coureurs);
        // Has to precede the two steps below: the first completes the ranked teams, the second
        // lists the formed teams that received no rank.
        classe(out);
        ajouteNonArrives(out);
        ajouteNonPartantes(out);
        if (isDebugLogActive())
            trace(out);
    }

private:
    const bool auto_, formee, formeeEtAuto;
    const int taille, compte;
    int compteur = 1;
    // The hash tables below hold plain pointers to these teams. They stay valid when the vector
    // grows or a team moves out, since only the unique_ptr moves and not the team.
    std::vector<std::unique_ptr<TFinisherEquipe>> faites; // in the order made; the ranked move out
    // formed teams seen, in the order met, with their first runner
    std::vector<std::pair<QString, TFinisher *>> vues;
    QSet<QString> vuesKeys;
    // formed teams only: an automatic team is never taken for a formed one of the same number
    QHash<QString, TFinisherEquipe *> parEquipe;            // competition|team
    QHash<QString, TFinisherEquipe *> parAssociationEquipe; // competition|association|team
    struct TAvecPlace {
        std::vector<TFinisherEquipe *> equipes;
        size_t premiere = 0; // teams only fill up: those before are full
    };
    QHash<QString, TAvecPlace> parAssociation;              // competition|association, every team
    QSet<const TFinisher *> automatiques;                   // runners given an automatic team
    QHash<QString, std::vector<TFinisher *>> membresEquipe; // competition|team of the entry, in runner order

    static int equipeId(const TFinisher &f) { return f.data.equipe.id; }

    void recordFormees(const std::vector<TFinisher *> &coureurs)
    {
        // Purely automatic teams ignore the team of the entry, so nothing is recorded and
        // non_partantes stays empty.
        if (auto_)
            return;
        for (TFinisher *f : coureurs) {
            const rInscription &e = *f->data.inscription;
            if (f->data.equipe.id <= 0)
                continue;
            const QString key = equipeKey(e.competition.id, f->data.equipe.id);
            if (!vuesKeys.contains(key)) {
                vuesKeys.insert(key);
                vues.emplace_back(key, f);
            }
        }
    }

    // Runners without state first, by place.
    static void trie(std::vector<TFinisher *> &coureurs)
    {
        // forme() counts the first runners it meets, so this order decides who scores. Equal
        // places are settled by student number, which keeps the teams the same whatever the order
        // of the entries.
        std::stable_sort(coureurs.begin(), coureurs.end(), [](const TFinisher *a, const TFinisher *b) {
            const rInscription &x = *a->data.inscription;
            const rInscription &y = *b->data.inscription;
            if (x.competition.id != y.competition.id)
                return x.competition.id < y.competition.id;
            if (crossOf(x).etat != crossOf(y).etat)
                return crossOf(x).etat < crossOf(y).etat;
            if (crossOf(x).rang != crossOf(y).rang)
                return crossOf(x).rang < crossOf(y).rang;
            return x.eleve.numec_eleve < y.eleve.numec_eleve;
        });
    }

    // Gives the association's earliest team with room, or null when all are full or none exists.
    TFinisherEquipe *premiereAvecPlace(int nCompetitionId, const QString &sAssociation)
    {
        auto it = parAssociation.find(associationKey(nCompetitionId, sAssociation));
        if (it == parAssociation.end())
            return nullptr;
        TAvecPlace &p = *it;
        // The position is kept from call to call, so full teams are not looked at again. With a
        // size of 5 and teams of 5 and 3 members it moves from 0 to 1 and gives the second team.
        while (p.premiere < p.equipes.size() && p.equipes[p.premiere]->membres() >= taille)
            ++p.premiere;
        return p.premiere < p.equipes.size() ? p.equipes[p.premiere] : nullptr;
    }

    // The number replaces the team held by the finisher, not the one in the entry. In a later
    // build with formed teams it would read as a formed team, so the finishers are to be reloaded
    // before that.
    void prendEquipe(TFinisher &f, const TFinisherEquipe &t)
    {
        f.data.equipe.id = t.identifiant;
        f.data.equipe.nom = t.nom;
        if (t.automatique())
            automatiques.insert(&f);
    }

    static std::unique_ptr<TFinisherEquipe> nouvelle(const TFinisher &f, bool bFormee, int nNumero)
    {
        const rInscription &e = *f.data.inscription;
        auto t = std::make_unique<TFinisherEquipe>();
        if (bFormee) {
            t->identifiant = f.data.equipe.id;
            t->nom = f.data.equipe.nom;
            t->tessor_identifiant = e.equipe.tessor_id;
        } else {
            t->identifiant = nNumero;
            // The association's sigle and the number make the name: "ABC" and 2 give "ABC_A2".
            t->nom = e.eleve.association.sigle + QStringLiteral("_A") + QString::number(nNumero);
            t->tessor_identifiant = -9999;
        }
        t->etablissement.numec = e.eleve.etablissement.numec;
        t->etablissement.nom = e.eleve.etablissement.nom;
        t->association = e.eleve.association;
        t->competition.id = e.competition.id;
        t->competition.libelle = e.competition.libelle;
        return t;
    }

    // A new team of the runner, numbered by the counter (formed or automatic).
    TFinisherEquipe &faite(const TFinisher &f, bool bFormee)
    {
        // One counter serves the whole build, across races, associations and formed teams, so
        // automatic numbers can have gaps: after one formed team the first automatic one is number
        // 2.
        faites.push_back(nouvelle(f, bFormee, compteur++));
        TFinisherEquipe &t = *faites.back();
        parAssociation[associationKey(t.competition.id, t.association.numec)].equipes.push_back(&t);
        if (!t.automatique()) {
            const QString k = equipeKey(t.competition.id, t.identifiant);
            if (!parEquipe.contains(k))
                parEquipe.insert(k, &t);
            // The association is part of this key because, with formed and automatic teams
            // together, the same team number in two associations makes two teams. With formed
            // teams alone, parEquipe joins them into one.
            const QString ka = associationEquipeKey(t.competition.id, t.association.numec, t.identifiant);
            if (!parAssociationEquipe.contains(ka))
                parAssociationEquipe.insert(ka, &t);
        }
        return t;
    }

    // A runner with a state or without arrival counts in no team's points:
    // it is kept out of calculation in its own formed team, else left out.
    void joint(TFinisher &f, TFinisherEquipe &t) const
    {
        const rFinisherCross &c = f.data.cross;
        const bool sansPerf = c.etat != 0 || c.date_heure_arrivee.isNull();
        // Leaving here adds no member, so the team keeps its free place and the runner stays
        // unmarked.
        if (sansPerf && (auto_ || f.data.equipe.id <= 0))
            return;
        f.data.is_membre_equipe_finale = true;
        auto m = std::make_unique<TFinisherEquipeParticipant>();
        m->finisher = &f;
        m->etat = crossOf(*f.data.inscription).etat;
        m->points = c.rang;
        m->rang = c.rang;
        if (sansPerf) {
            m->etat = c.etat;
            t.participants.hors_calcul.push_back(std::move(m));
        } else if (int(t.participants.calcul.size()) < compte) {
            // Runners come by rising place, so these are the team's best. With 4 counted, places
            // 3, 8, 15, 21 and 30 give 47 points and a last counted place of 21.
            t.points += c.rang;
            t.points_dernier_membre = c.rang;
            t.participants.calcul.push_back(std::move(m));
        } else {
            // Beyond the counted number the member keeps its place for display but brings no
            // points: the fifth runner above stays in the team with 0.
            m->points = 0;
            t.participants.hors_calcul.push_back(std::move(m));
        }
    }

    void forme(const std::vector<TFinisher *> &coureurs)
    {
        for (TFinisher *f : coureurs) {
            // Neither state nor arrival: the runner takes no place in a team now. If it has a
            // formed team, it is added after the ranking.
            if (!entreeCorrecte(*f))
                continue;
            const rInscription &e = *f->data.inscription;
            const int equipe = f->data.equipe.id;
            const bool avecEquipe = equipe > 0;
            if (formee && !avecEquipe)
                continue;
            const int competition = e.competition.id;
            const QString association = e.eleve.association.numec;
            if (auto_ || (formeeEtAuto && !avecEquipe)) {
                // With formed and automatic teams together this can also be a formed team of the
                // association that has room, since parAssociation lists both kinds.
                if (TFinisherEquipe *t = premiereAvecPlace(competition, association)) {
                    joint(*f, *t);
                    prendEquipe(*f, *t);
                    continue;
                }
                TFinisherEquipe &t = faite(*f, false);
                prendEquipe(*f, t);
                joint(*f, t);
                continue;
            }
            TFinisherEquipe *t =
                formee ? parEquipe.value(equipeKey(competition, equipe))
                       : parAssociationEquipe.value(associationEquipeKey(competition, association, equipe));
            if (t) {
                // A runner whose formed team is full joins no other team: with a size of 5 the
                // sixth is left out and stays unmarked.
                if (t->membres() < taille)
                    joint(*f, *t);
                continue;
            }
            joint(*f, faite(*f, true));
        }
    }

    // The runners of each entry team after forming (an automatic team given aside).
    void indexeParEquipe(const std::vector<TFinisher *> &coureurs)
    {
        for (TFinisher *f : coureurs) {
            const rInscription &e = *f->data.inscription;
            // Automatic team 2 and formed team 2 may exist in the same race; without this test the
            // runners of the first would be listed in the second. A runner without a team who was
            // given a formed one does belong here.
            if (f->data.equipe.id > 0 && !automatiques.contains(f))
                membresEquipe[equipeKey(e.competition.id, f->data.equipe.id)].push_back(f);
        }
    }

    void classe(TFinishersEquipes &out)
    {
        // teams are made race after race: a race's order among the others is that of its first team
        QHash<int, int> ordreCompetition;
        std::vector<size_t> classees;
        for (size_t i = 0; i < faites.size(); ++i) {
            const TFinisherEquipe &t = *faites[i];
            // An incomplete team gets no rank, as its sum would cover fewer places than the
            // others'. A formed one comes back in non_partantes; an automatic one disappears with
            // the builder.
            if (int(t.participants.calcul.size()) < compte)
                continue;
            // The size is read before the insertion, so races are numbered 0, 1, 2 as they are
            // met.
            if (!ordreCompetition.contains(t.competition.id))
                ordreCompetition.insert(t.competition.id, int(ordreCompetition.size()));
            classees.push_back(i);
        }
        std::stable_sort(classees.begin(), classees.end(), [&](size_t i, size_t j) {
            const TFinisherEquipe &a = *faites[i], &b = *faites[j];
            const int ca = ordreCompetition.value(a.competition.id), cb = ordreCompetition.value(b.competition.id);
            if (ca != cb)
                return ca < cb;
            // On equal points the better last counted place wins: 40 points with a last place of
            // 15 go ahead of 40 with 18. If that is equal too, the team made first stays ahead and
            // the ranks still differ.
            if (a.points != b.points)
                return a.points < b.points;
            return a.points_dernier_membre < b.points_dernier_membre;
        });
        out.equipes.reserve(classees.size());
        int rang = 0;
        for (size_t i : classees) {
            TFinisherEquipe &t = *faites[i];
            // Compares with the team last moved out, so it must run before this one is added. The
            // rank starts again at 1 when the race changes.
            rang = (!out.equipes.empty() && out.equipes.back()->competition.id == t.competition.id) ? rang + 1 : 1;
            t.rang = rang;
            // A key taken out here marks the formed team as ranked; those that remain feed
            // ajouteNonPartantes().
            if (!t.automatique())
                vuesKeys.remove(equipeKey(t.competition.id, t.identifiant));
            // Leaves a null pointer in faites, which therefore must not be read after this step.
            out.equipes.push_back(std::move(faites[i]));
        }
    }

    void ajouteNonArrives(TFinishersEquipes &out)
    {
        for (const auto &t : out.equipes) {
            // The entry teams indexed by number are formed ones, so an automatic team of the same
            // number must not receive their runners.
            if (t->automatique())
                continue;
            // Runners with a state or an arrival were handled in forme(), and this test keeps them
            // from being added twice. The team size is not applied, so a ranked team may end up
            // with more members than it.
            for (TFinisher *f : membresEquipe.value(equipeKey(t->competition.id, t->identifiant)))
                if (!entreeCorrecte(*f))
                    joint(*f, *t);
        }
    }

    void ajouteNonPartantes(TFinishersEquipes &out)
    {
        for (const auto &[key, f] : vues) {
            if (!vuesKeys.contains(key))
                continue;
            // A new team is built from all the runners of the entry team, in place of the
            // incomplete one forme() may have made. The 0 is not used, since a formed team keeps
            // its own number; its rank stays 0.
            auto t = nouvelle(*f, true, 0);
            // Runners who arrived still add to the points, up to the counted number, so an
            // unranked team can show a partial sum.
            for (TFinisher *m : membresEquipe.value(key))
                joint(*m, *t);
            out.non_partantes.push_back(std::move(t));
        }
    }

    static void trace(const TFinishersEquipes &out)
    {
        for (const auto &t : out.equipes) {
            addDebugMemoLog(QString(38, QLatin1Char('-')));
            addDebugMemoLog(t->nom);
            for (const auto *l : {&t->participants.calcul, &t->participants.hors_calcul})
                for (const auto &m : *l)
                    addDebugMemoLog(m->inscription().eleve.nom);
        }
    }
};

} // namespace

// The finisher must be set and still exist: a reload or a removal in the finishers leaves this
// pointer invalid.
const rInscription &TFinisherEquipeParticipant::inscription() const
{
    return *finisher->data.inscription;
}

// Teams are added to both lists without emptying them, so a new ranking starts from a new object.
void TFinishersEquipes::initWith(TFinishers &finishers, const QString &sTypeEquipe, int nNbParEquipe, int nNbPourCalcul)
{
    // The builder lives for this line only; the teams it has not moved into the result are
    // destroyed with it.
    TBuilder(sTypeEquipe, nNbParEquipe, nNbPourCalcul).build(finishers, *this);
}
