/*
 * Collects the sort, direction and distribution choices for an assignment run, without storing or
 * applying any of them. The constructor sets the starting choices and wires both buttons to close
 * the dialog; the getters read the widgets directly, so they give the choices as they stand when
 * called. No check is made on confirming, since both lists open on a valid entry.
 */
#include "setup/fDefinirAffectations.h"

#include "core/uDialogService.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

TFormDefinirAffectations::TFormDefinirAffectations(QWidget *parent) : TFormBaseNoResize(parent)
{
    setWindowTitle(QStringLiteral("<APP_NAME> - Définir affectations"));
    auto *layout = new QVBoxLayout(this);
    auto *grid = new QGridLayout;
    cbxTri = new QComboBox(this);
    // The position of each entry is the code getTri returns, so reordering or inserting texts
    // changes the meaning for callers.
    cbxTri->addItems({QStringLiteral("Aléatoire"), QStringLiteral("Alphabétique"), QStringLiteral("Performance")});
    cbxTri->setCurrentIndex(0);
    rbtnFirstToLast = new QRadioButton(QStringLiteral("Du 1er au dernier"), this);
    rbtnLastToFirst = new QRadioButton(QStringLiteral("Du dernier au  1er"), this);
    // Radio buttons with the same parent exclude each other, so checking this one is enough and
    // getSensDecroissant has to test only one of them.
    rbtnLastToFirst->setChecked(true);
    lblRepartition = new QLabel(QStringLiteral("Répartition : "), this);
    cbxRepartition = new QComboBox(this);
    cbxRepartition->addItems({QStringLiteral("Équilibrée"), QStringLiteral("Niveau")});
    cbxRepartition->setCurrentIndex(0);
    grid->addWidget(new QLabel(QStringLiteral("Tri : "), this), 0, 0);
    grid->addWidget(cbxTri, 0, 1);
    grid->addWidget(new QLabel(QStringLiteral("Sens :"), this), 1, 0);
    grid->addWidget(rbtnFirstToLast, 1, 1);
    grid->addWidget(rbtnLastToFirst, 2, 1);
    grid->addWidget(lblRepartition, 3, 0);
    grid->addWidget(cbxRepartition, 3, 1);
    layout->addLayout(grid);
    btnValider = new QPushButton(QStringLiteral("Valider"), this);
    btnAnnuler = new QPushButton(QStringLiteral("Annuler"), this);
    addButtonBar(layout, {}, {btnAnnuler, btnValider});
    connect(btnAnnuler, &QPushButton::clicked, this, [this] { setModalResult(mrCancel); });
    connect(btnValider, &QPushButton::clicked, this, [this] { setModalResult(mrOk); });
}

// Hides the row without resetting it: getRepartition still returns the current index, 0 unless it
// was changed.
void TFormDefinirAffectations::ConfigureRepartition(bool bVisible)
{
    lblRepartition->setVisible(bVisible);
    cbxRepartition->setVisible(bVisible);
}

int TFormDefinirAffectations::getTri() const
{
    return cbxTri->currentIndex();
}

int TFormDefinirAffectations::getSensDecroissant() const
{
    return rbtnLastToFirst->isChecked() ? 1 : 0;
}

int TFormDefinirAffectations::getRepartition() const
{
    return cbxRepartition->currentIndex();
}
