#pragma once
// The program's demonstration database, written once for a whole test suite: a copy of the empty
// template with `iAccessDB` open on it, as the program's start leaves it.

#include "core/DataModSGBD.h"
#include "core/uSession.h"
#include "core/uUtilisateurs.h"
#include "demo/uDemoDatabase.h"
#include "support/TestDatabase.h"

inline void openProgramDemoDatabase()
{
    testDataFolder();
    resetSession();
    copyTemplateDatabase(TFormDataModSGBD::getDatabasePathAndFileName());
    delete iAccessDB;
    iAccessDB = new TDB(TFormDataModSGBD::getDatabasePathAndFileName());
    resetUtilisateur();
    igUtilisateur.loadSportIds();
    buildDemoDatabase(programDemoOptions());
}

inline void closeProgramDemoDatabase()
{
    delete iAccessDB;
    iAccessDB = nullptr;
}
