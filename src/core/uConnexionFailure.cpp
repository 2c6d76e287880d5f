/*
 * Turns the exception of a failed database open or creation into a French explanation.
 * classifyConnexionError() reduces it to one eConnexionFailure from the exception's type, the
 * state of the engine's folders, the file's presence on disk, the engine's codes and the system
 * errno; the first test that matches wins, so their order is part of the result. The text
 * functions then work from that kind, except creationFailureReason(), which reads the errno
 * itself. The state of the engine's folders is never carried along: engineFolderReason() asks for
 * it again each time a text needs it.
 */
#include "core/uConnexionFailure.h"

#include "core/DataModSGBD.h"
#include "platform/FbClient.h"
#include "platform/FbEngineWait.h"

#include <QDir>
#include <QFileInfo>

#include <cerrno>
#include <ibase.h>

namespace {

// Why the engine cannot use its folder, and what to do; empty when it can use them all.
QString engineFolderReason()
{
    // The path is shown with the platform's own separators, since the user has to find that folder
    // by hand.
    const fb::TEngineFolderFault fault = fb::engineFolderFault();
    const QString folder = QDir::toNativeSeparators(fault.path);
    switch (fault.kind) {
    case fb::TEngineFolderFault::NotAFolder:
        return QStringLiteral("son dossier de travail %1 est un fichier, pas un dossier.\r\n"
                              "Supprimez ou renommez ce fichier (le programme refait le dossier à son démarrage), puis "
                              "relancez le programme.")
            .arg(folder);
    case fb::TEngineFolderFault::NotWritable:
        return QStringLiteral("le programme ne peut pas faire son dossier de travail %1 ni y écrire (droits du "
                              "dossier, ou support en lecture seule).\r\n"
                              "Donnez au programme le droit d'écrire dans ce dossier, puis relancez le programme.")
            .arg(folder);
    case fb::TEngineFolderFault::None:
        break;
    }
    // Reached when there is no fault: creationFailureReason() takes the empty text as the sign to
    // look for another cause.
    return {};
}

} // namespace

eConnexionFailure classifyConnexionError(const std::exception &e, const QString &path)
{
    // Tested first because this exception settles the kind by itself, without a look at the
    // folders or the file.
    if (const auto *blocked = dynamic_cast<const fb::EFbEngineBlocked *>(&e))
        return blocked->interrupted() ? eConnexionFailure::Interrupted : eConnexionFailure::EngineBlocked;
    // the engine cannot work without its folders, whatever file it was asked to open
    if (fb::engineFolderFault().kind != fb::TEngineFolderFault::None)
        return eConnexionFailure::EngineFolder;
    // The disk is asked directly instead of trusting the error. This is what lets ENOENT, further
    // down, mean some other file than the main one.
    if (!QFileInfo::exists(path))
        return eConnexionFailure::MissingFile;
    const auto *fe = dynamic_cast<const fb::EFbError *>(&e);
    // The tests below read engine codes and an errno, which only this exception type carries.
    if (!fe)
        return eConnexionFailure::Other;
    const int os = fe->osError();
    // Busy is the only kind isRetryableConnexionFailure() accepts, so a code added to this list
    // makes its failure worth another attempt. These tests also come before those for rights and
    // format: an error that carries both isc_lock_conflict and isc_io_access_err is Busy.
    for (const long code :
         {isc_already_opened, isc_shutdown, isc_shutinprog, isc_lock_timeout, isc_lock_conflict, isc_deadlock})
        if (fe->hasCode(code))
            return eConnexionFailure::Busy;
    if (os == EAGAIN || os == EBUSY || os == EWOULDBLOCK)
        return eConnexionFailure::Busy;
    // Either source is enough, an engine code or an errno. EROFS counts as a missing right because
    // a read-only medium stops writing just the same.
    if (fe->hasCode(isc_no_priv) || fe->hasCode(isc_io_access_err) || os == EACCES || os == EPERM || os == EROFS)
        return eConnexionFailure::NoPermission;
    // the main file is there: the file the engine could not find is a companion
    // of it, the difference file of a backup mode
    if (os == ENOENT)
        return eConnexionFailure::MissingDelta;
    // isc_io_error is a general code, so it points to a bad file only when no system error comes
    // with it. With errno 0 the result is NotADatabase; with EIO and no other code listed here it
    // is Other.
    if (fe->hasCode(isc_bad_db_format) || fe->hasCode(isc_wrong_ods) || fe->hasCode(isc_bug_check) ||
        (fe->hasCode(isc_io_error) && os == 0))
        return eConnexionFailure::NotADatabase;
    return eConnexionFailure::Other;
}

QString databaseFileErrorText(const std::exception &e, const QString &path)
{
    const eConnexionFailure kind = classifyConnexionError(e, path);
    switch (kind) {
    case eConnexionFailure::MissingFile:
        return missingDatabaseMessage(path);
    case eConnexionFailure::NotADatabase:
    case eConnexionFailure::NoPermission:
        // The reasons of connexionFailureReason() start in lower case and without the file's name,
        // so that they can follow a colon as they do here.
        return QStringLiteral("La base de données %1 ne peut pas être lue : ").arg(path) +
               connexionFailureReason(kind, path);
    default:
        break;
    }
    return sqlErrorText(e);
}

QString missingDatabaseMessage(const QString &path)
{
    return QStringLiteral("La base de données %1 n'existe pas : vérifiez le nom et le dossier du fichier.").arg(path);
}

QString creationFailureReason(const std::exception &e, const QString &folder)
{
    // Asked before the exception is looked at: with an unusable engine folder, advice about the
    // chosen folder would send the user to the wrong place.
    if (const QString moteur = engineFolderReason(); !moteur.isEmpty())
        return QStringLiteral("le moteur de base de données ne peut pas démarrer : ") + moteur;
    const auto *fe = dynamic_cast<const fb::EFbError *>(&e);
    // An empty result tells the caller that the cause is not a folder, so it has to give its own
    // text.
    if (!fe)
        return {};
    const QString ailleurs = QStringLiteral(" Donnez un fichier dans un dossier où vous pouvez écrire.");
    switch (fe->osError()) {
    case EROFS:
        return QStringLiteral("le dossier %1 est sur un support en lecture seule : aucun fichier ne peut y être créé.")
                   .arg(folder) +
               ailleurs;
    case EACCES:
    case EPERM:
        return QStringLiteral("le programme n'a pas le droit d'écrire dans le dossier %1 (droits du dossier).")
                   .arg(folder) +
               ailleurs;
    case ENOSPC:
        // This case leaves out the shared advice about write access: the folder may well be
        // writable, and what helps is more room or another disk.
        return QStringLiteral("le disque du dossier %1 est plein. Libérez de la place, ou donnez un fichier sur un "
                              "autre disque.")
            .arg(folder);
    default:
        break;
    }
    // Reached only when the errno named none of the causes above. With isc_no_priv and errno
    // ENOSPC the user reads that the disk is full; with the same code and errno 0, that the right
    // is missing.
    if (fe->hasCode(isc_no_priv) || fe->hasCode(isc_io_access_err))
        return QStringLiteral("le programme n'a pas le droit d'écrire dans le dossier %1.").arg(folder) + ailleurs;
    return {};
}

bool isRetryableConnexionFailure(eConnexionFailure kind)
{
    return kind == eConnexionFailure::Busy;
}

QString connexionFailureReason(eConnexionFailure kind, const QString &path)
{
    // There is no default label, so a compiler that checks switches over enumerations can point
    // out a kind added without its text.
    switch (kind) {
    case eConnexionFailure::None:
        return {};
    case eConnexionFailure::MissingFile:
        return QStringLiteral("le fichier de la base de données n'existe pas.");
    case eConnexionFailure::NotADatabase:
        return QStringLiteral("ce fichier n'est pas une base de données valide : il est vide, tronqué ou endommagé.\r\n"
                              "Remettez en place une copie de sauvegarde de la base de données.");
    case eConnexionFailure::NoPermission:
        return QStringLiteral("le programme n'a pas le droit de lire et d'écrire ce fichier (droits du fichier, ou "
                              "support en lecture seule).");
    case eConnexionFailure::MissingDelta:
        // The name shown is the whole database path with ".delta" appended: base.fdb gives
        // base.fdb.delta.
        return QStringLiteral(
                   "une copie de sauvegarde a été interrompue et le fichier de différences qu'elle utilisait "
                   "(%1) a disparu : la base de données ne peut pas être ouverte sans lui.\r\n"
                   "Remettez ce fichier en place, ou une copie de sauvegarde de la base de données.")
            .arg(path + QStringLiteral(".delta"));
    case eConnexionFailure::Busy:
        // The number of attempts is written into the sentence, not computed, so it has to change
        // together with the loop that makes them.
        return QStringLiteral("la base de données est utilisée par un autre programme ou en cours de maintenance, et "
                              "l'est restée pendant les 6 essais de connexion.");
    case eConnexionFailure::Interrupted:
        return QStringLiteral("l'arrêt du programme a été demandé pendant l'attente de la connexion.");
    case eConnexionFailure::EngineBlocked:
        return QStringLiteral("le moteur de base de données ne répond pas.");
    case eConnexionFailure::EngineFolder:
        return QStringLiteral("le moteur de base de données ne peut pas démarrer : ") + engineFolderReason();
    case eConnexionFailure::Other:
        break;
    }
    return QStringLiteral("le moteur de base de données a refusé l'ouverture du fichier.");
}

QString connexionFailureMessage(const TConnexionFailure &failure)
{
    // the file is not the cause: the folder, and what to do, are the whole message
    if (failure.kind == eConnexionFailure::EngineFolder)
        return QStringLiteral("Le moteur de base de données ne peut pas démarrer : ") + engineFolderReason();
    QString text = QStringLiteral("Connexion à la base de donnée impossible !\r\n\r\nBase de données : ") +
                   failure.path + QStringLiteral("\r\nRaison : ") + connexionFailureReason(failure.kind, failure.path);
    // The text is trimmed before it is tested, so one made only of blanks adds no empty heading to
    // the message.
    if (failure.kind == eConnexionFailure::EngineBlocked)
        text += QStringLiteral("\r\n\r\n") + failure.engineText.trimmed(); // our words: the engine said nothing
    else if (!failure.engineText.trimmed().isEmpty())
        text += QStringLiteral("\r\n\r\nMessage du moteur de base de données :\r\n") + failure.engineText.trimmed();
    return text;
}
