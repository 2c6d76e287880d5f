/*
 * Takes the program from its command line to its main loop and back: it reserves an instance slot,
 * sets up the session, puts a handed-over database in place, opens, connects, repairs and upgrades
 * the database, then settles servers and championship before the window. The steps run in that
 * fixed order because each relies on the one before; a step that stops the start records why in
 * FEnd and returns false, which becomes the exit code. Dialogs, process launching, clock and data
 * modules come through FEnv, and defaults fill the gaps. Closing releases the database and the
 * slot before any restart.
 */
#include "app/uStartUp.h"

#include "core/DataModSGBD.h"
#include "core/aApplication.h"
#include "core/aLogs.h"
#include "core/aParametres.h"
#include "core/aPurgeDatabase.h"
#include "core/uCheckDatabase.h"
#include "core/uConnexionFailure.h"
#include "core/uConstantes.h"
#include "core/uCreateDatabase.h"
#include "core/uDebugLog.h"
#include "core/uDialogService.h"
#include "core/uFileTools.h"
#include "core/uGFix.h"
#include "core/uMutexTools.h"
#include "core/uSession.h"
#include "core/uTools.h"
#include "core/uUtilisateurs.h"
#include "core/uWaitBox.h"
#include "platform/FbEngineWait.h"
#include "platform/TSignalQuit.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>

#include <cerrno>

namespace {

const QString kHandedOverDatabase = QStringLiteral("OBRIX.SDB");

// Returns the caller's object when there is one, else builds a Default held by own. Only the
// default is owned here: a given object stays the caller's and must outlive its use.
template <class T, class Default> T *orDefault(T *given, std::unique_ptr<T> &own)
{
    if (given)
        return given;
    own = std::make_unique<Default>();
    return own.get();
}

} // namespace

// Returns true when a database file is there to open, whether made by this call or by another
// instance. Failures are shown here, so the caller has no message of its own to add.
bool createFirstStartDatabase(const QString &path)
{
    try {
        createDatabaseFile(path);
        return true;
    } catch (const std::exception &e) {
        // A blocked engine is told apart first: a file found at the path after such a failure does
        // not count as a finished database.
        const auto *blocked = dynamic_cast<const fb::EFbEngineBlocked *>(&e);
        if (!blocked && QFileInfo::exists(path))
            return true; // another instance, started at the same time, made it
        // An interrupted wait stays silent, since the program was asked to stop; other failures
        // are shown.
        if (!blocked || !blocked->interrupted())
            ShowError(QStringLiteral("Impossible de créer la base de données %1 :\n%2").arg(path, sqlErrorText(e)));
        return false;
    }
}

// Fills each gap in the environment, so that the later steps can call shell, cgu, championnat,
// modules, launcher and setDatabaseWriteMode without testing for null. The own members keep the
// defaults alive as long as this object.
TStartUp::TStartUp(TStartUpEnvironment env) : FEnv(std::move(env))
{
    FEnv.shell = orDefault<IStartUpShell, TNeutralShell>(FEnv.shell, FOwnShell);
    FEnv.cgu = orDefault<ITermsOfUseCheck, TNeutralTermsOfUseCheck>(FEnv.cgu, FOwnCgu);
    FEnv.championnat =
        orDefault<IChampionnatSelection, TNeutralChampionnatSelection>(FEnv.championnat, FOwnChampionnat);
    FEnv.modules = orDefault<IDataModules, TNeutralDataModules>(FEnv.modules, FOwnModules);
    FEnv.launcher = orDefault<IProcessLauncher, TQtProcessLauncher>(FEnv.launcher, FOwnLauncher);
    if (!FEnv.setDatabaseWriteMode)
        FEnv.setDatabaseWriteMode = [] {
            const QString path = TFormDataModSGBD::getDatabasePathAndFileName();
            try {
                ensureForcedWrites(path);
            } catch (const std::exception &e) {
                // the start goes on: the connection attempts that follow tell what is wrong with the file
                logIgnoredError(QStringLiteral("ensureForcedWrites"), QStringLiteral("écritures forcées non activées"),
                                e);
            }
        };
}

// Clears the global pointer only when it designates this object's module, so a module installed by
// someone else is left alone.
TStartUp::~TStartUp()
{
    if (FormDataModSGBD == FDataModule.get())
        FormDataModSGBD = nullptr;
}

// The environment's clock when one is given, else the system's; the file stamps and the new-season
// check both read the time here.
QDateTime TStartUp::now() const
{
    return FEnv.now ? FEnv.now() : QDateTime::currentDateTime();
}

// The suffixes add up: with both modes on the title is "Arenov debug developpement".
QString TStartUp::applicationTitleFor(bool modeDebug, bool modeDeveloppement)
{
    QString title = QStringLiteral("Arenov");
    if (modeDebug)
        title += QStringLiteral(" debug");
    if (modeDeveloppement)
        title += QStringLiteral(" developpement");
    return title;
}

// Returns the process exit code. Without a slot it leaves at once, 0 when all are taken and 1 on
// an error, and skips finish() because nothing was opened or reserved.
int TStartUp::run(const QStringList &arguments)
{
    // State from an earlier run is cleared first; a reboot request left at true would make
    // finish() start another process.
    igSession.rebootApplication = false;
    FDatabaseSwapped = false;
    FConnectionAttempts = 0;
    FRestarted = false;
    FRemovedLeftovers.clear();
    FUpgradeBackup.clear();
    if (!takeInstanceSlot())
        return FEnd == eStartUpEnd::NoFreeSlot ? 0 : 1;
    // Stays 1 if an exception cuts the start short, as the assignment below is then never made.
    int code = 1;
    try {
        code = runWithSlot(arguments);
    } catch (const std::exception &e) {
        FEnd = eStartUpEnd::StartUpError;
        ShowError(QStringLiteral("Erreur au démarrage de l'application :\r\n") + sqlErrorText(e));
    }
    // Reached after an exception too, so the slot is released and a requested restart still
    // happens.
    finish();
    return code;
}

bool TStartUp::takeInstanceSlot()
{
    if (createMutexForMultiLaunch(FEnv.slotFolder))
        return true;
    if (igMutexForMultiLaunch.error == EWOULDBLOCK) {
        // six instances already run: end without a word
        FEnd = eStartUpEnd::NoFreeSlot;
        return false;
    }
    FEnd = eStartUpEnd::SlotError;
    ShowError(QStringLiteral("Impossible de réserver une instance de l'application dans le dossier %1 :\r\n%2.")
                  .arg(FEnv.slotFolder.isEmpty() ? GetCommonAppDataDirectory() : FEnv.slotFolder,
                       systemErrorText(igMutexForMultiLaunch.error)));
    return false;
}

// The defaults come before the arguments, so that they cannot overwrite what the arguments set.
// The warning about the path is kept until the arguments have been applied.
void TStartUp::initSession(const QStringList &arguments)
{
    igSession.zt_serveur = QStringLiteral("zt_prod");
    igSession.ts_serveur = QStringLiteral("ts_prod");
    igSession.mode_debug = false;
    igSession.mode_developpement = false;
    const QString warning = InitSessionBddPath();
    FRestartArgument = applySessionArguments(arguments);
    if (!warning.isEmpty())
        MessageDlg(warning, mtWarning, {mbOK});
}

// Runs the steps that need the slot and gives the exit code: 0 when the user or a signal stopped
// the start, 1 when a database step failed, else the message loop's own code.
int TStartUp::runWithSlot(const QStringList &arguments)
{
    initSession(arguments);
    FTitle = applicationTitleFor(igSession.mode_debug, igSession.mode_developpement);
    FEnv.shell->setApplicationTitle(FTitle);
    FEnv.shell->applyVisualStyle();
    // The removed files are only remembered here: the log is written further down, once the
    // database is connected and its version accepted.
    FRemovedLeftovers = removeInterruptedFiles();
    // Must come before openDatabase(), as the file is exchanged by renaming and nothing here may
    // have it open yet.
    swapHandedOverDatabase();

    if (!openDatabase())
        return FEnd == eStartUpEnd::Interrupted ? 0 : 1;
    if (stopRequested())
        return 0;
    if (!connectDatabase())
        return FEnd == eStartUpEnd::Interrupted ? 0 : 1;
    // nothing is written to a database that is refused or still half-upgraded
    if (!recoverInterruptedUpgrade() || !checkDatabaseVersion())
        return 1;
    // The mark goes into the database just received, so it has to wait until that one is connected
    // and accepted.
    if (FDatabaseSwapped)
        setParametre(PARAM_POSTE_SATELLITE, QStringLiteral("1"));
    addLogs(QStringLiteral("Lancement de l'application ") + GetAppVersionStr());
    for (const QString &file : FRemovedLeftovers)
        addLogs(QStringLiteral("Fichier laissé par un travail interrompu supprimé : ") + file);
    if (!bringDatabaseUpToDate())
        return 1;
    if (stopRequested())
        return 0;

    cleanDataIfNecessaryFromNewSaison(now().date());
    checkServerProfiles();
    if (!FDatabaseSwapped)
        FEnv.modules->cotationsStartUpExchange();
    igUtilisateur.loadSportIds();
    selectStartChampionnat();
    InitSessionParameters();
    return openMainWindowAndRun();
}

// Replaces the current database with the handed-over file, if there is one. Every refusal is told
// to the user and the start goes on with the database in place; FDatabaseSwapped becomes true only
// after the last rename has succeeded.
void TStartUp::swapHandedOverDatabase()
{
    const QString dir = GetCommonAppDataDirectoryBdd();
    const QString sdb = dir + kHandedOverDatabase;
    const QString fdb = dir + TFormDataModSGBD::DataModuleDatabaseName();
    // A folder of that name is ignored, but a link to a file passes this test, which is why the
    // check further down looks for links.
    if (!QFileInfo(sdb).isFile())
        return;
    const QString refused =
        QStringLiteral("La base de données transmise par le poste central (%1) n'a pas été mise en place :\r\n")
            .arg(sdb);
    if (otherInstanceRunning(FEnv.slotFolder)) {
        MessageDlg(refused + QStringLiteral(
                                 "une autre instance de l'application est ouverte sur ce poste.\r\n"
                                 "Elle sera mise en place au prochain lancement, toutes les autres instances fermées."),
                   mtWarning, {mbOK});
        return;
    }
    const QString stamp = now().toString(QStringLiteral("yyyyMMddHHmmss"));
    // checked on a copy, as a pasted file is: the engine never opens the handed-over file itself
    const QString refusal = checkHandedOverDatabase(sdb);
    if (!refusal.isEmpty()) {
        QString aside = dir + stamp + QStringLiteral("_refusee_") + kHandedOverDatabase;
        // Looks for a free name: STAMP_refusee_OBRIX.SDB, then STAMP_refusee_1_OBRIX.SDB,
        // STAMP_refusee_2_OBRIX.SDB and so on. Moving the refused file away also keeps the next
        // start from finding and refusing it again.
        for (int n = 1; QFileInfo::exists(aside); ++n)
            aside = dir + stamp + QStringLiteral("_refusee_%1_").arg(n) + kHandedOverDatabase;
        QString text = refused + refusal + QStringLiteral("\r\nLa base de données actuelle reste en place.");
        QString error;
        if (renameNoReplace(sdb, aside, &error))
            text += QStringLiteral("\r\nLe fichier reçu a été renommé en %1.").arg(aside);
        else
            text += QStringLiteral("\r\n") + error;
        MessageDlg(text, mtError, {mbOK});
        return;
    }
    QString aside;
    // The current database has to leave its name first, because the rename that follows does not
    // replace an existing file. It is kept under the stamped name, not deleted.
    if (QFileInfo::exists(fdb)) {
        aside = dir + stamp + QLatin1Char('_') + TFormDataModSGBD::DataModuleDatabaseName();
        for (int n = 1; QFileInfo::exists(aside); ++n)
            aside = dir + stamp + QStringLiteral("_%1_").arg(n) + TFormDataModSGBD::DataModuleDatabaseName();
        QString error;
        if (!renameNoReplace(fdb, aside, &error)) {
            MessageDlg(refused + error, mtError, {mbOK});
            return;
        }
    }
    // the received file keeps no rights of its own: a world-writable file would make a world-writable database
    const QFile::Permissions rights = databaseCopyPermissions(aside.isEmpty() ? sdb : aside);
    QString error;
    if (!renameNoReplace(sdb, fdb, &error)) {
        QString text = refused + error;
        // Puts the old database back under its name. Only if that fails too does the message say
        // where it is, since the start then finds no database at the usual path.
        if (!aside.isEmpty() && !renameNoReplace(aside, fdb, &error))
            text += QStringLiteral("\r\nL'ancienne base de données se trouve sous le nom %1.").arg(aside);
        MessageDlg(text, mtError, {mbOK});
        return;
    }
    QFile::setPermissions(fdb, rights);
    FDatabaseSwapped = true;
}

// Returns an empty string when the file is accepted, else the reason, worded to follow the
// caller's opening sentence.
QString TStartUp::checkHandedOverDatabase(const QString &sdb) const
{
    // the database would then be a link to a file anywhere
    if (QFileInfo(sdb).isSymLink())
        return QStringLiteral("le fichier reçu est un lien symbolique, pas une base de données.");
    const QString copy = sdb + QStringLiteral(".verification.part");
    // A copy left by an interrupted check would stand in the way of the new one.
    QFile::remove(copy);
    QString error;
    if (!copyToNewFile(sdb, copy, databaseCopyPermissions(sdb), &error))
        return QStringLiteral("sa vérification est impossible : ") + error;
    QString refusal = checkDatabaseFile(copy);
    QFile::remove(copy);
    return refusal;
}

// Leaves FDataModule and the global FormDataModSGBD set when it gets as far as the modules. On
// false, FEnd tells an interruption from a missing database or a blocked engine.
bool TStartUp::openDatabase()
{
    const QString path = TFormDataModSGBD::getDatabasePathAndFileName();
    if (!QFileInfo::exists(path) && FEnv.createMissingDatabase && !FEnv.createMissingDatabase(path)) {
        // stopRequested() itself sets FEnd to Interrupted, so MissingDatabase is written only when
        // no stop was asked for.
        if (!stopRequested())
            FEnd = eStartUpEnd::MissingDatabase;
        return false;
    }
    if (QFileInfo::exists(path)) {
        // a blocked engine ends the start here, before a tool is started on the file and left waiting too
        if (!engineAnswers(path))
            return false;
        FEnv.setDatabaseWriteMode();
    }
    FDataModule = std::make_unique<TFormDataModSGBD>();
    FormDataModSGBD = FDataModule.get();
    gfix_delete_all_files();
    // the other modules exist even when the database is missing
    FEnv.modules->createDataModules();
    if (FDataModule->FError) {
        FEnd = eStartUpEnd::MissingDatabase;
        return false;
    }
    return true;
}

// Only a blocked engine is handled here; another exception goes up to run() and ends the start as
// StartUpError.
bool TStartUp::engineAnswers(const QString &path)
{
    try {
        probeDatabaseEngine(path);
        return true;
    } catch (const fb::EFbEngineBlocked &e) {
        if (e.interrupted()) {
            FEnd = eStartUpEnd::Interrupted;
            return false;
        }
        FEnd = eStartUpEnd::ConnectionFailed;
        ShowError(connexionFailureMessage({eConnexionFailure::EngineBlocked, path, e.message()}));
        return false;
    }
}

// Tries to connect and counts the attempts through the callback. With three attempts the count
// reaches 3, the box opens at position 2 and its progress shows 2, then 3; a connection made at
// the first attempt shows no box.
bool TStartUp::connectDatabase()
{
    TConnexionFailure failure;
    // the waits between attempts only come while the file is busy: the box says so
    bool boxShown = false;
    const bool ok = CheckDatabaseConnexion(
        [&](int position, int maximum) {
            ++FConnectionAttempts;
            if (position < 2)
                return;
            if (!boxShown) {
                waitBox().displayWaitingBox(
                    QStringLiteral("Connexion à la base de données"),
                    QStringLiteral("La base de données est occupée, nouvel essai de connexion..."));
                boxShown = true;
            }
            waitBox().setProgress(position, maximum);
        },
        &failure);
    if (boxShown)
        waitBox().hideWaitingBox();
    if (ok)
        return true;
    if (failure.kind == eConnexionFailure::Interrupted) {
        FEnd = eStartUpEnd::Interrupted;
        return false;
    }
    FEnd = eStartUpEnd::ConnectionFailed;
    ShowError(connexionFailureMessage(failure));
    return false;
}

// True when there was nothing to recover or the backup was restored; on false the database must
// not be used, and the message names the backup to recover from.
bool TStartUp::recoverInterruptedUpgrade()
{
    if (interruptedUpgradeBackup().isEmpty())
        return true;
    waitBox().displayWaitingBox(QStringLiteral("Arenov - ") + GetAppVersionStr() + QStringLiteral(", "),
                                QStringLiteral("Reprise d'une mise à jour interrompue de la base de données..."));
    // The leading :: is needed: without it the name would designate this method, not the free
    // function that does the restoring.
    const TUpgradeRecovery r = ::recoverInterruptedUpgrade();
    waitBox().hideWaitingBox();
    if (r.restored) {
        // Kept for bringDatabaseUpToDate(), which hands this backup to the upgrade that follows.
        FUpgradeBackup = r.backup;
        return true;
    }
    FEnd = eStartUpEnd::UpgradeFailed;
    ShowError(QStringLiteral("Une mise à jour de la base de données a été interrompue et la base n'a pas pu être "
                             "remise dans son état d'avant la mise à jour :\r\n") +
              r.error + QStringLiteral("\r\nCopie de sauvegarde faite avant la mise à jour : ") + r.backup);
    return false;
}

// A negative version means refused, with the reason in refusal; zero and above are accepted.
bool TStartUp::checkDatabaseVersion()
{
    QString refusal;
    if (readUsableDatabaseVersion(&refusal) >= 0)
        return true;
    FEnd = eStartUpEnd::DatabaseUnusable;
    ShowError(QStringLiteral("Erreur pendant la vérification de la base de données !\r\n") +
              TFormDataModSGBD::getDatabasePathAndFileName() + QStringLiteral("\r\n") + refusal);
    return false;
}

// Besides answering, it records the interruption in FEnd, so a caller only has to return.
bool TStartUp::stopRequested()
{
    if (!signalQuitRequested())
        return false;
    FEnd = eStartUpEnd::Interrupted;
    return true;
}

// checkDatabase() returning false is no failure: it means an upgrade is due. An exception from it
// does end the start, as DatabaseUnusable.
bool TStartUp::bringDatabaseUpToDate()
{
    bool upToDate = false;
    try {
        upToDate = checkDatabase();
    } catch (const std::exception &e) {
        FEnd = eStartUpEnd::DatabaseUnusable;
        ShowError(QStringLiteral("Erreur pendant la vérification de la base de données !\r\n") + sqlErrorText(e));
        return false;
    }
    if (upToDate)
        return true;
    waitBox().displayWaitingBox(QStringLiteral("Arenov - ") + GetAppVersionStr() + QStringLiteral(", "),
                                QStringLiteral("Mise à jour de la base données..."));
    const bool ok = updateDatabase(FUpgradeBackup);
    waitBox().hideWaitingBox();
    if (!ok) {
        FEnd = eStartUpEnd::UpgradeFailed;
        ShowError(QStringLiteral("Erreur pendant la mise à jour de la base de données !\r\n") +
                  sLastErrorCheckDatabase);
    }
    return ok;
}

// Compares the servers stored in the database with the session's. A change is applied only if the
// user accepts it and a backup succeeds, as it erases the local data; in the other cases the
// session goes back to the stored servers, so that data and servers stay matched.
void TStartUp::checkServerProfiles()
{
    const QString storedZt = getApplicationServeurZenthaParametre();
    const QString storedTs = getApplicationServeurTessorParametre();
    if (storedZt == igSession.zt_serveur && storedTs == igSession.ts_serveur)
        return;
    QString changes;
    if (storedZt != igSession.zt_serveur)
        changes += QStringLiteral("\r\n - Arenov : ") + getServeurTexte(storedZt) + QStringLiteral(" -> ") +
                   getServeurTexte(igSession.zt_serveur);
    if (storedTs != igSession.ts_serveur)
        changes += QStringLiteral("\r\n - Tessor : ") + getServeurTexte(storedTs) + QStringLiteral(" -> ") +
                   getServeurTexte(igSession.ts_serveur);
    const QString question =
        QStringLiteral("Le paramétrage des serveurs a changé !\r\n") + changes + QStringLiteral("\r\n\r\n") +
        QStringLiteral("Souhaitez-vous l'appliquer ?") + QStringLiteral("\r\n") +
        QStringLiteral("ATTENTION, toutes les données de la base de données locale seront effacées !");
    // No is the default button, so that a hasty Enter does not erase the data.
    if (MessageDlg(question, mtWarning, {mbYes, mbNo}, mbNo) == mrYes) {
        QString error;
        // SaveDB() gives an empty result on failure; the erasing and the new parameters come only
        // after a result that is not empty.
        if (!SaveDB(TFormDataModSGBD::DataModuleDatabaseName(), QStringLiteral("BasculeServeur"), &error).isEmpty()) {
            cleanDataFromDatabase(false);
            setApplicationParametre(APP_SERVEUR_ZENTHA, igSession.zt_serveur);
            setApplicationParametre(APP_SERVEUR_TESSOR, igSession.ts_serveur);
            return;
        }
        // the data stay, so they keep the servers they came from
        MessageDlg(backupFailedMessage(error) + QStringLiteral("\r\nLes serveurs enregistrés restent en place."),
                   mtError, {mbOK});
    }
    igSession.zt_serveur = storedZt;
    igSession.ts_serveur = storedTs;
}

// A championship given to the session wins over the last one used: with id 0 there and 12
// remembered, 12 is selected with its stored structure. With neither, nothing is selected.
void TStartUp::selectStartChampionnat()
{
    const int last = getLastChampionnatSelected();
    const QString lastStructure = getLastStructureNumecSelected();
    const recInitialisation &init = igSession.initialisation;
    if (init.championnat_id > 0)
        FEnv.championnat->setSelectedChampionnat(init.structure_numec, init.championnat_id);
    else if (last != EMPTY_INT_ID)
        FEnv.championnat->setSelectedChampionnat(lastStructure, last);
}

int TStartUp::openMainWindowAndRun()
{
    if (FEnv.cgu->checkCgu(GetAppVersionStr())) {
        FEnv.shell->createMainWindow();
        FEnd = eStartUpEnd::MainLoopEnded;
    } else {
        FEnd = eStartUpEnd::TermsRefused;
        MessageDlg(QStringLiteral(
                       "Vous ne pouvez pas utiliser l'application en mode déconnecté, si personne ne valide les CGU !"),
                   mtWarning, {mbOK});
    }
    return FEnv.shell->runMessageLoop();
}

// Undoes the start in order: the data module is destroyed while the slot is still held, then the
// slot is released, then the restart is launched if one was requested.
void TStartUp::finish()
{
    FDataModule.reset();
    FormDataModSGBD = nullptr;
    // the slot goes back first, so that the new instance finds it free
    releaseMutexForMultiLaunch();
    if (igSession.rebootApplication) {
        const QString program = FEnv.programPath.isEmpty() ? QCoreApplication::applicationFilePath() : FEnv.programPath;
        // An empty argument gives an empty list, so the new process does not receive one blank
        // argument.
        FRestarted = FEnv.launcher->startDetached(program, FRestartArgument.isEmpty() ? QStringList()
                                                                                      : QStringList{FRestartArgument});
    }
}
