// The Promotionnel and Elite team check: size, relays, relay swimmers
// without an individual swim, scoring swims per stroke; placing entries into
// a team, pruning it; and the points verification of members and relays.

#include "sports/swimming/rules/rgNatationCheckEquipes.h"

#include "NatationEquipesFixture.h"
#include "sports/swimming/rules/uNatationInscription.h"
#include "support/SportKinds.h"

#include <gtest/gtest.h>

namespace {

// Start of the lines about a team's make-up. In the lines of a whole list twelve spaces come
// before it; in the feedback of a single team it opens the line.
const QString P = QStringLiteral("-> Configuration de l'équipe : ");

// Tests either run the whole list through checkAll, which builds the teams from the entries, or
// fill one team by hand and pass it to check.
class NatationCheckEquipes : public NatationEquipesTest {
protected:
    // The lines of every team of the list.
    QStringList checkAll()
    {
        TNatationCheckEquipes equipes;
        QStringList lines;
        equipes.checkWith(*m.l, &lines);
        return lines;
    }
    // The check of one team placed by hand.
    TCheckEquipeFeedback check(TNatationCheckEquipe &equipe)
    {
        // The feedback starts empty on each call, but the team is passed by reference because its
        // check also leaves error codes in erreurs, which the tests read afterwards.
        TCheckEquipeFeedback feedback;
        equipe.check(feedback);
        return feedback;
    }
    // Entries are numbered from 0 in the order the test added them, so inserting a swim in the
    // middle of a test shifts the numbers used after it.
    TInscription *entry(int i) { return m.l->item(i); }
};

TEST_F(NatationCheckEquipes, CompleteTeamsOfBothKinds)
{
    for (eChampionnatSports k : {cs_NatationPromotionnel, cs_NatationElite}) {
        kind(k);
        // Without this the second kind would be checked with the first kind's entries still in the
        // list.
        m.l->list.clear();
        team(QStringLiteral("A"), 1);
        const QStringList lines = checkAll();
        SCOPED_TRACE(k);
        EXPECT_TRUE(hasLine(lines, QStringLiteral("          Vérification de l'équipe : CORRECTE")))
            << lines.join('\n').toStdString();
        EXPECT_TRUE(hasLine(lines, QStringLiteral("            TNatationCheckEquipe : check equipe : Equipe 1")));
        EXPECT_TRUE(hasLine(lines, QStringLiteral("            Papillon : le nombre de cotations est correct ( (min "
                                                  "= 1 <= 1 <= 3 = max )")));
        // only Elite checks the open
        EXPECT_EQ(lines.filter(QStringLiteral("200 Open")).size(), k == cs_NatationElite ? 1 : 0);
    }
    // an Elite team without the open lacks it
    kind(cs_NatationElite);
    m.l->list.clear();
    team(QStringLiteral("A"), 1);
    // In an Elite team the open is the last entry added, so deleting the last one leaves 0 opens
    // for a minimum of 1.
    m.l->list.deleteAt(m.l->count() - 1);
    const QStringList lines = checkAll();
    EXPECT_TRUE(hasLine(lines, QStringLiteral("           Vérification de l'équipe : INCORRECTE")));
    EXPECT_TRUE(hasLine(lines, QStringLiteral("            ") + P +
                                   QStringLiteral("200 Open : pas assez de cotations (0 < min = 1)")));
}

TEST_F(NatationCheckEquipes, SizeAndRelays)
{
    kind(cs_NatationElite);
    // three swimmers, no medley relay, one relay swimmer without an individual swim
    relay(QStringLiteral("A1"), 1, 7, nn_RelaisNL);
    // Same relay id 7 as A1, so both swim in one relay. A2 also has a backstroke below, which
    // leaves A1 as the only relay swimmer without an individual swim.
    relay(QStringLiteral("A2"), 1, 7, nn_RelaisNL);
    swim(QStringLiteral("A2"), 1, nn_Dos);
    swim(QStringLiteral("A3"), 1, nn_Papillon);
    // A1, A2 and A3 make three members for a minimum of four: A2 counts once although he has a
    // relay and an individual swim.
    QStringList lines = checkAll();
    for (const QString &l :
         {P + QStringLiteral("Pas assez de membre dans l'équipe (3 < 4)"),
          P + QStringLiteral("Aucun membre dans le relais \"4 Nages\" !!!"),
          P + QStringLiteral("Relais R7[id:7] : le membre NOMA1 PA1 n'a pas d'épreuve individuelle !!"),
          QStringLiteral("   individuel : A2, A3")})
        EXPECT_TRUE(hasLine(lines, QStringLiteral("            ") + l)) << l.toStdString();
    // Relay 7 is a freestyle relay, so only the medley one may be reported as empty.
    EXPECT_TRUE(lines.filter(QStringLiteral("Aucun membre dans le relais \"Nage Libre\"")).isEmpty());
    EXPECT_TRUE(lines.filter(QStringLiteral("le membre NOMA2")).isEmpty());

    // ten swimmers: too many, then each numec; the minimum is a parameter
    m.l->list.clear();
    team(QStringLiteral("A"), 1);
    for (int i = 5; i <= 10; ++i)
        swim(QStringLiteral("A%1").arg(i), 1, nn_Dos);
    lines = checkAll();
    const int at = int(
        lines.indexOf(QStringLiteral("            ") + P + QStringLiteral("Trop de membre dans l'équipe (10 > 8)")));
    // The position is used to cut out the next ten lines, so the test has to stop here if the line
    // is not found.
    ASSERT_GE(at, 0) << lines.join('\n').toStdString();
    QStringList numecs;
    for (int i = 1; i <= 10; ++i)
        numecs << QStringLiteral("            ") + P + QStringLiteral("A%1").arg(i);
    // The members are listed in text order, not by number: A10 comes right after A1 and before A2.
    numecs.sort();
    EXPECT_EQ(lines.mid(at + 1, 10), numecs);

    // With the maximum at 10 the ten swimmers are no longer too many. The minimum then goes to 11,
    // so the same team is now one short.
    parametre(CHP_PARAM_NOMBRE_MAX_EQUIPE, QStringLiteral("10"));
    parametre(CHP_PARAM_RESULTATS_NB_PAR_EQUIPE_POUR_CALCUL, QStringLiteral("11"));
    lines = checkAll();
    EXPECT_TRUE(hasLine(lines, QStringLiteral("            ") + P +
                                   QStringLiteral("Pas assez de membre dans l'équipe (10 < 11)")));
}

TEST_F(NatationCheckEquipes, TooManyScoringSwimsInAStroke)
{
    kind(cs_NatationPromotionnel);
    team(QStringLiteral("A"), 1);
    TNatationCheckEquipe equipe;
    // Filling a team takes two steps: the swimmer is made a member, for the size and relay checks,
    // and the entry is placed in the list of its stroke or relay. The answer of the placing is
    // ignored, because a relay answers no even when it is placed.
    for (int i = 0; i < m.l->count(); ++i) {
        const TInscription &e = *entry(i);
        if (e.data.competition.is_relais)
            equipe.addMembreRelais(e);
        else
            equipe.addMembreIndividuel(e);
        equipe.dispatchInscription(e, nullptr);
    }
    // three more butterflies, set by hand: the placing itself never goes past three
    for (int i = 0; i < 3; ++i) {
        // The extra swims belong to team 0 and go straight into the stroke list without becoming
        // members. The team size stays right, and butterfly alone goes wrong with 1 + 3 = 4 swims.
        swim(QStringLiteral("X%1").arg(i), 0, nn_Papillon);
        equipe.individuel.vPapillon << entry(m.l->count() - 1);
    }
    const TCheckEquipeFeedback fb = check(equipe);
    EXPECT_FALSE(fb.isSucces());
    EXPECT_TRUE(equipe.erreurs.contains(nce_Papillon_trop));
    // Too many and not enough have separate codes, and only the first may be set here.
    EXPECT_FALSE(equipe.erreurs.contains(nce_Papillon));
    const int at = int(fb.error.indexOf(P + QStringLiteral("Papillon : trop de cotations (4 > max = 3)")));
    ASSERT_GE(at, 0);
    const QString s21(21, QLatin1Char(' '));
    // The message is followed by one line for each swim of the stroke, in the order of the list,
    // the team's own butterfly first.
    EXPECT_EQ(fb.error.mid(at + 1, 4), (QStringList{P + s21 + QStringLiteral("NOMA1 PA1 : 25m pap"),
                                                    P + s21 + QStringLiteral("NOMX0 PX0 : 25m pap"),
                                                    P + s21 + QStringLiteral("NOMX1 PX1 : 25m pap"),
                                                    P + s21 + QStringLiteral("NOMX2 PX2 : 25m pap")}));
    // a second check starts afresh; three is still the right number
    equipe.individuel.vPapillon.resize(3);
    // The shortened list keeps A1, X0 and X1, exactly the maximum of three. The team object is the
    // same, so erreurs is empty only if the check clears the codes of the previous run.
    const TCheckEquipeFeedback again = check(equipe);
    EXPECT_TRUE(again.isSucces());
    EXPECT_TRUE(equipe.erreurs.isEmpty());
    EXPECT_TRUE(hasLine(again.succes,
                        QStringLiteral("Papillon : le nombre de cotations est correct ( (min = 1 <= 3 <= 3 = max )")));
}

// Entries 0 to 3 are the butterflies of A1 to A4, 4 is A1's second butterfly, 5 and 6 are his two
// relays, and 7 is the swim whose label is changed.
TEST_F(NatationCheckEquipes, PlacingEntries)
{
    kind(cs_NatationPromotionnel);
    for (int i = 1; i <= 4; ++i)
        swim(QStringLiteral("A%1").arg(i), 1, nn_Papillon);
    swim(QStringLiteral("A1"), 1, nn_Papillon, 10, 3); // same student and event, another competition
    relay(QStringLiteral("A1"), 1, 7, nn_RelaisNL);
    relay(QStringLiteral("A1"), 1, 8, nn_Relais4N);
    swim(QStringLiteral("A1"), 1, nn_Papillon).epreuve.libelle = QStringLiteral("800m NL"); // no stroke

    TNatationCheckEquipe first;
    EXPECT_TRUE(first.dispatchFirstInscription(*entry(0), nullptr));
    EXPECT_TRUE(first.dispatchFirstInscription(*entry(0), nullptr)); // already there: yes, nothing added
    // A first placing takes one swim per stroke, so A2 is refused once A1 holds the butterfly.
    EXPECT_FALSE(first.dispatchFirstInscription(*entry(1), nullptr));
    EXPECT_EQ(first.individuel.vPapillon.size(), 1);

    // The general placing takes up to three swims per stroke. A1's two butterflies are in
    // different competitions and use two of the places, so with A2 the stroke is full and A3 is
    // refused.
    TNatationCheckEquipe three;
    EXPECT_TRUE(three.dispatchInscription(*entry(0), nullptr));
    EXPECT_TRUE(three.dispatchInscription(*entry(1), nullptr));
    EXPECT_TRUE(three.dispatchInscription(*entry(4), nullptr));
    EXPECT_FALSE(three.dispatchInscription(*entry(2), nullptr));
    EXPECT_EQ(three.individuel.vPapillon.size(), 3);
    EXPECT_EQ(three.countIndividuel(QStringLiteral("A1")), 2);
    EXPECT_FALSE(three.dispatchInscription(*entry(5), nullptr)); // relays answer no, and are placed
    EXPECT_FALSE(three.dispatchInscription(*entry(6), nullptr));
    EXPECT_EQ(three.relais.rNageLibre.size(), 1);
    EXPECT_EQ(three.relais.r4Nages.size(), 1);
    EXPECT_EQ(three.countRelais(QStringLiteral("A1")), 2);
    EXPECT_FALSE(three.dispatchInscription(*entry(7), nullptr));

    // outside Promotionnel and Elite no individual swim is placed
    kind(cs_Natation);
    // Entry 0 was accepted by both teams above, so only the change of kind can explain the
    // refusal.
    TNatationCheckEquipe plain;
    EXPECT_FALSE(plain.dispatchInscription(*entry(0), nullptr));
}

// R1 swims in a relay and may stay; H1 and H2 swim in none and are to be pruned. Points are 30 and
// 5 for the backstrokes, 50 for the butterfly and 1 for the open.
TEST_F(NatationCheckEquipes, PruningAndOrderOfSwims)
{
    kind(cs_NatationElite);
    relay(QStringLiteral("R1"), 1, 7, nn_RelaisNL);
    swim(QStringLiteral("R1"), 1, nn_Dos, 30);
    swim(QStringLiteral("H1"), 1, nn_Dos, 5);
    swim(QStringLiteral("H1"), 1, nn_Papillon, 50);
    swim(QStringLiteral("H2"), 1, nn_Open, 1, 1, 1); // abandoned: 1 point
    TNatationCheckEquipe equipe;
    for (int i = 0; i < m.l->count(); ++i) {
        const TInscription &e = *entry(i);
        e.data.competition.is_relais ? equipe.addMembreRelais(e) : equipe.addMembreIndividuel(e);
        equipe.dispatchInscription(e, nullptr);
    }
    TSortedStringList<TInscription *> swims{TDuplicates::Accept};
    equipe.fillAllIndividuel(swims);
    // The keys begin with the points on four digits, so that text order is also number order: 0005
    // sorts before 0030, where plain 5 would come after 30. The lowest scores therefore come
    // first.
    EXPECT_EQ(swims.strings(), (QStringList{QStringLiteral("000100010006H2"), QStringLiteral("000500010002H1"),
                                            QStringLiteral("003000010002R1"), QStringLiteral("005000010001H1")}));

    // the open goes first; the pruning stops after the first list it changed
    QStringList lines;
    EXPECT_TRUE(equipe.removeHorsRelais(&lines));
    EXPECT_EQ(lines, QStringList{QStringLiteral("                    - Suppression hors-relais : H2 : NOMH2 PH2 : "
                                                "C1 BF /200m open")});
    // The open was H2's only swim, so removing it also takes him out of the members.
    EXPECT_FALSE(equipe.isMembre(QStringLiteral("H2")));
    // The second call removes H1's butterfly, although it has more points than his backstroke: the
    // pruning goes list by list and not by score.
    EXPECT_TRUE(equipe.removeHorsRelais(&lines));
    EXPECT_TRUE(equipe.isMembreIndividuel(QStringLiteral("H1"))); // still swims backstroke
    // The third call reaches the backstrokes, where H1 goes and R1 stays because he swims in relay
    // 7.
    EXPECT_TRUE(equipe.removeHorsRelais(&lines));
    EXPECT_FALSE(equipe.isMembre(QStringLiteral("H1")));
    EXPECT_EQ(equipe.individuel.vDos.size(), 1);
    // Nothing is left to remove. The answer is yes while something was pruned, so the call can be
    // repeated until it says no.
    EXPECT_FALSE(equipe.removeHorsRelais(&lines));

    // a relay swimmer's last individual swim leaves him a relay member
    EXPECT_TRUE(equipe.removeIndividuel(*entry(1), &lines));
    EXPECT_FALSE(equipe.isMembreIndividuel(QStringLiteral("R1")));
    EXPECT_TRUE(equipe.isMembre(QStringLiteral("R1")));
    // The swim is already gone, and removing it again answers no.
    EXPECT_FALSE(equipe.removeIndividuel(*entry(1), &lines));
}

TEST_F(NatationCheckEquipes, CompositionReport)
{
    kind(cs_NatationPromotionnel);
    relay(QStringLiteral("A1"), 1, 7, nn_RelaisNL);
    swim(QStringLiteral("A1"), 1, nn_Dos);
    swim(QStringLiteral("H1"), 1, nn_Dos);
    TNatationCheckEquipe equipe;
    equipe.nom = QStringLiteral("E");
    equipe.sous_championnat = 12;
    for (int i = 0; i < m.l->count(); ++i) {
        const TInscription &e = *entry(i);
        e.data.competition.is_relais ? equipe.addMembreRelais(e) : equipe.addMembreIndividuel(e);
        equipe.dispatchInscription(e, nullptr);
    }
    QStringList lines;
    equipe.feedbackEquipes(&lines);
    // Every relay and stroke heading is printed even with nobody under it, as for the medley relay
    // and the butterfly. The relay shows its name and id, and H1 is marked because he swims in no
    // relay, while A1 is not.
    const QStringList expected{QString(64, QLatin1Char('.')),
                               QStringLiteral("EQUIPE : E"),
                               QStringLiteral("SOUS-CHAMPIONNAT : 12"),
                               QStringLiteral("  Relais : Nage libre"),
                               QStringLiteral("   *** R7 [7] ***"),
                               QStringLiteral("      NOMA1 PA1"),
                               QStringLiteral("  Relais : 4 Nages"),
                               QStringLiteral("  Papillon   : "),
                               QStringLiteral("  Dos        : "),
                               QStringLiteral("      NOMA1 PA1"),
                               QStringLiteral("      NOMH1 PH1 (Hors-relais)"),
                               QStringLiteral("  Brasse     : "),
                               QStringLiteral("  Nage Libre : "),
                               QStringLiteral("  4 Nages    : ")};
    EXPECT_EQ(lines, expected);
    // A caller that wants no report may pass a null list; the call only has to return.
    equipe.feedbackEquipes(nullptr);
}

// Team 2 has a single swimmer and comes after a complete team. The lines of both must be in the
// one list, so a later team adds to the report and does not replace it.
TEST_F(NatationCheckEquipes, EveryTeamKeepsItsLines)
{
    kind(cs_NatationPromotionnel);
    team(QStringLiteral("A"), 1);
    swim(QStringLiteral("B1"), 2, nn_Dos);
    const QStringList lines = checkAll();
    EXPECT_TRUE(hasLine(lines, QStringLiteral("            TNatationCheckEquipe : check equipe : Equipe 1")));
    EXPECT_TRUE(hasLine(lines, QStringLiteral("            TNatationCheckEquipe : check equipe : Equipe 2")));
}

TEST_F(NatationCheckEquipes, PointsVerification)
{
    kind(cs_NatationElite);
    swim(QStringLiteral("A1"), 1, nn_Dos, 40);
    natationOf(swim(QStringLiteral("A1"), 1, nn_Brasse, 0, 1, 2)).serie.perf = 0; // disqualified, no time
    natationOf(swim(QStringLiteral("A1"), 1, nn_NageLibre, 0)).serie.perf = 0;    // neither: not counted
    natationOf(relay(QStringLiteral("A1"), 1, 7, nn_RelaisNL, 60)).serie.perf = 3000;
    relay(QStringLiteral("A2"), 1, 8, nn_Relais4N, 70);
    swim(QStringLiteral("B1"), 2, nn_Open, 3);
    TNatationCheckCotations check;
    // The empty id asks for every team; a team number, as at the end of this test, keeps that team
    // alone.
    check.dispatch(*m.l, EMPTY_INT_ID);
    // The teams and members are read by index below, so their counts are asserted first to stop
    // the test before a read past the end.
    ASSERT_EQ(check.equipes.size(), 2u);
    auto &e = static_cast<TNatationCheckCotationsEquipe &>(*check.equipes[0]);
    // A2 has only a relay swim and is a member all the same.
    ASSERT_EQ(e.membres.size(), 2u);
    auto &a1 = static_cast<TNatationCheckCotationsMembre &>(*e.membres[0]);
    EXPECT_EQ(a1.pDos.points, 40);
    EXPECT_EQ(a1.pDos.value, 5000);
    // A disqualified swim has no time but keeps its state, and that is enough for it to be
    // counted.
    EXPECT_EQ(a1.pBrasse.etat, 2);
    // -9999 marks a stroke with no result. Freestyle was entered with neither time nor state, so
    // it reads the same as the butterfly that was never entered.
    EXPECT_EQ(a1.pNageLibre.value, -9999);
    EXPECT_EQ(a1.pPapillon.value, -9999);
    // The backstroke and the disqualified breaststroke make two; the blank freestyle and the relay
    // are not included.
    EXPECT_EQ(a1.nombre_de_performance, 2);
    EXPECT_EQ(e.pRelaiNL.data.value, 3000);
    EXPECT_EQ(e.pRelaiNL.data.points, 60);
    EXPECT_EQ(e.pRelaiNL.tentative, QStringLiteral("F"));
    EXPECT_EQ(e.pRelai4N.data.points, 70);
    // Each relay keeps its own swimmers: the medley holds A2 alone, while A1 is in the freestyle
    // one.
    EXPECT_EQ(e.pRelai4N.membres.size(), 1);
    auto &b = static_cast<TNatationCheckCotationsEquipe &>(*check.equipes[1]);
    EXPECT_EQ(static_cast<TNatationCheckCotationsMembre &>(*b.membres[0]).pOpen.points, 3);
    // Team 2 entered no relay, so the relay keeps the same -9999 as a stroke without a result.
    EXPECT_EQ(b.pRelaiNL.data.value, -9999);
    // one team only
    TNatationCheckCotations one;
    one.dispatch(*m.l, 2);
    EXPECT_EQ(one.equipes.size(), 1u);
}

} // namespace
