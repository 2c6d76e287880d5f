/*
 * Shows a fixed list of jury entries in a two-column tree and lets the user edit the value column
 * in place. The values are loaded from the parameters of the current championship when the form is
 * created. Each edit first goes into the node's own record through the edit link, then
 * vstListeEdited stores it and opens the next row. Descendants supply the rows and the printing,
 * for which juryItems gives the content.
 */
#include "ui/fJuryBase.h"

#include "core/DataModSGBD.h"
#include "core/uDialogService.h"
#include "model/uChampionnatsParametres.h"
#include "platform/widgets/VirtualTrees.h"

#include <QPushButton>
#include <QVBoxLayout>

namespace {

constexpr int COL_JURY_VALEUR = 1;
constexpr int MAX_VALEUR = 250;

} // namespace

QString TJuryEditLink::getValue()
{
    const auto *r = TVirtualStringTree::GetNodeData<rJury>(FNode);
    return r ? r->valeur : QString();
}

void TJuryEditLink::setValue(const QString &s)
{
    // Only the node's record changes here; storing it is left to vstListeEdited.
    auto *r = TVirtualStringTree::GetNodeData<rJury>(FNode);
    if (!r)
        return;
    // Both %1 markers are filled by the single arg call. With 260 characters typed, the message
    // appears and the first 250 are kept.
    if (s.size() > MAX_VALEUR)
        ShowMessage(QStringLiteral("Une valeur du jury compte au plus %1 caractères : seuls les %1 premiers sont "
                                   "enregistrés.")
                        .arg(MAX_VALEUR));
    r->valeur = s.left(MAX_VALEUR);
}

TFormJuryBase::TFormJuryBase(std::vector<rJury> rows, QWidget *parent)
    : TFormListBaseTools(parent), FRows(std::move(rows))
{
    auto *layout = new QVBoxLayout(this);
    vstListe = new TVirtualStringTree(this);
    vstListe->AddColumn(QStringLiteral("Information"), 400);
    vstListe->AddColumn(QStringLiteral("Valeur"), 300);
    vstListe->SetDefaultNodeHeight(40);
    vstListe->OnGetText = [](TVirtualStringTree *, PVirtualNode node, int column) {
        const auto &r = *TVirtualStringTree::GetNodeData<rJury>(node);
        return column == COL_JURY_VALEUR ? r.valeur : r.description;
    };
    vstListe->OnEditing = [](TVirtualStringTree *, PVirtualNode, int column, bool &allowed) {
        allowed = column == COL_JURY_VALEUR;
    };
    // An empty pointer means no editor, so the description column stays read-only here as well as
    // in OnEditing.
    vstListe->OnCreateEditor = [this](TVirtualStringTree *, PVirtualNode, int column) -> IVTEditLinkPtr {
        if (column != COL_JURY_VALEUR)
            return {};
        auto link = std::make_shared<TJuryEditLink>();
        link->column = column;
        initEditLink(link.get());
        return link;
    };
    vstListe->OnEdited = [this](TVirtualStringTree *, PVirtualNode node, int column) { vstListeEdited(node, column); };
    vstListe->OnNodeClick = [this](TVirtualStringTree *, PVirtualNode node, int column) {
        if (column == COL_JURY_VALEUR)
            editNode(node, COL_JURY_VALEUR);
    };
    // A double click on either column opens the value, whereas a single click does so only on the
    // value itself.
    vstListe->OnNodeDblClick = [this](TVirtualStringTree *, PVirtualNode node, int) {
        editNode(node, COL_JURY_VALEUR);
    };
    layout->addWidget(vstListe, 1);
    cancelEditOnLeave(this, vstListe);
    btnPrint = new QPushButton(QStringLiteral("Imprimer..."), this);
    btnClose = new QPushButton(QStringLiteral("Fermer"), this);
    addButtonBar(layout, {btnPrint}, {btnClose});
    connect(btnPrint, &QPushButton::clicked, this, [this] { btnPrintClick(); });
    connect(btnClose, &QPushButton::clicked, this, [this] { setModalResult(mrCancel); });
    resize(800, 640);
}

void TFormJuryBase::FormCreate()
{
    // The base class must run first: it finds the list that editNode and editNextNode work on. It
    // can do so because the constructor has already created the tree.
    TFormListBaseTools::FormCreate();
    fillData();
}

void TFormJuryBase::fillData()
{
    vstListe->BeginUpdate();
    vstListe->Clear();
    // Each row is copied on purpose: FRows stays the template of labels and keys, while the values
    // live in the nodes. Calling this again rereads the stored values.
    for (rJury r : FRows) {
        r.valeur = getCurrentChampionnatParametre(r.key, QString());
        vstListe->AddChild(nullptr, std::move(r));
    }
    vstListe->EndUpdate();
}

void TFormJuryBase::vstListeEdited(PVirtualNode node, int column)
{
    const auto *r = TVirtualStringTree::GetNodeData<rJury>(node);
    if (!r)
        return;
    try {
        setCurrentChampionnatParametre(r->key, r->valeur);
    } catch (const std::exception &e) {
        // After a failed store the editor does not move on; the node still holds the typed value
        // though it was not saved.
        showSqlError(QStringLiteral("Jury"), e);
        return;
    }
    editNextNode(node, column);
}

// Reads the nodes and not FRows, since edits never reach FRows.
QStringList TFormJuryBase::juryItems() const
{
    QStringList items;
    for (PVirtualNode n = vstListe->GetFirst(); n; n = vstListe->GetNext(n)) {
        const auto &r = *TVirtualStringTree::GetNodeData<rJury>(n);
        if (!r.valeur.isEmpty())
            items << r.description + QLatin1Char('=') + r.valeur;
    }
    return items;
}
