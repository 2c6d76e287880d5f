/*
 * Lists the sports associations of a championship and lets the user change their sub-championship
 * type, by double click or from a context menu. display sets the championship's identifiers and
 * kind, then fills the tree, and must keep that order. kindImpressions(kind) supplies the types,
 * which decide the texts, the order of the cycle and whether the column and menu are offered at
 * all. Each change of type passes through setType, which stores it before the row shows it.
 */
#include "ui/fListeAssociationsSportives.h"

#include "core/aAssociations.h"
#include "core/uConstantes.h"
#include "core/uDialogService.h"
#include "model/uChampionnats.h"
#include "platform/TextOrder.h"
#include "rules/uKindImpressions.h"
#include "ui/uThemes.h"

#include <QLineEdit>
#include <QMenu>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>

TFormListeAssociationsSportives::TFormListeAssociationsSportives(QWidget *parent) : TFormListBaseTools(parent)
{
    setWindowTitle(QStringLiteral("<APP_NAME> - Configuration des associations sportives du championnat"));
    auto *layout = new QVBoxLayout(this);
    EditFilter = new QLineEdit(this);
    EditFilter->setPlaceholderText(QStringLiteral("Filtrer les données"));
    EditFilter->setClearButtonEnabled(true);
    layout->addWidget(EditFilter);
    vstListe = new TVirtualStringTree(this);
    // The callbacks, compare and fill refer to these columns by number, 0 to 3, so a change of
    // order has to be made there too.
    for (const char *header : {"Sigle", "Nom", "Ville", "Sous-Championnat"})
        vstListe->AddColumn(QString::fromUtf8(header), 100);
    vstListe->SetColumnAlignment(3, Qt::AlignCenter);
    vstListe->SetDefaultNodeHeight(50);
    vstListe->SetHeaderClickSorts(true);
    // kind is read when a cell is drawn, not here, which is why display can set it after
    // construction.
    vstListe->OnGetText = [this](TVirtualStringTree *, PVirtualNode node, int column) -> QString {
        const rChampionnatAssociation *a = TVirtualStringTree::GetNodeData<rChampionnatAssociation>(node);
        switch (column) {
        case 0:
            return a->sigle;
        case 1:
            // The second line of this cell depends on fill making each node multi-line.
            return a->nom + QStringLiteral("\r\n") + a->numec;
        case 2:
            return a->ville;
        case 3:
            return typeText(kind, a->type_sous_championnat);
        default:
            return {};
        }
    };
    vstListe->OnCompareNodes = [](TVirtualStringTree *, PVirtualNode a, PVirtualNode b, int column) {
        return compare(*TVirtualStringTree::GetNodeData<rChampionnatAssociation>(a),
                       *TVirtualStringTree::GetNodeData<rChampionnatAssociation>(b), column);
    };
    // Types 1 and 3 share green, 2 and 4 share blue; any other value gets no background.
    // OnPaintText groups the types the same way and has to stay in step.
    vstListe->OnBeforeCellPaint = [](TVirtualStringTree *tree, QPainter &painter, PVirtualNode node, int column,
                                     const QRect &cellRect) {
        if (column != 3)
            return;
        const int type = TVirtualStringTree::GetNodeData<rChampionnatAssociation>(node)->type_sous_championnat;
        if (type == 1 || type == 3)
            fillCellWithColor(tree, node, painter, greenColor(), greenOddColor(), cellRect);
        else if (type == 2 || type == 4)
            fillCellWithColor(tree, node, painter, blueColor(), blueOddColor(), cellRect);
    };
    vstListe->OnPaintText = [](TVirtualStringTree *, QPainter &painter, PVirtualNode node, int column) {
        if (column != 3)
            return;
        const int type = TVirtualStringTree::GetNodeData<rChampionnatAssociation>(node)->type_sous_championnat;
        if (type == 1 || type == 3)
            fontCellWithColorAndStyle(painter, greenDarkColor(), fsBold);
        else if (type == 2 || type == 4)
            fontCellWithColorAndStyle(painter, blueDarkColor(), fsBold);
        else if (type == 0)
            painter.setPen(ligthGrayColor());
    };
    // Only the type cell of the focused row reacts, so a double click elsewhere changes nothing.
    vstListe->OnNodeDblClick = [this](TVirtualStringTree *tree, PVirtualNode node, int column) {
        if (column == 3 && node && node == tree->FocusedNode())
            toggleType(node);
    };
    // Qt emits customContextMenuRequested only under this policy, and the menu is opened from that
    // signal.
    vstListe->setContextMenuPolicy(Qt::CustomContextMenu);
    layout->addWidget(vstListe, 1);

    PopupMenu = new QMenu(this);
    MnuAffecterToutes =
        PopupMenu->addAction(QStringLiteral("Affecter ce type de sous-championnat à toutes les associations..."));
    MnuAffecterSansType =
        PopupMenu->addAction(QStringLiteral("Affecter ce type de sous-championnat aux associations sans type..."));
    PopupMenu->addSeparator();
    MnuSupprimerTous = PopupMenu->addAction(QStringLiteral("Supprimer tous les types de sous-championnat..."));
    connect(MnuAffecterToutes, &QAction::triggered, this, [this] { MnuAffecterToutesClick(); });
    connect(MnuAffecterSansType, &QAction::triggered, this, [this] { MnuAffecterSansTypeClick(); });
    connect(MnuSupprimerTous, &QAction::triggered, this, [this] { MnuSupprimerTousClick(); });
    // A kind without types gets no menu, which keeps its three actions out of reach there. popup
    // returns at once; the actions do the work through their own connections.
    connect(vstListe, &QWidget::customContextMenuRequested, this, [this](const QPoint &pos) {
        if (avecTypes())
            PopupMenu->popup(vstListe->viewport()->mapToGlobal(pos));
    });

    btnFermer = addCloseButton(layout, mrOk);
    connect(EditFilter, &QLineEdit::textChanged, this, [this] { EditFilterChange(); });
}

// The table of the kind is asked first, so its own text for 0 wins over "Aucun". A value it does
// not hold is shown as such: 7 gives "Erreur, valeur inconnue (7)!".
QString TFormListeAssociationsSportives::typeText(eChampionnatSports kind, int nType)
{
    for (const auto &[nValue, sTexte] : kindImpressions(kind).sousChampionnats)
        if (nValue == nType)
            return sTexte;
    // a kind without types keeps every association at 0
    if (nType == 0)
        return QStringLiteral("Aucun");
    return QStringLiteral("Erreur, valeur inconnue (") + QString::number(nType) + QStringLiteral(")!");
}

// Follows the order of the table and wraps round: with types 0, 1, 2 it goes 0 to 1, 1 to 2 and 2
// to 0. An unknown type restarts at 0. An empty table also returns 0 before front() could be
// called on it.
int TFormListeAssociationsSportives::nextType(eChampionnatSports kind, int nType)
{
    const auto &cycle = kindImpressions(kind).sousChampionnats;
    const auto at = std::find_if(cycle.begin(), cycle.end(), [nType](const auto &t) { return t.first == nType; });
    if (at == cycle.end())
        return 0;
    return at + 1 == cycle.end() ? cycle.front().first : (at + 1)->first;
}

int TFormListeAssociationsSportives::compare(const rChampionnatAssociation &a, const rChampionnatAssociation &b,
                                             int column)
{
    switch (column) {
    case 0:
        return compareTextOrder(a.sigle, b.sigle);
    case 1:
        return compareTextOrder(a.nom, b.nom);
    case 2:
        // The name is appended so that associations of one town are sorted by name.
        return compareTextOrder(a.ville + a.nom, b.ville + b.nom);
    case 3:
        // Sorted by the number of the type, not by the text shown.
        return CompareInt(a.type_sous_championnat, b.type_sous_championnat);
    default:
        return 0;
    }
}

bool TFormListeAssociationsSportives::avecTypes() const
{
    return !kindImpressions(kind).sousChampionnats.empty();
}

// kind must be set before this call, since avecTypes depends on it.
void TFormListeAssociationsSportives::fill()
{
    // the type column and its menu only where the kind ranks its associations in types
    vstListe->SetColumnVisible(3, avecTypes());
    vstListe->BeginUpdate();
    vstListe->Clear();
    auto associations = TBusinessClass::create<TChampionnatAssociations>();
    for (int i = 0; i < associations->list.count(); ++i)
        vstListe->SetMultiLine(vstListe->AddChild(nullptr, associations->item(i)->data), true);
    vstListe->EndUpdate();
}

// The type is not among the searched fields. The filter also limits the menu actions, because
// applyToVisible passes over hidden rows.
void TFormListeAssociationsSportives::EditFilterChange()
{
    filterListe(vstListe, EditFilter->text(), [](PVirtualNode node) {
        const rChampionnatAssociation *a = TVirtualStringTree::GetNodeData<rChampionnatAssociation>(node);
        return QStringList{a->numec, a->sigle, a->nom, a->ville};
    });
}

// Returns false after showing the error when the write throws; applyToVisible stops on that.
bool TFormListeAssociationsSportives::setType(PVirtualNode node, int nType)
{
    auto *a = TVirtualStringTree::GetNodeData<rChampionnatAssociation>(node);
    try {
        setChampionnatAssociationFor(sStructureNumec, nChampionnatId, a->numec, nType);
    } catch (const std::exception &e) {
        showSqlError(QStringLiteral("setChampionnatAssociation"), e);
        return false;
    }
    // Reached only after a successful write, so a failure leaves the row showing the type it had.
    a->type_sous_championnat = nType;
    vstListe->InvalidateNode(node);
    return true;
}

void TFormListeAssociationsSportives::toggleType(PVirtualNode node)
{
    const rChampionnatAssociation *a = TVirtualStringTree::GetNodeData<rChampionnatAssociation>(node);
    // Without types nextType would answer 0 and a pointless write would follow.
    if (a && avecTypes())
        setType(node, nextType(kind, a->type_sous_championnat));
}

// Gives nType to the visible rows that changes accepts, skipping those that already have it to
// spare a write. Rows are written one at a time, so those done before a failure keep their new
// type.
void TFormListeAssociationsSportives::applyToVisible(
    const std::function<bool(const rChampionnatAssociation &)> &changes, int nType)
{
    for (PVirtualNode node = vstListe->GetFirstVisible(); node; node = vstListe->GetNextVisible(node)) {
        const rChampionnatAssociation *a = TVirtualStringTree::GetNodeData<rChampionnatAssociation>(node);
        // one failure is enough to tell: the next writes would fail the same way
        if (changes(*a) && a->type_sous_championnat != nType && !setType(node, nType))
            return;
    }
}

void TFormListeAssociationsSportives::MnuAffecterToutesClick()
{
    PVirtualNode focused = vstListe->FocusedNode();
    if (!focused)
        return;
    // The focused row's type is the one spread. With the focus on a 2 and visible rows 0, 1, 2,
    // the first two are written and all end at 2.
    const int type = TVirtualStringTree::GetNodeData<rChampionnatAssociation>(focused)->type_sous_championnat;
    applyToVisible([](const rChampionnatAssociation &) { return true; }, type);
}

void TFormListeAssociationsSportives::MnuAffecterSansTypeClick()
{
    PVirtualNode focused = vstListe->FocusedNode();
    if (!focused)
        return;
    // With the focus on a 2, visible rows 0, 1, 2 become 2, 1, 2. If the focused row is itself at
    // 0, nothing is written, as every candidate already has that type.
    const int type = TVirtualStringTree::GetNodeData<rChampionnatAssociation>(focused)->type_sous_championnat;
    applyToVisible([](const rChampionnatAssociation &a) { return a.type_sous_championnat == 0; }, type);
}

// Needs no focused row, since the target is always 0. Rows hidden by the filter keep their type.
void TFormListeAssociationsSportives::MnuSupprimerTousClick()
{
    applyToVisible([](const rChampionnatAssociation &) { return true; }, 0);
}

void TFormListeAssociationsSportives::display(const QString &sStructureNumec, int nChampionnatId)
{
    auto form = createForm<TFormListeAssociationsSportives>();
    form->sStructureNumec = sStructureNumec;
    form->nChampionnatId = nChampionnatId;
    // The kind comes from the current championship, so the two arguments have to designate that
    // same one.
    form->kind = convertCurrentChampionnatSportToEnum();
    form->fill();
    form->ShowModal();
}
