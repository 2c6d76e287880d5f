/*
 * Lists the categories in one window with three modes: showing them, choosing one, or marking
 * those of a student. The static calls create the window, set the mode where it is not plain
 * display, fill the tree and, after the modal run, read the outcome: selection for a choice, the
 * marks for a student. Marks live in the tree's rows, so fill, which creates the rows unmarked,
 * has to run before markCategories.
 */
#include "ui/fCategories.h"

#include "core/uConstantes.h"
#include "core/uDialogService.h"
#include "core/uTools.h"
#include "ui/fListBaseTools.h"

#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// The colour of marked rows (red 0, green 127, blue 14).
const QColor kMarkedColor(0, 127, 14);

} // namespace

TFormCategories::TFormCategories(QWidget *parent) : TFormBaseNoResize(parent)
{
    setWindowTitle(QStringLiteral("<APP_NAME> - Liste des catégories"));
    auto *layout = new QVBoxLayout(this);
    vstListe = new TVirtualStringTree(this);
    vstListe->AddColumn(QStringLiteral("Catégorie"), 400);
    vstListe->SetDefaultNodeHeight(50);
    vstListe->OnAfterItemErase = &TFormBase::vstListeAfterItemErase;
    vstListe->OnGetText = [](TVirtualStringTree *, PVirtualNode node, int) {
        return TVirtualStringTree::GetNodeData<rCategorieNode>(node)->categorie.libelle_long;
    };
    vstListe->OnPaintText = [](TVirtualStringTree *, QPainter &painter, PVirtualNode node, int) {
        if (TVirtualStringTree::GetNodeData<rCategorieNode>(node)->marked)
            TFormListBaseTools::fontCellWithColorAndStyle(painter, kMarkedColor, fsBold);
    };
    // In update mode a double click toggles the row's mark. Otherwise it acts as the select
    // button, and only where setMode shows that button, so plain display ignores it.
    vstListe->OnNodeDblClick = [this](TVirtualStringTree *, PVirtualNode node, int column) {
        if (mode == mc_Update) {
            if (column == 0 && node)
                toggleMark(node);
        } else if (btnSelectionner->isVisibleTo(this)) {
            btnSelectionnerClick();
        }
    };
    layout->addWidget(vstListe, 1);
    btnFermer = new QPushButton(QStringLiteral("Fermer"), this);
    btnSelectionner = new QPushButton(QStringLiteral("Sélectionner la catégorie"), this);
    addButtonBar(layout, {btnFermer}, {btnSelectionner});
    // The mode is read at the click, not when connecting: closing counts as OK in update mode,
    // where the marks are the result, and as cancel in the others.
    connect(btnFermer, &QPushButton::clicked, this,
            [this] { setModalResult(mode == mc_Update ? int(mrOk) : int(mrCancel)); });
    connect(btnSelectionner, &QPushButton::clicked, this, [this] { btnSelectionnerClick(); });
    selection.id = EMPTY_INT_ID;
    setMode(mc_Display);
    resize(450, 500);
}

void TFormCategories::setMode(eMode m)
{
    mode = m;
    btnSelectionner->setVisible(m == mc_Select);
}

void TFormCategories::fill()
{
    vstListe->BeginUpdate();
    vstListe->Clear();
    auto categories = TBusinessClass::create<TCategories>();
    for (int i = 0; i < categories->list.count(); ++i) {
        rCategorieNode n;
        n.categorie = categories->item(i)->data;
        vstListe->AddChild(nullptr, n);
    }
    vstListe->EndUpdate();
}

void TFormCategories::markCategories(const rEleveCategories &categories)
{
    for (PVirtualNode node = vstListe->GetFirst(); node; node = vstListe->GetNext(node)) {
        auto *n = TVirtualStringTree::GetNodeData<rCategorieNode>(node);
        const auto holds = [&](const std::array<rCategorie, ELEVE_CATEGORIES_SLOTS> &slotArray) {
            // Id 0 stands for an unused slot of the fixed-size array and must not match a row.
            return std::any_of(slotArray.begin(), slotArray.end(),
                               [&](const rCategorie &c) { return c.id != 0 && c.id == n->categorie.id; });
        };
        // Assigned for each row, so marks from an earlier call are cleared too. Being in one of
        // the two arrays is enough for a mark.
        n->marked = holds(categories.defaults) || holds(categories.sports);
    }
    vstListe->Invalidate();
}

void TFormCategories::toggleMark(PVirtualNode node)
{
    auto *n = TVirtualStringTree::GetNodeData<rCategorieNode>(node);
    if (!n)
        return;
    // The limit is checked only when a mark is added; taking one off works at any count.
    if (!n->marked) {
        int count = 0;
        for (PVirtualNode p = vstListe->GetFirst(); p; p = vstListe->GetNext(p))
            count += TVirtualStringTree::GetNodeData<rCategorieNode>(p)->marked ? 1 : 0;
        if (count >= ELEVE_CATEGORIES_MAX) {
            MessageDlg(QStringLiteral("Un élève ne peut pas avoir plus de %1 catégories !").arg(ELEVE_CATEGORIES_MAX),
                       mtWarning, {mbOK});
            return;
        }
    }
    n->marked = !n->marked;
    vstListe->InvalidateNode(node);
}

rEleveCategories TFormCategories::markedCategories() const
{
    rEleveCategories result;
    // Flagged as loaded, so passing the result back to update does not read the student again.
    result.loaded = true;
    size_t slot = 0;
    // Slots fill from 0 without gaps: with rows A, B and C and marks on A and C, slot 0 gets A and
    // slot 1 gets C. The loop also ends when the slots are full, which keeps the index in range.
    for (PVirtualNode node = vstListe->GetFirst(); node && slot < result.defaults.size();
         node = vstListe->GetNext(node)) {
        const rCategorieNode *n = TVirtualStringTree::GetNodeData<rCategorieNode>(node);
        if (!n->marked)
            continue;
        rCategorie c;
        c.id = n->categorie.id;
        c.libelle = n->categorie.libelle;
        c.libelle_long = n->categorie.libelle_long;
        result.defaults[slot] = c;
        result.sports[slot] = c;
        ++slot;
    }
    return result;
}

void TFormCategories::btnSelectionnerClick()
{
    // Without a focused row the window stays open.
    if (!haveFocusedNode(vstListe))
        return;
    const rCategorie &c = TVirtualStringTree::GetNodeData<rCategorieNode>(vstListe->FocusedNode())->categorie;
    // Stored before the modal result is set, since select reads it once the window has closed.
    selection.id = c.id;
    selection.value = c.libelle + QStringLiteral(" - ") + c.libelle_long;
    setModalResult(mrOk);
}

void TFormCategories::display()
{
    auto form = createForm<TFormCategories>();
    form->fill();
    form->ShowModal();
}

rIdValue TFormCategories::select()
{
    auto form = createForm<TFormCategories>();
    form->setMode(mc_Select);
    form->fill();
    if (form->ShowModal() != mrOk) {
        rIdValue none;
        none.id = EMPTY_INT_ID;
        return none;
    }
    return form->selection;
}

rEleveCategories TFormCategories::update(const QString &sEleveNumec, const rEleveCategories &categories)
{
    // A working copy, as loading may fill it. When the window is cancelled this copy is returned,
    // with whatever was loaded.
    rEleveCategories given = categories;
    if (!given.loaded && !isEmptyValue(sEleveNumec)) {
        try {
            loadEleveCategories(sEleveNumec, given);
        } catch (const EEleveCategories &e) {
            // The window still opens after this message, marked from what the copy holds.
            MessageDlg(e.message(), mtWarning, {mbOK});
        }
    }
    auto form = createForm<TFormCategories>();
    form->setMode(mc_Update);
    form->fill();
    form->markCategories(given);
    if (form->ShowModal() != mrOk)
        return given;
    return form->markedCategories();
}
