/*
 * Asks for one heat and one lane in a small modal window and hands both back in a record. The
 * static input call builds the form, loads the spin boxes, waits for the answer and reads them
 * again after validation.
 */
#include "setup/fInputSerieCouloir.h"

#include "core/uDialogService.h"
#include "model/uKindSetup.h"

#include <QFormLayout>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

TFormInputSerieCouloir::TFormInputSerieCouloir(QWidget *parent) : TFormBaseNoResize(parent)
{
    setWindowTitle(QStringLiteral("<APP_NAME> - Saisie des séries et couloirs"));
    auto *layout = new QVBoxLayout(this);
    auto *form = new QFormLayout;
    edtSerie = new QSpinBox(this);
    // The spin box clamps what it is given: a heat of 0 is shown as 1 and comes back as 1 once
    // validated.
    edtSerie->setRange(1, 100);
    edtCouloir = new QSpinBox(this);
    edtCouloir->setRange(0, 20);
    for (QSpinBox *s : {edtSerie, edtCouloir})
        s->setToolTip(QStringLiteral("Saisissez votre texte..."));
    lblCouloir = new QLabel(QStringLiteral("Couloir :"), this);
    form->addRow(QStringLiteral("Série :"), edtSerie);
    form->addRow(lblCouloir, edtCouloir);
    layout->addLayout(form);
    btnValider = new QPushButton(QStringLiteral("Valider"), this);
    btnFermer = new QPushButton(QStringLiteral("Fermer"), this);
    addButtonBar(layout, {}, {btnFermer, btnValider});
    connect(btnFermer, &QPushButton::clicked, this, [this] { setModalResult(mrCancel); });
    connect(btnValider, &QPushButton::clicked, this, [this] { setModalResult(mrOk); });
}

void TFormInputSerieCouloir::FormCreate()
{
    // The label follows the configured kind; the value and its range stay the same.
    if (currentKindSetup().couloirs.bassin)
        lblCouloir->setText(QStringLiteral("Ligne :"));
    TFormBaseNoResize::FormCreate();
}

recInputSerieCouloir TFormInputSerieCouloir::input(int nSerie, int nCouloir)
{
    recInputSerieCouloir r;
    // The given values are stored first, so cancelling returns them untouched, even a heat of 0
    // that the box would have raised to 1.
    r.serie = nSerie;
    r.couloir = nCouloir;
    auto form = createForm<TFormInputSerieCouloir>();
    form->edtSerie->setValue(nSerie);
    form->edtCouloir->setValue(nCouloir);
    if (form->ShowModal() == mrOk) {
        r.modalResult = mrOk;
        r.serie = form->edtSerie->value();
        r.couloir = form->edtCouloir->value();
    }
    return r;
}
