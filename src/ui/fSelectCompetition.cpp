/*
 * Lets the user pick one competition of the championship, or all of them, and returns the choice
 * as an int. SelectCompetition creates the form, calls fill to load the list and shows it; the
 * button handlers put the choice in nResult and close with mrOk. The constructor leaves the list
 * empty, so fill has to come before ShowModal.
 */
#include "ui/fSelectCompetition.h"

#include "core/uConstantes.h"
#include "core/uDialogService.h"
#include "model/uCompetitions.h"

#include <QPushButton>
#include <QSet>
#include <QVBoxLayout>

TFormSelectCompetition::TFormSelectCompetition(QWidget *parent) : TFormListBaseToolsNoResize(parent)
{
    setWindowTitle(QStringLiteral("<APP_NAME> - Sélectionner une compétition"));
    auto *layout = new QVBoxLayout(this);
    vstListe = new TVirtualStringTree(this);
    vstListe->AddColumn(QStringLiteral("Compétition"), 450);
    vstListe->SetDefaultNodeHeight(50);
    vstListe->OnGetText = [](TVirtualStringTree *, PVirtualNode node, int) {
        return TVirtualStringTree::GetNodeData<rSelectCompetition>(node)->libelle;
    };
    // The clicked node is not used: a double click does the same as the button, on the focused
    // row.
    vstListe->OnNodeDblClick = [this](TVirtualStringTree *, PVirtualNode, int) { btnSelectionnerClick(); };
    layout->addWidget(vstListe, 1);
    btnFermer = new QPushButton(QStringLiteral("Fermer"), this);
    btnSelectionner = new QPushButton(QStringLiteral("Sélectionner la compétition"), this);
    btnToutes = new QPushButton(QStringLiteral("Toutes les compétitions"), this);
    addButtonBar(layout, {btnFermer}, {btnToutes, btnSelectionner});
    connect(btnFermer, &QPushButton::clicked, this, [this] { setModalResult(mrCancel); });
    connect(btnSelectionner, &QPushButton::clicked, this, [this] { btnSelectionnerClick(); });
    connect(btnToutes, &QPushButton::clicked, this, [this] { btnToutesClick(); });
    resize(500, 450);
}

void TFormSelectCompetition::fill()
{
    vstListe->BeginUpdate();
    vstListe->Clear();
    auto competitions = TCompetitions::CreateForChampionnat();
    // one row per competition, whatever its events
    QSet<int> seen;
    for (int i = 0; i < competitions->list.count(); ++i) {
        const rCompetition &c = competitions->item(i)->data;
        // The same identifiant can come up several times, and the first one met gives the row its
        // text: identifiers 7, 7, 9 make two rows.
        if (seen.contains(c.identifiant))
            continue;
        seen.insert(c.identifiant);
        vstListe->AddChild(nullptr, rSelectCompetition{c.identifiant, c.libelle});
    }
    vstListe->EndUpdate();
}

void TFormSelectCompetition::btnSelectionnerClick()
{
    // With no row focused the dialog stays open and nResult is left as it was.
    if (!haveFocusedNode(vstListe))
        return;
    nResult = TVirtualStringTree::GetNodeData<rSelectCompetition>(vstListe->FocusedNode())->identifiant;
    setModalResult(mrOk);
}

void TFormSelectCompetition::btnToutesClick()
{
    // EMPTY_INT_ID stands for all competitions, and no focused row is needed.
    nResult = EMPTY_INT_ID;
    setModalResult(mrOk);
}

int TFormSelectCompetition::SelectCompetition()
{
    auto form = createForm<TFormSelectCompetition>();
    form->fill();
    // Any other way of closing gives 0, and nResult is then not read.
    if (form->ShowModal() != mrOk)
        return 0;
    return form->nResult;
}
