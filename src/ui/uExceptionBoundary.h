#pragma once
// The user-interface thread's answer to a failure that escapes a command or a
// window's handler: the user is told which action failed and why, the failure
// goes to LOGS and to the debug log, the database work left pending is rolled
// back, and the program keeps running. The start-up keeps its own message.

#include <QString>

#include <exception>
#include <functional>

class QObject;

// The caption of a command as the user reads it: without its accelerator
// marks and its trailing ellipsis.
QString commandCaption(const QString &caption);

// The first line of the message: the action of `receiver` (a menu item, a
// button) in quotes, else the window it belongs to, else an action.
QString failedActionHeadline(QObject *receiver);
// The same for a command known by its caption.
QString failedCommandHeadline(const QString &caption);

// Tells, logs and rolls back; never raises.
void reportUiFailure(const QString &headline, const std::exception_ptr &error);

// Runs a command; a failure is reported as above and the command ends there.
// True when the command ran to its end.
bool runCommand(const QString &caption, const std::function<void()> &command);

// Makes the application object hand every failure of an event handler to
// reportUiFailure (a TGuardedApplication is needed; without one nothing changes).
void installUiExceptionBoundary();
void removeUiExceptionBoundary();
