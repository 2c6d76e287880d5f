// The program's start-up in a process of its own, on the real engine of
// $ARENOV_DATA, with waits short enough for a test:
//   arenov_startup_peer DEADLINE_MS SHUTDOWN_MS [--retard=MS] [--attendre]
// DEADLINE_MS is how long an engine call may keep it waiting, SHUTDOWN_MS how
// long the engine may take to end at its exit, --retard=MS when a call counts
// as late (the wait box shows). With --attendre it stays in its
// message loop (saying "boucle") until its standard input closes. Messages go
// to the standard error, as the default dialog service writes them; the wait
// box's texts ("attente : ...") and the end ("fin END CODE") to the standard
// output. It ends the way the program does.
#include "app/uStartUp.h"
#include "core/uWaitBox.h"
#include "platform/FbEngineWait.h"

#include <QCoreApplication>

#include <cstdio>

namespace {

class TPrintedWaitBox : public TNullWaitBox {
public:
    void displayWaitingBox(const QString &sTitle, const QString &sMessage) override
    {
        TNullWaitBox::displayWaitingBox(sTitle, sMessage);
        std::printf("attente : %s\n", qPrintable(sMessage));
        std::fflush(stdout);
    }
};

class TPeerShell : public TNeutralShell {
public:
    bool waitForInput = false;
    int runMessageLoop() override
    {
        if (!mainWindowCreated || !waitForInput)
            return 0;
        std::printf("boucle\n");
        std::fflush(stdout);
        while (std::fgetc(stdin) != EOF) {
        }
        return 0;
    }
};

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments().mid(1);
    if (args.size() < 2)
        return 2;
    fb::setEngineDeadline(args.at(0).toInt());
    const int shutdownMs = args.at(1).toInt();
    for (const QString &a : args)
        if (a.startsWith(QLatin1String("--retard=")))
            fb::setEngineLateDelay(a.mid(9).toInt());
    TPrintedWaitBox box;
    setWaitBox(&box);
    installEngineWaitBox();
    TPeerShell shell;
    shell.waitForInput = args.contains(QStringLiteral("--attendre"));
    TStartUpEnvironment env;
    env.shell = &shell;
    env.createMissingDatabase = createFirstStartDatabase;
    env.setDatabaseWriteMode = [] {};
    int code = 0;
    {
        TStartUp startUp(env);
        code = startUp.run({});
        std::printf("fin %d %d\n", int(startUp.end()), code);
        std::fflush(stdout);
    }
    setWaitBox(nullptr);
    return fb::endEngine(code, shutdownMs);
}
