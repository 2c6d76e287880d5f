#include "sports/racket/rules/rgRaquettesCorrection.h"

#include "core/DataModSGBD.h"
#include "core/aCommon.h"
#include "core/aResultats.h"
#include "core/uDialogService.h"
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

bool memesCotes(const recRaquetteTableauMatch &a, const recRaquetteTableauMatch &b)
{
    return cote(a.p1.identifiant) == cote(b.p1.identifiant) && cote(a.p2.identifiant) == cote(b.p2.identifiant);
}

// Whether some entry of the day holds draw match n: at all, or with a set entered.
bool tableauMatchTenu(const TInscriptionsExpertJournee &journee, int nMatch, bool bSaisi)
{
    for (const TInscription *i : journee.inscriptions)
        for (int slot = 1; slot <= recInscriptionRaquetteTableauMatchs::COUNT; ++slot) {
            const recInscriptionRaquetteMatch &m = raquettesOf(i->data).tableau.matchs.at(slot);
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

void TRaquettesCorrection::appliquerSaisies() const
{
    const bool equipe = FTree.isChampionnatEquipe();
    for (const recRaquettesMatchSaisi &s : FSaisies)
        if (recInscriptionRaquetteMatch *slot = raquetteMatchSlot(s.inscription->data, s.type_resultat))
            raquette_initRaquettesNumeroEtPointsParSets(*slot, s.type_resultat, s.texte, equipe);
}

void TRaquettesCorrection::passerPositions()
{
    QSet<int> matchs;
    for (const recRaquettesMatchSaisi &s : FSaisies)
        if (s.type_resultat == TYPE_RESULTAT_RAQUETTES_PRETOUR_MATCH)
            if (const recInscriptionRaquetteMatch *m =
                    raquetteMatchSlot(s.inscription->data, TYPE_RESULTAT_RAQUETTES_PRETOUR_MATCH))
                matchs.insert(m->numero % RAQUETTE_POULE_MATCH_PARTICIPANT_1);
    const QMap<int, std::pair<TInscription *, TInscription *>> preTour =
        TRaquettesJourneeManager::matchsPreTour(FJournee);
    for (int numero : std::as_const(matchs)) {
        const auto [p1, p2] = preTour.value(numero);
        if (!p1 || !p2)
            continue;
        const int vainqueur =
            vainqueurMatch(raquettesOf(p1->data).pre_tour.match.sets, raquettesOf(p2->data).pre_tour.match.sets);
        if (vainqueur == 0)
            continue;
        TInscription *gagnant = vainqueur == 1 ? p1 : p2;
        TInscription *perdant = vainqueur == 1 ? p2 : p1;
        const int pG = raquettesOf(gagnant->data).tableau.indice.calcule;
        const int pP = raquettesOf(perdant->data).tableau.indice.calcule;
        // the winner takes the better of the two positions, the one the computation gives a pre-round winner
        if (pP <= 0 || (pG > 0 && pG < pP))
            continue;
        for (const auto &[participant, position] : {std::pair{gagnant, pP}, std::pair{perdant, pG}}) {
            QVector<TInscription *> membres{participant};
            if (FTree.isChampionnatEquipe()) {
                membres.clear();
                FJournee.getMembresInscriptionsEquipe(participant->data.equipe.id, membres);
            }
            for (TInscription *m : std::as_const(membres)) {
                FPositions.append({m, position});
                raquettesOf(m->data).tableau.indice.calcule = position;
            }
        }
    }
}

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

void TRaquettesCorrection::preparer(const QVector<recRaquettesMatchSaisi> &saisies)
{
    FSaisies = saisies;
    FPositions.clear();
    FSlots.clear();
    FEffaces.clear();
    QSet<int> ecrits; // the draw matches typed: never cleared by their own result
    bool tableau = false;
    for (const recRaquettesMatchSaisi &s : saisies) {
        if (isCodeTableau(s.type_resultat)) {
            recInscriptionRaquetteMatch m;
            raquette_initRaquettesNumeroEtPointsParSets(m, s.type_resultat, s.texte, false);
            ecrits.insert(m.numero % RAQUETTE_POULE_MATCH_PARTICIPANT_1);
        }
        tableau = tableau || isCodeTableau(s.type_resultat) || s.type_resultat == TYPE_RESULTAT_RAQUETTES_PRETOUR_MATCH;
    }
    // a pool match feeds the draw only through positions computed by hand
    if (!tableau)
        return;
    const std::unique_ptr<TRgRaquetteTableau_Base> avant =
        TRaquettesJourneeManager::nouveauTableau(FTree, FJournee, nullptr);
    if (!avant)
        return;
    // worked out on the entries in memory, then put back as they were
    QVector<std::pair<TInscription *, recInscriptionRaquetteData>> copies;
    for (TInscription *i : std::as_const(FJournee.inscriptions))
        copies.append({i, raquettesOf(i->data)});
    const auto remettre = qScopeGuard([&copies] {
        for (auto &[i, r] : copies)
            raquettesOf(i->data) = std::move(r);
    });
    appliquerSaisies();
    passerPositions();
    QSet<int> effaces;
    // a cleared match leaves its own later matches undecided: cleared in turn until nothing moves
    for (bool suite = true; suite;) {
        suite = false;
        const std::unique_ptr<TRgRaquetteTableau_Base> apres =
            TRaquettesJourneeManager::nouveauTableau(FTree, FJournee, nullptr);
        for (int n = 1; n <= avant->definition().total(); ++n) {
            if (ecrits.contains(n) || effaces.contains(n) || memesCotes(avant->match(n), apres->match(n)) ||
                !tableauMatchTenu(FJournee, n, false))
                continue;
            if (tableauMatchTenu(FJournee, n, true)) {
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
            effaces.insert(n);
            effacerMatch(n);
            suite = true;
        }
    }
    std::sort(FEffaces.begin(), FEffaces.end(),
              [](const recRaquettesMatchEfface &a, const recRaquettesMatchEfface &b) { return a.numero < b.numero; });
}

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

bool TRaquettesCorrection::ecrire()
{
    QVector<recResultatValeur> valeurs;
    for (const recRaquettesMatchSaisi &s : std::as_const(FSaisies))
        valeurs << TInscriptionsExpertRaquettes::valeurResultat(s.inscription->data, s.type_resultat, s.texte);
    for (const recPosition &p : std::as_const(FPositions))
        valeurs << TInscriptionsExpertRaquettes::valeurResultat(
            p.inscription->data, TYPE_RESULTAT_RAQUETTES_TABLEAU_INDICE, QString::number(p.position));
    try {
        if (!iAccessDB)
            throw std::runtime_error("no database");
        TSqlBatch batch(*iAccessDB);
        insertOrUpdateResultats(batch, valeurs);
        for (const recSlotEfface &e : std::as_const(FSlots)) {
            const rInscription &d = e.inscription->data;
            deleteResultat(batch, d.eleve.numec_eleve, d.structure.numec, d.competition.id, d.epreuve.id,
                           codeJournee(raquetteTableauSlotCode(e.slot), d.journee.numero));
        }
        batch.commit();
    } catch (const std::exception &e) {
        showSqlError(QStringLiteral("insertOrUpdateResultats"), e);
        return false;
    }
    // the entries follow the store once it has committed
    appliquerSaisies();
    for (const recPosition &p : std::as_const(FPositions))
        raquettesOf(p.inscription->data).tableau.indice.calcule = p.position;
    const bool equipe = FTree.isChampionnatEquipe();
    for (const recSlotEfface &e : std::as_const(FSlots))
        raquette_initRaquettesNumeroEtPointsParSets(raquettesOf(e.inscription->data).tableau.matchs.at(e.slot),
                                                    raquetteTableauSlotCode(e.slot), QString(), equipe);
    // a draw kept by the day's manager is built again from what the entries now hold
    if (!FPositions.isEmpty() || !FSlots.isEmpty())
        if (TRaquettesJourneeManager *manager = FTree.journeeManager(FJournee))
            manager->tableaux.reset();
    return true;
}

bool enregistrerMatchsRaquettes(TInscriptionsExpertRaquettes &tree, TInscriptionsExpertJournee &journee,
                                const QVector<recRaquettesMatchSaisi> &saisies)
{
    TRaquettesCorrection correction(tree, journee);
    correction.preparer(saisies);
    if (!correction.matchsEffaces().isEmpty() &&
        MessageDlg(correction.question(), mtConfirmation, {mbYes, mbNo}, mbNo) != mrYes)
        return false;
    return correction.ecrire();
}
