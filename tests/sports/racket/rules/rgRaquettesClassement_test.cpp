// The pool ranking: its keys, ties sharing a rank, the priorities that
// split them, a state that decides a match, and a pool without schedule.

#include "RaquettesFixture.h"
#include "sports/racket/rules/uRaquettesInscription.h"
#include "sports/racket/rules/uRaquettesParametres.h"
#include "sports/racket/rules/uRaquettesResultatCodes.h"
#include "support/SportKinds.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

TEST(RaquettesClassementCle, KeysSortByWinsThenDifferencesThenPriority)
{
    TRaquettesManagerPouleMatchClassement r;
    r.identifiant = QStringLiteral("A12");
    r.victoires = 2;
    r.data.sets = {4, 1};
    r.data.points = {105, 80};
    EXPECT_EQ(r.getClassementIdentifiant(),
              QStringLiteral("SORT{VICTOIRES:9997;DIFF_SETS:0P9996DIFF_PTS:0P9974PRIORITE:0000|ID:A12}, "
                             "VALEURS{VICTOIRES:02;POINTS:0105/0080/0025;SETS:0004/0001/0003;}"));
    r.data.points = {70, 80};
    EXPECT_TRUE(r.getClassementIdentifiant().contains(QStringLiteral("POINTS:0070/0080/-10;")));

    // a larger difference sorts first
    const struct {
        int gagnes, perdus;
        const char *texte;
    } differences[] = {{5, 0, "0P9994"}, {3, 3, "0P9999"}, {1, 3, "1N0002"}, {0, 12, "1N0012"}};
    QString precedent;
    for (const auto &d : differences) {
        const QString texte =
            TRaquettesManagerPouleMatchClassement::getClassementDifferenceIdentifiant(d.gagnes, d.perdus);
        EXPECT_EQ(texte, QLatin1String(d.texte));
        EXPECT_LT(precedent, texte);
        precedent = texte;
    }
    EXPECT_TRUE(TRaquettesManagerPouleMatchClassement::isSamePrefixeIdentifiant(QStringLiteral("SORT{X|ID:A}"),
                                                                                QStringLiteral("SORT{X|ID:B}")));
    EXPECT_FALSE(TRaquettesManagerPouleMatchClassement::isSamePrefixeIdentifiant(QStringLiteral("SORT{X|ID:A}"),
                                                                                 QStringLiteral("SORT{Y|ID:A}")));
}

class RaquettesClassementTest : public TRaquettesTest {
protected:
    // A, B and C in pool 1 (table tennis, matches of one set, places 1 to 3 by seed), the schedule generated:
    // A holds 1001 and 1002, B 2001 and 1003, C 2002 and 2003.
    void poule()
    {
        raquette(cs_Raquette_TennisTable, 3);
        parametre(QStringLiteral("RAQUETTE_NB_SETS_GAGNANTS"), EPREUVE_PARAM_RAQUETTE_NB_SETS_GAGNANTS_1);
        joueur(QStringLiteral("A"), QStringLiteral("1500"), 0);
        joueur(QStringLiteral("B"), QStringLiteral("1400"), 0);
        joueur(QStringLiteral("C"), QStringLiteral("1300"), 0);
        ASSERT_TRUE(arbre()->calculatePoulesRepartition(COMPETITION, EPREUVE, false, 1));
        ASSERT_TRUE(arbre()->calculatePoulesRencontres(COMPETITION, EPREUVE, 1));
    }
    void score(const char *numec, int slot, const char *texte)
    {
        resultat(QLatin1String(numec), COMPETITION, EPREUVE, TYPE_RESULTAT_RAQUETTES_POULES_MATCH_1 + slot - 1,
                 QLatin1String(texte));
    }
    // The pool played: A beats B 11-5 and C 11-4, B beats C 11-4.
    void pouleJouee()
    {
        poule();
        score("A", 1, "1001:11!-9999;:2");
        score("B", 1, "2001:5!-9999;:2");
        score("A", 2, "1002:11!-9999;:2");
        score("C", 1, "2002:4!-9999;:2");
        score("B", 2, "1003:11!-9999;:2");
        score("C", 2, "2003:4!-9999;:2");
    }
    void priorite(const char *numec, int value)
    {
        resultat(QLatin1String(numec), COMPETITION, EPREUVE, TYPE_RESULTAT_RAQUETTES_POULES_PRIORITE_CLASSEMENT, value);
    }
    // The ranks of A, B and C.
    std::tuple<int, int, int> rangs()
    {
        auto tree = arbre();
        TInscriptionsExpertJournee &j = journee(*tree);
        TRaquettesJourneeManager &m = *tree->journeeManager(j);
        m.calculatePoulesMatchsClassement(*tree, j);
        lines = tree->feedbacks;
        const auto rang = [&](const char *numec) {
            return m.getPouleClassement(j.getInscription(QLatin1String(numec))->data);
        };
        return {rang("A"), rang("B"), rang("C")};
    }
    QStringList lines;
};

// A pool ranks once each of its matches is decided: ties share a rank, the priorities split them.
TEST_F(RaquettesClassementTest, TiesShareARankAndPrioritiesSplitThem)
{
    poule();
    // A beats B, B beats C 11 to 5; C against A is not played: no places yet
    score("A", 1, "1001:11!-9999;:2");
    score("B", 1, "2001:5!-9999;:2");
    score("B", 2, "1003:11!-9999;:2");
    score("C", 2, "2003:5!-9999;:2");
    EXPECT_EQ(rangs(), std::tuple(0, 0, 0));
    EXPECT_TRUE(lines.contains(QStringLiteral("   Pas de classement : poule non terminée")));
    // typed on one side only, it is still to play
    score("C", 1, "2002:11!-9999;:1");
    EXPECT_EQ(rangs(), std::tuple(0, 0, 0));
    // C beats A 11 to 5: each won one match, one set each, as many points won as lost
    score("A", 2, "1002:5!-9999;:2");
    EXPECT_EQ(rangs(), std::tuple(1, 1, 1));
    EXPECT_EQ(lines.first(), QStringLiteral("Compétition/Epreuve/Journée : 1/11/1"));
    EXPECT_TRUE(lines.contains(QStringLiteral("   SORT{VICTOIRES:9998;DIFF_SETS:0P9999DIFF_PTS:0P9999PRIORITE:0000|ID:"
                                              "A}, VALEURS{VICTOIRES:01;POINTS:0016/0016/0000;SETS:0001/0001/0000;} "
                                              ": C1")));
    priorite("A", 2);
    priorite("B", 1);
    priorite("C", 3);
    EXPECT_EQ(rangs(), std::tuple(2, 1, 3));
    // a forfeit of C against A: A wins, one set to none and no points
    score("A", 2, "1002:-9999!-9999;:2");
    score("C", 1, "2002:-9999!7;:2");
    priorite("A", 0);
    priorite("B", 0);
    priorite("C", 0);
    EXPECT_EQ(rangs(), std::tuple(1, 2, 3));
}

// The reading of a ranked day is kept until something it is made of changes: a
// score, a priority, a name, the pools rebuilt; read again, the day is ranked anew.
TEST_F(RaquettesClassementTest, AReadingIsKeptUntilTheDayChanges)
{
    pouleJouee();
    auto tree = arbre();
    TInscriptionsExpertJournee &j = journee(*tree);
    TRaquettesJourneeManager &m = *tree->journeeManager(j);
    m.calculatePoulesMatchsClassement(*tree, j);
    const auto relu = [&] {
        tree->feedbacks.clear();
        m.lirePoules(*tree, j);
        return !tree->feedbacks.isEmpty();
    };
    EXPECT_FALSE(relu());
    const auto data = [&](const char *numec) -> rInscription & { return j.getInscription(QLatin1String(numec))->data; };
    EXPECT_EQ(m.getPouleClassement(data("A")), 1);
    const std::pair<const char *, std::function<void()>> changes[] = {
        {"score", [&] { raquettesOf(data("C")).poule.matchs.at(1).sets.at(1).points = 13; }},
        {"priorité", [&] { raquettesOf(data("B")).poule.classement.priorite = 1; }},
        {"nom", [&] { data("A").eleve.nom = QStringLiteral("AUTRE"); }},
        {"poules refaites", [&] { m.poules.clear(); }},
    };
    for (const auto &[quoi, change] : changes) {
        change();
        EXPECT_TRUE(relu()) << quoi;
        EXPECT_FALSE(relu()) << quoi;
    }
    // the new score ranked: C now beat A 13 to 11, a win each; A ahead on points (+6 -2), then B (-6 +7), then C
    EXPECT_EQ(m.getPouleClassement(data("A")), 1);
    EXPECT_EQ(m.getPouleClassement(data("B")), 2);
    EXPECT_EQ(m.getPouleClassement(data("C")), 3);
}

// A placement's ranking (classePoules) ranks the day again only when it changed, the match rule included;
// otherwise it tells the last ranking's lines again: what it leaves is what a new ranking leaves.
TEST_F(RaquettesClassementTest, APlacementsRankingIsTheNewRankingOfTheDay)
{
    pouleJouee();
    auto tree = arbre();
    TInscriptionsExpertJournee &j = journee(*tree);
    TRaquettesJourneeManager &m = *tree->journeeManager(j);
    const auto data = [&](const char *numec) -> rInscription & { return j.getInscription(QLatin1String(numec))->data; };
    const auto classement = [&](bool bPlacement) {
        tree->feedbacks = QStringList{QStringLiteral("autre étape")};
        if (bPlacement)
            m.classePoules(*tree, j);
        else
            m.calculatePoulesMatchsClassement(*tree, j);
        QStringList r = tree->feedbacks;
        for (const char *n : {"A", "B", "C"})
            r << QString::number(m.getPouleClassement(data(n)));
        return r;
    };
    const std::pair<const char *, std::function<void()>> changes[] = {
        {"aucun", [] {}},
        {"score", [&] { raquettesOf(data("C")).poule.matchs.at(1).sets.at(1).points = 13; }},
        {"priorité", [&] { raquettesOf(data("B")).poule.classement.priorite = 1; }},
        {"règle", [&] { m.regle.set.points = 21; }},
        {"poules refaites", [&] { m.poules.clear(); }},
    };
    for (const auto &[quoi, change] : changes) {
        change();
        const QStringList placement = classement(true);
        EXPECT_EQ(placement, classement(false)) << quoi;
        EXPECT_EQ(classement(true), placement) << quoi;
    }
    // the rule of 21-point sets: C's 13-11 and every 11 no longer decide a set, no match counts
    EXPECT_EQ(m.getPouleClassement(data("A")), 0);
}

TEST_F(RaquettesClassementTest, APoolWithoutScheduleOrOutsidePoolModesRanksNobody)
{
    raquette(cs_Raquette_Badminton, 3);
    for (const char *n : {"A", "B", "C"}) {
        joueur(QLatin1String(n), QString(), 1);
        resultat(QLatin1String(n), COMPETITION, EPREUVE, TYPE_RESULTAT_RAQUETTES_POULES_NUMERO, 1);
        resultat(QLatin1String(n), COMPETITION, EPREUVE, TYPE_RESULTAT_RAQUETTES_POULES_ORDRE, n[0] - 'A' + 1);
    }
    EXPECT_EQ(rangs(), std::tuple(0, 0, 0));
    ASSERT_TRUE(arbre()->calculatePoulesRencontres(COMPETITION, EPREUVE, 1));
    EXPECT_EQ(rangs(), std::tuple(0, 0, 0)); // nothing played yet: no places
    parametre(QStringLiteral("RAQUETTE_MODE"), EPREUVE_PARAM_RAQUETTE_MODE_ELIMINATOIRE_DIRECT);
    EXPECT_EQ(rangs(), std::tuple(0, 0, 0));
}

} // namespace
