/*
 * Shows the workstation parameters as a list of keys and values, with no way to edit them.
 * FormCreate loads the rows through fillData, which reads them with TParametres, and the OnGetText
 * set in the constructor takes each cell's text from the data of its node.
 */
#include "ui/fParametres.h"

#include "core/DataModSGBD.h"
#include "core/uDialogService.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

TFormParametres::TFormParametres(QWidget *parent) : TFormListBaseTools(parent)
{
    setWindowTitle(QStringLiteral("<APP_NAME> - Paramètres"));
    auto *layout = new QVBoxLayout(this);
    vstListe = new TVirtualStringTree(this);
    vstListe->AddColumn(QStringLiteral("Clé"), 200);
    vstListe->AddColumn(QStringLiteral("Valeur"), 300);
    vstListe->OnGetText = [](TVirtualStringTree *, PVirtualNode node, int column) {
        const rParametre &p = *TVirtualStringTree::GetNodeData<rParametre>(node);
        return column == 0 ? p.cle : (column == 1 ? p.valeur : QString());
    };
    layout->addWidget(vstListe, 1);
    btnClose = addCloseButton(layout, mrCancel);
}

void TFormParametres::display()
{
    auto form = createForm<TFormParametres>();
    form->ShowModal();
}

void TFormParametres::FormCreate()
{
    // On a form already created nothing more is done, so the list is not loaded a second time.
    if (isCreated())
        return;
    TFormListBaseTools::FormCreate();
    fillData();
}

void TFormParametres::fillData()
{
    // Clearing first lets fillData be called again without doubling the rows.
    vstListe->BeginUpdate();
    vstListe->Clear();
    try {
        const auto parametres = TBusinessClass::create<TParametres>();
        for (int i = 0; i < parametres->list.count(); ++i)
            vstListe->AddChild(nullptr, parametres->item(i)->data);
    } catch (const std::exception &e) {
        // The error is shown and goes no further, so the EndUpdate below still matches
        // BeginUpdate.
        showSqlError(QStringLiteral("TFormParametres.fillData"), e);
    }
    vstListe->EndUpdate();
}
