/*
 * Shows the application's log entries in a sortable three-column list. display() creates the
 * window, fill() copies the entries into the list nodes, and the list then calls cellText() and
 * compareLogs() to draw and sort them. Both work on the rLog copies, so sorting does not read the
 * database again.
 */
#include "ui/fDisplayLogs.h"

#include "core/DataModSGBD.h"
#include "core/aLogs.h"
#include "core/uDateTools.h"
#include "core/uDialogService.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

TFormListBaseTools1::TFormListBaseTools1(QWidget *parent) : TFormListBaseTools(parent)
{
    setWindowTitle(QStringLiteral("<APP_NAME> - Affichage des logs de l'application"));
    auto *layout = new QVBoxLayout(this);
    vstListe = new TVirtualStringTree(this);
    vstListe->AddColumn(QStringLiteral("Date"), 150);
    vstListe->AddColumn(QStringLiteral("Type"), 80);
    vstListe->AddColumn(QStringLiteral("Description"), 600);
    vstListe->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    vstListe->SetHeaderClickSorts(true);
    vstListe->OnGetText = [](TVirtualStringTree *, PVirtualNode node, int column) {
        return cellText(*TVirtualStringTree::GetNodeData<rLog>(node), column);
    };
    vstListe->OnCompareNodes = [](TVirtualStringTree *, PVirtualNode a, PVirtualNode b, int column) {
        return compareLogs(*TVirtualStringTree::GetNodeData<rLog>(a), *TVirtualStringTree::GetNodeData<rLog>(b),
                           column);
    };
    layout->addWidget(vstListe, 1);
    btnClose = addCloseButton(layout, mrOk);
}

QString TFormListBaseTools1::cellText(const rLog &log, int column)
{
    // Columns are numbered in the order they were added in the constructor; changing that order
    // means changing this switch and the one in compareLogs(). An unknown column gives an empty
    // text.
    switch (column) {
    case 0:
        return dateTimeDisplay(log.date_heure);
    case 1:
        return QStringLiteral("Normal");
    case 2:
        return log.description;
    default:
        return {};
    }
}

int TFormListBaseTools1::compareLogs(const rLog &a, const rLog &b, int column)
{
    switch (column) {
    case 0:
        return CompareDate(a.date_heure, b.date_heure);
    case 1:
        return CompareInt(a.kind, b.kind);
    case 2:
        // Case is ignored, so "Erreur" and "erreur" count as equal, unlike a plain QString
        // comparison.
        return QString::compare(a.description, b.description, Qt::CaseInsensitive);
    default:
        return 0;
    }
}

void TFormListBaseTools1::fill()
{
    vstListe->BeginUpdate();
    vstListe->Clear();
    try {
        // Entries are added in the order getLogs() returns them. If that call throws, the list has
        // already been cleared and stays empty.
        for (const recLogLine &line : getLogs()) {
            rLog log;
            log.date_heure = line.date_heure;
            log.description = line.description;
            vstListe->AddChild(nullptr, log);
        }
    } catch (const std::exception &e) {
        showSqlError(QStringLiteral("TFormListBaseTools1.fill"), e);
    }
    // Placed after the catch so that it also runs when reading fails; otherwise the list would
    // stay in its update state.
    vstListe->EndUpdate();
}

void TFormListBaseTools1::display()
{
    auto form = createForm<TFormListBaseTools1>();
    form->fill();
    form->ShowModal();
}
