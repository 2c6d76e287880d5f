/*
 * Asks how a print is to be laid out and turns the reply into an rModeImpression. select runs the
 * dialog modally and hands its modal result to answer, which reads the radio buttons while the
 * form still exists. Nothing is printed here.
 */
#include "ui/fModeImpression.h"

#include "core/uDialogService.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

TFormModeImpression::TFormModeImpression(QWidget *parent) : TFormBaseNoResize(parent)
{
    setWindowTitle(QStringLiteral("<APP_NAME> - Choix d'impression..."));
    auto *layout = new QVBoxLayout(this);
    lblTitle = new QLabel(QStringLiteral("Quel type d'impression souhaitez-vous effectuer ?"), this);
    lblTitle->setAlignment(Qt::AlignCenter);
    rbtnGeneral = new QRadioButton(QStringLiteral("Globale"), this);
    rbtnEtablissement = new QRadioButton(QStringLiteral("Regroupée par association sportive"), this);
    // One button is checked from the start and Qt keeps radio buttons of one parent exclusive, so
    // answer can test rbtnGeneral alone; with neither checked it would return mi_Association.
    rbtnGeneral->setChecked(true);
    Button1 = new QPushButton(QStringLiteral("Annuler"), this);
    btnAll = new QPushButton(QStringLiteral("Imprimer..."), this);
    btnAll->setDefault(true);
    layout->addWidget(lblTitle);
    layout->addWidget(rbtnGeneral);
    layout->addWidget(rbtnEtablissement);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(Button1);
    buttons->addWidget(btnAll);
    layout->addLayout(buttons);
    connect(Button1, &QPushButton::clicked, this, [this] { setModalResult(mrCancel); });
    connect(btnAll, &QPushButton::clicked, this, [this] { setModalResult(mrOk); });
}

rModeImpression TFormModeImpression::answer(int modalResult) const
{
    // The radio buttons count only after mrOk: "Annuler" gives mi_None although one of them is
    // checked.
    if (modalResult != mrOk)
        return mi_None;
    return rbtnGeneral->isChecked() ? mi_Global : mi_Association;
}

rModeImpression TFormModeImpression::select()
{
    auto form = createForm<TFormModeImpression>();
    return form->answer(form->ShowModal());
}
