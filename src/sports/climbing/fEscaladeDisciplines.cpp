/*
 * Asks the user which climbing disciplines an action covers and returns the answer as three flags.
 * The static entry points build a new dialog for each question and pass a preset to run(), which
 * ticks the boxes, blocks in ShowModal and reads them back. The second dialog reuses all of this
 * and changes only object names, captions and preset.
 */
#include "sports/climbing/fEscaladeDisciplines.h"

#include "core/uDialogService.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

TFormEscaladeBlocOrDifficulte::TFormEscaladeBlocOrDifficulte(QWidget *parent) : TFormBaseNoResize(parent)
{
    setWindowTitle(QStringLiteral("<APP_NAME> - Sélection... "));
    auto *layout = new QVBoxLayout(this);
    lblMessage = new QLabel(QStringLiteral("Veuillez sélectionner le périmètre de l'action"), this);
    layout->addWidget(lblMessage);
    chbxBlocs = new QCheckBox(QStringLiteral("Blocs"), this);
    chbxDifficultes = new QCheckBox(QStringLiteral("Difficultés"), this);
    chbxVitesses = new QCheckBox(QStringLiteral("Vitesse"), this);
    for (QCheckBox *c : {chbxBlocs, chbxDifficultes, chbxVitesses})
        layout->addWidget(c);
    btnAnnuler = new QPushButton(QStringLiteral("Annuler"), this);
    btnSelectionner = new QPushButton(QStringLiteral("Sélectionner"), this);
    btnSelectionner->setDefault(true);
    addButtonBar(layout, {}, {btnAnnuler, btnSelectionner});
    connect(btnAnnuler, &QPushButton::clicked, this, [this] { setModalResult(mrCancel); });
    // The buttons only end the dialog; run() reads the boxes afterwards.
    connect(btnSelectionner, &QPushButton::clicked, this, [this] { setModalResult(mrOk); });
}

void TFormEscaladeBlocOrDifficulte::setCaptions(const QString &sBlocs, const QString &sDifficultes,
                                                const QString &sVitesses)
{
    chbxBlocs->setText(sBlocs);
    chbxDifficultes->setText(sDifficultes);
    chbxVitesses->setText(sVitesses);
}

// Cancelling and confirming with nothing ticked give the same answer, three unset flags, so a
// caller can treat both as nothing to do.
recEscaladeDisciplines TFormEscaladeBlocOrDifficulte::run(recEscaladeDisciplines preset)
{
    chbxBlocs->setChecked(preset.bloc);
    chbxDifficultes->setChecked(preset.difficulte);
    chbxVitesses->setChecked(preset.vitesse);
    if (ShowModal() != mrOk)
        return {};
    return {chbxBlocs->isChecked(), chbxDifficultes->isChecked(), chbxVitesses->isChecked()};
}

// The result is a value, so it outlives the temporary form.
recEscaladeDisciplines TFormEscaladeBlocOrDifficulte::select(recEscaladeDisciplines preset)
{
    return createForm<TFormEscaladeBlocOrDifficulte>()->run(preset);
}

TFormEscaladeBoxCheck::TFormEscaladeBoxCheck(QWidget *parent) : TFormEscaladeBlocOrDifficulte(parent)
{
    // The names change what findChild sees, while the inherited pointers, and so run(), still
    // reach the same boxes.
    chbxDifficultes->setObjectName(QStringLiteral("chbxDifficulte"));
    chbxBlocs->setObjectName(QStringLiteral("chbxBloc"));
    chbxVitesses->setObjectName(QStringLiteral("chbxCombine"));
    setCaptions(QStringLiteral("Bloc"), QStringLiteral("Difficulté"), QStringLiteral("Vitesse"));
}

recEscaladeDisciplines TFormEscaladeBoxCheck::choose()
{
    return createForm<TFormEscaladeBoxCheck>()->run({true, true, true});
}
