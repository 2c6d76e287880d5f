/*
 * Lists the recorded acceptances of the terms of use, one row per record, with sorting and a text
 * filter. FillData fills the tree, whose callbacks then read each row's record through cellText
 * for display and compareCgu for sorting. The filter only hides rows, so emptying it brings them
 * back without another database read. A button opens the terms window for reading.
 */
#include "ui/fCGUContent.h"

#include "core/DataModSGBD.h"
#include "core/uDateTools.h"
#include "core/uDebugLog.h"
#include "core/uDialogService.h"
#include "core/uTools.h"
#include "model/uCGU.h"
#include "platform/TextOrder.h"
#include "ui/fCGU.h"

#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// The time stamp as sortable digits; a text that is no time stamp sorts as written.
QString sortableStamp(const QString &stamp)
{
    // A day-first date compared as text would put 02/01/2024 before 31/12/2023, hence the
    // year-first form. An unreadable stamp is logged and compared as it stands, so one such row
    // does not stop the sort.
    try {
        return DDMMYYYYHHmmssToYYYYMMDDHHmmss(stamp);
    } catch (const std::exception &e) {
        logIgnoredError(QStringLiteral("sortableStamp"), QStringLiteral("horodatage illisible, trié tel qu'écrit"), e);
        return stamp;
    }
}

} // namespace

TFormCGUContent::TFormCGUContent(QWidget *parent) : TFormBaseNoResize(parent)
{
    setWindowTitle(QStringLiteral("<APP_NAME> - Liste des validation des CGU"));
    auto *layout = new QVBoxLayout(this);
    EditFilter = new QLineEdit(this);
    EditFilter->setPlaceholderText(QStringLiteral("Filtrer les données"));
    layout->addWidget(EditFilter);
    vstListe = new TVirtualStringTree(this);
    vstListe->AddColumn(QStringLiteral("Date de validation"), 257);
    vstListe->AddColumn(QStringLiteral("Version"), 150);
    vstListe->AddColumn(QStringLiteral("Utilisateur"), 200);
    vstListe->SetHeaderClickSorts(true);
    vstListe->setSelectionBehavior(QAbstractItemView::SelectRows);
    vstListe->OnAfterItemErase = &TFormBase::vstListeAfterItemErase;
    // The callbacks read the node data as rCguUtilisateur, the type FillData stores in the rows;
    // the two must change together.
    vstListe->OnGetText = [](TVirtualStringTree *, PVirtualNode node, int column) {
        return cellText(*TVirtualStringTree::GetNodeData<rCguUtilisateur>(node), column);
    };
    vstListe->OnCompareNodes = [](TVirtualStringTree *, PVirtualNode a, PVirtualNode b, int column) {
        return compareCgu(*TVirtualStringTree::GetNodeData<rCguUtilisateur>(a),
                          *TVirtualStringTree::GetNodeData<rCguUtilisateur>(b), column);
    };
    layout->addWidget(vstListe, 1);
    btnDisplayCGU = new QPushButton(QStringLiteral("Voir les CGU..."), this);
    btnAccept = new QPushButton(QStringLiteral("Fermer"), this);
    auto *buttons = new QHBoxLayout;
    buttons->addWidget(btnDisplayCGU);
    buttons->addStretch();
    buttons->addWidget(btnAccept);
    layout->addLayout(buttons);
    resize(660, 420);

    connect(EditFilter, &QLineEdit::textChanged, this, [this] { EditFilterChange(); });
    connect(btnDisplayCGU, &QPushButton::clicked, this, [this] { btnDisplayCGUClick(); });
    connect(btnAccept, &QPushButton::clicked, this, [this] { setModalResult(mrOk); });
}

void TFormCGUContent::display()
{
    auto form = createForm<TFormCGUContent>();
    form->FillData();
    form->ShowModal();
}

void TFormCGUContent::FillData()
{
    vstListe->BeginUpdate();
    vstListe->Clear();
    // Caught here so that EndUpdate below still runs after a database error and pairs with
    // BeginUpdate.
    try {
        const auto list = TBusinessClass::create<TCguUtilisateurList>();
        for (int i = 0; i < list->list.count(); ++i)
            vstListe->AddChild(nullptr, list->item(i)->data);
    } catch (const std::exception &e) {
        showSqlError(QStringLiteral("TFormCGUContent.FillData"), e);
    }
    vstListe->EndUpdate();
}

QString TFormCGUContent::cellText(const rCguUtilisateur &r, int column)
{
    switch (column) {
    case 0:
        return r.date_validation;
    case 1:
        return r.version;
    case 2:
        return r.utilisateur;
    default:
        return {};
    }
}

int TFormCGUContent::compareCgu(const rCguUtilisateur &a, const rCguUtilisateur &b, int column)
{
    // User names go through compareTextOrder, stamps and versions through a plain comparison of
    // their characters; an unknown column makes the rows equal.
    switch (column) {
    case 0:
        return QString::compare(sortableStamp(a.date_validation), sortableStamp(b.date_validation));
    case 1:
        return QString::compare(a.version, b.version);
    case 2:
        return compareTextOrder(a.utilisateur, b.utilisateur);
    default:
        return 0;
    }
}

void TFormCGUContent::EditFilterChange()
{
    // One or two characters leave the rows as they are: after filtering on "dup", deleting a
    // letter keeps the rows found for "dup", and emptying the field shows all of them.
    const int length = int(EditFilter->text().trimmed().size());
    if (length == 1 || length == 2)
        return;
    FilterRecords();
}

void TFormCGUContent::FilterRecords()
{
    const QString search = SupprimeAccents(EditFilter->text());
    // A search made of blanks counts as no filter.
    const bool all = search.trimmed().isEmpty();
    vstListe->BeginUpdate();
    for (PVirtualNode node = vstListe->GetFirst(); node; node = vstListe->GetNext(node)) {
        const rCguUtilisateur &r = *TVirtualStringTree::GetNodeData<rCguUtilisateur>(node);
        // A match in one of the three columns is enough to keep the row visible.
        vstListe->SetVisible(node, all || filterRecordsContainsText(r.utilisateur, search) ||
                                       filterRecordsContainsText(r.version, search) ||
                                       filterRecordsContainsText(r.date_validation, search));
    }
    vstListe->EndUpdate();
}

void TFormCGUContent::btnDisplayCGUClick()
{
    // The selected row is not looked at: the page shown is the one cguPageUrl finds, whatever
    // version the row names. The modal result is ignored and nothing is recorded.
    auto form = createForm<TFormCGU>();
    form->setReadOnly();
    form->ShowModal();
}
