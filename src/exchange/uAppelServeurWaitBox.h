#pragma once
// The wait box "Appel serveur" of the platform calls: served once so that it paints before the
// blocking call, hidden when the scope ends or earlier, once the call is over. (A message or question
// asked meanwhile steps it aside by itself: core/uDialogService.) While it shows, its "Annuler" (or its
// close, or the main window's) cancels the platform operation in progress.

#include "core/uWaitBox.h"

#include <QString>

// A platform operation of the user-interface thread, one call or many (a championship's content and
// its pages of entries): once cancelled, every call of it ends at once, sending nothing, until the
// outermost operation is over. Nests.
class TAppelsServeur {
public:
    TAppelsServeur();
    ~TAppelsServeur();
    TAppelsServeur(const TAppelsServeur &) = delete;
    TAppelsServeur &operator=(const TAppelsServeur &) = delete;
};

// The operation in progress was cancelled by the user.
bool appelsServeurAnnules();
// The box's cancel button, offered for the operation in progress.
void proposerAnnulationAppels();

class TAppelServeurWaitBox {
public:
    TAppelServeurWaitBox() = default;
    explicit TAppelServeurWaitBox(const QString &sMessage) { show(sMessage); }
    ~TAppelServeurWaitBox() { hide(); }
    TAppelServeurWaitBox(const TAppelServeurWaitBox &) = delete;
    TAppelServeurWaitBox &operator=(const TAppelServeurWaitBox &) = delete;
    void show(const QString &sMessage)
    {
        if (FShown)
            return;
        waitBox().displayWaitingBox(QStringLiteral("Appel serveur"), sMessage);
        // a display hides the button: every call offers it again
        proposerAnnulationAppels();
        waitBox().processMessages();
        FShown = true;
    }
    void hide()
    {
        if (FShown)
            waitBox().hideWaitingBox();
        FShown = false;
    }

private:
    TAppelsServeur FAppels;
    bool FShown = false;
};
