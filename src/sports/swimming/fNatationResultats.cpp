/*
 * The window adds a print button to the swimming entry form, with a menu leading to results,
 * rankings, performances, an FFNEX export and the press output. Handlers that need a scope or a
 * grouping ask for it first, and a cancelled question ends them before any entry is loaded. They
 * then call initInscriptions and hand inscriptions() to a print or export module, with the event
 * parameters where that module takes them. In the ids passed on, -9999 means no restriction. Some
 * handlers are virtual, so a derived window can replace a print and keep the menu.
 */
#include "sports/swimming/fNatationResultats.h"
#include "platform/widgets/MenuPopup.h"

#include "core/uClock.h"
#include "core/uDialogService.h"
#include "core/uWaitBox.h"
#include "model/uChampionnats.h"
#include "model/uInscriptions.h"
#include "printing/dmClassement.h"
#include "rules/uEpreuvesParametres.h"
#include "sports/swimming/cNatationFFNex.h"
#include "sports/swimming/dmPrintNatationResultats.h"
#include "ui/fBoxCurrentOrAll.h"
#include "ui/fModeImpression.h"
#include "ui/uPresseTools.h"
#include "ui/uSessionControls.h"

#include <QHBoxLayout>
#include <QMenu>
#include <QPushButton>

TFormNatationResultats::TFormNatationResultats(QWidget *parent) : TFormNatation(parent)
{
    setWindowTitle(QStringLiteral("<APP_NAME> - Natation - Saisie des performances et impressions des résultats"));
    btnPrint = new QPushButton(QStringLiteral("Imprimer..."), this);
    PopupMenuPrint = new QMenu(this);
    MnuPrintResultats = PopupMenuPrint->addAction(QStringLiteral("Impression des résultats..."));
    MnuPrintClassements = PopupMenuPrint->addAction(QStringLiteral("Impression des classements..."));
    MnuPrintPerformances = PopupMenuPrint->addAction(QStringLiteral("Impression des performances..."));
    QMenu *ffnex = PopupMenuPrint->addMenu(QStringLiteral("Export FFNEX"));
    // The action kept here is the submenu's own handle, so showing or hiding it acts on the whole
    // FFNEX branch and not on one entry.
    MnuExportFFNex = ffnex->menuAction();
    MnuFFNexCompetiteurs = ffnex->addAction(QStringLiteral("Compétiteurs..."));
    configMenuModeDebugOrHide(MnuExportFFNex, true);
    PopupMenuPrint->addSeparator();
    MnuPresseImprimer = PopupMenuPrint->addAction(QStringLiteral("Impression pour la Presse..."));
    MnuPresseExporter = PopupMenuPrint->addAction(QStringLiteral("Exporter pour la Presse..."));
    layoutButtons->insertWidget(0, btnPrint);
    connect(btnPrint, &QPushButton::clicked, this, [this] { popupMenuAtButton(PopupMenuPrint, btnPrint); });
    // The lambdas call the methods when the entry is clicked, so an override of a virtual handler
    // in a derived window is the one that runs.
    connect(MnuPrintResultats, &QAction::triggered, this, [this] { printResultatsClick(); });
    connect(MnuPrintClassements, &QAction::triggered, this, [this] { printClassementsClick(); });
    connect(MnuPrintPerformances, &QAction::triggered, this, [this] { printPerformancesClick(); });
    connect(MnuFFNexCompetiteurs, &QAction::triggered, this, [this] { exportFFNexCompetiteursClick(); });
    connect(MnuPresseImprimer, &QAction::triggered, this, [this] { presseClick(true); });
    connect(MnuPresseExporter, &QAction::triggered, this, [this] { presseClick(false); });
}

void TFormNatationResultats::display()
{
    auto form = createForm<TFormNatationResultats>();
    form->bInputValueAvailable = true;
    form->ShowModal();
}

void TFormNatationResultats::printResultatsClick()
{
    const rNatationSelection &sel = selectIdentifiants();
    // Competition and day restrict the print together or not at all: with a competition chosen but
    // no day, both go out as -9999 and the print covers everything.
    const bool bChoisi = sel.competition.id > 0 && sel.journee.numero != -9999;
    const rModeImpression mode = TFormModeImpression::select();
    if (mode == mi_None)
        return;
    // The button stays disabled while the print runs, so a second print cannot be started from it
    // in the meantime.
    btnPrint->setEnabled(false);
    initInscriptions();
    datamodPrintNatationResultats().printResultatsNageIndividuelEtRelais(
        igCurrentChampionnat.data.structure.numec, igCurrentChampionnat.data.identifiant, *inscriptions(),
        bChoisi ? sel.competition.id : -9999, bChoisi ? sel.journee.numero : -9999, *parametres_epreuves,
        mode == mi_Association);
    btnPrint->setEnabled(true);
}

void TFormNatationResultats::printClassementsClick()
{
    const rNatationSelection &sel = selectIdentifiants();
    int nCompet = -9999, nEpreuve = -9999, nTour = -9999;
    // The three ids start at -9999 and are filled by the scope question; false means that no print
    // is to be made. The round offered comes from classementTour(), which a derived window can
    // override.
    if (!printClassementPerimetre(sel.competition.id, sel.epreuve.id, classementTour(), nCompet, nEpreuve, nTour))
        return;
    initInscriptions();
    dataModuleClassement().printClassement(*inscriptions(), nCompet, nEpreuve, nTour, parametres_epreuves.get());
}

void TFormNatationResultats::printPerformancesClick()
{
    // Performances are printed for one round, so a round must be selected before any other
    // question is asked.
    if (selectIdentifiants().tour.current <= 0) {
        ShowMessage(QStringLiteral("Vous devez spécifier une catégorie de tour pour l'impression des performances !"));
        return;
    }
    const rNatationSelection &sel = selectIdentifiants();
    int nCompet = -9999, nEpreuve = -9999;
    // The choice between current and all is asked only when a competition is selected. Otherwise
    // both ids keep -9999 and all performances of the round are printed.
    if (sel.competition.id > 0) {
        const enumPerimetreAction a = TFormCurrentOrAll::display();
        if (a == pi_aucune)
            return;
        if (a == pi_courante) {
            nCompet = sel.competition.id;
            nEpreuve = sel.epreuve.id;
        }
    }
    const rModeImpression mode = TFormModeImpression::select();
    if (mode == mi_None)
        return;
    printPerformances(nCompet, nEpreuve, mode == mi_Association);
}

void TFormNatationResultats::printPerformances(int nCompetitionId, int nEpreuveId, bool bGroupByAssos)
{
    btnPrint->setEnabled(false);
    initInscriptions();
    // The round is read again from the selection here, since the parameters carry only the
    // competition, the event and the grouping.
    datamodPrintNatationResultats().printPerformances(*inscriptions(), nCompetitionId, nEpreuveId,
                                                      selectIdentifiants().tour.current, *parametres_epreuves,
                                                      bGroupByAssos);
    btnPrint->setEnabled(true);
}

void TFormNatationResultats::exportFFNexCompetiteursClick()
{
    initInscriptions();
    const rFFNexExport r =
        exportCurrentChampionnatNatationFFNex_Competiteurs(*inscriptions(), appClock().currentDateTime());
    // Only a failure is reported here, with the text the export returned.
    if (!r.ok)
        ShowMessage(r.error);
}

void TFormNatationResultats::presseClick(bool bPrint)
{
    btnPrint->setEnabled(false);
    initInscriptions();
    presse_PrintOrExport(inscriptions(), bPrint);
    btnPrint->setEnabled(true);
}
