// Test entry for the layers without windows: an application object for Qt's event loop.
#include "platform/FbEngineWait.h"
#include "support/TestDatabase.h"

#include <QCoreApplication>

#include <gtest/gtest.h>

int main(int argc, char **argv)
{
    // every test, not only a database one, runs in a data folder of its own, made before anything runs
    installTestDataFolder();
    QCoreApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    // a test that left the engine blocked must not keep the program waiting at its exit
    return fb::endEngine(RUN_ALL_TESTS(), 15000);
}
