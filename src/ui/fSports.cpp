/*
 * Shows the sports in a modal list window. display creates the form, has fill load the rows, then
 * runs it. fill adds one top-level row per record of a TSports object, and the list gets each
 * cell's text through cellText.
 */
#include "ui/fSports.h"

#include "core/uDialogService.h"

#include <QVBoxLayout>

TFormSports::TFormSports(QWidget *parent) : TFormBaseNoResize(parent)
{
    setWindowTitle(QStringLiteral("<APP_NAME> - Liste des sports"));
    auto *layout = new QVBoxLayout(this);
    vstListe = new TVirtualStringTree(this);
    vstListe->AddColumn(QStringLiteral("Code"), 80);
    vstListe->AddColumn(QStringLiteral("Description"), 300);
    vstListe->AddColumn(QStringLiteral("Nombre de championnats"), 170, Qt::AlignCenter);
    vstListe->SetDefaultNodeHeight(50);
    vstListe->OnAfterItemErase = &TFormBase::vstListeAfterItemErase;
    vstListe->OnGetText = [](TVirtualStringTree *, PVirtualNode node, int column) {
        return cellText(*TVirtualStringTree::GetNodeData<rSport>(node), column);
    };
    layout->addWidget(vstListe, 1);
    addCloseButton(layout, mrCancel);
    resize(600, 450);
}

// Column numbers follow the order of the AddColumn calls in the constructor, so both must change
// together; another number gives an empty text.
QString TFormSports::cellText(const rSport &s, int column)
{
    switch (column) {
    case 0:
        return QString::number(s.identifiant);
    case 1:
        return s.nom;
    case 2:
        return QString::number(s.nb_championnats);
    default:
        return {};
    }
}

void TFormSports::fill()
{
    // Clearing inside the update bracket makes a second call replace the rows, not append to them.
    vstListe->BeginUpdate();
    vstListe->Clear();
    auto sports = TBusinessClass::create<TSports>();
    for (int i = 0; i < sports->list.count(); ++i)
        vstListe->AddChild(nullptr, sports->item(i)->data);
    vstListe->EndUpdate();
}

void TFormSports::display()
{
    auto form = createForm<TFormSports>();
    form->fill();
    form->ShowModal();
}
