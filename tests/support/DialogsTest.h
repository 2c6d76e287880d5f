#pragma once
// Window tests of a swimming championship without a database: messages
// answered from a script and kept (dialogs.messages).

#include "core/uDialogService.h"
#include "support/CurrentKind.h"
#include "support/SportKinds.h"

#include <gtest/gtest.h>

class TNatationDialogsTest : public ::testing::Test {
protected:
    TScriptedDialogService dialogs;
    void SetUp() override
    {
        setDialogService(&dialogs);
        setCurrentKind(cs_Natation);
    }
    void TearDown() override { setDialogService(nullptr); }
};
