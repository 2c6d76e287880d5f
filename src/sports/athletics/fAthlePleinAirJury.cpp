/*
 * Lets the user fill in the jury roles of the current championship in a modal form with four tabs,
 * each holding a two-column tree of label and value. The sections supplied by the rules give the
 * page titles and the keys, and one map of stored values fills all the trees. Each finished edit
 * is written straight away under the same structure, championship and reference date used for
 * reading, so closing the form has nothing left to save.
 */
#include "sports/athletics/fAthlePleinAirJury.h"

#include "core/uDialogService.h"
#include "sports/athletics/dmPrintAthlePleinAir.h"
#include "sports/athletics/rules/rgAthlePleinAirJury.h"
#include "ui/fListBaseTools.h"
#include "ui/uJuryTools.h"

#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

namespace {

// Follows the order of the AddColumn calls in newListe: 0 is the label, 1 the value, the one
// column that can be edited.
constexpr int COL_VALEUR = 1;

} // namespace

TFormAthlePleinAirJury::TFormAthlePleinAirJury(QWidget *parent) : TFormBase(parent)
{
    setWindowTitle(QStringLiteral("<APP_NAME> - Saisie du jury du championnat d'athlétisme"));
    auto *layout = new QVBoxLayout(this);
    PageControlMain = new QTabWidget(this);
    // At least four sections are needed here, and their order matters: fillData pairs tree and
    // section by index again, so a swap in one place alone would put roles under the wrong tab
    // title.
    const auto &sections = athlePleinAirJurySections();
    vstListeGeneral = newListe(sections.at(0).page);
    vstListeCourses = newListe(sections.at(1).page);
    vstListeConcours = newListe(sections.at(2).page);
    vstListeResponsables = newListe(sections.at(3).page);
    layout->addWidget(PageControlMain, 1);
    btnPrint = new QPushButton(QStringLiteral("Imprimer..."), this);
    Button1 = new QPushButton(QStringLiteral("Fermer"), this);
    addButtonBar(layout, {btnPrint}, {Button1});
    connect(btnPrint, &QPushButton::clicked, this, [this] { btnPrintClick(); });
    connect(Button1, &QPushButton::clicked, this, [this] { setModalResult(mrCancel); });
    for (TVirtualStringTree *t : {vstListeGeneral, vstListeCourses, vstListeConcours, vstListeResponsables})
        TFormListBaseTools::cancelEditOnLeave(this, t);
    resize(820, 640);
}

// Adds the tab as well as building the tree, so the order of the calls in the constructor is the
// order of the tabs.
TVirtualStringTree *TFormAthlePleinAirJury::newListe(const QString &page)
{
    auto *tree = new TVirtualStringTree(PageControlMain);
    tree->AddColumn(QStringLiteral("Information"), 360);
    tree->AddColumn(QStringLiteral("Valeur"), 420);
    tree->OnGetText = [](TVirtualStringTree *, PVirtualNode node, int column) {
        const auto &r = *TVirtualStringTree::GetNodeData<rJury>(node);
        return column == COL_VALEUR ? r.value : r.libelle;
    };
    tree->OnAfterItemErase = [](TVirtualStringTree *t, QPainter &p, PVirtualNode node, const QRect &r) {
        vstListeAfterItemErase(t, p, node, r);
    };
    tree->OnEditing = [](TVirtualStringTree *, PVirtualNode, int column, bool &allowed) {
        allowed = column == COL_VALEUR;
    };
    tree->OnCreateEditor = [this](TVirtualStringTree *, PVirtualNode, int column) -> IVTEditLinkPtr {
        if (column != COL_VALEUR)
            return {};
        auto link = std::make_shared<TInputJuryValueEditLink>();
        initEditLink(link.get());
        return link;
    };
    tree->OnEdited = [this](TVirtualStringTree *t, PVirtualNode node, int column) { vstListeEdited(t, node, column); };
    // A double click on the label also opens the editor, because the value column is passed
    // whatever column was hit.
    tree->OnNodeDblClick = [this](TVirtualStringTree *t, PVirtualNode node, int) {
        editFirstListNode(t, node, COL_VALEUR);
    };
    PageControlMain->addTab(tree, page);
    return tree;
}

void TFormAthlePleinAirJury::FormCreate()
{
    TFormBase::FormCreate();
    fillData();
    PageControlMain->setCurrentIndex(0);
}

void TFormAthlePleinAirJury::fillData()
{
    // Read once for all four pages. A key with no stored value gives an empty string from
    // QHash::value, so its row still appears and can be filled in.
    const QHash<QString, QString> values =
        getChampionnatJuryParametres(getCurrentStructure(), getCurrentChampionat(), athlePleinAirJuryDateReference());
    TVirtualStringTree *const trees[] = {vstListeGeneral, vstListeCourses, vstListeConcours, vstListeResponsables};
    const auto &sections = athlePleinAirJurySections();
    for (int i = 0; i < sections.size(); ++i) {
        TVirtualStringTree *tree = trees[i];
        tree->BeginUpdate();
        tree->Clear();
        for (const TAthlePleinAirJuryLigne &l : athlePleinAirJuryLignes(sections.at(i)))
            tree->AddChild(nullptr, rJury{l.key, athlePleinAirJuryKeyToStr(l.key), values.value(l.key)});
        tree->EndUpdate();
    }
}

// Takes the new text from the row's own data, not from the editor. When the row has no data or the
// store returns false, it stops there and the next row is not opened.
void TFormAthlePleinAirJury::vstListeEdited(TVirtualStringTree *tree, PVirtualNode node, int column)
{
    const auto *r = TVirtualStringTree::GetNodeData<rJury>(node);
    if (!r || !setAthlePleinAirJuryParametre(getCurrentStructure(), getCurrentChampionat(), r->key, r->value,
                                             athlePleinAirJuryDateReference()))
        return;
    editNextListeNode(tree, node, column);
}

void TFormAthlePleinAirJury::btnPrintClick()
{
    // Kept disabled while printJury runs, so that a second click cannot start another print.
    btnPrint->setEnabled(false);
    DataModulePrintAthlePleinAir().printJury();
    btnPrint->setEnabled(true);
}

void TFormAthlePleinAirJury::display()
{
    auto form = createForm<TFormAthlePleinAirJury>();
    form->ShowModal();
}
