// Swimming automatic teams as the participants list generates them, on a real database: the reason
// given when no team forms reads the swims' times and states where swimming keeps them, and a kind
// whose teams are made by hand says so rather than ask for performances.

#include "core/aSousChampionnats.h"
#include "model/uInscriptions.h"
#include "model/uSportHooks.h"
#include "setup/uParticipants.h"
#include "sports/swimming/rules/rgNatationParticipants.h"
#include "sports/swimming/rules/uNatationResultatCodes.h"
#include "support/InscriptionsFixture.h"
#include "support/SportKinds.h"

#include <gtest/gtest.h>

namespace {

class NatationEquipesAutoHubTest : public TInscriptionsTest {
protected:
    struct TNageur {
        const char *numec;
        int code, valeur; // 0: nothing typed
    };
    // Seven swimmers of one association, five with a time or a state typed in one of their swims.
    static constexpr TNageur nageurs[] = {{"A", TYPE_RESULTAT_NATATION_INT_SERIE_PERFS, 3050},
                                          {"B", TYPE_RESULTAT_NATATION_INT_SERIE_PERFS, 2990},
                                          {"C", TYPE_RESULTAT_NATATION_INT_FINALE_A_PERFS, 2900},
                                          {"D", TYPE_RESULTAT_NATATION_INT_SERIE_ETAT, NATATION_ETAT_DISQUALIFIE},
                                          {"E", TYPE_RESULTAT_NATATION_INT_SERIE_PERFS_2, 3100},
                                          {"F", 0, 0},
                                          {"G", 0, 0}};
    static constexpr int saisis = 5;

    void TearDown() override
    {
        sportHooks().participants.clear();
        TInscriptionsTest::TearDown();
    }
    void nageursSaisis(eChampionnatSports kind)
    {
        championnat(kind);
        epreuve(1, QStringLiteral("Collège Elite"), 11, QStringLiteral("50m NL"));
        paire(1, 11, CAT_B, GENRE_F);
        registerNatationParticipantsRules(sportHooks());
        for (const TNageur &n : nageurs) {
            eleve(QLatin1String(n.numec), QStringLiteral("NOM") + QLatin1String(n.numec), QStringLiteral("Léa"),
                  GENRE_F);
            inscrire(QLatin1String(n.numec), 1, 11);
            if (n.code)
                resultat(QLatin1String(n.numec), 1, 11, n.code, n.valeur);
        }
    }
};

// The Critérium's teams are made by hand: generating automatic ones says so, not that nothing is typed.
TEST_F(NatationEquipesAutoHubTest, AKindWithoutAutomaticTeamsSaysSo)
{
    nageursSaisis(cs_NatationCriterium);
    TParticipantsHub hub;
    const recParticipantsEquipesAuto r = hub.equipesAuto(nullptr);
    EXPECT_EQ(r.vue, recParticipantsEquipesAuto::pea_Message);
    EXPECT_EQ(r.message, QStringLiteral("Ce type de championnat ne forme pas d'équipes automatiques.\r\nSes équipes se "
                                        "créent dans « Equipes, relais... » › « Gestion des équipes... », puis un "
                                        "double-clic dans la colonne « Equipes, relais » d'une inscription la lui "
                                        "donne."));
}

// Why no team formed, over the swimming entries as loaded: what is typed in any swim counts, heats,
// finals, a second attempt or a state; the sub-championship missing is told first.
TEST_F(NatationEquipesAutoHubTest, NoTeamFormedCountsTheSwimsTyped)
{
    nageursSaisis(cs_NatationPromotionnel);
    insertOrUpdateSousChampionnats(7, QStringLiteral("Équipes BM"));
    insertOrUpdateStructureSousChampionnat(S, CHAMPIONNAT, 7);
    const auto l = TInscriptions::createForCurrentChampionnat();
    ASSERT_EQ(l->count(), int(std::size(nageurs)));
    QVector<const TInscription *> entries;
    for (int i = 0; i < l->count(); ++i)
        entries << l->item(i);
    const QString qui = QStringLiteral("1 association");
    const QString ensuite = QStringLiteral("générez les équipes à nouveau");
    const QString debut = QStringLiteral("Aucune équipe n'a pu être formée pour 1 association : ");
    EXPECT_EQ(aucuneEquipeFormeeMessage(entries, qui, ensuite),
              debut + QStringLiteral("aucune des inscriptions qui ont une performance (%1 inscriptions) n'a de "
                                     "sous-championnat.\r\nUne équipe se classe dans le sous-championnat de ses "
                                     "membres : donnez-en un à leurs inscriptions (gestion des participants, « Gestion "
                                     "des sous-championnats... »), puis générez les équipes à nouveau.")
                          .arg(saisis));
    for (int i = 0; i < l->count(); ++i) {
        l->item(i)->data.sous_championnat.id = 7;
        l->item(i)->data.sous_championnat.nom = QStringLiteral("Équipes BM");
    }
    EXPECT_EQ(aucuneEquipeFormeeMessage(entries, qui, ensuite),
              debut + QStringLiteral("des performances sont saisies pour %1 inscriptions sur %2, ce qui ne complète "
                                     "aucune équipe.\r\nVérifiez le nombre d'élèves par équipe dans la configuration "
                                     "du championnat et les performances manquantes, puis générez les équipes à "
                                     "nouveau.")
                          .arg(saisis)
                          .arg(std::size(nageurs)));

    // the participants list's command, with the sport's own automatic teams, gives their summary
    TParticipantsHub hub;
    EXPECT_EQ(hub.equipesAuto(nullptr).vue, recParticipantsEquipesAuto::pea_Feedbacks);
}

} // namespace
