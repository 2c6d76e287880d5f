/*
 * Gives the mountain-bike entry windows a selection of competition, event and day and a grid of
 * the entries that match it. The buttons, the remembered choice and a scanned sheet code write
 * selectIdentifiants, then fillData rebuilds the rows from iInscriptions, which is loaded on first
 * use and read again once it has been reset. When the competition or event changes,
 * onChangeCompetition runs before fillData, so a derived window can adapt itself before
 * fillDataNode hands it the entries. The scope helpers at the end turn dialog answers into
 * arguments for prints and orders, where EMPTY_INT_ID means all and a false result means
 * cancelled.
 */
#include "sports/mountainbike/fVttInputBase.h"

#include "core/aJournees.h"
#include "core/uConstantes.h"
#include "core/uDateTools.h"
#include "core/uDebugLog.h"
#include "core/uDialogService.h"
#include "core/uSession.h"
#include "core/uTools.h"
#include "model/uChampionnats.h"
#include "model/uInscriptions.h"
#include "platform/widgets/VirtualTrees.h"
#include "rules/uDernierChoixSaisie.h"
#include "sports/mountainbike/rules/uScanette.h"
#include "sports/mountainbike/rules/uVttKinds.h"
#include "ui/fBoxCurrentOrAll.h"
#include "ui/fModeImpression.h"
#include "ui/uListHeaderInputTools.h"
#include "ui/uSessionControls.h"
#include "ui/uSetupServices.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

// Starts on the trial and is overwritten by each run of the scope dialog, a cancelled one
// included, which leaves te_None here.
enumVttIndividuelTypeEpreuve igVttIndividuelPerimetre = te_trial;

namespace {

// Both dialogs end with this row: the stretch pushes the buttons to the right, and the default
// button lets Enter confirm the choice.
void boutons(QVBoxLayout *layout, QPushButton *annuler, QPushButton *selectionner)
{
    auto *b = new QHBoxLayout;
    b->addStretch();
    b->addWidget(annuler);
    b->addWidget(selectionner);
    selectionner->setDefault(true);
    layout->addLayout(b);
}

} // namespace

// Builds the common widgets from top to bottom. panelHaut and PopupMenuListe are left empty here,
// and the selection and entries are not touched before FormCreate.
TFormVttInputBase::TFormVttInputBase(QWidget *parent) : TFormBaseDatamatrix(parent)
{
    auto *layout = new QVBoxLayout(this);
    const TListHeaderInputHeader entete = addListHeaderInputHeader(this, layout, false);
    editFilter = entete.editFilter;
    btnCompetitions = entete.btnCompetitions;
    btnJournees = entete.btnJournees;
    panelHaut = new QWidget(this);
    layout->addWidget(panelHaut);
    vstListe = new TVirtualStringTree(this);
    vstListe->setObjectName(QStringLiteral("vstListe"));
    vstListe->SetDefaultNodeHeight(60);
    vstListe->SetHeaderClickSorts(true);
    layout->addWidget(vstListe, 1);

    btnClose = new QPushButton(QStringLiteral("Fermer"), this);
    btnSerieCouloir = new QPushButton(QStringLiteral("Affectation des ordres de passage..."), this);
    btnPrint = new QPushButton(QStringLiteral("Impressions..."), this);
    btnJSON = new QPushButton(QStringLiteral("Export JSON..."), this);
    configButtonModeDebug(btnJSON);
    btnParticipants = new QPushButton(QStringLiteral("Participants..."), this);
    lblIndication = addSaisieIndication(this, layout);
    addButtonBar(layout, {btnSerieCouloir, btnPrint, btnJSON, btnParticipants}, {btnClose});

    PopupMenuPrint = new QMenu(this);
    btnPrint->setMenu(PopupMenuPrint);
    mnuImprimerResultats = PopupMenuPrint->addAction(QStringLiteral("Imprimer les résultats..."));
    mnuImprimerClassements = PopupMenuPrint->addAction(QStringLiteral("Imprimer les classements..."));
    mnuImprimerPerformances = PopupMenuPrint->addAction(QStringLiteral("Imprimer les performances..."));
    PopupMenuPrint->addSeparator();
    mnuImprimerSaisie = PopupMenuPrint->addAction(QStringLiteral("Impression des feuilles de saisie..."));
    PopupMenuListe = new QMenu(this);
    vstListe->setContextMenuPolicy(Qt::CustomContextMenu);
    // A scroll area reports the click in viewport coordinates, so the position is mapped through
    // the viewport; mapping it through the tree itself would shift the menu by the header and
    // frame.
    connect(vstListe, &QWidget::customContextMenuRequested, this,
            [this](const QPoint &pos) { PopupMenuListe->popup(vstListe->viewport()->mapToGlobal(pos)); });

    connect(btnClose, &QPushButton::clicked, this, [this] { setModalResult(mrCancel); });
    connect(btnCompetitions, &QPushButton::clicked, this, [this] { btnCompetitionsClick(); });
    connect(btnJournees, &QPushButton::clicked, this, [this] { btnJourneesClick(); });
    connect(btnParticipants, &QPushButton::clicked, this, [this] { btnParticipantsClick(); });
    connect(editFilter, &QLineEdit::textChanged, this, [this] { filterRecords(); });
}

TFormVttInputBase::~TFormVttInputBase() = default;

// Sets the scan handler, clears the selection, loads the event parameters, then restores the last
// choice if there is one. The parameters come before the restore because onChangeCompetition and
// fillData already run there, and overrides of their hooks may need them.
void TFormVttInputBase::FormCreate()
{
    TFormBaseDatamatrix::FormCreate();
    FOnScanData = [this](const QString &sText) { OnScanData(sText); };
    FOnScanDossard = nullptr;
    FOnScanError = nullptr;
    initProperties();
    parametres_epreuves = std::make_unique<TEpreuvesParametres>();
    parametres_epreuves->initialiseCurrentChampionnat();
    // the organiser comes back to the grid he was typing in, with its rows
    if (const rInscriptionIdentifiants *dernier = dernierChoixSaisie()) {
        selectIdentifiants = *dernier;
        onChangeCompetition();
        fillData();
        // fillData has already refreshed the captions, so the call below is needed only when there
        // is no choice to restore.
        return;
    }
    adaptInterfaceAndButtonCaption();
}

// Puts the window back to no selection. EMPTY_INT_ID is negative, so the "<= 0" tests across this
// class read it as nothing chosen; dropping iInscriptions makes the next getInscriptions load the
// entries again.
void TFormVttInputBase::initProperties()
{
    iInscriptions.reset();
    selectIdentifiants = {};
    selectIdentifiants.competition.id = EMPTY_INT_ID;
    selectIdentifiants.epreuve.id = EMPTY_INT_ID;
    selectIdentifiants.journee.numero = EMPTY_INT_ID;
}

// Loads the entries once and keeps them. Resetting iInscriptions is the way to force a new read;
// calling this again while they are held does nothing.
void TFormVttInputBase::initInscriptions()
{
    if (iInscriptions)
        return;
    displayWaitingBox(QStringLiteral("Chargement des données"),
                      QStringLiteral("Récupération des informations des compétitions..."));
    iInscriptions = TInscriptions::createForCurrentChampionnat();
    hideWaitingBox();
}

// The reference lasts until iInscriptions is reset, so it must not be kept across
// btnParticipantsClick or initProperties.
TInscriptions &TFormVttInputBase::getInscriptions()
{
    initInscriptions();
    return *iInscriptions;
}

// Stops at the first thing lacking, so one message is shown at a time: competition and event
// first, then the day if the action needs one.
bool TFormVttInputBase::isCorrectSelectIdentifiants(bool bJourneeRequise)
{
    if (selectIdentifiants.competition.id <= 0 || selectIdentifiants.epreuve.id <= 0) {
        ShowMessage(QStringLiteral("Vous devez sélectionner une compétition !"));
        return false;
    }
    if (bJourneeRequise && selectIdentifiants.journee.numero <= 0) {
        ShowMessage(QStringLiteral("Vous devez sélectionner une journée !"));
        return false;
    }
    return true;
}

void TFormVttInputBase::addDebug(const QString &sText) const
{
    if (igSession.mode_debug)
        addDebugMemoLog(QStringLiteral("VTT : ") + sText);
}

void TFormVttInputBase::btnCompetitionsClick()
{
    // Kept before the selection is overwritten: it lets the new competition open on the same date
    // as the former one.
    const TDateTime dateCourante = selectIdentifiants.journee.date_debut;
    initInscriptions();
    const rInscriptionIdentifiants r = setupServices().selectCompetition(
        getCurrentStructure(), getCurrentChampionat(), true, false, selectIdentifiants, iInscriptions.get());
    // The same competition, event and category list leaves everything as it is, including the
    // chosen day and the rows.
    if (r.competition.id == selectIdentifiants.competition.id && r.epreuve.id == selectIdentifiants.epreuve.id &&
        r.genre_categorie_id_list == selectIdentifiants.genre_categorie_id_list)
        return;
    selectIdentifiants = r;
    // A day number belongs to its own competition and event, so the former one is dropped before
    // another is looked for.
    selectIdentifiants.journee = {};
    selectIdentifiants.journee.numero = EMPTY_INT_ID;
    if (r.competition.id > 0) {
        const recJourneeData j =
            getJourneeSiUniqueOrSameDate(getCurrentStructure(), r.competition.id, r.epreuve.id, dateCourante);
        // Without a day found, numero stays at EMPTY_INT_ID and fillData leaves the grid empty
        // until a day is chosen.
        if (j.numero > 0) {
            selectIdentifiants.journee.numero = j.numero;
            selectIdentifiants.journee.date_debut = j.date_debut;
            selectIdentifiants.journee.date_fin = j.date_fin;
        }
    }
    memoriserDernierChoixSaisie(selectIdentifiants);
    onChangeCompetition();
    adaptInterfaceAndButtonCaption();
    fillData();
}

// Chooses a day within the current competition and event. onChangeCompetition is not called, since
// neither of them changes here.
void TFormVttInputBase::btnJourneesClick()
{
    if (selectIdentifiants.competition.id <= 0) {
        ShowMessage(QStringLiteral("Sélectionner une compétition pour visualiser les journées associées !"));
        // Without a competition there are no days to list, so the competition choice opens
        // instead; the day button has to be pressed again if that choice finds no day.
        btnCompetitionsClick();
        return;
    }
    const recJourneeData j = setupServices().selectJournee(getCurrentStructure(), selectIdentifiants.competition.id,
                                                           selectIdentifiants.epreuve.id);
    // The former day is cleared before the answer is read, so an answer of EMPTY_INT_ID leaves no
    // old dates behind and the grid ends up empty.
    selectIdentifiants.journee = {};
    selectIdentifiants.journee.numero = j.numero;
    if (j.numero != EMPTY_INT_ID) {
        selectIdentifiants.journee.date_debut = j.date_debut;
        selectIdentifiants.journee.date_fin = j.date_fin;
    }
    memoriserDernierChoixSaisie(selectIdentifiants);
    adaptInterfaceAndButtonCaption();
    fillData();
}

void TFormVttInputBase::btnParticipantsClick()
{
    QString text;
    setupServices().openParticipants(selectIdentifiants, false, text);
    // the entries may have changed there: read them again
    if (iInscriptions) {
        // Rows may point into the entries freed here, so fillData has to follow at once: it clears
        // the rows and loads the entries again. If nothing was loaded yet, the next use reads
        // fresh data anyway.
        iInscriptions.reset();
        fillData();
    }
}

// Rebuilds the grid from the selection. fillDataBegin runs while the old rows are still there,
// fillDataEnd once the new ones are in, both before painting resumes. The filter comes last
// because new rows have not been tested against it.
void TFormVttInputBase::fillData()
{
    vstListe->BeginUpdate();
    fillDataBegin();
    vstListe->Clear();
    // Without a competition or a day, or for a relay, the grid stays empty and the entries are not
    // even loaded.
    if (selectIdentifiants.competition.id > 0 && selectIdentifiants.journee.numero > 0 &&
        !selectIdentifiants.competition.is_relais) {
        TInscriptions &inscriptions = getInscriptions();
        for (int i = 0; i < inscriptions.count(); ++i) {
            TInscription *it = inscriptions.item(i);
            const rInscription &d = it->data;
            if (d.competition.id == selectIdentifiants.competition.id &&
                d.epreuve.id == selectIdentifiants.epreuve.id &&
                d.journee.numero == selectIdentifiants.journee.numero && !d.competition.is_relais)
                fillDataNode(*it);
        }
    }
    fillDataEnd();
    vstListe->EndUpdate();
    adaptInterfaceAndButtonCaption();
    filterRecords();
}

void TFormVttInputBase::filterRecords()
{
    // The hook receives the text trimmed and passed through SupprimeAccents, so an override has to
    // treat its own values the same way for an accented name to match. Rows that fail are hidden,
    // not removed, and an empty text shows them all again.
    const QString texte = SupprimeAccents(editFilter->text()).trimmed();
    vstListe->BeginUpdate();
    for (PVirtualNode n = vstListe->GetFirst(); n; n = vstListe->GetNext(n))
        vstListe->SetVisible(n, texte.isEmpty() || filterIsVisibleNodeRecord(n, texte));
    vstListe->EndUpdate();
}

// Writes the selection on the two buttons, for example "J2 : " and the date for day 2. It also
// changes the selection: without a competition the event is cleared, so no event can remain alone.
void TFormVttInputBase::adaptInterfaceAndButtonCaption()
{
    if (selectIdentifiants.competition.id <= 0) {
        btnCompetitions->setText(QStringLiteral("Sélectionner une compétition et son épreuve"));
        selectIdentifiants.epreuve.id = EMPTY_INT_ID;
    } else
        btnCompetitions->setText(selectIdentifiants.competition.nom + QStringLiteral(" - ") +
                                 selectIdentifiants.epreuve.nom);
    btnJournees->setText(selectIdentifiants.journee.numero <= 0
                             ? QStringLiteral("Journée")
                             : QStringLiteral("J%1 : ").arg(selectIdentifiants.journee.numero) +
                                   dateDisplay(selectIdentifiants.journee.date_debut));
}

// Moves the window to the sheet whose code was scanned. The whole chain of competition, event and
// day is looked up first, so an unknown code shows its message and leaves the selection as it was.
void TFormVttInputBase::OnScanData(const QString &sText)
{
    TInscriptions &inscriptions = getInscriptions();
    const recScanetteData scan = decodeScannette(sText);
    const TInscriptionCompetitionEpreuve *ce = inscriptions.getCompetitionEpreuve(scan.competition, scan.epreuve);
    const TInscriptionCompetitionEpreuveJournee *j = ce ? ce->getJournee(scan.journee) : nullptr;
    if (!j) {
        ShowMessage(QStringLiteral("Code barre inconnu : ") + sText);
        return;
    }
    selectIdentifiants.competition.id = ce->competition.id;
    selectIdentifiants.competition.nom = ce->competition.nom;
    // fillData shows no rows for a relay, so a flag left from an earlier relay selection would
    // keep the grid empty.
    selectIdentifiants.competition.is_relais = false;
    selectIdentifiants.epreuve.id = ce->epreuve.id;
    selectIdentifiants.epreuve.nom = ce->epreuve.nom;
    selectIdentifiants.journee.numero = j->numero;
    selectIdentifiants.journee.date_debut = j->dates.debut;
    selectIdentifiants.journee.date_fin = j->dates.fin;
    // The kind digit is handed over before the rows are rebuilt, so they are filled with the
    // scanned kind already set.
    OnScanDataSetTour(scan.tour);
    memoriserDernierChoixSaisie(selectIdentifiants);
    onChangeCompetition();
    adaptInterfaceAndButtonCaption();
    fillData();
}

// ---- The event scope of an action

TFormVttIndividuelPerimetre::TFormVttIndividuelPerimetre(QWidget *parent) : TFormBaseNoResize(parent)
{
    setWindowTitle(QStringLiteral("<APP_NAME> - VTT individuel - Périmètre d'action"));
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(QStringLiteral("Veuillez sélectionner le périmètre de l'action"), this));
    chbxTrial = new QRadioButton(QStringLiteral("Pour l'épreuve de Trial"), this);
    chbxDenivele = new QRadioButton(QStringLiteral("Pour l'épreuve de Spéciale"), this);
    chbxCross = new QRadioButton(QStringLiteral("Pour l'épreuve de Cross"), this);
    chbxAll = new QRadioButton(QStringLiteral("Pour TOUTES les épreuves"), this);
    for (QRadioButton *b : {chbxTrial, chbxDenivele, chbxCross, chbxAll})
        layout->addWidget(b);
    chbxAll->setChecked(true);
    btnAnnuler = new QPushButton(QStringLiteral("Annuler"), this);
    btnSelectionner = new QPushButton(QStringLiteral("Sélectionner"), this);
    boutons(layout, btnAnnuler, btnSelectionner);
    connect(btnAnnuler, &QPushButton::clicked, this, [this] { setModalResult(mrCancel); });
    connect(btnSelectionner, &QPushButton::clicked, this, [this] { setModalResult(mrOk); });
}

// Anything but mrOk gives te_None, whatever button is checked. The last branch needs no test,
// because the fourth radio button is the one left.
enumVttIndividuelTypeEpreuve TFormVttIndividuelPerimetre::answer(int modalResult) const
{
    if (modalResult != mrOk)
        return te_None;
    return chbxDenivele->isChecked() ? te_speciale
           : chbxTrial->isChecked()  ? te_trial
           : chbxCross->isChecked()  ? te_cross
                                     : te_All;
}

// Opens on the given kind; another value keeps the "all" button checked by the constructor. The
// answer goes to the global as well as to the caller.
enumVttIndividuelTypeEpreuve TFormVttIndividuelPerimetre::display(enumVttIndividuelTypeEpreuve type)
{
    auto form = createForm<TFormVttIndividuelPerimetre>();
    if (type == te_trial)
        form->chbxTrial->setChecked(true);
    else if (type == te_speciale)
        form->chbxDenivele->setChecked(true);
    else if (type == te_cross)
        form->chbxCross->setChecked(true);
    igVttIndividuelPerimetre = form->answer(form->ShowModal());
    return igVttIndividuelPerimetre;
}

// ---- The mode of a passage order

TFormSelectSortPassage::TFormSelectSortPassage(QWidget *parent) : TFormBaseNoResize(parent)
{
    setWindowTitle(QStringLiteral("<APP_NAME> - Ordre de passage"));
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(QStringLiteral("Quelle affectation des ordres de passage"), this));
    rbtnAleatoire = new QRadioButton(QStringLiteral("Aléatoire"), this);
    rbtnAlphabetique = new QRadioButton(QStringLiteral("Alphabétique"), this);
    rbtEquilibre = new QRadioButton(QStringLiteral("Equilibrée"), this);
    rbtnDossard = new QRadioButton(QStringLiteral("Dossard"), this);
    for (QRadioButton *b : {rbtnAleatoire, rbtnAlphabetique, rbtEquilibre, rbtnDossard})
        layout->addWidget(b);
    rbtnAleatoire->setChecked(true);
    // Order by bib is offered for the two mountain-bike championships; elsewhere the button is
    // hidden, so the user cannot get answer 3.
    rbtnDossard->setVisible(isVttIndividuel(igCurrentChampionnat) || isVttEquipe(igCurrentChampionnat));
    btnAnnuler = new QPushButton(QStringLiteral("Annuler"), this);
    btnSelectionner = new QPushButton(QStringLiteral("Sélectionner"), this);
    boutons(layout, btnAnnuler, btnSelectionner);
    connect(btnAnnuler, &QPushButton::clicked, this, [this] { setModalResult(mrCancel); });
    connect(btnSelectionner, &QPushButton::clicked, this, [this] { setModalResult(mrOk); });
}

// Random order is 0, a valid answer, so a caller has to compare with EMPTY_INT_ID to detect a
// cancel and not test for zero.
int TFormSelectSortPassage::answer(int modalResult) const
{
    if (modalResult != mrOk)
        return EMPTY_INT_ID;
    return rbtnAlphabetique->isChecked() ? 1 : rbtEquilibre->isChecked() ? 2 : rbtnDossard->isChecked() ? 3 : 0;
}

int TFormSelectSortPassage::select()
{
    auto form = createForm<TFormSelectSortPassage>();
    return form->answer(form->ShowModal());
}

// Asks for the competition, then for the layout; cancelling the first skips the second.
// bGroupByAssos has a meaning only when the result is true.
bool TFormVttInputBase::resultatsPerimetre(int &nCompetitionId, bool &bGroupByAssos)
{
    if (!competitionPerimetre(nCompetitionId))
        return false;
    const rModeImpression mode = TFormModeImpression::select();
    bGroupByAssos = mode == mi_Association;
    return mode != mi_None;
}

bool TFormVttInputBase::competitionPerimetre(int &nCompetitionId)
{
    nCompetitionId = EMPTY_INT_ID;
    // With nothing selected there is no current competition to offer, so the action covers all of
    // them without a question.
    if (selectIdentifiants.competition.id <= 0)
        return true;
    const enumPerimetreAction p = TFormCurrentOrAll::display();
    if (p == pi_aucune)
        return false;
    if (p == pi_courante)
        nCompetitionId = selectIdentifiants.competition.id;
    return true;
}

// Takes the competition given by competitionPerimetre, so it has to be called after it. When that
// is all competitions, a day number would not mean the same day in each, and the result is all
// days.
bool TFormVttInputBase::journeePerimetre(int nCompetitionId, int &nJournee)
{
    nJournee = selectIdentifiants.journee.numero > 0 && nCompetitionId != EMPTY_INT_ID
                   ? selectIdentifiants.journee.numero
                   : EMPTY_INT_ID;
    // An event held on one day raises no question and keeps the selected day; the dialog opens
    // when the event has several.
    if (nJournee == EMPTY_INT_ID || !getInscriptions().isMultiJournee(nCompetitionId, selectIdentifiants.epreuve.id))
        return true;
    const enumPerimetreAction p = TFormCurrentOrAll::displayWith(QStringLiteral("La journée courante"),
                                                                 QStringLiteral("Toutes les journées"), true);
    if (p == pi_aucune)
        return false;
    if (p == pi_toutes)
        nJournee = EMPTY_INT_ID;
    return true;
}
