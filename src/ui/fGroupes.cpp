/*
 * Shows the names of the event groups in a modal one-column tree. display creates the window, has
 * fill load a TGroupes into the tree, then waits for the window to close.
 */
#include "ui/fGroupes.h"

#include "core/uDialogService.h"

#include <QVBoxLayout>

TFormGroupes::TFormGroupes(QWidget *parent) : TFormListBaseTools(parent)
{
    setWindowTitle(QStringLiteral("<APP_NAME> - Liste des groupes"));
    auto *layout = new QVBoxLayout(this);
    vstListe = new TVirtualStringTree(this);
    vstListe->AddColumn(QStringLiteral("Groupe"), 400);
    vstListe->SetDefaultNodeHeight(50);
    vstListe->OnGetText = [](TVirtualStringTree *, PVirtualNode node, int) {
        return TVirtualStringTree::GetNodeData<rGroupe>(node)->nom;
    };
    layout->addWidget(vstListe, 1);
    addCloseButton(layout, mrCancel);
}

void TFormGroupes::fill()
{
    // The old nodes are cleared within the same update that adds the new ones, so a second fill
    // replaces the rows.
    vstListe->BeginUpdate();
    vstListe->Clear();
    auto groupes = TBusinessClass::create<TGroupes>();
    for (int i = 0; i < groupes->list.count(); ++i)
        vstListe->AddChild(nullptr, groupes->item(i)->data);
    vstListe->EndUpdate();
}

void TFormGroupes::display()
{
    auto form = createForm<TFormGroupes>();
    form->fill();
    form->ShowModal();
}
