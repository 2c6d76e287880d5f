/*
 * Lists the database tables with their record counts and launches maintenance on them. display()
 * builds the window, fills the list, runs it modally and then removes the tool files. The list
 * nodes hold rDatabase values, which the text, sort and double-click callbacks read back. The
 * GStat and GFix handlers run a tool, turn its result into lines through toolLines() and pass them
 * to the feedback viewer. Emptying goes through a confirmation and a backup before anything is
 * deleted, then resets the session state that depended on the old content.
 */
#include "ui/fDatabase.h"

#include "core/DataModSGBD.h"
#include "core/aDatabaseTools.h"
#include "core/aLogs.h"
#include "core/aParametres.h"
#include "core/aPurgeDatabase.h"
#include "core/uCheckDatabase.h"
#include "core/uConstantes.h"
#include "core/uDialogService.h"
#include "core/uGFix.h"
#include "core/uSession.h"
#include "core/uTools.h"
#include "model/uChampionnats.h"
#include "ui/fExecQuery.h"
#include "ui/fMain.h"
#include "ui/uSessionControls.h"
#include "ui/uShellWindows.h"

#include <QEvent>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// Gives a horizontal line of 59 copies of c, used to frame a table's columns in the debug log.
QString rule(QChar c)
{
    return QString(59, c);
}

// The tool's output as feedback lines, with what was run and how it ended.
QStringList toolLines(const QString &command, const TToolRun &run)
{
    QStringList lines{command, QString()};
    lines << run.output.split(QLatin1Char('\n'));
    // Blank lines at the end go, so exactly one blank line precedes the closing status. With empty
    // output, split() still gives one empty string: the list is command, "", "" and shrinks to the
    // command alone, then gets "" and "Terminé.".
    while (!lines.isEmpty() && lines.last().trimmed().isEmpty())
        lines.removeLast();
    lines << QString() << (run.error.isEmpty() ? QStringLiteral("Terminé.") : run.error);
    return lines;
}

} // namespace

TFormDatabase::TFormDatabase(QWidget *parent) : TFormListBaseTools(parent)
{
    setWindowTitle(QStringLiteral("<APP_NAME> - Contenu de la base de données"));
    auto *layout = new QVBoxLayout(this);
    PanelPath = new QFrame(this);
    auto *top = new QHBoxLayout(PanelPath);
    LabelDataPath = new QLabel(PanelPath);
    LabelDataPath->setAlignment(Qt::AlignCenter);
    // Plain text keeps the path from being interpreted as rich text.
    LabelDataPath->setTextFormat(Qt::PlainText);
    // QLabel has no double-click signal, so the event is caught in eventFilter().
    LabelDataPath->installEventFilter(this);
    top->addWidget(LabelDataPath);
    layout->addWidget(PanelPath);

    vstListe = new TVirtualStringTree(this);
    vstListe->AddColumn(QStringLiteral("Table"), 300);
    vstListe->AddColumn(QStringLiteral("Enregistrements"), 200, Qt::AlignRight);
    vstListe->SetHeaderClickSorts(true);
    // The count is formatted here only for display: 12 shows as "12 records" while the node keeps
    // the integer for sorting. A column other than 0 and 1 gives an empty text.
    vstListe->OnGetText = [](TVirtualStringTree *, PVirtualNode node, int column) {
        const rDatabase &d = *TVirtualStringTree::GetNodeData<rDatabase>(node);
        return column == 0 ? d.table
                           : (column == 1 ? QString::number(d.records) + QStringLiteral(" records") : QString());
    };
    vstListe->OnCompareNodes = [](TVirtualStringTree *, PVirtualNode a, PVirtualNode b, int column) {
        return compareDatabase(*TVirtualStringTree::GetNodeData<rDatabase>(a),
                               *TVirtualStringTree::GetNodeData<rDatabase>(b), column);
    };
    vstListe->OnNodeDblClick = [this](TVirtualStringTree *, PVirtualNode, int) { vstListeNodeDblClick(); };
    layout->addWidget(vstListe, 1);

    btnCancel = new QPushButton(QStringLiteral("Fermer"), this);
    btnEmptyDatabase = new QPushButton(QStringLiteral("Vider la base de données"), this);
    btnActions = new QPushButton(QStringLiteral("Outils sur la base"), this);
    PopupActions = new QMenu(this);
    QAction *gstat = PopupActions->addAction(QStringLiteral("Lancer GStat..."));
    QAction *gfixAsync = PopupActions->addAction(QStringLiteral("Lancer GFix (Async)..."));
    QAction *gfixSync = PopupActions->addAction(QStringLiteral("Lancer GFix (Sync)..."));
    PopupActions->addSeparator();
    QAction *sql = PopupActions->addAction(QStringLiteral("Requêtes SQL..."));
    // The button opens this menu by itself when pressed, so only the menu's actions are connected
    // below, not the button.
    btnActions->setMenu(PopupActions);
    auto *buttons = new QHBoxLayout;
    buttons->addWidget(btnActions);
    buttons->addWidget(btnEmptyDatabase);
    buttons->addStretch();
    buttons->addWidget(btnCancel);
    layout->addLayout(buttons);

    connect(btnCancel, &QPushButton::clicked, this, [this] { setModalResult(mrCancel); });
    connect(btnEmptyDatabase, &QPushButton::clicked, this, [this] { btnEmptyDatabaseClick(); });
    connect(gstat, &QAction::triggered, this, [this] { btnGStatClick(); });
    connect(gfixAsync, &QAction::triggered, this, [this] { btnGFixClick(true); });
    connect(gfixSync, &QAction::triggered, this, [this] { btnGFixClick(false); });
    connect(sql, &QAction::triggered, this, [] { TFormExecQuery::display(); });
}

void TFormDatabase::display()
{
    auto form = createForm<TFormDatabase>();
    form->fillData();
    // The list must be filled before this call, which returns only when the window is closed. The
    // tool files are deleted after it, when no more tools can be started from this window.
    form->ShowModal();
    gfix_delete_all_files();
}

void TFormDatabase::FormCreate()
{
    // The setup below runs once, even if FormCreate() is called again.
    if (isCreated())
        return;
    TFormListBaseTools::FormCreate();
    configButtonModeDebug(btnActions);
}

void TFormDatabase::FormShow()
{
    TFormListBaseTools::FormShow();
    // The data folder is shown in debug mode only. Both this and the path are set again at each
    // showing, so they follow the current session.
    PanelPath->setVisible(igSession.mode_debug);
    LabelDataPath->setText(GetCommonAppDataDirectoryBdd());
}

int TFormDatabase::compareDatabase(const rDatabase &a, const rDatabase &b, int column)
{
    // Counts are compared as numbers, so 9 sorts before 10; as text, "10" would come first. Any
    // other column falls back to the table name, compared with case.
    if (column == 1)
        return CompareInt(a.records, b.records);
    return QString::compare(a.table, b.table);
}

// Rebuilds the list from scratch, with one count request per table, so the time it takes grows
// with the number of tables. Sorting the names first gives a stable initial order; clearing first
// avoids duplicates when it is called again after an emptying.
void TFormDatabase::fillData()
{
    QStringList tables;
    fillDatabaseTablesList(tables, eftl_Complete);
    tables.sort();
    vstListe->BeginUpdate();
    vstListe->Clear();
    for (const QString &table : tables) {
        rDatabase d;
        d.table = table;
        d.records = countTableRecords(table);
        vstListe->AddChild(nullptr, d);
    }
    vstListe->EndUpdate();
}

QStringList TFormDatabase::tableColumnsLines(const QString &table)
{
    // Builds a framed block: dashes, table name, dots, one line per column, dashes. A column NOM
    // with textLength 50 gives "NOM - VARCHAR(50)"; a column with length 0 or less gives its bare
    // name.
    QStringList lines{rule(QLatin1Char('-')), table, rule(QLatin1Char('.'))};
    for (const recTableColumn &c : getTableColumns(table)) {
        if (c.textLength > 0)
            lines << c.name + QStringLiteral(" - VARCHAR(") + QString::number(c.textLength) + QStringLiteral(")");
        else
            lines << c.name;
    }
    lines << rule(QLatin1Char('-'));
    return lines;
}

void TFormDatabase::vstListeNodeDblClick()
{
    // Does nothing without a focused row or without the database access object, as the column list
    // is read from the database.
    if (!haveFocusedNode(vstListe) || !iAccessDB)
        return;
    const rDatabase &d = *TVirtualStringTree::GetNodeData<rDatabase>(vstListe->FocusedNode());
    try {
        for (const QString &line : tableColumnsLines(d.table))
            addDebugMemo(line);
    } catch (const std::exception &e) {
        showSqlError(QStringLiteral("vstListeNodeDblClick"), e);
    }
}

void TFormDatabase::LabelDataPathDblClick()
{
    shellOpenUrl(QUrl::fromLocalFile(GetCommonAppDataDirectoryBdd()));
}

void TFormDatabase::btnEmptyDatabaseClick()
{
    // "No" is the default button, and any answer other than "Yes" leaves the database untouched.
    if (MessageDlg(QStringLiteral("Cette action VIDE la base de TOUTES les données !\r\nConfirmez-vous ?"), mtWarning,
                   {mbYes, mbNo}, mbNo) != mrYes)
        return;
    try {
        addLogs(QStringLiteral("Demande de suppression du contenu de la base de données"));
        QString error;
        // The backup comes before the deletion and acts as its condition: an empty result means
        // that it failed, so the reason is shown and nothing is deleted. Moving the cleaning above
        // it would lose the data without a copy.
        if (SaveDB(TFormDataModSGBD::DataModuleDatabaseName(), QStringLiteral("EmptyDatabaseClick"), &error)
                .isEmpty()) {
            MessageDlg(backupFailedMessage(error), mtError, {mbOK});
            return;
        }
        cleanDataFromDatabase(true);
    } catch (const std::exception &e) {
        showSqlError(QStringLiteral("btnEmptyDatabaseClick"), e);
        // The list is counted again after an error, since it must show what is really left in the
        // tables. The selection and the session are kept as they were.
        fillData();
        return;
    }
    fillData();
    // The selected championship belonged to the deleted content, so the selection is cleared
    // before the main window is refreshed.
    igCurrentChampionnat.setSelectedChampionnat(EMPTY_INT_ID, EMPTY_VALUE);
    try {
        // Written after the cleaning, so that the new value is not part of what gets emptied. An
        // error here is only reported: the session flag below is still cleared and the main window
        // still refreshed.
        setParametre(PARAM_POSTE_SATELLITE, QStringLiteral("0"));
    } catch (const std::exception &e) {
        showSqlError(QStringLiteral("btnEmptyDatabaseClick"), e);
    }
    igSession.poste_satellite = false;
    refreshFormMain();
}

void TFormDatabase::btnGStatClick()
{
    const TToolRun run = gfix_display_stat();
    // The command text serves as the heading of the feedback; the run itself was done by the call
    // above.
    const QStringList lines =
        toolLines(QStringLiteral("gstat -h ") + TFormDataModSGBD::getDatabasePathAndFileName(), run);
    displayFeedbacks(QStringLiteral("GStat"), &lines);
}

void TFormDatabase::btnGFixClick(bool bAsync)
{
    const QString file = TFormDataModSGBD::getDatabasePathAndFileName();
    const TToolRun run = gfixSetWriteMode(file, bAsync);
    // The heading repeats the mode requested: true gives "gfix -w async" followed by the file,
    // false gives "gfix -w sync".
    const QStringList lines = toolLines(
        QStringLiteral("gfix -w %1 %2").arg(bAsync ? QStringLiteral("async") : QStringLiteral("sync"), file), run);
    displayFeedbacks(QStringLiteral("GFix"), &lines);
}

bool TFormDatabase::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == LabelDataPath && event->type() == QEvent::MouseButtonDblClick) {
        LabelDataPathDblClick();
        // Returning true ends the handling of the double-click here; other events go on to the
        // base class.
        return true;
    }
    return TFormListBaseTools::eventFilter(watched, event);
}
