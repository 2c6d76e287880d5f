#pragma once
// The wait box "Appel serveur" of the platform calls: served once so that it paints before the
// blocking call, hidden when the scope ends or earlier, once the call is over. (A message or question
// asked meanwhile steps it aside by itself: core/uDialogService.)

#include "core/uWaitBox.h"

#include <QString>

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
    bool FShown = false;
};
