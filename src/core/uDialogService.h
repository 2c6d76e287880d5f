#pragma once
// How the lower layers ask or tell the user something. The window layer
// installs a service that shows real dialogs; tests install a scripted one.

#include <QList>
#include <QString>
#include <QStringList>

enum TMsgDlgType { mtWarning, mtError, mtInformation, mtConfirmation, mtCustom };
enum TMsgDlgBtn {
    mbYes,
    mbNo,
    mbOK,
    mbCancel,
    mbAbort,
    mbRetry,
    mbIgnore,
    mbAll,
    mbNoToAll,
    mbYesToAll,
    mbHelp,
    mbClose
};
enum TModalResult {
    mrNone = 0,
    mrOk = 1,
    mrCancel = 2,
    mrAbort = 3,
    mrRetry = 4,
    mrIgnore = 5,
    mrYes = 6,
    mrNo = 7,
    mrClose = 8,
    mrHelp = 9,
    mrAll = 12,
    mrNoToAll = 13,
    mrYesToAll = 14
};

struct TButtonInfo {
    TMsgDlgBtn MsgDlgBtn = mbOK;
    QString Caption;
    bool isDefault = false; // the button Enter presses; otherwise the safe one (defaultButtonOf)
};

TButtonInfo ButtonInfo(TMsgDlgBtn kind, const QString &caption);
// The button Enter presses: the one marked default, else the safe answer of
// a question that marks none (Annuler, then Non, then OK), else the first.
// A question that deletes or cancels thus never takes "Oui" by Enter.
TMsgDlgBtn defaultButtonOf(const QList<TButtonInfo> &buttons);
// The modal result a button kind answers.
int modalResultOf(TMsgDlgBtn kind);
// The standard French caption of a button kind.
QString defaultCaption(TMsgDlgBtn kind);

// The answer of the scope question: the current item, all of them, a wider choice, or cancelled.
enum enumPerimetreAction { pi_courante = 0, pi_toutes = 1, pi_aucune = 2, pi_plus = 3 };

// The answer shared between a command and the routines it calls.
extern enumPerimetreAction igPerimetreAction;

class IDialogService {
public:
    virtual ~IDialogService() = default;
    // Shows a message with the given buttons; returns the modal result of the one chosen.
    virtual int messageDlg(const QString &message, TMsgDlgType type, const QList<TButtonInfo> &buttons) = 0;
    // The scope question with those two choices; without a window, cancelled
    // when it can be, else the current item.
    virtual enumPerimetreAction choosePerimetre(const QString &sTitleCurrent, const QString &sTitleToutes,
                                                bool bCancelable)
    {
        Q_UNUSED(sTitleCurrent);
        Q_UNUSED(sTitleToutes);
        return bCancelable ? pi_aucune : pi_courante;
    }
};

// The way in to the installed service: the wait box steps aside while each
// message or question is shown (TWaitBoxAside), whoever shows it.
IDialogService &dialogService();
// Replaces the service (nullptr restores the default, which writes to the
// standard error and answers Cancel, No or OK, in that order of preference);
// returns the one installed before (nullptr for the default).
IDialogService *setDialogService(IDialogService *service);

int MessageDlg(const QString &message, TMsgDlgType type, const QList<TMsgDlgBtn> &buttons);
// The same with the button Enter presses. A question whose Yes empties data
// defaults to No: two presses of Enter must not empty the database.
int MessageDlg(const QString &message, TMsgDlgType type, const QList<TMsgDlgBtn> &buttons, TMsgDlgBtn defaultButton);
void ShowMessage(const QString &message);
void ShowError(const QString &message);
// A typed value a cell refuses: the same box in every window.
void ShowSaisieRefusee(const QString &message);
// The scope question through the installed service.
enumPerimetreAction ChoosePerimetre(const QString &sTitleCurrent, const QString &sTitleToutes, bool bCancelable);

// Answers from a script and records every message: for tests.
class TScriptedDialogService : public IDialogService {
public:
    QList<int> answers; // taken in order; when empty, the default answer
    QStringList messages;
    QList<TMsgDlgType> types;              // per message, the kind of box
    QList<int> defaultButtons;             // per message, the kind Enter presses (defaultButtonOf)
    QList<enumPerimetreAction> perimetres; // scope answers, taken in order; when empty, the default
    QStringList perimetreQuestions;        // each scope question's two choices joined by " / "
    int messageDlg(const QString &message, TMsgDlgType type, const QList<TButtonInfo> &buttons) override;
    enumPerimetreAction choosePerimetre(const QString &sTitleCurrent, const QString &sTitleToutes,
                                        bool bCancelable) override;
};
