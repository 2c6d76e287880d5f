#pragma once
// Instance slots: up to six copies of the program run at once on a computer;
// slot 0 is the main instance. A slot is a kernel lock on the file
// "Arenov_<n>.lock" of the data folder, freed by the system when its holder
// ends, however it ends.

#include <QString>
#include <QtGlobal>

constexpr int MUTEX_SLOT_COUNT = 6;

struct recMutex {
    quint32 handle = 0; // non-zero while the slot is held
    int indice = 0;     // 0 to 5; 0 is the main instance
    int error = 0;      // 0 when taken; EWOULDBLOCK when every slot was busy; another errno when the lock files failed
};

extern recMutex igMutexForMultiLaunch;

enum TMutexAccesApp { maa_Connexion = 0, maa_Import = 1 };

// "Arenov_0" ... "Arenov_5"
QString mutexSlotName(int indice);
// The lock file of a slot in `folder` (the data folder when empty).
QString mutexSlotPath(int indice, const QString &folder = {});

// Takes the first free slot into igMutexForMultiLaunch; false when none was free.
bool createMutexForMultiLaunch(const QString &folder = {});
// Gives the slot back (at the end of the run).
void releaseMutexForMultiLaunch();
// True when the slot was taken (handle set and no error).
bool mutexIsHeld();
// True when a slot other than ours is held by a running instance.
bool otherInstanceRunning(const QString &folder = {});

// The two features reserved to the main instance; elsewhere a message says so.
bool mutexHaveAccess(TMutexAccesApp eAcces);
QString mutexIndiceToStr();
