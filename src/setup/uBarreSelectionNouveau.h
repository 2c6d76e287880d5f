#pragma once
// The foot of the team and relay pickers: a new item named by association
// and number on the left; none, select and close on the right. Close answers
// mrCancel, none mrIgnore; the other three call the window's handlers.

#include "core/uDialogService.h"
#include "ui/fBase.h"

#include <QLabel>
#include <QPushButton>
#include <QSpinBox>

template <class Form> void addBarreSelectionNouveau(Form *f, QBoxLayout *layout, const QString &sNouveau,
                                                    const QString &sAucun, const QString &sSelectionner)
{
    auto *lblNouveau = new QLabel(sNouveau, f);
    // the name reads from left to right: the association's sigle, then the number
    f->edtNumero = new QSpinBox(f);
    f->edtNumero->setRange(0, 100);
    f->edtNumero->setValue(1);
    f->edtNumero->setPrefix(QStringLiteral("N° "));
    f->edtNumero->setToolTip(QStringLiteral("Numéro : le nom est le sigle de l'association suivi de ce numéro"));
    f->btnAssociation = new QPushButton(QStringLiteral("Association"), f);
    f->btnAjouter = new QPushButton(QStringLiteral("Ajouter dans la liste"), f);
    f->btnFermer = new QPushButton(QStringLiteral("Fermer"), f);
    f->btnAucun = new QPushButton(sAucun, f);
    f->btnSelectionner = new QPushButton(sSelectionner, f);
    TFormBase::addButtonBar(layout, {lblNouveau, f->btnAssociation, f->edtNumero, f->btnAjouter},
                            {f->btnAucun, f->btnSelectionner, f->btnFermer});
    QObject::connect(f->btnFermer, &QPushButton::clicked, f, [f] { f->setModalResult(mrCancel); });
    QObject::connect(f->btnAucun, &QPushButton::clicked, f, [f] { f->setModalResult(mrIgnore); });
    QObject::connect(f->btnSelectionner, &QPushButton::clicked, f, [f] { f->btnSelectionnerClick(); });
    QObject::connect(f->btnAjouter, &QPushButton::clicked, f, [f] { f->btnAjouterClick(); });
    QObject::connect(f->btnAssociation, &QPushButton::clicked, f, [f] { f->btnAssociationClick(); });
}
