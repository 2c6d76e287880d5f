#pragma once
// A team mountain-bike championship on a real database: competitions 12
// "Benjamins" and 13 "Minimes" with event 34 on day 1, team Rouge (one girl,
// two boys in 12, a boy in 13), team Bleue (two boys in 12) and a rider
// without team, the entries and event parameters loaded.

#include "core/aInscriptions.h"
#include "core/uConstantes.h"
#include "model/uInscriptions.h"
#include "model/uSportHooks.h"
#include "rules/uEpreuvesParametres.h"
#include "sports/mountainbike/rules/rgVttInscriptionsHooks.h"
#include "sports/mountainbike/rules/uVttInscription.h"
#include "support/InscriptionsFixture.h"
#include "support/SportKinds.h"

#include <gtest/gtest.h>

class VttEquipeDatabaseTest : public TInscriptionsTest {
protected:
    static constexpr int C = 12;
    static constexpr int C2 = 13;
    static constexpr int E = 34;
    int rouge = 0, bleue = 0;
    std::unique_ptr<TInscriptions> inscriptions;
    TEpreuvesParametres parametres;

    void SetUp() override
    {
        TInscriptionsTest::SetUp();
        registerVttRules(sportHooks());
        championnat(cs_Vtt_Equipe);
        epreuve(C, QStringLiteral("Benjamins"), E, QStringLiteral("VTT"));
        epreuve(C2, QStringLiteral("Minimes"), E, QStringLiteral("VTT"));
        rouge = insertOrUpdateEquipe(EMPTY_INT_ID, EMPTY_INT_ID, QStringLiteral("Rouge"), S, CHAMPIONNAT, C, 1);
        bleue = insertOrUpdateEquipe(EMPTY_INT_ID, EMPTY_INT_ID, QStringLiteral("Bleue"), S, CHAMPIONNAT, C, 1);
        ASSERT_GT(rouge, 0);
        ASSERT_GT(bleue, 0);
        // Rouge: one girl, two boys, and a boy entered in the other competition
        membre(QStringLiteral("F1"), GENRE_F, C, rouge);
        membre(QStringLiteral("G1"), GENRE_G, C, rouge);
        membre(QStringLiteral("G2"), GENRE_G, C, rouge);
        membre(QStringLiteral("G3"), GENRE_G, C2, rouge);
        membre(QStringLiteral("B1"), GENRE_G, C, bleue);
        membre(QStringLiteral("B2"), GENRE_G, C, bleue);
        membre(QStringLiteral("X"), GENRE_G, C, EMPTY_INT_ID);
        recharger();
    }
    void TearDown() override
    {
        inscriptions.reset();
        sportHooks().clear();
        TInscriptionsTest::TearDown();
    }
    // Both competitions' event on the programme (the competitions list and the planned programme need it).
    void auProgramme()
    {
        paire(C, E, CAT_B, GENRE_G);
        paire(C2, E, CAT_B, GENRE_G);
    }
    void membre(const QString &numec, int genre, int competition, int equipe)
    {
        eleve(numec, QStringLiteral("NOM") + numec, QStringLiteral("Prénom"), genre);
        inscrire(numec, competition, E, 1, equipe);
    }
    void recharger()
    {
        inscriptions = TInscriptions::createWithParams(S, CHAMPIONNAT, EMPTY_INT_ID, EMPTY_INT_ID, EMPTY_INT_ID,
                                                       INSCRIPTION_ETAT_ACTIVE, EMPTY_INT_ID);
        parametres.clear();
        parametres.initialise(S, CHAMPIONNAT);
    }
    const recInscriptionTourValues &vtt(const QString &numec) const
    {
        for (int i = 0; i < inscriptions->count(); ++i)
            if (inscriptions->item(i)->data.eleve.numec_eleve == numec)
                return vttEquipeOf(inscriptions->item(i)->data);
        ADD_FAILURE() << qPrintable(numec);
        static recInscriptionTourValues none;
        return none;
    }
    QString stored(const QString &numec, int type)
    {
        return iAccessDB->getQueryStrValue(
            QStringLiteral("SELECT VALEUR_RESULTAT FROM RESULTATS WHERE NUMEC_ELEVE = ? AND TYPE_RESULTAT = ?"),
            {SqlStr(numec), SqlInt(type)});
    }
};
