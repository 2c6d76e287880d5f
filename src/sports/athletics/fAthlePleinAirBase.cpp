/*
 * Runs the entry grid for the results of one athletics event and round. FSaisie holds the
 * selection and the rules, while the grid's nodes hold the rows, which are handed back to the
 * rules when a change concerns the whole list. Changes of competition, day or round go through
 * onChangeCompetition, which corrects the selection, updates captions and columns, then refills
 * the grid. A cell edit takes a snapshot of the row on opening; on closing, the row is put back to
 * it and the typed value is applied through FSaisie.
 */
#include "sports/athletics/fAthlePleinAirBase.h"
#include "platform/widgets/MenuPopup.h"

#include "core/uDateTools.h"
#include "core/uDialogService.h"
#include "model/uChampionnats.h"
#include "model/uCurrentChampionnatTools.h"
#include "model/uInscriptions.h"
#include "rules/uEpreuvesParametres.h"
#include "setup/fRelaisMembres.h"
#include "ui/cOBRIXEditors.h"
#include "ui/fEleve.h"
#include "ui/fInputInteger.h"
#include "ui/uListHeaderInputTools.h"
#include "ui/uSetupServices.h"
#include "ui/uThemes.h"

#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>

// Takes ownership of the rules object, which must not be null, since its headers are read while
// the columns are being created. The grid callbacks are set here, but rows arrive only once
// FormCreate has run.
TFormAthlePleinAirBase::TFormAthlePleinAirBase(std::unique_ptr<TRgAthlePleinAirListHeaderInput> saisie, QWidget *parent)
    : TFormListBaseTools(parent), FSaisie(std::move(saisie))
{
    setWindowTitle(QStringLiteral("<APP_NAME> - <INPUT_MODE>"));
    auto *layout = new QVBoxLayout(this);
    const TListHeaderInputHeader header = addListHeaderInputHeader(this, layout);
    editFilter = header.editFilter;
    btnCompetitions = header.btnCompetitions;
    btnJournees = header.btnJournees;
    btnCategories = header.btnCategories;

    popupMenuTour = new QMenu(this);
    MnuSerie = popupMenuTour->addAction(QStringLiteral("Qualification"));
    // The round number travels in the action's data; MnuTourClick and onChangeCompetition rely on
    // it, so the caption can change freely.
    MnuSerie->setData(TOUR_SERIE);
    MnuDemiFinale = popupMenuTour->addAction(QStringLiteral("Demi-finale"));
    MnuDemiFinale->setData(TOUR_DEMI);
    MnuFinale = popupMenuTour->addAction(QStringLiteral("Finale"));
    MnuFinale->setData(TOUR_FINALE);

    vstListe = new TVirtualStringTree(this);
    vstListe->setObjectName(QStringLiteral("vstListe"));
    // Columns are created in the order of headers(), and the rest of the class addresses them by
    // the apc_ constants, so the two orders must agree.
    for (const QString &title : FSaisie->headers())
        vstListe->AddColumn(title);
    vstListe->SetHeaderVisible(true);
    vstListe->SetHeaderClickSorts(true);
    vstListe->SetDefaultNodeHeight(34);
    layout->addWidget(vstListe, 1);

    PopupMenuEtat = new QMenu(this);
    QMenu *etats = PopupMenuEtat->addMenu(QStringLiteral("Définir l'état"));
    MnuAbandon = etats->addAction(QStringLiteral("Abandon"));
    MnuDisqualifie = etats->addAction(QStringLiteral("Disqualifié"));
    MnuNonPartant = etats->addAction(QStringLiteral("Non partant..."));
    MnuNonclasse = etats->addAction(QStringLiteral("Non classé"));
    MnuAucunEtat = etats->addAction(QStringLiteral("Aucun état"));
    Editerlapriorit1 = PopupMenuEtat->addAction(QStringLiteral("Ex-aequo - définir priorité..."));
    installListHeaderInputBehaviour(this, vstListe, PopupMenuEtat, apc_Genre);

    btnClose = new QPushButton(QStringLiteral("Fermer"), this);
    lblIndication = addSaisieIndication(this, layout);
    addButtonBar(layout, {}, {btnClose});
    connect(btnClose, &QPushButton::clicked, this, [this] { setModalResult(mrCancel); });
    connect(btnCompetitions, &QPushButton::clicked, this, [this] { btnCompetitionsClick(); });
    connect(btnJournees, &QPushButton::clicked, this, [this] { btnJourneesClick(); });
    connect(btnCategories, &QPushButton::clicked, this, [this] { popupMenuAtButton(popupMenuTour, btnCategories); });
    connect(popupMenuTour, &QMenu::triggered, this, [this](QAction *a) { MnuTourClick(a); });
    // Text that isFilterText refuses leaves the grid as it was last filtered.
    connect(editFilter, &QLineEdit::textChanged, this, [this] {
        if (TRgListHeaderInput::isFilterText(editFilter->text()))
            filterData();
    });
    // The init-capture gives each connection its own copy of the state, since the loop variables
    // are gone by the time an entry is chosen.
    for (auto [action, etat] : {std::pair{MnuAbandon, ETAT_ABANDON},
                                {MnuDisqualifie, ETAT_DISQUALIFIE},
                                {MnuNonPartant, ETAT_NON_PARTANT},
                                {MnuNonclasse, ETAT_NON_CLASSE},
                                {MnuAucunEtat, ETAT_AUCUN}})
        connect(action, &QAction::triggered, this, [this, etat = etat] { MenuEtatClick(etat); });
    connect(Editerlapriorit1, &QAction::triggered, this, [this] { EditerlaprioritClick(); });

    vstListe->OnGetText = [this](TVirtualStringTree *, PVirtualNode node, int column) -> QString {
        const rInscriptionInput *r = row(node);
        if (!r)
            return {};
        if (column == apc_Association)
            return getAssociationText(r->association);
        return FSaisie->getText(*r, column);
    };
    // Both rows are dereferenced without a test, so a node must not be added without its row;
    // fillData attaches one on creation.
    vstListe->OnCompareNodes = [](TVirtualStringTree *, PVirtualNode a, PVirtualNode b, int column) {
        return TRgAthlePleinAirListHeaderInput::compareRows(*row(a), *row(b), column);
    };
    // Keeps the row's values as they were before the editor opens. vstListeEdited compares against
    // this copy and restores it, so it must be taken for each edit that is allowed.
    vstListe->OnEditing = [this](TVirtualStringTree *, PVirtualNode node, int column, bool &allowed) {
        const rInscriptionInput *r = row(node);
        allowed = r && FSaisie->canEdit(*r, column);
        if (allowed)
            FEditStart = r->tour;
    };
    connectListHeaderInputEvents(this, vstListe);
}

TFormAthlePleinAirBase::~TFormAthlePleinAirBase() = default;

// The rules object is set up before anything asks it for captions or rows, and onChangeCompetition
// comes last because it fills the grid using what is prepared above.
void TFormAthlePleinAirBase::FormCreate()
{
    TFormListBaseTools::FormCreate();
    FSaisie->createPleinAir();
    // Lets the rules ask for a priority from 0 to 100 without knowing about windows. The value is
    // written back whichever button closes the dialog, so the caller has to go by the returned
    // bool.
    FSaisie->inputPriorite = [](const QString &sCaption, int &nValue) {
        const recInputIntegerResult r = TFormInputInteger::input(nValue, 0, 100, sCaption, QString());
        nValue = r.value;
        return r.modal == mrOk;
    };
    for (QAction *a : {MnuSerie, MnuDemiFinale, MnuFinale})
        a->setText(getCurrentChampionnatTour(a->data().toInt()));
    // a state stands whole in the place cell, in the bold it is painted in, however narrow the window
    QFont gras = vstListe->font();
    gras.setBold(true);
    const QFontMetrics etats(gras);
    // Takes the widest of the four state texts as worded for the current sport; the empty state
    // needs no room.
    int largeur = 0;
    for (int etat : {ETAT_ABANDON, ETAT_DISQUALIFIE, ETAT_NON_PARTANT, ETAT_NON_CLASSE})
        largeur = std::max(largeur, etats.horizontalAdvance(
                                        getParticipantEtat(etat, false, igCurrentChampionnat.getChampionnatSport())));
    // Adds the text margin on both sides and two spare pixels to the widest state.
    vstListe->SetColumnMinWidth(apc_Place, largeur + 2 * TVirtualStringTree::TextMargin + 2);
    onChangeCompetition();
}

// Single refresh point after a change of selection. The order matters: the round is corrected
// first, then the captions and columns follow from it, and the rows are loaded last.
void TFormAthlePleinAirBase::onChangeCompetition()
{
    // A reference, so the corrections below change the selection held by FSaisie itself.
    rInscriptionIdentifiants &sel = FSaisie->selectHeaderIdentifiants;
    FSaisie->CompetitionHaveChanged();
    // the rounds the chosen event runs, no other: a round it does not run is left for its heats
    if (sel.competition.id > 0 && sel.epreuve.id > 0) {
        for (QAction *a : popupMenuTour->actions())
            a->setVisible(TRgListHeaderInput::correctTourForModeTour(a->data().toInt(), sel.tour.mode_tour));
        if (sel.tour.current > 0 && !TRgListHeaderInput::correctTourForModeTour(sel.tour.current, sel.tour.mode_tour))
            sel.tour.current = TOUR_SERIE;
    }
    if (sel.tour.current <= 0) {
        btnCategories->setText(QStringLiteral("Tour"));
    } else {
        // Starts from the heats as a fallback. A round number carried by no entry, 7 for instance,
        // leaves this choice in place and is then replaced by TOUR_SERIE.
        QAction *found = MnuSerie;
        for (QAction *a : popupMenuTour->actions())
            if (a->data().toInt() == sel.tour.current)
                found = a;
        sel.tour.current = found->data().toInt(); // an unknown round reads as round 1
        btnCategories->setText(found->text());
    }
    // An event has no meaning without its competition, so it is cleared before the captions and
    // rows are requested.
    if (sel.competition.id <= 0)
        sel.epreuve.id = EMPTY_INT_ID;
    btnCompetitions->setText(FSaisie->competitionCaption());
    btnJournees->setText(FSaisie->journeeCaption());
    // The titles depend on the selection, so the ones given at construction are replaced each
    // time.
    const QStringList headers = FSaisie->headers();
    for (int c = 0; c < headers.size(); ++c)
        vstListe->SetColumnText(c, headers[c]);
    vstListe->SetColumnVisible(apc_Dossard, !sel.competition.is_relais);
    setSaisieIndication(lblIndication, *FSaisie);
    // the second attempt's columns carry nothing (and no caption) outside a two-attempt round
    for (int c : {apc_Emplacement2, apc_Performance2})
        vstListe->SetColumnVisible(c, FSaisie->isDeuxEssais());
    // Column shares are computed from the visibility set just above, so resizing has to come after
    // it.
    FormResize();
    fillData();
}

// Relative widths, one per column in the order of the apc_ constants; a new column needs an entry
// at its position.
TIntegerArray TFormAthlePleinAirBase::AutoResizeVstListeColumnsRatios()
{
    TIntegerArray r{7, 5, 14, 6, 6, 14, 7, 7, 7, 8, 7, 8, 7};
    // a hidden column's share goes to the columns shown: no blank strip at the grid's right
    if (!FSaisie->isDeuxEssais()) {
        // The 15 shares handed out here, 6, 6 and 3, make up for the two second-attempt columns,
        // which drop to 0.
        r[apc_Eleve] += 6;
        r[apc_Association] += 6;
        r[apc_Performance] += 3;
        r[apc_Emplacement2] = r[apc_Performance2] = 0;
    }
    if (!vstListe->ColumnVisible(apc_Dossard)) {
        // In a relay, the bib column's share goes to the name column.
        r[apc_Eleve] += r[apc_Dossard];
        r[apc_Dossard] = 0;
    }
    return r;
}

// Rebuilds the grid from the rules. Each row is moved into its node, so from then on the node's
// copy is the one that is edited. The update pair avoids redrawing for every insertion.
void TFormAthlePleinAirBase::fillData()
{
    vstListe->BeginUpdate();
    vstListe->Clear();
    for (rInscriptionInput &r : FSaisie->fillRows()) {
        PVirtualNode n = vstListe->AddChild(nullptr, std::move(r));
        vstListe->SetMultiLine(n, true);
    }
    vstListe->EndUpdate();
    // New nodes know nothing of the text already typed, so the filter is applied again after
    // loading.
    filterData();
}

void TFormAthlePleinAirBase::filterData()
{
    const QString text = editFilter->text();
    filterListHeaderInputRows(vstListe, [&text](const rInscriptionInput &r) {
        return TRgAthlePleinAirListHeaderInput::filterMatches(r, text);
    });
}

// The rows live in the grid's nodes, so rules that work on the whole list must be given them from
// here.
TRgListHeaderInput::TRows TFormAthlePleinAirBase::rows() const
{
    return listHeaderInputRows(vstListe);
}

void TFormAthlePleinAirBase::btnCompetitionsClick()
{
    TRgAthlePleinAirListHeaderInput &s = *FSaisie;
    // The chooser receives a pointer to these registrations, so they are prepared before it opens.
    s.initInscriptions();
    // A choice that is not accepted returns false and leaves the grid and captions untouched.
    if (s.applyCompetitionChoice(setupServices().selectCompetition(igCurrentChampionnat.data.structure.numec,
                                                                   igCurrentChampionnat.data.identifiant, true, false,
                                                                   s.selectHeaderIdentifiants, s.iInscriptions.get())))
        onChangeCompetition();
}

void TFormAthlePleinAirBase::btnJourneesClick()
{
    rInscriptionIdentifiants &sel = FSaisie->selectHeaderIdentifiants;
    // Days belong to a competition. Without one, the user is sent to the competition chooser and
    // the click ends there; the day has to be asked for again afterwards.
    if (sel.competition.id <= 0) {
        ShowMessage(QStringLiteral("Sélectionner une compétition pour visualiser les journées associées !"));
        btnCompetitionsClick();
        return;
    }
    FSaisie->applyJourneeChoice(
        setupServices().selectJournee(igCurrentChampionnat.data.structure.numec, sel.competition.id, sel.epreuve.id));
    onChangeCompetition();
}

void TFormAthlePleinAirBase::MnuTourClick(QAction *item)
{
    if (!item)
        return;
    // The round is stored first, as onChangeCompetition reads it and may still replace it with the
    // heats if the event does not run it.
    FSaisie->setTour(item->data().toInt());
    onChangeCompetition();
}

void TFormAthlePleinAirBase::MenuEtatClick(int nEtat)
{
    PVirtualNode n = vstListe->FocusedNode();
    vstListe->BeginUpdate();
    // The focused row may be missing, in which case null is passed along with the full list.
    FSaisie->menuEtat(rows(), n ? row(n) : nullptr, nEtat);
    vstListe->EndUpdate();
}

void TFormAthlePleinAirBase::EditerlaprioritClick()
{
    // A priority concerns one given row, so without a focused node nothing happens.
    if (PVirtualNode n = vstListe->FocusedNode()) {
        vstListe->BeginUpdate();
        FSaisie->editPriorite(rows(), *row(n));
        vstListe->EndUpdate();
    }
}

// Chooses the editor that suits the column. A column without a case, such as the place, returns an
// empty pointer, meaning there is no editor to open.
IVTEditLinkPtr TFormAthlePleinAirBase::vstListeCreateEditor(PVirtualNode node, int column)
{
    std::shared_ptr<TPropertyEditLink> link;
    switch (column) {
    case apc_Reference:
        link = inputMarqueEditLink<TInputPerfReferenceEditLink>(*FSaisie, node);
        break;
    case apc_Emplacement:
        // The event's placement mode decides which numbers are entered: heat alone, heat with
        // passage, heat with lane, or passage order. Any other mode leaves the cell without an
        // editor.
        switch (FSaisie->selectHeaderIdentifiants.epreuve.eModePlacement) {
        case mp_Serie:
            link = std::make_shared<TInputSerieEditLink>();
            break;
        case mp_SerieEtPassage:
            link = std::make_shared<TInputSeriePassageEditLink>();
            break;
        case mp_SerieEtCouloir:
            link = std::make_shared<TInputSerieCouloirEditLink>();
            break;
        case mp_OrdreDePassage:
            link = std::make_shared<TInputOrdreDePassageEditLink>();
            break;
        default:
            break;
        }
        break;
    case apc_Performance:
        link = inputMarqueEditLink<TInputPerformanceEditLink>(*FSaisie, node);
        break;
    case apc_Emplacement2:
        link = std::make_shared<TInputSerieCouloir2EditLink>();
        break;
    case apc_Performance2:
        link = inputMarqueEditLink<TInputPerformance2EditLink>(*FSaisie, node);
        break;
    case apc_Anemometrie:
        link = std::make_shared<TInputAnemomentrieEditLink>();
        break;
    default:
        break;
    }
    if (link)
        initEditLink(link.get());
    return link;
}

void TFormAthlePleinAirBase::vstListeEdited(PVirtualNode node, int column)
{
    // Turns what the editor typed into a call to the rules. A value equal to the snapshot triggers
    // no call, so opening and closing a cell changes nothing.
    rInscriptionInput *r = row(node);
    if (!r)
        return;
    // the editor wrote into the row: the rules write from the values as they were
    const recInscriptionTourValues typed = r->tour;
    // Example: a lane changed from 3 to 5 is put back to 3 here, and editPlacement then receives 5
    // as the new value while the row still shows the old one.
    r->tour = FEditStart;
    vstListe->BeginUpdate();
    switch (column) {
    case apc_Reference:
        if (typed.reference != FEditStart.reference)
            FSaisie->editReference(*r, typed.reference);
        break;
    case apc_Emplacement:
        // The second number has two meanings: the lane in heat-and-lane mode, the passage order in
        // the others. The final false designates the first attempt.
        if (typed.serie != FEditStart.serie || typed.couloir != FEditStart.couloir ||
            typed.ordre_de_passage != FEditStart.ordre_de_passage)
            FSaisie->editPlacement(*r, typed.serie,
                                   FSaisie->selectHeaderIdentifiants.epreuve.eModePlacement == mp_SerieEtCouloir
                                       ? typed.couloir
                                       : typed.ordre_de_passage,
                                   false);
        break;
    case apc_Emplacement2:
        if (typed.serie_2 != FEditStart.serie_2 || typed.couloir_2 != FEditStart.couloir_2)
            FSaisie->editPlacement(*r, typed.serie_2, typed.couloir_2, true);
        break;
    case apc_Performance:
        // Performances are passed with the whole list, unlike the reference or the wind reading,
        // which concern the edited row alone.
        if (typed.performance != FEditStart.performance)
            FSaisie->editPerformance(rows(), *r, typed.performance, false);
        break;
    case apc_Performance2:
        if (typed.performance_2 != FEditStart.performance_2)
            FSaisie->editPerformance(rows(), *r, typed.performance_2, true);
        break;
    case apc_Anemometrie:
        if (typed.anemometrie != FEditStart.anemometrie)
            FSaisie->editAnemometrie(*r, typed.anemometrie);
        break;
    default:
        break;
    }
    vstListe->EndUpdate();
    // Comes after EndUpdate, so the next editor opens on a grid that is up to date, and it runs
    // even when the value was left unchanged.
    editNextNode(node, column);
}

void TFormAthlePleinAirBase::vstListeNodeDblClick(PVirtualNode node, int column)
{
    rInscriptionInput *r = node ? row(node) : nullptr;
    if (!r)
        return;
    switch (column) {
    case apc_Place:
        vstListe->BeginUpdate();
        // A true result means the double-click has been dealt with. Otherwise the performance
        // editor opens instead. Both paths close the update first, which keeps the calls paired.
        if (FSaisie->editNodePlace(rows(), *r)) {
            vstListe->EndUpdate();
            return;
        }
        vstListe->EndUpdate();
        editNode(node, apc_Performance);
        return;
    case apc_Eleve:
        // In a relay the row stands for a team, so its members are shown instead of a pupil's
        // record.
        if (FSaisie->selectHeaderIdentifiants.competition.is_relais) {
            // The registration may not be found; the form then gets EMPTY_INT_ID in place of its
            // number.
            const TInscription *e = FSaisie->getInscription(*r);
            TFormRelaisMembres::display(r->inscription.competition.id, r->inscription.epreuve.id,
                                        r->inscription.equipe.id, r->inscription.relais.id,
                                        e ? e->data.relais.tessor_id : EMPTY_INT_ID, r->inscription.relais.nom,
                                        r->inscription.competition.libelle, r->inscription.epreuve.libelle);
        } else {
            TFormEleve::displayFormEleve(r->inscription.structure.numec, r->eleve.numec, false);
        }
        return;
    case apc_Qualifie:
        // Only this row is redrawn; the grid is not reloaded.
        FSaisie->toggleQualifie(*r);
        vstListe->InvalidateNode(node);
        return;
    case apc_Emplacement2:
    case apc_Performance2:
        // The second attempt is open only in a two-attempt round, and not for someone already
        // qualified for the next round by the first.
        if (FSaisie->isDeuxEssais() && !r->tour.qualifieDansLeTourSuivant)
            editNode(node, column);
        return;
    case apc_Reference:
    case apc_Emplacement:
    case apc_Performance:
    case apc_Anemometrie:
        editNode(node, column);
        return;
    default:
        return;
    }
}

void TFormAthlePleinAirBase::paintCell(QPainter &painter, PVirtualNode node, int column, const QRect &rect)
{
    const rInscriptionInput *r = row(node);
    if (!r)
        return;
    // The two attempts carry separate states, so the second one's columns are judged on etat_2 and
    // the others on etat. After an abandoned first attempt, the first columns turn red while the
    // second attempt's stay plain.
    const bool second = column == apc_Emplacement2 || column == apc_Performance2;
    // Tested before the state, so blue wins over red in the second attempt's columns of a
    // qualified row.
    if (second && r->tour.qualifieDansLeTourSuivant)
        fillCellWithColor(vstListe, node, painter, blueColor(), blueOddColor(), rect);
    else if ((second ? r->tour.etat_2 : r->tour.etat) != ETAT_AUCUN)
        fillCellWithColor(vstListe, node, painter, redColor(), redOddColor(), rect);
}

void TFormAthlePleinAirBase::paintText(QPainter &painter, PVirtualNode node, int column)
{
    const rInscriptionInput *r = row(node);
    if (!r)
        return;
    if (column == apc_Qualifie) {
        fontCellWithColorAndStyle(painter, blackColor(), fsBold);
        return;
    }
    if (column == apc_Place) {
        // A state is shown in bold dark red except in a two-attempt round, where the cell falls
        // back to the test on the place: grey if there is none, the normal font otherwise.
        if (r->tour.etat != ETAT_AUCUN && !FSaisie->isDeuxEssais())
            fontCellWithColorAndStyle(painter, redDarkColor(), fsBold);
        else if (r->tour.place <= 0)
            fontCellWithColorAndStyle(painter, ligthGrayColor(), 0);
        return;
    }
    // The first matching case wins. A relay marked as not correct shows its name in bold red and
    // its performance in plain red; grey marks a missing team or an empty wind reading.
    if (!r->inscription.relais.correct && (column == apc_Eleve || column == apc_Performance))
        fontCellWithColorAndStyle(painter, redDarkColor(), column == apc_Eleve ? fsBold : 0);
    else if (column == apc_Equipe && r->inscription.equipe.id <= 0)
        fontCellWithColorAndStyle(painter, ligthGrayColor(), 0);
    else if (column == apc_Anemometrie && r->tour.anemometrie.isEmpty())
        fontCellWithColorAndStyle(painter, ligthGrayColor(), 0);
}
