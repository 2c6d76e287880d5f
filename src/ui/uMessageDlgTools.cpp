#include "ui/uMessageDlgTools.h"

#include "ui/fBoxCurrentOrAll.h"

#include <QAbstractButton>
#include <QApplication>
#include <QGuiApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QThread>

#include <memory>

namespace {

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

} // namespace

QMessageBox *createMessageDlg(const QString &message, TMsgDlgType type, const QList<TButtonInfo> &buttons,
                              QWidget *parent)
{
    auto *dlg = new QMessageBox(parent);
    dlg->setIcon(iconOf(type));
    dlg->setWindowTitle(titleOf(type));
    dlg->setText(message);
    dlg->setTextFormat(Qt::PlainText);

    QList<TButtonInfo> shown = buttons;
    if (shown.isEmpty())
        shown.append(ButtonInfo(mbOK, defaultCaption(mbOK)));
    for (const TButtonInfo &b : shown) {
        // a kind twice is the caller's mistake; the first one stands
        Q_ASSERT_X(!FindDialogButton(dlg, b.MsgDlgBtn), "createMessageDlg", "button kind given twice");
        if (FindDialogButton(dlg, b.MsgDlgBtn))
            continue;
        const QString caption = b.Caption.isEmpty() ? defaultCaption(b.MsgDlgBtn) : b.Caption;
        QPushButton *button = dlg->addButton(caption, roleOf(b.MsgDlgBtn));
        button->setProperty(KIND_PROPERTY, int(b.MsgDlgBtn));
    }

    if (auto *chosen = qobject_cast<QPushButton *>(FindDialogButton(dlg, defaultButtonOf(shown))))
        dlg->setDefaultButton(chosen);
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
    if (app && QThread::currentThread() != app->thread()) {
        int result = mrNone;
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
    return gApplicationTitle.isEmpty() ? QApplication::applicationName() : gApplicationTitle;
}

enumPerimetreAction TMessageDlgService::choosePerimetre(const QString &sTitleCurrent, const QString &sTitleToutes,
                                                        bool bCancelable)
{
    return TFormCurrentOrAll::displayWith(sTitleCurrent, sTitleToutes, bCancelable);
}
