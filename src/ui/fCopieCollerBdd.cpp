/*
 * Copies the database in use out to a place the user picks, or puts a picked database file in its
 * place. Errors travel between the functions as strings: empty means success, other text goes into
 * a dialog. A copy runs from the live database to a local copy, and from there to the destination.
 * A paste works on a temporary duplicate and goes through check, safety copy, replacement, restart
 * flag and termination in that order, a failure at one step returning before the next.
 */
#include "ui/fCopieCollerBdd.h"

#include "core/DataModSGBD.h"
#include "core/uCheckDatabase.h"
#include "core/uDialogService.h"
#include "core/uFileTools.h"
#include "core/uMutexTools.h"
#include "core/uSession.h"
#include "core/uTools.h"
#include "ui/uShellWindows.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

std::function<QDateTime()> TFormCopieCollerBdd::now;

#include <algorithm>

namespace {

const QString kFilter = QStringLiteral("Base de données (*.fdb *.FDB)");

// The hook is tested before the call because calling an empty std::function throws
// std::bad_function_call. Both the copy names and the temporary paste name take their time from
// here, so setting the hook makes them predictable.
QDateTime currentTime()
{
    return TFormCopieCollerBdd::now ? TFormCopieCollerBdd::now() : QDateTime::currentDateTime();
}

// The folder and the name are joined with no separator between them, so the folder text must
// already end with one. makeLocalCopy and the paste build their paths the same way.
QString databaseFile()
{
    return GetCommonAppDataDirectoryBdd() + TFormDataModSGBD::DataModuleDatabaseName();
}

// Copies into a file that must not exist yet; a failed copy leaves nothing.
QString copyToNew(const QString &source, const QString &target)
{
    // QFile::copy would refuse an existing target as well; testing first gives the user a French
    // message naming the file.
    if (QFileInfo::exists(target))
        return QStringLiteral("le fichier %1 existe déjà.").arg(target);
    QFile in(source);
    if (!in.copy(target)) {
        // The fallback text matters: an empty string returned here would be read by the caller as
        // a successful copy.
        const QString error = in.errorString();
        return error.isEmpty() ? QStringLiteral("copie de %1 vers %2 impossible.").arg(source, target) : error;
    }
    return {};
}

// A temporary copy of a chosen file, removed with the object.
struct TTemporaryCopy {
    QString path;
    // Runs on each way out of btnCollerClick once the object exists, so the early returns there
    // need no cleanup of their own. An empty path means no file was named and nothing is removed.
    ~TTemporaryCopy()
    {
        if (!path.isEmpty())
            QFile::remove(path);
    }
};

} // namespace

TFormCopieCollerBdd::TFormCopieCollerBdd(QWidget *parent) : TFormBaseNoResize(parent)
{
    setWindowTitle(QStringLiteral("<APP_NAME> - Copier-Coller de la base de données"));
    auto *layout = new QVBoxLayout(this);
    auto *top = new QHBoxLayout;
    LabelDataPath = new QLabel(this);
    LabelDataPath->setAlignment(Qt::AlignCenter);
    LabelDataPath->setTextFormat(Qt::PlainText);
    btnOpenPath = new QPushButton(QStringLiteral("Accès dossier bdd..."), this);
    top->addWidget(LabelDataPath, 1);
    top->addWidget(btnOpenPath);
    layout->addLayout(top);

    // Label and button are taken as references to pointers because the lambda creates the widgets
    // and stores them in the members. The connect calls below therefore have to come after both
    // uses of it.
    auto group = [this, layout](const QString &title, QLabel *&label, QPushButton *&button, const QString &caption) {
        auto *box = new QGroupBox(title, this);
        auto *v = new QVBoxLayout(box);
        label = new QLabel(box);
        label->setWordWrap(true);
        label->setTextFormat(Qt::PlainText);
        button = new QPushButton(caption, box);
        v->addWidget(label);
        v->addWidget(button);
        layout->addWidget(box);
    };
    group(QStringLiteral("Copier la base de données "), LabelCopier, btnCopier,
          QStringLiteral("Copier la base de données en cours d'utilisation"));
    group(QStringLiteral("Coller la base de données "), LabelColler, btnColler,
          QStringLiteral("Coller une base de données pour remplacer celle en cours d'utilisation"));
    setFixedWidth(640);

    connect(btnOpenPath, &QPushButton::clicked, this, [this] { btnOpenPathClick(); });
    connect(btnCopier, &QPushButton::clicked, this, [this] { btnCopierClick(); });
    connect(btnColler, &QPushButton::clicked, this, [this] { btnCollerClick(); });
}

void TFormCopieCollerBdd::display()
{
    auto form = createForm<TFormCopieCollerBdd>();
    form->ShowModal();
}

void TFormCopieCollerBdd::FormShow()
{
    // The base class does its own work first; the texts and the height are then set on a window
    // that already has its layout.
    TFormBaseNoResize::FormShow();
    const QString path = GetCommonAppDataDirectoryBdd();
    LabelDataPath->setText(path);
    LabelDataPath->setToolTip(path);
    LabelCopier->setText(QStringLiteral("Sauvegarde du fichier \"OBRIX.FDB\" de Arenov qui est dans le répertoire "
                                        "\"BDD\" en le renommant automatique avec "
                                        "\"copie_<date_heure>_OBRIX.FDB\"\n\r\n\rLe gestionnaire sélectionne le "
                                        "support/répertoire de destination de la copie du "
                                        "fichier \"date_heure_OBRIX.FDB\", le nom est modifiable avant l'écriture sur "
                                        "le support/répertoire de destination "
                                        "depuis la boîte de sélection."));
    LabelColler->setText(QStringLiteral("Dans le dossier bdd, une copie de la base actuelle est effectuée avec comme "
                                        "nom \"copie_<date_heure>_OBRIX.FDB\".\n\r\n\r"
                                        "Le gestionnaire sélectionne la base qu'il souhaite utiliser dans "
                                        "Arenov.\n\rLe fichier est dupliqué dans le répertoire "
                                        "bdd en le renommant en \"OBRIX.FDB\".\n\rLe fichier d'origine est conservé "
                                        "dans son dossier d\u2019origine.\n\r\n\r"
                                        "Arenov devra se fermer et redémarrera automatiquement !"));
    // the wrapped texts came after the first layout: the window grows to show them whole
    layout()->activate();
    // The larger of the two heights is kept, so the window can grow but not shrink: at 400 high
    // with 520 needed it becomes 520, with 300 needed it stays at 400. This also covers the -1 Qt
    // returns for a layout whose height does not depend on its width.
    setFixedHeight(std::max(height(), layout()->totalHeightForWidth(width())));
}

// 5 March 2024 at 14:07:09 gives "copie_20240305_140709_" followed by the database name. The name
// is precise to the second, so two copies within the same second ask for the same name and
// makeLocalCopy refuses the second.
QString TFormCopieCollerBdd::copyFileName(const QDateTime &when)
{
    return QStringLiteral("copie_") + when.toString(QStringLiteral("yyyyMMdd_HHmmss")) + QStringLiteral("_") +
           TFormDataModSGBD::DataModuleDatabaseName();
}

// Works in two steps: SaveDB produces a backup under a name of its own, then that file is renamed
// to the one requested. The name is tested beforehand so that no backup is made for nothing.
QString TFormCopieCollerBdd::makeLocalCopy(const QString &fileName)
{
    const QString target = GetCommonAppDataDirectoryBdd() + fileName;
    if (QFileInfo::exists(target))
        return QStringLiteral("le fichier %1 existe déjà.").arg(target);
    // a copy of the open file taken under the database's backup mode, so that it is consistent
    QString error;
    const QString backup = SaveDB(TFormDataModSGBD::DataModuleDatabaseName(), QStringLiteral("copie"), &error);
    if (backup.isEmpty())
        return error;
    // QFile::rename does not overwrite, so a file that took the name during the backup is kept.
    // The backup is then deleted, as it would otherwise stay behind under a name the user was not
    // told.
    if (!QFile::rename(backup, target)) {
        QFile::remove(backup);
        return QStringLiteral("le fichier %1 ne peut pas être créé.").arg(target);
    }
    return {};
}

QString TFormCopieCollerBdd::checkDatabaseFile(const QString &fileName)
{
    // The leading "::" selects the free function; without it this method would call itself without
    // end.
    return ::checkDatabaseFile(fileName);
}

void TFormCopieCollerBdd::btnOpenPathClick()
{
    shellOpenUrl(QUrl::fromLocalFile(GetCommonAppDataDirectoryBdd()));
}

void TFormCopieCollerBdd::btnCopierClick()
{
    // The name is fixed before the dialog opens, so it carries the time of the click however long
    // the user takes. The local copy keeps it even when the user changes the proposed destination
    // name.
    const QString name = copyFileName(currentTime());
    const QString destination =
        shellGetSaveFileName(this, QStringLiteral("Copier la base de données"), QDir::home().filePath(name), kFilter);
    if (destination.isEmpty())
        return;
    // Made only once a destination is known, so cancelling the dialog leaves no file in the
    // database folder.
    const QString localError = makeLocalCopy(name);
    if (!localError.isEmpty()) {
        MessageDlg(QStringLiteral("Une erreur est survenue pendant la sauvegarde de la base de données en local : ") +
                       localError,
                   mtError, {mbOK});
        return;
    }
    // The source is the finished local copy, not the database file that is still open. If this
    // second step fails, the local copy stays in the database folder.
    const QString error = copyToNew(GetCommonAppDataDirectoryBdd() + name, destination);
    if (error.isEmpty())
        MessageDlg(QStringLiteral("Copie terminée"), mtInformation, {mbOK});
    else
        MessageDlg(
            QStringLiteral("Une erreur est survenue pendant la copie de la base de données dans le répertoire de "
                           "destination : ") +
                error,
            mtError, {mbOK});
}

void TFormCopieCollerBdd::btnCollerClick()
{
    // the other instances would go on writing into the file replaced under them
    if (otherInstanceRunning()) {
        MessageDlg(QStringLiteral(
                       "Le coller de la base de données est impossible : une autre instance d'Arenov est ouverte sur "
                       "ce poste.\r\nFermez-la, puis recommencez."),
                   mtWarning, {mbOK});
        return;
    }
    const QString chosen =
        shellGetOpenFileName(this, QStringLiteral("Coller une base de données"), QDir::homePath(), kFilter);
    if (chosen.isEmpty())
        return;
    // checked and pasted from one copy: the engine never opens the chosen file itself,
    // and what is pasted is what was checked
    TTemporaryCopy checked;
    // ".part": a copy left by an interruption is removed at the next start
    checked.path = GetCommonAppDataDirectoryBdd() + QStringLiteral("collage_") +
                   currentTime().toString(QStringLiteral("yyyyMMddHHmmsszzz")) + QStringLiteral(".fdb.part");
    QString copyError;
    // The path was given to the temporary object before copying starts, so whatever a failed copy
    // may leave is removed too. The permissions are worked out from the database in use, not from
    // the chosen file.
    if (!copyToNewFile(chosen, checked.path, databaseCopyPermissions(databaseFile()), &copyError)) {
        MessageDlg(QStringLiteral(
                       "Une erreur est survenue pendant le coller de la base de données dans le répertoire local : ") +
                       copyError,
                   mtError, {mbOK});
        return;
    }
    const QString refusal = checkDatabaseFile(checked.path);
    if (!refusal.isEmpty()) {
        MessageDlg(QStringLiteral("Le fichier choisi ne peut pas remplacer la base de données : ") + refusal, mtError,
                   {mbOK});
        return;
    }
    // With no current database there is nothing to preserve, and the paste goes on without a
    // safety copy. Otherwise a failed safety copy ends the paste while the database is still
    // untouched.
    if (QFileInfo::exists(databaseFile())) {
        const QString localError = makeLocalCopy(copyFileName(currentTime()));
        if (!localError.isEmpty()) {
            MessageDlg(
                QStringLiteral("Une erreur est survenue pendant la copie de la base de données en local : ") +
                    localError +
                    QStringLiteral("\r\nLe coller est annulé : la base de données en cours n'a pas été modifiée."),
                mtError, {mbOK});
            return;
        }
    }
    QString error;
    // From this call on the database in use may be replaced, which is why the checks and the
    // safety copy come before it. On failure the window stays open, no restart is requested, and a
    // safety copy made above remains in the folder.
    if (!restoreDatabaseFromBackup(checked.path, &error)) {
        MessageDlg(QStringLiteral(
                       "Une erreur est survenue pendant le coller de la base de données dans le répertoire local : ") +
                       error,
                   mtError, {mbOK});
        return;
    }
    MessageDlg(QStringLiteral("Coller terminé.\r\nL'application va redémarrer..."), mtInformation, {mbOK});
    // Set before shellTerminate, so that the request to start again is already recorded when the
    // shutdown begins.
    igSession.rebootApplication = true;
    setModalResult(mrOk);
    shellTerminate();
}
