#pragma once
// A fresh database with the platform's default sport identifiers, no current
// championship and messages answered from a script.

#include "core/uUtilisateurs.h"
#include "model/uChampionnats.h"
#include "support/TestDatabase.h"

class TChampionnatTest : public TDialogDatabaseTest {
protected:
    void SetUp() override
    {
        TDialogDatabaseTest::SetUp();
        resetUtilisateur();
        igUtilisateur.loadSportIds();
        resetCurrentChampionnat();
    }
    void TearDown() override
    {
        resetCurrentChampionnat();
        resetUtilisateur();
        TDialogDatabaseTest::TearDown();
    }
};
