#pragma once
// An individual mountain-bike championship on a real database: competition
// 12 "Benjamins" with its event 34 "VTT" on day 1, the three event kinds on,
// a trial of six gates of 10 points, and helpers for riders and stored values.

#include "model/uSportHooks.h"
#include "rules/uEpreuvesParametres.h"
#include "sports/mountainbike/rules/rgVttInscriptionsHooks.h"
#include "sports/mountainbike/rules/uVttResultatCodes.h"
#include "support/InscriptionsFixture.h"
#include "support/SportKinds.h"

#include <gtest/gtest.h>

class VttDatabaseTest : public TInscriptionsTest {
protected:
    static constexpr int C = 12;
    static constexpr int E = 34;

    void SetUp() override
    {
        TInscriptionsTest::SetUp();
        registerVttRules(sportHooks());
        championnat(cs_Vtt_Individuel);
        epreuve(C, QStringLiteral("Benjamins"), E, QStringLiteral("VTT"));
        paire(C, E, CAT_B, GENRE_G);
        parametre("VTT_INDIVIDUEL_TRIAL_NB_PORTES", 6);
        parametre("VTT_INDIVIDUEL_TRIAL_POINTS", 60);
        for (const char *z : {"Z11", "Z12", "Z13", "Z14", "Z15", "Z16"})
            parametre(QByteArray("VTT_INDIVIDUEL_TRIAL_POINTS") + z, 10);
    }
    void TearDown() override
    {
        sportHooks().clear();
        TInscriptionsTest::TearDown();
    }
    void parametre(const QByteArray &key, int value, int competition = C, int epreuve = E)
    {
        TEpreuvesParametres::updateParametre(S, competition, epreuve, QString::fromLatin1(key), value);
    }
    // A rider of competition 12, event 34, day 1, with a speciality time when given.
    void ajouterCoureur(const QString &numec, int speciale = EMPTY_INT_ID, int dossard = EMPTY_INT_ID)
    {
        eleve(numec, QStringLiteral("NOM") + numec, QStringLiteral("Prénom"), GENRE_G);
        inscrire(numec, C, E, 1);
        if (speciale != EMPTY_INT_ID)
            resultat(numec, C, E, TYPE_RESULTAT_VTT_INDIVIDUEL_SPECIALE_PERF, speciale);
        if (dossard != EMPTY_INT_ID)
            resultatChampionnat(numec, TYPE_RESULTAT_CROSS_STR_DOSSARD, dossard);
    }
    QString stored(const QString &numec, int type)
    {
        return iAccessDB->getQueryStrValue(
            QStringLiteral("SELECT VALEUR_RESULTAT FROM RESULTATS WHERE NUMEC_ELEVE = ? AND TYPE_RESULTAT = ?"),
            {SqlStr(numec), SqlInt(type)});
    }
};
