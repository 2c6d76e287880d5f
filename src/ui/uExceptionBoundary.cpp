/*
 * Turns an exception that escaped a command or an event handler into a rollback, log lines and an
 * error dialog. Two paths lead there: runCommand wraps a command it is given, and the handler
 * installed on TGuardedApplication receives the exception with the object that was handling the
 * event. Each path first builds a headline naming the action, then hands it to reportUiFailure.
 */
#include "ui/uExceptionBoundary.h"

#include "core/DataModSGBD.h"
#include "core/aLogs.h"
#include "core/uDebugLog.h"
#include "core/uDialogService.h"
#include "platform/widgets/GuardedApplication.h"

#include <QAbstractButton>
#include <QAction>
#include <QMenu>
#include <QWidget>

QString commandCaption(const QString &caption)
{
    QString text = caption;
    // A doubled mark stands for a real ampersand, so it is parked as a control character while the
    // single marks are removed: "&Copier && coller..." ends as "Copier & coller".
    text.replace(QStringLiteral("&&"), QStringLiteral("\x01"));
    text.remove(QLatin1Char('&'));
    text.replace(QStringLiteral("\x01"), QStringLiteral("&"));
    text = text.trimmed();
    // Handles three typed dots as well as the single ellipsis character; a lone final full stop
    // goes too.
    while (text.endsWith(QLatin1Char('.')) || text.endsWith(QChar(0x2026)))
        text.chop(1);
    return text.trimmed();
}

QString failedCommandHeadline(const QString &caption)
{
    const QString name = commandCaption(caption);
    if (name.isEmpty())
        return QStringLiteral("Une action n'a pas abouti");
    return QStringLiteral("L'action « %1 » n'a pas abouti").arg(name);
}

QString failedActionHeadline(QObject *receiver)
{
    if (auto *action = qobject_cast<QAction *>(receiver))
        return failedCommandHeadline(action->text());
    // A click in a menu is delivered to the QMenu and not to the QAction, so the active entry
    // supplies the name.
    if (auto *menu = qobject_cast<QMenu *>(receiver); menu && menu->activeAction())
        return failedCommandHeadline(menu->activeAction()->text());
    // A button without text, such as one with only an icon, falls through to its window's title.
    if (auto *button = qobject_cast<QAbstractButton *>(receiver); button && !button->text().isEmpty())
        return failedCommandHeadline(button->text());
    if (auto *widget = qobject_cast<QWidget *>(receiver)) {
        const QString title = widget->window()->windowTitle().trimmed();
        if (!title.isEmpty())
            return QStringLiteral("Une action de la fenêtre « %1 » n'a pas abouti").arg(title);
    }
    return failedCommandHeadline(QString());
}

namespace {

QString reasonOf(const std::exception_ptr &error)
{
    // An exception_ptr cannot be read directly; rethrowing it lets the catch clauses sort it by
    // type.
    try {
        std::rethrow_exception(error);
    } catch (const std::exception &e) {
        const QString text = sqlErrorText(e).trimmed();
        return text.isEmpty() ? QStringLiteral("erreur sans description") : text;
    } catch (...) {
        return QStringLiteral("erreur inconnue");
    }
}

} // namespace

void reportUiFailure(const QString &headline, const std::exception_ptr &error)
{
    // Read before the rollback and the logging use the database again.
    const QString reason = reasonOf(error);
    // what a failed statement left open is not committed by the next one
    if (iAccessDB) {
        // A rollback that fails is logged and dropped here, so the original failure still reaches
        // the logs and the user.
        try {
            iAccessDB->rollbackPending();
        } catch (const std::exception &e) {
            logSwallowedError(QStringLiteral("reportUiFailure"), e);
        }
    }
    // Line breaks in the reason are folded to spaces to keep the log entry on one line; the dialog
    // shows the reason with its breaks.
    const QString line = headline + QStringLiteral(" : ") + QString(reason).simplified();
    addDebugMemoLog(line);
    if (iAccessDB) {
        try {
            addLogs(line);
        } catch (const std::exception &e) {
            // the database may be what failed: the debug log keeps the line
            logSwallowedError(QStringLiteral("reportUiFailure"), e);
        }
    }
    ShowError(headline + QStringLiteral(" :\r\n") + reason +
              QStringLiteral("\r\n\r\nCe qui était en cours a été annulé ; vous pouvez continuer à travailler."));
}

bool runCommand(const QString &caption, const std::function<void()> &command)
{
    try {
        command();
        return true;
    } catch (...) {
        reportUiFailure(failedCommandHeadline(caption), std::current_exception());
        return false;
    }
}

void installUiExceptionBoundary()
{
    TGuardedApplication::setExceptionHandler(
        [](QObject *receiver, std::exception_ptr error) { reportUiFailure(failedActionHeadline(receiver), error); });
}

void removeUiExceptionBoundary()
{
    TGuardedApplication::setExceptionHandler({});
}
