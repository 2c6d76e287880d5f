/*
 * Lists the runners of a race who have no arrival, either for viewing or for picking one. display
 * and select build the same window and differ by FSelection, which opens the double-click, the
 * pick button and the context menu. The rules object owns the rows; each tree node holds only an
 * index into them, so the tree must be rebuilt whenever the rows are reloaded. FillData has to run
 * before the window is shown, since the constructor leaves the list empty. A pick is copied into
 * resultat, which select returns after mrOk.
 */
#include "sports/cross/fCrossNonArrivees.h"

#include "core/uDialogService.h"
#include "core/uWaitBox.h"
#include "platform/TextOrder.h"
#include "platform/widgets/VirtualTrees.h"
#include "sports/cross/rules/uCrossInscription.h"
#include "ui/uThemes.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// A node holds its row's index.
size_t rowIndex(PVirtualNode node)
{
    // The index is valid only for the rows present when remplit built the node; sorting moves
    // nodes but leaves their index alone.
    return *TVirtualStringTree::GetNodeData<size_t>(node);
}

} // namespace

TFormCrossNonArrivees::TFormCrossNonArrivees(TInscriptions &inscriptions, TFinishers &finishers, int nCompetitionId,
                                             int nEpreuveId, int nJourneeNumero, bool bSelection, QWidget *parent)
    : TFormListBaseTools(parent), rules(inscriptions, finishers, nCompetitionId, nEpreuveId, nJourneeNumero),
      FSelection(bSelection)
{
    setWindowTitle(QStringLiteral("<APP_NAME> - Elèves n'ayant pas terminé le cross"));
    auto *layout = new QVBoxLayout(this);
    lblMessage = new QLabel(QStringLiteral("Liste des élèves n'ayant pas passé la ligne d'arrivée"), this);
    lblMessage->setStyleSheet(QStringLiteral("QLabel { background: #C00000; color: white; font-weight: bold; "
                                             "padding: 6px; }"));
    layout->addWidget(lblMessage);

    vstListe = new TVirtualStringTree(this);
    vstListe->setObjectName(QStringLiteral("vstListe"));
    // The captions follow the order of the COL_ values, which the callbacks below use as column
    // numbers: "Dossard" is column 0 and "Etat" column 4. A column added here needs its enum value
    // at the same position.
    for (const char *caption : {"Dossard", "Elève", "Catégorie", "Association", "Etat"})
        vstListe->AddColumn(QString::fromUtf8(caption), 120);
    vstListe->SetColumnWidth(COL_ELEVE, 260);
    vstListe->SetDefaultNodeHeight(40);
    vstListe->OnGetText = [this](TVirtualStringTree *, PVirtualNode node, int column) -> QString {
        const rCrossNonArrivee &r = rules.rows.at(rowIndex(node));
        switch (column) {
        case COL_DOSSARD:
            return TRgCrossNonArrivees::dossardText(r);
        case COL_ELEVE:
            return TRgCrossNonArrivees::eleveText(r);
        case COL_CATEGORIE:
            return TRgCrossNonArrivees::categoriesText(r);
        case COL_ASSOCIATION:
            return extern_getAssociationText(r.inscription.eleve.association);
        case COL_ETAT:
            return TRgCrossNonArrivees::etatText(r);
        default:
            return QString();
        }
    };
    vstListe->OnCompareNodes = [this](TVirtualStringTree *, PVirtualNode a, PVirtualNode b, int column) {
        const rCrossNonArrivee &x = rules.rows.at(rowIndex(a)), &y = rules.rows.at(rowIndex(b));
        // The rules compare every column but the association, whose text comes from this window's
        // base class. The student's text goes into that comparison key along with the association.
        if (column != COL_ASSOCIATION)
            return TRgCrossNonArrivees::compare(x, y, column);
        return compareTextOrder(
            extern_getAssociationCompareText(x.inscription.eleve.association, TRgCrossNonArrivees::eleveText(x)),
            extern_getAssociationCompareText(y.inscription.eleve.association, TRgCrossNonArrivees::eleveText(y)));
    };
    vstListe->OnHeaderClick = [](TVirtualStringTree *tree, int column, Qt::MouseButton) {
        // The category column has no sort: a click on it leaves the present order.
        if (column == COL_CATEGORIE)
            return;
        // A first click on a column sorts it ascending, a second one descending, a third ascending
        // again; moving to another column starts at ascending.
        const bool same = tree->SortColumn() == column && tree->SortDirection() == sdAscending;
        tree->SortTree(column, same ? sdDescending : sdAscending);
    };
    vstListe->OnBeforeCellPaint = [this](TVirtualStringTree *, QPainter &painter, PVirtualNode node, int column,
                                         const QRect &rect) {
        // The red fill marks a runner who has a state. It is inset by 3 pixels on each side, so a
        // 120 by 40 cell gets a 114 by 34 block with the background still visible around it.
        if (column == COL_ETAT && crossOf(rules.rows.at(rowIndex(node)).inscription).etat != 0)
            painter.fillRect(rect.adjusted(3, 3, -3, -3), redColor());
    };
    vstListe->OnPaintText = [this](TVirtualStringTree *, QPainter &painter, PVirtualNode node, int column) {
        if (column == COL_DOSSARD && rules.rows.at(rowIndex(node)).inscription.common.dossard == 0)
            painter.setPen(ligthGrayColor());
    };
    vstListe->OnNodeDblClick = [this](TVirtualStringTree *, PVirtualNode, int) {
        if (FSelection)
            selectionner();
    };
    layout->addWidget(vstListe, 1);

    PopupMenu = new QMenu(this);
    QMenu *etats = PopupMenu->addMenu(QStringLiteral("Définir l'état"));
    const struct {
        const char *caption;
        int etat;
    } items[] = {{"Abandon", PARTICIPANT_ETAT_ABANDON},
                 {"Disqualifié", PARTICIPANT_ETAT_DISQUALIFIE},
                 {"Non Partant", PARTICIPANT_ETAT_NON_PARTANT},
                 {"Hors-concours", PARTICIPANT_ETAT_HORS_CONCOURS}};
    // The state is captured by value because the items array is gone by the time an action is
    // triggered.
    for (const auto &item : items)
        etats->addAction(QString::fromUtf8(item.caption), this, [this, e = item.etat] { definirEtat(e); });
    etats->addSeparator();
    etats->addAction(QStringLiteral("Annuler l'état"), this, [this] { definirEtat(PARTICIPANT_ETAT_NONE); });
    etats->addSeparator();
    const QString supprimer = QStringLiteral("Supprimer les inscriptions sans performance...");
    etats->addAction(supprimer, this, [this] { supprimerSansPerformance(); });
    // The same command is offered twice, in the state submenu and at the top level, and both
    // entries run the same method.
    PopupMenu->addAction(supprimer, this, [this] { supprimerSansPerformance(); });
    vstListe->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(vstListe, &QWidget::customContextMenuRequested, this, [this](const QPoint &pos) {
        if (FSelection)
            PopupMenu->popup(vstListe->viewport()->mapToGlobal(pos));
    });

    auto *buttons = new QHBoxLayout;
    btnSelectionner = new QPushButton(QStringLiteral("Sélectionner le participant"), this);
    // In viewing mode the button exists but stays hidden, so the other methods need no null test
    // for it.
    btnSelectionner->setVisible(bSelection);
    connect(btnSelectionner, &QPushButton::clicked, this, [this] { selectionner(); });
    btnFermer = new QPushButton(QStringLiteral("Fermer"), this);
    connect(btnFermer, &QPushButton::clicked, this, [this] { setModalResult(mrCancel); });
    buttons->addStretch();
    buttons->addWidget(btnSelectionner);
    buttons->addWidget(btnFermer);
    layout->addLayout(buttons);
    resize(900, 600);
}

void TFormCrossNonArrivees::FillData()
{
    // The wait box is a local of this method, so its scope covers both the loading of the rows and
    // the filling of the tree.
    TWaitBoxOpen wait(QStringLiteral("NON ARRIVEES"),
                      QStringLiteral("Chargement de la liste des élèves non arrivés !"));
    rules.fill();
    remplit();
}

void TFormCrossNonArrivees::remplit()
{
    vstListe->BeginUpdate();
    vstListe->Clear();
    // Nodes are added in row order and each keeps its index i: with three rows the tree holds 0, 1
    // and 2, whatever order a sort shows them in later.
    for (size_t i = 0; i < rules.rows.size(); ++i)
        vstListe->SetMultiLine(vstListe->AddChild(nullptr, i), true);
    vstListe->EndUpdate();
}

int TFormCrossNonArrivees::focusedRow() const
{
    PVirtualNode node = vstListe->FocusedNode();
    // -1 stands for no focused row; callers must test it before converting to size_t, where it
    // would become a huge index.
    return node ? int(rowIndex(node)) : -1;
}

void TFormCrossNonArrivees::selectionner()
{
    const int n = focusedRow();
    if (n < 0)
        return;
    const rCrossNonArrivee &r = rules.rows.at(size_t(n));
    // The state is tested at the moment of picking, since it may have been changed from the menu
    // after the list was loaded. A refusal leaves the window open for another choice.
    if (!TRgCrossNonArrivees::canSelect(r)) {
        ShowMessage(QStringLiteral("Impossible de le sélectionner car son état ne le permet pas !"));
        return;
    }
    // The bib and the NUMEC are copied out of the row, so the result does not depend on the rows
    // once the window is closed.
    resultat = {r.inscription.common.dossard, r.inscription.eleve.numec_eleve};
    setModalResult(mrOk);
}

void TFormCrossNonArrivees::definirEtat(int nEtat)
{
    const int n = focusedRow();
    // A false answer from the rules leaves the list as it is. After a change, repainting is
    // enough: the nodes read their text and colour from the rows, whose indexes are still good.
    if (n < 0 || !rules.setEtat(size_t(n), nEtat))
        return;
    vstListe->Invalidate();
}

void TFormCrossNonArrivees::supprimerSansPerformance()
{
    const int n = focusedRow();
    if (n < 0 || !rules.supprimeSansPerformance(size_t(n)))
        return;
    remplit(); // the rules reloaded their rows
}

void TFormCrossNonArrivees::display(TInscriptions &inscriptions, TFinishers &finishers, int nCompetitionId,
                                    int nEpreuveId, int nJourneeNumero)
{
    auto form =
        createForm<TFormCrossNonArrivees>(inscriptions, finishers, nCompetitionId, nEpreuveId, nJourneeNumero, false);
    form->FillData();
    form->ShowModal();
}

rFormCrossNonArriveesSelect TFormCrossNonArrivees::select(TInscriptions &inscriptions, TFinishers &finishers,
                                                          int nCompetitionId, int nEpreuveId, int nJourneeNumero)
{
    auto form =
        createForm<TFormCrossNonArrivees>(inscriptions, finishers, nCompetitionId, nEpreuveId, nJourneeNumero, true);
    // The rows are loaded after construction and before the modal loop, so the window opens on a
    // complete list.
    form->FillData();
    if (form->ShowModal() != mrOk)
        return {};
    return form->resultat;
}
