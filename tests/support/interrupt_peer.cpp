// A process that stops dead (SIGKILL, as a power cut or a killed program)
// the Nth time it reaches a named point of a file operation:
//   arenov_interrupt_peer POINT[:N] create FILE
//   arenov_interrupt_peer POINT[:N] upgrade   (the database of $ARENOV_DATA)
//   arenov_interrupt_peer POINT[:N] backup    (a copy of that database)
//   arenov_interrupt_peer POINT[:N] save FILE (the program's save of a file, "nouveau contenu")
// Exit code 0 when the operation ended without reaching the point, 1 when it
// failed, 2 on a usage error.
//   arenov_interrupt_peer engine-lock FILE
// stops dead holding the lock of one of the engine's shared regions (a file
// of its lock folder), as a program killed inside the engine does; exit code
// 3 when the file is not laid out as such a region is known to be.
#include "core/DataModSGBD.h"
#include "core/uCheckDatabase.h"
#include "core/uCreateDatabase.h"
#include "platform/InterruptionPoints.h"
#include "platform/SaveFile.h"

#include <QCoreApplication>
#include <QFile>
#include <QStringList>

#include <csignal>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <fcntl.h>
#include <pthread.h>
#include <sys/mman.h>
#include <unistd.h>

namespace {

// A region starts with its type, the header's version (1), the region's own
// version and a time stamp; its lock, a process-shared mutex, comes 16 bytes
// in. Read through glibc's layout of the mutex: its kind word, 16 bytes into
// it, carries the process-shared bit.
constexpr size_t kLockOffset = 16;
constexpr size_t kMutexKindOffset = 16;
constexpr int kProcessSharedBit = 0x80;

int dieHoldingEngineLock(const QString &file)
{
    const int fd = ::open(QFile::encodeName(file).constData(), O_RDWR | O_CLOEXEC);
    if (fd < 0)
        return 1;
    void *region = ::mmap(nullptr, 4096, PROT_READ | PROT_WRITE, MAP_SHARED, fd, 0);
    if (region == MAP_FAILED)
        return 1;
    const auto *bytes = static_cast<const unsigned char *>(region);
    quint16 headerVersion = 0;
    int kind = 0;
    std::memcpy(&headerVersion, bytes + 2, sizeof headerVersion);
    std::memcpy(&kind, bytes + kLockOffset + kMutexKindOffset, sizeof kind);
    if (headerVersion != 1 || !(kind & kProcessSharedBit))
        return 3;
    auto *lock = reinterpret_cast<pthread_mutex_t *>(static_cast<char *>(region) + kLockOffset);
    // the engine takes it for a moment at a time: waited for, within the test's own bound
    timespec until{};
    ::clock_gettime(CLOCK_REALTIME, &until);
    until.tv_sec += 20;
    if (::pthread_mutex_timedlock(lock, &until) == 0)
        ::kill(::getpid(), SIGKILL);
    return 1;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments().mid(1);
    if (args.size() < 2)
        return 2;
    if (args.at(0) == QLatin1String("engine-lock"))
        return dieHoldingEngineLock(args.at(1));
    const QStringList point = args.at(0).split(QLatin1Char(':'));
    killAtInterruptionPoint(point.first(), point.value(1, QStringLiteral("1")).toInt());
    const QString &command = args.at(1);
    try {
        if (command == QLatin1String("create") && args.size() == 3) {
            createDatabaseFile(args.at(2));
            return 0;
        }
        if (command == QLatin1String("save") && args.size() == 3) {
            QString error;
            if (saveFile(args.at(2), "nouveau contenu", &error))
                return 0;
            std::fprintf(stderr, "%s\n", qPrintable(error));
            return 1;
        }
        if (command == QLatin1String("upgrade") || command == QLatin1String("backup")) {
            TDB db(TFormDataModSGBD::getDatabasePathAndFileName());
            iAccessDB = &db;
            bool ok = false;
            if (command == QLatin1String("upgrade")) {
                ok = updateDatabase();
                if (!ok)
                    std::fprintf(stderr, "%s\n", qPrintable(sLastErrorCheckDatabase));
            } else {
                QString error;
                ok = !SaveDB(TFormDataModSGBD::DataModuleDatabaseName(), QStringLiteral("essai"), &error).isEmpty();
                if (!ok)
                    std::fprintf(stderr, "%s\n", qPrintable(error));
            }
            iAccessDB = nullptr;
            return ok ? 0 : 1;
        }
    } catch (const std::exception &e) {
        std::fprintf(stderr, "%s\n", qPrintable(sqlErrorText(e)));
        return 1;
    }
    return 2;
}
