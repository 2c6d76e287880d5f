// Test entry for the layers without windows: an application object for Qt's event loop.
#include "platform/FbEngineWait.h"
#include <QCoreApplication>

#include <gtest/gtest.h>

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    // a test that left the engine blocked must not keep the program waiting at its exit
    return fb::endEngine(RUN_ALL_TESTS(), 15000);
}
