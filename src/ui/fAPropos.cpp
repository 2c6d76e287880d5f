/*
 * Shows the software and database versions, the MAC address and the two configured servers in a
 * modal window. The constructor only lays out empty labels, and FormCreate fills them. A
 * Shift+click on the "Serveurs" heading, caught by eventFilter, turns on the session's debug mode.
 */
#include "ui/fAPropos.h"

#include "core/DataModSGBD.h"
#include "core/aApplication.h"
#include "core/aLogs.h"
#include "core/uDialogService.h"
#include "core/uSession.h"
#include "core/uTools.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QVBoxLayout>

TFormAPropos::TFormAPropos(QWidget *parent) : TFormBaseNoResize(parent)
{
    setWindowTitle(QStringLiteral("<APP_NAME> - A propos"));
    auto *layout = new QVBoxLayout(this);
    auto *grid = new QGridLayout;
    // Each value can be selected with the mouse, so it can be copied.
    auto value = [this] {
        auto *l = new QLabel(this);
        l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        l->setTextInteractionFlags(Qt::TextSelectableByMouse);
        return l;
    };
    lblAppVersion = value();
    lblBddVersion = value();
    lblMacAdresse2 = value();
    lblZenthaServeur = value();
    lblTessorServeur = value();
    Label4 = new QLabel(QStringLiteral("Serveurs"), this);
    // A QLabel has no click signal, so its mouse events are watched through the form's
    // eventFilter.
    Label4->installEventFilter(this);
    QFont bold = Label4->font();
    bold.setBold(true);
    Label4->setFont(bold);
    int row = 0;
    grid->addWidget(new QLabel(QStringLiteral("Version du logiciel"), this), row, 0);
    // The row advances only with the second widget of a pair, which keeps the caption and its
    // value on the same line.
    grid->addWidget(lblAppVersion, row++, 1);
    grid->addWidget(new QLabel(QStringLiteral("Version de la base de données"), this), row, 0);
    grid->addWidget(lblBddVersion, row++, 1);
    grid->addWidget(new QLabel(QStringLiteral("MAC Adresse"), this), row, 0);
    grid->addWidget(lblMacAdresse2, row++, 1);
    grid->addWidget(Label4, row++, 0, 1, 2);
    grid->addWidget(new QLabel(QStringLiteral("Arenov :"), this), row, 0);
    grid->addWidget(lblZenthaServeur, row++, 1);
    grid->addWidget(new QLabel(QStringLiteral("Tessor :"), this), row, 0);
    grid->addWidget(lblTessorServeur, row++, 1);
    grid->setColumnMinimumWidth(1, 200);
    layout->addLayout(grid);
    btnClose = addCloseButton(layout, mrCancel);
}

void TFormAPropos::display()
{
    auto form = createForm<TFormAPropos>();
    form->ShowModal();
}

void TFormAPropos::FormCreate()
{
    // A repeated call returns here and does not read the values again.
    if (isCreated())
        return;
    TFormBaseNoResize::FormCreate();
    lblAppVersion->setText(GetAppVersionStr());
    // The stored parameter is shown with ".0" added: "12" appears as "12.0".
    lblBddVersion->setText(getApplicationParametre(APP_BDD_VERSION) + QStringLiteral(".0"));
    lblMacAdresse2->setText(GetMacAddress());
    // the stored profiles, in force from the next start
    lblZenthaServeur->setText(getServeurTexte(getApplicationServeurZenthaParametre()));
    lblTessorServeur->setText(getServeurTexte(getApplicationServeurTessorParametre()));
}

void TFormAPropos::Label4MouseUp(Qt::KeyboardModifiers shift)
{
    // Without Shift, or once debug mode is on, the click does nothing, so the log line is written
    // only when the mode actually changes. Nothing in this window turns the mode off.
    if (!shift.testFlag(Qt::ShiftModifier) || igSession.mode_debug)
        return;
    // Set before the log entry is written, so debug mode stays on even if logging throws. The
    // exception is caught here because it must not escape into Qt's event dispatch.
    igSession.mode_debug = true;
    try {
        addLogs(QStringLiteral("Mode debug activé depuis la fenêtre \"A propos\""));
    } catch (const std::exception &e) {
        showSqlError(QStringLiteral("Label4MouseUp"), e);
    }
}

bool TFormAPropos::eventFilter(QObject *watched, QEvent *event)
{
    // The release of any mouse button counts. Returning true stops the event before it reaches the
    // label, with or without Shift.
    if (watched == Label4 && event->type() == QEvent::MouseButtonRelease) {
        Label4MouseUp(static_cast<QMouseEvent *>(event)->modifiers());
        return true;
    }
    return TFormBaseNoResize::eventFilter(watched, event);
}
