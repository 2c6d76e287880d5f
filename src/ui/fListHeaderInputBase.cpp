/*
 * Lets the user enter the results of a round in a tree where each node holds one
 * rInscriptionInput, while FSaisie decides what may be edited and carries out the changes. A
 * choice in the header updates FSaisie's selection, then fillData rebuilds the rows and filterData
 * hides those that do not match the search text. An edit goes through vstListeEditing,
 * vstListeCreateEditor and vstListeEdited in that order, which share FEditStart and
 * FColonneSportValeur. The constructor only builds widgets and callbacks; FormCreate has to
 * follow, as it prepares FSaisie, the menu data and the first rows.
 */
#include "ui/fListHeaderInputBase.h"

#include "core/uDateTools.h"
#include "core/uDialogService.h"
#include "model/uChampionnats.h"
#include "model/uInscriptions.h"
#include "ui/cOBRIXEditors.h"
#include "ui/uListHeaderInputTools.h"
#include "ui/uSetupServices.h"
#include "ui/uThemes.h"

#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>

#include <utility>

TFormListHeaderInputBase::TFormListHeaderInputBase(std::unique_ptr<TRgListHeaderInput> saisie, QWidget *parent)
    : TFormListBaseTools(parent), FSaisie(std::move(saisie))
{
    setWindowTitle(QStringLiteral("FormListHeaderInputBase"));
    auto *layout = new QVBoxLayout(this);

    const TListHeaderInputHeader header = addListHeaderInputHeader(this, layout);
    editFilter = header.editFilter;
    btnCompetitions = header.btnCompetitions;
    btnJournees = header.btnJournees;
    btnCategories = header.btnCategories;

    popupMenuCategorie = new QMenu(this);
    MnuSerie = popupMenuCategorie->addAction(QStringLiteral("Série"));
    MnuDemiFinale = popupMenuCategorie->addAction(QStringLiteral("Finale B"));
    MnuFinale = popupMenuCategorie->addAction(QStringLiteral("Finale A"));
    btnCategories->setProperty("DropDownMenu", QVariant::fromValue<QObject *>(popupMenuCategorie));

    vstListe = new TVirtualStringTree(this);
    vstListe->setObjectName(QStringLiteral("vstListe"));
    // A title's position here is its column number, so the order has to follow the lhc_ constants
    // and the number of titles has to equal lhc_Count.
    for (const char *title : {"Place", "Dossard", "Elève / Equipe", "Equipe", "Genre", "Association",
                              "Perfs. référence", "Série / Ligne", "Qualifiés", "Performance"})
        vstListe->AddColumn(QString::fromUtf8(title));
    // Read once and kept, because the index in this list is the sport's own column number: tree
    // column lhc_Count + i is FColonnesSport[i]. The ratios and the editing code rely on that
    // offset.
    FColonnesSport = FSaisie->colonnesSport();
    for (const TRgListHeaderInput::TColonneSport &c : std::as_const(FColonnesSport))
        vstListe->AddColumn(c.titre);
    vstListe->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    vstListe->SetHeaderVisible(true);
    vstListe->SetHeaderClickSorts(true);
    vstListe->SetDefaultNodeHeight(34); // rows of two lines
    layout->addWidget(vstListe, 1);

    PopupMenuEtat = new QMenu(this);
    QMenu *etats = PopupMenuEtat->addMenu(QStringLiteral("Définir l'état"));
    MnuAbandon = etats->addAction(QStringLiteral("Abandon"));
    MnuDisqualifie = etats->addAction(QStringLiteral("Disqualifié"));
    MnuNonPartant = etats->addAction(QStringLiteral("Non partant..."));
    MnuAnnulerEtat = PopupMenuEtat->addAction(QStringLiteral("Annuler l'état"));
    PopupMenuEtat->addSeparator();
    MnuViderSerieCouloirOrdrePassage = PopupMenuEtat->addAction(QStringLiteral("Vider les couloirs et séries"));
    PopupMenuEtat->addSeparator();
    Voirlesdonnesdellve1 = PopupMenuEtat->addAction(QStringLiteral("Performances du participant..."));
    installListHeaderInputBehaviour(this, vstListe, PopupMenuEtat, lhc_Genre);

    btnClose = new QPushButton(QStringLiteral("Fermer"), this);
    btnClose->setObjectName(QStringLiteral("btnClose"));
    btnSerieCouloir = new QPushButton(QStringLiteral("Affectation Série et Couloir..."), this);
    btnSerieCouloir->setObjectName(QStringLiteral("btnSerieCouloir"));
    lblIndication = addSaisieIndication(this, layout);
    addButtonBar(layout, {btnSerieCouloir}, {btnClose});

    connect(btnClose, &QPushButton::clicked, this, [this] { btnCloseClick(); });
    connect(btnCompetitions, &QPushButton::clicked, this, [this] { btnCompetitionsClick(); });
    connect(btnJournees, &QPushButton::clicked, this, [this] { btnJourneesClick(); });
    connect(btnCategories, &QPushButton::clicked, this, [this] { showPopupMenuActionOnButton(btnCategories); });
    connect(popupMenuCategorie, &QMenu::triggered, this, [this](QAction *a) { MnuSerieClick(a); });
    connect(editFilter, &QLineEdit::textChanged, this, [this] { editFilterChange(); });
    connect(MnuAbandon, &QAction::triggered, this, [this] { MenuEtatAction(ETAT_ABANDON); });
    connect(MnuDisqualifie, &QAction::triggered, this, [this] { MenuEtatAction(ETAT_DISQUALIFIE); });
    connect(MnuNonPartant, &QAction::triggered, this, [this] { MenuEtatAction(ETAT_NON_PARTANT); });
    connect(MnuAnnulerEtat, &QAction::triggered, this, [this] { MenuEtatAction(ETAT_AUCUN); });
    connect(MnuViderSerieCouloirOrdrePassage, &QAction::triggered, this,
            [this] { MnuViderSerieCouloirOrdrePassageClick(); });
    connect(Voirlesdonnesdellve1, &QAction::triggered, this, [this] { VoirlesdonnesdellveClick(); });

    vstListe->OnGetText = [this](TVirtualStringTree *, PVirtualNode node, int column) -> QString {
        const rInscriptionInput *r = row(node);
        if (!r)
            return {};
        if (column == lhc_Association)
            return getAssociationText(r->association);
        // In debug mode the entry's id follows its text: identifiant 42 adds " [42]".
        if (column == lhc_Eleve && mode_debug_enabled())
            return FSaisie->getText(*r, column) + QStringLiteral(" [") + QString::number(r->inscription.identifiant) +
                   QLatin1Char(']');
        return FSaisie->getText(*r, column);
    };
    // Both nodes must carry a row. The sort direction goes along too, so the comparison can take
    // it into account.
    vstListe->OnCompareNodes = [this](TVirtualStringTree *, PVirtualNode a, PVirtualNode b, int column) {
        return TRgListHeaderInput::compareRows(*row(a), *row(b), column, vstListe->SortDirection() == sdDescending);
    };
    vstListe->OnEditing = [this](TVirtualStringTree *, PVirtualNode node, int column, bool &allowed) {
        vstListeEditing(node, column, allowed);
    };
    connectListHeaderInputEvents(this, vstListe);
}

TFormListHeaderInputBase::~TFormListHeaderInputBase() = default;

namespace {

// The editor of a sport's own column: the mark its rules give, the value read kept for the edit's end.
class TColonneSportEditLink : public TMarqueEditLink {
public:
    // Both functions must be set before the editor is used: marque and setMarque call them without
    // a test, and an empty std::function throws.
    std::function<int()> lire;
    std::function<void(int)> garder;

protected:
    int marque() override { return lire(); }
    void setMarque(int nValeur) override { garder(nValeur); }
};

} // namespace

// Gives null when the node has no row or when the sport returns no TSaisieMarque for the column;
// vstListeCreateEditor then returns null as well. The link keeps the row's address, so the row has
// to outlive it.
std::shared_ptr<TPropertyEditLink> TFormListHeaderInputBase::colonneSportEditLink(PVirtualNode node, int nColonne)
{
    rInscriptionInput *r = row(node);
    const std::optional<TSaisieMarque> saisie = r ? FSaisie->saisieColonneSport(*r, nColonne) : std::nullopt;
    if (!saisie)
        return nullptr;
    auto link = std::make_shared<TColonneSportEditLink>();
    link->saisie = *saisie;
    // A value left by an earlier edit would otherwise be written into this cell when the new edit
    // ends without setMarque being called.
    FColonneSportValeur.reset();
    // the editor opens on the cell's text, read back as the mark it shows
    link->lire = [this, r, nColonne, s = *saisie] {
        // A refused or empty text opens the editor without a mark. With zeroMarque set that is
        // EMPTY_INT_ID, which stays distinct from a mark of 0; otherwise it is 0.
        const TMarqueLue lu = lireSaisieMarque(s, FSaisie->getTextColonneSport(*r, nColonne));
        return lu.refusee || lu.vide ? (s.zeroMarque ? EMPTY_INT_ID : 0) : lu.valeur;
    };
    // Only keeps the value; vstListeEdited has FSaisie write it once the edit is over.
    link->garder = [this](int nValeur) { FColonneSportValeur = nValeur; };
    return link;
}

// The order matters: FSaisie->create comes before anything that reads the selection, and
// initMenuCaptions comes before adaptButtonCaption, which looks for the round in the data of the
// menu actions.
void TFormListHeaderInputBase::FormCreate()
{
    TFormListBaseTools::FormCreate();
    FSaisie->create();
    initMenuCaptions();
    adaptButtonCaption();
    // reopened on the last choice: its rows at once, not an empty list under its buttons
    if (FSaisie->selectHeaderIdentifiants.competition.id > 0)
        fillData(true);
}

// Also shows or hides the two optional columns, from the same flags that columnRatios receives, so
// that visibility and shares agree. The result needs one entry per tree column, hidden ones
// included, or columnWidthsFromRatios gives no widths.
TIntegerArray TFormListHeaderInputBase::AutoResizeVstListeColumnsRatios()
{
    const bool dossard = igCurrentChampionnat.useDossard();
    const bool equipe = FSaisie->AutoResizeVstListeColumnsRatios_UseEquipe();
    vstListe->SetColumnVisible(lhc_Dossard, dossard);
    vstListe->SetColumnVisible(lhc_Equipe, equipe);
    TIntegerArray ratios = TRgListHeaderInput::columnRatios(dossard, equipe);
    // Same order as the constructor added these columns, after the common ones.
    for (const TRgListHeaderInput::TColonneSport &c : std::as_const(FColonnesSport))
        ratios.append(c.ratio);
    return ratios;
}

// An override has to return a TPropertyEditLink or a class derived from it: vstListeCreateEditor
// casts the result down, and any other type becomes null and leaves the cell without an editor.
IVTEditLinkPtr TFormListHeaderInputBase::vstListeCreateEditor_Serie()
{
    return std::make_shared<TInputOrdreDePassageEditLink>();
}

// The data of each action is its round code, which adaptButtonCaption searches for and
// MnuSerieClick passes to setTour. An override that renames the actions must keep the codes right;
// note that "Finale B" carries TOUR_DEMI.
void TFormListHeaderInputBase::initMenuCaptions()
{
    MnuSerie->setText(QStringLiteral("Série"));
    MnuSerie->setData(TOUR_SERIE);
    MnuFinale->setText(QStringLiteral("Finale A"));
    MnuFinale->setData(TOUR_FINALE);
    MnuDemiFinale->setText(QStringLiteral("Finale B"));
    MnuDemiFinale->setData(TOUR_DEMI);
}

// Brings the header in line with the selection and corrects the selection on the way, so it is
// more than a display method. btnCompetitionsClick and btnJourneesClick call it before fillData,
// which puts the corrected selection in place before the rows are read.
void TFormListHeaderInputBase::adaptButtonCaption()
{
    rInscriptionIdentifiants &sel = FSaisie->selectHeaderIdentifiants;
    // No round is chosen: the button shows the general word and the selection is left as it is.
    if (sel.tour.current == EMPTY_INT_ID || sel.tour.current <= 0) {
        btnCategories->setText(QStringLiteral("Tour"));
    } else {
        QAction *found = nullptr;
        // An action without data reads as 0 and cannot match, since the round is above 0 here.
        for (QAction *a : popupMenuCategorie->actions())
            if (a->data().toInt() == sel.tour.current)
                found = a;
        // The menu does not offer the selected round, so MnuSerie's is taken and written back; the
        // caption and the selection then name the same round.
        if (!found) {
            found = MnuSerie;
            sel.tour.current = MnuSerie->data().toInt();
        }
        btnCategories->setText(found->text());
    }
    // An event makes sense only within a competition, so a leftover one is dropped before the
    // captions are asked for.
    if (sel.competition.id <= 0) {
        sel.epreuve.id = EMPTY_INT_ID;
        sel.epreuve.nom.clear();
    }
    btnCompetitions->setText(FSaisie->competitionCaption());
    btnJournees->setText(FSaisie->journeeCaption());
    updateIndication();
}

void TFormListHeaderInputBase::updateIndication()
{
    setSaisieIndication(lblIndication, *FSaisie);
}

// Rebuilds the tree from FSaisie. Node and row pointers obtained before the call must not be used
// after it.
void TFormListHeaderInputBase::fillData(bool bFilterData)
{
    vstListe->BeginUpdate();
    vstListe->Clear();
    std::vector<rInscriptionInput> data = FSaisie->fillData(bFilterData);
    // Each row is moved into its node, which leaves the elements of data spent after the loop.
    for (rInscriptionInput &r : data) {
        PVirtualNode n = vstListe->AddChild(nullptr, std::move(r));
        vstListe->SetMultiLine(n, true);
    }
    vstListe->EndUpdate();
    updateIndication();
    fillData_Done();
    // The flag serves twice: FSaisie receives it when it builds the rows, and here it decides
    // whether the search text is applied again. With false the new rows are left unfiltered,
    // whatever editFilter holds.
    if (bFilterData)
        filterData();
}

TRgListHeaderInput::TRows TFormListHeaderInputBase::rows() const
{
    return listHeaderInputRows(vstListe);
}

void TFormListHeaderInputBase::filterData()
{
    // The lambda below refers to this local, so it must not be kept beyond the call.
    const QString text = editFilter->text();
    filterListHeaderInputRows(
        vstListe, [&text](const rInscriptionInput &r) { return TRgListHeaderInput::filterMatches(r, text); });
}

// When isFilterText turns the text down, the rows keep the visibility the previous filter gave
// them.
void TFormListHeaderInputBase::editFilterChange()
{
    if (TRgListHeaderInput::isFilterText(editFilter->text()))
        filterData();
}

void TFormListHeaderInputBase::btnCloseClick()
{
    setModalResult(mrCancel);
    close();
}

void TFormListHeaderInputBase::btnCompetitionsClick()
{
    // initInscriptions runs first because the chooser is handed iInscriptions. If the choice is
    // not applied, the method stops there, with captions and rows untouched.
    TRgListHeaderInput &s = *FSaisie;
    s.initInscriptions();
    if (!s.applyCompetitionChoice(setupServices().selectCompetition(igCurrentChampionnat.data.structure.numec,
                                                                    igCurrentChampionnat.data.identifiant, true, false,
                                                                    s.selectHeaderIdentifiants, s.iInscriptions.get())))
        return;
    s.CompetitionHaveChanged();
    adaptButtonCaption();
    fillData(true);
}

void TFormListHeaderInputBase::btnJourneesClick()
{
    rInscriptionIdentifiants &sel = FSaisie->selectHeaderIdentifiants;
    // The days are looked up by competition. Without one the user is taken to the competition
    // choice instead, and has to press the button again to pick a day.
    if (sel.competition.id <= 0) {
        ShowMessage(QStringLiteral("Sélectionner une compétition pour visualiser les journées associées !"));
        btnCompetitionsClick();
        return;
    }
    // Captions and rows are refreshed after every answer, unlike in btnCompetitionsClick, which
    // stops when its choice is not applied.
    FSaisie->applyJourneeChoice(
        setupServices().selectJournee(igCurrentChampionnat.data.structure.numec, sel.competition.id, sel.epreuve.id));
    adaptButtonCaption();
    fillData(true);
}

void TFormListHeaderInputBase::MnuSerieClick(QAction *item)
{
    if (!item)
        return;
    btnCategories->setText(item->text());
    // The new round is set first, so that CompetitionHaveChanged and fillData work with it.
    FSaisie->setTour(item->data().toInt());
    FSaisie->CompetitionHaveChanged();
    fillData(true);
}

// Runs before the editor exists. A node without a row is refused, and otherwise canEdit decides.
void TFormListHeaderInputBase::vstListeEditing(PVirtualNode node, int column, bool &allowed)
{
    const rInscriptionInput *r = row(node);
    allowed = r && FSaisie->canEdit(*r, column);
    // A copy of the values before the edit; vstListeEdited compares the row with it to find out
    // whether anything has to be stored.
    if (allowed)
        FEditStart = r->tour;
}

IVTEditLinkPtr TFormListHeaderInputBase::vstListeCreateEditor(PVirtualNode node, int column)
{
    std::shared_ptr<TPropertyEditLink> link;
    // Columns from lhc_Count on belong to the sport: column lhc_Count + 1 asks for its own column
    // 1. A column that matches no case leaves link null and so has no editor.
    if (column == lhc_Reference)
        link = inputMarqueEditLink<TInputPerfReferenceEditLink>(*FSaisie, node);
    else if (column == lhc_Performance)
        link = inputMarqueEditLink<TInputPerformanceEditLink>(*FSaisie, node);
    else if (column == lhc_Serie)
        link = std::dynamic_pointer_cast<TPropertyEditLink>(vstListeCreateEditor_Serie());
    else if (column >= lhc_Count)
        link = colonneSportEditLink(node, column - lhc_Count);
    if (link)
        initEditLink(link.get());
    return link;
}

// Stores what a finished edit changed, then moves on to the next cell. A sport's own column is
// judged by the value its editor kept, a common column by comparing the row with FEditStart.
void TFormListHeaderInputBase::vstListeEdited(PVirtualNode node, int column)
{
    rInscriptionInput *r = row(node);
    // The exchange empties the kept value while taking it, so it is written once. The test is on
    // the optional and not on the number, so a kept 0 is written too; with nothing kept, nothing
    // is stored but editing still moves on.
    if (r && column >= lhc_Count) {
        // the value the own column's editor read, if any: the sport writes it
        if (const std::optional<int> valeur = std::exchange(FColonneSportValeur, std::nullopt)) {
            vstListe->BeginUpdate();
            FSaisie->editColonneSport(*r, column - lhc_Count, *valeur, rows());
            vstListe->EndUpdate();
        }
        editNextNode(node, column);
        return;
    }
    // Any other column ends here, without moving to the next cell.
    if (!r || (column != lhc_Reference && column != lhc_Performance && column != lhc_Serie))
        return;
    // a refused text left the cell as it was: nothing to store; any value the
    // cell's editor changed is (a performance cell may hold the second mark too)
    if (r->tour != FEditStart) {
        // The performance update alone receives rows(), which lets the rules reach other entries
        // than r. The update bracket groups these changes.
        vstListe->BeginUpdate();
        if (column == lhc_Reference)
            FSaisie->vstListeEdited_UpdatePerfReference(*r);
        else if (column == lhc_Performance)
            FSaisie->vstListeEdited_UpdatePerformance(*r, rows());
        else
            vstListeEdited_UpdatedSerieOrOrdrePassage(node);
        vstListe->EndUpdate();
        // Runs only for a changed performance, after it has been stored and the tree's update has
        // ended.
        if (column == lhc_Performance)
            FSaisie->vstListeEditing_RemoveResultatsOthersTours();
    }
    editNextNode(node, column);
}

// The row already holds the typed values when this is called; it only hands them to FSaisie. An
// override takes over that duty.
void TFormListHeaderInputBase::vstListeEdited_UpdatedSerieOrOrdrePassage(PVirtualNode node)
{
    if (const rInscriptionInput *r = row(node))
        FSaisie->vstListeEdited_UpdateOrdreDePassage(*r);
}

void TFormListHeaderInputBase::vstListeEditNodeSerieDefault()
{
    if (PVirtualNode n = vstListe->FocusedNode())
        editNode(n, lhc_Serie);
}

void TFormListHeaderInputBase::vstListeNodeDblClick(PVirtualNode node, int column)
{
    if (!node || !vstListe->FocusedNode())
        return;
    // A return means the double click was dealt with. A break, for a refused action or a column
    // without one, leads to the last line, which edits the performance of the row.
    switch (column) {
    case lhc_Reference:
        editNode(node, lhc_Reference);
        return;
    case lhc_Qualifie:
        vstListeToogleQualifies();
        return;
    case lhc_Serie:
        if (FSaisie->vstListeEditing_AuthorizedColumn(lhc_Serie)) {
            vstListeEditNodeSerie();
            return;
        }
        break;
    case lhc_Place:
        if (vstListeEditNodePlace())
            return;
        break;
    default:
        break;
    }
    editNode(node, lhc_Performance);
}

// Acts on the focused row and does nothing without one. ETAT_AUCUN is how the cancel entry of the
// menu takes a state away.
void TFormListHeaderInputBase::MenuEtatAction(int nEtat)
{
    PVirtualNode n = vstListe->FocusedNode();
    if (!n)
        return;
    vstListe->BeginUpdate();
    FSaisie->MenuEtatAction(*row(n), nEtat, rows());
    vstListe->EndUpdate();
}

void TFormListHeaderInputBase::vstListeToogleQualifies()
{
    if (PVirtualNode n = vstListe->FocusedNode()) {
        FSaisie->vstListeToogleQualifies(*row(n));
        // Only this row is redrawn, so a rule that changed other rows here would also need them
        // invalidated.
        vstListe->InvalidateNode(n);
    }
}

void TFormListHeaderInputBase::MnuViderSerieCouloirOrdrePassageClick()
{
    vstListe->BeginUpdate();
    FSaisie->viderSerieCouloirOrdrePassage(rows());
    vstListe->EndUpdate();
}

void TFormListHeaderInputBase::VoirlesdonnesdellveClick()
{
    // Nothing opens when no row has the focus or when getInscription finds no entry for it.
    if (PVirtualNode n = vstListe->FocusedNode())
        if (TInscription *e = FSaisie->getInscription(*row(n)))
            setupServices().displayTourValues(*e);
}

void TFormListHeaderInputBase::btnParticipantsClick()
{
    QString text;
    setupServices().openParticipants(FSaisie->selectHeaderIdentifiants, false, text);
    // Entries already loaded are reset and the rows read again, so that changes made in the
    // participants window show. With none loaded there is nothing to refresh.
    if (FSaisie->iInscriptions) {
        FSaisie->resetInscriptions();
        fillData(true);
    }
}

void TFormListHeaderInputBase::paintCell(QPainter &painter, PVirtualNode node, int column, const QRect &rect)
{
    const rInscriptionInput *r = row(node);
    if (!r)
        return;
    // A state colours every cell of the row and wins over the green, which is given to the place
    // cell alone. The qualification rule is asked only for a row whose entry is found.
    if (r->tour.etat != ETAT_AUCUN) {
        fillCellWithColor(vstListe, node, painter, redColor(), redOddColor(), rect);
    } else if (column == lhc_Place && FSaisie->getInscription(*r) &&
               FSaisie->vstListeBeforeCellPaint_QualifieProchainTour(
                   *r, FSaisie->selectHeaderIdentifiants.tour.current,
                   FSaisie->selectHeaderIdentifiants.tour.mode_tour)) {
        fillCellWithColor(vstListe, node, painter, greenDarkColor(), greenDarkOddColor(), rect);
    }
}

void TFormListHeaderInputBase::paintText(QPainter &painter, PVirtualNode node, int column)
{
    const rInscriptionInput *r = row(node);
    if (!r)
        return;
    // Tested before the state, so this column stays black and bold even in a row shown in red.
    if (column == lhc_Qualifie) {
        fontCellWithColorAndStyle(painter, blackColor(), fsBold);
        return;
    }
    if (r->tour.etat != ETAT_AUCUN) {
        fontCellWithColorAndStyle(painter, redDarkColor(), column == lhc_Place ? fsBold : 0);
        return;
    }
    // Grey marks a value not set yet. Series, lane and running order count together: 0 + 0 + 0 is
    // grey, while series 2 with the others at 0 gives 2 and keeps the normal colour.
    const auto &t = r->tour;
    const bool grey =
        (column == lhc_Place && t.place <= 0) || (column == lhc_Reference && t.reference <= 0) ||
        (column == lhc_Serie && t.serie + t.couloir + t.ordre_de_passage == 0) ||
        (column == lhc_Performance && !estUnePerformance(igCurrentChampionnat.getChampionnatSport(), t.performance)) ||
        (column == lhc_Equipe && r->inscription.equipe.id <= 0) ||
        (column == lhc_Dossard && r->inscription.common.dossard == 0);
    if (grey)
        fontCellWithColorAndStyle(painter, ligthGrayColor(), 0);
}
