/*
 * Turns the finish-line window into a results desk. It reuses the race frames of TFormCross, hides
 * the entry panel, and adds buttons to check, recompute and consolidate the ranks. Commands on one
 * race go through activeFrame and do nothing when there is none, while the global ones walk the
 * shared frames list. The inconsistency check runs silently at opening and answers in both cases
 * when asked for by the button.
 */
#include "sports/cross/fCrossResultats.h"

#include "core/uDialogService.h"
#include "exchange/uExportResultatsBase.h"
#include "sports/cross/fCrossConfiguration.h"
#include "sports/cross/fCrossNonArrivees.h"
#include "sports/cross/frCross.h"
#include "sports/cross/uExportResultatsCross.h"

#include <QHBoxLayout>
#include <QMenu>
#include <QPushButton>

TFormCrossResultats::TFormCrossResultats(QWidget *parent) : TFormCross(parent)
{
    setWindowTitle(QStringLiteral("<APP_NAME> - Résultat du cross"));
    btnVerifier = new QPushButton(QStringLiteral("Vérifier..."), this);
    btnActions = new QPushButton(QStringLiteral("Actions disponibles"), this);
    auto *actions = new QMenu(btnActions);
    actions->addAction(QStringLiteral("Paramètres du championnat..."), this, [this] { parametres(); });
    actions->addAction(QStringLiteral("Visualiser les participants non-arrivés..."), this,
                       [this] { visualiserNonArrives(); });
    actions->addSeparator();
    actions->addAction(QStringLiteral("Recalculer les rangs de TOUTES les compétitions"), this,
                       [this] { recalculerTous(); });
    actions->addAction(QStringLiteral("Consolider les rangs par temps d'arrivé de TOUTES les compétitions"), this,
                       [this] { consoliderTous(); });
    btnActions->setMenu(actions);
    btnSaveJson = new QPushButton(QStringLiteral("Save JSON Resultats"), this);
    btnSaveJson->hide();
    // after the total and its stretch, before the finish line's own buttons
    int position = 2;
    // The position grows with each insertion, so the buttons land at 2, 3 and 4 in the order of
    // this list; a hidden button still takes its place in the layout.
    for (QPushButton *b : {btnSaveJson, btnVerifier, btnActions})
        layoutBoutons->insertWidget(position++, b);
    connect(btnVerifier, &QPushButton::clicked, this, [this] { verifier(); });
    connect(btnSaveJson, &QPushButton::clicked, this, [this] { saveJsonResultats(); });
}

int TFormCrossResultats::popupMenuFrameListe() const
{
    return POPUP_MENU_RESULTATS;
}

void TFormCrossResultats::FormCreate()
{
    // The base creation runs first, then its entry panel is hidden, so nothing done there can undo
    // it.
    TFormCross::FormCreate();
    pnlSaisie->hide();
    btnSaveJson->setVisible(mode_debug_enabled());
}

void TFormCrossResultats::FormShow()
{
    TFormCross::FormShow();
    // With false, opening the window stays quiet when no inconsistency is found; verifier passes
    // true to get an answer either way.
    checkIncoherences(frames, false);
}

void TFormCrossResultats::verifier()
{
    checkIncoherences(frames, true);
}

void TFormCrossResultats::parametres()
{
    TFormCrossConfiguration::display();
}

void TFormCrossResultats::visualiserNonArrives()
{
    const TFrameCross *f = activeFrame();
    if (!f)
        return;
    // cross-country keeps its values under every day
    TFormCrossNonArrivees::display(*inscriptions(), *finishers(), f->arrivees.competitionId(), f->arrivees.epreuveId(),
                                   EMPTY_INT_ID);
}

void TFormCrossResultats::recalculerTous()
{
    // Every race is processed, not just the active one. The const view keeps the loop from
    // detaching the shared Qt list.
    for (TFrameCross *f : std::as_const(frames))
        f->recalculerRangs();
}

void TFormCrossResultats::consoliderTous()
{
    for (TFrameCross *f : std::as_const(frames))
        f->consoliderRangs();
}

void TFormCrossResultats::saveJsonResultats()
{
    const TFrameCross *f = activeFrame();
    if (!f)
        return;
    QString individuel, equipe;
    // Both texts are prepared before the first file is written; the call fills the individual one
    // and the team one through its reference arguments.
    prepareResultatsCross(f->arrivees.competitionId(), individuel, equipe);
    const QString nom = f->arrivees.competitionLib();
    // For a race named X the files are X_IND, then X_EQP. An empty return from the save counts as
    // a failure and ends the loop, so a failure on the second leaves the first already written.
    for (const auto &[suffixe, texte] :
         {std::pair{QStringLiteral("_IND"), individuel}, {QStringLiteral("_EQP"), equipe}})
        if (exportResultatsSaveToFile(nom + suffixe, texte).isEmpty()) {
            ShowError(QStringLiteral("Impossible d'enregistrer les résultats de la compétition ") + nom +
                      QStringLiteral(" dans le dossier des journaux."));
            return;
        }
}

void TFormCrossResultats::display()
{
    auto form = createForm<TFormCrossResultats>();
    form->ShowModal();
}
