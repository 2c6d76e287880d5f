// The program's entry.

#include "DataModSGBD.h"
#include "aLogs.h"
#include "uSchema.h"
#include "uTools.h"

#include <QApplication>
#include <QFileInfo>
#include <QLabel>
#include <QMainWindow>
#include <QMessageBox>

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Arenov"));
    const QString path = TFormDataModSGBD::getDatabasePathAndFileName();
    if (!QFileInfo::exists(path)) {
        // First start: an empty database at the current version, as the installer shipped it.
        try {
            createDatabaseFile(path);
        } catch (const std::exception &e) {
            QMessageBox::critical(nullptr, QStringLiteral("Arenov"),
                                  QStringLiteral("Impossible de créer la base de données %1 :\n%2").arg(path, sqlErrorText(e)));
            return 1;
        }
    }
    TFormDataModSGBD dataModule;
    if (dataModule.FError)
        return 1;
    if (!CheckDatabaseConnexion()) {
        QMessageBox::critical(nullptr, QStringLiteral("Arenov"), QStringLiteral("Connexion à la base de donnée impossible !"));
        return 1;
    }
    try {
        addLogs(QStringLiteral("Lancement de l'application ") + GetAppVersionStr());
    } catch (...) {
    }
    QMainWindow w;
    w.setWindowTitle(QStringLiteral("Arenov"));
    w.setCentralWidget(new QLabel(QStringLiteral("Arenov %1").arg(GetAppVersionStr())));
    w.resize(800, 600);
    w.show();
    return app.exec();
}
