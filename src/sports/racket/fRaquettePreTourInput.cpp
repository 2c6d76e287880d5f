/*
 * Window for entering the results of one racket day's pre-round matches, built on the pool match
 * window. fillParticipants has the day's manager prepare the matches and turns each into a row;
 * the overridden fillFrame and matchInscription point the inherited code at pre-round data instead
 * of pool data. Generating matches goes through calculatePreTourMatchs, which refills the list,
 * while an empty list can itself offer the generation; FProposerGeneration keeps these two from
 * calling each other endlessly.
 */
#include "sports/racket/fRaquettePreTourInput.h"

#include "core/uConstantes.h"
#include "core/uDialogService.h"
#include "sports/racket/dmPrintRaquettes.h"
#include "sports/racket/frRaquettePerformances.h"
#include "sports/racket/rules/rgRaquettesPoules.h"

#include <QHBoxLayout>
#include <QMenu>
#include <QPushButton>

TFormRaquettesPreTourInput *igFormRaquettesPreTourInput = nullptr;

TFormRaquettesPreTourInput::TFormRaquettesPreTourInput(QWidget *parent) : TFormRaquettePouleInput(parent)
{
    setWindowTitle(QStringLiteral("<APP_NAME> - Raquettes - Saisies des performances des matchs de pré-tour"));
    // a pre-round match has no pool
    vstListe->SetColumnVisible(COL_POULE_MATCH_POULE, false);
    // the pool window's buttons give way to the pre-round's own
    btnDispatche->hide();
    btnPrint->hide();
    Button1 = new QPushButton(QStringLiteral("Générer les rencontres..."), PanelBottom);
    Button1->setObjectName(QStringLiteral("Button1"));
    btnprintfeuillesmatchs = new QPushButton(QStringLiteral("Impressions..."), PanelBottom);
    btnprintfeuillesmatchs->setObjectName(QStringLiteral("btnprintfeuillesmatchs"));
    auto *menu = new QMenu(this);
    // The inherited MnuPrintFeuilleMatch pointer is set to this menu's action, so code reading
    // that member from here on gets the pre-round entry.
    MnuPrintFeuilleMatch = menu->addAction(QStringLiteral("Imprimer les feuilles de matchs..."));
    mnuPrintTableau = menu->addAction(QStringLiteral("Imprimer tableau des matchs..."));
    btnprintfeuillesmatchs->setMenu(menu);
    layoutBoutons->addWidget(Button1);
    layoutBoutons->addWidget(btnprintfeuillesmatchs);
    connect(Button1, &QPushButton::clicked, this, [this] { Button1Click(); });
    connect(MnuPrintFeuilleMatch, &QAction::triggered, this, [this] { btnprintfeuillesmatchsClick(); });
    connect(mnuPrintTableau, &QAction::triggered, this, [this] { btnPrintTableauClick(); });
}

void TFormRaquettesPreTourInput::display()
{
    showModalWithGlobal(igFormRaquettesPreTourInput);
}

void TFormRaquettesPreTourInput::fillParticipants()
{
    vstListe->CancelEditNode();
    vstListe->Clear();
    framePerformancesSets->clear();
    TInscriptionsExpertJournee *journee = nullptr;
    TRaquettesJourneeManager *manager = currentJourneeManager(journee);
    if (!manager)
        return;
    TInscriptionsExpertRaquettes &tree = *iInscriptionsRaquettes;
    // Both calls come before the loop because it reads the matches and their progress from
    // manager->pre_tour.
    manager->fillMatchPreTour(tree, *journee);
    manager->calculatePreTourMatchsPoints();
    QString sErreur;
    vstListe->BeginUpdate();
    for (const auto &m : manager->pre_tour->matchs) {
        recRaquettePouleMatch row;
        row.poule = EMPTY_INT_ID;
        row.match = m->numero;
        row.avancement = m->avancement;
        // The first match with a side not on the day ends the filling; rows already added stay.
        // The text is kept and shown only after EndUpdate, so the message box never opens while
        // the list is in its update block.
        sErreur = remplirCotes(row, *m, *journee);
        if (!sErreur.isEmpty())
            break;
        vstListe->SetMultiLine(vstListe->AddChild(nullptr, row), true);
    }
    vstListe->EndUpdate();
    vstListe->SortTree(vstListe->SortColumn() >= 0 ? vstListe->SortColumn() : COL_POULE_MATCH_ORDRE,
                       vstListe->SortDirection());
    // Returning here also skips the offer below: had the very first match failed, the list would
    // be empty although matches exist.
    if (!sErreur.isEmpty()) {
        ShowError(sErreur);
        return;
    }
    if (FProposerGeneration && vstListe->RootNodeCount() == 0 &&
        MessageDlg(QStringLiteral("Générer les rencontres du pré-tour pour la compétition/épreuve/journée ?"),
                   mtConfirmation, {mbYes, mbNo}) == mrYes)
        calculatePreTourMatchs(false);
}

// Replacement is asked about only when there is something to replace. With 6 rows, Button1 passes
// true; with 0 rows it passes false, as does the offer made on an empty list. A false result from
// calculerJournee leaves the list untouched.
void TFormRaquettesPreTourInput::calculatePreTourMatchs(bool bDemander)
{
    // the user's yes lets the rules replace matches whose results are entered
    if (!calculerJournee(bDemander && vstListe->RootNodeCount() > 0,
                         [](TRaquettesJourneeManager &m, TInscriptionsExpertRaquettes &tree,
                            TInscriptionsExpertJournee &journee,
                            bool bConfirme) { return m.calculateMatchPreTour(tree, journee, bConfirme); }))
        return;
    // no second offer when the generation made no match
    FProposerGeneration = false;
    // The flag must be down during this call: fillParticipants would otherwise find 0 rows, ask
    // again and come back here. It goes up again afterwards, so a later change of selection can
    // make the offer.
    fillParticipants();
    FProposerGeneration = true;
}

void TFormRaquettesPreTourInput::Button1Click()
{
    calculatePreTourMatchs(true);
}

void TFormRaquettesPreTourInput::fillFrame(const recRaquettePouleMatch &row, TInscription *p1, TInscription *p2)
{
    framePerformancesSets->fillPreTour(*iInscriptionsRaquettes, selectIdentifiants.competition.id,
                                       selectIdentifiants.epreuve.id, selectIdentifiants.journee.numero, row.match,
                                       row.avancement, p1, p2);
}

// Reads the match from the entry's pre-round results, so that inherited code asking for a match by
// number does not get a pool match.
recInscriptionRaquetteMatch TFormRaquettesPreTourInput::matchInscription(const rInscription &d, int nMatch) const
{
    return TInscriptionsExpertRaquettes::getPreTourMatch(d, nMatch);
}

void TFormRaquettesPreTourInput::btnprintfeuillesmatchsClick()
{
    if (!isCorrectSelectIdentifiants())
        return;
    // The print gets the competition and the event but no day number, unlike fillFrame, which
    // passes all three.
    nouveauModule().printPreToursFeuillesMatchs(*iInscriptionsRaquettes, selectIdentifiants.competition.id,
                                                selectIdentifiants.epreuve.id);
}

void TFormRaquettesPreTourInput::btnPrintTableauClick()
{
    if (!isCorrectSelectIdentifiants())
        return;
    nouveauModule().printPreToursTableau(*iInscriptionsRaquettes, selectIdentifiants.competition.id,
                                         selectIdentifiants.epreuve.id);
}
