/*
 * Lists the events by code and name in a modal window. display builds the window, fills the tree
 * from a new TEpreuves, then shows it; the tree calls back for its texts and, when a header click
 * sorts, for its comparisons.
 */
#include "ui/fEpreuves.h"

#include "core/uDialogService.h"
#include "platform/TextOrder.h"

#include <QVBoxLayout>

TFormEpreuves::TFormEpreuves(QWidget *parent) : TFormListBaseTools(parent)
{
    setWindowTitle(QStringLiteral("<APP_NAME> - Liste des épreuves"));
    auto *layout = new QVBoxLayout(this);
    vstListe = new TVirtualStringTree(this);
    vstListe->AddColumn(QStringLiteral("Code"), 100);
    vstListe->AddColumn(QStringLiteral("Epreuve"), 400);
    vstListe->SetDefaultNodeHeight(50);
    vstListe->SetHeaderClickSorts(true);
    vstListe->OnGetText = [](TVirtualStringTree *, PVirtualNode node, int column) {
        const rEpreuve *e = TVirtualStringTree::GetNodeData<rEpreuve>(node);
        return column == 0 ? QString::number(e->identifiant) : e->nom;
    };
    vstListe->OnCompareNodes = [](TVirtualStringTree *, PVirtualNode a, PVirtualNode b, int column) {
        return compare(*TVirtualStringTree::GetNodeData<rEpreuve>(a), *TVirtualStringTree::GetNodeData<rEpreuve>(b),
                       column);
    };
    layout->addWidget(vstListe, 1);
    addCloseButton(layout, mrCancel);
}

int TFormEpreuves::compare(const rEpreuve &a, const rEpreuve &b, int column)
{
    // Codes are compared as numbers, so 9 comes before 10, where their texts would put "10" first;
    // names go through compareTextOrder.
    return column == 0 ? CompareInt(a.identifiant, b.identifiant) : compareTextOrder(a.nom, b.nom);
}

void TFormEpreuves::fill()
{
    // Clearing and filling sit inside one BeginUpdate/EndUpdate pair, so the tree takes them as a
    // single change; the Clear also lets fill run again without doubling the rows.
    vstListe->BeginUpdate();
    vstListe->Clear();
    auto epreuves = TBusinessClass::create<TEpreuves>();
    for (int i = 0; i < epreuves->list.count(); ++i)
        vstListe->AddChild(nullptr, epreuves->item(i)->data);
    vstListe->EndUpdate();
}

void TFormEpreuves::display()
{
    auto form = createForm<TFormEpreuves>();
    form->fill();
    form->ShowModal();
}
