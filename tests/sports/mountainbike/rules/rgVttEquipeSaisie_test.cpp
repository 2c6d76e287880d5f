// Team mountain-bike writes on a real database: a team value reaches every
// member of the row's competition and event and no one else, the reduced time
// and the team places follow in memory, and a refused write changes nothing.

#include "VttEquipeDatabase.h"
#include "core/aResultats.h"
#include "sports/mountainbike/rules/rgVttEquipeSaisie.h"
#include "sports/mountainbike/rules/uVttResultatCodes.h"
#include "support/SportKinds.h"

#include <gtest/gtest.h>

namespace {

class VttEquipeSaisieTest : public VttEquipeDatabaseTest {
protected:
    // Made anew at each call, so it works on the entries in place at that moment: recharger()
    // replaces the whole inscriptions object, and a writer kept across it would refer to the old
    // one.
    TRgVttEquipeSaisie saisie() { return {*inscriptions, parametres}; }
};

TEST_F(VttEquipeSaisieTest, ATimeReachesTheMembersOfItsCompetitionOnlyWithTheGirlsReduction)
{
    // Times are digits for minutes, seconds and hundredths: 10000 is 1 min 00 s 00. Rouge has one
    // girl in this competition, so 5 % of 60 s, or 3 s, comes off and 5700 is retained. The typed
    // value is what gets stored.
    ASSERT_TRUE(saisie().ecrire(rouge, C, E, uve_Perf, 10000));
    for (const char *numec : {"F1", "G1", "G2"}) {
        EXPECT_EQ(stored(QLatin1String(numec), TYPE_RESULTAT_VTT_EQUIPE_PERFORMANCE), QStringLiteral("10000")) << numec;
        EXPECT_EQ(vtt(QLatin1String(numec)).performance, 10000);
        EXPECT_EQ(vtt(QLatin1String(numec)).performance_2, 5700) << numec; // 1 min less 5 %
        EXPECT_EQ(vtt(QLatin1String(numec)).place, 1);
    }
    // the same team in another competition keeps its own value
    EXPECT_TRUE(stored(QStringLiteral("G3"), TYPE_RESULTAT_VTT_EQUIPE_PERFORMANCE).isEmpty());
    // G3 is in Rouge too, but entered in competition 13, which the write does not name.
    EXPECT_NE(vtt(QStringLiteral("G3")).performance, 10000);
    // Both times are given when they differ, the retained one first. When they are equal, as for
    // Bleue below, a single time is shown.
    EXPECT_EQ(TRgVttEquipeSaisie::textePerformance(vtt(QStringLiteral("G1")).performance,
                                                   vtt(QStringLiteral("G1")).performance_2),
              QStringLiteral("Retenu : 57 sec 00 ct\r\nRéalisé : 1 min 00 sec 00 ct"));

    // no girl: no reduction, so Bleue at 58 s ranks behind Rouge's 57 s; seconds carried
    ASSERT_TRUE(saisie().ecrire(bleue, C, E, uve_Perf, 5800));
    EXPECT_EQ(vtt(QStringLiteral("B1")).performance_2, 5800);
    EXPECT_EQ(TRgVttEquipeSaisie::textePerformance(5800, 5800), QStringLiteral("58 sec 00 ct"));
    // Bleue's 58 s beats the 1 min that Rouge typed but not the 57 s retained, so this place shows
    // that the ranking uses the reduced time.
    EXPECT_EQ(vtt(QStringLiteral("B2")).place, 2);
    ASSERT_TRUE(saisie().ecrire(bleue, C, E, uve_Perf, 17500));
    // 17500 reads as 1 min 75 s. The 75 seconds carry into 2 min 15 s, so 21500 is kept in memory
    // and in the database alike.
    EXPECT_EQ(vtt(QStringLiteral("B1")).performance, 21500);
    EXPECT_EQ(stored(QStringLiteral("B2"), TYPE_RESULTAT_VTT_EQUIPE_PERFORMANCE), QStringLiteral("21500"));
    ASSERT_TRUE(saisie().ecrire(bleue, C, E, uve_Perf, 5600));
    EXPECT_EQ(vtt(QStringLiteral("B1")).place, 1);
    EXPECT_EQ(vtt(QStringLiteral("F1")).place, 2);
}

TEST_F(VttEquipeSaisieTest, StatePriorityAndOrderGoToEveryMember)
{
    ASSERT_TRUE(saisie().ecrire(rouge, C, E, uve_Perf, 10000));
    ASSERT_TRUE(saisie().ecrire(bleue, C, E, uve_Perf, 20000));
    ASSERT_TRUE(saisie().ecrire(rouge, C, E, uve_Etat, 6));
    for (const char *numec : {"F1", "G1", "G2"}) {
        EXPECT_EQ(stored(QLatin1String(numec), TYPE_RESULTAT_COMMON_ETAT), QStringLiteral("6")) << numec;
        // The state takes the place away from the whole team but leaves its time, and Bleue moves
        // up to first with its slower 2 min.
        EXPECT_EQ(vtt(QLatin1String(numec)).place, 0) << numec;
        EXPECT_EQ(vtt(QLatin1String(numec)).performance, 10000) << "the typed time stays";
    }
    EXPECT_EQ(vtt(QStringLiteral("B1")).place, 1);

    const struct {
        enumUpdateVttEquipe kind;
        int code, valeur;
        // A pointer to the member, so that one loop can check each kind of value in its own field.
        int recInscriptionTourValues::*champ;
    } cases[] = {
        {uve_Aexequo, TYPE_RESULTAT_COMMON_EXAEQUO, 2, &recInscriptionTourValues::exaequo_priorite},
        {uve_Passage, TYPE_RESULTAT_VTT_EQUIPE_PASSAGE, 4, &recInscriptionTourValues::ordre_de_passage},
    };
    for (const auto &c : cases) {
        ASSERT_TRUE(saisie().ecrire(bleue, C, E, c.kind, c.valeur)) << c.code;
        for (const char *numec : {"B1", "B2"}) {
            EXPECT_EQ(stored(QLatin1String(numec), c.code), QString::number(c.valeur)) << numec << " " << c.code;
            EXPECT_EQ(vtt(QLatin1String(numec)).*c.champ, c.valeur) << numec << " " << c.code;
        }
        EXPECT_TRUE(stored(QStringLiteral("G1"), c.code).isEmpty()) << c.code;
    }
    // and they are what a fresh load reads back
    recharger();
    EXPECT_EQ(vtt(QStringLiteral("G2")).etat, 6);
    EXPECT_EQ(vtt(QStringLiteral("B2")).ordre_de_passage, 4);
}

TEST_F(VttEquipeSaisieTest, NothingIsWrittenWithoutMembersOrWhenTheStoreRefuses)
{
    EXPECT_FALSE(saisie().ecrire(EMPTY_INT_ID, C, E, uve_Perf, 10000));
    // Bleue has no member in competition 13, so there is no one to write to.
    EXPECT_FALSE(saisie().ecrire(bleue, C2, E, uve_Perf, 10000));
    // A place follows from the times and is not a value that can be typed, so this kind is refused
    // even for a team with members.
    EXPECT_FALSE(saisie().ecrire(rouge, C, E, uve_Place, 1));

    // A good write first, so that the refused one has an earlier value to keep.
    ASSERT_TRUE(saisie().ecrire(rouge, C, E, uve_Perf, 10000));
    // the third member's row is refused: the two before it are rolled back
    iAccessDB->execSQL(QStringLiteral("CREATE EXCEPTION E_REFUS 'refus'"));
    iAccessDB->execSQL(QStringLiteral("CREATE TRIGGER T_REFUS FOR RESULTATS BEFORE INSERT OR UPDATE AS BEGIN "
                                      "IF (NEW.NUMEC_ELEVE = 'G2') THEN EXCEPTION E_REFUS; END"));
    dialogs.messages.clear();
    EXPECT_FALSE(saisie().ecrire(rouge, C, E, uve_Perf, 20000));
    EXPECT_FALSE(dialogs.messages.isEmpty());
    for (const char *numec : {"F1", "G1", "G2"}) {
        EXPECT_EQ(stored(QLatin1String(numec), TYPE_RESULTAT_VTT_EQUIPE_PERFORMANCE), QStringLiteral("10000")) << numec;
        // Memory must agree with the database after the failure: the typed time and the reduced
        // one both stay as the first write left them.
        EXPECT_EQ(vtt(QLatin1String(numec)).performance, 10000) << numec;
        EXPECT_EQ(vtt(QLatin1String(numec)).performance_2, 5700) << numec;
    }
}

TEST(VttEquipeLignesTest, OneRowPerTeamFromItsFirstEntry)
{
    TInscriptionsMemory m;
    m.kind(cs_Vtt_Equipe);
    const struct {
        const char *numec;
        // Both EMPTY_INT_ID and 0 stand for no team, so X and Z give no row. C and D come after A
        // and B of the same teams and add none either.
        int equipe;
    } entrees[] = {{"A", 7}, {"X", EMPTY_INT_ID}, {"B", 8}, {"C", 7}, {"Z", 0}, {"D", 8}};
    QVector<TInscription *> l;
    for (const auto &e : entrees) {
        m.add(QLatin1String(e.numec), QStringLiteral("G"), 1, 1).equipe.id = e.equipe;
        // The entry just added is the last one. The list holds plain pointers to entries that
        // belong to m, so m must outlive it.
        l << m.l->item(m.l->count() - 1);
    }
    QStringList premiers;
    for (const TInscription *i : TRgVttEquipeSaisie::premiersMembres(l))
        premiers << i->data.eleve.numec_eleve;
    // One entry for each team, in the order in which the teams first appear.
    EXPECT_EQ(premiers, QStringList({QStringLiteral("A"), QStringLiteral("B")}));
}

} // namespace
