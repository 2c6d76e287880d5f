/*
 * Builds two small modal dialogs from the same two helpers: compteur makes the spin boxes and
 * boutons makes the closing buttons. The buttons just set the modal result, and the getters read
 * the boxes live, so a caller has to check for mrOk before using the numbers; after a cancel they
 * still return what was typed.
 */
#include "setup/fDefinirMembres.h"

#include "core/uDialogService.h"

#include <QFormLayout>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

namespace {

// Each counter runs from 0 to 100 and starts at 5. Since 0 is accepted, callers can receive it as
// a count.
QSpinBox *compteur(QWidget *parent)
{
    auto *s = new QSpinBox(parent);
    s->setRange(0, 100);
    s->setValue(5);
    return s;
}

// "Valider" and "Annuler" at the foot, closing with OK or cancel.
void boutons(TFormBase *form, QVBoxLayout *layout, QPushButton *&valider, QPushButton *&annuler)
{
    // The pointers are taken by reference so that the dialog's own btnValider and btnAnnuler
    // members are filled in here; they hold nothing usable before this call.
    valider = new QPushButton(QStringLiteral("Valider"), form);
    annuler = new QPushButton(QStringLiteral("Annuler"), form);
    TFormBase::addButtonBar(layout, {}, {annuler, valider});
    QObject::connect(annuler, &QPushButton::clicked, form, [form] { form->setModalResult(mrCancel); });
    QObject::connect(valider, &QPushButton::clicked, form, [form] { form->setModalResult(mrOk); });
}

} // namespace

TFormDefinirMembresRelais::TFormDefinirMembresRelais(QWidget *parent) : TFormBaseNoResize(parent)
{
    setWindowTitle(QStringLiteral("<APP_NAME> - Nombre de membres par relais"));
    auto *layout = new QVBoxLayout(this);
    auto *form = new QFormLayout;
    edtMini = compteur(this);
    edtMaxi = compteur(this);
    form->addRow(QStringLiteral("Nombre de membres (minimum) :"), edtMini);
    form->addRow(QStringLiteral("Nombre de membres (maximum) :"), edtMaxi);
    layout->addLayout(form);
    boutons(this, layout, btnValider, btnAnnuler);
}

int TFormDefinirMembresRelais::getMembresMini() const
{
    return edtMini->value();
}

int TFormDefinirMembresRelais::getMembresMaxi() const
{
    return edtMaxi->value();
}

TFormDefinirNombreParGroupe::TFormDefinirNombreParGroupe(QWidget *parent) : TFormBaseNoResize(parent)
{
    setWindowTitle(QStringLiteral("<APP_NAME> - Sélection par groupe"));
    auto *layout = new QVBoxLayout(this);
    auto *form = new QFormLayout;
    edtNombre = compteur(this);
    form->addRow(QStringLiteral("Nombre de participants par groupe :"), edtNombre);
    layout->addLayout(form);
    boutons(this, layout, btnValider, btnAnnuler);
}

int TFormDefinirNombreParGroupe::getNombreParticipantsParGroupe() const
{
    return edtNombre->value();
}
