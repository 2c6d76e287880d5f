#pragma once
// A test on a fresh copy of the program's demonstration database as the program's rules see it: every sport's
// rules registered, the shipped report templates in place, the messages answered by a script; the test makes the
// championship it works on current.

#include "core/uDialogService.h"
#include "model/uChampionnats.h"
#include "model/uInscriptionRecord.h"
#include "model/uResultats.h"
#include "model/uSportHooks.h"
#include "printing/dmTools.h"
#include "rules/rgInscriptionsHooks.h"
#include "rules/uEpreuvesParametres.h"
#include "support/ProgramDemo.h"
#include "support/SportsLectures.h"

#include <gtest/gtest.h>

class TProgramDemoRulesTest : public ::testing::Test {
protected:
    TScriptedDialogService dialogs;

    void SetUp() override
    {
        openProgramDemoDatabase();
        setDialogService(&dialogs);
        installShippedReports();
        registerInscriptionsRules(sportHooks());
        registerSportsRules(sportHooks());
    }
    void TearDown() override
    {
        igEpreuvesParametres.clear();
        sportHooks().clear();
        resetCurrentChampionnat();
        setDialogService(nullptr);
        closeProgramDemoDatabase();
    }
    // What the store holds of the entry under that result code, read by plain SQL (0 when nothing).
    static int valeurStockee(const rInscription &d, int nCode)
    {
        return iAccessDB
            ->getQueryStrValue(QStringLiteral("SELECT VALEUR_RESULTAT FROM RESULTATS WHERE NUMEC_ELEVE = ? AND "
                                              "COMPETITION_ID = ? AND EPREUVE_ID = ? AND TYPE_RESULTAT = ?"),
                               {SqlStr(d.eleve.numec_eleve), SqlInt(d.competition.id),
                                SqlInt(getCurrentChampionnatResultatEpreuveField(d.epreuve.id)), SqlInt(nCode)})
            .toInt();
    }
    // The demo's championship of that id made current, with its events' parameters.
    static void selectionner(int nChampionnat)
    {
        ASSERT_TRUE(igCurrentChampionnat.setSelectedChampionnat(nChampionnat, demoDatabase().structureNumec));
        igEpreuvesParametres.initialiseCurrentChampionnat();
    }
};
