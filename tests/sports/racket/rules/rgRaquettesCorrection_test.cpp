// A draw match counts only for the pair that played it, and a corrected result that changes who plays a later
// match already entered asks first: on a 16-place direct draw, a 16-place double-elimination draw and a
// pre-round feeding an 8-place draw, each played with the better seed winning; "Non" leaves everything as it
// was, "Oui" clears the later matches with the correction, and once they are played again the day ranks as the
// results typed say.

#include "RaquettesFixture.h"
#include "sports/racket/rules/aRaquettesTableau.h"
#include "sports/racket/rules/uRaquettesParametres.h"
#include "sports/racket/rules/uRaquettesResultatCodes.h"
#include "support/SportKinds.h"

#include <QRegularExpression>
#include <QSet>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

namespace {

class RaquettesCorrectionTest : public TRaquettesTest {
protected:
    static QString numec(int seed) { return QStringLiteral("J%1").arg(seed, 2, 10, QLatin1Char('0')); }
    static QStringList seeds(std::initializer_list<int> l)
    {
        QStringList s;
        for (int n : l)
            s << numec(n);
        return s;
    }

    // Table-tennis players J01.. seeded in that order (two winning sets a match).
    void joueurs(int n)
    {
        parametre(QStringLiteral("RAQUETTE_NB_SETS_GAGNANTS"), EPREUVE_PARAM_RAQUETTE_NB_SETS_GAGNANTS_2);
        for (int s = 1; s <= n; ++s)
            joueur(numec(s), QString::number(2000 - s), 0);
    }
    // Sixteen players straight into a draw of that mode, placed by seed, every match played.
    void tableau16(int mode) { tableauJoue(mode, EPREUVE_PARAM_RAQUETTE_TABLEAU_16_PARTICIPANTS, 16); }
    // Nine players in three pools of three, all going on to a draw of 8: the 8th and 9th qualifiers (J08 and
    // J09) play the pre-round, the winner entering the draw against J01.
    void preTour8()
    {
        raquette(cs_Raquette_TennisTable, 3);
        parametre(QStringLiteral("RAQUETTE_MODE"), EPREUVE_PARAM_RAQUETTE_MODE_POULE_ET_ELIMINATOIRE_DIRECT);
        parametre(QStringLiteral("RAQUETTE_TABLEAU"), EPREUVE_PARAM_RAQUETTE_TABLEAU_8_PARTICIPANTS);
        parametre(QStringLiteral("RAQUETTE_NB_SORTANTS_POULE"), 3);
        joueurs(9);
        jouerJournee(1);
    }
    // Match n (of the draw, or of the pre-round for code 219) typed again, won by `gagnant` this time.
    bool corriger(TInscriptionsExpertRaquettes &tree, int nCode, int nMatch, const QString &gagnant)
    {
        TInscriptionsExpertJournee &j = journee(tree);
        QString p1, p2;
        if (nCode == TYPE_RESULTAT_RAQUETTES_PRETOUR_MATCH) {
            TRaquettesJourneeManager &m = *tree.journeeManager(j);
            m.fillMatchPreTour(tree, j);
            p1 = m.pre_tour->getMatch(nMatch)->p1.identifiant;
            p2 = m.pre_tour->getMatch(nMatch)->p2.identifiant;
        } else {
            const auto t = TRaquettesJourneeManager::nouveauTableau(tree, j, nullptr);
            p1 = t->match(nMatch).p1.identifiant;
            p2 = t->match(nMatch).p2.identifiant;
        }
        EXPECT_TRUE(gagnant == p1 || gagnant == p2) << gagnant.toStdString();
        return jouerMatch(tree, j, nCode, nMatch, p1, p2, gagnant == p1);
    }
    // Every value of the store.
    QStringList stockes() const
    {
        return iAccessDB->getQueryList(QStringLiteral("SELECT NUMEC_ELEVE || '|' || TYPE_RESULTAT || '|' || "
                                                      "VALEUR_RESULTAT FROM RESULTATS ORDER BY 1"));
    }
    // The draw matches the store holds a text of, by number.
    QSet<int> matchsTableauStockes() const
    {
        QSet<int> matchs;
        for (const QString &texte : getTableauMatchsStockes(COMPETITION, EPREUVE, 1))
            matchs.insert(texte.section(QLatin1Char(':'), 0, 0).toInt() % 1000);
        return matchs;
    }
    // What the entries of the day hold in memory: their draw slots, pre-round match and draw position.
    static QStringList memoire(const TInscriptionsExpertJournee &j)
    {
        QStringList l;
        for (const TInscription *i : j.inscriptions) {
            const recInscriptionRaquetteData &r = raquettesOf(i->data);
            QString s = i->data.eleve.numec_eleve + QLatin1Char('|') + raquette_MatchToStr(r.pre_tour.match) +
                        QLatin1Char('|') + QString::number(r.tableau.indice.calcule);
            for (int slot = 1; slot <= recInscriptionRaquetteTableauMatchs::COUNT; ++slot)
                s += QLatin1Char('|') + raquette_MatchToStr(r.tableau.matchs.at(slot));
            l << s;
        }
        return l;
    }
    // The match numbers a question names, in its order.
    static QVector<int> matchsNommes(const QString &question)
    {
        QVector<int> matchs;
        static const QRegularExpression ligne(QStringLiteral("^  M(\\d+) \\("), QRegularExpression::MultilineOption);
        for (auto it = ligne.globalMatch(question); it.hasNext();)
            matchs << it.next().captured(1).toInt();
        return matchs;
    }
    QStringList classement(TInscriptionsExpertRaquettes &tree)
    {
        const auto t = TRaquettesJourneeManager::nouveauTableau(tree, journee(tree), nullptr);
        QStringList feedbacks;
        t->calculateClassement(tree, journee(tree), feedbacks);
        QStringList ids;
        for (const auto &[key, c] : t->classement_final.classement)
            ids << c->inscription->data.eleve.numec_eleve;
        return ids;
    }
};

TEST_F(RaquettesCorrectionTest, ACorrectionAsksBeforeClearingTheLaterMatchesItChanges)
{
    const struct {
        const char *nom;
        std::function<void()> jouer;
        int code, match;
        int gagnant;
        QVector<int> effaces;   // by hand from the wiring: the sides that change, then what they fed
        QString premier;        // the first match named, with the pair that played it
        QStringList classement; // after the matches cleared are played again, the better seed winning
    } cas[] = {
        {"demi-finale d'un tableau direct de 16",
         [this] { tableau16(EPREUVE_PARAM_RAQUETTE_MODE_ELIMINATOIRE_DIRECT); },
         TYPE_RESULTAT_RAQUETTES_TABLEAU_MATCH_1,
         17,
         4,
         {25, 26},
         QStringLiteral("M25 (Finale et classt.) : NOMJ01 Prénom - NOMJ02 Prénom"),
         seeds({2, 4, 1, 3, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16})},
        {"2e tour d'un tableau double élimination de 16",
         [this] { tableau16(EPREUVE_PARAM_RAQUETTE_MODE_DOUBLE_ELIMINATION); },
         TYPE_RESULTAT_RAQUETTES_TABLEAU_MATCH_1,
         16,
         7,
         {18, 22, 23, 27, 29, 31, 32, 35, 36, 37, 38, 39, 40},
         QStringLiteral("M18 (3e tour) : NOMJ11 Prénom - NOMJ07 Prénom"),
         // J07 beat J02 in the second round, J02 beat J07 in the losers' round that followed
         seeds({1, 3, 2, 4, 5, 7, 6, 8, 9, 10, 11, 12, 13, 14, 15, 16})},
        {"pré-tour d'un tableau de 8",
         [this] { preTour8(); },
         TYPE_RESULTAT_RAQUETTES_PRETOUR_MATCH,
         1,
         9,
         {1, 5, 7, 9, 10, 11, 12},
         QStringLiteral("M1 (¼ de finale) : NOMJ01 Prénom - NOMJ08 Prénom"),
         // positions 1 to 7 by pre-round index (the pools' firsts, then their seconds J06, J05, J04, then J07),
         // J09 8th: J05 beats J06, loses the semi-final to J01 and third place to J03; J04, beaten by J03 in the
         // first round, wins fifth place against J06; the pre-round's loser comes after the draw
         seeds({1, 2, 3, 5, 4, 6, 7, 9, 8})},
    };
    for (const auto &c : cas) {
        SCOPED_TRACE(c.nom);
        TearDown();
        SetUp();
        c.jouer();
        const QStringList avant = stockes();
        ASSERT_TRUE(QSet<int>(c.effaces.cbegin(), c.effaces.cend()).subtract(matchsTableauStockes()).isEmpty());

        // "Non": nothing written, the entries in memory as they were
        auto tree = arbre();
        const QStringList memoireAvant = memoire(journee(*tree));
        dialogs.messages.clear();
        dialogs.answers = {mrNo};
        EXPECT_FALSE(corriger(*tree, c.code, c.match, numec(c.gagnant)));
        ASSERT_EQ(dialogs.messages.size(), 1);
        const QString question = dialogs.messages.first();
        EXPECT_EQ(matchsNommes(question), c.effaces) << question.toStdString();
        EXPECT_TRUE(question.contains(QStringLiteral("\r\n  ") + c.premier + QStringLiteral("\r\n")))
            << question.toStdString();
        EXPECT_TRUE(question.endsWith(QStringLiteral("Non : ne rien modifier.")));
        // a question whose yes clears results: Enter answers no
        EXPECT_EQ(dialogs.defaultButtons.value(0), mbNo);
        EXPECT_EQ(stockes(), avant);
        EXPECT_EQ(memoire(journee(*tree)), memoireAvant);

        // "Oui": the correction and the clearing together
        dialogs.messages.clear();
        dialogs.answers = {mrYes};
        ASSERT_TRUE(corriger(*tree, c.code, c.match, numec(c.gagnant)));
        EXPECT_EQ(dialogs.messages.size(), 1);
        for (int n : c.effaces)
            EXPECT_FALSE(matchsTableauStockes().contains(n)) << n;
        // read back as a window reads it: the later matches are no longer decided, nor the day's ranking
        auto relu = arbre();
        EXPECT_EQ(memoire(journee(*relu)), memoire(journee(*tree)));
        const auto t = TRaquettesJourneeManager::nouveauTableau(*relu, journee(*relu), nullptr);
        for (int n : c.effaces)
            EXPECT_FALSE(isCorrectIdentifiant(t->getVainqueur(t->match(n), &journee(*relu)))) << n;
        EXPECT_FALSE(t->canCalculateClassement_tableau(&journee(*relu)));
        EXPECT_TRUE(classement(*relu).isEmpty());

        // played again: nothing more is asked, and the day ranks as the results say
        dialogs.messages.clear();
        jouerTableau(*relu, journee(*relu));
        EXPECT_TRUE(dialogs.messages.isEmpty()) << dialogs.messages.join(QLatin1Char('|')).toStdString();
        EXPECT_EQ(classement(*arbre()), c.classement);
    }
}

// Teams: the question names the teams, and the clearing takes the later match off every member of both.
TEST_F(RaquettesCorrectionTest, ATeamsCorrectionClearsTheLaterMatchOnEveryMember)
{
    raquette(cs_Raquette_TennisTable_Equipe);
    parametre(QStringLiteral("RAQUETTE_MODE"), EPREUVE_PARAM_RAQUETTE_MODE_ELIMINATOIRE_DIRECT);
    parametre(QStringLiteral("RAQUETTE_TABLEAU"), EPREUVE_PARAM_RAQUETTE_TABLEAU_4_PARTICIPANTS);
    parametre(QStringLiteral("RAQUETTE_NB_RENCONTRES"), EPREUVE_PARAM_RAQUETTE_NB_RENCONTRES_3);
    for (int e = 1; e <= 4; ++e) {
        const int id = equipe(QStringLiteral("Equipe %1").arg(e));
        for (int m = 1; m <= 2; ++m)
            joueur(QStringLiteral("E%1M%2").arg(e).arg(m), QString::number(2000 - 100 * e), 0, id);
    }
    {
        auto tree = arbre();
        ASSERT_TRUE(tree->journeeManager(journee(*tree))->calculateTableauIndices(*tree, journee(*tree)));
        jouerTableau(*tree, journee(*tree));
    }
    // the final (match 4) was Equipe 1 against Equipe 2, held by the four members
    const auto tenants = [] {
        QSet<QString> t;
        for (const QString &row :
             iAccessDB->getQueryList(QStringLiteral("SELECT NUMEC_ELEVE || '=' || VALEUR_RESULTAT FROM RESULTATS WHERE "
                                                    "TYPE_RESULTAT BETWEEN 225 AND 234")))
            if (row.section(QLatin1Char('='), 1).section(QLatin1Char(':'), 0, 0).toInt() % 1000 == 4)
                t.insert(row.section(QLatin1Char('='), 0, 0));
        return t;
    };
    EXPECT_EQ(tenants(), (QSet<QString>{"E1M1", "E1M2", "E2M1", "E2M2"}));
    auto tree = arbre();
    dialogs.answers = {mrYes};
    // the first semi-final given to Equipe 4
    const auto t = TRaquettesJourneeManager::nouveauTableau(*tree, journee(*tree), nullptr);
    ASSERT_TRUE(jouerMatch(*tree, journee(*tree), TYPE_RESULTAT_RAQUETTES_TABLEAU_MATCH_1, 1,
                           t->match(1).p1.identifiant, t->match(1).p2.identifiant, false));
    ASSERT_EQ(dialogs.messages.size(), 1);
    EXPECT_TRUE(
        dialogs.messages.first().contains(QStringLiteral("  M3 (finale et 3e place) : Equipe 4 - Equipe 3\r\n"
                                                         "  M4 (finale et 3e place) : Equipe 1 - Equipe 2\r\n")))
        << dialogs.messages.first().toStdString();
    EXPECT_TRUE(tenants().isEmpty());
}

// A pre-round result handed back to the first winner puts the positions back as they were; a correction that
// changes no later match asks nothing.
TEST_F(RaquettesCorrectionTest, APreRoundWinnerTakesTheWinnersPositionBothWays)
{
    preTour8();
    const auto positions = [this] {
        const auto p = stored(TYPE_RESULTAT_RAQUETTES_TABLEAU_INDICE);
        return std::pair{p.value(numec(8)), p.value(numec(9))};
    };
    EXPECT_EQ(positions(), std::pair(QStringLiteral("8"), QStringLiteral("9")));
    // the draw not played yet: the positions follow without a question
    iAccessDB->execSQL(QStringLiteral("DELETE FROM RESULTATS WHERE TYPE_RESULTAT BETWEEN ? AND ?"),
                       {SqlInt(TYPE_RESULTAT_RAQUETTES_TABLEAU_MATCH_MIN), SqlInt(RAQUETTES_INTERVALLE_FIN)});
    auto tree = arbre();
    dialogs.messages.clear();
    ASSERT_TRUE(corriger(*tree, TYPE_RESULTAT_RAQUETTES_PRETOUR_MATCH, 1, numec(9)));
    EXPECT_TRUE(dialogs.messages.isEmpty()) << dialogs.messages.join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(positions(), std::pair(QStringLiteral("9"), QStringLiteral("8")));
    ASSERT_TRUE(corriger(*tree, TYPE_RESULTAT_RAQUETTES_PRETOUR_MATCH, 1, numec(8)));
    EXPECT_EQ(positions(), std::pair(QStringLiteral("8"), QStringLiteral("9")));
    const auto t = TRaquettesJourneeManager::nouveauTableau(*arbre(), journee(*arbre()), nullptr);
    EXPECT_EQ(t->match(1).p2.identifiant, numec(8));
}

// A draw match is decided only by a score both its sides hold, each recorded for its own side (or for no side,
// as a match number alone): what a side holds against somebody else, as earlier versions left it after a
// correction, decides nothing.
TEST_F(RaquettesCorrectionTest, AScoreHeldAgainstSomebodyElseDecidesNothing)
{
    raquette(cs_Raquette_TennisTable);
    parametre(QStringLiteral("RAQUETTE_MODE"), EPREUVE_PARAM_RAQUETTE_MODE_ELIMINATOIRE_DIRECT);
    parametre(QStringLiteral("RAQUETTE_TABLEAU"), EPREUVE_PARAM_RAQUETTE_TABLEAU_4_PARTICIPANTS);
    joueurs(4);
    {
        auto tree = arbre();
        ASSERT_TRUE(tree->journeeManager(journee(*tree))->calculateTableauIndices(*tree, journee(*tree)));
    }
    // the semi-finals: J01 beats J04, J02 beats J03; the final (match 4) is J01 against J02
    const auto ecrire = [this](const QString &id, int slot, const QString &texte) {
        if (texte.isEmpty())
            deleteResultat(id, S, COMPETITION, EPREUVE, TYPE_RESULTAT_RAQUETTES_TABLEAU_MATCH_1 + slot - 1);
        else
            resultat(id, COMPETITION, EPREUVE, TYPE_RESULTAT_RAQUETTES_TABLEAU_MATCH_1 + slot - 1, texte);
    };
    ecrire(numec(1), 1, QStringLiteral("1001:11;11:2"));
    ecrire(numec(4), 1, QStringLiteral("2001:5;5:2"));
    ecrire(numec(2), 1, QStringLiteral("1002:11;11:2"));
    ecrire(numec(3), 1, QStringLiteral("2002:5;5:2"));
    // the match for third place played: the ranking waits for the final alone
    ecrire(numec(4), 2, QStringLiteral("1003:11;11:2"));
    ecrire(numec(3), 2, QStringLiteral("2003:5;5:2"));
    const struct {
        const char *nom;
        QString j01, j02; // the final as each finalist holds it
        bool decide;
    } finales[] = {
        {"chacun de son côté", QStringLiteral("1004:11;11:2"), QStringLiteral("2004:5;5:2"), true},
        {"sans côté", QStringLiteral("4:11;11:2"), QStringLiteral("4:5;5:2"), true},
        {"côtés inversés", QStringLiteral("2004:11;11:2"), QStringLiteral("1004:5;5:2"), false},
        {"un seul côté", QStringLiteral("1004:11;11:2"), QString(), false},
        {"l'autre côté seul", QString(), QStringLiteral("2004:5;5:2"), false},
    };
    for (const auto &f : finales) {
        SCOPED_TRACE(f.nom);
        ecrire(numec(1), 2, f.j01);
        ecrire(numec(2), 2, f.j02);
        auto tree = arbre();
        const auto t = TRaquettesJourneeManager::nouveauTableau(*tree, journee(*tree), nullptr);
        ASSERT_EQ(t->match(4).p1.identifiant, numec(1));
        EXPECT_EQ(t->getVainqueur(t->match(4), &journee(*tree)), f.decide ? numec(1) : EMPTY_VALUE);
        EXPECT_EQ(t->canCalculateClassement_tableau(&journee(*tree)), f.decide);
    }

    // the first semi-final given to J04 afterwards, the final left in the store as it was: J04 never played it
    ecrire(numec(1), 2, QStringLiteral("1004:11;11:2"));
    ecrire(numec(2), 2, QStringLiteral("2004:5;5:2"));
    ecrire(numec(1), 1, QStringLiteral("1001:5;5:2"));
    ecrire(numec(4), 1, QStringLiteral("2001:11;11:2"));
    auto tree = arbre();
    const auto t = TRaquettesJourneeManager::nouveauTableau(*tree, journee(*tree), nullptr);
    EXPECT_EQ(t->match(4).p1.identifiant, numec(4));
    EXPECT_EQ(t->getVainqueur(t->match(4), &journee(*tree)), EMPTY_VALUE);
    EXPECT_TRUE(classement(*tree).isEmpty());
}

} // namespace

namespace {

// A pool result changed once the pre-round is computed and paired: the seeds it changes are named and asked about.
// "Annuler" writes nothing; "Oui" writes the result, the new seeds, and clears the pre-round pairs of the old ones;
// "Non" writes the result alone.
TEST_F(RaquettesCorrectionTest, APoolResultChangingThePreRoundSeedsAsksWhetherToComputeThemAgain)
{
    raquette(cs_Raquette_TennisTable, 3);
    parametre(QStringLiteral("RAQUETTE_MODE"), EPREUVE_PARAM_RAQUETTE_MODE_POULE_ET_ELIMINATOIRE_DIRECT);
    parametre(QStringLiteral("RAQUETTE_TABLEAU"), EPREUVE_PARAM_RAQUETTE_TABLEAU_8_PARTICIPANTS);
    parametre(QStringLiteral("RAQUETTE_NB_SORTANTS_POULE"), 3);
    joueurs(9);
    ASSERT_TRUE(arbre()->calculatePoulesRepartition(COMPETITION, EPREUVE, false, 1));
    ASSERT_TRUE(arbre()->calculatePoulesRencontres(COMPETITION, EPREUVE, 1));
    {
        auto tree = arbre();
        jouerPoules(*tree, journee(*tree));
    }
    {
        auto tree = arbre();
        TRaquettesJourneeManager &m = *tree->journeeManager(journee(*tree));
        ASSERT_TRUE(m.calculatePreTour(*tree, journee(*tree)));
        ASSERT_TRUE(m.calculateMatchPreTour(*tree, journee(*tree), false));
    }
    // seeds 1 to 3 the pool winners, 4 to 6 the seconds, 7 to 9 the thirds: pool 3 is J03, J04 and J09; J09 beats J04
    const auto seedsAvant = stored(TYPE_RESULTAT_RAQUETTES_PRETOUR_INDICE);
    EXPECT_EQ(seedsAvant.value(numec(4)), QStringLiteral("6"));
    EXPECT_EQ(seedsAvant.value(numec(9)), QStringLiteral("9"));
    ASSERT_EQ(stored(TYPE_RESULTAT_RAQUETTES_PRETOUR_MATCH).size(), 2);
    const auto rejouer = [&](bool bJ09Gagne) {
        auto tree = arbre();
        TInscriptionsExpertJournee &j = journee(*tree);
        TRaquettesJourneeManager &m = *tree->journeeManager(j);
        m.lirePoules(*tree, j);
        for (const auto &poule : m.poules)
            for (const auto &match : poule->matchs)
                if (QSet<QString>{match->p1.identifiant, match->p2.identifiant} == QSet<QString>{numec(4), numec(9)})
                    return jouerMatch(*tree, j, TYPE_RESULTAT_RAQUETTES_POULES_MATCH_1, match->numero,
                                      match->p1.identifiant, match->p2.identifiant,
                                      (match->p1.identifiant == numec(9)) == bJ09Gagne);
        ADD_FAILURE() << "J04 - J09";
        return false;
    };
    const QString question =
        QStringLiteral("Ce résultat change les têtes de série du pré-tour, déjà calculées :\r\n  NOMJ09 Prénom : 9 → "
                       "6\r\n  NOMJ04 Prénom : 6 → 9\r\nOui : enregistrer ce résultat et calculer de nouveau les "
                       "têtes de série ; les rencontres du pré-tour déjà générées sont effacées, à générer de nouveau "
                       "(fenêtre « Pré-tour : Rencontres »).\r\nNon : enregistrer ce résultat, les têtes de série "
                       "restent celles déjà calculées.\r\nAnnuler : ne rien modifier.");
    const QStringList avant = stockes();
    dialogs.answers = {mrCancel};
    EXPECT_FALSE(rejouer(true));
    EXPECT_EQ(dialogs.messages, QStringList{question});
    EXPECT_EQ(stockes(), avant);

    dialogs.messages.clear();
    dialogs.answers = {mrYes};
    EXPECT_TRUE(rejouer(true));
    EXPECT_EQ(dialogs.messages, QStringList{question});
    auto seeds = stored(TYPE_RESULTAT_RAQUETTES_PRETOUR_INDICE);
    EXPECT_EQ(seeds.value(numec(4)), QStringLiteral("9"));
    EXPECT_EQ(seeds.value(numec(9)), QStringLiteral("6"));
    seeds.remove(numec(4));
    seeds.remove(numec(9));
    for (auto it = seeds.cbegin(); it != seeds.cend(); ++it)
        EXPECT_EQ(it.value(), seedsAvant.value(it.key())) << it.key().toStdString();
    EXPECT_TRUE(stored(TYPE_RESULTAT_RAQUETTES_PRETOUR_MATCH).isEmpty());

    // given back to J04: asked again; "Non" keeps the seeds as computed
    dialogs.messages.clear();
    dialogs.answers = {mrNo};
    EXPECT_TRUE(rejouer(false));
    ASSERT_EQ(dialogs.messages.size(), 1);
    EXPECT_TRUE(dialogs.messages.first().contains(QStringLiteral("  NOMJ04 Prénom : 9 → 6\r\n")))
        << dialogs.messages.first().toStdString();
    EXPECT_EQ(stored(TYPE_RESULTAT_RAQUETTES_PRETOUR_INDICE).value(numec(4)), QStringLiteral("9"));
    auto tree = arbre();
    TInscriptionsExpertJournee &j = journee(*tree);
    TRaquettesJourneeManager &m = *tree->journeeManager(j);
    m.calculatePoulesMatchsClassement(*tree, j);
    EXPECT_EQ(m.getPouleClassement(j.getInscription(numec(4))->data), 2);
}

} // namespace

namespace {

// A pool result that takes the finished pools back to unfinished once the seeds and their pairs are computed (J04 -
// J09 left with one side of its first set cleared): the question names every seed and what goes with them. "Annuler"
// writes nothing; "Non" writes the result and keeps the seeds and the pairs, while new pairs are refused, naming the
// match, nothing written; "Oui" writes the result and clears the seeds and the pairs.
TEST_F(RaquettesCorrectionTest, APoolResultReopeningThePoolsAsksWhetherTheSeedsStillHold)
{
    raquette(cs_Raquette_TennisTable, 3);
    parametre(QStringLiteral("RAQUETTE_MODE"), EPREUVE_PARAM_RAQUETTE_MODE_POULE_ET_ELIMINATOIRE_DIRECT);
    parametre(QStringLiteral("RAQUETTE_TABLEAU"), EPREUVE_PARAM_RAQUETTE_TABLEAU_8_PARTICIPANTS);
    parametre(QStringLiteral("RAQUETTE_NB_SORTANTS_POULE"), 3);
    joueurs(9);
    ASSERT_TRUE(arbre()->calculatePoulesRepartition(COMPETITION, EPREUVE, false, 1));
    ASSERT_TRUE(arbre()->calculatePoulesRencontres(COMPETITION, EPREUVE, 1));
    {
        auto tree = arbre();
        jouerPoules(*tree, journee(*tree));
    }
    {
        auto tree = arbre();
        TRaquettesJourneeManager &m = *tree->journeeManager(journee(*tree));
        ASSERT_TRUE(m.calculatePreTour(*tree, journee(*tree)));
        ASSERT_TRUE(m.calculateMatchPreTour(*tree, journee(*tree), false));
    }
    const auto seeds = stored(TYPE_RESULTAT_RAQUETTES_PRETOUR_INDICE);
    const auto paires = stored(TYPE_RESULTAT_RAQUETTES_PRETOUR_MATCH);
    ASSERT_EQ(paires.size(), 2);
    // J04 won 11-9 twice: its first set cleared
    int numero = 0;
    const auto rouvrir = [&] {
        auto tree = arbre();
        TInscriptionsExpertJournee &j = journee(*tree);
        TRaquettesJourneeManager &m = *tree->journeeManager(j);
        m.lirePoules(*tree, j);
        QVector<recRaquettesMatchSaisi> saisies;
        for (const auto &poule : m.poules)
            for (const auto &match : poule->matchs) {
                if (QSet<QString>{match->p1.identifiant, match->p2.identifiant} != QSet<QString>{numec(4), numec(9)})
                    continue;
                numero = match->numero;
                for (const auto &[id, cote] : {std::pair{match->p1.identifiant, 1000}, {match->p2.identifiant, 2000}}) {
                    TInscription *i = j.getInscription(id);
                    rInscription copie = i->data;
                    const int code =
                        TInscriptionsExpertRaquettes::setPouleMatch(copie, match->numero, {}).type_resultat;
                    saisies.append({i, code,
                                    QString::number(cote + match->numero) +
                                        (id == numec(4) ? QStringLiteral(":-9999!-9999;11!-9999;:1")
                                                        : QStringLiteral(":9!-9999;9!-9999;:1"))});
                }
            }
        return enregistrerMatchsRaquettes(*tree, j, saisies);
    };
    QStringList lignes;
    for (int k = 1; k <= 9; ++k)
        lignes << QStringLiteral("  NOM") + seeds.key(QString::number(k)) + QStringLiteral(" Prénom : %1").arg(k);
    const auto question = [&] {
        return QStringLiteral("Ce résultat rend les poules non terminées : 1 match des poules reste à jouer (Poule 3 - "
                              "M%1). Les têtes de série du pré-tour ont été calculées sur les poules terminées :\r\n")
                   .arg(numero) +
               lignes.join(QStringLiteral("\r\n")) +
               QStringLiteral("\r\nOui : enregistrer ce résultat et effacer ces têtes de série et les rencontres du "
                              "pré-tour déjà générées, à calculer de nouveau une fois les poules terminées (fenêtre « "
                              "Pré-tour : Répartitions »).\r\nNon : enregistrer ce résultat, les têtes de série "
                              "restent celles déjà calculées ; le pré-tour attend la fin des poules.\r\nAnnuler : ne "
                              "rien modifier.");
    };
    const QStringList avant = stockes();
    dialogs.answers = {mrCancel};
    EXPECT_FALSE(rouvrir());
    EXPECT_EQ(dialogs.messages, QStringList{question()});
    EXPECT_EQ(stockes(), avant);

    dialogs.messages.clear();
    dialogs.answers = {mrNo};
    EXPECT_TRUE(rouvrir());
    EXPECT_EQ(dialogs.messages, QStringList{question()});
    EXPECT_NE(stockes(), avant);
    EXPECT_EQ(stored(TYPE_RESULTAT_RAQUETTES_PRETOUR_INDICE), seeds);
    EXPECT_EQ(stored(TYPE_RESULTAT_RAQUETTES_PRETOUR_MATCH), paires);
    {
        // new pairs refused while the match remains, naming it; nothing written
        auto tree = arbre();
        TRaquettesJourneeManager &m = *tree->journeeManager(journee(*tree));
        try {
            m.calculateMatchPreTour(*tree, journee(*tree), true);
            ADD_FAILURE() << "pairs generated from unfinished pools";
        } catch (const std::exception &e) {
            EXPECT_TRUE(QString::fromStdString(e.what()).startsWith(
                QStringLiteral("Les rencontres du pré-tour ne peuvent pas être générées : 1 "
                               "match des poules reste à jouer :\r\n  Poule 3 - M%1 : ")
                    .arg(numero)))
                << e.what();
            EXPECT_TRUE(QString::fromStdString(e.what()).endsWith(QStringLiteral("\r\nRien n'a été enregistré.")));
        }
        EXPECT_EQ(stored(TYPE_RESULTAT_RAQUETTES_PRETOUR_MATCH), paires);
    }

    // still unfinished: nothing more asked
    dialogs.messages.clear();
    EXPECT_TRUE(rouvrir());
    EXPECT_TRUE(dialogs.messages.isEmpty()) << dialogs.messages.join(u'|').toStdString();
}

// The same reopening answered "Oui": the seeds and their pairs go with the result.
TEST_F(RaquettesCorrectionTest, APoolReopenedAndAnsweredYesClearsTheSeedsAndTheirPairs)
{
    raquette(cs_Raquette_TennisTable, 3);
    parametre(QStringLiteral("RAQUETTE_MODE"), EPREUVE_PARAM_RAQUETTE_MODE_POULE_ET_ELIMINATOIRE_DIRECT);
    parametre(QStringLiteral("RAQUETTE_TABLEAU"), EPREUVE_PARAM_RAQUETTE_TABLEAU_8_PARTICIPANTS);
    parametre(QStringLiteral("RAQUETTE_NB_SORTANTS_POULE"), 3);
    joueurs(9);
    jouerJournee(1);
    // the draw played: the pools cannot be typed any more, whatever is asked of them
    ASSERT_FALSE(TInscriptionsExpertRaquettes::canEditPoulesInput(COMPETITION, EPREUVE, 1));
    // without the draw's values, as before the positions were computed
    deleteResultatsJourneeDansIntervalle(S, COMPETITION, EPREUVE, 1, TYPE_RESULTAT_RAQUETTES_TABLEAU_INDICE,
                                         RAQUETTES_INTERVALLE_FIN);
    ASSERT_EQ(stored(TYPE_RESULTAT_RAQUETTES_PRETOUR_MATCH).size(), 2);
    auto tree = arbre();
    TInscriptionsExpertJournee &j = journee(*tree);
    TRaquettesJourneeManager &m = *tree->journeeManager(j);
    m.lirePoules(*tree, j);
    const auto poule = std::find_if(m.poules.cbegin(), m.poules.cend(),
                                    [](const auto &p) { return p->numero > 0 && !p->matchs.empty(); });
    ASSERT_NE(poule, m.poules.cend());
    const auto &match = *(*poule)->matchs.front();
    QVector<recRaquettesMatchSaisi> saisies;
    for (const auto &[id, cote] : {std::pair{match.p1.identifiant, 1000}, {match.p2.identifiant, 2000}}) {
        TInscription *i = j.getInscription(id);
        rInscription copie = i->data;
        saisies.append({i, TInscriptionsExpertRaquettes::setPouleMatch(copie, match.numero, {}).type_resultat,
                        QString::number(cote + match.numero) + QStringLiteral(":-9999!-9999;-9999!-9999;:0")});
    }
    dialogs.answers = {mrYes};
    EXPECT_TRUE(enregistrerMatchsRaquettes(*tree, j, saisies));
    ASSERT_EQ(dialogs.messages.size(), 1);
    EXPECT_TRUE(dialogs.messages.first().contains(
        QStringLiteral("Oui : enregistrer ce résultat et effacer ces têtes de série et les rencontres du pré-tour avec "
                       "leurs scores,")))
        << dialogs.messages.first().toStdString();
    EXPECT_TRUE(stored(TYPE_RESULTAT_RAQUETTES_PRETOUR_INDICE).isEmpty());
    EXPECT_TRUE(stored(TYPE_RESULTAT_RAQUETTES_PRETOUR_MATCH).isEmpty());
    // the entries in memory follow the store
    for (const TInscription *i : std::as_const(j.inscriptions)) {
        EXPECT_EQ(raquettesOf(i->data).pre_tour.indice, 0) << i->data.eleve.numec_eleve.toStdString();
        EXPECT_LE(raquettesOf(i->data).pre_tour.match.numero, 0) << i->data.eleve.numec_eleve.toStdString();
    }
}

} // namespace
