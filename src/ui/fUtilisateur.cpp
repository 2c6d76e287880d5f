/*
 * Shows the connected user's identity and roles in a read-only modal window. The constructor only
 * builds empty widgets; FormCreate then calls FillData, which reads the global igUtilisateur.
 * display therefore has no filling step of its own.
 */
#include "ui/fUtilisateur.h"

#include "core/uDialogService.h"
#include "core/uUtilisateurs.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

TFormUtilisateur::TFormUtilisateur(QWidget *parent) : TFormBaseNoResize(parent)
{
    setWindowTitle(QStringLiteral("<APP_NAME> - Utilisateur connecté"));
    auto *layout = new QVBoxLayout(this);
    auto *form = new QFormLayout;
    lblNumec = new QLabel(this);
    lblNom = new QLabel(this);
    lblPrenom = new QLabel(this);
    lblEmail = new QLabel(this);
    // By default a QLabel renders text that looks like HTML; as plain text, a name holding "<b>"
    // is shown as written.
    for (QLabel *l : {lblNumec, lblNom, lblPrenom, lblEmail})
        l->setTextFormat(Qt::PlainText);
    lbRoles = new QListWidget(this);
    form->addRow(QStringLiteral("Numec :"), lblNumec);
    form->addRow(QStringLiteral("Nom :"), lblNom);
    form->addRow(QStringLiteral("Prénom :"), lblPrenom);
    form->addRow(QStringLiteral("Email :"), lblEmail);
    form->addRow(QStringLiteral("Rôles :"), lbRoles);
    layout->addLayout(form);
    btnClose = addCloseButton(layout, mrCancel);
    setMinimumWidth(420);
}

void TFormUtilisateur::display()
{
    auto form = createForm<TFormUtilisateur>();
    form->ShowModal();
}

void TFormUtilisateur::FormCreate()
{
    // On a form already created, a further call does nothing, so the base set-up and the filling
    // are not repeated.
    if (isCreated())
        return;
    TFormBaseNoResize::FormCreate();
    FillData();
}

void TFormUtilisateur::FillData()
{
    const rUtilisateur &u = igUtilisateur.data;
    lblNumec->setText(u.numec);
    lblNom->setText(u.nom);
    lblPrenom->setText(u.prenom);
    lblEmail->setText(u.email);
    // Emptied first, so that calling FillData again does not list the roles twice.
    lbRoles->clear();
    // A role without a label still gets a row, named by its zero-based position: the third one
    // reads "Role 2 vide !".
    for (int i = 0; i < u.roles.size(); ++i)
        lbRoles->addItem(u.roles[i].libelle.isEmpty() ? QStringLiteral("Role %1 vide !").arg(i) : u.roles[i].libelle);
}
