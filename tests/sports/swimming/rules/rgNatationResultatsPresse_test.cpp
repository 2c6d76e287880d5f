// Elite and Promotionnel press rows: heats or final A per event, the order
// of equal times (points, then name, all kept), relays once with their
// members, and the best teams of each sub-championship in each team mode.

#include "core/uDisplayValueTools.h"
#include "rules/uPresse.h"
#include "sports/swimming/rules/rgNatationElitePromoResultats.h"
#include "sports/swimming/rules/rgNatationResultatsPresse.h"

#include "NatationEquipesFixture.h"
#include "sports/swimming/rules/uNatationInscription.h"
#include "support/SportKinds.h"

#include <QRegularExpression>
#include <gtest/gtest.h>

namespace {

// Builds elite entries, computes the results and turns them into press rows, then compares the
// order and content of the individual, relay and team lists. prepare() carries the whole path: it
// sets the team mode, calculates, then fills the presse member from the results and the list. That
// member lives through the whole test, so its limits must be set before prepare(), and a list is
// cleared before it is filled again.
class NatationResultatsPresse : public NatationEquipesTest {
protected:
    TPresse presse;

    void SetUp() override
    {
        NatationEquipesTest::SetUp();
        championnat(cs_NatationElite);
        kind(cs_NatationElite);
    }
    // Every swimmer gets place 1, so place cannot decide the order; only time, points and name are
    // left to do so.
    rInscription &nageur(const QString &numec, eNatationNage n, int temps, int points, int equipe = 0)
    {
        rInscription &r = swim(numec, equipe, n, points);
        natationOf(r).serie.perf = temps;
        natationOf(r).serie.place = 1;
        natationOf(r).serie.cotation.points = points;
        return r;
    }
    void prepare(const QString &mode = CHP_PARAM_EQUIPE_NONE)
    {
        // Set before the calculation, so that both the results and the press rows are produced
        // under the requested mode.
        parametre(CHP_PARAM_RESULTATS_EQUIPE, mode);
        TRgNatationEliteResultats r;
        r.calculateResultats(*m.l, nullptr);
        natationPreparePrintPresse(r, presse, *m.l);
    }
    static QStringList rows(const std::vector<std::unique_ptr<TPresseItem>> &list)
    {
        QStringList out;
        // The suffix tells the round, S for the heats and A for final A, so the expected strings
        // check the round and the order together.
        for (const auto &i : list)
            out << i->inscription.competition.suffixe + QLatin1Char(' ') + i->nom;
        return out;
    }
};

TEST_F(NatationResultatsPresse, HeatsFastestFirstOrFinalAOnly)
{
    // butterfly: heats only
    nageur(QStringLiteral("S1"), nn_Papillon, 3000, 10);
    nageur(QStringLiteral("S2"), nn_Papillon, 2900, 5);
    // Entered before S3 on purpose: with 3000 and 20 points each, the name has to put S3 first,
    // against the entry order.
    nageur(QStringLiteral("S4"), nn_Papillon, 3000, 20); // same time and points: by name
    nageur(QStringLiteral("S3"), nn_Papillon, 3000, 20);
    nageur(QStringLiteral("S5"), nn_Papillon, 0, 30);                           // no time
    // Times must be compared as numbers: as text, "100000" would come before "2900". Its 40
    // points, the highest here, do not lift it either, since time comes before points.
    nageur(QStringLiteral("S6"), nn_Papillon, 100000, 40);                      // ten minutes: after the shorter swims
    rInscription &jumeau = nageur(QStringLiteral("S7"), nn_Papillon, 3000, 10); // tied with S1 on everything
    // With the surname of S1 as well, nothing separates the two; both rows must survive, which a
    // container with unique keys would not allow.
    jumeau.eleve.nom = QStringLiteral("NOMS1");
    // backstroke: one final A time is enough to list the final only
    nageur(QStringLiteral("D1"), nn_Dos, 2800, 30);
    // D2 was slower than D1 in the heats (2900 against 2800), yet D1 disappears, because it has no
    // final A time.
    rInscription &finaliste = nageur(QStringLiteral("D2"), nn_Dos, 2900, 20);
    natationOf(finaliste).finale_A.perf = 2750;
    natationOf(finaliste).finale_A.place = 1;
    // Larger than the number of rows, so nothing is cut in this first pass.
    presse.config.max_individuel = 25;
    prepare();
    EXPECT_EQ(rows(presse.list.individuel),
              (QStringList{"S NOMS2", "S NOMS3", "S NOMS4", "S NOMS1", "S NOMS1", "S NOMS6", "A NOMD2"}));
    // This reference and the one to the last row point into the list, so all checks on them come
    // before it is cleared.
    const TPresseItem &first = *presse.list.individuel.front();
    EXPECT_EQ(first.inscription.competition.libelle, QStringLiteral("C1 BF  - SÉRIES"));
    EXPECT_EQ(first.inscription.epreuve.libelle, QStringLiteral("100m pap"));
    EXPECT_EQ(first.prenom, QStringLiteral("PS2"));
    EXPECT_EQ(first.performance_formatee, convertIntegerToDisplayChrono(2900));
    EXPECT_EQ(first.priorite, 0);
    EXPECT_EQ(first.membres, QString());
    const TPresseItem &finale = *presse.list.individuel.back();
    EXPECT_EQ(finale.inscription.competition.libelle, QStringLiteral("C1 BF  - FINALE A"));
    // The time of the final, not the 2900 of the heats.
    EXPECT_EQ(finale.performance_formatee, convertIntegerToDisplayChrono(2750));

    // the limit counts per competition and event
    presse.list.individuel.clear();
    // Butterfly is cut to two rows while backstroke keeps its single one, which gives three rows
    // in total.
    presse.config.max_individuel = 2;
    prepare();
    EXPECT_EQ(rows(presse.list.individuel), (QStringList{"S NOMS2", "S NOMS3", "A NOMD2"}));
    presse.list.individuel.clear();
    // Zero means no rows, not an absence of limit.
    presse.config.max_individuel = 0;
    prepare();
    EXPECT_TRUE(presse.list.individuel.empty());
}

TEST_F(NatationResultatsPresse, ARelayStandsOnceWithItsMembers)
{
    for (int i = 1; i <= 4; ++i) {
        // The time is stored on each of the four members' entries; the shared relay number is what
        // makes them one row, so eight entries give two rows.
        natationOf(relay(QStringLiteral("R%1").arg(i), 0, 7, nn_RelaisNL)).serie.perf = 20000;
        natationOf(relay(QStringLiteral("T%1").arg(i), 0, 8, nn_RelaisNL)).serie.perf = 19000;
    }
    presse.config.max_relais = 5;
    prepare();
    ASSERT_EQ(rows(presse.list.relais), (QStringList{"S R8", "S R7"}));
    // The slower relay, number 7, since 19000 ranks ahead of 20000.
    const TPresseItem &r = *presse.list.relais.back();
    EXPECT_EQ(r.prenom, QString());
    EXPECT_EQ(r.membres, m.l->getRelaisMembres(7, 2, 1 + int(nn_RelaisNL)));
    EXPECT_TRUE(r.membres.contains(QStringLiteral("NOMR1"))) << r.membres.toStdString();
    EXPECT_TRUE(r.membres.contains(QStringLiteral("NOMR4")));
    // Relay entries must not appear among the individual rows as well.
    EXPECT_TRUE(presse.list.individuel.empty());
    presse.list.relais.clear();
    presse.config.max_relais = 1;
    prepare();
    EXPECT_EQ(rows(presse.list.relais), QStringList{"S R8"});
}

TEST_F(NatationResultatsPresse, TeamRowsPerSubChampionshipAndMode)
{
    // two formed teams with enough swims to score (a fifth swimmer each)
    for (const auto &[prefix, equipe, points] : {std::tuple{"A", 1, 10}, std::tuple{"B", 2, 30}}) {
        // Swimmers are named from the team's prefix, A1 to A5 and B1 to B5, so the two teams share
        // nobody.
        const QString p = QLatin1String(prefix);
        for (int i = 1; i <= 4; ++i) {
            // The relay number contains the team: 11 and 12 for team 1, 21 and 22 for team 2.
            // Without that, both teams' swimmers would fall into the same relays.
            relay(p + QString::number(i), equipe, equipe * 10 + 1, nn_RelaisNL, 2 * points);
            relay(p + QString::number(i), equipe, equipe * 10 + 2, nn_Relais4N, 2 * points);
        }
        // Six different strokes spread over the four relay swimmers: the first two swim twice, the
        // other two once.
        const std::pair<int, eNatationNage> nages[] = {{1, nn_Papillon}, {1, nn_Open},   {2, nn_Dos},
                                                       {2, nn_4Nages},   {3, nn_Brasse}, {4, nn_NageLibre}};
        for (const auto &[n, nage] : nages)
            swim(p + QString::number(n), equipe, nage, points);
        for (int n = 0; n < 2; ++n)
            swim(p + QStringLiteral("5"), equipe, eNatationNage(n), 5);
    }
    // Team 2 comes first because its swims are worth 30 points against 10. A limit of 0 and the
    // mode without teams both give an empty list.
    struct {
        QString mode;
        int max;
        QStringList expected;
    } cases[] = {{CHP_PARAM_EQUIPE_FORMEE, 5, {"Equipe 2", "Equipe 1"}},
                 {CHP_PARAM_EQUIPE_FORMEE, 1, {"Equipe 2"}},
                 {CHP_PARAM_EQUIPE_FORMEE, 0, {}},
                 {CHP_PARAM_EQUIPE_NONE, 5, {}}};
    for (const auto &c : cases) {
        // The rows of the previous case would otherwise still be there when the names are
        // compared.
        presse.list.equipe.clear();
        presse.config.max_equipe = c.max;
        prepare(c.mode);
        QStringList noms;
        for (const auto &e : presse.list.equipe) {
            noms << e->nom;
            EXPECT_TRUE(QRegularExpression(QStringLiteral("^[0-9]+pts$")).match(e->performance_formatee).hasMatch())
                << e->performance_formatee.toStdString();
            // A team row is tied to its sub-championship: the competition fields carry that id and
            // name, and the event label stays empty.
            EXPECT_EQ(e->inscription.competition.id, 1);
            EXPECT_EQ(e->inscription.competition.libelle, QStringLiteral("SC BM"));
            EXPECT_EQ(e->inscription.epreuve.libelle, QString());
            EXPECT_FALSE(e->membres.isEmpty());
        }
        EXPECT_EQ(noms, c.expected) << c.mode.toStdString() << " " << c.max;
        // Two of the cases expect no team, and front() on an empty list is undefined.
        if (!presse.list.equipe.empty()) {
            EXPECT_EQ(presse.list.equipe.front()->place, 1);
        }
    }
}

} // namespace
