// Test entry for window tests (run offscreen).
#include "platform/FbEngineWait.h"
#include "platform/widgets/GuardedApplication.h"
#include "support/TestDatabase.h"

#include <gtest/gtest.h>

int main(int argc, char **argv)
{
    // every test, not only a database one, runs in a data folder of its own, made before anything runs
    installTestDataFolder();
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // the program's application object; without a handler its failures go on as they come
    TGuardedApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    // a test that left the engine blocked must not keep the program waiting at its exit
    return fb::endEngine(RUN_ALL_TESTS(), 15000);
}
