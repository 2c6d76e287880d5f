/*
 * Records typed racket results together with what they upset further on: pre-round seeds, draw
 * positions and draw matches whose sides change. preparer must run first: it tries the results on
 * the entries in memory, notes the consequences in the F lists and puts the entries back. The
 * caller then shows the questions built from those lists and passes on the answer about the seeds.
 * Last, ecrire stores everything in one batch and changes the entries in memory only after the
 * commit. enregistrerMatchsRaquettes chains these steps.
 */
#include "sports/racket/rules/rgRaquettesCorrection.h"

#include "core/DataModSGBD.h"
#include "core/aCommon.h"
#include "core/aResultats.h"
#include "core/uDebugLog.h"
#include "core/uDialogService.h"
#include "sports/racket/rules/rgRaquettesClassementFinal.h"
#include "sports/racket/rules/rgRaquettesMatchs.h"
#include "sports/racket/rules/rgRaquettesPoules.h"
#include "sports/racket/rules/rgRaquettesTableau.h"
#include "sports/racket/rules/uInscriptionsExpertRaquettes.h"
#include "sports/racket/rules/uRaquettesInscription.h"
#include "sports/racket/rules/uRaquettesResultatCodes.h"

#include <QScopeGuard>
#include <QSet>

#include <algorithm>
#include <utility>

namespace {

// The draw's result codes are tested as two ranges, because matches 11 to 15 have bounds of their
// own.
bool isCodeTableau(int nCode)
{
    return (nCode >= TYPE_RESULTAT_RAQUETTES_TABLEAU_MATCH_MIN && nCode <= TYPE_RESULTAT_RAQUETTES_TABLEAU_MATCH_MAX) ||
           (nCode >= TYPE_RESULTAT_RAQUETTES_TABLEAU_MATCH_11 && nCode <= TYPE_RESULTAT_RAQUETTES_TABLEAU_MATCH_15);
}

// A side as two draws are compared: undecided reads alike whatever its marker.
QString cote(const QString &sIdentifiant)
{
    return isAucunIdentifiant(sIdentifiant) ? QString() : sIdentifiant;
}

// Sides are compared in order, so the same two participants with their sides swapped count as a
// change.
bool memesCotes(const recRaquetteTableauMatch &a, const recRaquetteTableauMatch &b)
{
    return cote(a.p1.identifiant) == cote(b.p1.identifiant) && cote(a.p2.identifiant) == cote(b.p2.identifiant);
}

// Whether some entry of the day holds draw match n: at all, or with a set entered.
bool tableauMatchTenu(const TInscriptionsExpertJournee &journee, int nMatch, bool bSaisi)
{
    for (const TInscription *i : journee.inscriptions)
        for (int slot = 1; slot <= recInscriptionRaquetteTableauMatchs::COUNT; ++slot) {
            // Slots are numbered from 1 to COUNT, not from 0.
            const recInscriptionRaquetteMatch &m = raquettesOf(i->data).tableau.matchs.at(slot);
            // A slot whose number is 0 or less holds no match and is passed over before the
            // numbers are compared.
            if (m.numero > 0 && isSameMatchNumero(m.numero, nMatch) && (!bSaisi || isMatchSaisi(m)))
                return true;
        }
    return false;
}

} // namespace

TRaquettesCorrection::TRaquettesCorrection(TInscriptionsExpertRaquettes &tree, TInscriptionsExpertJournee &journee)
    : FTree(tree), FJournee(journee)
{
}

namespace {

// Pool results are the ones that can move the pre-round seeds; preparer uses this test to decide
// whether to work them out.
bool isCodePoule(int nCode)
{
    return nCode >= TYPE_RESULTAT_RAQUETTES_POULES_MATCH_1 && nCode <= TYPE_RESULTAT_RAQUETTES_POULES_MATCH_6;
}

QString teteDeSerieTexte(int n)
{
    return n > 0 ? QString::number(n) : QStringLiteral("aucune");
}

// A side as the seed questions name it: the team, or the player's name and first name.
QString nomCote(const rInscription &d, bool bEquipe)
{
    return bEquipe ? d.equipe.nom : d.eleve.nom + QLatin1Char(' ') + d.eleve.prenom;
}

} // namespace

// Finds which pre-round seeds the typed pool results would change. It has three outcomes: the
// pools stay finished and the seeds are computed again and compared, the pools reopen and the
// seeds are to be erased, or nothing is noted. Without seeds already computed there is nothing to
// upset, and it returns at once.
void TRaquettesCorrection::preparerTetesDeSerie()
{
    TRaquettesJourneeManager *manager = FTree.journeeManager(FJournee);
    const QVector<TInscription *> participants = TRaquettesJourneeManager::participantsJournee(FJournee);
    if (!manager || std::none_of(participants.cbegin(), participants.cend(),
                                 [](const TInscription *i) { return raquettesOf(i->data).pre_tour.indice > 0; }))
        return;
    // the seeds were computed on finished pools: a result that reopens one takes that ground away
    const bool termineesAvant = raquettesPoulesAttente(FTree, FJournee).possible();
    // the seeds the pools give with the result, worked out on the entries in memory, then put back as they were
    QVector<std::pair<TInscription *, recInscriptionRaquetteData>> copies;
    // Copies are taken from every entry of the day, not only from the participants, because the
    // typed results are about to be applied to them.
    for (TInscription *i : std::as_const(FJournee.inscriptions))
        copies.append({i, raquettesOf(i->data)});
    // The tree's feedback lines are saved too, so that this trial computation leaves none behind.
    const QStringList lignes = FTree.feedbacks;
    // The guard puts everything back on each way out below, early returns and the exception path
    // included.
    const auto remettre = qScopeGuard([&] {
        for (auto &[i, r] : copies)
            raquettesOf(i->data) = std::move(r);
        FTree.feedbacks = lignes;
    });
    // From here to the end of the method the entries hold the typed results, so the pools' check
    // and the seeds are worked out as if they were stored.
    appliquerSaisies();
    // pools not all decided give no seeds: they are asked for once the last pool result is typed
    if (const recRaquettesClassementAttente attente = raquettesPoulesAttente(FTree, FJournee); !attente.possible()) {
        // Only pools that were finished before can be reopened. If they were already unfinished,
        // the result takes nothing away from the seeds.
        if (termineesAvant)
            preparerReouverture(participants, attente);
        return;
    }
    try {
        // FIndices keeps the whole new seeding, changed or not; ecrire stores it as it stands if
        // the user agrees.
        FIndices = manager->indicesPreTour(FTree, FJournee);
    } catch (const std::exception &e) {
        // a configuration the computation refuses: the seeds stay as they are, the window that computes them says why
        logIgnoredError(QStringLiteral("TRaquettesCorrection::preparerTetesDeSerie"),
                        QStringLiteral("têtes de série du pré-tour non recalculées"), e);
        FIndices.clear();
        return;
    }
    // Seeds up to this number do not depend on a pre-round pair; those beyond it do, as the test
    // on paires below shows.
    const int places = manager->getPreTourConfig(FTree, FJournee).nb_joueurs_places;
    const bool equipe = FTree.isChampionnatEquipe();
    bool paires = false;
    for (const auto &[i, indice] : std::as_const(FIndices)) {
        // Zero and negative values both mean no seed, so going from -1 to 0 is not reported as a
        // change.
        const int avant = std::max(0, raquettesOf(i->data).pre_tour.indice);
        const int apres = std::max(0, indice);
        if (avant == apres)
            continue;
        FTetesDeSerie.append({i, avant, apres,
                              nomCote(i->data, equipe) + QStringLiteral(" : ") + teteDeSerieTexte(avant) +
                                  QStringLiteral(" → ") + teteDeSerieTexte(apres)});
        // A change matters to the pairs only if the old or the new seed lies beyond the direct
        // places. With 6 places, 2 → 3 leaves the pairs alone, while 6 → 7 makes them go.
        paires = paires || avant > places || apres > places;
    }
    std::stable_sort(FTetesDeSerie.begin(), FTetesDeSerie.end(),
                     [](const recRaquettesTeteDeSerie &a, const recRaquettesTeteDeSerie &b) {
                         // Participants who lose their seed have apres at 0; the key 999 sends
                         // them to the end of the list instead of the top.
                         const auto cle = [](const recRaquettesTeteDeSerie &t) { return t.apres > 0 ? t.apres : 999; };
                         return cle(a) < cle(b);
                     });
    // a pre-round pair of the old seeds plays for nothing: its matches go with them
    if (paires)
        for (TInscription *i : std::as_const(FJournee.inscriptions))
            if (raquettesOf(i->data).pre_tour.match.numero > 0)
                FPreTourEfface << i;
    // When no seed moved, the lists are emptied, so no question is asked and no seed is written.
    if (FTetesDeSerie.isEmpty()) {
        FIndices.clear();
        FPreTourEfface.clear();
    }
}

// Notes what must go when a result reopens finished pools. It runs while the typed results are
// still applied in memory, so attente describes the pools as they would become. FIndices stays
// empty on this path: on a yes, ecrire erases seeds and writes no new ones.
void TRaquettesCorrection::preparerReouverture(const QVector<TInscription *> &participants,
                                               const recRaquettesClassementAttente &attente)
{
    const bool equipe = FTree.isChampionnatEquipe();
    // Only participants with a real seed are listed in the question, with 0 as their new one.
    for (TInscription *i : participants)
        if (const int avant = raquettesOf(i->data).pre_tour.indice; avant > 0)
            FTetesDeSerie.append({i, avant, 0, nomCote(i->data, equipe) + QStringLiteral(" : %1").arg(avant)});
    std::stable_sort(
        FTetesDeSerie.begin(), FTetesDeSerie.end(),
        [](const recRaquettesTeteDeSerie &a, const recRaquettesTeteDeSerie &b) { return a.avant < b.avant; });
    // A text here also marks the reopening: questionTetesDeSerie then asks the other question. It
    // cannot be empty, since attente has a reason.
    FReouverture = attente.resume();
    // every entry's seed goes, those left out of the pre-round too, and the pre-round pairs made of them
    for (TInscription *i : std::as_const(FJournee.inscriptions)) {
        const recInscriptionRaquetteData &r = raquettesOf(i->data);
        // Wider than the list shown to the user: a negative seed is erased as well.
        if (r.pre_tour.indice != 0)
            FIndicesEffaces << i;
        if (r.pre_tour.match.numero > 0) {
            FPreTourEfface << i;
            // One pre-round match with a set entered is enough for the question to warn that
            // scores will be lost.
            FPreTourJoue = FPreTourJoue || isMatchSaisi(r.pre_tour.match);
        }
    }
}

// Builds the question whose three answers enregistrerMatchsRaquettes acts on: yes stores the
// result and the new seeds, no stores the result alone, cancel stores nothing. It makes sense only
// when FTetesDeSerie is not empty.
QString TRaquettesCorrection::questionTetesDeSerie() const
{
    if (!FReouverture.isEmpty())
        return questionReouverture();
    QStringList lignes{QStringLiteral("Ce résultat change les têtes de série du pré-tour, déjà calculées :")};
    for (const recRaquettesTeteDeSerie &t : FTetesDeSerie)
        lignes << QStringLiteral("  ") + t.texte;
    // The loss of the generated pre-round matches is announced only when a changed seed touches
    // the pairs.
    lignes << QStringLiteral("Oui : enregistrer ce résultat et calculer de nouveau les têtes de série") +
                  (FPreTourEfface.isEmpty() ? QStringLiteral(".")
                                            : QStringLiteral(" ; les rencontres du pré-tour déjà générées sont "
                                                             "effacées, à générer de nouveau (fenêtre « Pré-tour : "
                                                             "Rencontres »)."))
           << QStringLiteral("Non : enregistrer ce résultat, les têtes de série restent celles déjà calculées.")
           << QStringLiteral("Annuler : ne rien modifier.");
    return lignes.join(QStringLiteral("\r\n"));
}

// The variant for reopened pools: yes erases the seeds instead of computing them, because
// unfinished pools cannot give any.
QString TRaquettesCorrection::questionReouverture() const
{
    QStringList lignes{QStringLiteral("Ce résultat rend les poules non terminées : ") + FReouverture +
                       QStringLiteral(". Les têtes de série du pré-tour ont été calculées sur les poules terminées :")};
    for (const recRaquettesTeteDeSerie &t : FTetesDeSerie)
        lignes << QStringLiteral("  ") + t.texte;
    QString efface = QStringLiteral("Oui : enregistrer ce résultat et effacer ces têtes de série");
    // The wording depends on what is lost: matches with scores, matches only generated, or seeds
    // alone.
    if (!FPreTourEfface.isEmpty())
        efface += FPreTourJoue ? QStringLiteral(" et les rencontres du pré-tour avec leurs scores")
                               : QStringLiteral(" et les rencontres du pré-tour déjà générées");
    lignes << efface + QStringLiteral(", à calculer de nouveau une fois les poules terminées (fenêtre « Pré-tour : "
                                      "Répartitions »).")
           << QStringLiteral("Non : enregistrer ce résultat, les têtes de série restent celles déjà calculées ; le "
                             "pré-tour attend la fin des poules.")
           << QStringLiteral("Annuler : ne rien modifier.");
    return lignes.join(QStringLiteral("\r\n"));
}

// Writes the typed results into the entries in memory, not into the database. It is used twice:
// for the trials, where the caller must have saved copies first, and in ecrire once the batch has
// committed. A result code without a match slot is passed over.
void TRaquettesCorrection::appliquerSaisies() const
{
    const bool equipe = FTree.isChampionnatEquipe();
    for (const recRaquettesMatchSaisi &s : FSaisies)
        if (recInscriptionRaquetteMatch *slot = raquetteMatchSlot(s.inscription->data, s.type_resultat))
            raquette_initRaquettesNumeroEtPointsParSets(*slot, s.type_resultat, s.texte, equipe);
}

// Carries typed pre-round results over to the draw: where the winner holds the worse position, the
// two sides exchange theirs. It must run after appliquerSaisies, because it reads the match
// numbers and the sets from the entries.
void TRaquettesCorrection::passerPositions()
{
    // A set, because both sides of a match are usually typed together and the exchange must be
    // done once for each match.
    QSet<int> matchs;
    for (const recRaquettesMatchSaisi &s : FSaisies)
        if (s.type_resultat == TYPE_RESULTAT_RAQUETTES_PRETOUR_MATCH)
            if (const recInscriptionRaquetteMatch *m =
                    raquetteMatchSlot(s.inscription->data, TYPE_RESULTAT_RAQUETTES_PRETOUR_MATCH))
                matchs.insert(m->numero % RAQUETTE_POULE_MATCH_PARTICIPANT_1);
    // The pairs are read from the entries with the typed results already applied, keyed by match
    // number.
    const QMap<int, std::pair<TInscription *, TInscription *>> preTour =
        TRaquettesJourneeManager::matchsPreTour(FJournee);
    const recRaquetteRegleMatch regle = FTree.regleJournee(FJournee);
    for (int numero : std::as_const(matchs)) {
        // An unknown number gives a pair of null pointers, which is skipped like a pair with one
        // side missing.
        const auto [p1, p2] = preTour.value(numero);
        if (!p1 || !p2)
            continue;
        const int vainqueur =
            vainqueurMatch(raquettesOf(p1->data).pre_tour.match.sets, raquettesOf(p2->data).pre_tour.match.sets, regle);
        // An undecided match moves nobody; the positions stay as they are.
        if (vainqueur == 0)
            continue;
        TInscription *gagnant = vainqueur == 1 ? p1 : p2;
        TInscription *perdant = vainqueur == 1 ? p2 : p1;
        const int pG = raquettesOf(gagnant->data).tableau.indice.calcule;
        const int pP = raquettesOf(perdant->data).tableau.indice.calcule;
        // the winner takes the better of the two positions, the one the computation gives a pre-round winner
        if (pP <= 0 || (pG > 0 && pG < pP))
            continue;
        // With the winner at 12 and the loser at 5, the winner gets 5 and the loser 12. A winner
        // without a position takes the loser's, and the loser is left with 0. With the winner
        // already at 5 and the loser at 12, the test above has skipped the match.
        for (const auto &[participant, position] : {std::pair{gagnant, pP}, std::pair{perdant, pG}}) {
            QVector<TInscription *> membres{participant};
            // In a team championship the position is carried by the entry of each member, so the
            // list is emptied and filled again with the whole team.
            if (FTree.isChampionnatEquipe()) {
                membres.clear();
                FJournee.getMembresInscriptionsEquipe(participant->data.equipe.id, membres);
            }
            for (TInscription *m : std::as_const(membres)) {
                // Kept for ecrire, which stores it, and also set in memory so that the draw
                // rebuilt by preparer takes it into account.
                FPositions.append({m, position});
                raquettesOf(m->data).tableau.indice.calcule = position;
            }
        }
    }
}

// Empties draw match n in every entry that holds it. The entry and slot are noted in FSlots, since
// ecrire has to delete the same results after the trial has been undone.
void TRaquettesCorrection::effacerMatch(int nMatch)
{
    const bool equipe = FTree.isChampionnatEquipe();
    for (TInscription *i : std::as_const(FJournee.inscriptions))
        for (int slot = 1; slot <= recInscriptionRaquetteTableauMatchs::COUNT; ++slot) {
            recInscriptionRaquetteMatch &m = raquettesOf(i->data).tableau.matchs.at(slot);
            if (m.numero <= 0 || !isSameMatchNumero(m.numero, nMatch))
                continue;
            FSlots.append({i, slot});
            raquette_initRaquettesNumeroEtPointsParSets(m, raquetteTableauSlotCode(slot), QString(), equipe);
        }
}

// Works out all the consequences of the typed results without lasting change to the entries or the
// database. The draw is built before and after the results are applied; a match already held by
// entries whose sides differ between the two is to be cleared, and so on down the draw. Calling it
// again starts from scratch.
void TRaquettesCorrection::preparer(const QVector<recRaquettesMatchSaisi> &saisies)
{
    FSaisies = saisies;
    // All lists and flags are reset, FRecalculer too, so the answer about the seeds has to be
    // given after this call.
    FPositions.clear();
    FSlots.clear();
    FEffaces.clear();
    FTetesDeSerie.clear();
    FIndices.clear();
    FPreTourEfface.clear();
    FIndicesEffaces.clear();
    FReouverture.clear();
    FPreTourJoue = false;
    FRecalculer = false;
    // The seeds are handled first and put the entries back themselves, so the draw part below
    // starts from the entries as they were.
    if (std::any_of(saisies.cbegin(), saisies.cend(),
                    [](const recRaquettesMatchSaisi &m) { return isCodePoule(m.type_resultat); }))
        preparerTetesDeSerie();
    QSet<int> ecrits; // the draw matches typed: never cleared by their own result
    bool tableau = false;
    for (const recRaquettesMatchSaisi &s : saisies) {
        if (isCodeTableau(s.type_resultat)) {
            recInscriptionRaquetteMatch m;
            // The typed text is read into a throwaway match just to learn its number; no entry is
            // touched.
            raquette_initRaquettesNumeroEtPointsParSets(m, s.type_resultat, s.texte, false);
            ecrits.insert(m.numero % RAQUETTE_POULE_MATCH_PARTICIPANT_1);
        }
        // A pre-round result counts as well, since it can exchange two positions of the draw.
        tableau = tableau || isCodeTableau(s.type_resultat) || s.type_resultat == TYPE_RESULTAT_RAQUETTES_PRETOUR_MATCH;
    }
    // a pool match feeds the draw only through positions computed by hand
    if (!tableau)
        return;
    // The reference draw has to be built here, before the results are applied; otherwise both
    // draws would show the same sides.
    const std::unique_ptr<TRgRaquetteTableau_Base> avant =
        TRaquettesJourneeManager::nouveauTableau(FTree, FJournee, nullptr);
    if (!avant)
        return;
    // worked out on the entries in memory, then put back as they were
    QVector<std::pair<TInscription *, recInscriptionRaquetteData>> copies;
    // The copies cover every entry of the day, because clearing a match can touch any of them.
    for (TInscription *i : std::as_const(FJournee.inscriptions))
        copies.append({i, raquettesOf(i->data)});
    // The entries are restored on every exit from here on, after the F lists have been filled.
    const auto remettre = qScopeGuard([&copies] {
        for (auto &[i, r] : copies)
            raquettesOf(i->data) = std::move(r);
    });
    // Results first, then positions: the exchange depends on who wins with the typed sets.
    appliquerSaisies();
    passerPositions();
    QSet<int> effaces;
    // a cleared match leaves its own later matches undecided: cleared in turn until nothing moves
    for (bool suite = true; suite;) {
        suite = false;
        // The draw is built again on each pass, so that matches cleared in the previous pass no
        // longer supply a winner.
        const std::unique_ptr<TRgRaquetteTableau_Base> apres =
            TRaquettesJourneeManager::nouveauTableau(FTree, FJournee, nullptr);
        for (int n = 1; n <= avant->definition().total(); ++n) {
            // Passed over: matches typed now, matches already cleared, those whose sides are
            // unchanged and those no entry holds. Skipping the cleared ones is also what ends the
            // loop, since each further pass needs a new number and the draw has a fixed total.
            if (ecrits.contains(n) || effaces.contains(n) || memesCotes(avant->match(n), apres->match(n)) ||
                !tableauMatchTenu(FJournee, n, false))
                continue;
            // Only a match with a set entered is shown in the question; one merely generated is
            // cleared without a word, having no score to lose.
            if (tableauMatchTenu(FJournee, n, true)) {
                // The sides come from the draw before the change, which are the names the user
                // knows this match by.
                const recRaquetteTableauMatch &m = avant->match(n);
                const bool equipe = FTree.isChampionnatEquipe();
                const auto nom = [&](const QString &id) {
                    if (isNoneIdentifiant(id))
                        return QStringLiteral("Aucun participant");
                    if (isAucunIdentifiant(id))
                        return QStringLiteral("Match précédent non joué");
                    return equipe ? FJournee.getDescriptionEquipe(id) : FJournee.getDescriptionEleve(id, false);
                };
                FEffaces.append({n, QStringLiteral("M%1 (%2) : ").arg(n).arg(avant->getNiveauxToStr(m.niveau)) +
                                        nom(m.p1.identifiant) + QStringLiteral(" - ") + nom(m.p2.identifiant)});
            }
            // If M5 changes sides and feeds M7, M5 is cleared in this pass; the next draw then
            // leaves that side of M7 undecided, so M7 differs and is cleared in turn.
            effaces.insert(n);
            effacerMatch(n);
            suite = true;
        }
    }
    // Matches can be found out of order over several passes, so they are sorted by number for the
    // question.
    std::sort(FEffaces.begin(), FEffaces.end(),
              [](const recRaquettesMatchEfface &a, const recRaquettesMatchEfface &b) { return a.numero < b.numero; });
}

// Meant to be asked only when FEffaces is not empty. A no gives up the typed result as well, since
// keeping both would leave the later matches with the wrong sides.
QString TRaquettesCorrection::question() const
{
    QStringList lignes{QStringLiteral("Ce résultat change les participants des matchs suivants du tableau, dont le "
                                      "résultat est déjà saisi :")};
    for (const recRaquettesMatchEfface &e : FEffaces)
        lignes << QStringLiteral("  ") + e.texte;
    lignes << QStringLiteral("Oui : enregistrer ce résultat et effacer ceux de ces matchs, à saisir de nouveau.")
           << QStringLiteral("Non : ne rien modifier.");
    return lignes.join(QStringLiteral("\r\n"));
}

// Stores the typed results and the consequences noted by preparer, then brings the entries in
// memory into line. Returns false, with the entries untouched, if the database is missing or
// refuses.
bool TRaquettesCorrection::ecrire()
{
    // Everything to insert or update is gathered first: the results, the positions, then the seeds
    // if they are wanted.
    QVector<recResultatValeur> valeurs;
    for (const recRaquettesMatchSaisi &s : std::as_const(FSaisies))
        valeurs << TInscriptionsExpertRaquettes::valeurResultat(s.inscription->data, s.type_resultat, s.texte);
    for (const recPosition &p : std::as_const(FPositions))
        valeurs << TInscriptionsExpertRaquettes::valeurResultat(
            p.inscription->data, TYPE_RESULTAT_RAQUETTES_TABLEAU_INDICE, QString::number(p.position));
    // The seeds change only if the user agreed and there is something to change. After a no, the
    // result is stored and they stay as they were.
    const bool tetesDeSerie = FRecalculer && !FTetesDeSerie.isEmpty();
    if (tetesDeSerie)
        for (const auto &[i, indice] : std::as_const(FIndices))
            valeurs << TInscriptionsExpertRaquettes::valeurResultat(i->data, TYPE_RESULTAT_RAQUETTES_PRETOUR_INDICE,
                                                                    QString::number(indice));
    try {
        // A missing database goes through the same catch as an SQL error, so the user sees a
        // message in both cases.
        if (!iAccessDB)
            throw std::runtime_error("no database");
        // One batch holds the writes and the deletions, and commit is reached only if none of them
        // throws.
        TSqlBatch batch(*iAccessDB);
        insertOrUpdateResultats(batch, valeurs);
        // Cleared draw matches are deleted from the store, one result for each entry and slot,
        // rather than written as empty.
        for (const recSlotEfface &e : std::as_const(FSlots)) {
            const rInscription &d = e.inscription->data;
            deleteResultat(batch, d.eleve.numec_eleve, d.structure.numec, d.competition.id, d.epreuve.id,
                           codeJournee(raquetteTableauSlotCode(e.slot), d.journee.numero));
        }
        // Filled only when the pools were reopened; with a new seeding this list is empty and the
        // seeds were updated above.
        if (tetesDeSerie)
            for (const TInscription *i : std::as_const(FIndicesEffaces)) {
                const rInscription &d = i->data;
                deleteResultat(batch, d.eleve.numec_eleve, d.structure.numec, d.competition.id, d.epreuve.id,
                               codeJournee(TYPE_RESULTAT_RAQUETTES_PRETOUR_INDICE, d.journee.numero));
            }
        // The generated pre-round matches go in the same batch as the seeds, so the store does not
        // keep pairs made from the old ones.
        if (tetesDeSerie)
            for (const TInscription *i : std::as_const(FPreTourEfface)) {
                const rInscription &d = i->data;
                deleteResultat(batch, d.eleve.numec_eleve, d.structure.numec, d.competition.id, d.epreuve.id,
                               codeJournee(TYPE_RESULTAT_RAQUETTES_PRETOUR_MATCH, d.journee.numero));
            }
        batch.commit();
    } catch (const std::exception &e) {
        showSqlError(QStringLiteral("insertOrUpdateResultats"), e);
        return false;
    }
    // the entries follow the store once it has committed
    appliquerSaisies();
    // preparer had undone its trial, so the same positions, cleared slots and seeds are applied a
    // second time, now for good.
    for (const recPosition &p : std::as_const(FPositions))
        raquettesOf(p.inscription->data).tableau.indice.calcule = p.position;
    const bool equipe = FTree.isChampionnatEquipe();
    for (const recSlotEfface &e : std::as_const(FSlots))
        raquette_initRaquettesNumeroEtPointsParSets(raquettesOf(e.inscription->data).tableau.matchs.at(e.slot),
                                                    raquetteTableauSlotCode(e.slot), QString(), equipe);
    if (tetesDeSerie) {
        for (const auto &[i, indice] : std::as_const(FIndices))
            raquettesOf(i->data).pre_tour.indice = indice;
        for (TInscription *i : std::as_const(FIndicesEffaces))
            raquettesOf(i->data).pre_tour.indice = 0;
        for (TInscription *i : std::as_const(FPreTourEfface))
            raquette_initRaquettesNumeroEtPointsParSets(raquettesOf(i->data).pre_tour.match,
                                                        TYPE_RESULTAT_RAQUETTES_PRETOUR_MATCH, QString(), equipe);
    }
    // a draw kept by the day's manager is built again from what the entries now hold
    if (!FPositions.isEmpty() || !FSlots.isEmpty())
        if (TRaquettesJourneeManager *manager = FTree.journeeManager(FJournee))
            manager->tableaux.reset();
    return true;
}

// Returns true once the results are stored, and false if the user backs out or the write fails; in
// both of those cases nothing is changed. Both questions are asked before ecrire is called.
bool enregistrerMatchsRaquettes(TInscriptionsExpertRaquettes &tree, TInscriptionsExpertJournee &journee,
                                const QVector<recRaquettesMatchSaisi> &saisies)
{
    TRaquettesCorrection correction(tree, journee);
    correction.preparer(saisies);
    // "No" is the default button, and any answer other than yes gives up, since a yes erases
    // scores already entered.
    if (!correction.matchsEffaces().isEmpty() &&
        MessageDlg(correction.question(), mtConfirmation, {mbYes, mbNo}, mbNo) != mrYes)
        return false;
    if (!correction.tetesDeSerie().isEmpty()) {
        const int reponse =
            MessageDlg(correction.questionTetesDeSerie(), mtConfirmation, {mbYes, mbNo, mbCancel}, mbCancel);
        // Only yes and no go on; cancel, or any other way of closing the box, leaves everything as
        // it was.
        if (reponse != mrYes && reponse != mrNo)
            return false;
        // A no still reaches ecrire, which then stores the results and leaves the seeds alone.
        correction.recalculerTetesDeSerie(reponse == mrYes);
    }
    return correction.ecrire();
}
