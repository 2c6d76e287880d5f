/*
 * Lists the associations in a tree and runs the window in one of three modes: browsing, choosing
 * one, or marking several. The static entry points create the form, fill it and show it modally,
 * then read the answer before the form is destroyed on return. The tree's callbacks draw, sort and
 * filter from the rAssociation of each node, whose selected field also holds the mark. A single
 * choice comes back through the selection member, several through the marks.
 */
#include "ui/fAssociations.h"

#include "core/uConstantes.h"
#include "core/uDialogService.h"
#include "platform/TextOrder.h"
#include "ui/fEleveListe.h"
#include "ui/uThemes.h"
#include "ui/uVirtualTreeSink.h"

#include <QLineEdit>
#include <QMenu>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>

TFormAssociations::TFormAssociations(QWidget *parent) : TFormListBaseTools(parent)
{
    setWindowTitle(QStringLiteral("<APP_NAME> - Liste des associations"));
    auto *layout = new QVBoxLayout(this);
    EditFilter = new QLineEdit(this);
    EditFilter->setPlaceholderText(QStringLiteral("Filtrer les données"));
    EditFilter->setClearButtonEnabled(true);
    layout->addWidget(EditFilter);
    vstListe = new TVirtualStringTree(this);
    for (const char *header : {"Sigle", "Nom", "Ville", "Nombre d'élèves"})
        vstListe->AddColumn(QString::fromUtf8(header), 100);
    vstListe->SetColumnAlignment(3, Qt::AlignCenter);
    vstListe->SetDefaultNodeHeight(50);
    vstListe->SetHeaderClickSorts(true);
    vstListe->OnGetText = [](TVirtualStringTree *, PVirtualNode node, int column) {
        return cellText(*TVirtualStringTree::GetNodeData<rAssociation>(node), column);
    };
    vstListe->OnCompareNodes = [](TVirtualStringTree *, PVirtualNode a, PVirtualNode b, int column) {
        return compare(*TVirtualStringTree::GetNodeData<rAssociation>(a),
                       *TVirtualStringTree::GetNodeData<rAssociation>(b), column);
    };
    // Marks have no column of their own: this background and the bold text show them, both reading
    // the selected field at paint time.
    vstListe->OnBeforeCellPaint = [](TVirtualStringTree *tree, QPainter &painter, PVirtualNode node, int,
                                     const QRect &cellRect) {
        if (TVirtualStringTree::GetNodeData<rAssociation>(node)->selected)
            fillCellWithColor(tree, node, painter, greenColor(), greenOddColor(), cellRect);
    };
    // The mark is tested first, so a marked row without students shows its last column in bold
    // black, not light grey. Column 0 keeps its normal font either way.
    vstListe->OnPaintText = [](TVirtualStringTree *, QPainter &painter, PVirtualNode node, int column) {
        const rAssociation *a = TVirtualStringTree::GetNodeData<rAssociation>(node);
        if (a->selected && column > 0)
            fontCellWithColorAndStyle(painter, blackColor(), fsBold);
        else if (column == 3 && a->nb_eleves <= 0)
            painter.setPen(ligthGrayColor());
    };
    // In multi-select a double click only flips the mark and leaves the window open. Otherwise the
    // select button's visibility, set by setMode, decides between accepting the row and opening
    // its students.
    vstListe->OnNodeDblClick = [this](TVirtualStringTree *, PVirtualNode node, int) {
        if (mode == ma_MultiSelect)
            toggleMark(node);
        else if (btnSelectionner->isVisibleTo(this))
            btnSelectionnerClick();
        else
            VoirListeElevesClick();
    };
    vstListe->setContextMenuPolicy(Qt::CustomContextMenu);
    layout->addWidget(vstListe, 1);

    PopupMenu = new QMenu(this);
    MnuVoirListeEleves = PopupMenu->addAction(QStringLiteral("Voir la liste des élèves..."));
    connect(MnuVoirListeEleves, &QAction::triggered, this, [this] { VoirListeElevesClick(); });
    // The position comes in viewport coordinates, hence the mapping. The menu's action works on
    // the focused row, not on this position.
    connect(vstListe, &QWidget::customContextMenuRequested, this,
            [this](const QPoint &pos) { PopupMenu->popup(vstListe->viewport()->mapToGlobal(pos)); });

    btnFermer = new QPushButton(QStringLiteral("Fermer"), this);
    btnSelectionner = new QPushButton(QStringLiteral("Sélectionner l'association"), this);
    addButtonBar(layout, {btnFermer}, {btnSelectionner});
    connect(btnFermer, &QPushButton::clicked, this, [this] { setModalResult(mrCancel); });
    connect(btnSelectionner, &QPushButton::clicked, this, [this] { btnSelectionnerClick(); });
    connect(EditFilter, &QLineEdit::textChanged, this, [this] { EditFilterChange(); });
    selection.numec = EMPTY_VALUE;
    // Comes last because setMode changes btnSelectionner, which has to exist by then.
    setMode(ma_Display);
}

// Column 1 holds two lines, the name above the numec, which is why fill makes its nodes
// multi-line. A count of 12 gives "12"; zero or less gives the words instead.
QString TFormAssociations::cellText(const rAssociation &a, int column)
{
    switch (column) {
    case 0:
        return a.sigle;
    case 1:
        return a.nom + QStringLiteral("\r\n") + a.numec;
    case 2:
        return a.ville;
    case 3:
        return a.nb_eleves > 0 ? QString::number(a.nb_eleves) : QStringLiteral("Aucun\r\nélève");
    default:
        return {};
    }
}

// Compares the fields, not the displayed texts: counts sort as numbers, so 9 comes before 10, and
// the numec under the name plays no part.
int TFormAssociations::compare(const rAssociation &a, const rAssociation &b, int column)
{
    switch (column) {
    case 0:
        return compareTextOrder(a.sigle, b.sigle);
    case 1:
        return compareTextOrder(a.nom, b.nom);
    case 2:
        return compareTextOrder(a.ville, b.ville);
    case 3:
        return CompareInt(a.nb_eleves, b.nb_eleves);
    default:
        return 0;
    }
}

void TFormAssociations::setMode(eMode m)
{
    mode = m;
    btnSelectionner->setVisible(m != ma_Display);
    btnSelectionner->setText(m == ma_MultiSelect ? QStringLiteral("Sélectionner les associations")
                                                 : QStringLiteral("Sélectionner l'association"));
}

void TFormAssociations::fill()
{
    // Emptying the tree first lets fill run again without doubling the rows; marks held by the old
    // nodes go with them.
    vstListe->Clear();
    TVirtualTreeSink<rAssociation> sink(*vstListe, [this](PVirtualNode n) { vstListe->SetMultiLine(n, true); });
    auto associations = TBusinessClass::create<TAssociations>();
    sink.beginUpdate();
    for (int i = 0; i < associations->list.count(); ++i)
        sink.addNode(associations->item(i)->data);
    sink.endUpdate();
}

void TFormAssociations::EditFilterChange()
{
    filterListe(vstListe, EditFilter->text(), [](PVirtualNode node) {
        const rAssociation *a = TVirtualStringTree::GetNodeData<rAssociation>(node);
        return QStringList{a->numec, a->sigle, a->nom, a->ville};
    });
}

void TFormAssociations::toggleMark(PVirtualNode node)
{
    auto *a = TVirtualStringTree::GetNodeData<rAssociation>(node);
    if (!a)
        return;
    a->selected = a->selected ? 0 : 1;
    // The tree cannot know that the record changed, so the row is repainted explicitly.
    vstListe->InvalidateNode(node);
}

QStringList TFormAssociations::markedNumecs() const
{
    QStringList numecs;
    // Walks with GetFirst and GetNext, not the visible-only calls used by the base's row helpers,
    // so a mark does not have to be on a visible row to count.
    for (PVirtualNode node = vstListe->GetFirst(); node; node = vstListe->GetNext(node))
        if (TVirtualStringTree::GetNodeData<rAssociation>(node)->selected)
            numecs << TVirtualStringTree::GetNodeData<rAssociation>(node)->numec;
    return numecs;
}

void TFormAssociations::btnSelectionnerClick()
{
    // This call may itself focus the row when just one is visible, so FocusedNode is read only
    // after it. With no usable row the window stays open.
    if (!haveFocusedNode(vstListe))
        return;
    const rAssociation *a = TVirtualStringTree::GetNodeData<rAssociation>(vstListe->FocusedNode());
    selection.numec = a->numec;
    selection.value = a->nom;
    selection.value2 = a->sigle;
    setModalResult(mrOk);
}

void TFormAssociations::VoirListeElevesClick()
{
    if (!haveFocusedNode(vstListe))
        return;
    TFormEleveListe::displayForAssociation(
        TVirtualStringTree::GetNodeData<rAssociation>(vstListe->FocusedNode())->numec);
}

void TFormAssociations::display()
{
    auto form = createForm<TFormAssociations>();
    form->fill();
    form->ShowModal();
}

rNumecValue TFormAssociations::select()
{
    auto form = createForm<TFormAssociations>();
    form->setMode(ma_Select);
    form->fill();
    if (form->ShowModal() != mrOk) {
        rNumecValue none;
        none.numec = EMPTY_VALUE;
        return none;
    }
    return form->selection;
}

bool TFormAssociations::multiselect(QStringList &numecs)
{
    auto form = createForm<TFormAssociations>();
    form->setMode(ma_MultiSelect);
    form->fill();
    if (form->ShowModal() != mrOk)
        return false;
    // Appends without clearing or removing duplicates: two numecs already in the list and three
    // marked rows give five. Confirming with nothing marked adds nothing yet still returns true;
    // cancelling leaves the list untouched.
    numecs << form->markedNumecs();
    return true;
}
