/*
 * Lets the user enter performances, reference performances, heats and lanes of an indoor athletics
 * triathlon in a sortable, filterable list. The window holds the widgets while FSaisie holds the
 * current choice and decides what an edit means. Choosing a competition or day updates that
 * choice, then fillData moves the rows it yields into tree nodes, which text, sorting and painting
 * read from there. Edits travel back through vstListeEdited or a double-click to FSaisie, and a
 * false result makes the window reload its rows. FormCreate has to run createTriathlon before the
 * choice is read.
 */
#include "sports/athletics_indoor/fAthleIndoorTriathlonBase.h"

#include "core/aChampionnatsParametres.h"
#include "core/uDialogService.h"
#include "model/uChampionnats.h"
#include "platform/widgets/FlowLayout.h"
#include "ui/cOBRIXEditors.h"
#include "ui/uListHeaderInputTools.h"
#include "ui/uSetupServices.h"
#include "ui/uShellPictures.h"
#include "ui/uThemes.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPainter>
#include <QPushButton>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// Index in the 16x16 image list of the icon drawn at the right of a performance that is a record.
constexpr int ICON_RECORD = 39;

// The reference column holds the performance brought to the event.
class TAthleIndoorTriathlonEditReferenceLink : public TInscriptionInputMarqueEditLink {
protected:
    // Gives 0 when there is no row, the same value paintText greys as an empty reference.
    int marque() override
    {
        const rInscriptionInput *r = record();
        return r ? r->tour.perf_epreuve : 0;
    }
    // Writes only into the row in memory. vstListeEdited then compares it with FEditStart and
    // passes a changed value to editReference.
    void setMarque(int nValeur) override
    {
        if (rInscriptionInput *r = record())
            r->tour.perf_epreuve = nValeur;
    }
};

} // namespace

TFormAthleIndoorTriathlonBase::TFormAthleIndoorTriathlonBase(QWidget *parent)
    : TFormListBaseTools(parent), FSaisie(std::make_unique<TRgAthleIndoorTriathlonSaisie>())
{
    auto *layout = new QVBoxLayout(this);
    const TListHeaderInputHeader header = addListHeaderInputHeader(this, layout, false);
    editFilter = header.editFilter;
    btnCompetitions = header.btnCompetitions;
    btnJournees = header.btnJournees;
    btnRevert = new QToolButton(this);
    btnRevert->setObjectName(QStringLiteral("btnRevert"));
    btnRevert->setIcon(style()->standardIcon(QStyle::SP_BrowserReload));
    // The header helper has just filled the layout, so item 0 is the header. The cast keeps the
    // button out of it if that item is not a horizontal row.
    if (auto *top = qobject_cast<QHBoxLayout *>(layout->itemAt(0)->layout()))
        top->addWidget(btnRevert);

    // labels 30 pixels apart, on a further line when the window is too narrow for them
    auto *strip = new TFlowLayout(30, 2);
    // The labels start empty and appear in the order of these calls;
    // adaptInterfaceAndButtonCaption gives them their text.
    const auto label = [this, strip](const char *name) {
        auto *l = new QLabel(this);
        l->setObjectName(QLatin1String(name));
        strip->addWidget(l);
        return l;
    };
    lblTypeMesure = label("lblTypeMesure");
    lblTeam = label("lblTeam");
    lblAffectation = label("lblAffectation");
    lblCotations = label("lblCotations");
    LblRecords = label("LblRecords");
    layout->addLayout(strip);

    vstListe = new TVirtualStringTree(this);
    vstListe->setObjectName(QStringLiteral("vstListe"));
    // Column positions come from this order, and the rest of the code addresses them through the
    // lhc_ constants. Inserting or moving a title therefore requires the constants to follow, or
    // edits and colours land on the wrong column.
    for (const char *title : {"Place", "Dossard", "Elève", "Equipe", "Genre", "Association", "Perfs. référence",
                              "Série / Couloir", "Qualifiés", "Performance"})
        vstListe->AddColumn(QString::fromUtf8(title));
    vstListe->SetHeaderVisible(true);
    vstListe->SetHeaderClickSorts(true);
    vstListe->SetDefaultNodeHeight(48); // a hand-timed performance takes three lines
    layout->addWidget(vstListe, 1);

    PopupMenuEtat = new QMenu(this);
    installListHeaderInputBehaviour(this, vstListe, PopupMenuEtat, lhc_Genre);
    // Keeps the paint handler in place after the install call so that the new one can extend it.
    // Taking the copy before that call would lose the genre icon.
    const auto genreIcon = vstListe->OnAfterCellPaint;
    vstListe->OnAfterCellPaint = [this, genreIcon](TVirtualStringTree *tree, QPainter &p, PVirtualNode node, int column,
                                                   const QRect &rect) {
        genreIcon(tree, p, node, column, rect);
        if (column == lhc_Performance)
            if (const rInscriptionInput *r = row(node); r && FSaisie->isRecord(*r))
                DrawRigthIcon(ImageList_Icon_16x16(), 16, ICON_RECORD, rect, p);
    };

    btnPrint = new QPushButton(QStringLiteral("Imprimer..."), this);
    btnPrint->setObjectName(QStringLiteral("btnPrint"));
    btnClose = new QPushButton(QStringLiteral("Fermer"), this);
    btnClose->setObjectName(QStringLiteral("btnClose"));
    lblIndication = addSaisieIndication(this, layout);
    buttonBar = addButtonBar(layout, {btnPrint}, {btnClose});
    connect(btnClose, &QPushButton::clicked, this, [this] { setModalResult(mrCancel); });
    connect(btnCompetitions, &QPushButton::clicked, this, [this] { btnCompetitionsClick(); });
    connect(btnJournees, &QPushButton::clicked, this, [this] { btnJourneesClick(); });
    connect(btnRevert, &QToolButton::clicked, this, [this] { btnRevertClick(); });
    // Text that isFilterText refuses leaves the rows as the previous filter showed them.
    connect(editFilter, &QLineEdit::textChanged, this, [this] {
        if (TRgListHeaderInput::isFilterText(editFilter->text()))
            filterData();
    });

    vstListe->OnGetText = [this](TVirtualStringTree *, PVirtualNode node, int column) -> QString {
        const rInscriptionInput *r = row(node);
        if (!r)
            return {};
        // Association is the one column whose text comes from the window; the others are worded by
        // FSaisie.
        if (column == lhc_Association)
            return getAssociationText(r->association);
        return FSaisie->getText(*r, column);
    };
    vstListe->OnCompareNodes = [this](TVirtualStringTree *tree, PVirtualNode a, PVirtualNode b, int column) {
        return FSaisie->compareRows(*row(a), *row(b), column, tree->SortDirection() == sdDescending);
    };
    // rows with a state stay editable
    vstListe->OnEditing = [this](TVirtualStringTree *, PVirtualNode node, int column, bool &allowed) {
        const rInscriptionInput *r = row(node);
        // The snapshot is taken only when editing is allowed. vstListeEdited depends on it twice,
        // to detect a change and to put the old values back, so an edit must start through this
        // handler.
        allowed = r && (column == lhc_Performance || column == lhc_Reference || column == lhc_Serie);
        if (allowed)
            FEditStart = r->tour;
    };
    connectListHeaderInputEvents(this, vstListe);
}

TFormAthleIndoorTriathlonBase::~TFormAthleIndoorTriathlonBase() = default;

// Without a competition the window opens on empty captions and no rows are loaded. Otherwise the
// remembered choice is kept and its rows are filled in at once.
void TFormAthleIndoorTriathlonBase::FormCreate()
{
    TFormListBaseTools::FormCreate();
    FSaisie->createTriathlon();
    if (FSaisie->selectHeaderIdentifiants.competition.id <= 0) {
        defaultValues();
        return;
    }
    // reopened on the last choice, with its rows
    adaptInterfaceAndButtonCaption();
    fillData();
}

// Resets the choice and the captions but leaves the list alone. A caller that may already have
// rows on screen must call fillData afterwards, as btnRevertClick does.
void TFormAthleIndoorTriathlonBase::defaultValues()
{
    rInscriptionIdentifiants &sel = FSaisie->selectHeaderIdentifiants;
    sel.competition.id = EMPTY_INT_ID;
    sel.epreuve.id = EMPTY_INT_ID;
    sel.journee.numero = EMPTY_INT_ID;
    sel.records.value = 0;
    adaptInterfaceAndButtonCaption();
}

void TFormAthleIndoorTriathlonBase::adaptInterfaceAndButtonCaption()
{
    rInscriptionIdentifiants &sel = FSaisie->selectHeaderIdentifiants;
    if (sel.competition.id <= 0) {
        // The event belongs to a competition, so its identifier is dropped too and cannot outlive
        // it.
        sel.epreuve.id = EMPTY_INT_ID;
        btnCompetitions->setText(QStringLiteral("Sélectionner une compétition et son épreuve"));
    } else {
        btnCompetitions->setText(sel.competition.nom + QStringLiteral(" - ") + sel.epreuve.nom);
    }
    btnJournees->setText(FSaisie->journeeCaption());
    lblTypeMesure->setText(getChampionnatTypeMesureStr(FSaisie->sTypeMesure));
    lblTeam->setText(getChampionnatModeEquipeStr(FSaisie->sTypeEquipe));
    lblAffectation->setText(FSaisie->affectationCaption());
    lblCotations->setText(FSaisie->cotationsCaption());
    LblRecords->setText(FSaisie->recordCaption());
    updateIndication();
}

void TFormAthleIndoorTriathlonBase::updateIndication()
{
    setSaisieIndication(lblIndication, *FSaisie);
}

// Rebuilds the list from FSaisie. Clearing the tree discards the old nodes, so row pointers
// obtained earlier must not be used after this call.
void TFormAthleIndoorTriathlonBase::fillData()
{
    updateIndication();
    vstListe->BeginUpdate();
    vstListe->Clear();
    for (rInscriptionInput &r : FSaisie->fillRows()) {
        // The row is moved into the node, which holds the data from here on; row(node) reads and
        // edits that copy.
        PVirtualNode n = vstListe->AddChild(nullptr, std::move(r));
        vstListe->SetMultiLine(n, true);
    }
    vstListe->EndUpdate();
    adaptInterfaceAndButtonCaption();
    // New nodes have not been filtered yet, so the text still in the filter box is applied again
    // last.
    filterData();
}

// Works on the rows already loaded, without asking FSaisie for them again.
void TFormAthleIndoorTriathlonBase::filterData()
{
    const QString text = editFilter->text();
    filterListHeaderInputRows(
        vstListe, [&text](const rInscriptionInput &r) { return TRgListHeaderInput::filterMatches(r, text); });
}

TRgListHeaderInput::TRows TFormAthleIndoorTriathlonBase::rows() const
{
    return listHeaderInputRows(vstListe);
}

// Walks the nodes and collects those the filter has hidden. The pointers refer to data in the
// nodes and last until the next fillData.
TRgListHeaderInput::TRows TFormAthleIndoorTriathlonBase::hiddenRows() const
{
    TRgListHeaderInput::TRows out;
    for (PVirtualNode n = vstListe->GetFirst(); n; n = vstListe->GetNext(n))
        if (!vstListe->IsVisible(n))
            out.append(row(n));
    return out;
}

// Returns null when no node has the focus, so callers must test it.
rInscriptionInput *TFormAthleIndoorTriathlonBase::focusedRow() const
{
    PVirtualNode n = vstListe->FocusedNode();
    return n ? row(n) : nullptr;
}

// After a stored action the rows in memory are already right and a repaint is enough. After a
// failure they may not match what is stored, so the entries are reset and the list is rebuilt.
void TFormAthleIndoorTriathlonBase::afterAction(bool bStored)
{
    if (bStored) {
        vstListe->Invalidate();
        return;
    }
    FSaisie->resetInscriptions();
    fillData();
}

void TFormAthleIndoorTriathlonBase::btnCompetitionsClick()
{
    TRgAthleIndoorTriathlonSaisie &s = *FSaisie;
    // Must come first, because iInscriptions is handed to the selection dialog just below.
    s.initInscriptions();
    // When applyCompetition returns false, the captions and the list stay as they were.
    if (!s.applyCompetition(setupServices().selectCompetition(igCurrentChampionnat.data.structure.numec,
                                                              igCurrentChampionnat.data.identifiant, true, false,
                                                              s.selectHeaderIdentifiants, s.iInscriptions.get())))
        return;
    adaptInterfaceAndButtonCaption();
    fillData();
}

void TFormAthleIndoorTriathlonBase::btnJourneesClick()
{
    const rInscriptionIdentifiants &sel = FSaisie->selectHeaderIdentifiants;
    // Days depend on a competition, so the user is sent to that choice instead. The day dialog
    // does not follow by itself; the button has to be clicked again.
    if (sel.competition.id <= 0) {
        ShowMessage(QStringLiteral("Sélectionner une compétition pour visualiser les journées associées !"));
        btnCompetitionsClick();
        return;
    }
    FSaisie->applyJourneeChoice(
        setupServices().selectJournee(igCurrentChampionnat.data.structure.numec, sel.competition.id, sel.epreuve.id));
    adaptInterfaceAndButtonCaption();
    fillData();
}

// The filter text is not cleared, so it applies again to whatever fillData loads.
void TFormAthleIndoorTriathlonBase::btnRevertClick()
{
    defaultValues();
    fillData();
}

// Columns without an editor get an empty pointer, and initEditLink runs only on a real one. The
// editable columns here must match those accepted by OnEditing.
IVTEditLinkPtr TFormAthleIndoorTriathlonBase::vstListeCreateEditor(PVirtualNode node, int column)
{
    std::shared_ptr<TPropertyEditLink> link;
    switch (column) {
    case lhc_Performance:
        link = inputMarqueEditLink<TInputPerformanceEditLink>(*FSaisie, node);
        break;
    case lhc_Reference:
        link = inputMarqueEditLink<TAthleIndoorTriathlonEditReferenceLink>(*FSaisie, node);
        break;
    case lhc_Serie:
        link = std::make_shared<TInputSerieCouloirEditLink>();
        break;
    default:
        break;
    }
    if (link)
        initEditLink(link.get());
    return link;
}

void TFormAthleIndoorTriathlonBase::vstListeEdited(PVirtualNode node, int column)
{
    rInscriptionInput *r = row(node);
    if (!r)
        return;
    // the editor wrote into the row: the rules write from the values as they were
    const recInscriptionTourValues typed = r->tour;
    // Keeps the typed values aside and restores the old ones, so the rule sees the row before the
    // change. With 750 at the start and 800 typed, the row goes back to 750 and editPerformance
    // receives 800. If nothing changed, no rule is called and stored stays true.
    r->tour = FEditStart;
    bool stored = true;
    vstListe->BeginUpdate();
    switch (column) {
    case lhc_Performance:
        if (typed.performance != FEditStart.performance)
            stored = FSaisie->editPerformance(rows(), *r, typed.performance);
        break;
    case lhc_Reference:
        if (typed.perf_epreuve != FEditStart.perf_epreuve)
            stored = FSaisie->editReference(*r, typed.perf_epreuve);
        break;
    case lhc_Serie:
        // A change in either number sends both. Going from heat 2 lane 3 to heat 2 lane 4 passes 2
        // and 4.
        if (typed.serie != FEditStart.serie || typed.couloir != FEditStart.couloir)
            stored = FSaisie->editSerieCouloir(rows(), *r, typed.serie, typed.couloir);
        break;
    default:
        break;
    }
    vstListe->EndUpdate();
    // The reload destroys the node, so the method must return before editNextNode would use it.
    if (!stored) {
        afterAction(false);
        return;
    }
    editNextNode(node, column);
}

// Editable columns open their own editor, the qualified column toggles directly, and the remaining
// ones lead to the performance editor, except the place, which FSaisie may handle itself.
void TFormAthleIndoorTriathlonBase::vstListeNodeDblClick(PVirtualNode node, int column)
{
    rInscriptionInput *r = node ? row(node) : nullptr;
    if (!r)
        return;
    switch (column) {
    case lhc_Performance:
    case lhc_Reference:
    case lhc_Serie:
        editNode(node, column);
        return;
    case lhc_Qualifie:
        afterAction(FSaisie->toggleQualifie(*r));
        return;
    case lhc_Place: {
        bool stored = true;
        vstListe->BeginUpdate();
        // Two separate answers come back: handled says whether the place was dealt with here,
        // stored whether the result was saved. An unhandled place opens the performance editor and
        // leaves the list as it is.
        const bool handled = FSaisie->editPlace(rows(), *r, stored);
        vstListe->EndUpdate();
        if (handled)
            afterAction(stored);
        else
            editNode(node, lhc_Performance);
        return;
    }
    default:
        editNode(node, lhc_Performance);
        return;
    }
}

void TFormAthleIndoorTriathlonBase::paintCell(QPainter &painter, PVirtualNode node, int column, const QRect &rect)
{
    const rInscriptionInput *r = row(node);
    if (!r)
        return;
    // A state colours every cell of the row, whereas a heat and lane reported as multiple colours
    // only its own cell.
    if (r->tour.etat > 0 || (column == lhc_Serie && FSaisie->isSerieCouloirMultiple(*r)))
        fillCellWithColor(vstListe, node, painter, redColor(), redOddColor(), rect);
}

void TFormAthleIndoorTriathlonBase::paintText(QPainter &painter, PVirtualNode node, int column)
{
    const rInscriptionInput *r = row(node);
    if (!r)
        return;
    const recInscriptionTourValues &t = r->tour;
    switch (column) {
    case lhc_Place:
        // The state is tested first, so a row with a state and no place shows dark red rather than
        // grey.
        if (t.etat != ETAT_AUCUN)
            fontCellWithColorAndStyle(painter, redDarkColor(), 0);
        else if (t.place <= 0)
            fontCellWithColorAndStyle(painter, ligthGrayColor(), 0);
        break;
    case lhc_Equipe:
        if (r->inscription.equipe.id <= 0)
            fontCellWithColorAndStyle(painter, ligthGrayColor(), 0);
        break;
    case lhc_Reference:
        if (t.perf_epreuve == 0)
            fontCellWithColorAndStyle(painter, ligthGrayColor(), 0);
        break;
    case lhc_Serie:
        // Grey only when both numbers are 0. Heat 0 with lane 3 adds up to 3 and keeps the normal
        // colour, so a half-filled entry stays noticeable.
        if (t.serie + t.couloir == 0)
            fontCellWithColorAndStyle(painter, ligthGrayColor(), 0);
        break;
    case lhc_Qualifie:
        fontCellWithColorAndStyle(painter, blackColor(), fsBold);
        break;
    case lhc_Performance:
        if (FSaisie->isRecord(*r))
            fontCellWithColorAndStyle(painter, blackColor(), fsBold);
        break;
    default:
        break;
    }
}
