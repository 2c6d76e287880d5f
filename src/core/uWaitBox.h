#pragma once
// The shared wait box as the lower layers see it. The window layer installs
// the real box; until then (and in tests) a box without a window keeps the count.

#include <QString>

#include <functional>

// The calling thread is the user-interface one (or no application runs): the only one the wait box and the
// platform calls' cancel serve.
bool onUserInterfaceThread();

using TOnFormWaitBoxCancelCallback = std::function<void(const QString &)>;

class IWaitBox {
public:
    virtual ~IWaitBox() = default;
    virtual void displayWaitingBox(const QString &sTitle, const QString &sMessage) = 0;
    virtual void updateWaitingBox(const QString &sMessage) = 0;
    virtual void hideWaitingBox() = 0;
    // Held by a work in progress (shown, or stepped aside for a message).
    virtual bool isVisible() const = 0;
    // Out of sight while a message, a question or a file dialog is shown, back on screen when the
    // last of them closes if a work still holds it. Nests; the count of displays is kept.
    virtual void stepAside() = 0;
    virtual void stepBack() = 0;
    // On screen: held by a work and not stepped aside.
    virtual bool isShown() const = 0;
    virtual void activateCancelButton() = 0;
    // maximum -1 leaves the maximum unchanged; the bar shows from the first report on
    virtual void setProgress(int position, int maximum) = 0;
    virtual QString originalMessage() const = 0;
    virtual void setOnCancelCallback(TOnFormWaitBoxCancelCallback cb) = 0;
    virtual void setLocked(bool locked) = 0;
    virtual bool locked() const = 0;
    // Serves the user-interface message queue.
    virtual void processMessages() = 0;
};

IWaitBox &waitBox();
void setWaitBox(IWaitBox *box); // nullptr restores the box without a window

// Shows the box for the lifetime of the object and hides it on every way out.
class TWaitBoxOpen {
public:
    TWaitBoxOpen(const QString &sTitle, const QString &sMessage) { waitBox().displayWaitingBox(sTitle, sMessage); }
    ~TWaitBoxOpen() { waitBox().hideWaitingBox(); }
    TWaitBoxOpen(const TWaitBoxOpen &) = delete;
    TWaitBoxOpen &operator=(const TWaitBoxOpen &) = delete;
};
// Steps the box aside for the lifetime of the object: whatever asks the user something goes through
// one (the dialog service, the file choices), so that no message is ever under the box. The box
// belongs to the user-interface thread: on another thread it does nothing.
class TWaitBoxAside {
public:
    TWaitBoxAside();
    ~TWaitBoxAside();
    TWaitBoxAside(const TWaitBoxAside &) = delete;
    TWaitBoxAside &operator=(const TWaitBoxAside &) = delete;

private:
    IWaitBox *FBox = nullptr;
};

// From now on an engine call that keeps the program waiting shows the box,
// with the time waited against the engine's deadline. `makeBox` runs before
// each showing: the start-up may wait on the engine before its box exists.
void installEngineWaitBox(std::function<void()> makeBox = {});

// The box without a window: counts displays, remembers texts.
class TNullWaitBox : public IWaitBox {
public:
    int nShowCount = 0;
    QString title, message, original;
    int position = 0, maximum = 100;
    bool cancelVisible = false, isLocked = false;
    int processed = 0;
    int aside = 0;
    TOnFormWaitBoxCancelCallback onCancel;

    void displayWaitingBox(const QString &sTitle, const QString &sMessage) override;
    void updateWaitingBox(const QString &sMessage) override;
    void hideWaitingBox() override;
    bool isVisible() const override { return nShowCount > 0; }
    void stepAside() override { ++aside; }
    void stepBack() override { aside = aside > 0 ? aside - 1 : 0; }
    bool isShown() const override { return nShowCount > 0 && aside == 0; }
    void activateCancelButton() override { cancelVisible = true; }
    void setProgress(int pos, int max) override;
    QString originalMessage() const override { return original; }
    void setOnCancelCallback(TOnFormWaitBoxCancelCallback cb) override { onCancel = std::move(cb); }
    void setLocked(bool l) override { isLocked = l; }
    bool locked() const override { return isLocked; }
    void processMessages() override;
};
