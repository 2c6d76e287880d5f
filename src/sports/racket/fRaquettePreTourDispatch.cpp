/*
 * Window listing the entries of one racket day that carry a pre-round index, with a button that
 * computes those indices. The constructor turns the inherited draw dispatch window into this
 * variant by hiding two of its buttons and adding its own. A click checks the pools, runs the
 * rules on the day, then reloads the list.
 */
#include "sports/racket/fRaquettePreTourDispatch.h"

#include "sports/racket/rules/rgRaquettesPoules.h"

#include <QHBoxLayout>
#include <QPushButton>

TFormRaquettesPreTourDispatch *igFormRaquettesPreTourDispatch = nullptr;

TFormRaquettesPreTourDispatch::TFormRaquettesPreTourDispatch(QWidget *parent) : TFormRaquetteTableauxDispatch(parent)
{
    setWindowTitle(QStringLiteral("<APP_NAME> - Raquettes - Répartitions des participants de pré-tour"));
    association_nom_premier = true;
    edition_indice = false;
    resume_avec_nombres = false;
    btnDispatche->hide();
    btnParticipants->hide();
    btnCalcul = new QPushButton(QStringLiteral("Calculer des pré-tour..."), PanelBottom);
    btnCalcul->setObjectName(QStringLiteral("btnCalcul"));
    layoutBoutons->addWidget(btnCalcul);
    connect(btnCalcul, &QPushButton::clicked, this, [this] { btnCalculClick(); });
}

void TFormRaquettesPreTourDispatch::display()
{
    showModalWithGlobal(igFormRaquettesPreTourDispatch);
}

// The list is refilled only when calculerJournee reports success, so a refusal leaves the rows as
// they were. The rules' lambda ignores its last bool, as calculatePreTour takes no confirmation.
void TFormRaquettesPreTourDispatch::btnCalculClick()
{
    // the seeds come from finished pools: refused before any question, naming the matches that remain
    if (!poulesTerminees(QStringLiteral("Le pré-tour ne peut pas être calculé")))
        return;
    // indices listed: computing again replaces them
    if (calculerJournee(vstListe->RootNodeCount() > 0,
                        [](TRaquettesJourneeManager &m, TInscriptionsExpertRaquettes &tree,
                           TInscriptionsExpertJournee &journee, bool) { return m.calculatePreTour(tree, journee); }))
        fillParticipants();
}
