/*
 * Lists the user's structures with the count and date of their last student and championship
 * imports, and starts new imports from a menu or a double click. Handlers take their target from
 * selected(), the focused row, and the updating ones first require a connected user. They then go
 * through ImportEleves() or ImportChampionnats(), which call the exchange layer, and fillData()
 * reloads the list from the local data. Row pointers lead into the tree, so what is needed after a
 * refill has to be copied beforehand. display() creates, fills and shows the window.
 */
#include "setup/fStructures.h"

#include "core/aStructures.h"
#include "core/uGetTextTools.h"
#include "platform/TextOrder.h"

#include "core/aAssociations.h"
#include "core/aEtablissements.h"
#include "core/uConstantes.h"
#include "core/uDateTools.h"
#include "core/uDialogService.h"
#include "core/uTools.h"
#include "core/uUtilisateurs.h"
#include "core/uWaitBox.h"
#include "exchange/dmApiRest.h"
#include "exchange/uRestThread.h"
#include "setup/fChampionnats.h"
#include "ui/fAssociations.h"
#include "ui/fEleveListe.h"
#include "ui/uThemes.h"
#include "ui/uVirtualTreeSink.h"

#include <QApplication>
#include <QLabel>
#include <QMenu>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// Returns null for a null node; the tree callbacks dereference the result directly because they
// are called with an existing node.
const rStructure *structureOf(PVirtualNode node)
{
    return node ? TVirtualStringTree::GetNodeData<rStructure>(node) : nullptr;
}

// The import state of a count column: colour of the cell and of its text.
enumImportState stateOf(const rStructure &s, int column)
{
    // Every column other than the students one is treated as championships, so callers filter out
    // the remaining columns first.
    return column == TFormStructures::COL_DHDI_ELEVES
               ? getImportStateByDate(s.nb_eleves, s.date_heure_dernier_import_eleves)
               : getImportStateByDate(s.nb_championnats, s.date_heure_dernier_import_championnats);
}

// The first test in each handler that updates or imports; the two that only display local data do
// without it.
bool connected()
{
    return igUtilisateur.userIsConnected(true);
}

} // namespace

TFormStructures::TFormStructures(QWidget *parent) : TFormListBaseTools(parent)
{
    setWindowTitle(QStringLiteral("<APP_NAME> - Liste des structures de l'utilisateur"));
    auto *layout = new QVBoxLayout(this);
    Button1 = new QPushButton(QStringLiteral("Mettre à jour les structures pour l'utilisateur connecté"), this);
    Button1->setObjectName(QStringLiteral("Button1"));
    layout->addWidget(Button1);
    vstListe = new TVirtualStringTree(this);
    // The order of the headers gives the column numbers that the callbacks compare with the COL_
    // constants.
    for (const char *header : {"Numec", "Nom", "Adresse", "Élèves", "Championnats"})
        vstListe->AddColumn(QString::fromUtf8(header), 100);
    vstListe->SetColumnAlignment(COL_DHDI_ELEVES, Qt::AlignCenter);
    vstListe->SetColumnAlignment(COL_DHDI_CHAMPIONNATS, Qt::AlignCenter);
    vstListe->SetDefaultNodeHeight(50);
    vstListe->SetHeaderClickSorts(true);
    vstListe->OnGetText = [](TVirtualStringTree *, PVirtualNode node, int column) {
        return cellText(*structureOf(node), column);
    };
    vstListe->OnGetHint = [](TVirtualStringTree *, PVirtualNode node, int column) {
        return cellHint(*structureOf(node), column);
    };
    vstListe->OnCompareNodes = [](TVirtualStringTree *, PVirtualNode a, PVirtualNode b, int column) {
        return compare(*structureOf(a), *structureOf(b), column);
    };
    // Only the two import columns get a coloured background; the other cells keep the tree's
    // normal painting.
    vstListe->OnBeforeCellPaint = [](TVirtualStringTree *tree, QPainter &painter, PVirtualNode node, int column,
                                     const QRect &cellRect) {
        if (column != COL_DHDI_ELEVES && column != COL_DHDI_CHAMPIONNATS)
            return;
        fillCellWithImportState(tree, node, painter, stateOf(*structureOf(node), column), cellRect);
    };
    vstListe->OnPaintText = [](TVirtualStringTree *, QPainter &painter, PVirtualNode node, int column) {
        if (column != COL_DHDI_ELEVES && column != COL_DHDI_CHAMPIONNATS)
            return;
        const enumImportState state = stateOf(*structureOf(node), column);
        // Green for a recent import, orange for a normal one, and red for every other state.
        fontCellWithColorAndStyle(painter,
                                  state == eis_Recent   ? greenDarkColor()
                                  : state == eis_Normal ? orangeDarkColor()
                                                        : redDarkColor(),
                                  fsBold);
    };
    // The Shift state is read here and passed as a plain argument, so nodeDoubleClick() itself
    // doesn't depend on the keyboard.
    vstListe->OnNodeDblClick = [this](TVirtualStringTree *, PVirtualNode node, int column) {
        nodeDoubleClick(node, column, QApplication::keyboardModifiers() & Qt::ShiftModifier);
    };
    vstListe->setContextMenuPolicy(Qt::CustomContextMenu);
    layout->addWidget(vstListe, 1);
    lblAssociations = new QLabel(this);
    lblEtablissements = new QLabel(this);
    layout->addWidget(lblAssociations);
    layout->addWidget(lblEtablissements);

    PopupMenuStructure = new QMenu(this);
    // Creates one menu entry and ties it to a member function. The handler is captured by value,
    // since the parameter is gone by the time the entry is clicked. The caption is decoded as
    // UTF-8 because of its accents.
    const auto item = [this](const char *name, const char *caption, void (TFormStructures::*handler)()) {
        QAction *a = PopupMenuStructure->addAction(QString::fromUtf8(caption));
        a->setObjectName(QString::fromLatin1(name));
        connect(a, &QAction::triggered, this, [this, handler] { (this->*handler)(); });
        return a;
    };
    MnuUpdateStructure = item("MnuUpdateStructure", "Mettre à jour la structure (élèves et championnats)...",
                              &TFormStructures::updateStructure);
    PopupMenuStructure->addSeparator();
    MnuImportEleves =
        item("MnuImportEleves", "Mettre à jour les élèves de la structure", &TFormStructures::importElevesStructure);
    Reprendrelamisejour1 =
        item("Reprendrelamisejour1", "Reprendre la mise à jour...", &TFormStructures::reprendreImport);
    MnuDisplayEleves = item("MnuDisplayEleves", "Voir les élèves de la structure...", &TFormStructures::displayEleves);
    PopupMenuStructure->addSeparator();
    ElevesAssociation = item("ElevesAssociation", "Mettre à jour les élèves par associations...",
                             &TFormStructures::importElevesAssociations);
    PopupMenuStructure->addSeparator();
    MnuImportChampionnats =
        item("MnuImportChampionnats", "Mettre à jour la liste des championnats", &TFormStructures::importChampionnats);
    MnuDisplayChampionnats = item("MnuDisplayChampionnats", "Voir les championnats de la structure...",
                                  &TFormStructures::displayChampionnats);
    PopupMenuStructure->addSeparator();
    Mettrejourlesstructures1 =
        item("Mettrejourlesstructures1", "Mettre à jour les structures", &TFormStructures::updateStructures);
    connect(vstListe, &QWidget::customContextMenuRequested, this,
            [this](const QPoint &pos) { PopupMenuStructure->popup(vstListe->viewport()->mapToGlobal(pos)); });
    connect(Button1, &QPushButton::clicked, this, [this] { updateStructures(); });

    btnCancel = new QPushButton(QStringLiteral("Fermer"), this);
    btnActions = new QPushButton(QStringLiteral("Actions disponibles"), this);
    // The button opens the same menu object as the right click, so an entry added above appears in
    // both.
    btnActions->setMenu(PopupMenuStructure);
    addButtonBar(layout, {btnCancel}, {btnActions});
    connect(btnCancel, &QPushButton::clicked, this, [this] { setModalResult(mrCancel); });
}

QString TFormStructures::cellText(const rStructure &s, int column)
{
    switch (column) {
    case COL_NUMEC:
        return s.numec;
    case COL_NOM:
        return s.nom + QStringLiteral("\r\n") + s.type_structure;
    case COL_ADRESSE:
        // An empty address drops its line break too, so the cell doesn't start with a blank line.
        // With no address, code "75001" and town "Paris", the result is the single line "75001
        // Paris"; trimming removes the lone space when one of the two is empty.
        return (s.adresse.isEmpty() ? QString() : s.adresse + QStringLiteral("\r\n")) +
               (s.code_postal + QLatin1Char(' ') + s.ville).trimmed();
    case COL_DHDI_ELEVES:
        // A count of zero or less shows "Aucun" without a date, even if an import date exists.
        if (s.nb_eleves <= 0)
            return QStringLiteral("Aucun");
        return getTextTools_Nombre(s.nb_eleves, QStringLiteral("élève")) + QStringLiteral("\r\n") +
               dateTimeDisplay(s.date_heure_dernier_import_eleves);
    case COL_DHDI_CHAMPIONNATS:
        // Here the date decides, not the count: an import that found nothing still shows "Aucun"
        // with its date below, while "Aucun" alone means no import took place.
        if (s.date_heure_dernier_import_championnats.isNull())
            return QStringLiteral("Aucun");
        return (s.nb_championnats > 0 ? getTextTools_Nombre(s.nb_championnats, QStringLiteral("championnat"))
                                      : QStringLiteral("Aucun")) +
               QStringLiteral("\r\n") + dateTimeDisplay(s.date_heure_dernier_import_championnats);
    default:
        return {};
    }
}

// Relies on the import date alone, so the hint can give the date of an import whose cell shows
// only "Aucun". Other columns have no hint.
QString TFormStructures::cellHint(const rStructure &s, int column)
{
    switch (column) {
    case COL_DHDI_ELEVES:
        return s.date_heure_dernier_import_eleves.isNull()
                   ? QStringLiteral("Aucun import pour la liste des élèves de la structure !")
                   : QStringLiteral("Le dernier import de la liste des élèves a eu lieu le ") +
                         dateTimeDisplay(s.date_heure_dernier_import_eleves);
    case COL_DHDI_CHAMPIONNATS:
        return s.date_heure_dernier_import_championnats.isNull()
                   ? QStringLiteral("Aucun import pour la liste des championnats de la structure !")
                   : QStringLiteral("Le dernier import de la liste des championnats a eu lieu le ") +
                         dateTimeDisplay(s.date_heure_dernier_import_championnats);
    default:
        return {};
    }
}

// The import columns sort by count and ignore the date: 9 comes before 120. The address column
// joins street, code and town with spaces, so equal streets are separated by code, then by town.
// Unknown columns compare as equal.
int TFormStructures::compare(const rStructure &a, const rStructure &b, int column)
{
    const auto adresse = [](const rStructure &s) {
        return s.adresse + QLatin1Char(' ') + s.code_postal + QLatin1Char(' ') + s.ville;
    };
    switch (column) {
    case COL_NUMEC:
        return QString::compare(a.numec, b.numec);
    case COL_NOM:
        return compareTextOrder(a.nom, b.nom);
    case COL_ADRESSE:
        return compareTextOrder(adresse(a), adresse(b));
    case COL_DHDI_ELEVES:
        return CompareInt(a.nb_eleves, b.nb_eleves);
    case COL_DHDI_CHAMPIONNATS:
        return CompareInt(a.nb_championnats, b.nb_championnats);
    default:
        return 0;
    }
}

// Turns the stored resume value into a start page, one lower but never negative: 5 gives 4, while
// 1 and 0 both give 0.
int TFormStructures::resumeStartPage(const QString &sStructureNumec)
{
    // never the structure's link count: it holds the students of other runs
    return std::max(0, getImportElevesReprise(sStructureNumec) - 1);
}

// Rebuilds the tree from a newly created TStructures on each call. The old nodes are dropped, so
// earlier results of selected() are no longer valid. Multi-line mode is set for each node because
// name, address and count cells contain line breaks.
void TFormStructures::fillData()
{
    vstListe->Clear();
    TVirtualTreeSink<rStructure> sink(*vstListe, [this](PVirtualNode n) { vstListe->SetMultiLine(n, true); });
    auto structures = TBusinessClass::create<TStructures>();
    sink.beginUpdate();
    for (int i = 0; i < structures->list.count(); ++i)
        sink.addNode(structures->item(i)->data);
    sink.endUpdate();
}

void TFormStructures::refreshStructureInformations()
{
    lblAssociations->setText(QString::number(countAssociationBdd()) + QStringLiteral(" associations sportives"));
    lblEtablissements->setText(QString::number(countEtablissementBdd()) + QStringLiteral(" établissements"));
}

// Null when the tree has no focused node. Callers must test it, and must not keep the pointer
// across a refill.
const rStructure *TFormStructures::selected() const
{
    return haveFocusedNode(vstListe) ? structureOf(vstListe->FocusedNode()) : nullptr;
}

// Packs the arguments into a TParamThread and gives the import two callbacks into this window. The
// structure number is copied into param, so the import doesn't hold a reference to the caller's
// row.
bool TFormStructures::ImportEleves(const QString &sStructureNumec, const QString &sAssociations, bool bRefill,
                                   bool bShowEndMessage, bool bOnlyNewEleve, int nStartPage)
{
    TParamThread param;
    param.sStructureNumec = sStructureNumec;
    param.sAssociationNumec = sAssociations;
    param.nStartPage = nStartPage;
    param.bOnlyNewEleve = bOnlyNewEleve;
    TImportElevesWindow window;
    // Lets the import disable this window while it runs and enable it again afterwards.
    window.setEnabled = [this](bool enabled) { setEnabled(enabled); };
    // Left unset when the caller wants to refill by itself, as updateStructure() does.
    if (bRefill)
        window.refill = [this] { fillData(); };
    // The leading :: is required: inside the class, this member's own name hides the free
    // function.
    return ::ImportEleves(param, bShowEndMessage, window);
}

// The refill needs both a successful call and bRefill; a failed call leaves the list as it was.
void TFormStructures::ImportChampionnats(const QString &sStructureNumec, bool bRefill)
{
    if (dataModuleApiRest().sw_GetChampionnat_List(sStructureNumec) && bRefill)
        fillData();
}

// Asks only for the type NATIONAL, in upper or lower case; any other type is accepted without a
// question. Any answer but Yes stops the import.
bool TFormStructures::confirmNational(const rStructure &s)
{
    if (s.type_structure.compare(QStringLiteral("NATIONAL"), Qt::CaseInsensitive) != 0)
        return true;
    return MessageDlg(QStringLiteral("Il est déconseillé pour une structure de type NATIONAL de faire un import des "
                                     "élèves.\r\nPasser par la mise à jour des championnats.\r\nSouhaitez-vous quand "
                                     "même le faire ?"),
                      mtWarning, {mbYes, mbNo}) == mrYes;
}

void TFormStructures::updateStructures()
{
    if (!connected())
        return;
    // The list is reloaded only after a successful update, but the two counters below it are read
    // again in either case.
    if (dataModuleApiRest().sw_GetStructure_List())
        fillData();
    refreshStructureInformations();
}

void TFormStructures::importElevesStructure()
{
    if (!connected())
        return;
    const rStructure *s = selected();
    if (!s || !confirmNational(*s))
        return;
    // An empty association list and start page 0: no filter and no resumed position.
    ImportEleves(s->numec, QString(), true, true, false, 0);
}

// Chains the two imports, students first and then championships, with a single refill at the end
// instead of one after each.
void TFormStructures::updateStructure()
{
    if (!connected())
        return;
    const rStructure *s = selected();
    if (!s || !confirmNational(*s))
        return;
    // Copied because the number is needed again after the student import, when the row pointer
    // should no longer be relied on.
    const QString numec = s->numec;
    // The championships are fetched only if the student import returned true.
    if (ImportEleves(numec, QString(), false, true, false, 0))
        ImportChampionnats(numec, false);
    // Runs even after a failed import, so the list shows whatever was stored before it stopped.
    fillData();
}

void TFormStructures::reprendreImport()
{
    if (!connected())
        return;
    const rStructure *s = selected();
    if (!s)
        return;
    // Differs from a full import only in its start page, taken from the stored resume value. The
    // NATIONAL question is not asked again here.
    ImportEleves(s->numec, QString(), true, true, false, resumeStartPage(s->numec));
}

void TFormStructures::importElevesAssociations()
{
    if (!connected())
        return;
    const rStructure *s = selected();
    if (!s)
        return;
    // Taken before the association window opens, so that nothing done meanwhile can invalidate the
    // row.
    const QString numec = s->numec;
    QStringList associations;
    // Stops on a cancelled window and on an empty choice; joined, an empty choice would give the
    // same empty filter as a full import.
    if (!TFormAssociations::multiselect(associations) || associations.isEmpty())
        return;
    // The choices become one comma-separated string: "A1" and "B2" are sent as "A1,B2".
    ImportEleves(numec, associations.join(QLatin1Char(',')), true, true, false, 0);
}

void TFormStructures::importChampionnats()
{
    if (!connected())
        return;
    if (const rStructure *s = selected())
        ImportChampionnats(s->numec, true);
}

void TFormStructures::displayEleves()
{
    if (const rStructure *s = selected())
        TFormEleveListe::displayForStructure(s->numec);
}

void TFormStructures::displayChampionnats()
{
    const rStructure *s = selected();
    if (!s)
        return;
    // A true answer from the championships window also closes this one with mrOk; otherwise the
    // list stays open.
    if (TFormChampionnats::displayForStructure(s->numec, s->nom, s->ville))
        setModalResult(mrOk);
}

void TFormStructures::nodeDoubleClick(PVirtualNode node, int column, bool bShift)
{
    if (!node)
        return;
    // The handlers called below work on the focused row, so the clicked node must get the focus
    // first; otherwise they could act on another structure.
    vstListe->SetFocusedNode(node);
    // A plain double click shows the students, Shift imports them.
    if (column == COL_DHDI_ELEVES) {
        if (bShift)
            importElevesStructure();
        else
            displayEleves();
    } else if (column == COL_DHDI_CHAMPIONNATS) {
        if (bShift)
            importChampionnats();
        else
            displayChampionnats();
        // Reached after both the import and the display, so the counts and dates are reloaded
        // whichever was run.
        fillData();
    } else {
        // The columns without import data open the championships, with or without Shift.
        displayChampionnats();
    }
}

// The waiting box covers the loading only and is hidden before ShowModal(), which blocks until the
// window is closed.
void TFormStructures::display()
{
    auto form = createForm<TFormStructures>();
    waitBox().displayWaitingBox(QStringLiteral("Structures"),
                                QStringLiteral("Chargement des structures depuis la base de données locale"));
    form->fillData();
    form->refreshStructureInformations();
    waitBox().hideWaitingBox();
    form->ShowModal();
}
