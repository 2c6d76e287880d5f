/*
 * Shows the reasons as radio buttons in a modal dialog and turns the checked one into its code.
 * The button, or a double click on a reason, closes the dialog with mrOk, and only then does
 * display read the choice. Leaving it otherwise gives the same code as choosing no reason, so a
 * caller cannot tell the two apart.
 */
#include "sports/swimming/fNatationMotifDisqualification.h"

#include "core/uConstantes.h"
#include "core/uDialogService.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

TFormNatationMotifDisqualification::TFormNatationMotifDisqualification(QWidget *parent) : TFormBaseNoResize(parent)
{
    setWindowTitle(QStringLiteral("<APP_NAME> - Natation : Motif de disqualification"));
    auto *layout = new QVBoxLayout(this);
    lblTitle = new QLabel(QStringLiteral("Quel est le motif de disqualification"), this);
    rbAucun = new QRadioButton(QStringLiteral("AUCUN MOTIF"), this);
    rbVirageIncorrect = new QRadioButton(QStringLiteral("Virage incorrect (VI)"), this);
    rbDepartAnticipe = new QRadioButton(QStringLiteral("Départ anticipé (DA)"), this);
    rbNageIncorrecte = new QRadioButton(QStringLiteral("Nage incorrecte (NI)"), this);
    rbAutre = new QRadioButton(QStringLiteral("Autres (A)"), this);
    btnAll = new QPushButton(QStringLiteral("Affecter le motif"), this);
    btnAll->setDefault(true);
    layout->addWidget(lblTitle);
    for (QRadioButton *rb : {rbAucun, rbVirageIncorrect, rbDepartAnticipe, rbNageIncorrecte, rbAutre}) {
        layout->addWidget(rb);
        // A double click is delivered to the radio button and not to the form, so each button
        // needs the filter for eventFilter to see it.
        rb->installEventFilter(this);
    }
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(btnAll);
    layout->addLayout(buttons);
    connect(btnAll, &QPushButton::clicked, this, [this] { setModalResult(mrOk); });
}

bool TFormNatationMotifDisqualification::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::MouseButtonDblClick) {
        if (auto *rb = qobject_cast<QRadioButton *>(watched)) {
            // Checked before closing, because display reads the checked button afterwards.
            // Returning true keeps the radio button from handling the event again.
            rb->setChecked(true);
            setModalResult(mrOk);
            return true;
        }
    }
    return TFormBaseNoResize::eventFilter(watched, event);
}

// Radio buttons with one parent exclude each other, so at most one test succeeds and their order
// does not matter. None is checked when the dialog opens, which falls through to the last return.
int TFormNatationMotifDisqualification::checkedMotif() const
{
    if (rbVirageIncorrect->isChecked())
        return NATATION_ETAT_MOTIF_VIRAGE_INCORRECT;
    if (rbDepartAnticipe->isChecked())
        return NATATION_ETAT_MOTIF_DEPART_ANTICIPE;
    if (rbAutre->isChecked())
        return NATATION_ETAT_MOTIF_AUTRE;
    if (rbNageIncorrecte->isChecked())
        return NATATION_ETAT_MOTIF_NAGE_INCORRECTE;
    return NATATION_ETAT_MOTIF_AUCUN;
}

int TFormNatationMotifDisqualification::display()
{
    auto form = createForm<TFormNatationMotifDisqualification>();
    return form->ShowModal() == mrOk ? form->checkedMotif() : NATATION_ETAT_MOTIF_AUCUN;
}
