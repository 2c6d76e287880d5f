// The racket draws: their wiring against an independently seeded bracket,
// every draw played with the better seed winning each match (byes included),
// the level titles, places and ranking keys, and the completeness of the
// stored draw results.

#include "RaquettesFixture.h"
#include "sports/racket/rules/rgRaquettesTableau.h"
#include "sports/racket/rules/uRaquettesInscription.h"
#include "sports/racket/rules/uRaquettesParametres.h"
#include "sports/racket/rules/uRaquettesResultatCodes.h"
#include "support/SportKinds.h"

#include <QMap>
#include <QRegularExpression>
#include <QSet>

#include <gtest/gtest.h>

#include <functional>

namespace {

// Checks the racket draws as wiring data, as draws played in memory, and as results stored and
// read back. The wiring tests run over kTableaux: createTableau builds the draw of a mode and
// size, and its definition is compared with a bracket seeded here or followed from source to
// source. The played tests use the fixture helpers in a fixed order: tableau() sets parameters and
// players, remplir() builds the tree and fills the draw, jouer() or resultat() records sets, and
// classement() ranks. The fixture's tree is shared by these helpers, so a draw taken from it has
// to be fetched again once the tree is replaced.
struct recTableauCas {
    int mode, tableau, taille;
};

// The played draws pick their cases by index, kTableaux[0] to kTableaux[8], so a new case belongs
// at the end. Double elimination stops at 32 because createTableau returns nothing for that mode
// with 64.
const recTableauCas kTableaux[] = {
    {EPREUVE_PARAM_RAQUETTE_MODE_ELIMINATOIRE_DIRECT, EPREUVE_PARAM_RAQUETTE_TABLEAU_4_PARTICIPANTS, 4},
    {EPREUVE_PARAM_RAQUETTE_MODE_ELIMINATOIRE_DIRECT, EPREUVE_PARAM_RAQUETTE_TABLEAU_8_PARTICIPANTS, 8},
    {EPREUVE_PARAM_RAQUETTE_MODE_ELIMINATOIRE_DIRECT, EPREUVE_PARAM_RAQUETTE_TABLEAU_16_PARTICIPANTS, 16},
    {EPREUVE_PARAM_RAQUETTE_MODE_ELIMINATOIRE_DIRECT, EPREUVE_PARAM_RAQUETTE_TABLEAU_32_PARTICIPANTS, 32},
    {EPREUVE_PARAM_RAQUETTE_MODE_ELIMINATOIRE_DIRECT, EPREUVE_PARAM_RAQUETTE_TABLEAU_64_PARTICIPANTS, 64},
    {EPREUVE_PARAM_RAQUETTE_MODE_DOUBLE_ELIMINATION, EPREUVE_PARAM_RAQUETTE_TABLEAU_4_PARTICIPANTS, 4},
    {EPREUVE_PARAM_RAQUETTE_MODE_DOUBLE_ELIMINATION, EPREUVE_PARAM_RAQUETTE_TABLEAU_8_PARTICIPANTS, 8},
    {EPREUVE_PARAM_RAQUETTE_MODE_DOUBLE_ELIMINATION, EPREUVE_PARAM_RAQUETTE_TABLEAU_16_PARTICIPANTS, 16},
    {EPREUVE_PARAM_RAQUETTE_MODE_DOUBLE_ELIMINATION, EPREUVE_PARAM_RAQUETTE_TABLEAU_32_PARTICIPANTS, 32},
};

// Label for the failure traces, such as "direct 16" or "double 8". A mode that is not direct is
// labelled double, so a third kind of mode would need its own word here.
std::string nomCas(const recTableauCas &c)
{
    return (isModeTableauDirect(c.mode) ? "direct " : "double ") + std::to_string(c.taille);
}

// The reference: from 1, 2, each seed s of a round of m replaced by s and 2m+1-s.
QVector<int> tableauSeme(int taille)
{
    // Seeds are held by bracket position, opponents side by side. For 8, {1, 2} becomes {1, 4, 2,
    // 3}, then {1, 8, 4, 5, 2, 7, 3, 6}. The list doubles at each pass, so the size has to be a
    // power of two for the result to have exactly that length.
    QVector<int> l{1, 2};
    while (l.size() < taille) {
        QVector<int> suivant;
        // The size before doubling, which fixes the sum of a pair at 2m+1: with m = 4, seed 3 is
        // followed by 6. It is read before the loop, while l still holds the previous round.
        const int m = int(l.size());
        for (int s : l)
            suivant << s << 2 * m + 1 - s;
        l = suivant;
    }
    return l;
}

// The matches a first-round winner plays while it keeps winning.
QVector<int> cheminVainqueur(const TTableauDefinition &d, int premier)
{
    // The path includes the starting match, so index 0 is the first round and the last entry is
    // the match whose winner goes nowhere further.
    QVector<int> chemin{premier};
    for (bool suite = true; suite;) {
        suite = false;
        // The scan restarts at match 1 for each step, because in the double draws the next match
        // of a winner need not have a higher number. The outer loop ends when a full scan finds no
        // match fed by the last winner.
        for (int n = 1; n <= d.total(); ++n) {
            const recTableauCablage &c = d.matchs.at(n);
            if ((c.s1.type == 'G' && c.s1.numero == chemin.last()) ||
                (c.s2.type == 'G' && c.s2.numero == chemin.last())) {
                chemin << n;
                suite = true;
                break;
            }
        }
    }
    return chemin;
}

} // namespace

TEST(RaquettesTableauCablage, EveryDrawIsWiredSoundly)
{
    for (const recTableauCas &cas : kTableaux) {
        SCOPED_TRACE(nomCas(cas));
        const auto t = createTableau(cas.mode, cas.tableau);
        // A fatal check, since the next line dereferences the pointer and createTableau returns
        // null for a combination it does not support.
        ASSERT_TRUE(t);
        const TTableauDefinition &d = t->definition();
        EXPECT_EQ(t->getNombreParticipants(), cas.taille);
        // every match once, each in the level it is listed in
        QSet<int> vus;
        int total = 0;
        QHash<int, int> rangCalcul; // match -> index of its level in computing order
        for (int k = 0; k < d.niveaux.size(); ++k) {
            total += t->getNbMatchs(d.niveaux[k].niveau);
            for (int n : d.niveaux[k].matchs) {
                EXPECT_FALSE(vus.contains(n)) << n;
                vus.insert(n);
                rangCalcul.insert(n, k);
            }
        }
        // The sum comes from the per-level counters and vus from the match numbers listed, so the
        // two checks together catch a counter that disagrees with its list as well as a match
        // listed twice or left out.
        EXPECT_EQ(total, t->getNbMatchsTotal());
        EXPECT_EQ(vus.size(), t->getNbMatchsTotal());
        // a match reads earlier levels only, and hands each winner and each loser on once
        QSet<QString> sources;
        for (int n = 1; n <= d.total(); ++n) {
            const recTableauCablage &c = d.matchs.at(n);
            for (const recTableauSource &s : {c.s1, c.s2}) {
                // A 'J' source is a draw position and not a match, so it has no level to compare
                // and may not be looked up in rangCalcul.
                if (s.type == 'J')
                    continue;
                // Levels are compared by their index in the definition, which is the order jouer()
                // plays them in. A source in a later or the same level would be read before its
                // result exists.
                EXPECT_LT(rangCalcul.value(s.numero), rangCalcul.value(n)) << n << " lit " << s.numero;
                // The key joins the outcome and the match, as in "G5" or "P5", so the winner and
                // the loser of one match may each feed a different match, but neither may feed
                // two.
                const QString cle = QLatin1Char(s.type) + QString::number(s.numero);
                EXPECT_FALSE(sources.contains(cle)) << cle.toStdString();
                sources.insert(cle);
            }
        }
        // first round: every position once, the two adding up to size + 1, the better on top
        QSet<int> positions;
        for (int n : d.niveaux.first().matchs) {
            const recTableauCablage &c = d.matchs.at(n);
            positions << c.s1.numero << c.s2.numero;
            EXPECT_EQ(c.s1.numero + c.s2.numero, cas.taille + 1) << n;
            // Match 18 of the 64 draw has its larger position on the first side. The expectation
            // is inverted for that match, so swapping its sides in the table makes this check
            // fail.
            const bool exception = cas.taille == 64 && n == 18;
            EXPECT_EQ(c.s1.numero < c.s2.numero, !exception) << n;
            // The reverse lookup has to agree with the wiring: a position leads back to its
            // first-round match, and a position wired on the second side comes back as player 2.
            EXPECT_EQ(t->getPreTourMatchTableau(c.s1.numero).numero, n);
            EXPECT_EQ(t->getPreTourMatchTableau(c.s2.numero).joueur, 2);
        }
        EXPECT_EQ(positions.size(), cas.taille);
        // One past the last position is in no first-round match, and the lookup answers with the
        // empty number instead of a neighbouring match.
        EXPECT_EQ(t->getPreTourMatchTableau(cas.taille + 1).numero, EMPTY_INT_ID);
        // two seeds meet in the round the seeded bracket makes them meet
        const QVector<int> reference = tableauSeme(cas.taille);
        QHash<int, QVector<int>> chemins;
        for (int n : d.niveaux.first().matchs) {
            const QVector<int> chemin = cheminVainqueur(d, n);
            // Both positions of a first-round match get the same path, because the path describes
            // where the winner goes, whichever of the two it is.
            chemins.insert(d.matchs.at(n).s1.numero, chemin);
            chemins.insert(d.matchs.at(n).s2.numero, chemin);
        }
        // (the double draws put a round of their own between two rounds of the main draw)
        QMap<int, QSet<int>> tours; // round of the reference -> match index in the winners' path
        for (int a = 1; a <= cas.taille; ++a) {
            for (int b = a + 1; b <= cas.taille; ++b) {
                int tour = 1;
                // Dividing an index by two for each round groups the bracket into blocks, and two
                // seeds meet when they fall in the same block. In a draw of 8, seeds 1 and 4 have
                // indexes 0 and 2: shifted once they are 0 and 1, shifted twice both are 0, so
                // they meet in round 2. Seeds 1 and 2, at 0 and 4, need three shifts.
                for (qsizetype pa = reference.indexOf(a), pb = reference.indexOf(b); (pa >> tour) != (pb >> tour);)
                    ++tour;
                const QVector<int> &ca = chemins.value(a);
                const QVector<int> &cb = chemins.value(b);
                int rencontre = 0;
                // The first common match of the two paths is where the seeds meet if both keep
                // winning. The size tests stop the search at the end of the shorter path when the
                // two never join.
                while (rencontre < ca.size() && rencontre < cb.size() && ca[rencontre] != cb[rencontre])
                    ++rencontre;
                tours[tour].insert(rencontre);
            }
        }
        int precedente = -1;
        for (auto it = tours.cbegin(); it != tours.cend(); ++it) {
            // All pairs due to meet in the same reference round must meet at one index of the
            // winners' path. A set of two values means that a pair of seeds sits in the wrong part
            // of the draw.
            ASSERT_EQ(it.value().size(), 1) << "tour " << it.key();
            // The index only has to grow from round to round, not to equal the round, since a
            // double draw may place an extra match between two main rounds. QMap walks the rounds
            // in ascending order, which this comparison relies on.
            EXPECT_GT(*it.value().cbegin(), precedente) << "tour " << it.key();
            precedente = *it.value().cbegin();
        }
        // 1 and 2 meet in the final only
        EXPECT_EQ(chemins.value(1).last(), d.finale);
    }
}

TEST(RaquettesTableauCablage, TitlesDisplayOrdersAndPlaces)
{
    const struct {
        int mode, tableau, niveau;
        QString titre;
        // Match numbers in the order the level displays them. An empty list stands for a level the
        // draw does not have, so acceptNiveau must refuse it and the match count must be zero.
        QVector<int> ordre;
    } niveaux[] = {
        {EPREUVE_PARAM_RAQUETTE_MODE_DOUBLE_ELIMINATION,
         EPREUVE_PARAM_RAQUETTE_TABLEAU_32_PARTICIPANTS,
         0,
         QStringLiteral("Finale + match classt."),
         {98, 97, 100, 99, 95, 96, 91, 92, 103, 104}},
        {EPREUVE_PARAM_RAQUETTE_MODE_ELIMINATOIRE_DIRECT,
         EPREUVE_PARAM_RAQUETTE_TABLEAU_4_PARTICIPANTS,
         0,
         QStringLiteral("finale et 3e place"),
         {3, 4}},
        {EPREUVE_PARAM_RAQUETTE_MODE_ELIMINATOIRE_DIRECT,
         EPREUVE_PARAM_RAQUETTE_TABLEAU_64_PARTICIPANTS,
         RAQUETTE_TABLEAU_NIVEAU_Nc,
         QStringLiteral("Places 25 à 32"),
         {109, 110, 111, 112}},
        {EPREUVE_PARAM_RAQUETTE_MODE_ELIMINATOIRE_DIRECT,
         EPREUVE_PARAM_RAQUETTE_TABLEAU_16_PARTICIPANTS,
         3,
         QStringLiteral("⅛ de finale"),
         {1, 2, 3, 4, 5, 6, 7, 8}},
        {EPREUVE_PARAM_RAQUETTE_MODE_DOUBLE_ELIMINATION,
         EPREUVE_PARAM_RAQUETTE_TABLEAU_8_PARTICIPANTS,
         0,
         QStringLiteral("Finale"),
         {14}},
        {EPREUVE_PARAM_RAQUETTE_MODE_ELIMINATOIRE_DIRECT,
         EPREUVE_PARAM_RAQUETTE_TABLEAU_8_PARTICIPANTS,
         9,
         QString(),
         {}},
    };
    for (const auto &n : niveaux) {
        const auto t = createTableau(n.mode, n.tableau);
        // Filled with no participants: titles, counts and match numbers come from the wiring
        // alone, which is also why getMatch is given a null day below.
        t->fill({});
        SCOPED_TRACE(t->getTableauName().toStdString() + " niveau " + std::to_string(n.niveau));
        EXPECT_EQ(t->acceptNiveau(n.niveau).titre, n.titre);
        EXPECT_EQ(t->acceptNiveau(n.niveau).accept, !n.ordre.isEmpty());
        QVector<int> ordre;
        // The rank k within a level starts at 1 and is a display rank, not a match number: in the
        // double draw of 32, rank 1 of level 0 is match 98 and rank 2 is match 97.
        for (int k = 1; k <= t->getNbMatchs(n.niveau); ++k)
            ordre << t->getMatch(n.niveau, k, nullptr).numero;
        EXPECT_EQ(ordre, n.ordre);
    }
    // past the level's count, its last match: the only one of the double 8's final level
    EXPECT_EQ(TRgRaquetteTableauDouble_8p().getMatch(0, 3, nullptr).numero, 14);

    const struct {
        int mode, tableau, finale;
        // The matches that give places, in order of place, the winner taking the first of two
        // consecutive places. With {{68, 67}, {66, 65}}, match 68 gives places 1 and 2, match 67
        // gives 3 and 4, and match 66 gives 5 and 6.
        QVector<QVector<int>> premieresPlaces;
    } places[] = {
        {EPREUVE_PARAM_RAQUETTE_MODE_ELIMINATOIRE_DIRECT,
         EPREUVE_PARAM_RAQUETTE_TABLEAU_32_PARTICIPANTS,
         68,
         {{68, 67}, {66, 65}}},
        {EPREUVE_PARAM_RAQUETTE_MODE_ELIMINATOIRE_DIRECT,
         EPREUVE_PARAM_RAQUETTE_TABLEAU_64_PARTICIPANTS,
         89,
         {{89, 90}, {91, 92}, {93, 94}, {96, 95}}},
        {EPREUVE_PARAM_RAQUETTE_MODE_DOUBLE_ELIMINATION, EPREUVE_PARAM_RAQUETTE_TABLEAU_4_PARTICIPANTS, 3, {{3, 4}}},
        {EPREUVE_PARAM_RAQUETTE_MODE_DOUBLE_ELIMINATION,
         EPREUVE_PARAM_RAQUETTE_TABLEAU_8_PARTICIPANTS,
         14,
         {{14}, {13}, {12}, {9}}},
        {EPREUVE_PARAM_RAQUETTE_MODE_DOUBLE_ELIMINATION,
         EPREUVE_PARAM_RAQUETTE_TABLEAU_16_PARTICIPANTS,
         40,
         {{40, 39}, {38}, {37}}},
    };
    for (const auto &p : places) {
        const auto t = createTableau(p.mode, p.tableau);
        SCOPED_TRACE(t->getTableauName().toStdString());
        EXPECT_EQ(t->definition().finale, p.finale);
        // Compares just the leading groups, as many as the case lists, so the lower placement
        // groups of the larger draws are not pinned down here.
        EXPECT_EQ(t->definition().places.mid(0, p.premieresPlaces.size()), p.premieresPlaces);
    }
    EXPECT_FALSE(
        createTableau(EPREUVE_PARAM_RAQUETTE_MODE_DOUBLE_ELIMINATION, EPREUVE_PARAM_RAQUETTE_TABLEAU_64_PARTICIPANTS));
    EXPECT_FALSE(createTableau(EPREUVE_PARAM_RAQUETTE_MODE_POULE_UNIQUEMENT, 0));
    EXPECT_FALSE(createTableau(EPREUVE_PARAM_RAQUETTE_MODE_ELIMINATOIRE_DIRECT, 9));
}

namespace {

// The final places the two sides of each match can still reach, followed through the wiring: an outcome
// (winner or loser) that no later match takes and no place gives is out of the ranking.
QMap<int, QSet<int>> placesAtteintes(const TTableauDefinition &d)
{
    // The direct outcomes: matches that end in a place. Outcomes absent from this map read as an
    // empty set, which adds nothing to the places a match can reach.
    QMap<QPair<char, int>, QSet<int>> issue; // ('G' or 'P', match) -> places
    // Two places are used up by each match in the order of d.places. In the double draw of 8, with
    // {14}, {13}, {12}, {9}, match 14 gives 1 and 2, match 13 gives 3 and 4, match 12 gives 5 and
    // 6, and match 9 gives 7 and 8.
    int place = 0;
    for (const QVector<int> &groupe : d.places)
        for (int m : groupe) {
            issue[{'G', m}] = {++place};
            issue[{'P', m}] = {++place};
        }
    QMap<int, QSet<int>> atteintes;
    // walked until nothing grows: the double draws do not number their matches in play order
    for (bool suite = true; suite;) {
        suite = false;
        for (int n = 1; n <= d.total(); ++n) {
            const QSet<int> avant = atteintes.value(n);
            QSet<int> a = issue.value({'G', n}) + issue.value({'P', n});
            // Any match fed by n, through its winner or its loser, passes its own places back to
            // n. A match whose winner goes on to the final and whose loser goes to the match for
            // third place therefore reaches places 1 to 4.
            for (int k = 1; k <= d.total(); ++k)
                for (const recTableauSource &s : {d.matchs.at(k).s1, d.matchs.at(k).s2})
                    if (s.type != 'J' && s.numero == n)
                        a += atteintes.value(k);
            // The sets can only grow and hold no more than the places given out above, so the
            // repeated passes come to an end even though matches are visited in numeric order.
            if (a != avant) {
                atteintes[n] = a;
                suite = true;
            }
        }
    }
    return atteintes;
}

// The places a title names: every "A à B" it holds.
QSet<int> placesDuTitre(const QString &titre)
{
    QSet<int> places;
    // Accepts an ordinal ending on the first number, as in "5e à 8". The pattern is static, so it
    // is compiled once and shared by the calls.
    static const QRegularExpression plage(QStringLiteral("(\\d+)(?:e|ieme)? à (\\d+)"));
    for (auto it = plage.globalMatch(titre); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        // Both ends count: "Places 25 à 32" gives the eight places from 25 to 32. A title such as
        // "finale et 3e place" has no range and yields an empty set.
        for (int p = m.captured(1).toInt(); p <= m.captured(2).toInt(); ++p)
            places.insert(p);
    }
    return places;
}

} // namespace

// A level's title names the places its placement matches (those that cannot give the title) decide, and
// writes "classt." one way.
TEST(RaquettesTableauCablage, LevelTitlesNameThePlacesTheirMatchesDecide)
{
    for (const recTableauCas &cas : kTableaux) {
        const auto t = createTableau(cas.mode, cas.tableau);
        const TTableauDefinition &d = t->definition();
        const QMap<int, QSet<int>> atteintes = placesAtteintes(d);
        for (const TTableauDefinition::Niveau &n : d.niveaux) {
            SCOPED_TRACE(nomCas(cas) + " : " + n.titre.toStdString());
            // The negative lookahead refuses "classt" or "Classt" when no full stop follows, so
            // the abbreviation keeps its dot in the titles.
            EXPECT_FALSE(n.titre.contains(QRegularExpression(QStringLiteral("[Cc]lasst(?!\\.)"))));
            const QSet<int> nommees = placesDuTitre(n.titre);
            // A title with no range, such as a plain final, makes no claim that could be compared
            // with the wiring.
            if (nommees.isEmpty())
                continue;
            // Matches that can still lead to place 1 are left out, because they belong to the main
            // draw even when they share a level with placement matches. What remains is the union
            // of places its placement matches can reach.
            QSet<int> classement;
            for (int m : n.matchs)
                if (!atteintes.value(m).contains(1))
                    classement += atteintes.value(m);
            // QSet has no defined order, so both sides are copied to lists and sorted before they
            // are compared. Sorted lists also make a mismatch readable in the failure message.
            QList<int> attendu(classement.cbegin(), classement.cend()), lu(nommees.cbegin(), nommees.cend());
            std::sort(attendu.begin(), attendu.end());
            std::sort(lu.begin(), lu.end());
            // a direct draw's level decides exactly the places it names; a double draw's names the placement
            // draws its matches belong to, whose last places later levels decide
            if (isModeTableauDirect(cas.mode))
                EXPECT_EQ(lu, attendu);
            else
                for (int place : std::as_const(attendu))
                    EXPECT_TRUE(nommees.contains(place)) << place;
        }
    }
}

TEST(RaquettesTableauCablage, KeysCrossingListsAndLevelCodes)
{
    // Fields are padded to three digits so that comparing keys as text agrees with comparing the
    // numbers, and the leading origin puts the draw (001) before the pre-round (002) and the pools
    // (003). A field that does not serve an origin reads 999: here the 4 and the 2 are dropped and
    // just the 3 is kept as R003.
    EXPECT_EQ(
        TRgRaquetteTableau_Base::classementKey(RAQUETTE_CLASSEMENT_ORIGINE_TABLEAU, 4, 3, 2, QStringLiteral("A12")),
        QStringLiteral("O001C999R003P999IA12"));
    EXPECT_EQ(TRgRaquetteTableau_Base::classementKey(RAQUETTE_CLASSEMENT_ORIGINE_POULE, 0, 9, 2, QStringLiteral("X")),
              QStringLiteral("O003C999R009P002IX"));
    EXPECT_EQ(
        TRgRaquetteTableau_Base::classementKey(RAQUETTE_CLASSEMENT_ORIGINE_PRE_TOUR, 1, 0, 0, QStringLiteral("X")),
        QStringLiteral("O002C001R999P999IX"));

    const struct {
        int poules, sorties;
        // Entries are "place in pool,pool", listed by draw position from 1. With 4 pools and 2
        // qualifiers, position 1 is "1,1" and its opponent, position 8, is "2,2"; position 4 is
        // "1,4" and meets position 5, "2,3". Second places are crossed so that they do not face
        // the winner of their own pool.
        QString liste;
    } listes[] = {
        {4, 2, QStringLiteral("1,1;1,2;1,3;1,4;2,3;2,4;2,1;2,2")},
        {3, 2, QStringLiteral("1,1;1,2;1,3;2,3;2,2;2,1")},
        {2, 2, QStringLiteral("1,1;1,2;2,1;2,2")},
        {1, 4, QStringLiteral("1,1;2,1;3,1;4,1")},
        {3, 0, QString()},
    };
    for (const auto &l : listes)
        EXPECT_EQ(TRgRaquetteTableau_Base::generateRepartitionTableauList(l.poules, l.sorties), l.liste)
            << l.poules << " " << l.sorties;

    // no two qualifiers of one pool meet in the first round
    for (int poules = 2; poules <= 8; ++poules) {
        for (int sorties = 1; sorties <= 4; ++sorties) {
            const QStringList paires =
                TRgRaquetteTableau_Base::generateRepartitionTableauList(poules, sorties).split(QLatin1Char(';'));
            // The smallest draw that holds the qualifiers: 3 pools with 2 each make 6 entries,
            // which need a draw of 8 and leave positions 7 and 8 empty.
            int taille = 4;
            while (taille < paires.size())
                taille *= 2;
            const int type = QHash<int, int>{{4, EPREUVE_PARAM_RAQUETTE_TABLEAU_4_PARTICIPANTS},
                                             {8, EPREUVE_PARAM_RAQUETTE_TABLEAU_8_PARTICIPANTS},
                                             {16, EPREUVE_PARAM_RAQUETTE_TABLEAU_16_PARTICIPANTS},
                                             {32, EPREUVE_PARAM_RAQUETTE_TABLEAU_32_PARTICIPANTS}}
                                 .value(taille);
            const auto t = createTableau(EPREUVE_PARAM_RAQUETTE_MODE_ELIMINATOIRE_DIRECT, type);
            const TTableauDefinition &d = t->definition();
            for (int n : d.niveaux.first().matchs) {
                const int a = d.matchs.at(n).s1.numero;
                const int b = d.matchs.at(n).s2.numero;
                // A position past the end of the list is a bye, so there is no second pool to
                // compare, and reading the list there would be out of range.
                if (b > paires.size() || a > paires.size())
                    continue;
                // Draw positions start at 1 and the list at 0, hence the subtraction. Section 1 is
                // the part after the comma, the pool, so "1,3" against "2,1" compares 3 with 1.
                EXPECT_NE(paires[a - 1].section(QLatin1Char(','), 1), paires[b - 1].section(QLatin1Char(','), 1))
                    << poules << " poules, " << sorties << " sortants, match " << n;
            }
        }
    }

    // Zero and positive levels keep their number after the N, while the negative codes -1, -2 and
    // -3 become the letters a, b and c.
    const struct {
        int niveau;
        QString code;
    } codes[] = {{0, QStringLiteral("N0")},
                 {11, QStringLiteral("N11")},
                 {-1, QStringLiteral("Na")},
                 {-2, QStringLiteral("Nb")},
                 {-3, QStringLiteral("Nc")}};
    for (const auto &c : codes)
        EXPECT_EQ(TRgRaquetteTableau_Base::NiveauToStr(c.niveau), c.code);

    // the pre-round lookup: the better rank's first-round slot; none in the 64-place draw
    const recPreTourMatchTableau p = getPreTourMatchTableau(EPREUVE_PARAM_RAQUETTE_MODE_POULE_ET_ELIMINATOIRE_DIRECT,
                                                            EPREUVE_PARAM_RAQUETTE_TABLEAU_8_PARTICIPANTS, 9, 8);
    EXPECT_EQ(p.numero, 1); // J1/J8
    EXPECT_EQ(p.joueur, 2);
    EXPECT_EQ(getPreTourMatchTableau(EPREUVE_PARAM_RAQUETTE_MODE_ELIMINATOIRE_DIRECT,
                                     EPREUVE_PARAM_RAQUETTE_TABLEAU_64_PARTICIPANTS, 40, 41)
                  .numero,
              EMPTY_INT_ID);
}

// ---------------------------------------------------------------- played draws

namespace {

// Plays whole draws without a user interface. A player's identifier carries its seed, so the
// helpers can choose winners and check the ranking from identifiers alone.
class RaquettesTableauTest : public TRaquettesTest {
protected:
    // Two digits with a leading zero: seed 7 is "J07". seed() drops the first character and reads
    // the rest, so the two functions must change together.
    static QString numec(int seed) { return QStringLiteral("J%1").arg(seed, 2, 10, QLatin1Char('0')); }
    static int seed(const QString &numec) { return numec.mid(1).toInt(); }

    // Matches in two winning sets, as resultat() plays them.
    void tableau(int mode, int type, int joueurs)
    {
        raquette(cs_Raquette_TennisTable);
        parametre(QStringLiteral("RAQUETTE_MODE"), mode);
        parametre(QStringLiteral("RAQUETTE_TABLEAU"), type);
        // Two winning sets, to agree with resultat(), which gives points for sets 1 and 2 and
        // leaves the others empty. With a higher number the matches it records would not be
        // decided.
        parametre(QStringLiteral("RAQUETTE_NB_SETS_GAGNANTS"), EPREUVE_PARAM_RAQUETTE_NB_SETS_GAGNANTS_2);
        // The second argument falls as the seed number grows, 1999 for seed 1 and 1936 for seed
        // 64, so it ranks the players in the same order as their seeds.
        for (int s = 1; s <= joueurs; ++s)
            joueur(numec(s), QString::number(2000 - s), 0);
    }
    // The tree with each player's draw position its seed, and the draw filled.
    TRgRaquetteTableau_Base &remplir()
    {
        tree = arbre();
        // The draw position is written into the entries before fillTableaux runs, because filling
        // reads where each player starts. Setting it here makes position and seed the same number
        // whatever the seeding rules would have computed.
        for (TInscription *i : journee(*tree).inscriptions)
            raquettesOf(i->data).tableau.indice.calcule = seed(i->data.eleve.numec_eleve);
        TRaquettesJourneeManager *m = tree->journeeManager(journee(*tree));
        m->fillTableaux(*tree, journee(*tree), true);
        // The draw is reached through the day manager of the current tree. Code that assigns a new
        // tree must take the reference again, as the stored-result test does.
        return *m->tableaux;
    }
    // A result in memory: the winner takes both sets.
    void resultat(const QString &gagnant, const QString &perdant, int numero)
    {
        // A match is recorded as two halves, one on each player's entry under the same match
        // number, each with that player's own points: 11 and 11 for the winner, 5 and 5 for the
        // loser.
        for (const auto &[id, points] : {std::pair{gagnant, 11}, std::pair{perdant, 5}}) {
            recInscriptionRaquetteMatch m;
            // The sets past the second are written as empty explicitly, so that no default points
            // in them can count toward the match.
            for (int s = 1; s <= recInscriptionRaquetteMatchSets::COUNT; ++s)
                m.sets.at(s) = {s <= 2 ? points : EMPTY_INT_ID, EMPTY_INT_ID};
            TInscriptionsExpertRaquettes::setTableauMatch(journee(*tree).getInscription(id)->data, numero, m);
        }
    }
    // Every match played in round order, the better seed winning but where `surprise` says otherwise.
    void jouer(TRgRaquetteTableau_Base &t, const std::function<bool(int, int)> &surprise = {})
    {
        // Levels come in computing order, in which a match draws on earlier levels alone. By the
        // time a level is read, the results that decide its participants have been recorded.
        for (const TTableauDefinition::Niveau &n : t.definition().niveaux) {
            for (int k = 1; k <= t.getNbMatchs(n.niveau); ++k) {
                // Read at the moment it is played and not in advance, since getMatch works out the
                // two sides from the results already stored on the day.
                const recRaquetteTableauMatch m = t.getMatch(n.niveau, k, &journee(*tree));
                const QString &a = m.p1.identifiant;
                const QString &b = m.p2.identifiant;
                // Skips a match with a side still unknown or taken by a bye. There is no second
                // player to record a result for, and the draw itself moves the opponent on.
                if (!isCorrectIdentifiant(a) || !isCorrectIdentifiant(b) || a.isEmpty() || b.isEmpty())
                    continue;
                // The inequality of the two booleans reverses the normal winner. For a = 1 and b =
                // 8 without a surprise, true differs from false and a wins; with a surprise, true
                // equals true and b wins. An empty function counts as no surprise and is not
                // called.
                if ((seed(a) < seed(b)) != (surprise && surprise(seed(a), seed(b))))
                    resultat(a, b, m.numero);
                else
                    resultat(b, a, m.numero);
            }
        }
    }
    // Computes the ranking and returns the identifiers from first to last. It also leaves the
    // lines of this computation in feedbacks, cleared first so that a test sees those of its last
    // call alone.
    QStringList classement(TRgRaquetteTableau_Base &t)
    {
        feedbacks.clear();
        t.calculateClassement(*tree, journee(*tree), feedbacks);
        QStringList ids;
        int place = 0;
        // The entries are walked in key order, and each must carry the next place starting from 1.
        // Ties, gaps and a key order that disagrees with the places are all caught here.
        for (const auto &[key, c] : t.classement_final.classement) {
            EXPECT_EQ(c->classement, ++place);
            ids << c->inscription->data.eleve.numec_eleve;
        }
        return ids;
    }
    static QStringList seeds(int n)
    {
        QStringList l;
        for (int s = 1; s <= n; ++s)
            l << numec(s);
        return l;
    }

    std::unique_ptr<TInscriptionsExpertRaquettes> tree;
    QStringList feedbacks;
};

} // namespace

TEST_F(RaquettesTableauTest, TheBetterSeedWinningEveryMatchRanksInSeedOrder)
{
    struct {
        recTableauCas cas;
        // Fewer players than the draw size means byes. The sizes chosen, 5 of 8, 9 of 16, 11 of 16
        // and 20 of 32, leave between three and twelve of them.
        int joueurs;
    } const parties[] = {
        {kTableaux[0], 4},
        {kTableaux[1], 8},
        {kTableaux[2], 16},
        {kTableaux[3], 32},
        {kTableaux[4], 64},
        {kTableaux[5], 4},
        {kTableaux[6], 8},
        {kTableaux[7], 16},
        {kTableaux[8], 32},
        // byes: the top seeds meet them and go through without playing
        {kTableaux[1], 5},
        {kTableaux[2], 9},
        {kTableaux[7], 11},
        {kTableaux[8], 20},
    };
    for (const auto &p : parties) {
        SCOPED_TRACE(nomCas(p.cas) + " avec " + std::to_string(p.joueurs));
        // googletest sets a fixture up once per test, so a test that plays several draws has to
        // reset it by hand. Without this the players of one case would still be entered in the
        // next.
        TearDown();
        SetUp();
        tableau(p.cas.mode, p.cas.tableau, p.joueurs);
        TRgRaquetteTableau_Base &t = remplir();
        EXPECT_FALSE(t.canCalculateClassement_tableau(&journee(*tree)));
        // With 9 players in a draw of 16 there are 7 byes, and since opponents' positions add up
        // to 17, seeds 1 to 7 meet the empty positions 16 to 10. Seeds 8 and 9 play the one real
        // first-round match.
        const int byes = p.cas.taille - p.joueurs;
        for (int s = 1; s <= byes; ++s) {
            const recPreTourMatchTableau slot = t.getPreTourMatchTableau(s);
            const recRaquetteTableauMatch &m = t.match(slot.numero);
            // The seed may sit on either side of its match, so the lookup's player number decides
            // which side must hold the bye.
            EXPECT_TRUE(isNoneIdentifiant(slot.joueur == 1 ? m.p2.identifiant : m.p1.identifiant)) << s;
        }
        jouer(t);
        // Fatal on purpose: if the played draw is still undecided, the order checked next would
        // say nothing useful.
        ASSERT_TRUE(t.canCalculateClassement_tableau(&journee(*tree)));
        EXPECT_EQ(classement(t), seeds(p.joueurs));
        // the draw gives every place it plays for: 64 plays for 1 to 32
        int placesTableau = 0;
        for (const auto &[key, c] : t.classement_final.classement)
            placesTableau += c->valeurs.origine == RAQUETTE_CLASSEMENT_ORIGINE_TABLEAU ? 1 : 0;
        // In the 64 draw, players ranked after 32 must come from another origin, though they still
        // have to appear in seed order in the full list.
        EXPECT_EQ(placesTableau, std::min(p.joueurs, 32));
        // The feedback lines are built from the matches, so an empty value or the marker of a
        // missing participant in them would show that a bye or an unfilled side had been treated
        // as a player.
        for (const QString &ligne : std::as_const(feedbacks))
            EXPECT_FALSE(ligne.contains(EMPTY_VALUE) || ligne.contains(RAQUETTE_TABLEAU_MATCH_PARTICIPANT_NONE));
    }
}

// The draw's places are those its matches give, whatever the positions the players started from; the players
// left outside the draw follow, by their draw position.
TEST_F(RaquettesTableauTest, ASeedThatLosesTakesThePlaceItsMatchesGive)
{
    tableau(EPREUVE_PARAM_RAQUETTE_MODE_ELIMINATOIRE_DIRECT, EPREUVE_PARAM_RAQUETTE_TABLEAU_8_PARTICIPANTS, 10);
    TRgRaquetteTableau_Base &t = remplir();
    // the first seed loses every match: to 8 in the quarter-final, then in every placing match
    jouer(t, [](int a, int b) { return a == 1 || b == 1; });
    ASSERT_TRUE(t.canCalculateClassement_tableau(&journee(*tree)));
    // final 4-2 won by 2, third place 8-3 won by 3; places 5 to 8 between the quarter-finals' losers
    const QStringList attendu = {numec(2), numec(4), numec(3), numec(8), numec(5),
                                 numec(6), numec(7), numec(1), numec(9), numec(10)};
    EXPECT_EQ(classement(t), attendu);
    int place = 0;
    // Ten players enter a draw of eight: the first eight places carry the draw's origin, and seeds
    // 9 and 10 carry the pool origin although no pool was played.
    for (const auto &[key, c] : t.classement_final.classement)
        EXPECT_EQ(c->valeurs.origine,
                  ++place <= 8 ? RAQUETTE_CLASSEMENT_ORIGINE_TABLEAU : RAQUETTE_CLASSEMENT_ORIGINE_POULE)
            << place;
}

TEST_F(RaquettesTableauTest, AnUndecidedFinalRanksNobodyAndAByeDecidesIt)
{
    // With two players in a draw of four, seeds 1 and 2 each meet a bye in the first round and go
    // straight to the final, match 4, which is still to be played.
    tableau(EPREUVE_PARAM_RAQUETTE_MODE_ELIMINATOIRE_DIRECT, EPREUVE_PARAM_RAQUETTE_TABLEAU_4_PARTICIPANTS, 2);
    TRgRaquetteTableau_Base &t = remplir();
    EXPECT_FALSE(t.canCalculateClassement_tableau(&journee(*tree)));
    EXPECT_TRUE(classement(t).isEmpty());
    // The heading is the single feedback line: the computation stops before it ranks anyone.
    EXPECT_EQ(feedbacks, QStringList{QStringLiteral("calculateClassement : TABLEAU 4 JOUEURS ELIMINATION DIRECTE")});

    // both sides withdrawn: nobody is invented a winner
    for (const QString &id : {numec(1), numec(2)}) {
        recInscriptionRaquetteMatch m;
        // A set with no points but a code in its second field is how this test marks a withdrawal.
        m.sets.s1 = {EMPTY_INT_ID, 2};
        TInscriptionsExpertRaquettes::setTableauMatch(journee(*tree).getInscription(id)->data, 4, m);
    }
    EXPECT_FALSE(t.canCalculateClassement_tableau(&journee(*tree)));
    // one side withdrawn: the other wins
    TInscriptionsExpertRaquettes::setTableauMatch(journee(*tree).getInscription(numec(1))->data, 4, {});
    // An empty match wipes seed 1's withdrawal while seed 2 keeps its own. The empty level number
    // asks for the whole draw to be completed again, so that the final takes the changed entry
    // into account.
    t.completeNiveau(EMPTY_INT_ID, &journee(*tree));
    EXPECT_TRUE(t.canCalculateClassement_tableau(&journee(*tree)));
    EXPECT_EQ(classement(t).mid(0, 2), QStringList({numec(1), numec(2)}));

    // alone in the draw: a final against a bye is decided, the bye is ranked nowhere
    TearDown();
    // The reset removes both players and their withdrawals before the second scenario. The earlier
    // reference t is not used again after this point.
    SetUp();
    tableau(EPREUVE_PARAM_RAQUETTE_MODE_ELIMINATOIRE_DIRECT, EPREUVE_PARAM_RAQUETTE_TABLEAU_4_PARTICIPANTS, 1);
    TRgRaquetteTableau_Base &seul = remplir();
    EXPECT_TRUE(seul.canCalculateClassement_tableau(&journee(*tree)));
    EXPECT_EQ(classement(seul), QStringList{numec(1)});
    // any other level code leaves the draw as it is
    seul.completeNiveau(0, nullptr);
    EXPECT_EQ(seul.match(4).p1.identifiant, numec(1));
}

TEST_F(RaquettesTableauTest, AStoredResultDecidesThroughTheRealStore)
{
    // the eight players' results written and read back as a new tree reads them
    tableau(EPREUVE_PARAM_RAQUETTE_MODE_DOUBLE_ELIMINATION, EPREUVE_PARAM_RAQUETTE_TABLEAU_8_PARTICIPANTS, 8);
    // The draw positions are stored as results too, because the second tree gets no positions from
    // remplir(). The base class name is needed since the fixture's own resultat() hides the base
    // one.
    for (int s = 1; s <= 8; ++s)
        TRaquettesTest::resultat(numec(s), COMPETITION, EPREUVE, TYPE_RESULTAT_RAQUETTES_TABLEAU_INDICE, s);
    TRgRaquetteTableau_Base &t = remplir();
    jouer(t);
    // jouer() changes the entries in memory only, so the matches are turned into stored values
    // here before the tree is rebuilt.
    QVector<recResultatValeur> valeurs;
    for (const TInscription *i : journee(*tree).inscriptions)
        for (int slot = 1; slot <= recInscriptionRaquetteTableauMatchs::COUNT; ++slot) {
            const recInscriptionRaquetteMatch &m = raquettesOf(i->data).tableau.matchs.at(slot);
            // A slot without a match number is unused and must not be stored as a result.
            if (m.numero > 0)
                valeurs << TInscriptionsExpertRaquettes::valeurResultat(
                    i->data,
                    slot <= 10 ? TYPE_RESULTAT_RAQUETTES_TABLEAU_MATCH_1 + slot - 1
                               : TYPE_RESULTAT_RAQUETTES_TABLEAU_MATCH_11 + slot - 11,
                    raquette_MatchToStr(m));
        }
    ASSERT_TRUE(insertOrUpdateResultats(valeurs));
    // Replaces the tree that was played on, so the ranking below can rest just on what was written
    // to the store. The reference t belongs to the old tree and is not used from here on.
    tree = arbre();
    TRaquettesJourneeManager *m = tree->journeeManager(journee(*tree));
    m->fillTableaux(*tree, journee(*tree), false);
    EXPECT_EQ(classement(*m->tableaux), seeds(8));
    // the final's two sides stay as feedback lines
    EXPECT_TRUE(feedbacks.contains(QStringLiteral("1 : ") + numec(1)));
    EXPECT_TRUE(feedbacks.contains(QStringLiteral("2 : ") + numec(2)));
    EXPECT_TRUE(isCompletelyFilled(EPREUVE_PARAM_RAQUETTE_MODE_DOUBLE_ELIMINATION,
                                   EPREUVE_PARAM_RAQUETTE_TABLEAU_8_PARTICIPANTS, COMPETITION, EPREUVE, 1));
}

TEST_F(RaquettesTableauTest, CompletenessCountsEveryEnteredDrawRowEleventhToFifteenthIncluded)
{
    tableau(EPREUVE_PARAM_RAQUETTE_MODE_ELIMINATOIRE_DIRECT, EPREUVE_PARAM_RAQUETTE_TABLEAU_8_PARTICIPANTS, 3);
    // Asked again after each change of the stored rows, so the answer follows the store and not
    // the fixture's tree, which this test never builds.
    const auto complet = [] {
        return isCompletelyFilled(EPREUVE_PARAM_RAQUETTE_MODE_ELIMINATOIRE_DIRECT,
                                  EPREUVE_PARAM_RAQUETTE_TABLEAU_8_PARTICIPANTS, COMPETITION, EPREUVE, 1);
    };
    // 23 entered rows: 10 + 10 in the first slots, 3 in slots 11 to 13
    for (int s = 0; s < 10; ++s) {
        TRaquettesTest::resultat(numec(1), COMPETITION, EPREUVE, TYPE_RESULTAT_RAQUETTES_TABLEAU_MATCH_1 + s,
                                 QStringLiteral("%1:11;11:2").arg(s + 1));
        TRaquettesTest::resultat(numec(2), COMPETITION, EPREUVE, TYPE_RESULTAT_RAQUETTES_TABLEAU_MATCH_1 + s,
                                 QStringLiteral("%1:5!0;-9999!3:2").arg(s + 1));
    }
    for (int s = 0; s < 3; ++s)
        TRaquettesTest::resultat(numec(3), COMPETITION, EPREUVE, TYPE_RESULTAT_RAQUETTES_TABLEAU_MATCH_11 + s,
                                 QStringLiteral("%1:11;11:2").arg(s + 11));
    // a number alone is a match not entered
    TRaquettesTest::resultat(numec(3), COMPETITION, EPREUVE, TYPE_RESULTAT_RAQUETTES_TABLEAU_MATCH_14,
                             QStringLiteral("12"));
    // There are 24 rows at this point, but the last one holds a match number with no sets, so 23
    // count and the draw is incomplete.
    EXPECT_FALSE(complet());
    // Written again for the same player and the same slot, now with a code in place of points.
    // That is enough for the row to count as entered and for the draw to be complete.
    TRaquettesTest::resultat(numec(3), COMPETITION, EPREUVE, TYPE_RESULTAT_RAQUETTES_TABLEAU_MATCH_14,
                             QStringLiteral("12:-9999!2:2"));
    EXPECT_TRUE(complet());
    // No draw exists for double elimination with 64 places, and the answer is then false whatever
    // rows are stored.
    EXPECT_FALSE(isCompletelyFilled(EPREUVE_PARAM_RAQUETTE_MODE_DOUBLE_ELIMINATION,
                                    EPREUVE_PARAM_RAQUETTE_TABLEAU_64_PARTICIPANTS, COMPETITION, EPREUVE, 1));
}

TEST_F(RaquettesTableauTest, ADrawMatchWithoutAFreeSlotRaisesItsError)
{
    tableau(EPREUVE_PARAM_RAQUETTE_MODE_ELIMINATOIRE_DIRECT, EPREUVE_PARAM_RAQUETTE_TABLEAU_4_PARTICIPANTS, 4);
    TRgRaquetteTableau_Base &t = remplir();
    // A reference into the tree's own entry, so the slots changed below are the ones the draw
    // reads.
    rInscription &d = journee(*tree).getInscription(numec(1))->data;
    // Numbers from 51 up belong to no match of a draw of four, so seed 1 has neither a free slot
    // nor one that already carries the match being played.
    for (int slot = 1; slot <= recInscriptionRaquetteTableauMatchs::COUNT; ++slot)
        raquettesOf(d).tableau.matchs.at(slot).numero = 50 + slot;
    EXPECT_THROW(t.getMatch(0, 2, &journee(*tree)), std::runtime_error);
}
