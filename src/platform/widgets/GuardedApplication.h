#pragma once
// The program's application object. An exception that escapes an event
// handler would unwind through the event loop and end the program; this
// object hands it to the installed handler instead, and the loop goes on.
// Without a handler the exception goes on as before (tests of code that
// expects it).

#include <QApplication>

#include <exception>
#include <functional>

class TGuardedApplication : public QApplication {
public:
    using TExceptionHandler = std::function<void(QObject *receiver, std::exception_ptr error)>;

    TGuardedApplication(int &argc, char **argv);
    ~TGuardedApplication() override;

    // The one handler of the user-interface thread (empty: none).
    static void setExceptionHandler(TExceptionHandler handler);
    static bool hasExceptionHandler();

    bool notify(QObject *receiver, QEvent *event) override;
};

// Whether the modal window on screen keeps the user from reaching `window`: it is neither that modal
// window nor one of its own windows (by parent, to any level).
bool isBlockedByModalWindow(const QWidget *window);
