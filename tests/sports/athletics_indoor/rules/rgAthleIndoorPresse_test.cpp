// The trophy of the indoor challenges and the press rows: events, challenge
// teams and trophy within the collector's limits, and the kind's press hook.

#include "model/uSportHooks.h"
#include "rules/uPresse.h"
#include "sports/athletics/rules/rgAthleIndoor.h"
#include "sports/athletics_indoor/rules/rgAltheIndoorTrophe.h"
#include "sports/athletics_indoor/rules/rgAthleIndoorPresse.h"

#include "IndoorResultatsFixture.h"

#include <QRegularExpression>

#include <gtest/gtest.h>

namespace {

// Builds participants in memory, ranks their teams and checks the trophy and the press rows that
// result. The inherited helpers make the participants; challenges() then moves them into resultat
// by family and calculates the teams, so it has to follow the last entry and precede the trophy or
// preparePrintPresse. lignes() flattens press rows to text for comparison. The last test takes
// another route, from the inscriptions through the registered press hook, and does without
// challenges().
class AthleIndoorPresseTest : public TIndoorChallengesTest {
protected:
    TRgAthleIndoorResultat resultat;

    // The teams of each family, three counted members of three at most, from the entries made so far.
    void challenges(const char *sTypeEquipe = "FORMEE_ET_AUTO")
    {
        // The family is read through p before the move, which leaves a null pointer behind;
        // clear() then drops those nulls, so the list holds nothing that could be dereferenced
        // later.
        for (auto &p : participants) {
            const eAthleIndoorChallenge f = athleIndoorGroupeStrToChallengeEnum(p->competition.groupes);
            resultat.participants.of(f).push_back(std::move(p));
        }
        participants.clear();
        for (const eAthleIndoorChallenge f : {aic_Courses, aic_Sauts, aic_Lancers})
            calculateAthleIndoorResultatsChallenge(resultat.participants.of(f), resultat.challenges.of(f), associations,
                                                   equipes, f, QString::fromUtf8(sTypeEquipe), 3, 3, false, numero);
    }
    // Gives prefixe|libelle|place|nom|performance|NC for each row. A classed row keeps an empty
    // last field, hence the closing bar in 1|CHALLENGES - COURSES|1|SAS1_A1|117 pts| and in the
    // other expected texts.
    static QStringList lignes(const std::vector<std::unique_ptr<TPresseItem>> &l)
    {
        QStringList out;
        for (const auto &i : l)
            out << QStringLiteral("%1|%2|%3|%4|%5|%6")
                       .arg(i->inscription.competition.prefixe, i->inscription.competition.libelle)
                       .arg(i->place)
                       .arg(i->nom, i->performance_formatee, i->non_classee ? QStringLiteral("NC") : QString());
        return out;
    }
};

TEST_F(AthleIndoorPresseTest, TrophyOfTheBestTeams)
{
    // AS1: two run teams, only its better counts; a formed throws team that breaks the rules
    for (int i = 0; i < 6; ++i)
        participant(QStringLiteral("A%1").arg(i), i % 2 ? M60 : M200, 30 - i);
    // Four members share team 9 where three are allowed, so their 4 x 20 = 80 points must not
    // reach the trophy.
    for (int i = 0; i < 4; ++i)
        participant(QStringLiteral("T%1").arg(i), POIDS, 20, QStringLiteral("AS1"), 9);
    // AS2: the throws only; AS3: a team without points
    for (int i = 0; i < 3; ++i)
        participant(QStringLiteral("B%1").arg(i), POIDS, 25, QStringLiteral("AS2"));
    for (int i = 0; i < 3; ++i)
        participant(QStringLiteral("C%1").arg(i), LONGUEUR, 0, QStringLiteral("AS3"));
    challenges();
    // The six runners split by points into 30 + 29 + 28 = 87 and 27 + 26 + 25 = 78. In the throws
    // the invalid team is kept, but comes last and has POINTS_NON_VALIDE for its total.
    ASSERT_EQ(resultat.challenges.courses.size(), 2u);
    ASSERT_EQ(resultat.challenges.lancers.size(), 2u);
    EXPECT_EQ(resultat.challenges.lancers.back()->getTotal(), TRgAthleIndoorResultatChallenge::POINTS_NON_VALIDE);

    TRgAltheIndoorTrophe trophe;
    // The order is jumps, throws, runs, unlike the runs-first order used elsewhere here. The lists
    // share one type, so the compiler would not notice a swap.
    trophe.calculate(resultat.challenges.sauts, resultat.challenges.lancers, resultat.challenges.courses);
    // AS3 is left out, as its only team has 0 points.
    ASSERT_EQ(trophe.associations.size(), 2u);
    const auto &as1 = *trophe.associations[0].second;
    const auto &as2 = *trophe.associations[1].second;
    EXPECT_EQ(as1.association.numec, QStringLiteral("AS1"));
    EXPECT_EQ(as1.trophe.points, 30 + 29 + 28);
    EXPECT_EQ(as1.trophe.place, 1);
    // The invalid team counts as 0 here; its POINTS_NON_VALIDE marker must not enter the sum.
    EXPECT_EQ(as1.getPoints(aic_Lancers), 0);
    EXPECT_EQ(as1.getEquipe(aic_Courses), QStringLiteral("SAS1_A1"));
    // Both run teams stay attached to the association although only the 87 of the first is
    // counted.
    EXPECT_EQ(as1.equipes.courses.size(), 2u);
    EXPECT_EQ(as2.trophe.points, 75);
    EXPECT_EQ(as2.trophe.place, 2);
    EXPECT_EQ(as2.getEquipe(aic_Sauts), QString());
    EXPECT_FALSE(as2.getEquipeBonus(aic_Lancers));
    // The numbers are complements to 99999, so an ascending text sort puts high points first:
    // 99999 - 75 = 99924 for the total and 99999 - 25 = 99974 for each of the three throwers. A
    // value of 0 gives 99999.
    EXPECT_EQ(as2.getIdentifiantSort(), QStringLiteral("99924;99999;99999;99974;99974;99974"));
    EXPECT_THROW(
        TRgAltheIndoorTrophe::addEquipe(*trophe.associations[0].second, *resultat.challenges.courses.front(), 3),
        std::logic_error);

    // two associations of one key share the place, in the order met
    TRgAthleIndoorChallengesList egales;
    for (const char *a : {"AS7", "AS8"}) {
        auto e = std::make_unique<TRgAthleIndoorResultatChallenge>();
        e->association.numec = QLatin1String(a);
        e->points_2 = 10;
        egales.push_back(std::move(e));
    }
    // The second calculation starts afresh: two associations come out, not these two added to AS1
    // and AS2. The references as1 and as2 must not be used after it.
    trophe.calculate({}, {}, egales);
    ASSERT_EQ(trophe.associations.size(), 2u);
    EXPECT_EQ(trophe.associations[0].second->association.numec, QStringLiteral("AS7"));
    EXPECT_EQ(trophe.associations[1].second->trophe.place, 1);
}

TEST_F(AthleIndoorPresseTest, RowsWithinTheLimits)
{
    // runs: qualification only, places stored; two equal places ordered by priority then numec
    const struct {
        const char *numec;
        int place, priorite, etat;
    } coureurs[] = {{"R3", 2, 2, 0}, {"R2", 2, 2, 0}, {"R1", 2, 1, 0}, {"R0", 1, 0, 0}, {"R4", 3, 0, 3}};
    for (const auto &c : coureurs) {
        auto &p = participant(QLatin1String(c.numec), M60, 20);
        // The initialiser takes etat before priorite, while the table above lists priorite first.
        // R3 is entered before R2 so that the expected order can only come from the numec; with a
        // limit of 3, R3 is then cut although it shares place 2.
        p.tours.serie = {800, 20, c.place, c.etat, c.priorite, 0, {}};
    }
    // the long jump has a final: its finalists are listed, in final order
    for (int i = 0; i < 4; ++i) {
        auto &p = participant(QStringLiteral("J%1").arg(i), LONGUEUR, 20 + i, QStringLiteral("AS%1").arg(2 + i));
        p.tours.serie = {400 + i, 10, 4 - i, 0, 0, 0, {}};
        // Only J2 and J3 get a final, with 502 at place 2 and 503 at place 1. J0 and J1 must stay
        // out of the press even though the limit of 3 leaves room for one more.
        if (i >= 2)
            p.tours.finale = {500 + i, 10, 4 - i, 0, 0, 0, {}};
    }
    // more run teams than the limit, and a formed throws team that breaks the rules
    for (int i = 0; i < 12; ++i)
        participant(QStringLiteral("S%1").arg(i, 2, 10, QLatin1Char('0')), M200, 40 - i,
                    QStringLiteral("AS%1").arg(1 + i / 3));
    for (int i = 0; i < 4; ++i)
        participant(QStringLiteral("T%1").arg(i), POIDS, 20, QStringLiteral("AS1"), 9);
    challenges();

    TPresse presse;
    // The limits are set before the rows are prepared, since they decide how many are added.
    presse.config.max_individuel = 3;
    presse.config.max_equipe = 3;
    resultat.preparePrintPresse(presse);

    // The expected marks go through the same formatter as the rows, so the test checks which mark
    // is chosen and not how it is written.
    const QString temps = TRgAthleIndoor::formatPerformance(800, QStringLiteral("GROUPE I"));
    const auto saut = [](int n) { return TRgAthleIndoor::formatPerformance(n, QStringLiteral("GROUPE IV")); };
    EXPECT_EQ(lignes(presse.list.individuel),
              (QStringList{"|CJG|1|NomR0|" + temps + "|", "|CJG|2|NomR1|" + temps + "|", "|CJG|2|NomR2|" + temps + "|",
                           "|CJG|1|NomJ3|" + saut(503) + "|", "|CJG|2|NomJ2|" + saut(502) + "|"}))
        << lignes(presse.list.individuel).join(QLatin1Char('\n')).toStdString();
    const TPresseItem &sauteur = *presse.list.individuel[3];
    EXPECT_EQ(sauteur.inscription.epreuve.libelle, QStringLiteral("Longueur"));
    EXPECT_EQ(sauteur.nom_as, QStringLiteral("Association AS5"));
    EXPECT_EQ(sauteur.inscription.journee.numero, 0);

    const QStringList equipesLignes = lignes(presse.list.equipe);
    // The bars are escaped because a plain one means alternation in a regular expression. Prefix 1
    // marks the runs, 3 the throws and 6 the trophy.
    EXPECT_EQ(equipesLignes.filter(QRegularExpression(QStringLiteral("^1\\|CHALLENGES - COURSES\\|"))).size(), 3);
    EXPECT_EQ(equipesLignes.filter(QRegularExpression(QStringLiteral("^6\\|Trophée des challenges\\|"))).size(), 3);
    // S00 to S02 give AS1 40 + 39 + 38 = 117. The trophy row below shows the same total, but its
    // text ends with a full stop.
    EXPECT_TRUE(equipesLignes.contains(QStringLiteral("1|CHALLENGES - COURSES|1|SAS1_A1|117 pts|")))
        << equipesLignes.join(QLatin1Char('\n')).toStdString();
    // An invalid team still has a row: place 1 as the only throws team, no points, and NC.
    EXPECT_TRUE(equipesLignes.contains(QStringLiteral("3|CHALLENGES - LANCERS|1|Equipe 9||NC")));
    EXPECT_TRUE(equipesLignes.contains(QStringLiteral("6|Trophée des challenges|1|SAS1|117 pts.|")));
    const auto formee = std::find_if(presse.list.equipe.begin(), presse.list.equipe.end(),
                                     [](const auto &i) { return i->nom == QLatin1String("Equipe 9"); });
    ASSERT_NE(formee, presse.list.equipe.end());
    // All four members are named, including the one beyond the maximum of three.
    EXPECT_EQ((*formee)->membres, QStringLiteral("NomT0 P - NomT1 P - NomT2 P - NomT3 P"));
    EXPECT_EQ((*formee)->nom_as, QStringLiteral("Association AS1"));

    // a limit of 0 or less lists every association of the trophy
    TPresse tous;
    tous.config.max_equipe = 0;
    resultat.preparePrintPresse(tous);
    // AS1 to AS4 have run teams and are listed. AS5 has a lone jumper and no trophy row.
    EXPECT_EQ(lignes(tous.list.equipe).filter(QStringLiteral("Trophée des challenges")).size(), 4);
}

TEST_F(AthleIndoorPresseTest, TheKindsPressHook)
{
    registerAthleIndoorRules(sportHooks());
    mode("AUTO", 3, 3);
    for (int i = 0; i < 3; ++i) {
        rInscription &r = entry(QStringLiteral("E%1").arg(i), POIDS, 1200 - 10 * i);
        r.tours.serie.place = i + 1;
    }
    TPresse presse;
    presse_Preparer(presse, l.get());
    // The hooks are shared by the whole process, so the press one is removed for the tests that
    // follow. This comes before the assertions because a failed ASSERT leaves the test at once.
    sportHooks().presse.clear();
    ASSERT_EQ(presse.list.individuel.size(), 3u);
    EXPECT_EQ(presse.list.individuel.front()->nom, QStringLiteral("NomE0"));
    EXPECT_EQ(lignes(presse.list.equipe).filter(QStringLiteral("CHALLENGES - LANCERS")).size(), 1);
    EXPECT_EQ(lignes(presse.list.equipe).filter(QStringLiteral("Trophée des challenges")).size(), 1);
}

} // namespace
