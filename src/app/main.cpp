// The program's entry.

#include "DataModSGBD.h"
#include "uDialogService.h"
#include "uSchema.h"
#include "uStartUp.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>

namespace {

// Message boxes until the windows layer installs its own dialogs.
class TMessageBoxDialogService : public IDialogService {
public:
    int messageDlg(const QString &message, TMsgDlgType type, const QList<TButtonInfo> &buttons) override
    {
        QMessageBox box;
        box.setWindowTitle(QApplication::applicationDisplayName());
        box.setText(message);
        switch (type) {
        case mtWarning: box.setIcon(QMessageBox::Warning); break;
        case mtError: box.setIcon(QMessageBox::Critical); break;
        case mtInformation: box.setIcon(QMessageBox::Information); break;
        case mtConfirmation: box.setIcon(QMessageBox::Question); break;
        case mtCustom: break;
        }
        QList<QPair<QAbstractButton *, int>> results;
        for (const TButtonInfo &b : buttons) {
            const bool reject = b.MsgDlgBtn == mbNo || b.MsgDlgBtn == mbCancel;
            QPushButton *pb = box.addButton(b.Caption, reject ? QMessageBox::RejectRole : QMessageBox::AcceptRole);
            results.append({pb, modalResultOf(b.MsgDlgBtn)});
        }
        if (buttons.isEmpty())
            results.append({box.addButton(QMessageBox::Ok), mrOk});
        box.exec();
        for (const auto &r : results)
            if (box.clickedButton() == r.first)
                return r.second;
        return mrCancel;
    }
};

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Arenov"));
    TMessageBoxDialogService dialogs;
    setDialogService(&dialogs);

    TQtStartUpShell shell;
    TStartUpEnvironment env;
    env.shell = &shell;
    // First start: an empty database at the current version, as the installer ships it.
    env.createMissingDatabase = [](const QString &path) {
        try {
            createDatabaseFile(path);
            return true;
        } catch (const std::exception &e) {
            ShowError(QStringLiteral("Impossible de créer la base de données %1 :\n%2").arg(path, sqlErrorText(e)));
            return false;
        }
    };
    TStartUp startUp(env);
    const int code = startUp.run(app.arguments().mid(1));
    setDialogService(nullptr);
    return code;
}
