/*
 * Gives each running instance a numbered lock file in a shared folder, and derives from the number
 * whether it is the main instance. createMutexForMultiLaunch() takes the first slot it can and
 * records it in igMutexForMultiLaunch; the other functions read that record together with the
 * private lock and its folder. Slot 0 means main, any other secondary, so the role is meaningful
 * only after that call.
 */
#include "core/uMutexTools.h"

#include "core/uDialogService.h"
#include "core/uTools.h"
#include "platform/TSlotLock.h"

#include <QDir>

#include <cerrno>

recMutex igMutexForMultiLaunch;

namespace {
TSlotLock gSlot;
QString gSlotFolder;

QString slotFolder(const QString &folder)
{
    return folder.isEmpty() ? GetCommonAppDataDirectory() : folder;
}
} // namespace

QString mutexSlotName(int indice)
{
    return QStringLiteral("Arenov_%1").arg(indice);
}

QString mutexSlotPath(int indice, const QString &folder)
{
    return QDir(slotFolder(folder)).filePath(mutexSlotName(indice) + QStringLiteral(".lock"));
}

bool createMutexForMultiLaunch(const QString &folder)
{
    // The single lock object is reused, so a slot from an earlier call is given up first.
    releaseMutexForMultiLaunch();
    gSlotFolder = slotFolder(folder);
    QDir().mkpath(gSlotFolder);
    int busyError = 0;
    int otherError = 0;
    // Slots are tried in ascending order, so the lowest available one decides the role: with 0
    // busy and 1 free, this instance becomes secondary.
    for (int i = 0; i < MUTEX_SLOT_COUNT; ++i) {
        igMutexForMultiLaunch.indice = i;
        const TSlotLock::Result r = gSlot.tryAcquire(mutexSlotPath(i, gSlotFolder));
        if (r == TSlotLock::Result::Taken) {
            igMutexForMultiLaunch.handle = quint32(gSlot.handle());
            igMutexForMultiLaunch.error = 0;
            return true;
        }
        if (r == TSlotLock::Result::Busy)
            busyError = gSlot.lastError();
        else if (!otherError)
            otherError = gSlot.lastError();
    }
    // a slot that could not be tried at all is not "taken": the caller says so
    igMutexForMultiLaunch.handle = 0;
    // A failure other than "busy" takes precedence, and the first such error is kept. indice stays
    // at the last slot tried.
    igMutexForMultiLaunch.error = otherError ? otherError : busyError;
    return false;
}

// Leaves indice and the folder as they were, so the role text does not change after a release.
void releaseMutexForMultiLaunch()
{
    gSlot.release();
    igMutexForMultiLaunch.handle = 0;
}

bool mutexIsHeld()
{
    return igMutexForMultiLaunch.handle != 0 && igMutexForMultiLaunch.error == 0 && gSlot.isHeld();
}

bool otherInstanceRunning(const QString &folder)
{
    // Without a folder, the one used by the last createMutexForMultiLaunch() is searched, or the
    // common data folder before any such call.
    const QString dir = folder.isEmpty() ? (gSlotFolder.isEmpty() ? slotFolder({}) : gSlotFolder) : folder;
    for (int i = 0; i < MUTEX_SLOT_COUNT; ++i) {
        // Our own slot must not count as another instance, but the same number in a different
        // folder is a different lock and is still tested.
        if (mutexIsHeld() && i == igMutexForMultiLaunch.indice && QDir(dir) == QDir(gSlotFolder))
            continue;
        if (TSlotLock::isBusy(mutexSlotPath(i, dir)))
            return true;
    }
    return false;
}

bool mutexHaveAccess(TMutexAccesApp eAcces)
{
    Q_UNUSED(eAcces); // both features need the main instance
    if (igMutexForMultiLaunch.indice == 0)
        return true;
    MessageDlg(QStringLiteral("La configuration de l'application ne permet pas d'accéder à cette fonctionnalité !\n"
                              "Vous devez être sur l'application PRINCIPALE\n"
                              "Alors que vous êtes sur une application SECONDAIRE"),
               mtWarning, {mbOK});
    return false;
}

QString mutexIndiceToStr()
{
    return igMutexForMultiLaunch.indice == 0 ? QStringLiteral("PRINCIPAL") : QStringLiteral("SECONDAIRE");
}
