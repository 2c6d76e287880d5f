/*
 * Asks for the two qualifier counts of the next rounds in a pair of spin boxes whose meaning
 * depends on the current kind. FormCreate labels the boxes from the finalesAetB flag, and the two
 * getters read the same flag again to decide which box answers. Labels and answers therefore agree
 * as long as the current kind stays the same between FormCreate and the reading of the counts.
 */
#include "setup/fDefinirFinalistes.h"

#include "core/uDialogService.h"
#include "model/uKindSetup.h"

#include <QFormLayout>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

namespace {

// The qualified of the current kind go to finals A and B rather than a semi-final and a final.
bool finalesAetBCourantes()
{
    return currentKindSetup().couloirs.finalesAetB;
}

} // namespace

TFormDefinirFinalistes::TFormDefinirFinalistes(QWidget *parent) : TFormBaseNoResize(parent)
{
    setWindowTitle(QStringLiteral("<APP_NAME> - Définir le nombre de qualifiés au(x) tour(s) suivant(s)"));
    auto *layout = new QVBoxLayout(this);
    auto *form = new QFormLayout;
    lblHaut = new QLabel(this);
    lblBas = new QLabel(this);
    edtHaut = new QSpinBox(this);
    edtBas = new QSpinBox(this);
    for (QSpinBox *s : {edtHaut, edtBas}) {
        s->setRange(0, 100);
        s->setValue(8);
    }
    form->addRow(lblHaut, edtHaut);
    form->addRow(lblBas, edtBas);
    layout->addLayout(form);
    btnValider = new QPushButton(QStringLiteral("Valider"), this);
    btnAnnuler = new QPushButton(QStringLiteral("Annuler"), this);
    addButtonBar(layout, {}, {btnAnnuler, btnValider});
    connect(btnAnnuler, &QPushButton::clicked, this, [this] { setModalResult(mrCancel); });
    connect(btnValider, &QPushButton::clicked, this, [this] { setModalResult(mrOk); });
}

void TFormDefinirFinalistes::FormCreate()
{
    // The labels are set here and not in the constructor, which leaves them blank.
    const bool finalesAetB = finalesAetBCourantes();
    lblHaut->setText(finalesAetB ? QStringLiteral("Nombre de nageurs en finale A : ")
                                 : QStringLiteral("Nombre de demi-finalistes : "));
    lblBas->setText(finalesAetB ? QStringLiteral("Nombre de nageurs en finale B : ")
                                : QStringLiteral("Nombre de finalistes : "));
    TFormBaseNoResize::FormCreate();
}

int TFormDefinirFinalistes::getNombreFinale() const
{
    // The upper box is final A in one layout but the semi-final in the other. With 16 above and 8
    // below, this returns 16 for finals A and B, and 8 for semi-final and final;
    // getNombreDemiFinale returns the other box.
    return finalesAetBCourantes() ? edtHaut->value() : edtBas->value();
}

int TFormDefinirFinalistes::getNombreDemiFinale() const
{
    return finalesAetBCourantes() ? edtBas->value() : edtHaut->value();
}
