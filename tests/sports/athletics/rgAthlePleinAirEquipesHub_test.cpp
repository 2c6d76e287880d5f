// The participants window's automatic teams of one outdoor association, on
// entries written to the database: the team step's lines reach the window.

#include "core/aChampionnatsParametres.h"
#include "core/aRelais.h"
#include "core/aSousChampionnats.h"
#include "model/uAssociations.h"
#include "model/uChampionnatsParametres.h"
#include "model/uSportHooks.h"
#include "setup/uParticipants.h"
#include "sports/athletics/rules/rgAthlePleinAirInscriptionsHooks.h"
#include "sports/athletics/rules/rgAthlePleinAirResultatEquipes.h"
#include "sports/athletics/rules/uAthlePleinAirResultatCodes.h"
#include "support/InscriptionsFixture.h"
#include "support/SportKinds.h"

#include <gtest/gtest.h>

namespace {

// The test registers rules in the hooks shared by the whole program. They are cleared after it, or
// later tests in the same run would find athletics rules they did not ask for.
class AthlePleinAirEquipesHubTest : public TInscriptionsTest {
protected:
    void TearDown() override
    {
        sportHooks().clear();
        TInscriptionsTest::TearDown();
    }
};

TEST_F(AthlePleinAirEquipesHubTest, AutomaticTeamsOfTheFocusedAssociation)
{
    championnat(cs_AthlePleinAir_BM);
    setCurrentChampionnatParametre(CHP_PARAM_RESULTATS_EQUIPE, QStringLiteral("AUTO"));
    registerAthlePleinAirCotationsRules(sportHooks());
    registerAthlePleinAirResultatsRules(sportHooks());
    // The ids run from 11 to 17 without a gap and in the order of the array, so an event is found
    // again below as epreuves[ep - 11]. An event inserted out of order would give the pupils
    // another event's performance.
    const struct {
        int id;
        const char *nom, *groupe;
        int perf;
    } epreuves[] = {{11, "Longueur", "SAUTS", 400},   {12, "Hauteur", "SAUTS", 120}, {13, "Poids", "LANCERS", 900},
                    {14, "Javelot", "LANCERS", 2500}, {15, "50M", "VITESSE", 760},   {16, "1000M", "DISTANCE", 40000},
                    {17, "4X60M", "RELAIS", 4000}};
    for (const auto &e : epreuves)
        epreuve(1, QStringLiteral("BF"), e.id, QLatin1String(e.nom), QLatin1String(e.groupe));
    // The sub-championship takes three steps: it is created as number 7, attached to this season
    // and championship, and then given competition 1, where all the events are.
    insertOrUpdateSousChampionnats(7, QStringLiteral("Championnat BF"));
    insertOrUpdateStructureSousChampionnat(S, CHAMPIONNAT, 7);
    insertOrUpdateSousChampionnatCompetition(S, CHAMPIONNAT, 7, 1);
    setChampionnatAssociation(QStringLiteral("AS1"), CHAMPIONNAT_ASSOCIATION_SOUS_CHAMPIONNAT_BM_CHAMPIONNAT);
    // The relay team is made before the pupils because its id goes into the entry of each member.
    // An id that is not positive means that it was not created, and the test stops there.
    const int relais =
        insertOrUpdateRelais(EMPTY_INT_ID, QStringLiteral("Relais ASA"), EMPTY_INT_ID, S, CHAMPIONNAT, 1, 17);
    ASSERT_GT(relais, 0);
    // 5 girls with a jump, a throw and a run each, four of them in the relay
    const int programme[5][3] = {{11, 13, 15}, {11, 13, 15}, {11, 14, 15}, {12, 14, 16}, {12, 13, 16}};
    // Adding i to the performance keeps pupils of the same event apart: F3 (i = 2) throws the
    // javelin, event 14, with 2500 + 2 = 2502. The first four also get an entry with the same
    // relay id and the same result of 4000; F5 has none.
    for (int i = 0; i < 5; ++i) {
        const QString numec = QStringLiteral("F%1").arg(i + 1);
        eleve(numec, QStringLiteral("NOM%1").arg(i + 1), QStringLiteral("Lou"), GENRE_F);
        for (int ep : programme[i]) {
            inscrire(numec, 1, ep);
            resultat(numec, 1, ep, TYPE_RESULTAT_ATHLE_PLEIN_AIR_INT_QUALIF_PERFS, epreuves[ep - 11].perf + i);
        }
        if (i < 4) {
            inscrire(numec, 1, 17, 1, EMPTY_INT_ID, relais);
            resultat(numec, 1, 17, TYPE_RESULTAT_ATHLE_PLEIN_AIR_INT_QUALIF_PERFS, 4000);
        }
    }

    // Made only now because no later call loads the entries: what is written after this line would
    // not be in its list.
    TParticipantsHub hub;
    const rInscription *focus = nullptr;
    // Stops at the first entry of F1, whichever event it is. The pointer leads into the hub's own
    // list, so it is good only as long as the hub and that list are.
    for (int i = 0; i < hub.inscriptions()->count() && !focus; ++i)
        if (hub.inscriptions()->item(i)->data.eleve.numec_eleve == QLatin1String("F1"))
            focus = &hub.inscriptions()->item(i)->data;
    ASSERT_NE(focus, nullptr);
    const recParticipantsEquipesAuto r = hub.equipesAuto(focus);
    EXPECT_EQ(r.vue, recParticipantsEquipesAuto::pea_Double);
    EXPECT_EQ(r.prefixe, QStringLiteral("athle_plein_air")) << "the name the lines have always been saved under";
    // The line is compared whole, with its leading space. On a failure the lines of both lists are
    // printed, as the errors tell why no team was formed.
    EXPECT_TRUE(r.succes.contains(QStringLiteral(" SUCCES : Equipe correcte - ASA_A1")))
        << (r.succes + r.erreurs).join('\n').toStdString();
    // The team's lines name the sub-championship attached above, although the entries themselves
    // must not receive it.
    EXPECT_TRUE(r.succes.contains(QStringLiteral("  Sous-Championnat(s) : Championnat BF")));
    // the hub's entries keep their own sub-championship
    for (int i = 0; i < hub.inscriptions()->count(); ++i)
        EXPECT_LE(hub.inscriptions()->item(i)->data.sous_championnat.id, 0);
}

} // namespace
