/*
 * Lists the pool matches of one racket day and ties the focused match to the frame where its sets
 * are typed. fillParticipants() has the day's manager rebuild pools, matches and points, then
 * copies each match into a row. Moving the focus loads the two entries into framePerformancesSets,
 * and saving goes through that frame. recalculateCurrentNiveauMatchsPoints() brings the focused
 * row up to date without a refill. Generating matches works on iInscriptionsRaquettes and ends
 * with a refill, which can itself offer the generation when pools have no match yet.
 */
#include "sports/racket/fRaquettePoulesInput.h"

#include "core/aResultats.h"
#include "core/uConstantes.h"
#include "core/uDebugLog.h"
#include "core/uDialogService.h"
#include "model/uChampionnats.h"
#include "platform/TextOrder.h"
#include "sports/racket/dmPrintRaquettes.h"
#include "sports/racket/frRaquettePerformances.h"
#include "sports/racket/rules/rgRaquettesMatchs.h"
#include "sports/racket/rules/rgRaquettesPoules.h"
#include "sports/racket/rules/uRaquettesInscription.h"
#include "sports/racket/rules/uRaquettesResultatCodes.h"
#include "ui/fBoxCurrentOrAll.h"
#include "ui/uThemes.h"

#include <QHBoxLayout>
#include <QMenu>
#include <QPainter>
#include <QPushButton>
#include <QSplitter>
#include <QVBoxLayout>

// Goes back to null when the form it points to is destroyed, so it has to be tested before use.
TFormRaquettePouleInput *igFormRaquettesPoulesMatchs = nullptr;

namespace {

// The record belongs to the node: avancerMatch() and recalculateCurrentNiveauMatchsPoints() write
// through this pointer and then invalidate the node.
recRaquettePouleMatch *rowOfPouleMatch(PVirtualNode node)
{
    return TVirtualStringTree::GetNodeData<recRaquettePouleMatch>(node);
}

// Adds the order in the pool in brackets right after the description, for example "Joueur[2]",
// then the lines of the association.
QString cotePouleMatch(const recRaquettePouleMatchParticipant &p)
{
    return p.description + QStringLiteral("[%1]").arg(p.ordre) +
           TFormRaquettesBase::associationLignes(p.association.sigle, p.association.nom, p.association.ville);
}

} // namespace

TFormRaquettePouleInput::TFormRaquettePouleInput(QWidget *parent) : TFormRaquettesBase(parent)
{
    setWindowTitle(QStringLiteral("<APP_NAME> - Raquettes - Saisies des performances des matchs de poules"));
    // Read once for the titles, which therefore keep the wording chosen when the form was built.
    const bool equipe = isChampionnatEquipe();
    // Supplies vstListe and framePerformancesSets, so it has to come before any use of them. The
    // titles follow the COL_POULE_MATCH_ indexes, with the two "Victoire" columns side by side
    // between the opponents, the first for p1 and the second for p2.
    creerListeMatchs(PanelListe, vstListe, PanelPerformances, framePerformancesSets,
                     {QStringLiteral("Poule"), QStringLiteral("Ordre"),
                      equipe ? QStringLiteral("Équipe") : QStringLiteral("Joueur 1"), QStringLiteral("Victoire"),
                      QStringLiteral("Victoire"), equipe ? QStringLiteral("Équipe") : QStringLiteral("Joueur 2"),
                      QStringLiteral("Avancement du match")});
    vstListe->SetColumnAlignment(COL_POULE_MATCH_P1, Qt::AlignLeft);
    vstListe->SetColumnAlignment(COL_POULE_MATCH_P2, Qt::AlignLeft);
    vstListe->SetHeaderClickSorts(true);

    btnDispatche = new QPushButton(QStringLiteral("Générer les rencontres..."), PanelBottom);
    btnDispatche->setObjectName(QStringLiteral("btnDispatche"));
    btnPrint = new QPushButton(QStringLiteral("Impressions..."), PanelBottom);
    btnPrint->setObjectName(QStringLiteral("btnPrint"));
    PopupMenuPrint = new QMenu(this);
    MnuPrintPoules = PopupMenuPrint->addAction(QStringLiteral("Imprimer les poules..."));
    mnuPrintPoulesMatchs = PopupMenuPrint->addAction(QStringLiteral("Imprimer les matchs des poules..."));
    MnuPrintEcheancier = PopupMenuPrint->addAction(QStringLiteral("Imprimer l'échéancier des matchs..."));
    MnuPrintFeuilleMatch = PopupMenuPrint->addAction(QStringLiteral("Imprimer les feuilles de match..."));
    // With a menu attached, pressing the button opens it, which is why btnPrint has no click
    // connection of its own and each action has one.
    btnPrint->setMenu(PopupMenuPrint);
    layoutBoutons->addWidget(btnDispatche);
    layoutBoutons->addWidget(btnPrint);
    connect(btnDispatche, &QPushButton::clicked, this, [this] { btnDispatcheClick(); });
    connect(MnuPrintPoules, &QAction::triggered, this, [this] { MnuPrintPoulesClick(); });
    connect(mnuPrintPoulesMatchs, &QAction::triggered, this, [this] { mnuPrintPoulesMatchsClick(); });
    connect(MnuPrintEcheancier, &QAction::triggered, this, [this] { MnuPrintEcheancierClick(); });
    connect(MnuPrintFeuilleMatch, &QAction::triggered, this, [this] { MnuPrintFeuilleMatchClick(); });

    vstListe->OnGetText = [this](TVirtualStringTree *, PVirtualNode node, int column) {
        const recRaquettePouleMatch *row = rowOfPouleMatch(node);
        return row ? cellText(*row, column) : QString();
    };
    vstListe->OnCompareNodes = [](TVirtualStringTree *, PVirtualNode a, PVirtualNode b, int column) {
        return compare(*rowOfPouleMatch(a), *rowOfPouleMatch(b), column);
    };
    vstListe->OnBeforeCellPaint = [this](TVirtualStringTree *tree, QPainter &painter, PVirtualNode node, int column,
                                         const QRect &rect) {
        const recRaquettePouleMatch *row = rowOfPouleMatch(node);
        if (!row)
            return;
        // Every colour has a second shade for odd lines, to keep the striping of the list visible
        // under the coloured cells.
        const bool odd = isVstListOddLine(tree, node);
        const QColor vert = odd ? greenOddColor() : greenColor();
        const QColor rouge = odd ? redOddColor() : redColor();
        const int v1 = row->participants.p1.victoire;
        const int v2 = row->participants.p2.victoire;
        switch (column) {
        case COL_POULE_MATCH_POULE:
            painter.fillRect(rect, raquetteColor(tree, node, row->poule));
            break;
        case COL_POULE_MATCH_VICTOIRE_P1:
            // The comparison is strict, so 1 against 0 marks p1 alone, while a match not played or
            // level marks neither side.
            painter.fillRect(rect, couleurVictoire(tree, node, v1 > v2));
            break;
        case COL_POULE_MATCH_VICTOIRE_P2:
            painter.fillRect(rect, couleurVictoire(tree, node, v2 > v1));
            break;
        case COL_POULE_MATCH_AVANCEMENT:
            // 0 is red, 1 is orange and any other progress value is green.
            painter.fillRect(rect, row->avancement == 0   ? rouge
                                   : row->avancement == 1 ? (odd ? orangeOddColor() : orangeColor())
                                                          : vert);
            break;
        default:
            break;
        }
    };
    vstListe->OnPaintText = [](TVirtualStringTree *, QPainter &painter, PVirtualNode node, int column) {
        const recRaquettePouleMatch *row = rowOfPouleMatch(node);
        if (!row)
            return;
        // Sets off a side that has a state above 0, in the same cells where cellText() hands that
        // state to etatOuVictoire().
        if ((column == COL_POULE_MATCH_VICTOIRE_P1 && row->participants.p1.etat > 0) ||
            (column == COL_POULE_MATCH_VICTOIRE_P2 && row->participants.p2.etat > 0))
            fontCellWithColorAndStyle(painter, redDarkColor(), fsBold);
    };
    vstListe->OnGetHint = [this](TVirtualStringTree *, PVirtualNode node, int) {
        const recRaquettePouleMatch *row = rowOfPouleMatch(node);
        return row ? hintMatch(*row) : QString();
    };
    // The only link from the list to the frame: whatever moves the focus, mouse, keyboard or code,
    // reloads the frame. avancerMatch() relies on it.
    vstListe->OnFocusChanged = [this](TVirtualStringTree *, PVirtualNode node, int) { AdaptFrameData(node); };
    vstListe->OnNodeClick = [this](TVirtualStringTree *, PVirtualNode, int) { vstListe->CancelEditNode(); };
    vstListe->OnNodeDblClick = [this](TVirtualStringTree *, PVirtualNode node, int column) {
        // Limited to the progress column, so a double click elsewhere cannot change a match.
        if (column == COL_POULE_MATCH_AVANCEMENT)
            avancerMatch(node);
    };
}

TFormRaquettePouleInput::~TFormRaquettePouleInput()
{
    // The test on this keeps the destruction of one instance from erasing a pointer to another.
    if (igFormRaquettesPoulesMatchs == this)
        igFormRaquettesPoulesMatchs = nullptr;
}

void TFormRaquettePouleInput::display()
{
    showModalWithGlobal(igFormRaquettesPoulesMatchs);
}

void TFormRaquettePouleInput::FormCreate()
{
    TFormRaquettesBase::FormCreate();
    framePerformancesSets->initialize();
    // Sets the default sort column, which later refills read back and keep.
    vstListe->SortTree(COL_POULE_MATCH_POULE, sdAscending);
}

void TFormRaquettePouleInput::btnCompetitionsChanged()
{
    TFormRaquettesBase::btnCompetitionsChanged();
    framePerformancesSets->clear();
    fillParticipants();
}

void TFormRaquettePouleInput::fillParticipants()
{
    vstListe->CancelEditNode();
    vstListe->Clear();
    // The frame holds the two entries of the match it shows; it is emptied so that it does not
    // stay on a match no longer in the list.
    framePerformancesSets->clear();
    TInscriptionsExpertJournee *journee = nullptr;
    // journee is filled by this call and may be used only once the manager is known to exist.
    // Without a manager the list and frame stay empty.
    TRaquettesJourneeManager *manager = currentJourneeManager(journee);
    if (!manager)
        return;
    TInscriptionsExpertRaquettes &tree = *iInscriptionsRaquettes;
    // Pools from an earlier fill are removed first. The order then matters: participants are
    // spread over the pools, matches are set up from them, and points are counted last, so the
    // loop below reads finished matches.
    manager->poules.clear();
    manager->fillRepartitionPoules(*journee, tree.feedbacks);
    manager->fillPoulesMatchs(*journee, tree.feedbacks);
    manager->calculatePoulesMatchsPoints();

    bool bPoules = false;
    QString sErreur;
    vstListe->BeginUpdate();
    for (const auto &poule : manager->poules) {
        // Number 0 or below is not a real pool; its entries give no rows and do not count for the
        // offer to generate.
        if (poule->numero <= 0)
            continue;
        // Set even when the pool has no match, which is exactly the case that leads to the offer
        // at the end.
        bPoules = true;
        for (const auto &m : poule->matchs) {
            recRaquettePouleMatch row;
            row.poule = poule->numero;
            row.match = m->numero;
            row.avancement = m->avancement;
            // The pool number must already be in the row, as the error text uses it. The first
            // failure ends both loops: the faulty row is not added, and rows added before it
            // remain.
            sErreur = remplirCotes(row, *m, *journee);
            if (!sErreur.isEmpty())
                break;
            vstListe->SetMultiLine(vstListe->AddChild(nullptr, row), true);
        }
        if (!sErreur.isEmpty())
            break;
    }
    vstListe->EndUpdate();
    // Reapplies the user's sort after the refill, or sorts by pool when the list reports a
    // negative column.
    vstListe->SortTree(vstListe->SortColumn() >= 0 ? vstListe->SortColumn() : COL_POULE_MATCH_POULE,
                       vstListe->SortDirection());
    // Shown only after EndUpdate(), so the list is not left frozen behind the message. The return
    // also skips the offer to generate, since a list cut short by an error may be empty for
    // another reason.
    if (!sErreur.isEmpty()) {
        ShowError(sErreur);
        return;
    }
    // Offered when real pools exist but gave no row. A yes calls calculatePoulesRencontres(),
    // which comes back into this method with FProposerGeneration lowered, so the nesting stops at
    // one level.
    if (bPoules && FProposerGeneration && vstListe->RootNodeCount() == 0 &&
        MessageDlg(QStringLiteral("Générer les rencontres pour la compétition/épreuve/journée ?"), mtConfirmation,
                   {mbYes, mbNo}) == mrYes)
        calculatePoulesRencontres(selectIdentifiants.competition.id);
}

// Returns an empty text on success, otherwise a message with the identifier, the pool and the
// match: match 2 of pool 3 ends in "3/2". On failure the row is only partly filled and must be
// dropped, as fillParticipants() does.
QString TFormRaquettePouleInput::remplirCotes(recRaquettePouleMatch &row, const TRaquettesManagerPouleMatch &m,
                                              const TInscriptionsExpertJournee &journee)
{
    // One pass per side. The pairs hold pointers, so the assignments land in the caller's row and
    // not in a copy.
    for (auto [source, cible] : {std::pair{&m.p1, &row.participants.p1}, {&m.p2, &row.participants.p2}}) {
        cible->identifiant = source->identifiant;
        cible->description = source->description;
        cible->victoire = source->victoire;
        cible->etat = source->etat;
        cible->ordre = source->ordre;
        // The match carries only identifiers and scores; team, performance and association come
        // from the day's entry, and a side without one makes the whole row fail.
        const TInscription *i = journee.getInscription(source->identifiant);
        if (!i)
            return QStringLiteral("Message d'erreur : ") + source->identifiant + QStringLiteral(", ") +
                   QString::number(row.poule) + QStringLiteral("/") + QString::number(m.numero);
        cible->equipe.identifiant = i->data.equipe.id;
        cible->equipe.nom = i->data.equipe.nom;
        cible->performance = raquettesOf(i->data).performance;
        cible->association.sigle = i->data.eleve.association.sigle;
        cible->association.nom = i->data.eleve.association.nom;
        cible->association.ville = i->data.eleve.association.ville;
    }
    return {};
}

// Can throw when the entry does not hold that match, which hintMatch() catches. The other callers
// do not, so they must pass an entry that is a side of the row's match.
recInscriptionRaquetteMatch TFormRaquettePouleInput::matchInscription(const rInscription &d, int nMatch) const
{
    return TInscriptionsExpertRaquettes::getPouleMatch(d, nMatch);
}

void TFormRaquettePouleInput::focusNextNode()
{
    focusNextNodeOf(vstListe);
}

void TFormRaquettePouleInput::calculatePoulesRencontres(int nCompetition)
{
    // Prepares the tree that the lambda dereferences.
    initInscriptionsRaquettes();
    runCalcul([&] {
        return iInscriptionsRaquettes->calculatePoulesRencontres(nCompetition, selectIdentifiants.epreuve.id,
                                                                 selectIdentifiants.journee.numero);
    });
    // no second offer to generate when the generation made no match
    FProposerGeneration = false;
    fillParticipants();
    // Raised again once the refill is over; otherwise no later selection of this form would be
    // offered the generation.
    FProposerGeneration = true;
    displayMemoDebug(iInscriptionsRaquettes->feedbacks);
}

void TFormRaquettePouleInput::btnDispatcheClick()
{
    // The scope is asked before the warning, and giving up at either step leaves the matches as
    // they are.
    int nCompetition = EMPTY_INT_ID;
    if (!perimetreCompetition(nCompetition))
        return;
    // "No" is passed as the preselected answer because confirming replaces matches that may
    // already hold results.
    if (MessageDlg(
            QStringLiteral("Attention, si des résultats sont déjà saisis, cette action supprimera les données !"),
            mtConfirmation, {mbYes, mbNo}, mbNo) != mrYes)
        return;
    calculatePoulesRencontres(nCompetition);
}

// Looks the entry up again by identifier each time instead of keeping a pointer in the row, since
// the tree can be replaced while rows are on screen. Null for an empty identifier or when no tree
// is loaded.
TInscription *TFormRaquettePouleInput::entreeCote(const QString &sIdentifiant) const
{
    return sIdentifiant.isEmpty() || !iInscriptionsRaquettes
               ? nullptr
               : iInscriptionsRaquettes->getInscription(sIdentifiant, selectIdentifiants.competition.id,
                                                        selectIdentifiants.epreuve.id,
                                                        selectIdentifiants.journee.numero);
}

void TFormRaquettePouleInput::AdaptFrameData(PVirtualNode node)
{
    const recRaquettePouleMatch *row = rowOfPouleMatch(node);
    // Also covers a focus that leaves the list without a row, for which the frame is emptied.
    if (!row || !iInscriptionsRaquettes) {
        framePerformancesSets->clear();
        return;
    }
    fillFrame(*row, entreeCote(row->participants.p1.identifiant), entreeCote(row->participants.p2.identifiant));
}

QString TFormRaquettePouleInput::hintMatch(const recRaquettePouleMatch &row)
{
    const TInscription *p1 = entreeCote(row.participants.p1.identifiant);
    const TInscription *p2 = entreeCote(row.participants.p2.identifiant);
    // Both sides are needed to judge the result, so a single known entry gives no hint.
    if (!p1 || !p2)
        return {};
    try {
        return hintSansVainqueur(matchInscription(p1->data, row.match), matchInscription(p2->data, row.match));
    } catch (const std::exception &e) {
        // a side no longer holding the row's match (the list is being filled again): no hint
        logIgnoredError(QStringLiteral("TFormRaquettePouleInput::hintMatch"), QStringLiteral("match absent"), e);
        return {};
    }
}

void TFormRaquettePouleInput::fillFrame(const recRaquettePouleMatch &row, TInscription *p1, TInscription *p2)
{
    // The match is designated by competition, event, day, pool and match number, and the entries
    // are passed as modifiable pointers, either of which may be null if entreeCote() found
    // nothing.
    framePerformancesSets->fillPoule(*iInscriptionsRaquettes, selectIdentifiants.competition.id,
                                     selectIdentifiants.epreuve.id, selectIdentifiants.journee.numero, row.poule,
                                     row.match, row.avancement, p1, p2);
}

// Moves a match one step on in its progress. The saving is done by the frame, for the match the
// frame is showing, and the row follows only if that succeeds.
void TFormRaquettePouleInput::avancerMatch(PVirtualNode node)
{
    recRaquettePouleMatch *row = rowOfPouleMatch(node);
    if (!row)
        return;
    // Changing the focus runs AdaptFrameData() and loads this match into the frame; without it the
    // new progress would be saved on the match focused before.
    if (vstListe->FocusedNode() != node)
        vstListe->SetFocusedNode(node);
    int avancement = raquetteIncAvancement(row->avancement);
    // a match with nothing typed goes from "En cours" back to "Non joué": it cannot be finished
    const TFrameRaquettePerformances &frame = *framePerformancesSets;
    // Only two empty sides block the end of the match: sets typed on one side are enough to let it
    // finish. The pointers are tested first because the frame may have been filled without one of
    // its entries.
    if (avancement == TYPE_RESULTAT_RAQUETTES_MATCH_AVANCEMENT_TERMINE && frame.joueur1 && frame.joueur2 &&
        !isMatchSaisi(matchInscription(frame.joueur1->data, row->match)) &&
        !isMatchSaisi(matchInscription(frame.joueur2->data, row->match)))
        avancement = TYPE_RESULTAT_RAQUETTES_MATCH_AVANCEMENT_NON_JOUE;
    // When the save is refused the row keeps its former progress, so the colour and text still
    // match the stored data.
    if (framePerformancesSets->savePerformances(avancement)) {
        row->avancement = avancement;
        vstListe->InvalidateNode(node);
    }
}

// Recomputes the focused row from the entries in memory. p1 and p2 must be the two sides of that
// row, in the same order, since the match number is taken from the row and the results go to its
// p1 and p2.
void TFormRaquettePouleInput::recalculateCurrentNiveauMatchsPoints(TInscription *p1, TInscription *p2)
{
    PVirtualNode node = vstListe->FocusedNode();
    recRaquettePouleMatch *row = rowOfPouleMatch(node);
    if (!row || !p1 || !p2)
        return;
    const recInscriptionRaquetteMatch m1 = matchInscription(p1->data, row->match);
    // Points depend on the sets of both sides taken together and on the rule currently set in the
    // frame.
    const recGetPouleMatchPoints r =
        getPouleMatchPoints(m1.sets, matchInscription(p2->data, row->match).sets, framePerformancesSets->regle());
    // Read from the first side alone; the second serves only for its sets.
    row->avancement = m1.avancement;
    row->participants.p1.victoire = recPouleMatchClassement_isVictoire(r.p1);
    row->participants.p2.victoire = recPouleMatchClassement_isVictoire(r.p2);
    row->participants.p1.etat = r.p1.etat;
    row->participants.p2.etat = r.p2.etat;
    // Repaints without sorting again, so the row stays under the focus while results are being
    // typed, even when the list is sorted by wins or progress.
    vstListe->InvalidateNode(node);
}

// ---------------------------------------------------------------- prints

void TFormRaquettePouleInput::MnuPrintPoulesClick()
{
    printPoules();
}

void TFormRaquettePouleInput::mnuPrintPoulesMatchsClick()
{
    int nCompetition = EMPTY_INT_ID;
    // A false answer cancels the print before any module is created.
    if (!perimetreCompetition(nCompetition))
        return;
    nouveauModule().printPoulesMatchs(*iInscriptionsRaquettes, nCompetition);
}

void TFormRaquettePouleInput::MnuPrintEcheancierClick()
{
    // Two questions in a row, order then scope, and either one can cancel the print.
    const enumPerimetreAction ordre = TFormCurrentOrAll::displayWithEx(
        QStringLiteral("Sélectionner l'ordre de l'échéancier"), QStringLiteral("Trier par Poule"),
        QStringLiteral("Trier par Numéro de match"), true);
    if (ordre == pi_aucune)
        return;
    int nCompetition = EMPTY_INT_ID;
    if (!perimetreCompetition(nCompetition))
        return;
    // The first choice, by pool, arrives as pi_courante and becomes 1; by match number becomes 2.
    nouveauModule().printPoulesMatchsEcheancier(*iInscriptionsRaquettes, nCompetition, ordre == pi_courante ? 1 : 2);
}

void TFormRaquettePouleInput::MnuPrintFeuilleMatchClick()
{
    // Match sheets are printed for the selected competition only, with no question on scope, so a
    // real selection is required here.
    if (selectIdentifiants.competition.id <= 0) {
        ShowMessage(QStringLiteral("Vous devez sélectionner une compétition/épreuve ?"));
        return;
    }
    nouveauModule().printPoulesFeuillesMatchs(*iInscriptionsRaquettes, selectIdentifiants.competition.id,
                                              selectIdentifiants.epreuve.id);
}

// ---------------------------------------------------------------- list

QString TFormRaquettePouleInput::cellText(const recRaquettePouleMatch &row, int column) const
{
    switch (column) {
    case COL_POULE_MATCH_POULE:
        return QString::number(row.poule);
    case COL_POULE_MATCH_ORDRE:
        // The column titled "Ordre" shows the number of the match; the order of each player in the
        // pool is in brackets in the player's cell.
        return QString::number(row.match);
    case COL_POULE_MATCH_P1:
        return cotePouleMatch(row.participants.p1);
    case COL_POULE_MATCH_VICTOIRE_P1:
        // Receives both state and wins because one cell serves for the two; OnPaintText puts it in
        // bold red when the state is above 0.
        return etatOuVictoire(row.participants.p1.etat, row.participants.p1.victoire);
    case COL_POULE_MATCH_VICTOIRE_P2:
        return etatOuVictoire(row.participants.p2.etat, row.participants.p2.victoire);
    case COL_POULE_MATCH_P2:
        return cotePouleMatch(row.participants.p2);
    case COL_POULE_MATCH_AVANCEMENT:
        return raquetteAvancementToStr(row.avancement);
    default:
        return {};
    }
}

int TFormRaquettePouleInput::compare(const recRaquettePouleMatch &a, const recRaquettePouleMatch &b, int column)
{
    switch (column) {
    case COL_POULE_MATCH_POULE:
        // Sorts by pool, then by match, as long as match numbers stay below 100: pool 3 match 12
        // gives 312 and precedes pool 4 match 1 with 401.
        return CompareInt(a.poule * 100 + a.match, b.poule * 100 + b.match);
    case COL_POULE_MATCH_ORDRE:
        return CompareInt(a.match * 100 + a.poule, b.match * 100 + b.poule);
    case COL_POULE_MATCH_P1:
        // Compares the description alone, so the bracketed order and the association lines shown
        // in the cell play no part.
        return compareTextOrder(a.participants.p1.description, b.participants.p1.description);
    case COL_POULE_MATCH_VICTOIRE_P1:
        // Compares the number of wins even where the cell is marked for a state.
        return CompareInt(a.participants.p1.victoire, b.participants.p1.victoire);
    case COL_POULE_MATCH_VICTOIRE_P2:
        return CompareInt(a.participants.p2.victoire, b.participants.p2.victoire);
    case COL_POULE_MATCH_P2:
        return compareTextOrder(a.participants.p2.description, b.participants.p2.description);
    case COL_POULE_MATCH_AVANCEMENT:
        return CompareInt(a.avancement, b.avancement);
    default:
        return 0;
    }
}
