#pragma once
// A test on a fresh copy of the program's demo with outdoor athletics registered as the program registers it
// (its rules, uploads and windows' commands).

#include "exchange/uExportResultats.h"
#include "sports/athletics/uSportAthletisme.h"
#include "support/ProgramDemoRules.h"
#include "ui/uShellWindows.h"
#include "ui/uSportDispatch.h"
#include "ui/uSportRegistration.h"

class TAthlePleinAirProgramDemoTest : public TProgramDemoRulesTest {
protected:
    TSportDispatch dispatch;
    TShellWindows shell;

    void SetUp() override
    {
        TProgramDemoRulesTest::SetUp();
        TSportRegistration r{dispatch, shell, sportHooks(), exportResultatsBuilders()};
        registerSportAthletisme(r);
    }
};
