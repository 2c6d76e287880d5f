/*
 * Asks for an arrival's duration and gives it back in whole seconds. edit sets the upper bound,
 * fills in the present duration and runs the dialog; saving reads the text through lireDuree and
 * closes only on a value above 0. Between the seconds of the interface and the editor's
 * minutes-and-seconds code, values pass through hundredths of a second.
 */
#include "sports/cross/fDuree.h"

#include "core/uDialogService.h"
#include "ui/cEditors.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>
#include <limits>

TFormDuree::TFormDuree(QWidget *parent) : TFormBaseNoResize(parent)
{
    setWindowTitle(QStringLiteral("<APP_NAME> - Définir une durée"));
    auto *layout = new QVBoxLayout(this);
    auto *row = new QHBoxLayout;
    row->addWidget(new QLabel(QStringLiteral("Durée : "), this));
    EditDuree = new TSaisieMarqueEdit(this);
    EditDuree->setObjectName(QStringLiteral("EditDuree"));
    EditDuree->setAccessibleName(QStringLiteral("Durée"));
    row->addWidget(EditDuree, 1);
    layout->addLayout(row);
    lblIndication = new QLabel(this);
    lblIndication->setObjectName(QStringLiteral("lblIndication"));
    lblIndication->setTextFormat(Qt::PlainText);
    lblIndication->setWordWrap(true);
    layout->addWidget(lblIndication);
    btnFermer = new QPushButton(QStringLiteral("Fermer"), this);
    btnEnregistrer = new QPushButton(QStringLiteral("Enregistrer"), this);
    btnEnregistrer->setObjectName(QStringLiteral("btnEnregistrer"));
    btnEnregistrer->setDefault(true);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(btnFermer);
    buttons->addWidget(btnEnregistrer);
    layout->addLayout(buttons);
    setMinimumWidth(420);
    connect(btnFermer, &QPushButton::clicked, this, [this] { setModalResult(mrCancel); });
    connect(btnEnregistrer, &QPushButton::clicked, this, [this] {
        // A refused or empty text reads as 0, which keeps the dialog open; FDuree is then
        // rewritten by the next attempt.
        FDuree = lireDuree();
        if (FDuree > 0)
            setModalResult(mrOk);
    });
    EditDuree->setFocus(Qt::OtherFocusReason);
    // One second is only a starting bound, so that the editor has a reading rule from the outset;
    // edit replaces it with the race's own maximum.
    setMaximum(1);
}

TSaisieMarque TFormDuree::saisieDuree(int nMaximum)
{
    // minutes and seconds stored as minutes * 100 + seconds must hold in an int
    constexpr int plafond = (std::numeric_limits<int>::max() / 100 - 1) * 60;
    const int maximum = std::clamp(nMaximum, 1, plafond);
    TSaisieMarque s =
        saisieTemps(tempsCode(qint64(maximum) * 100, ct_MinutesSecondes),
                    QStringLiteral("une arrivée, le temps écoulé depuis le départ de la course"), ct_MinutesSecondes);
    s.effacable = false; // an arrival has a duration
    return s;
}

void TFormDuree::setMaximum(int nSecondes)
{
    EditDuree->setSaisie(saisieDuree(nSecondes));
    // The hint is built from the rule the editor holds, so the text shown and the limit applied
    // stay in step.
    lblIndication->setText(indicationSaisieMarque(EditDuree->saisie()));
}

void TFormDuree::setDuree(int nSecondes)
{
    // A negative duration is shown as zero.
    EditDuree->setMarque(tempsCode(qint64(std::max(0, nSecondes)) * 100, ct_MinutesSecondes));
}

int TFormDuree::lireDuree()
{
    const TMarqueLue lu = EditDuree->lire();
    if (lu.refusee || lu.vide)
        return 0;
    // The way back from the code: 1240 gives 76000 hundredths, then 760 seconds.
    return int(tempsCentiemes(lu.valeur, ct_MinutesSecondes) / 100);
}

resultFormDuree TFormDuree::edit(int nDureeEnSecondes, int nMaximum)
{
    auto form = createForm<TFormDuree>();
    form->setMaximum(nMaximum);
    form->setDuree(nDureeEnSecondes);
    form->EditDuree->selectAll();
    resultFormDuree r;
    // Any ending other than mrOk is reported as mrCancel, and the caller then gets back the
    // duration it passed in.
    r.modalResult = form->ShowModal() == mrOk ? mrOk : mrCancel;
    r.duree_en_seconde = r.modalResult == mrOk ? form->FDuree : nDureeEnSecondes;
    return r;
}
