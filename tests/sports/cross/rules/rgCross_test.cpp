/*
 * Builds a small championship of three races and checks which rows its results hand to the press
 * lists. The fixture enters runners, a team and two relays, then loads them as inscriptions that
 * the tests share. One test calculates the results directly and compares the lists under several
 * team modes and size limits. The other goes through the general press entry point, which needs
 * the cross hooks registered first.
 */
#include "sports/cross/rules/CrossFixture.h"

#include "core/aInscriptions.h"
#include "core/aParametres.h"
#include "rules/uPresse.h"
#include "sports/cross/rules/rgCross.h"
#include "sports/cross/rules/uCrossResultatCodes.h"

namespace {

class CrossResultatsTest : public TCrossTest {
protected:
    int equipe = 0;
    int relaisA = 0;

    // A runner who arrived at that place (none: not arrived), in the team given.
    void place(const QString &numec, int competition, int rang, int nEquipe = EMPTY_INT_ID, int nRelais = EMPTY_INT_ID)
    {
        eleve(numec, QStringLiteral("NOM") + numec, QStringLiteral("Prénom"), GENRE_G);
        inscrire(numec, competition, EP, 1, nEquipe, nRelais);
        // With rank 0 the runner stays entered, with his team or relay, but gets neither an
        // arrival time nor a rank.
        if (rang <= 0)
            return;
        // The arrival time is the same for everyone, so it cannot separate two runners; only the
        // rank differs.
        resultat(numec, competition, EMPTY_INT_ID, TYPE_RESULTAT_CROSS_TIM_HEURE_ARRIVEE,
                 QStringLiteral("20261105143110000"));
        resultat(numec, competition, EMPTY_INT_ID, TYPE_RESULTAT_CROSS_INT_RANG, rang);
    }

    void SetUp() override
    {
        TCrossTest::SetUp();
        course(C1, QStringLiteral("Benjamins"));
        course(C2, QStringLiteral("Relais benjamins"));
        course(C3, QStringLiteral("Relais minimes"));
        equipe = insertOrUpdateEquipe(EMPTY_INT_ID, EMPTY_INT_ID, QStringLiteral("Rennes 1"), S, CHAMPIONNAT, C1, 0);
        // A fatal failure here keeps the test body from running, so no runner is attached to an
        // invalid team id.
        ASSERT_GT(equipe, 0);
        // the team: places 1, 3, 5 and 8 make 17 points
        for (int rang = 1; rang <= 8; ++rang)
            place(QStringLiteral("E%1").arg(rang), C1, rang,
                  rang == 1 || rang == 3 || rang == 5 || rang == 8 ? equipe : EMPTY_INT_ID);
        // A fifth team member who never arrived: the expected 17 points (1 + 3 + 5 + 8) and the
        // four names listed leave him out.
        place(QStringLiteral("E9"), C1, 0, equipe);
        relaisA = relais(C2, QStringLiteral("Relais A"));
        // All four members carry the relay's place, 3, and the press must show them as the single
        // row "3 Relais A".
        for (int i = 1; i <= 4; ++i)
            place(QStringLiteral("R%1").arg(i), C2, 3, EMPTY_INT_ID, relaisA);
        // two members only: against the race's rules
        const int incomplet = relais(C3, QStringLiteral("Relais B"));
        // Both have rank 1, so this relay would show up in the expected lists if it were ranked.
        for (int i = 1; i <= 2; ++i)
            place(QStringLiteral("M%1").arg(i), C3, 1, EMPTY_INT_ID, incomplet);
        inscriptions = TInscriptions::createWithParams(S, CHAMPIONNAT, EMPTY_INT_ID, EMPTY_INT_ID, EMPTY_INT_ID,
                                                       INSCRIPTION_ETAT_ACTIVE, EMPTY_INT_ID);
    }

    // Flattens each row to "place name performance" for comparison. An empty performance leaves a
    // trailing space, which the trim removes: "1 NOME1 " becomes "1 NOME1".
    static QStringList noms(const std::vector<std::unique_ptr<TPresseItem>> &items)
    {
        QStringList l;
        for (const auto &i : items)
            l << QStringLiteral("%1 %2 %3").arg(i->place).arg(i->nom, i->performance_formatee).trimmed();
        return l;
    }
};

TEST_F(CrossResultatsTest, ThePressGetsTheFirstPlacesOfEachRaceRelayAndTeam)
{
    // The first case cuts eight arrived runners to five. In the second, the team limit is 5, so
    // the empty team list comes from the mode alone. The third shows that a limit of 0 means no
    // rows, not unlimited.
    const struct {
        const char *mode;
        int individuel, relais, equipes;
        QStringList attendusIndividuel, attendusRelais, attendusEquipes;
    } cases[] = {
        {"FORMEE",
         5,
         5,
         5,
         {"1 NOME1", "2 NOME2", "3 NOME3", "4 NOME4", "5 NOME5"},
         {"3 Relais A"},
         {"1 Rennes 1 17 pts"}},
        {"NONE", 2, 1, 5, {"1 NOME1", "2 NOME2"}, {"3 Relais A"}, {}},
        {"FORMEE", 0, 0, 0, {}, {}, {}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.mode);
        // The mode is a global setting and has to be in place before the results are calculated.
        igCurrentChampionnat.setParams(QStringLiteral("CROSS_RESULTATS_EQUIPE"), QLatin1String(c.mode));
        TRgCrossResultats resultats;
        resultats.calculateResultats(*inscriptions);
        EXPECT_EQ(resultats.iEquipes != nullptr, QLatin1String(c.mode) != CROSS_EQUIPE_NONE);
        TPresse presse;
        presse.config.max_individuel = c.individuel;
        presse.config.max_relais = c.relais;
        presse.config.max_equipe = c.equipes;
        resultats.preparePrintPresse(presse);
        EXPECT_EQ(noms(presse.list.individuel), c.attendusIndividuel);
        EXPECT_EQ(noms(presse.list.relais), c.attendusRelais);
        EXPECT_EQ(noms(presse.list.equipe), c.attendusEquipes);
        // The zero-limit case leaves this list empty, and front() on an empty list is undefined.
        if (!presse.list.relais.empty()) {
            const TPresseItem &r = *presse.list.relais.front();
            EXPECT_EQ(r.membres, inscriptions->getRelaisInformations(relaisA, C2, EP).membres.description);
            EXPECT_TRUE(r.membres.contains(QStringLiteral("NOMR4"))) << r.membres.toStdString();
            EXPECT_TRUE(r.prenom.isEmpty());
            EXPECT_EQ(r.inscription.competition.id, C2);
        }
        if (!presse.list.equipe.empty()) {
            EXPECT_EQ(presse.list.equipe.front()->membres,
                      QStringLiteral("NOME1 Prénom - NOME3 Prénom - NOME5 Prénom - NOME8 Prénom"));
        }
        // the broken relay is kept apart and reaches no list
        for (const auto &g : resultats.competitions) {
            if (g->competition.id != C3)
                continue;
            EXPECT_EQ(g->participants.count(), 0);
            // The count is in relays, not runners: the two members make one unranked entry.
            EXPECT_EQ(g->participants_non_classes.count(), 1);
        }
    }
}

TEST_F(CrossResultatsTest, TheCrossKindGivesItsPressRowsThroughTheHooks)
{
    igCurrentChampionnat.setParams(QStringLiteral("CROSS_RESULTATS_EQUIPE"), QStringLiteral("FORMEE"));
    TPresse presse;
    // Must come before the registration, since it expects the preparation to throw while no cross
    // hook is there.
    EXPECT_THROW(presse_Preparer(presse, inscriptions.get()), EPresse);
    registerCrossPresse(sportHooks());
    presse_Preparer(presse, inscriptions.get());
    EXPECT_EQ(presse.list.relais.size(), 1u);
    EXPECT_EQ(presse.list.equipe.size(), 1u);
    // No limits are set in this test, so the number of individual rows is left open.
    EXPECT_FALSE(presse.list.individuel.empty());
}

} // namespace
