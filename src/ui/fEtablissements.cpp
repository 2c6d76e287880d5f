/*
 * Lists the schools with their number of students, filters them as text is typed, and serves two
 * uses. display only shows them, and a double click opens the students of the school; select turns
 * on the choice button, and the same double click then chooses the school. The tree nodes carry
 * rEtablissement records, from which cell texts, sorting, filtering and both actions read. A
 * choice travels through selection and the modal result: selection counts only when the window
 * closes with mrOk.
 */
#include "ui/fEtablissements.h"

#include "core/uConstantes.h"
#include "core/uDialogService.h"
#include "platform/TextOrder.h"
#include "ui/fEleveListe.h"
#include "ui/uVirtualTreeSink.h"

#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QVBoxLayout>

TFormEtablissements::TFormEtablissements(QWidget *parent) : TFormListBaseTools(parent)
{
    setWindowTitle(QStringLiteral("<APP_NAME> - Liste des établissements"));
    auto *layout = new QVBoxLayout(this);
    EditFilter = new QLineEdit(this);
    EditFilter->setPlaceholderText(QStringLiteral("Filtrer les données"));
    EditFilter->setClearButtonEnabled(true);
    layout->addWidget(EditFilter);
    vstListe = new TVirtualStringTree(this);
    // The order of these headers fixes the column numbers that cellText and compare switch on, and
    // the place of each width in AutoResizeVstListeColumnsRatios; a column moved here must move in
    // all of them. fromUtf8 is needed for the accent in the last header.
    for (const char *header : {"Numec", "Etablissement", "Ville", "Code RNE", "Elèves"})
        vstListe->AddColumn(QString::fromUtf8(header), 100);
    vstListe->SetColumnAlignment(4, Qt::AlignCenter);
    vstListe->SetDefaultNodeHeight(50);
    vstListe->SetHeaderClickSorts(true);
    vstListe->OnGetText = [](TVirtualStringTree *, PVirtualNode node, int column) {
        return cellText(*TVirtualStringTree::GetNodeData<rEtablissement>(node), column);
    };
    vstListe->OnCompareNodes = [](TVirtualStringTree *, PVirtualNode a, PVirtualNode b, int column) {
        return compare(*TVirtualStringTree::GetNodeData<rEtablissement>(a),
                       *TVirtualStringTree::GetNodeData<rEtablissement>(b), column);
    };
    vstListe->OnNodeDblClick = [this](TVirtualStringTree *, PVirtualNode, int) {
        if (btnSelectionner->isVisibleTo(this))
            btnSelectionnerClick();
        else
            VoirListeElevesClick();
    };
    // customContextMenuRequested is emitted only under this policy; without it a right click would
    // not open PopupMenu.
    vstListe->setContextMenuPolicy(Qt::CustomContextMenu);
    layout->addWidget(vstListe, 1);

    PopupMenu = new QMenu(this);
    MnuVoirListeEleves = PopupMenu->addAction(QStringLiteral("Voir la liste des élèves..."));
    connect(MnuVoirListeEleves, &QAction::triggered, this, [this] { VoirListeElevesClick(); });
    connect(vstListe, &QWidget::customContextMenuRequested, this,
            [this](const QPoint &pos) { PopupMenu->popup(vstListe->viewport()->mapToGlobal(pos)); });

    btnFermer = new QPushButton(QStringLiteral("Fermer"), this);
    btnActions = new QPushButton(QStringLiteral("Actions disponibles"), this);
    // The button carries its menu as a property, stored as a QObject pointer; the click handler
    // passes on only the button.
    btnActions->setProperty("DropDownMenu", QVariant::fromValue<QObject *>(PopupMenu));
    btnSelectionner = new QPushButton(QStringLiteral("Sélectionner l'établissement"), this);
    addButtonBar(layout, {btnFermer, btnActions}, {btnSelectionner});
    connect(btnFermer, &QPushButton::clicked, this, [this] { setModalResult(mrCancel); });
    connect(btnActions, &QPushButton::clicked, this, [this] { showPopupMenuActionOnButton(btnActions); });
    connect(btnSelectionner, &QPushButton::clicked, this, [this] { btnSelectionnerClick(); });
    connect(EditFilter, &QLineEdit::textChanged, this, [this] { EditFilterChange(); });
    selection.numec = EMPTY_VALUE;
    setSelectMode(false);
}

QString TFormEtablissements::elevesText(int nbEleves)
{
    // 0 and below give "Aucun élève", 1 gives the singular "1 élève", and 12 gives "12 élèves".
    if (nbEleves <= 0)
        return QStringLiteral("Aucun élève");
    if (nbEleves == 1)
        return QStringLiteral("1 élève");
    return QString::number(nbEleves) + QStringLiteral(" élèves");
}

QString TFormEtablissements::cellText(const rEtablissement &e, int column)
{
    switch (column) {
    case 0:
        return e.numec;
    case 1:
        return e.nom;
    case 2:
        return e.ville;
    case 3:
        return e.code_rne;
    case 4:
        return elevesText(e.nb_eleves);
    default:
        return {};
    }
}

int TFormEtablissements::compare(const rEtablissement &a, const rEtablissement &b, int column)
{
    // Names and towns use compareTextOrder, the two codes plain QString order, which is
    // case-sensitive and goes by character code. The last column compares the counts, not the
    // shown texts: 9 comes before 10, though "10 élèves" precedes "9 élèves" as text. An unknown
    // column makes all rows equal.
    switch (column) {
    case 0:
        return QString::compare(a.numec, b.numec);
    case 1:
        return compareTextOrder(a.nom, b.nom);
    case 2:
        return compareTextOrder(a.ville, b.ville);
    case 3:
        return QString::compare(a.code_rne, b.code_rne);
    case 4:
        return CompareInt(a.nb_eleves, b.nb_eleves);
    default:
        return 0;
    }
}

void TFormEtablissements::setSelectMode(bool b)
{
    bSelectMode = b;
    btnSelectionner->setVisible(b);
}

void TFormEtablissements::fill()
{
    vstListe->Clear();
    TVirtualTreeSink<rEtablissement> sink(*vstListe, [this](PVirtualNode n) { vstListe->SetMultiLine(n, true); });
    auto etablissements = TBusinessClass::create<TEtablissements>();
    sink.beginUpdate();
    for (int i = 0; i < etablissements->list.count(); ++i)
        sink.addNode(etablissements->item(i)->data);
    sink.endUpdate();
}

void TFormEtablissements::EditFilterChange()
{
    // The filter is given four texts of a school. The student count is not among them, so typing
    // 12 can match a numec or a code but not a school because it has 12 students.
    filterListe(vstListe, EditFilter->text(), [](PVirtualNode node) {
        const rEtablissement *e = TVirtualStringTree::GetNodeData<rEtablissement>(node);
        return QStringList{e->numec, e->nom, e->ville, e->code_rne};
    });
}

void TFormEtablissements::btnSelectionnerClick()
{
    if (!haveFocusedNode(vstListe))
        return;
    const rEtablissement *e = TVirtualStringTree::GetNodeData<rEtablissement>(vstListe->FocusedNode());
    // The values are copied before the window closes, since select reads selection once ShowModal
    // has returned.
    selection.numec = e->numec;
    selection.value = e->nom;
    setModalResult(mrOk);
}

void TFormEtablissements::VoirListeElevesClick()
{
    if (!haveFocusedNode(vstListe))
        return;
    const rEtablissement *e = TVirtualStringTree::GetNodeData<rEtablissement>(vstListe->FocusedNode());
    TFormEleveListe::displayForEtablissement(e->numec, e->nom + QStringLiteral(" - ") + e->ville);
}

void TFormEtablissements::display()
{
    auto form = createForm<TFormEtablissements>();
    form->fill();
    form->ShowModal();
}

rNumecValue TFormEtablissements::select()
{
    auto form = createForm<TFormEtablissements>();
    form->setSelectMode(true);
    form->fill();
    // Any result but OK gives a new value with EMPTY_VALUE as its numec, so the caller can test
    // the numec alone.
    if (form->ShowModal() != mrOk) {
        rNumecValue none;
        none.numec = EMPTY_VALUE;
        return none;
    }
    return form->selection;
}
