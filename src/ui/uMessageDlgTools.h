#pragma once
// Message dialogs whose buttons carry the caller's French captions while
// answering the standard modal results (Yes, No, OK, Cancel...).

#include "core/uDialogService.h"

#include <QList>
#include <QString>

class QAbstractButton;
class QMessageBox;
class QWidget;

// The dialog of that type with one button per entry (a kind appears once),
// the default and escape buttons chosen by kind. The caller owns it.
QMessageBox *createMessageDlg(const QString &message, TMsgDlgType type, const QList<TButtonInfo> &buttons,
                              QWidget *parent = nullptr);
// The dialog's button of that kind, or nullptr.
QAbstractButton *FindDialogButton(QMessageBox *dialog, TMsgDlgBtn kind);
// The modal result of the button that closed the dialog (Cancel when closed otherwise).
int modalResultOfDialog(QMessageBox *dialog);

// Shows the dialog modally, centred on the screen; returns the modal result
// of the chosen kind whatever its caption. The default kind is not used.
int customMessageDlg(const QString &message, TMsgDlgType type, const QList<TButtonInfo> &buttons,
                     TMsgDlgBtn defaultButton = mbOK);

// The message service of the windows: every message of the lower layers
// becomes a real dialog. Install it with setDialogService at start-up.
class TMessageDlgService : public IDialogService {
public:
    int messageDlg(const QString &message, TMsgDlgType type, const QList<TButtonInfo> &buttons) override;
    enumPerimetreAction choosePerimetre(const QString &sTitleCurrent, const QString &sTitleToutes,
                                        bool bCancelable) override;
};

// The program's title ("Arenov", with " debug" and " developpement" in those
// modes): the caption of messages of no given type. Kept here rather than as
// Qt's display name, which the window system would append to every caption.
void setApplicationTitle(const QString &title);
QString applicationTitle();
