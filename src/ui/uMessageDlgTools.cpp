/*
 * Builds message boxes whose buttons are recognised by a kind stored on them, whatever their
 * caption or Qt role. customMessageDlg creates the box, makes a long message scroll, centres and
 * runs it, then turns the clicked button's kind into a modal result. TMessageDlgService brings the
 * lower layers' messages to that function, crossing to the user-interface thread when called from
 * another one.
 */
#include "ui/uMessageDlgTools.h"

#include "ui/fBoxCurrentOrAll.h"

#include <QAbstractButton>
#include <QApplication>
#include <QGuiApplication>
#include <QLabel>
#include <QLayout>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QThread>

#include <memory>

namespace {

// Name of the dynamic property that holds a button's kind. createMessageDlg writes it;
// FindDialogButton and modalResultOfDialog read it, so all must use this constant.
const char *const KIND_PROPERTY = "arenovMsgDlgBtn";

QMessageBox::Icon iconOf(TMsgDlgType type)
{
    switch (type) {
    case mtWarning:
        return QMessageBox::Warning;
    case mtError:
        return QMessageBox::Critical;
    case mtInformation:
        return QMessageBox::Information;
    case mtConfirmation:
        return QMessageBox::Question;
    case mtCustom:
        return QMessageBox::NoIcon;
    }
    // Reached only by a value outside the cases; leaving out a default lets the compiler warn when
    // a type is added.
    return QMessageBox::NoIcon;
}

QString titleOf(TMsgDlgType type)
{
    switch (type) {
    case mtWarning:
        return QStringLiteral("Avertissement");
    case mtError:
        return QStringLiteral("Erreur");
    case mtInformation:
        return QStringLiteral("Information");
    case mtConfirmation:
        return QStringLiteral("Confirmation");
    case mtCustom:
        break;
    }
    return applicationTitle();
}

// The role only guides Qt in placing and treating the button; the dialog's answer comes from the
// stored kind, so several kinds can share a role.
QMessageBox::ButtonRole roleOf(TMsgDlgBtn kind)
{
    switch (kind) {
    case mbYes:
    case mbYesToAll:
    case mbAll:
        return QMessageBox::YesRole;
    case mbNo:
    case mbNoToAll:
        return QMessageBox::NoRole;
    case mbOK:
        return QMessageBox::AcceptRole;
    case mbCancel:
    case mbClose:
        return QMessageBox::RejectRole;
    case mbAbort:
    case mbRetry:
    case mbIgnore:
        return QMessageBox::ActionRole;
    case mbHelp:
        return QMessageBox::HelpRole;
    }
    return QMessageBox::ActionRole;
}

// A message taller than the screen can show (a list of values to decide on) scrolls, its last
// paragraph, the question, kept in sight above the buttons.
void scrollLongMessage(QMessageBox *dlg, const QString &message)
{
    constexpr int kLignesMax = 20;
    // One separator is used for counting and splitting: as soon as the message holds a \r\n, lone
    // \n breaks are not counted. The limit is on breaks, so 20 of them, that is 21 lines, is the
    // first message to scroll.
    const QString sep = message.contains(QLatin1String("\r\n")) ? QStringLiteral("\r\n") : QStringLiteral("\n");
    if (message.count(sep) < kLignesMax)
        return;
    // Splits at the last blank line. With \r\n and a blank line found at position 400, the first
    // 400 characters scroll and the question starts at 404, past both separators. Position 0 is
    // refused because it would leave the main text empty.
    const qsizetype last = message.lastIndexOf(sep + sep);
    if (last > 0) {
        dlg->setText(message.left(last));
        dlg->setInformativeText(message.mid(last + 2 * sep.size()));
    }
    // This is the name Qt gives its own message label. If it is not found, the box keeps Qt's
    // layout and does not scroll.
    auto *label = dlg->findChild<QLabel *>(QStringLiteral("qt_msgbox_label"));
    if (!label || !dlg->layout())
        return;
    auto *area = new QScrollArea(dlg);
    area->setObjectName(QStringLiteral("arenovMessageDefilant"));
    area->setWidgetResizable(true);
    area->setFrameShape(QFrame::NoFrame);
    // replaceWidget returns the layout item that held the label, and the caller must delete it.
    // The label itself survives and moves into the scroll area.
    delete dlg->layout()->replaceWidget(label, area);
    area->setWidget(label);
    const QRect screen = QGuiApplication::primaryScreen() ? QGuiApplication::primaryScreen()->availableGeometry()
                                                          : QRect(0, 0, 1024, 768);
    // With wrapping off, the size hint gives the width of the longest line, which is the most the
    // area can need.
    label->setWordWrap(false);
    const int longest = label->sizeHint().width();
    // the message box makes itself no wider than this (its own limit, less the icon's column): the lines wrap
    // within, and only the height scrolls
    label->setWordWrap(true);
    const int scrollBar = area->verticalScrollBar()->sizeHint().width() + 4;
    // On a screen 1920 wide the cap is min(1440, 1000) - 120 = 880; at 1024 it is 544 - 120 = 424;
    // below 900 the floor of 300 takes over. Shorter text uses its own width plus the scroll bar.
    const int width = qMin(longest + scrollBar, qMax(300, qMin(screen.width() - 480, 1000) - 120));
    area->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The height is that of the wrapped text, up to half the screen; beyond that the area scrolls.
    area->setMinimumSize(width, qMin(label->heightForWidth(width - scrollBar) + 4, screen.height() / 2));
}

} // namespace

QMessageBox *createMessageDlg(const QString &message, TMsgDlgType type, const QList<TButtonInfo> &buttons,
                              QWidget *parent)
{
    auto *dlg = new QMessageBox(parent);
    dlg->setIcon(iconOf(type));
    dlg->setWindowTitle(titleOf(type));
    dlg->setText(message);
    // Plain text shows a < or & from the message as typed instead of reading it as markup.
    dlg->setTextFormat(Qt::PlainText);

    QList<TButtonInfo> shown = buttons;
    // Without a button, Qt would add an OK of its own that carries no kind, and
    // modalResultOfDialog would answer mrCancel for it.
    if (shown.isEmpty())
        shown.append(ButtonInfo(mbOK, defaultCaption(mbOK)));
    for (const TButtonInfo &b : shown) {
        // a kind twice is the caller's mistake; the first one stands
        Q_ASSERT_X(!FindDialogButton(dlg, b.MsgDlgBtn), "createMessageDlg", "button kind given twice");
        // Where assertions are compiled out, this test is what keeps the second button of a kind
        // from being added.
        if (FindDialogButton(dlg, b.MsgDlgBtn))
            continue;
        const QString caption = b.Caption.isEmpty() ? defaultCaption(b.MsgDlgBtn) : b.Caption;
        QPushButton *button = dlg->addButton(caption, roleOf(b.MsgDlgBtn));
        button->setProperty(KIND_PROPERTY, int(b.MsgDlgBtn));
    }

    if (auto *chosen = qobject_cast<QPushButton *>(FindDialogButton(dlg, defaultButtonOf(shown))))
        dlg->setDefaultButton(chosen);
    // The first kind present wins, so Escape or the window's close box answers No in a Yes/No box
    // and Cancel in a Yes/No/Cancel box. With none of the three, the choice is left to Qt.
    for (TMsgDlgBtn kind : {mbCancel, mbNo, mbOK}) {
        if (QAbstractButton *b = FindDialogButton(dlg, kind)) {
            dlg->setEscapeButton(b);
            break;
        }
    }
    return dlg;
}

QAbstractButton *FindDialogButton(QMessageBox *dialog, TMsgDlgBtn kind)
{
    if (!dialog)
        return nullptr;
    for (QAbstractButton *b : dialog->buttons()) {
        const QVariant v = b->property(KIND_PROPERTY);
        if (v.isValid() && v.toInt() == int(kind))
            return b;
    }
    return nullptr;
}

int modalResultOfDialog(QMessageBox *dialog)
{
    QAbstractButton *clicked = dialog ? dialog->clickedButton() : nullptr;
    // A button without a stored kind is treated like no button at all.
    const QVariant v = clicked ? clicked->property(KIND_PROPERTY) : QVariant();
    if (!v.isValid())
        return mrCancel;
    return modalResultOf(TMsgDlgBtn(v.toInt()));
}

int customMessageDlg(const QString &message, TMsgDlgType type, const QList<TButtonInfo> &buttons,
                     TMsgDlgBtn defaultButton)
{
    Q_UNUSED(defaultButton)
    std::unique_ptr<QMessageBox> dlg(createMessageDlg(message, type, buttons, QApplication::activeWindow()));
    // Must come before adjustSize, since swapping the label for a scroll area changes the size the
    // box needs, and centring relies on the final size.
    scrollLongMessage(dlg.get(), message);
    dlg->adjustSize();
    if (QScreen *screen = QGuiApplication::primaryScreen()) {
        QRect frame = dlg->frameGeometry();
        frame.moveCenter(screen->availableGeometry().center());
        dlg->move(frame.topLeft());
    }
    dlg->exec();
    return modalResultOfDialog(dlg.get());
}

int TMessageDlgService::messageDlg(const QString &message, TMsgDlgType type, const QList<TButtonInfo> &buttons)
{
    // A writer running on the import's worker thread may report an error:
    // the dialog itself must open on the user-interface thread.
    QCoreApplication *app = QCoreApplication::instance();
    // The test is required: a blocking queued call made from the application's own thread would
    // deadlock.
    if (app && QThread::currentThread() != app->thread()) {
        int result = mrNone;
        // The calling thread waits until the dialog is closed, which is why the lambda may capture
        // locals by reference and result is set on return. The caller must not hold a lock that
        // the user-interface thread needs meanwhile.
        QMetaObject::invokeMethod(
            app, [&] { result = customMessageDlg(message, type, buttons); }, Qt::BlockingQueuedConnection);
        return result;
    }
    return customMessageDlg(message, type, buttons);
}

namespace {
QString gApplicationTitle;
}

void setApplicationTitle(const QString &title)
{
    gApplicationTitle = title;
}

QString applicationTitle()
{
    // Until a title is set, Qt's application name is used.
    return gApplicationTitle.isEmpty() ? QApplication::applicationName() : gApplicationTitle;
}

enumPerimetreAction TMessageDlgService::choosePerimetre(const QString &sTitleCurrent, const QString &sTitleToutes,
                                                        bool bCancelable)
{
    return TFormCurrentOrAll::displayWith(sTitleCurrent, sTitleToutes, bCancelable);
}
