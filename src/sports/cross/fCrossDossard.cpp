/*
 * Gives one participant a bib number through a small dialog. displayForm builds it on the caller's
 * participants, sets the competition, loads the student with InitWithNumec and reports true when
 * the dialog ends on mrOk. The "..." button loads another student through the same method.
 * enregistrer checks the number against the participants before storing it, and closes the dialog
 * only when the storing succeeds. The participants are held by reference, so they must outlive the
 * dialog.
 */
#include "sports/cross/fCrossDossard.h"

#include "core/uDialogService.h"
#include "model/uChampionnats.h"
#include "model/uEleves.h"
#include "setup/fParticipants.h"
#include "sports/cross/rules/rgCrossDossard.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

TFormCrossDossard::TFormCrossDossard(const TInscriptions &participants, QWidget *parent)
    : TFormBaseNoResize(parent), FParticipants(participants)
{
    setWindowTitle(QStringLiteral("<APP_NAME> - Affectation des dossards pour le cross"));
    auto *layout = new QVBoxLayout(this);
    auto *grid = new QGridLayout;
    EditNumec = new QLineEdit(this);
    EditNumec->setObjectName(QStringLiteral("EditNumec"));
    EditNumec->setToolTip(QStringLiteral("Numéro de licence"));
    btnChoisir = new QPushButton(QStringLiteral("..."), this);
    lblNom = new QLabel(this);
    lblNom->setObjectName(QStringLiteral("lblNom"));
    EditDossard = new QSpinBox(this);
    EditDossard->setObjectName(QStringLiteral("EditDossard"));
    EditDossard->setToolTip(QStringLiteral("Numéro de dossard"));
    // The range also bounds what InitWithNumec sets: a bib of 0, passed after a pick, is brought
    // up to 1, and 12000 would be brought down to 10000.
    EditDossard->setRange(1, 10000);
    EditDossard->setValue(1);
    grid->addWidget(new QLabel(QStringLiteral("Numec élève :"), this), 0, 0);
    grid->addWidget(EditNumec, 0, 1);
    grid->addWidget(btnChoisir, 0, 2);
    grid->addWidget(lblNom, 1, 1, 1, 2);
    grid->addWidget(new QLabel(QStringLiteral("Numéro de dossard :"), this), 2, 0);
    grid->addWidget(EditDossard, 2, 1);
    layout->addLayout(grid);
    btnFermer = new QPushButton(QStringLiteral("Fermer"), this);
    btnEnregistrer = new QPushButton(QStringLiteral("Enregistrer le dossard"), this);
    btnEnregistrer->setObjectName(QStringLiteral("btnEnregistrer"));
    btnEnregistrer->setDefault(true);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(btnFermer);
    buttons->addWidget(btnEnregistrer);
    layout->addLayout(buttons);
    connect(btnFermer, &QPushButton::clicked, this, [this] { setModalResult(mrCancel); });
    connect(btnEnregistrer, &QPushButton::clicked, this, [this] { enregistrer(); });
    connect(btnChoisir, &QPushButton::clicked, this, [this] {
        const QString numec = TFormParticipants::display(true);
        if (!numec.isEmpty())
            InitWithNumec(numec, 0, EMPTY_INT_ID);
    });
}

void TFormCrossDossard::InitWithNumec(const QString &sNumec, int nDossard, int nEquipe)
{
    // The lookup is tied to the current championship's structure; an empty numec_eleve in the
    // result is the sign that no student was found.
    const TEleve eleve = TEleve::createWithNumec(sNumec, igCurrentChampionnat.data.structure.numec);
    if (eleve.data.numec_eleve.isEmpty()) {
        EditNumec->clear();
        return;
    }
    EditNumec->setText(sNumec);
    lblNom->setText(eleve.data.nom + QLatin1Char(' ') + eleve.data.prenom);
    EditDossard->setValue(nDossard);
    // Saving works from these two fields, so they change together with the display, and only once
    // a student has been found.
    sEleveNumec = sNumec;
    nEquipeId = nEquipe;
}

void TFormCrossDossard::FormShow()
{
    TFormBaseNoResize::FormShow();
    // The number is selected so that typing replaces it at once.
    EditDossard->setFocus();
    EditDossard->selectAll();
}

void TFormCrossDossard::enregistrer()
{
    // a typed value beyond the bounds is taken as the control shows it
    EditDossard->interpretText();
    const int nDossard = EditDossard->value();
    // The conflicts are computed before anything is stored: each one is shown in turn, and a
    // single one is enough to keep the dialog open for another number.
    const QStringList conflits = crossDossardConflits(FParticipants, sEleveNumec, nDossard);
    for (const QString &message : conflits)
        ShowMessage(message);
    if (!conflits.isEmpty())
        return;
    if (enregistrerCrossDossard(FParticipants, sEleveNumec, nEquipeId, nCompetitionId, nDossard))
        setModalResult(mrOk);
}

bool TFormCrossDossard::displayForm(const QString &sEleveNumec, int nCompetitionId, int nEpreuveId, int nDossard,
                                    int nEquipeId, const TInscriptions &participants)
{
    Q_UNUSED(nEpreuveId);
    auto form = createForm<TFormCrossDossard>(participants);
    // The competition is set apart from InitWithNumec, so a later pick with the button keeps it.
    form->nCompetitionId = nCompetitionId;
    form->InitWithNumec(sEleveNumec, nDossard, nEquipeId);
    return form->ShowModal() == mrOk;
}
