/*
 * Tells whether a racket day can be ranked by walking its stages in playing order: pools,
 * pre-round, draw. Each stage check fills a recRaquettesClassementAttente, and an empty reason
 * means that stage is done. A stage can block in two ways: its setup is missing, which gives a
 * reason with no match, or matches are left, which gives a reason with the matches listed.
 * raquettesClassementAttente relies on that difference to decide whether to look at later stages,
 * then merges the counts into one sentence. The text methods turn the result into messages for the
 * user.
 */
#include "sports/racket/rules/rgRaquettesClassementFinal.h"

#include "sports/racket/rules/rgRaquettesMatchs.h"
#include "sports/racket/rules/rgRaquettesPoules.h"
#include "sports/racket/rules/rgRaquettesTableau.h"
#include "sports/racket/rules/uInscriptionsExpertRaquettes.h"
#include "sports/racket/rules/uRaquettesInscription.h"

#include <algorithm>
#include <functional>
#include <utility>
#include <vector>

QString recRaquettesClassementAttente::texte(const QString &sTitre) const
{
    QString t = (sTitre.isEmpty() ? QStringLiteral("Pas encore de classement final pour cette journée") : sTitre) +
                QStringLiteral(" : ") + raison;
    // With no match to list, as when a stage is not set up, the reason is the whole message and
    // ends with a full stop.
    if (matchs.isEmpty())
        return t + QLatin1Char('.');
    return t + QStringLiteral(" :\r\n  ") + matchs.join(QStringLiteral("\r\n  "));
}

QString recRaquettesClassementAttente::resume() const
{
    // Gives, for instance, "2 matchs des poules restent à jouer (Poule 1 - M2, Poule 2 - M3)".
    return numeros.isEmpty() ? raison : raison + QStringLiteral(" (") + numeros.join(QStringLiteral(", ")) + u')';
}

QString recRaquettesClassementAttente::refus(const QString &sAction) const
{
    return texte(sAction) + QStringLiteral("\r\nRien n'a été enregistré.");
}

namespace {

// The matches left of each stage: "1 match du pré-tour et 15 matchs du tableau restent à jouer".
QString restent(const QVector<std::pair<int, QString>> &etapes)
{
    QStringList parties;
    int total = 0;
    for (const auto &[n, etape] : etapes) {
        parties << (n == 1 ? QStringLiteral("1 match %1").arg(etape)
                           : QStringLiteral("%1 matchs %2").arg(n).arg(etape));
        total += n;
    }
    // A lone part is joined as it is; otherwise the last one is set apart by "et", so three parts
    // read "a, b et c".
    const QString liste = parties.size() <= 1 ? parties.join(QString())
                                              : parties.mid(0, parties.size() - 1).join(QStringLiteral(", ")) +
                                                    QStringLiteral(" et ") + parties.last();
    // The verb agrees with the sum, not with the number of stages: one match in each of two stages
    // gives a total of 2 and the plural.
    return liste + (total == 1 ? QStringLiteral(" reste à jouer") : QStringLiteral(" restent à jouer"));
}

QString restent(int n, const QString &etape)
{
    return restent({{n, etape}});
}

// Adds one match to both lists together, so that numeros and matchs stay parallel, entry for
// entry.
void attendreMatch(recRaquettesClassementAttente &a, const QString &numero, const QString &cote1, const QString &cote2,
                   const QString &niveau = QString())
{
    a.numeros << numero;
    a.matchs << numero + (niveau.isEmpty() ? QString() : QStringLiteral(" (") + niveau + u')') + QStringLiteral(" : ") +
                    cote1 + QStringLiteral(" - ") + cote2;
}

// The pools: all distributed, their matches generated and each decided.
void attentePoules(recRaquettesClassementAttente &a, TInscriptionsExpertRaquettes &tree,
                   TInscriptionsExpertJournee &journee, TRaquettesJourneeManager &manager)
{
    // The checks go from the earliest missing step to the latest, and each returns at once: the
    // reason names the first thing to do, and matchs stays empty.
    if (!tree.completePoules(journee.data.competition, journee.data.epreuve, journee.data.numero)) {
        a.raison = QStringLiteral("des participants n'ont pas de poule (fenêtre « Poules : Répartitions »)");
        return;
    }
    // The pools are read again before they are inspected, so the checks below see what the entries
    // now hold.
    manager.lirePoules(tree, journee);
    bool sansMatch = manager.poules.empty();
    // Only pools numbered above 0 need matches; a single one without any is enough to block the
    // stage.
    for (const auto &p : manager.poules)
        sansMatch = sansMatch || (p->numero > 0 && p->matchs.empty());
    if (sansMatch) {
        a.raison = QStringLiteral("les rencontres des poules ne sont pas générées (fenêtre « Poules : Rencontres »)");
        return;
    }
    // The descriptions go into a.matchs and the numbers are returned. With nothing left, the
    // reason stays empty and the stage counts as done.
    a.numeros = manager.matchsPoulesRestants(&a.matchs);
    if (!a.matchs.isEmpty())
        a.raison = restent(int(a.matchs.size()), QStringLiteral("des poules"));
}

// The pre-round of a day that plays one: computed, its matches generated and each won.
void attentePreTour(recRaquettesClassementAttente &a, TInscriptionsExpertRaquettes &tree,
                    TInscriptionsExpertJournee &journee, TRaquettesJourneeManager &manager, bool bEquipe)
{
    // A day without a pre-round leaves the reason empty, which the caller reads as a finished
    // stage.
    if (manager.getPreTourConfig(tree, journee).nb_joueurs_pretour <= 0)
        return;
    const QVector<TInscription *> participants = TRaquettesJourneeManager::participantsJournee(journee);
    // One participant with a seed above 0 is enough for the pre-round to count as computed.
    if (std::none_of(participants.cbegin(), participants.cend(),
                     [](const TInscription *i) { return raquettesOf(i->data).pre_tour.indice > 0; })) {
        a.raison = QStringLiteral("le pré-tour n'est pas calculé (fenêtre « Pré-tour : Répartitions »)");
        return;
    }
    const auto matchs = TRaquettesJourneeManager::matchsPreTour(journee);
    if (matchs.isEmpty()) {
        a.raison =
            QStringLiteral("les rencontres du pré-tour ne sont pas générées (fenêtre « Pré-tour : Rencontres »)");
        return;
    }
    // A side may be null in the pairs, so it gets a placeholder name here.
    const auto nom = [&](const TInscription *i) {
        if (!i)
            return QStringLiteral("Aucun participant");
        return bEquipe ? i->data.equipe.nom : i->data.eleve.nom + QLatin1Char(' ') + i->data.eleve.prenom;
    };
    for (auto it = matchs.cbegin(); it != matchs.cend(); ++it) {
        const auto [p1, p2] = *it;
        // A pair with a side missing counts as still to play. The null tests must come first,
        // since the winner is worked out from the sets of both sides.
        if (!p1 || !p2 ||
            vainqueurMatch(raquettesOf(p1->data).pre_tour.match.sets, raquettesOf(p2->data).pre_tour.match.sets,
                           manager.regle) == 0)
            attendreMatch(a, QStringLiteral("Pré-tour - M%1").arg(it.key()), nom(p1), nom(p2));
    }
    if (!a.matchs.isEmpty())
        a.raison = restent(int(a.matchs.size()), QStringLiteral("du pré-tour"));
}

// The draw: its positions computed and every match to play won.
void attenteTableau(recRaquettesClassementAttente &a, TInscriptionsExpertRaquettes &tree,
                    TInscriptionsExpertJournee &journee, bool bEquipe)
{
    const QVector<TInscription *> participants = TRaquettesJourneeManager::participantsJournee(journee);
    // As for the pre-round, one computed position above 0 is enough to go on to the matches
    // themselves.
    if (std::none_of(participants.cbegin(), participants.cend(),
                     [](const TInscription *i) { return raquettesOf(i->data).tableau.indice.calcule > 0; })) {
        a.raison = QStringLiteral("les positions du tableau ne sont pas calculées (fenêtre « Tableaux : "
                                  "Répartitions »)");
        return;
    }
    // The draw is built afresh from the entries for this check, and is freed on return.
    const std::unique_ptr<TRgRaquetteTableau_Base> tableau =
        TRaquettesJourneeManager::nouveauTableau(tree, journee, nullptr);
    if (!tableau) {
        a.raison = QStringLiteral("aucun tableau n'existe pour le mode et la taille de tableau de cette épreuve "
                                  "(fenêtre « Configuration championnat... »)");
        return;
    }
    const auto nom = [&](const QString &id) {
        return bEquipe ? journee.getDescriptionEquipe(id) : journee.getDescriptionEleve(id, false);
    };
    // The sides are asked of the draw by match number, 1 then 2; nom is handed over so that it can
    // turn an identifier into a team or player name.
    for (int n : tableau->matchsRestants(&journee))
        attendreMatch(a, QStringLiteral("M%1").arg(n), tableau->coteTexte(n, 1, nom), tableau->coteTexte(n, 2, nom),
                      tableau->getNiveauxToStr(tableau->match(n).niveau));
    if (!a.matchs.isEmpty())
        a.raison = restent(int(a.matchs.size()), QStringLiteral("du tableau"));
}

// The day's manager; null, and the reason set, when nobody is entered for the day.
TRaquettesJourneeManager *raquettesAttenteManager(recRaquettesClassementAttente &a, TInscriptionsExpertRaquettes &tree,
                                                  TInscriptionsExpertJournee &journee)
{
    TRaquettesJourneeManager *manager = tree.journeeManager(journee);
    // The null test comes first, and an empty day is refused here so that the stage checks can
    // count on having participants.
    if (!manager || TRaquettesJourneeManager::participantsJournee(journee).isEmpty()) {
        a.raison = QStringLiteral("aucun participant n'est inscrit à cette journée");
        return nullptr;
    }
    return manager;
}

} // namespace

recRaquettesClassementAttente raquettesPoulesAttente(TInscriptionsExpertRaquettes &tree,
                                                     TInscriptionsExpertJournee &journee)
{
    recRaquettesClassementAttente a;
    TRaquettesJourneeManager *manager = raquettesAttenteManager(a, tree, journee);
    if (!manager)
        return a;
    attentePoules(a, tree, journee, *manager);
    return a;
}

recRaquettesClassementAttente raquettesClassementAttente(TInscriptionsExpertRaquettes &tree,
                                                         TInscriptionsExpertJournee &journee)
{
    recRaquettesClassementAttente a;
    TRaquettesJourneeManager *manager = raquettesAttenteManager(a, tree, journee);
    if (!manager)
        return a;
    const bool equipe = tree.isChampionnatEquipe();
    const bool poules = tree.isJourneeWithPoules(journee);
    // stage by stage: the first one not done says why; once one has matches left, those of the later stages
    // already under way count with them
    QVector<std::pair<int, QString>> restants;
    // Runs one stage on its own result, then merges it into a. Returns true when the later stages
    // may be looked at, that is when this one is done or has only matches left, and false when its
    // setup is missing.
    const auto etape = [&](const std::function<void(recRaquettesClassementAttente &)> &attente, const QString &nom) {
        recRaquettesClassementAttente e;
        attente(e);
        if (e.possible())
            return true;
        // A reason without matches means missing setup. It becomes the day's reason only if no
        // earlier stage has matches left; otherwise those matches are what the user must deal with
        // first.
        if (e.matchs.isEmpty()) {
            if (restants.isEmpty())
                a.raison = e.raison;
            return false;
        }
        // The count is kept by stage for the final sentence, while the matches and numbers are
        // appended in stage order.
        restants.append({int(e.matchs.size()), nom});
        a.matchs << e.matchs;
        a.numeros << e.numeros;
        return true;
    };
    bool suite = true;
    if (poules)
        suite = etape([&](recRaquettesClassementAttente &e) { attentePoules(e, tree, journee, *manager); },
                      QStringLiteral("des poules"));
    // Skipped when the pools lack their setup. The pre-round is looked at only on a day with
    // pools.
    if (suite && tree.hasTableau(journee)) {
        if (poules)
            suite = etape([&](recRaquettesClassementAttente &e) { attentePreTour(e, tree, journee, *manager, equipe); },
                          QStringLiteral("du pré-tour"));
        // The draw is the last stage, so its return value has no use.
        if (suite)
            etape([&](recRaquettesClassementAttente &e) { attenteTableau(e, tree, journee, equipe); },
                  QStringLiteral("du tableau"));
    }
    // Replaces the reason by the counts of every stage collected, so 2 pool matches and 3 draw
    // matches read "2 matchs des poules et 3 matchs du tableau restent à jouer".
    if (!restants.isEmpty())
        a.raison = restent(restants);
    return a;
}
