// Between pools and draw on the real database: the pre-round configuration,
// indices and pairs, the draw positions of every kind of day, and the
// refusals that leave the day as it was.

#include "RaquettesFixture.h"
#include "sports/racket/rules/rgRaquettesTableau.h"
#include "sports/racket/rules/uRaquettesInscription.h"
#include "sports/racket/rules/uRaquettesParametres.h"
#include "sports/racket/rules/uRaquettesResultatCodes.h"
#include "support/SportKinds.h"

#include <gtest/gtest.h>

namespace {

class RaquettesPlacementTest : public TRaquettesTest {
protected:
    static QString numec(int seed) { return QStringLiteral("J%1").arg(seed, 2, 10, QLatin1Char('0')); }

    // n table-tennis players seeded by their level, in pools of `taille` when the mode has pools, every pool match
    // played: the better seed wins but where `surprise` says otherwise.
    void journeeDe(int n, int mode, int tableau, int taille = 4, int sortants = 2, int repechage = 0,
                   const TSurprise &surprise = {})
    {
        raquette(cs_Raquette_TennisTable, taille);
        parametre(QStringLiteral("RAQUETTE_MODE"), mode);
        parametre(QStringLiteral("RAQUETTE_TABLEAU"), tableau);
        parametre(QStringLiteral("RAQUETTE_NB_SORTANTS_POULE"), sortants);
        parametre(QStringLiteral("EPREUVE_PARAM_RAQUETTE_REPECHAGE"), repechage);
        for (int s = 1; s <= n; ++s)
            joueur(numec(s), QString::number(2000 - 10 * s), 0);
        if (mode == EPREUVE_PARAM_RAQUETTE_MODE_ELIMINATOIRE_DIRECT ||
            mode == EPREUVE_PARAM_RAQUETTE_MODE_DOUBLE_ELIMINATION)
            return;
        auto t = arbre();
        ASSERT_TRUE(t->calculatePoulesRepartition(COMPETITION, EPREUVE, false, 1));
        t = arbre();
        ASSERT_TRUE(t->calculatePoulesRencontres(COMPETITION, EPREUVE, 1));
        t = arbre();
        jouerPoules(*t, journee(*t), surprise);
    }
    TRaquettesJourneeManager &manager()
    {
        tree = arbre();
        return *tree->journeeManager(journee(*tree));
    }
    QHash<QString, int> storedInt(int code) const
    {
        QHash<QString, int> values;
        const auto s = stored(code);
        for (auto it = s.cbegin(); it != s.cend(); ++it)
            values.insert(it.key(), it.value().toInt());
        return values;
    }
    // The students by stored value of that code, in value order (values above 0).
    QStringList parValeur(int code) const
    {
        QMap<int, QString> ordre;
        const auto s = storedInt(code);
        for (auto it = s.cbegin(); it != s.cend(); ++it)
            if (it.value() > 0)
                ordre.insert(it.value(), it.key());
        return ordre.values();
    }
    // A pre-round result: the winner takes the three sets of five it needs.
    void preTour(const QString &gagnant, const QString &perdant)
    {
        const auto numero = storedInt(TYPE_RESULTAT_RAQUETTES_PRETOUR_MATCH);
        resultat(gagnant, COMPETITION, EPREUVE, TYPE_RESULTAT_RAQUETTES_PRETOUR_MATCH,
                 QStringLiteral("%1:11;11;11:2").arg(numero.value(gagnant)));
        resultat(perdant, COMPETITION, EPREUVE, TYPE_RESULTAT_RAQUETTES_PRETOUR_MATCH,
                 QStringLiteral("%1:4;6;5:2").arg(numero.value(perdant)));
    }

    std::unique_ptr<TInscriptionsExpertRaquettes> tree;
};

} // namespace

TEST_F(RaquettesPlacementTest, PreRoundIndicesAndPairsFollowThePoolRankings)
{
    const struct {
        int joueurs, taille, sortants, tableau;
        int places, preTour;
        QVector<QPair<int, int>> paires; // pre-round indices meeting
    } cas[] = {
        // 5 pools x 4 into 16: 12 placed, 4 matches
        {20, 4, 4, EPREUVE_PARAM_RAQUETTE_TABLEAU_16_PARTICIPANTS, 12, 8, {{13, 20}, {14, 19}, {15, 18}, {16, 17}}},
        // 3 pools x 3 into 8: 8 against 9
        {9, 3, 3, EPREUVE_PARAM_RAQUETTE_TABLEAU_8_PARTICIPANTS, 7, 2, {{8, 9}}},
        // 6 pools x 3 into 16: 1001/2001, 1002/2002
        {18, 3, 3, EPREUVE_PARAM_RAQUETTE_TABLEAU_16_PARTICIPANTS, 14, 4, {{15, 18}, {16, 17}}},
        // 5 pools of 3, 2 qualifiers: every third is out
        {15, 3, 2, EPREUVE_PARAM_RAQUETTE_TABLEAU_8_PARTICIPANTS, 6, 4, {{7, 10}, {8, 9}}},
        // no pre-round: nothing written
        {16, 4, 2, EPREUVE_PARAM_RAQUETTE_TABLEAU_8_PARTICIPANTS, 8, 0, {}},
    };
    for (const auto &c : cas) {
        SCOPED_TRACE(QStringLiteral("%1 joueurs, poules de %2, %3 sortants")
                         .arg(c.joueurs)
                         .arg(c.taille)
                         .arg(c.sortants)
                         .toStdString());
        TearDown();
        SetUp();
        journeeDe(c.joueurs, EPREUVE_PARAM_RAQUETTE_MODE_POULE_ET_ELIMINATOIRE_DIRECT, c.tableau, c.taille, c.sortants);
        TRaquettesJourneeManager &m = manager();
        const recPreTour config = m.getPreTourConfig(*tree, journee(*tree));
        EXPECT_EQ(config.nb_joueurs_places, c.places);
        EXPECT_EQ(config.nb_joueurs_pretour, c.preTour);
        ASSERT_TRUE(m.calculatePreTour(*tree, journee(*tree)));
        const auto indices = storedInt(TYPE_RESULTAT_RAQUETTES_PRETOUR_INDICE);
        if (c.preTour == 0) {
            EXPECT_TRUE(indices.isEmpty());
            continue;
        }
        const int qualifies = config.nb_poules * c.sortants;
        EXPECT_EQ(int(indices.size()), c.joueurs);
        EXPECT_EQ(int(std::count(indices.cbegin(), indices.cend(), EMPTY_INT_ID)), c.joueurs - qualifies);
        // pool winners first, in pool order: seed p leads pool p
        for (int p = 1; p <= config.nb_poules; ++p)
            EXPECT_EQ(indices.value(numec(p)), p);

        ASSERT_TRUE(manager().calculateMatchPreTour(*tree, journee(*tree), false));
        const auto numeros = storedInt(TYPE_RESULTAT_RAQUETTES_PRETOUR_MATCH);
        const QStringList parIndice = parValeur(TYPE_RESULTAT_RAQUETTES_PRETOUR_INDICE);
        QVector<QPair<int, int>> paires;
        for (int match = 1; match <= int(c.paires.size()); ++match) {
            const QString p1 = numeros.key(1000 + match), p2 = numeros.key(2000 + match);
            paires << qMakePair(parIndice.indexOf(p1) + 1, parIndice.indexOf(p2) + 1);
            // each side by its surname, as the other lines name it
            EXPECT_TRUE(tree->feedbacks.contains(QStringLiteral("Match : NOM%1 - NOM%2").arg(p1, p2)))
                << tree->feedbacks.join(u'\n').toStdString();
        }
        EXPECT_EQ(paires, c.paires);
        EXPECT_EQ(int(numeros.size()), c.preTour);
    }
}

TEST_F(RaquettesPlacementTest, ThePreRoundWinnerTakesTheLastPlaceOnceEveryPreRoundMatchIsDecided)
{
    journeeDe(9, EPREUVE_PARAM_RAQUETTE_MODE_POULE_ET_ELIMINATOIRE_DIRECT,
              EPREUVE_PARAM_RAQUETTE_TABLEAU_8_PARTICIPANTS, 3, 3);
    ASSERT_TRUE(manager().calculatePreTour(*tree, journee(*tree)));
    ASSERT_TRUE(manager().calculateMatchPreTour(*tree, journee(*tree), false));
    const QStringList parIndice = parValeur(TYPE_RESULTAT_RAQUETTES_PRETOUR_INDICE);
    const QString &huitieme = parIndice.at(7);
    const QString &neuvieme = parIndice.at(8);

    // undecided: refused, naming the match, nothing written
    try {
        manager().calculateTableauIndices(*tree, journee(*tree));
        ADD_FAILURE() << "positions données avant la fin du pré-tour";
    } catch (const std::runtime_error &e) {
        EXPECT_TRUE(QString::fromUtf8(e.what()).contains(QStringLiteral("match 1 : NOM") + huitieme));
    }
    EXPECT_TRUE(stored(TYPE_RESULTAT_RAQUETTES_TABLEAU_INDICE).isEmpty());

    // pairing again once a result is entered needs the user's yes, and then erases it
    preTour(neuvieme, huitieme);
    EXPECT_THROW(manager().calculateMatchPreTour(*tree, journee(*tree), false), std::runtime_error);
    EXPECT_TRUE(stored(TYPE_RESULTAT_RAQUETTES_PRETOUR_MATCH).value(neuvieme).contains(u';'));
    ASSERT_TRUE(manager().calculateMatchPreTour(*tree, journee(*tree), true));
    EXPECT_EQ(stored(TYPE_RESULTAT_RAQUETTES_PRETOUR_MATCH).value(neuvieme), QStringLiteral("2001"));

    preTour(neuvieme, huitieme);
    ASSERT_TRUE(manager().calculateTableauIndices(*tree, journee(*tree)));
    QStringList attendu = parIndice.mid(0, 7);
    attendu << neuvieme << huitieme;
    EXPECT_EQ(parValeur(TYPE_RESULTAT_RAQUETTES_TABLEAU_INDICE), attendu);

    // the draw gives the pre-round winner's slot: J8 of match 1
    TRaquettesJourneeManager &m = manager();
    m.fillTableaux(*tree, journee(*tree), false);
    EXPECT_EQ(m.tableaux->match(1).p2.identifiant, neuvieme);
}

TEST_F(RaquettesPlacementTest, DrawPositionsWithAndWithoutRepechageAndWithoutPools)
{
    // 5 pools, 1 qualifier each, a draw of 8: the repechage brings the second-placed in after the winners
    for (int repechage : {1, 0}) {
        SCOPED_TRACE(repechage);
        TearDown();
        SetUp();
        journeeDe(20, EPREUVE_PARAM_RAQUETTE_MODE_POULE_ET_ELIMINATOIRE_DIRECT,
                  EPREUVE_PARAM_RAQUETTE_TABLEAU_8_PARTICIPANTS, 4, 1, repechage);
        ASSERT_TRUE(manager().calculateTableauIndices(*tree, journee(*tree)));
        EXPECT_TRUE(tree->feedbacks.contains(QStringLiteral("  nb sortants : %1").arg(repechage ? 2 : 1)));
        const QStringList positions = parValeur(TYPE_RESULTAT_RAQUETTES_TABLEAU_INDICE);
        ASSERT_EQ(positions.size(), repechage ? 10 : 5);
        // the pool winners (seeds 1 to 5) take 1 to 5 in pool order
        EXPECT_EQ(positions.mid(0, 5), QStringList({numec(1), numec(2), numec(3), numec(4), numec(5)}));
        if (repechage) {
            // the second of pool 5 first, as the crossing list walks back: 2,5;2,4;...
            EXPECT_EQ(positions.at(5), numec(6));
            // draw of 8: the ninth and tenth stay out, named
            TRaquettesJourneeManager &m = manager();
            m.fillTableaux(*tree, journee(*tree), false);
            EXPECT_EQ(int(std::count_if(tree->feedbacks.cbegin(), tree->feedbacks.cend(),
                                        [](const QString &l) { return l.contains(QStringLiteral("reste hors")); })),
                      2);
            // computed again without repechage: the second-placed leave the draw
            parametre(QStringLiteral("EPREUVE_PARAM_RAQUETTE_REPECHAGE"), 0);
            ASSERT_TRUE(manager().calculateTableauIndices(*tree, journee(*tree)));
            EXPECT_EQ(parValeur(TYPE_RESULTAT_RAQUETTES_TABLEAU_INDICE), positions.mid(0, 5));
            EXPECT_EQ(storedInt(TYPE_RESULTAT_RAQUETTES_TABLEAU_INDICE).value(numec(6)), 0);
        }
    }

    // no pools: 6 players into 8 by seed, the last two positions byes
    TearDown();
    SetUp();
    journeeDe(6, EPREUVE_PARAM_RAQUETTE_MODE_ELIMINATOIRE_DIRECT, EPREUVE_PARAM_RAQUETTE_TABLEAU_8_PARTICIPANTS);
    ASSERT_TRUE(manager().calculateTableauIndices(*tree, journee(*tree)));
    EXPECT_EQ(parValeur(TYPE_RESULTAT_RAQUETTES_TABLEAU_INDICE),
              QStringList({numec(1), numec(2), numec(3), numec(4), numec(5), numec(6)}));
    TRaquettesJourneeManager &m = manager();
    m.fillTableaux(*tree, journee(*tree), false);
    EXPECT_TRUE(isNoneIdentifiant(m.tableaux->match(1).p2.identifiant)); // J1/J8
    EXPECT_TRUE(isNoneIdentifiant(m.tableaux->match(4).p2.identifiant)); // J2/J7
    EXPECT_EQ(m.tableaux->match(2).p1.identifiant, numec(4));            // J4/J5
}

// A day of pools alone ranks its pools together once each match is decided: most sets won first, fewest lost,
// priority, pool. A pool whose matches were never generated keeps every place from being given.
TEST_F(RaquettesPlacementTest, PoolsOnlyGiveFinalPlacesAndAPoolWithoutRankingGivesNone)
{
    // pool 1 (1, 4, 5, 8) and pool 2 (2, 3, 6, 7), three sets to none a match; J08 beats J01
    journeeDe(8, EPREUVE_PARAM_RAQUETTE_MODE_POULE_UNIQUEMENT, 0, 4, 2, 0, [](const QString &a, const QString &b) {
        return (a == QLatin1String("J01") && b == QLatin1String("J08")) ||
               (a == QLatin1String("J08") && b == QLatin1String("J01"));
    });
    ASSERT_TRUE(manager().calculateTableauIndices(*tree, journee(*tree)));
    // J02 9 sets won; J01, J04 (pool 1) and J03 (pool 2) 6 won 3 lost; J05, J08 and J06 3 won 6 lost; J07 none
    const QStringList places{numec(2), numec(1), numec(4), numec(3), numec(5), numec(8), numec(6), numec(7)};
    EXPECT_EQ(parValeur(TYPE_RESULTAT_RAQUETTES_TABLEAU_INDICE), places);

    // a ninth player put in a third pool whose matches were never generated: refused, the places kept
    joueur(QStringLiteral("J09"), QStringLiteral("1000"), 0);
    resultat(QStringLiteral("J09"), COMPETITION, EPREUVE, TYPE_RESULTAT_RAQUETTES_POULES_NUMERO, 3);
    resultat(QStringLiteral("J09"), COMPETITION, EPREUVE, TYPE_RESULTAT_RAQUETTES_POULES_ORDRE, 1);
    try {
        manager().calculateTableauIndices(*tree, journee(*tree));
        ADD_FAILURE() << "places données sans les rencontres de la poule 3";
    } catch (const std::runtime_error &e) {
        EXPECT_EQ(QString::fromUtf8(e.what()),
                  QStringLiteral("Les places finales des poules ne peuvent pas être calculées : les rencontres des "
                                 "poules ne sont pas générées (fenêtre « Poules : Rencontres »).\r\nRien n'a été "
                                 "enregistré."));
    }
    EXPECT_EQ(parValeur(TYPE_RESULTAT_RAQUETTES_TABLEAU_INDICE), places);
}

TEST_F(RaquettesPlacementTest, RefusalsLeaveTheDayAsItWas)
{
    // more qualifiers than twice the draw
    journeeDe(20, EPREUVE_PARAM_RAQUETTE_MODE_POULE_ET_ELIMINATOIRE_DIRECT,
              EPREUVE_PARAM_RAQUETTE_TABLEAU_4_PARTICIPANTS, 4, 2);
    const int avant = countResultats();
    EXPECT_THROW(manager().calculatePreTour(*tree, journee(*tree)), std::runtime_error);
    EXPECT_THROW(manager().calculateTableauIndices(*tree, journee(*tree)), std::runtime_error);
    EXPECT_EQ(countResultats(), avant);

    // a mode and a size without a draw
    parametre(QStringLiteral("RAQUETTE_MODE"), EPREUVE_PARAM_RAQUETTE_MODE_POULE_ET_DOUBLE_ELIMINATION);
    parametre(QStringLiteral("RAQUETTE_TABLEAU"), EPREUVE_PARAM_RAQUETTE_TABLEAU_64_PARTICIPANTS);
    try {
        manager().calculateTableauIndices(*tree, journee(*tree));
        ADD_FAILURE();
    } catch (const std::runtime_error &e) {
        EXPECT_TRUE(QString::fromUtf8(e.what()).startsWith(QStringLiteral("Aucun tableau")));
    }
    manager().fillTableaux(*tree, journee(*tree), true);
    EXPECT_FALSE(tree->journeeManager(journee(*tree))->tableaux);
    EXPECT_EQ(countResultats(), avant);

    // a refused write keeps nothing, in the store or in the entries
    parametre(QStringLiteral("RAQUETTE_TABLEAU"), EPREUVE_PARAM_RAQUETTE_TABLEAU_16_PARTICIPANTS);
    iAccessDB->execSQL(QStringLiteral("CREATE EXCEPTION E_REFUS 'refus'"));
    iAccessDB->execSQL(QStringLiteral("CREATE TRIGGER T_REFUS FOR RESULTATS ACTIVE BEFORE INSERT OR UPDATE POSITION 0"
                                      " AS BEGIN IF (NEW.NUMEC_ELEVE = 'J10' AND NEW.TYPE_RESULTAT = 220)"
                                      " THEN EXCEPTION E_REFUS; END"));
    EXPECT_FALSE(manager().calculateTableauIndices(*tree, journee(*tree)));
    EXPECT_TRUE(stored(TYPE_RESULTAT_RAQUETTES_TABLEAU_INDICE).isEmpty());
    for (const TInscription *i : journee(*tree).inscriptions)
        EXPECT_EQ(raquettesOf(i->data).tableau.indice.calcule, 0);
}

TEST_F(RaquettesPlacementTest, ASecondParticipantOnOnePositionStaysOutNamed)
{
    journeeDe(3, EPREUVE_PARAM_RAQUETTE_MODE_ELIMINATOIRE_DIRECT, EPREUVE_PARAM_RAQUETTE_TABLEAU_4_PARTICIPANTS);
    for (const auto &[id, position] : {std::pair{numec(1), 1}, {numec(2), 2}, {numec(3), 2}})
        resultat(id, COMPETITION, EPREUVE, TYPE_RESULTAT_RAQUETTES_TABLEAU_INDICE, position);
    TRaquettesJourneeManager &m = manager();
    m.fillTableaux(*tree, journee(*tree), false);
    EXPECT_EQ(m.tableaux->match(2).p1.identifiant, numec(2)); // J2/J3
    EXPECT_TRUE(isNoneIdentifiant(m.tableaux->match(2).p2.identifiant));
    EXPECT_EQ(int(std::count_if(tree->feedbacks.cbegin(), tree->feedbacks.cend(),
                                [](const QString &l) { return l.contains(QStringLiteral("NOMJ03")); })),
              1);
}

TEST_F(RaquettesPlacementTest, EveryMemberOfATeamTakesItsTeamsPosition)
{
    raquette(cs_Raquette_TennisTable_Equipe, 2);
    parametre(QStringLiteral("RAQUETTE_MODE"), EPREUVE_PARAM_RAQUETTE_MODE_POULE_ET_ELIMINATOIRE_DIRECT);
    parametre(QStringLiteral("RAQUETTE_TABLEAU"), EPREUVE_PARAM_RAQUETTE_TABLEAU_4_PARTICIPANTS);
    parametre(QStringLiteral("RAQUETTE_NB_SORTANTS_POULE"), 1);
    parametre(QStringLiteral("EPREUVE_PARAM_RAQUETTE_REPECHAGE"), 0);
    QHash<QString, int> equipes;
    for (int e = 0; e < 4; ++e) {
        const int id = equipe(QStringLiteral("Équipe %1").arg(e + 1));
        for (int s = 2 * e + 1; s <= 2 * e + 2; ++s) {
            joueur(numec(s), QString::number(2000 - 10 * s), 0, id);
            equipes.insert(numec(s), id);
        }
    }
    auto t = arbre();
    ASSERT_TRUE(t->calculatePoulesRepartition(COMPETITION, EPREUVE, false, 1));
    t = arbre();
    ASSERT_TRUE(t->calculatePoulesRencontres(COMPETITION, EPREUVE, 1));
    t = arbre();
    jouerPoules(*t, journee(*t));
    ASSERT_TRUE(manager().calculateTableauIndices(*tree, journee(*tree)));
    const auto positions = storedInt(TYPE_RESULTAT_RAQUETTES_TABLEAU_INDICE);
    QHash<int, QSet<int>> parEquipe;
    for (auto it = positions.cbegin(); it != positions.cend(); ++it)
        parEquipe[equipes.value(it.key())].insert(it.value());
    ASSERT_EQ(parEquipe.size(), 2);
    QSet<int> donnees;
    for (const QSet<int> &p : std::as_const(parEquipe)) {
        ASSERT_EQ(p.size(), 1);
        donnees += p;
    }
    EXPECT_EQ(donnees, (QSet<int>{1, 2}));
    EXPECT_EQ(int(positions.size()), 4);

    // the draw holds the two teams' representatives only
    TRaquettesJourneeManager &m = manager();
    m.fillTableaux(*tree, journee(*tree), false);
    EXPECT_NE(equipes.value(m.tableaux->match(1).p1.identifiant), equipes.value(m.tableaux->match(2).p1.identifiant));
    EXPECT_TRUE(isNoneIdentifiant(m.tableaux->match(1).p2.identifiant));
}
