/*
 * Shows the matches of one level of a racket day's elimination draw and opens the focused match
 * for entering its sets. Choosing a day builds the draw, offers the levels it accepts and opens
 * the last of them; choosing a level recomputes the whole draw and makes one row per match. Both
 * sides' results are read from their own entries, and count only when the two entries hold the
 * match on the expected sides. The level shown is kept in niveau, which the list, the sets frame
 * and the match sheets all rely on. The prints start from the stored day, not from the rows.
 */
#include "sports/racket/fRaquetteTableauxInput.h"

#include "core/aResultats.h"
#include "core/uConstantes.h"
#include "core/uDialogService.h"
#include "core/uSession.h"
#include "model/uChampionnats.h"
#include "sports/racket/dmPrintRaquettes.h"
#include "sports/racket/frRaquettePerformances.h"
#include "sports/racket/rules/rgRaquettesTableau.h"
#include "ui/uThemes.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QPainter>
#include <QPushButton>
#include <QSplitter>
#include <QVBoxLayout>

// Handed to showModalWithGlobal by display, and put back to null by the destructor so that it does
// not outlive the form it points to.
TFormRaquettesTableauInput *igFormRaquettesTableauInput = nullptr;

namespace {

recNodeRaquetteTableauMatch *rowOfTableauMatch(PVirtualNode node)
{
    return TVirtualStringTree::GetNodeData<recNodeRaquetteTableauMatch>(node);
}

// Text of one side of a match. The two special identifiers are tested first because they name no
// participant: one means that the match feeding this side is not played, the other that nobody
// will come.
QString coteTableauMatch(const recNodeRaquetteTableauMatchParticipant &p)
{
    if (isAucunIdentifiant(p.identifiant))
        return QStringLiteral("Match précédent non joué");
    if (isNoneIdentifiant(p.identifiant))
        return QStringLiteral("Aucun participant");
    return p.description + debugString(p.identifiant) +
           TFormRaquettesBase::associationLignes(p.association.sigle, p.association.nom, p.association.ville);
}

} // namespace

TFormRaquettesTableauInput::TFormRaquettesTableauInput(QWidget *parent) : TFormRaquettesBase(parent)
{
    setWindowTitle(QStringLiteral("<APP_NAME> - Raquettes - Saisies des performances des matchs de tableaux"));
    auto *haut = new QHBoxLayout;
    lblTableau = new QLabel(this);
    lblTableau->setObjectName(QStringLiteral("lblTableau"));
    btnNiveaux = new QPushButton(QStringLiteral("Tour"), this);
    btnNiveaux->setObjectName(QStringLiteral("btnNiveaux"));
    popupMenuNiveaux = new QMenu(this);
    // Names for the negative levels, found by their distance from the first:
    // RAQUETTE_TABLEAU_NIVEAU_Nc gives index 0, "c", and the next two give "b" and "a". The list
    // must hold one name for each negative level.
    const QStringList noms{QStringLiteral("c"), QStringLiteral("b"), QStringLiteral("a")};
    for (int n = RAQUETTE_TABLEAU_NIVEAU_Nc; n <= 9; ++n) {
        QAction *a = popupMenuNiveaux->addAction(
            QStringLiteral("Niveau - ") + (n < 0 ? noms.at(n - RAQUETTE_TABLEAU_NIVEAU_Nc) : QString::number(n)));
        // The level travels in the action's data, which tourClick reads back. The caption can
        // therefore be rewritten for each draw without changing what the action selects.
        a->setData(n);
        mnuNiveaux << a;
        connect(a, &QAction::triggered, this, [this, a] { tourClick(a); });
    }
    btnNiveaux->setMenu(popupMenuNiveaux);
    haut->addWidget(btnNiveaux);
    haut->addWidget(lblTableau, 1);
    layoutCentre->addLayout(haut);

    const QString participant = isChampionnatEquipe() ? QStringLiteral("Équipe") : QStringLiteral("Participant");
    // The panels, the list and the sets frame are handed to this call, so whatever touches
    // vstListe has to come after it.
    creerListeMatchs(
        PanelListe, vstListe, PanelPerformances, framePerformancesSets,
        {QStringLiteral("Match"), participant, QStringLiteral("Victoire"), QStringLiteral("Victoire"), participant});
    vstListe->SetColumnAlignment(COL_MATCH_P1, Qt::AlignLeft);
    vstListe->SetColumnAlignment(COL_MATCH_P2, Qt::AlignLeft);

    btnPrint = new QPushButton(QStringLiteral("Impressions..."), PanelBottom);
    btnPrint->setObjectName(QStringLiteral("btnPrint"));
    PopupMenuPrint = new QMenu(this);
    MnuPrintTableaux = PopupMenuPrint->addAction(QStringLiteral("Imprimer le tableau..."));
    MnuPrintFeuilleMatch = PopupMenuPrint->addAction(QStringLiteral("Imprimer les feuilles de matchs..."));
    MnuClassementFinal = PopupMenuPrint->addAction(QStringLiteral("Imprimer le classement final..."));
    btnPrint->setMenu(PopupMenuPrint);
    Button1 = new QPushButton(QStringLiteral("Imprimer le tableau"), PanelBottom);
    Button1->setObjectName(QStringLiteral("Button1"));
    layoutBoutons->addWidget(btnPrint);
    layoutBoutons->addWidget(Button1);
    connect(MnuPrintTableaux, &QAction::triggered, this, [this] { MnuPrintTableauxClick(); });
    connect(Button1, &QPushButton::clicked, this, [this] { MnuPrintTableauxClick(); });
    connect(MnuPrintFeuilleMatch, &QAction::triggered, this, [this] { MnuPrintFeuilleMatchClick(); });
    connect(MnuClassementFinal, &QAction::triggered, this, [this] { MnuClassementFinalClick(); });

    vstListe->OnGetText = [this](TVirtualStringTree *, PVirtualNode node, int column) {
        const recNodeRaquetteTableauMatch *row = rowOfTableauMatch(node);
        return row ? cellText(*row, column) : QString();
    };
    vstListe->OnBeforeCellPaint = [](TVirtualStringTree *tree, QPainter &painter, PVirtualNode node, int column,
                                     const QRect &rect) {
        const recNodeRaquetteTableauMatch *row = rowOfTableauMatch(node);
        if (!row)
            return;
        // While neither side has won, both values are 0 and both comparisons fail, so neither cell
        // is painted as a victory.
        const int v1 = row->participants.p1.victoire;
        const int v2 = row->participants.p2.victoire;
        if (column == COL_MATCH_VICTOIRE_P1)
            painter.fillRect(rect, couleurVictoire(tree, node, v1 > v2));
        else if (column == COL_MATCH_VICTOIRE_P2)
            painter.fillRect(rect, couleurVictoire(tree, node, v2 > v1));
    };
    vstListe->OnPaintText = [](TVirtualStringTree *, QPainter &painter, PVirtualNode node, int column) {
        const recNodeRaquetteTableauMatch *row = rowOfTableauMatch(node);
        if (!row)
            return;
        const auto &p1 = row->participants.p1;
        const auto &p2 = row->participants.p2;
        // Greys a side that has no real participant, where the cell holds one of the two
        // explanations from coteTableauMatch.
        if ((column == COL_MATCH_P1 && !isCorrectIdentifiant(p1.identifiant)) ||
            (column == COL_MATCH_P2 && !isCorrectIdentifiant(p2.identifiant)))
            fontCellWithColorAndStyle(painter, ligthGrayColor(), 0);
        // A side with a state above zero stands out in bold dark red; etatOuVictoire receives the
        // same state for the cell's text.
        if ((column == COL_MATCH_VICTOIRE_P1 && p1.etat > 0) || (column == COL_MATCH_VICTOIRE_P2 && p2.etat > 0))
            fontCellWithColorAndStyle(painter, redDarkColor(), fsBold);
    };
    vstListe->OnGetHint = [this](TVirtualStringTree *, PVirtualNode node, int) {
        const recNodeRaquetteTableauMatch *row = rowOfTableauMatch(node);
        return row ? hintMatch(*row) : QString();
    };
    // Focus drives the sets frame: moving to another row, by mouse or keyboard, loads that match.
    vstListe->OnFocusChanged = [this](TVirtualStringTree *, PVirtualNode node, int) { AdaptFrameData(node); };
    vstListe->OnNodeClick = [this](TVirtualStringTree *, PVirtualNode, int) { vstListe->CancelEditNode(); };
}

// Explains a match without a winner, using the entries in memory. The hint stays empty when a side
// has no entry or when the two entries do not agree on the match.
QString TFormRaquettesTableauInput::hintMatch(const recNodeRaquetteTableauMatch &row)
{
    // A hint can be asked for at any moment, so the tree and the selection are checked before the
    // day is reached.
    if (!iInscriptionsRaquettes || !isCorrectSelectIdentifiants())
        return {};
    const TInscriptionsExpertJournee *journee = currentJournee();
    const TInscription *p1 = journee->getInscription(row.participants.p1.identifiant);
    const TInscription *p2 = journee->getInscription(row.participants.p2.identifiant);
    if (!p1 || !p2)
        return {};
    const recInscriptionRaquetteMatch *m1 = TInscriptionsExpertRaquettes::findTableauMatch(p1->data, row.match);
    const recInscriptionRaquetteMatch *m2 = TInscriptionsExpertRaquettes::findTableauMatch(p2->data, row.match);
    // the match as the draw counts it: held by both sides, each on its side
    if (!m1 || !m2 || !isTableauMatchDuCote(*m1, row.match, 1) || !isTableauMatchDuCote(*m2, row.match, 2))
        return {};
    return hintSansVainqueur(*m1, *m2);
}

TFormRaquettesTableauInput::~TFormRaquettesTableauInput()
{
    // Cleared only when it points to this very form, so that destroying another instance leaves
    // the pointer alone.
    if (igFormRaquettesTableauInput == this)
        igFormRaquettesTableauInput = nullptr;
}

void TFormRaquettesTableauInput::display()
{
    showModalWithGlobal(igFormRaquettesTableauInput);
}

void TFormRaquettesTableauInput::FormCreate()
{
    TFormRaquettesBase::FormCreate();
    framePerformancesSets->initialize();
}

// Empties the window first, so that a choice without a usable day leaves no match or title of the
// former one on screen. The draw is then built to learn its name and its levels.
void TFormRaquettesTableauInput::btnCompetitionsChanged()
{
    TFormRaquettesBase::btnCompetitionsChanged();
    framePerformancesSets->clear();
    vstListe->Clear();
    lblTableau->clear();
    TInscriptionsExpertJournee *journee = nullptr;
    TRaquettesJourneeManager *manager = currentJourneeManager(journee);
    // The draw has to be filled before manager->tableaux is read just below.
    if (manager)
        manager->fillTableaux(*iInscriptionsRaquettes, *journee, false);
    // May be null, without a manager or without a draw; the lines below allow for both.
    const TRgRaquetteTableau_Base *tableau = manager ? manager->tableaux.get() : nullptr;
    if (tableau)
        lblTableau->setText(tableau->getTableauName());
    QAction *dernier = nullptr;
    for (QAction *a : std::as_const(mnuNiveaux)) {
        const int n = a->data().toInt();
        const recAcceptNiveau accept = tableau ? tableau->acceptNiveau(n) : recAcceptNiveau{};
        a->setVisible(accept.accept);
        if (accept.accept) {
            a->setText(TRgRaquetteTableau_Base::NiveauToStr(n) + QLatin1Char('-') + accept.titre);
            // The actions were added in ascending order of level, so the last one accepted is the
            // highest: with levels 1 to 4 accepted, the window opens on 4.
            dernier = a;
        }
    }
    // This also fills the list. If no level is accepted, the list stays empty, as cleared above.
    if (dernier)
        tourClick(dernier);
}

void TFormRaquettesTableauInput::tourClick(QAction *item)
{
    const int precedent = niveau;
    // Set before the fill, which reads niveau to know which matches to show.
    niveau = item->data().toInt();
    btnNiveaux->setText(item->text());
    fillParticipantsEx(precedent);
}

void TFormRaquettesTableauInput::fillParticipants()
{
    // Fills the list again for the level already chosen.
    fillParticipantsEx(EMPTY_INT_ID);
}

// Rebuilds the rows of the level in niveau. The whole draw is filled and computed again each time,
// as the sides of a level depend on the results of the levels before it.
void TFormRaquettesTableauInput::fillParticipantsEx(int /*nNiveauPrecedent*/)
{
    // The sets frame is hidden and emptied along with the list, since it shows a match whose row
    // is about to disappear.
    PanelPerformances->hide();
    framePerformancesSets->clear();
    vstListe->Clear();
    TInscriptionsExpertJournee *journee = nullptr;
    TRaquettesJourneeManager *manager = currentJourneeManager(journee);
    if (!manager)
        return;
    manager->fillTableaux(*iInscriptionsRaquettes, *journee, false);
    TRgRaquetteTableau_Base *tableau = manager->tableaux.get();
    // EMPTY_INT_ID means that no level is chosen, so there is nothing to list.
    if (!tableau || niveau == EMPTY_INT_ID)
        return;
    // every level computed again from the stored results: the winners of the level left
    // are carried forward before the level shown is read
    tableau->completeNiveau(EMPTY_INT_ID, journee);
    const bool equipe = isChampionnatEquipe();
    vstListe->BeginUpdate();
    // Matches are asked for by rank within the level, from 1 up to and including their count. The
    // row keeps m.numero and not k, because the entries' results are looked up by that number.
    for (int k = 1; k <= tableau->getNbMatchs(niveau); ++k) {
        const recRaquetteTableauMatch m = tableau->getMatch(niveau, k, journee);
        recNodeRaquetteTableauMatch row;
        row.match = m.numero;
        row.description = m.description;
        // Each side of the match is paired with its place in the row, so both are filled by the
        // same code.
        for (auto [source, cible] : {std::pair{&m.p1, &row.participants.p1}, {&m.p2, &row.participants.p2}}) {
            // Copied before the test: a side without participant keeps its special identifier,
            // which coteTableauMatch needs to say why it is empty.
            cible->identifiant = source->identifiant;
            if (!isCorrectIdentifiant(source->identifiant))
                continue;
            // A team shows its own description, with its members as the summary; a single
            // participant has the identifier itself as the summary.
            if (equipe) {
                cible->description = journee->getDescriptionEquipe(source->identifiant);
                cible->resume = journee->getMembresEquipeByNumec(source->identifiant, false);
            } else {
                cible->description = journee->getDescriptionEleve(source->identifiant, false);
                cible->resume = source->identifiant;
            }
            // When the day has no entry for this identifier, the association fields simply stay
            // empty.
            if (const TInscription *i = journee->getInscription(source->identifiant)) {
                cible->association.sigle = i->data.eleve.association.sigle;
                cible->association.nom = i->data.eleve.association.nom;
                cible->association.ville = i->data.eleve.association.ville;
            }
        }
        PVirtualNode node = vstListe->AddChild(nullptr, std::move(row));
        vstListe->SetMultiLine(node, true);
        // Called once the row is in the list, as the points are written into the node's own data.
        // The two nulls make it look up both entries by identifier.
        setNodePoints(node, nullptr, nullptr);
    }
    vstListe->EndUpdate();
}

// Works out victory and state for one row from the two entries. Either entry can be passed in, and
// a null one is looked up in the current day. If one of them cannot be found, the row is left as
// it is.
void TFormRaquettesTableauInput::setNodePoints(PVirtualNode node, TInscription *p1, TInscription *p2)
{
    recNodeRaquetteTableauMatch *row = rowOfTableauMatch(node);
    if (!row || !iInscriptionsRaquettes)
        return;
    TInscriptionsExpertJournee *journee = currentJournee();
    if (!p1)
        p1 = journee->getInscription(row->participants.p1.identifiant);
    if (!p2)
        p2 = journee->getInscription(row->participants.p2.identifiant);
    if (!p1 || !p2)
        return;
    const recInscriptionRaquetteMatch *m1 = TInscriptionsExpertRaquettes::findTableauMatch(p1->data, row->match);
    const recInscriptionRaquetteMatch *m2 = TInscriptionsExpertRaquettes::findTableauMatch(p2->data, row->match);
    // counted as the draw decides it: only when both sides hold the match, each on its side
    for (recNodeRaquetteTableauMatchParticipant *p : {&row->participants.p1, &row->participants.p2})
        p->victoire = p->etat = 0;
    // Both sides were set to zero just above, so when the entries no longer agree on the match, an
    // earlier victory disappears from the row.
    if (m1 && m2 && isTableauMatchDuCote(*m1, row->match, 1) && isTableauMatchDuCote(*m2, row->match, 2)) {
        // The sets of both sides are weighed together, under the match rule of the selected
        // competition and event.
        const recGetPouleMatchPoints r = getPouleMatchPoints(
            m1->sets, m2->sets,
            iInscriptionsRaquettes->regleMatch(selectIdentifiants.competition.id, selectIdentifiants.epreuve.id));
        row->avancement = m1->avancement;
        // A side wins with more sets won than lost. At two sets to one, the first side has 2
        // against 1 and gets 1, the second has 1 against 2 and gets 0. At one set each, both stay
        // at 0.
        row->participants.p1.victoire = r.p1.sets.gagnes > r.p1.sets.perdus ? 1 : 0;
        row->participants.p2.victoire = r.p2.sets.gagnes > r.p2.sets.perdus ? 1 : 0;
        row->participants.p1.etat = r.p1.etat;
        row->participants.p2.etat = r.p2.etat;
    }
    vstListe->InvalidateNode(node);
}

// Counts the focused match again from the entries given, without rebuilding the list. Only that
// row changes: the sides of later levels are worked out at the next fill.
void TFormRaquettesTableauInput::recalculateCurrentNiveauMatchsPoints(TInscription *p1, TInscription *p2)
{
    if (PVirtualNode node = vstListe->FocusedNode())
        setNodePoints(node, p1, p2);
}

void TFormRaquettesTableauInput::focusNextNode()
{
    focusNextNodeOf(vstListe);
}

// Loads the focused match into the sets frame. Sets can be entered only when both sides are real
// participants; otherwise the frame is emptied and hidden, which also covers a null row.
void TFormRaquettesTableauInput::AdaptFrameData(PVirtualNode node)
{
    const recNodeRaquetteTableauMatch *row = rowOfTableauMatch(node);
    if (!row || !iInscriptionsRaquettes || !isCorrectIdentifiant(row->participants.p1.identifiant) ||
        !isCorrectIdentifiant(row->participants.p2.identifiant)) {
        framePerformancesSets->clear();
        PanelPerformances->hide();
        return;
    }
    PanelPerformances->show();
    // Finds an entry by identifier within the selected competition, event and day, so that the
    // frame works on the tree's entry and not on the row's copy.
    const auto entree = [this](const QString &id) {
        return iInscriptionsRaquettes->getInscription(id, selectIdentifiants.competition.id,
                                                      selectIdentifiants.epreuve.id, selectIdentifiants.journee.numero);
    };
    // The level and the match number together tell the frame which match to edit; the progress
    // comes from the row, as setNodePoints last read it.
    framePerformancesSets->fillTableau(*iInscriptionsRaquettes, selectIdentifiants.competition.id,
                                       selectIdentifiants.epreuve.id, selectIdentifiants.journee.numero, niveau,
                                       row->match, row->avancement, entree(row->participants.p1.identifiant),
                                       entree(row->participants.p2.identifiant));
}

// ---------------------------------------------------------------- prints

void TFormRaquettesTableauInput::MnuPrintTableauxClick()
{
    TInscriptionsExpertJournee *journee = nullptr;
    // Besides checking that there is a day, this call sets journee and makes the tree available
    // for the lines below.
    if (!currentJourneeManager(journee))
        return;
    TDataModulePrintRaquettes &dm = nouveauModule();
    // A preparation that fails ends the print. The message is shown only when this mode and size
    // of draw have no layout file; other failures end without a message from here.
    if (!dm.prepareTableau(*iInscriptionsRaquettes, *journee)) {
        // a draw without layout (the 64-place double elimination) cannot print
        if (TDataModulePrintRaquettes::tableauFileNames(
                isModeTableauDirect(iInscriptionsRaquettes->getParametresMode(selectIdentifiants.competition.id,
                                                                              selectIdentifiants.epreuve.id)),
                TRaquettesJourneeManager::getJoueursTableau(iInscriptionsRaquettes->getParametresTableau(
                    selectIdentifiants.competition.id, selectIdentifiants.epreuve.id)))
                .isEmpty())
            ShowMessage(QStringLiteral("Ce tableau ne peut pas être imprimé : il n'existe pas de tableau double "
                                       "élimination de 64 participants (taille à changer dans « Configuration "
                                       "championnat... »)."));
        return;
    }
    // Reached only when the report is prepared, so no empty report is opened.
    displayPreparedReport(dm.report);
}

void TFormRaquettesTableauInput::MnuPrintFeuilleMatchClick()
{
    TInscriptionsExpertJournee *journee = nullptr;
    if (!currentJourneeManager(journee))
        return;
    // Prints the sheets of the level on screen, so the user picks the round with the level button
    // first.
    nouveauModule().printTableauFeuillesMatchs(*iInscriptionsRaquettes, niveau);
}

void TFormRaquettesTableauInput::MnuClassementFinalClick()
{
    // Asked before the calculation, so that a refusal costs no work.
    if (!classementImprimable())
        return;
    TInscriptionsExpertJournee *journee = nullptr;
    // calculerClassementFinal sets journee and returns the draw holding the ranking. On null
    // nothing is printed, and journee is not used.
    if (TRgRaquetteTableau_Base *tableau = calculerClassementFinal(journee))
        nouveauModule().printClassementFinal(*iInscriptionsRaquettes, *journee, tableau->classement_final.classement);
}

// Text of a cell, read from the row alone. For match 12 the first column starts with "M12", with
// the match description on the next line.
QString TFormRaquettesTableauInput::cellText(const recNodeRaquetteTableauMatch &row, int column) const
{
    switch (column) {
    case COL_MATCH_NUMERO:
        return QLatin1Char('M') + QString::number(row.match) + QStringLiteral("\r\n") + row.description +
               QStringLiteral("\r\n") + debugInt(row.match);
    case COL_MATCH_P1:
        return coteTableauMatch(row.participants.p1);
    case COL_MATCH_VICTOIRE_P1:
        // The state is passed along with the victory, so a side with a special state can show it
        // in the same cell.
        return etatOuVictoire(row.participants.p1.etat, row.participants.p1.victoire);
    case COL_MATCH_VICTOIRE_P2:
        return etatOuVictoire(row.participants.p2.etat, row.participants.p2.victoire);
    case COL_MATCH_P2:
        return coteTableauMatch(row.participants.p2);
    default:
        return {};
    }
}
