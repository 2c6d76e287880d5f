/*
 * Shows one race's arrivals and carries the commands on them. The arrivees object owns the rules
 * and the rows, and the tree's nodes hold pointers to those rows. Control goes from a menu,
 * double-click or drop to arrivees, which reports back through onRowAdded, onRowRemoving and
 * onRowsChanged; these keep the tree and the FNodes map in step with the rows. Commands work on
 * the focused row. initWith gives the frame its race and start time, and is run again when the
 * start is set.
 */
#include "sports/cross/frCross.h"

#include "core/DataModSGBD.h"
#include "core/uClock.h"
#include "core/uDateTools.h"
#include "core/uDialogService.h"
#include "core/uTools.h"
#include "model/uChampionnats.h"
#include "model/uCompetitions.h"
#include "model/uEleves.h"
#include "platform/widgets/VirtualTrees.h"
#include "setup/fDebutDateHeure.h"
#include "sports/cross/fDuree.h"
#include "ui/fDisplayMemo.h"
#include "ui/fInputInteger.h"
#include "ui/fListBaseTools.h"
#include "ui/uShellPictures.h"
#include "ui/uThemes.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>
#include <limits>

namespace {

rFinisher *rowOf(PVirtualNode node)
{
    // A node without data yields null, which the painting and text callbacks test before reading
    // the row.
    rFinisher **p = TVirtualStringTree::GetNodeData<rFinisher *>(node);
    return p ? *p : nullptr;
}

} // namespace

TFrameCross::TFrameCross(TFinishers &finishers, bool bAllowDragAndDrop, QWidget *parent)
    : QFrame(parent), arrivees(finishers, bAllowDragAndDrop)
{
    auto *layout = new QVBoxLayout(this);
    auto *top = new QHBoxLayout;
    lblCategorie = new QLabel(this);
    lblNbArrivee = new QLabel(this);
    lblNbArrivee->setObjectName(QStringLiteral("lblNbArrivee"));
    lblDebut = new QLabel(this);
    lblDebut->setObjectName(QStringLiteral("lblDebut"));
    btnStart = new QPushButton(QStringLiteral("Date de début de la compétition"), this);
    top->addWidget(lblCategorie);
    top->addStretch();
    top->addWidget(lblDebut);
    top->addWidget(btnStart);
    top->addWidget(lblNbArrivee);
    layout->addLayout(top);

    vstListe = new TVirtualStringTree(this);
    vstListe->setObjectName(QStringLiteral("vstListe"));
    for (const char *caption :
         {"Classement", "Temps", "Dossard", "Gnr", "Elève", "Equipe", "Association sportive", "Catégorie", "Qualifiés"})
        vstListe->AddColumn(QString::fromUtf8(caption), 90);
    vstListe->SetColumnWidth(COL_ELEVE, 260);
    // the columns share the list's width, none narrower than its caption
    vstListe->OnResize = [](TVirtualStringTree *tree) {
        // One share per column, in column order; the nine add up to 100, so they read as
        // percentages, the student and the association taking 20 each.
        TFormListBaseTools::resizeColumnsFromRatios(tree, {7, 9, 6, 4, 20, 13, 20, 14, 7});
    };
    vstListe->SetDefaultNodeHeight(50);
    vstListe->SetSortColumn(COL_CLASSEMENT);
    vstListe->SetAutoSort(true);
    vstListe->OnGetText = [this](TVirtualStringTree *, PVirtualNode node, int column) -> QString {
        const rFinisher *r = rowOf(node);
        if (!r)
            return QString();
        // A copy of the categories is handed to the text function below, so the row's own are left
        // alone.
        rEleveCategories categories = r->inscription->eleve.categories;
        switch (column) {
        case COL_CLASSEMENT:
            return arrivees.placeText(*r);
        case COL_TEMPS:
            return arrivees.tempsText(*r);
        case COL_DOSSARD:
            return arrivees.dossardText(*r);
        case COL_ELEVE:
            return arrivees.eleveText(*r);
        case COL_EQUIPE:
            return r->equipe.nom;
        case COL_ASSOCIATION:
            return TFormListBaseTools::extern_getAssociationText(r->inscription->eleve.association);
        case COL_CATEGORIE:
            return getEleveCategoriesDeuxLignes(r->inscription->eleve.numec_eleve, categories);
        case COL_QUALIFIES:
            return qualifiedToStr(r->cross.qualifie, igCurrentChampionnat.getChampionnatSport());
        // The gender column has no case here: its text is empty and OnAfterCellPaint draws an icon
        // instead.
        default:
            return QString();
        }
    };
    // The column is ignored: the order is the rules' own, whatever column is asked for. Two
    // lessThan calls make a three-way answer, -1 or 1 when one row comes first and 0 when neither
    // does.
    vstListe->OnCompareNodes = [](TVirtualStringTree *, PVirtualNode a, PVirtualNode b, int) {
        const rFinisher *ra = rowOf(a), *rb = rowOf(b);
        if (TRgCrossArrivees::lessThan(*ra, *rb))
            return -1;
        return TRgCrossArrivees::lessThan(*rb, *ra) ? 1 : 0;
    };
    vstListe->OnBeforeCellPaint = [this](TVirtualStringTree *tree, QPainter &painter, PVirtualNode node, int column,
                                         const QRect &rect) {
        const rFinisher *r = rowOf(node);
        if (!r)
            return;
        // A temporary row is orange in all its columns, and this test comes first so that no other
        // colour replaces it.
        if (r->temporaire) {
            TFormListBaseTools::fillCellWithColor(tree, node, painter, orangeColor(), orangeOddColor(), rect);
            return;
        }
        // In the rank column, a state or an incorrect relay takes precedence over the colours of
        // the secondary ranking. This branch also catches the plain case, so the grey stripe
        // further down does not reach the rank cells.
        if (column == COL_CLASSEMENT) {
            if (r->cross.etat != 0 || arrivees.isRelaisIncorrect(*r))
                TFormListBaseTools::fillCellWithColor(tree, node, painter, redColor(), redOddColor(), rect);
            else if (arrivees.withRangSecondaire())
                TFormListBaseTools::fillCellWithColor(tree, node, painter,
                                                      arrivees.isCadet(*r) ? blueColor() : greenColor(),
                                                      arrivees.isCadet(*r) ? blueOddColor() : greenOddColor(), rect);
        } else if (column == COL_ELEVE && arrivees.isRelaisIncorrect(*r)) {
            TFormListBaseTools::fillCellWithColor(tree, node, painter, redColor(), redOddColor(), rect);
        } else if (vstListe->VisibleIndex(node) % 2 == 1) {
            // The stripe follows the visible position, not the rank, so it stays regular after a
            // sort: positions 1, 3 and 5, counted from 0, are grey.
            painter.fillRect(rect, QColor(229, 229, 229));
        }
    };
    vstListe->OnPaintText = [](TVirtualStringTree *, QPainter &painter, PVirtualNode node, int column) {
        const rFinisher *r = rowOf(node);
        if (!r)
            return;
        // The tests run from the most specific: a temporary row has its bold orange rank before
        // the pale text of a rank below 1 is considered. A row with a state keeps the normal pen,
        // as its rank cell is already filled in red.
        if (column == COL_CLASSEMENT && r->temporaire)
            TFormListBaseTools::fontCellWithColorAndStyle(painter, orangeDarkColor(), fsBold);
        else if (column == COL_CLASSEMENT && r->cross.etat == 0 && r->cross.rang < 1)
            painter.setPen(ligthGrayColor());
        else if (column == COL_DOSSARD && r->inscription->common.dossard <= 0)
            painter.setPen(ligthGrayColor());
        else if (column == COL_QUALIFIES)
            TFormListBaseTools::fontCellWithColorAndStyle(painter, Qt::black, fsBold);
    };
    vstListe->OnAfterCellPaint = [this](TVirtualStringTree *, QPainter &painter, PVirtualNode node, int column,
                                        const QRect &rect) {
        const rFinisher *r = rowOf(node);
        if (!r || column != COL_GENRE)
            return;
        // A relay row shows the genders of its whole team. Otherwise the runner's own short label
        // decides: "G" gives G, and any other value gives F.
        const QString genres =
            arrivees.isRelais() && arrivees.isRelaisRow(*r)
                ? r->relais.genres
                : (r->inscription->eleve.genre.libelle_court == QLatin1String("G") ? QStringLiteral("G")
                                                                                   : QStringLiteral("F"));
        DrawCenterGenreIcon(ImageList_Icon_16x16(), genres, painter, rect);
    };
    vstListe->OnNodeDblClick = [this](TVirtualStringTree *, PVirtualNode node, int column) {
        if (!node)
            return;
        // The commands below read the focused row, so the clicked node must take the focus before
        // they run.
        vstListe->SetFocusedNode(node);
        if (column == COL_CLASSEMENT)
            attribuerPlace();
        else if (column == COL_TEMPS && FPopupMenu == POPUP_MENU_CROSS)
            modifierDuree();
        else if (column == COL_QUALIFIES)
            toggleQualifies();
    };
    vstListe->OnDragAllowed = [this](TVirtualStringTree *, PVirtualNode node) { return arrivees.canDrag(rowOf(node)); };
    vstListe->OnDragOver = [this](TVirtualStringTree *, const QList<PVirtualNode> &source, PVirtualNode target,
                                  TDropMode) {
        // Only one row can be dragged at a time, and a target with a state above 0 is refused.
        // Empty space is accepted here, and the drop handler then ignores it.
        return source.size() == 1 && (!target || rowOf(target)->cross.etat <= 0);
    };
    vstListe->OnDragDrop = [this](TVirtualStringTree *, const QList<PVirtualNode> &source, PVirtualNode target,
                                  TDropMode) {
        // a drop on no row moves nothing
        if (source.size() == 1 && target && arrivees.dropOn(rowOf(source.first()), rowOf(target)))
            updateLabel();
    };
    vstListe->SetDragEnabled(bAllowDragAndDrop);
    layout->addWidget(vstListe, 1);

    PopupMenu = new QMenu(this);
    vstListe->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(vstListe, &QWidget::customContextMenuRequested, this,
            [this](const QPoint &pos) { PopupMenu->popup(vstListe->viewport()->mapToGlobal(pos)); });
    // The finish-line menu is the default; a later call replaces it, since setPopupMenu empties
    // the menu before filling it.
    setPopupMenu(POPUP_MENU_CROSS);
    connect(btnStart, &QPushButton::clicked, this, [this] { definirDebut(); });

    // These callbacks are set before any row is loaded, because they alone create and remove the
    // nodes as rows come and go.
    arrivees.onRowAdded = [this](rFinisher *row, size_t index) {
        PVirtualNode node = vstListe->AddChild(nullptr, row);
        // the runner's NUMEC, the relay's members, the day under the time: second lines
        vstListe->SetMultiLine(node, true);
        // The map finds a row's node again when the rules announce its removal.
        FNodes.insert(row, node);
        // an arrival takes the next place: it is already the last row
        if (index + 1 != arrivees.rows().size())
            vstListe->SortTree(COL_CLASSEMENT, sdAscending);
    };
    // take removes the map entry while returning the node, so no pointer to the deleted node stays
    // behind.
    arrivees.onRowRemoving = [this](rFinisher *row) { vstListe->DeleteNode(FNodes.take(row)); };
    arrivees.onRowsChanged = [this] { refreshView(); };
    updateLabel();
}

void TFrameCross::setPopupMenu(int nPopupMenu)
{
    // The kind of menu is remembered because the double-click on the time column depends on it.
    FPopupMenu = nPopupMenu;
    PopupMenu->clear();
    if (nPopupMenu == POPUP_MENU_RESULTATS) {
        PopupMenu->addAction(QStringLiteral("Recalculer les rangs de la compétition"), this,
                             [this] { recalculerRangs(); });
        PopupMenu->addAction(QStringLiteral("Consolider les rangs par temps d'arrivé de la compétition"), this,
                             [this] { consoliderRangs(); });
        PopupMenu->addSeparator();
        PopupMenu->addAction(QStringLiteral("Attribuer la place..."), this, [this] { attribuerPlace(); });
        return;
    }
    PopupMenu->addAction(QStringLiteral("Supprimer l'arrivée..."), this, [this] { supprimerArrivee(); });
    PopupMenu->addAction(QStringLiteral("Modifier la durée..."), this, [this] { modifierDuree(); });
    PopupMenu->addSeparator();
    PopupMenu->addAction(QStringLiteral("Recalculer les rangs de la compétition"), this, [this] { recalculerRangs(); });
}

// The rules get the race first, then the labels are rebuilt from them. It can be called again for
// the same race, as definirDebut does to bring in a new start.
void TFrameCross::initWith(const QString &sStructureNumec, int nChampionnatId, TDateTime dtStart, int nEpreuveId,
                           const QString &sCompetitionLib, int nCompetitionId)
{
    arrivees.initWith(sStructureNumec, nChampionnatId, dtStart, nEpreuveId, sCompetitionLib, nCompetitionId);
    lblCategorie->setText(sCompetitionLib);
    showStart();
    updateLabel();
}

void TFrameCross::showStart()
{
    const TDateTime start = arrivees.startDateTime();
    // The button is offered only while the race has no start; once one is set, the label shows it
    // instead.
    btnStart->setVisible(start.isNull());
    lblDebut->setText(start.isNull() ? QStringLiteral("La compétition n'a pas encore démarré")
                                     : QStringLiteral("Début de la compétition : ") + dateTimeDisplay(start));
    // without a start there is no race time: the column shows when each runner arrived
    vstListe->SetColumnText(COL_TEMPS, start.isNull() ? QStringLiteral("Arrivée") : QStringLiteral("Temps"));
}

void TFrameCross::clear()
{
    // The rows and their nodes go inside one update, because the nodes point to the rows. FNodes
    // is emptied last, so that a removal announced by arrivees.clear() would still find its entry.
    vstListe->BeginUpdate();
    arrivees.clear();
    vstListe->Clear();
    FNodes.clear();
    vstListe->EndUpdate();
}

bool TFrameCross::fillFinisher(const TFinisher &finisher)
{
    // The node itself comes through onRowAdded. The count is refreshed even when the finisher is
    // not shown, and the result tells the caller which case it was.
    const bool shown = arrivees.fillFinisher(finisher);
    updateLabel();
    return shown;
}

eAddFinisherStatus TFrameCross::addFinisher(const rInscription &inscription)
{
    // The label is refreshed whatever the status, and the status goes back to the caller
    // untouched, so this frame shows no message of its own.
    const eAddFinisherStatus status = arrivees.addFinisher(inscription);
    updateLabel();
    return status;
}

void TFrameCross::ScrollToBottom()
{
    if (PVirtualNode last = vstListe->GetLast())
        vstListe->ScrollIntoView(last);
}

void TFrameCross::updateLabel()
{
    lblNbArrivee->setText(arrivees.labelText());
}

void TFrameCross::refreshView()
{
    // The rows have changed under existing nodes, so the tree must be sorted again; the repaint
    // then makes the cells read their new values.
    vstListe->SortTree(COL_CLASSEMENT, sdAscending);
    vstListe->Invalidate();
    updateLabel();
}

rFinisher *TFrameCross::focusedRow() const
{
    return rowOf(vstListe->FocusedNode());
}

void TFrameCross::supprimerArrivee()
{
    if (const rFinisher *r = focusedRow())
        arrivees.annulerArrivee(r);
    updateLabel();
}

void TFrameCross::modifierDuree()
{
    const rFinisher *r = focusedRow();
    if (!r)
        return;
    // A duration counts from the start, so without one there is nothing to edit.
    if (arrivees.startDateTime().isNull()) {
        ShowMessage(QStringLiteral("La compétition n'a pas encore démarré"));
        return;
    }
    const qint64 maximum = arrivees.dureeMaximum();
    // A maximum below 1 second means that the start is still ahead, which leaves no duration that
    // could be accepted.
    if (maximum < 1) {
        ShowMessage(QStringLiteral("Le départ de la course, le %1, n'est pas encore passé : aucune arrivée n'a encore "
                                   "de durée.")
                        .arg(dateTimeDisplay(arrivees.startDateTime())));
        return;
    }
    const resultFormDuree d =
        TFormDuree::edit(arrivees.dureeSecondes(r), int(std::min<qint64>(maximum, std::numeric_limits<int>::max())));
    if (d.modalResult == mrOk)
        arrivees.setDuree(r, d.duree_en_seconde);
}

void TFrameCross::attribuerPlace()
{
    const rFinisher *r = focusedRow();
    if (!r)
        return;
    // The highest place is the one before the next free rank: with currentRank() at 13 the range
    // is 1 to 12. With no ranked runner it would be 0, so max keeps the range at 1 to 1.
    const recInputIntegerResult place = TFormInputInteger::input(
        r->cross.rang, 1, std::max(1, arrivees.currentRank() - 1), QStringLiteral("Nouvelle place : "), QString());
    // Giving the place the runner already has is treated as no change, and the rules are not
    // called.
    if (place.modal == mrOk && place.value != r->cross.rang)
        arrivees.moveRank(r, place.value);
}

void TFrameCross::toggleQualifies()
{
    if (const rFinisher *r = focusedRow())
        arrivees.toggleQualifies(r);
}

void TFrameCross::recalculerRangs()
{
    // There is no refresh here, nor in consoliderRangs: the view is updated when the rules call
    // onRowsChanged.
    arrivees.fillRankCorrectly();
}

void TFrameCross::consoliderRangs()
{
    arrivees.fillRankCorrectlyByTime();
}

void TFrameCross::definirDebut()
{
    const int choix = dialogService().messageDlg(
        QStringLiteral("Comment souhaitez-vous définir l'heure de début ?"), mtConfirmation,
        {ButtonInfo(mbYes, QStringLiteral("Immédiat")), ButtonInfo(mbNo, QStringLiteral("Manuelle")),
         ButtonInfo(mbCancel, QStringLiteral("Annuler"))});
    TDateTime start;
    const QString structure = igCurrentChampionnat.data.structure.numec;
    const int competition = arrivees.competitionId();
    const int epreuve = arrivees.epreuveId();
    if (choix == mrYes) {
        // The time is taken once, from the application's clock, so the start that is stored and
        // the one displayed are the same.
        start = TDateTime::fromDateTime(appClock().currentDateTime());
        try {
            // The start is stored before the frame takes it. If the storing throws, the error is
            // shown and the race keeps its former start on screen.
            TCompetitions::setDateDebutBdd(structure, competition, epreuve, start);
        } catch (const std::exception &e) {
            showSqlError(QStringLiteral("setDateDebutBdd"), e);
            return;
        }
    } else if (choix == mrNo) {
        const resultFormDebutDateHeure r =
            TFormDebutDateHeure::inputCompetition(structure, competition, epreuve, arrivees.startDateTime());
        if (r.modalResult != mrOk)
            return;
        start = r.dtDateHeure;
    } else {
        return;
    }
    // The race's own identifiers are passed back unchanged with the new start, which refreshes the
    // button, the label and the title of the time column in one go.
    initWith(structure, arrivees.championnatId(), start, epreuve, arrivees.competitionLib(), competition);
}

bool checkIncoherences(const QList<TFrameCross *> &frames, bool bShowWhenNone)
{
    QStringList lines;
    // The lines of all the races are gathered first, so that the user gets a single window rather
    // than one per race.
    for (const TFrameCross *frame : frames)
        lines << frame->arrivees.incoherences();
    if (!lines.isEmpty()) {
        TFormDisplayMemo::display(QStringLiteral("cross_incoherences"), lines, false);
        return false;
    }
    // The result is true when nothing was found, with or without this message; an empty list of
    // frames also counts as nothing found.
    if (bShowWhenNone)
        ShowMessage(QStringLiteral("Aucun incohérence détectée"));
    return true;
}
