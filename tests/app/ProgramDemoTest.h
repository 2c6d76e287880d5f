#pragma once
// A suite of the assembled program on its demonstration database: the demo written once for
// the suite, the program's registrations made once, messages answered by a script, and a
// championship of the demo selected by each test.

#include "support/ProgramDemo.h"
#include "support/TestDatabase.h"

#include "app/uSports.h"
#include "core/uDialogService.h"
#include "model/uChampionnats.h"

#include <gtest/gtest.h>

class TProgramDemoTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { openProgramDemoDatabase(); }
    static void TearDownTestSuite() { closeProgramDemoDatabase(); }
    void SetUp() override
    {
        static bool registered = false;
        if (!registered) {
            registerProgram();
            registered = true;
        }
        setDialogService(&dialogs);
    }
    void TearDown() override
    {
        setDialogService(nullptr);
        resetCurrentChampionnat();
    }
    static void selectChampionnat(int championnat)
    {
        const rDemoDatabase &d = demoDatabase();
        ASSERT_TRUE(igCurrentChampionnat.setSelectedChampionnat(championnat, d.structureNumec));
    }
    TScriptedDialogService dialogs;
};
