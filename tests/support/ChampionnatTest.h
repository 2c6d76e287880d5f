#pragma once
// A fresh database with the platform's default sport identifiers, no current
// championship and messages answered from a script (dialogs.messages keeps them).

#include "TestDatabase.h"
#include "uChampionnats.h"
#include "uDialogService.h"
#include "uUtilisateurs.h"

class TChampionnatTest : public TDatabaseTest {
protected:
    void SetUp() override
    {
        TDatabaseTest::SetUp();
        setDialogService(&dialogs);
        resetUtilisateur();
        igUtilisateur.loadSportIds();
        resetCurrentChampionnat();
    }
    void TearDown() override
    {
        resetCurrentChampionnat();
        resetUtilisateur();
        setDialogService(nullptr);
        TDatabaseTest::TearDown();
    }
    TScriptedDialogService dialogs;
};
