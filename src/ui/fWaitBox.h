#pragma once
// The one shared wait box of long operations: title, message, a busy
// animation, an optional progress bar and an optional cancel button.
// Displays nest: the box stays up until the outermost caller hides it.
//
// Serving the message queue lets timers and painting run, and the box's own
// cancel button, but no user input reaches the other windows (nor can a
// window be closed by its frame) while a long operation runs. A work that
// offers the cancel button is cancelled by the box's own closing too, and by
// the main window's, which then ends the program, and by Esc. Shown above a modal window, the box is
// that window's own, so that the user's input reaches it.
//
// The box is out of sight while a message, a question or a file dialog is
// shown: the dialog service steps it aside (TWaitBoxAside), and a modal
// window opened during the work without it (a print preview, a window of
// ours) puts it out of sight too until that window closes.

#include "core/uWaitBox.h"
#include "ui/fBaseNoResize.h"

#include <QList>
#include <QPointer>

class QLabel;
class QProgressBar;
class QPushButton;

class TFormWaitBox : public TFormBaseNoResize, public IWaitBox {
    Q_OBJECT
public:
    explicit TFormWaitBox(QWidget *parent = nullptr);
    ~TFormWaitBox() override;

    void FormCreate() override;
    bool FormKeyDown(int key, Qt::KeyboardModifiers shift) override;

    // IWaitBox
    void displayWaitingBox(const QString &sTitle, const QString &sMessage) override;
    // "Arenov - <version> - <title>"; a title that begins with the program's name and version is not repeated.
    static QString captionFor(const QString &sTitle);
    void updateWaitingBox(const QString &sMessage) override;
    void hideWaitingBox() override;
    bool isVisible() const override { return nShowCount > 0; }
    void stepAside() override;
    void stepBack() override;
    bool isShown() const override { return QWidget::isVisible(); }
    void activateCancelButton() override;
    void setProgress(int position, int maximum) override;
    QString originalMessage() const override { return FOriginalMessage; }
    void setOnCancelCallback(TOnFormWaitBoxCancelCallback cb) override { FOnCancelCallback = std::move(cb); }
    void setLocked(bool locked) override { FLocked = locked; }
    bool locked() const override { return FLocked; }
    void processMessages() override;

    bool FormCloseQuery() const { return nShowCount == 0 && !FLocked; }
    void buttonCancelClick();
    // A work holds the box and offers its cancel button; cancelWork then presses it (nothing otherwise).
    bool cancelOffered() const;
    void cancelWork();

    int showCount() const { return nShowCount; }
    QLabel *Label1 = nullptr;
    QProgressBar *Image1 = nullptr; // the busy animation
    QProgressBar *pb = nullptr;
    QPushButton *buttonCancel = nullptr;

protected:
    void closeEvent(QCloseEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // Shown when held, not stepped aside, and no modal window opened since the innermost display is open.
    void applyVisibility();
    // Input reaches the box above the modal window open when it shows.
    void aboveModal();
    void modalDestroyed(QObject *window);
    int modalsOver();

    int nShowCount = 0;
    int FAside = 0;
    QList<QPointer<QWidget>> FModalsOver; // modal windows opened while the box was held
    QList<int> FModalsAtDisplay;          // per display still held, how many were open then
    bool FLocked = false;
    bool FPumping = false;
    QString FOriginalMessage;
    TOnFormWaitBoxCancelCallback FOnCancelCallback;
};

// The property of the window whose closing ends the program (the main window): closed during a work
// that can be cancelled, it cancels that work.
inline constexpr char kFermeLeProgramme[] = "arenovFermeLeProgramme";

// The instance made at start-up (nullptr before and after).
extern TFormWaitBox *FormWaitBox;
// Makes the shared box, which the lower layers then reach through waitBox().
TFormWaitBox *createFormWaitBox();
void freeFormWaitBox();
