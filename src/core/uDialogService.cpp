/*
 * Routes messages and scope questions to a replaceable service, and maps button kinds to modal
 * results and French captions. The free functions build a button list and call the front returned
 * by dialogService(), which puts the wait box aside and forwards to gService, or to gConsole while
 * none is installed. Replacing the service changes gService only, so a reference to the front
 * obtained earlier follows the change.
 */
#include "core/uDialogService.h"

#include "core/uWaitBox.h"

#include <cstdio>

namespace {

// The outer loop runs over the preferences, not the buttons: {mbYes, mbNo, mbCancel} gives
// mbCancel although mbNo stands before it. The pointer leads into the caller's list and lasts only
// as long as that list is unchanged.
const TButtonInfo *safeButtonOf(const QList<TButtonInfo> &buttons)
{
    for (TMsgDlgBtn pref : {mbCancel, mbNo, mbOK}) {
        for (const TButtonInfo &b : buttons)
            if (b.MsgDlgBtn == pref)
                return &b;
    }
    // With none of the three kinds, as in {mbRetry, mbIgnore}, the first button answers; null
    // comes only from an empty list.
    return buttons.isEmpty() ? nullptr : &buttons.first();
}

// Without a window the safe answer, whatever the button marked.
int defaultAnswer(const QList<TButtonInfo> &buttons)
{
    const TButtonInfo *safe = safeButtonOf(buttons);
    return safe ? modalResultOf(safe->MsgDlgBtn) : mrOk;
}

// choosePerimetre is inherited, so a scope question prints nothing here and gets the base class's
// answer.
class TConsoleDialogService : public IDialogService {
public:
    int messageDlg(const QString &message, TMsgDlgType, const QList<TButtonInfo> &buttons) override
    {
        std::fprintf(stderr, "%s\n", message.toLocal8Bit().constData());
        return defaultAnswer(buttons);
    }
};

TConsoleDialogService gConsole;
IDialogService *gService = nullptr;

IDialogService &installedService()
{
    // Looked up at each call, so a service installed between two questions takes the second one.
    return gService ? *gService : gConsole;
}

// Every message and question passes here, so that none is ever under the wait box.
class TDialogServiceFront : public IDialogService {
public:
    int messageDlg(const QString &message, TMsgDlgType type, const QList<TButtonInfo> &buttons) override
    {
        // A named local lives until the service has answered; an unnamed temporary would end with
        // its own statement, before the dialog is shown.
        const TWaitBoxAside aside;
        return installedService().messageDlg(message, type, buttons);
    }
    enumPerimetreAction choosePerimetre(const QString &sTitleCurrent, const QString &sTitleToutes,
                                        bool bCancelable) override
    {
        const TWaitBoxAside aside;
        return installedService().choosePerimetre(sTitleCurrent, sTitleToutes, bCancelable);
    }
};

TDialogServiceFront gFront;

} // namespace

enumPerimetreAction igPerimetreAction = pi_courante;

TButtonInfo ButtonInfo(TMsgDlgBtn kind, const QString &caption)
{
    return TButtonInfo{kind, caption};
}

TMsgDlgBtn defaultButtonOf(const QList<TButtonInfo> &buttons)
{
    // If several buttons are marked, the first in the list wins.
    for (const TButtonInfo &b : buttons)
        if (b.isDefault)
            return b.MsgDlgBtn;
    const TButtonInfo *safe = safeButtonOf(buttons);
    return safe ? safe->MsgDlgBtn : mbOK;
}

int modalResultOf(TMsgDlgBtn kind)
{
    switch (kind) {
    case mbYes:
        return mrYes;
    case mbNo:
        return mrNo;
    case mbOK:
        return mrOk;
    case mbCancel:
        return mrCancel;
    case mbAbort:
        return mrAbort;
    case mbRetry:
        return mrRetry;
    case mbIgnore:
        return mrIgnore;
    case mbAll:
        return mrAll;
    case mbNoToAll:
        return mrNoToAll;
    case mbYesToAll:
        return mrYesToAll;
    case mbHelp:
        return mrHelp;
    case mbClose:
        return mrClose;
    }
    // Reached only by a value outside the enumerators; with no default label, the compiler can
    // warn when a new kind has no case.
    return mrNone;
}

QString defaultCaption(TMsgDlgBtn kind)
{
    switch (kind) {
    case mbYes:
        return QStringLiteral("&Oui");
    case mbNo:
        return QStringLiteral("&Non");
    case mbOK:
        return QStringLiteral("OK");
    case mbCancel:
        return QStringLiteral("Annuler");
    case mbAbort:
        return QStringLiteral("&Abandonner");
    case mbRetry:
        return QStringLiteral("&Réessayer");
    case mbIgnore:
        return QStringLiteral("&Ignorer");
    case mbAll:
        return QStringLiteral("&Tous");
    case mbNoToAll:
        return QStringLiteral("Non à tout");
    case mbYesToAll:
        return QStringLiteral("Oui à tout");
    case mbHelp:
        return QStringLiteral("&Aide");
    case mbClose:
        return QStringLiteral("&Fermer");
    }
    return {};
}

IDialogService &dialogService()
{
    return gFront;
}

// The service is held by plain pointer and not deleted here: the caller keeps it alive while it is
// installed, and can pass the returned pointer back to restore the previous state.
IDialogService *setDialogService(IDialogService *service)
{
    IDialogService *before = gService;
    // the front is no service of its own: installing it would ask itself for ever
    gService = service == &gFront ? nullptr : service;
    return before;
}

int MessageDlg(const QString &message, TMsgDlgType type, const QList<TMsgDlgBtn> &buttons)
{
    QList<TButtonInfo> infos;
    for (TMsgDlgBtn b : buttons)
        infos.append(ButtonInfo(b, defaultCaption(b)));
    return dialogService().messageDlg(message, type, infos);
}

int MessageDlg(const QString &message, TMsgDlgType type, const QList<TMsgDlgBtn> &buttons, TMsgDlgBtn defaultButton)
{
    QList<TButtonInfo> infos;
    for (TMsgDlgBtn b : buttons) {
        TButtonInfo info = ButtonInfo(b, defaultCaption(b));
        // If defaultButton is not among the buttons, nothing is marked and defaultButtonOf falls
        // back to the safe answer.
        info.isDefault = b == defaultButton;
        infos.append(info);
    }
    return dialogService().messageDlg(message, type, infos);
}

void ShowMessage(const QString &message)
{
    MessageDlg(message, mtInformation, {mbOK});
}

void ShowError(const QString &message)
{
    MessageDlg(message, mtError, {mbOK});
}

void ShowSaisieRefusee(const QString &message)
{
    ShowError(message);
}

int TScriptedDialogService::messageDlg(const QString &message, TMsgDlgType type, const QList<TButtonInfo> &buttons)
{
    // Recorded before an answer is chosen, so the three lists stay in step: the same index
    // describes the same message.
    messages.append(message);
    types.append(type);
    // This keeps a button kind, not a modal result: an unmarked {mbYes, mbNo} records mbNo (1),
    // while its default answer is mrNo (7).
    defaultButtons.append(defaultButtonOf(buttons));
    // A scripted answer is returned as it stands, without checking that one of the buttons could
    // give it.
    if (!answers.isEmpty())
        return answers.takeFirst();
    return defaultAnswer(buttons);
}

enumPerimetreAction ChoosePerimetre(const QString &sTitleCurrent, const QString &sTitleToutes, bool bCancelable)
{
    return dialogService().choosePerimetre(sTitleCurrent, sTitleToutes, bCancelable);
}

enumPerimetreAction TScriptedDialogService::choosePerimetre(const QString &sTitleCurrent, const QString &sTitleToutes,
                                                            bool bCancelable)
{
    perimetreQuestions << sTitleCurrent + QStringLiteral(" / ") + sTitleToutes;
    if (perimetres.isEmpty())
        return IDialogService::choosePerimetre(sTitleCurrent, sTitleToutes, bCancelable);
    return perimetres.takeFirst();
}
