/*
 * Runs the knockout stage of the racket sports, by direct or double elimination, from text tables
 * that say which match feeds which. A table is parsed once into a definition; a draw object seeds
 * its entry level from an ordered list of participants, then derives the later levels from the
 * stored scores, sending winners and losers along the wiring. Levels must be filled in table
 * order, because a match reads the sides of the matches that feed it. Once no match is left to
 * decide, the final ranking collects draw places first, then pre_tour ranks, then pool ranks,
 * keeping an entrant once.
 */
#include "sports/racket/rules/rgRaquettesTableau.h"

#include "core/uTools.h"
#include "model/uChampionnats.h"
#include "sports/racket/rules/aRaquettesTableau.h"
#include "sports/racket/rules/uInscriptionsExpertRaquettes.h"
#include "sports/racket/rules/uRaquettesInscription.h"
#include "sports/racket/rules/uRaquettesKinds.h"
#include "sports/racket/rules/uRaquettesParametres.h"

#include <stdexcept>

// Marks a side that will stay empty (a bye). It must remain distinct from EMPTY_VALUE, which means
// the side is not known yet: a bye lets the opponent through, an unknown side blocks the match.
const QString RAQUETTE_TABLEAU_MATCH_PARTICIPANT_NONE = QStringLiteral("\u0001\u0002\u0003\u0004\u0005");

bool isNoneIdentifiant(const QString &s)
{
    return s == RAQUETTE_TABLEAU_MATCH_PARTICIPANT_NONE;
}

// Not known yet, as opposed to a bye: the feeding match is undecided or the side was never filled.
bool isAucunIdentifiant(const QString &s)
{
    return s.isEmpty() || s == EMPTY_VALUE;
}

// Filters out the two markers before an identifier is looked up or shown. Unlike
// isAucunIdentifiant, it makes no separate test for an empty string.
bool isCorrectIdentifiant(const QString &s)
{
    return s != EMPTY_VALUE && !isNoneIdentifiant(s);
}

// ---------------------------------------------------------------- wiring tables

namespace {

// One round of a draw as text. A source is a letter and a number: J for a position in the seeded
// list, G for the winner of a match, P for its loser.
struct TNiveauTexte {
    int niveau;
    const char16_t *titre;
    const char *matchs; // "numero S1/S2, ..." in display order
};

// The levels must be listed in playing order: the first is the entry level and the only one with J
// sources, and a G or P source must name a match of an earlier level. The level numbers themselves
// are only labels and may go below 0, as in the draw of 64.
struct TTableauTexte {
    const char16_t *nom;
    int participants;
    // Number of the match that decides first place. It has to agree with the first match in
    // places, since both are used to name the winner.
    int finale;
    const char *places; // the placement matches in order: "a,b" a pair, "a" one match
    std::vector<TNiveauTexte> niveaux;
};

// "G12" becomes {'G', 12}. The number is a match number after G or P, but a list position after J.
recTableauSource source(const QString &s)
{
    return {char(s.at(0).toLatin1()), s.mid(1).toInt()};
}

// The parsing relies on the exact punctuation of the tables: a comma and one space between
// matches, one space before the sources, one slash between them. A literal broken over two lines
// must keep that single space at the break.
TTableauDefinition lire(const TTableauTexte &t)
{
    TTableauDefinition d;
    d.nom = QString::fromUtf16(t.nom);
    d.participants = t.participants;
    d.finale = t.finale;
    for (const TNiveauTexte &n : t.niveaux) {
        TTableauDefinition::Niveau niveau{n.niveau, QString::fromUtf16(n.titre), {}};
        for (const QString &m : QString::fromLatin1(n.matchs).split(QStringLiteral(", "))) {
            const QStringList parts = m.split(QLatin1Char(' '));
            const QStringList sources = parts.at(1).split(QLatin1Char('/'));
            const recTableauCablage c{parts.at(0).toInt(), n.niveau, source(sources.at(0)), source(sources.at(1))};
            // Matches are stored at their own number, and a level may list them out of order, so
            // the table grows on demand. In the 8-place double draw, 10 and 11 are read before 9:
            // the table first grows to 11 slots, and slot 9 is filled later. Slot 0 belongs to no
            // match.
            if (d.matchs.size() <= c.numero)
                d.matchs.resize(c.numero + 1);
            d.matchs[c.numero] = c;
            // The level keeps the order of the text, which is the display order and the order
            // getMatch counts in.
            niveau.matchs << c.numero;
        }
        d.niveaux << niveau;
    }
    // A group "11,12" becomes a vector of two matches, a group "13" a vector of one; addPlaces
    // gives four places to the first kind and two to the second.
    for (const QString &groupe : QString::fromLatin1(t.places).split(QLatin1Char(' '))) {
        QVector<int> matchs;
        for (const QString &m : groupe.split(QLatin1Char(',')))
            matchs << m.toInt();
        d.places << matchs;
    }
    return d;
}

// Places "4,3" read as: the winner and loser of match 4 are 1st and 2nd, those of match 3 are 3rd
// and 4th.
const TTableauTexte kDirect4 = {u"TABLEAU 4 JOUEURS ELIMINATION DIRECTE",
                                4,
                                4,
                                "4,3",
                                {
                                    {1, u"½ finale", "1 J1/J4, 2 J2/J3"},
                                    {0, u"finale et 3e place", "3 P1/P2, 4 G1/G2"},
                                }};
// The semi-final losers meet in 12 for 3rd place. The quarter-final losers play 7 and 8; the
// winners then meet in 10 for 5th and the losers in 9 for 7th, which is why places lists 10 before
// 9.
const TTableauTexte kDirect8 = {u"TABLEAU 8 JOUEURS ELIMINATION DIRECTE",
                                8,
                                11,
                                "11,12 10,9",
                                {
                                    {4, u"¼ de finale", "1 J1/J8, 2 J4/J5, 3 J3/J6, 4 J2/J7"},
                                    {3, u"½ finale", "5 G1/G2, 6 G3/G4"},
                                    {2, u"Classements", "7 P1/P2, 8 P3/P4"},
                                    {1, u"Classements 5ieme à 8ieme places", "9 P7/P8, 10 G7/G8"},
                                    {0, u"Finale", "11 G5/G6, 12 P5/P6"},
                                }};
const TTableauTexte kDirect16 = {
    u"TABLEAU 16 JOUEURS ELIMINATION DIRECTE",
    16,
    25,
    "25,26 27,28 29,30 31,32",
    {
        {3, u"⅛ de finale", "1 J1/J16, 2 J8/J9, 3 J5/J12, 4 J4/J13, 5 J3/J14, 6 J6/J11, 7 J7/J10, 8 J2/J15"},
        {2, u"¼ de finale et classt. 9 à 16",
         "9 G1/G2, 10 G3/G4, 11 G5/G6, 12 G7/G8, 13 P1/P2, 14 P3/P4, 15 P5/P6, 16 P7/P8"},
        {1, u"½ finale et classt.",
         "17 G9/G10, 18 G11/G12, 19 P9/P10, 20 P11/P12, 21 G13/G14, 22 G15/G16, 23 P13/P14, 24 P15/P16"},
        {0, u"Finale et classt.",
         "25 G17/G18, 26 P17/P18, 27 G19/G20, 28 P19/P20, 29 G21/G22, 30 P21/P22, 31 G23/G24, 32 P23/P24"},
    }};
// The match numbers of the last level do not follow the places: 68 is the final, 67 decides 3rd,
// 66 decides 5th and 65 decides 7th. Only the order in places counts for the ranking.
const TTableauTexte kDirect32 = {
    u"TABLEAU 32 JOUEURS ELIMINATION DIRECTE",
    32,
    68,
    "68,67 66,65 69,70 71,72 73,74 75,76 77,78 79,80",
    {
        {4, u"16ᵉ de finale",
         "1 J1/J32, 2 J16/J17, 3 J9/J24, 4 J8/J25, 5 J5/J28, 6 J12/J21, 7 J13/J20, 8 J4/J29, 9 J3/J30, 10 J14/J19, 11 "
         "J11/J22, 12 J6/J27, 13 J7/J26, 14 J10/J23, 15 J15/J18, 16 J2/J31"},
        {3, u"8ᵉ de finale",
         "17 G1/G2, 18 G3/G4, 19 G5/G6, 20 G7/G8, 21 G9/G10, 22 G11/G12, 23 G13/G14, 24 G15/G16, 25 P1/P2, 26 P3/P4, "
         "27 P5/P6, 28 P7/P8, 29 P9/P10, 30 P11/P12, 31 P13/P14, 32 P15/P16"},
        {2, u"¼ de finale",
         "33 G17/G18, 34 G19/G20, 35 G21/G22, 36 G23/G24, 37 P17/P18, 38 P19/P20, 39 P21/P22, 40 P23/P24, 41 G25/G26, "
         "42 G27/G28, 43 G29/G30, 44 G31/G32, 45 P25/P26, 46 P27/P28, 47 P29/P30, 48 P31/P32"},
        {1, u"½ finale",
         "49 G33/G34, 50 G35/G36, 51 P33/P34, 52 P35/P36, 53 G37/G38, 54 G39/G40, 55 P37/P38, 56 P39/P40, 57 G41/G42, "
         "58 G43/G44, 59 P41/P42, 60 P43/P44, 61 G45/G46, 62 G47/G48, 63 P45/P46, 64 P47/P48"},
        {0, u"Finale",
         "65 P51/P52, 66 G51/G52, 67 P49/P50, 68 G49/G50, 69 G53/G54, 70 P53/P54, 71 G55/G56, 72 P55/P56, 73 G57/G58, "
         "74 P57/P58, 75 G59/G60, 76 P59/P60, 77 G61/G62, 78 P61/P62, 79 G63/G64, 80 P63/P64"},
    }};
// No later match takes a loser of matches 1 to 32, so the draw itself ranks only 32 entrants:
// eight groups of two matches. First-round losers can enter the ranking only through the later
// passes of calculateClassement. Levels -1 to -3 come after the final in the list and decide
// places 25 to 32.
const TTableauTexte kDirect64 = {
    u"TABLEAU 64 JOUEURS ELIMINATION DIRECTE",
    64,
    89,
    "89,90 91,92 93,94 96,95 97,98 99,100 109,110 111,112",
    {
        {5, u"32ᵉ de finale",
         "1 J1/J64, 2 J32/J33, 3 J17/J48, 4 J16/J49, 5 J9/J56, 6 J24/J41, 7 J25/J40, 8 J8/J57, 9 J5/J60, 10 J28/J37, "
         "11 J21/J44, 12 J12/J53, 13 J13/J52, 14 J20/J45, 15 J29/J36, 16 J4/J61, 17 J3/J62, 18 J35/J30, 19 J19/J46, 20 "
         "J14/J51, 21 J11/J54, 22 J22/J43, 23 J27/J38, 24 J6/J59, 25 J7/J58, 26 J26/J39, 27 J23/J42, 28 J10/J55, 29 "
         "J15/J50, 30 J18/J47, 31 J31/J34, 32 J2/J63"},
        {4, u"16ᵉ de finale",
         "33 G1/G2, 34 G3/G4, 35 G5/G6, 36 G7/G8, 37 G9/G10, 38 G11/G12, 39 G13/G14, 40 G15/G16, 41 G17/G18, 42 "
         "G19/G20, 43 G21/G22, 44 G23/G24, 45 G25/G26, 46 G27/G28, 47 G29/G30, 48 G31/G32"},
        {3, u"8ᵉ de finale et classt. 17 à 32",
         "49 G33/G34, 50 G35/G36, 51 G37/G38, 52 G39/G40, 53 G41/G42, 54 G43/G44, 55 G45/G46, 56 G47/G48, 57 P33/P34, "
         "58 P35/P36, 59 P37/P38, 60 P39/P40, 61 P41/P42, 62 P43/P44, 63 P45/P46, 64 P47/P48"},
        {2, u"¼ de finale et classt. 9 à 24",
         "65 G49/G50, 66 G51/G52, 67 G53/G54, 68 G55/G56, 69 P49/P50, 70 P51/P52, 71 P53/P54, 72 P55/P56, 73 G57/G58, "
         "74 G59/G60, 75 G61/G62, 76 G63/G64"},
        {1, u"½ finale et classt. 5 à 24",
         "77 G65/G66, 78 G67/G68, 79 P65/P66, 80 P67/P68, 81 G69/G70, 82 G71/G72, 83 P69/P70, 84 P71/P72, 85 G73/G74, "
         "86 G75/G76, 87 P73/P74, 88 P75/P76"},
        {0, u"Finale et places de 3 à 24",
         "89 G77/G78, 90 P77/P78, 91 G79/G80, 92 P79/P80, 93 G81/G82, 94 P81/P82, 95 P83/P84, 96 G83/G84, 97 G85/G86, "
         "98 P85/P86, 99 G87/G88, 100 P87/P88"},
        {-1, u"Classt. 25 à 32", "101 P57/P58, 102 P59/P60, 103 P61/P62, 104 P63/P64"},
        {-2, u"Classt. 25 à 28 et 29 à 32", "105 G101/G102, 106 G103/G104, 107 P101/P102, 108 P103/P104"},
        {-3, u"Places 25 à 32", "109 G105/G106, 110 P105/P106, 111 G107/G108, 112 P107/P108"},
    }};
// Here 3 is the final and 4 the match for 3rd place, the reverse of the direct draw of 4, hence
// places "3,4".
const TTableauTexte kDouble4 = {u"TABLEAU 4 JOUEURS DOUBLE ELIMINATION",
                                4,
                                3,
                                "3,4",
                                {
                                    {1, u"½ finale", "1 J1/J4, 2 J2/J3"},
                                    {0, u"Finale", "3 G1/G2, 4 P1/P2"},
                                }};
// the final, then the last match of each placement sub-draw
const TTableauTexte kDouble8 = {u"TABLEAU 8 JOUEURS DOUBLE ELIMINATION",
                                8,
                                14,
                                "14 13 12 9",
                                {
                                    {5, u"¼ de finale", "1 J1/J8, 2 J4/J5, 3 J3/J6, 4 J2/J7"},
                                    {4, u"½ finale", "5 G1/G2, 6 G3/G4"},
                                    {3, u"classt. 3 à 8", "7 P1/P2, 8 P3/P4"},
                                    {2, u"classt. 3 à 6", "10 P5/G8, 11 P6/G7"},
                                    {1, u"classt. 3 à 8", "9 P7/P8, 12 P10/P11, 13 G10/G11"},
                                    {0, u"Finale", "14 G5/G6"},
                                }};
// A side beaten in match 21 can still reach the final: it plays 28, whose winner enters the
// semi-final 32. The second-round losers cross over: the loser of 15, from matches 5 and 6, meets
// the winner of 12, who came from 7 and 8, so they cannot have met before.
const TTableauTexte kDouble16 = {
    u"Tableau DOUBLE ELIMINATION - 16 participants",
    16,
    40,
    "40,39 38 37 36 35 34 33",
    {
        {6, u"1er tour", "1 J1/J16, 2 J8/J9, 3 J5/J12, 4 J4/J13, 5 J3/J14, 6 J6/J11, 7 J7/J10, 8 J2/J15"},
        {5, u"2e tour", "9 P1/P2, 10 P4/P3, 11 P6/P5, 12 P8/P7, 13 G1/G2, 14 G3/G4, 15 G5/G6, 16 G7/G8"},
        {4, u"3e tour", "17 G12/P15, 18 G11/P16, 19 G10/P13, 20 G9/P14, 21 G13/G14, 22 G15/G16"},
        {3, u"4e tour", "23 G17/G18, 24 G19/G20"},
        {2, u"5e tour principal + classt. 9 à 16",
         "25 P9/P10, 26 P11/P12, 27 P22/G23, 28 P21/G24, 29 P17/P18, 30 P19/P20"},
        {1, u"½ finale + classt. 5 à 16",
         "31 G21/G27, 32 G22/G28, 33 P25/P26, 34 G25/G26, 35 P29/P30, 36 G29/G30, 37 P23/P24, 38 P27/P28"},
        {0, u"Finale + 3e place", "39 P31/P32, 40 G31/G32"},
    }};
// Losing in the second or third round still leaves a way to the final. A loser of 24, for example,
// goes to 33, then 53 and 61 if it keeps winning. Match numbers from 89 up are spread over the
// last two levels, so places has to name them explicitly.
const TTableauTexte kDouble32 = {
    u"Tableau DOUBLE ELIMINATION - 32 participants",
    32,
    104,
    "104,103 102,101 100,99 98,97 96,95 94,93 92,91 90,89",
    {
        {8, u"1er tour",
         "1 J1/J32, 2 J16/J17, 3 J9/J24, 4 J8/J25, 5 J5/J28, 6 J12/J21, 7 J13/J20, 8 J4/J29, 9 J3/J30, 10 J14/J19, 11 "
         "J11/J22, 12 J6/J27, 13 J7/J26, 14 J10/J23, 15 J15/J18, 16 J2/J31"},
        {7, u"2e tour",
         "17 G1/G2, 18 G3/G4, 19 G5/G6, 20 G7/G8, 21 G9/G10, 22 G11/G12, 23 G13/G14, 24 G15/G16, 25 P1/P2, 26 P3/P4, "
         "27 P5/P6, 28 P7/P8, 29 P9/P10, 30 P11/P12, 31 P13/P14, 32 P15/P16"},
        {6, u"3e tour",
         "33 G25/P24, 34 G26/P23, 35 G27/P22, 36 G28/P21, 37 G29/P20, 38 G30/P19, 39 G31/P18, 40 G32/P17, 41 G17/G18, "
         "42 G19/G20, 43 G21/G22, 44 G23/G24"},
        {5, u"4e tour principal + classt. 17 à 32",
         "45 P25/P26, 46 P27/P28, 47 P29/P30, 48 P31/P32, 49 P33/P34, 50 P35/P36, 51 P37/P38, 52 P39/P40, 53 G33/G34, "
         "54 G35/G36, 55 G37/G38, 56 G39/G40"},
        {4, u"5e tour principal + classt. 17 à 32",
         "57 P45/P46, 58 P47/P48, 59 P49/P50, 60 P51/P52, 61 G53/P42, 62 G54/P41, 63 G55/P44, 64 G56/P43, 65 G45/G46, "
         "66 G47/G48, 67 G49/G50, 68 G51/G52, 69 G41/G42, 70 G43/G44"},
        {3, u"5e tour principal + classt. 17 à 32",
         "71 G61/G62, 72 G63/G64, 73 G57/P66, 74 G58/P65, 75 G59/P68, 76 G60/P67"},
        {2, u"6e tour principal + classt. 9 à 16 et 17 à 32",
         "77 G71/P70, 78 G72/P69, 79 G65/G73, 80 G66/G74, 81 G67/G75, 82 G68/G76, 83 P53/P54, 84 P55/P56, 85 P61/P62, "
         "86 P63/P64"},
        {1, u"½ finale classt. 5 à 8 + classt. 17 à 32",
         "87 G69/G77, 88 G70/G78, 89 P57/P58, 90 P73/P74, 93 P59/P60, 94 P75/P76, 101 P71/P72, 102 P77/P78"},
        {0, u"Finale + match classt.",
         "98 G83/G84, 97 P83/P84, 100 G85/G86, 99 P85/P86, 95 P81/P82, 96 G81/G82, 91 P79/P80, 92 G79/G80, 103 "
         "P87/P88, 104 G87/G88"},
    }};

// The cache is keyed on the address of the table, so pass only the constants above, whose
// addresses last for the whole run. References into a std::map stay valid when other draws are
// added later.
const TTableauDefinition &definitionDe(const TTableauTexte &t)
{
    // one parse per draw for the whole run
    static std::map<const TTableauTexte *, TTableauDefinition> lues;
    auto it = lues.find(&t);
    if (it == lues.end())
        it = lues.emplace(&t, lire(t)).first;
    return it->second;
}

} // namespace

// Returns null for a level the draw does not have; callers use that as the test. The pointer leads
// into niveaux itself, not to a copy, which fillNext needs in order to recognise the entry level
// by address.
const TTableauDefinition::Niveau *TTableauDefinition::niveau(int nNiveau) const
{
    for (const Niveau &n : niveaux)
        if (n.niveau == nNiveau)
            return &n;
    return nullptr;
}

// ---------------------------------------------------------------- the draw

TRgRaquetteTableau_Base::TRgRaquetteTableau_Base(const TTableauDefinition &definition)
    : FDefinition(definition), FMatchs(size_t(definition.total() + 1))
{
}

// Only the entry level is written. Its sources are J, so their numbers are positions in slListe,
// counted from 1. Later levels keep what they held until fillNext or completeNiveau runs.
void TRgRaquetteTableau_Base::fill(const QVector<TRgRaquetteTableauParticipant> &slListe)
{
    const TTableauDefinition::Niveau &premier = FDefinition.niveaux.first();
    for (int numero : premier.matchs) {
        const recTableauCablage &c = FDefinition.matchs.at(numero);
        setParticipants(numero, slListe, c.s1.numero, c.s2.numero, premier.niveau);
    }
}

void TRgRaquetteTableau_Base::setParticipants(int nNumero, const QVector<TRgRaquetteTableauParticipant> &slListe,
                                              int nJoueur1, int nJoueur2, int nNiveau)
{
    recRaquetteTableauMatch &m = FMatchs.at(size_t(nNumero));
    m.numero = nNumero;
    m.niveau = nNiveau;
    m.description = QStringLiteral("J%1/J%2").arg(nJoueur1).arg(nJoueur2);
    for (const auto &[cote, position] : {std::pair{&m.p1, nJoueur1}, std::pair{&m.p2, nJoueur2}}) {
        // A list shorter than the draw produces byes. With 6 entrants in a draw of 8, J1/J8 and
        // J2/J7 each get a bye on side 2, so positions 1 and 2 go straight through.
        if (slListe.size() < position)
            cote->identifiant = RAQUETTE_TABLEAU_MATCH_PARTICIPANT_NONE;
        else
            *cote = slListe.at(position - 1);
    }
}

namespace {

// The winner and the loser of one match as its sides stand.
std::pair<QString, QString> checkMatch(const recRaquetteTableauMatch &m, const TInscriptionsExpertJournee &journee,
                                       const recRaquetteRegleMatch &regle)
{
    // The bye tests must come before the test for unknown sides. A match between two byes passes a
    // bye on as both winner and loser, so the emptiness spreads down the loser's wiring as well
    // and no later match waits for somebody who does not exist.
    const QString &a = m.p1.identifiant;
    const QString &b = m.p2.identifiant;
    if (isNoneIdentifiant(a) && isNoneIdentifiant(b))
        return {RAQUETTE_TABLEAU_MATCH_PARTICIPANT_NONE, RAQUETTE_TABLEAU_MATCH_PARTICIPANT_NONE};
    // The other side advances without a score, even if it is not known yet: the winner is then
    // still unknown, but the loser is already settled as a bye.
    if (isNoneIdentifiant(a))
        return {b, RAQUETTE_TABLEAU_MATCH_PARTICIPANT_NONE};
    if (isNoneIdentifiant(b))
        return {a, RAQUETTE_TABLEAU_MATCH_PARTICIPANT_NONE};
    if (isAucunIdentifiant(a) || isAucunIdentifiant(b))
        return {EMPTY_VALUE, EMPTY_VALUE};
    // An identifier that is not among the entrants of the journee leaves the match undecided
    // instead of stopping the computation.
    const TInscription *ia = journee.getInscription(a);
    const TInscription *ib = journee.getInscription(b);
    if (!ia || !ib)
        return {EMPTY_VALUE, EMPTY_VALUE};
    // A score is stored with the entrant under the match number, each side holding its own half,
    // so both halves are needed to name a winner.
    const recInscriptionRaquetteMatch ma = TInscriptionsExpertRaquettes::getTableauMatch(ia->data, m.numero);
    const recInscriptionRaquetteMatch mb = TInscriptionsExpertRaquettes::getTableauMatch(ib->data, m.numero);
    // a match counts for the pair that played it: each side holds it, on its side; a score a side holds
    // against somebody else (before an earlier result was corrected) decides nothing
    if (!isTableauMatchDuCote(ma, m.numero, 1) || !isTableauMatchDuCote(mb, m.numero, 2))
        return {EMPTY_VALUE, EMPTY_VALUE};
    // The rule decides from the two halves; any answer other than 1 or 2 means there is no winner
    // yet, and the following matches stay unknown.
    switch (vainqueurMatch(ma.sets, mb.sets, regle)) {
    case 1:
        return {a, b};
    case 2:
        return {b, a};
    default:
        return {EMPTY_VALUE, EMPTY_VALUE};
    }
}

} // namespace

// Resolves two matches at once: the fields ending in 1 come from m1, those ending in 2 from m2.
// Without a journee no score can be read and the result stays as constructed. The winning rule is
// the member regle, so it must be in place before levels are filled or places read.
recRaquetteTableauMatchResultat TRgRaquetteTableau_Base::getResultats(const recRaquetteTableauMatch &m1,
                                                                      const recRaquetteTableauMatch &m2,
                                                                      const TInscriptionsExpertJournee *iJournee) const
{
    recRaquetteTableauMatchResultat r;
    if (!iJournee)
        return r;
    std::tie(r.vainqueurs.identifiant1, r.perdants.identifiant1) = checkMatch(m1, *iJournee, regle);
    // The same match passed twice is evaluated once and its result copied into both halves.
    // addPlaces depends on this for groups of one match.
    if (m1.numero == m2.numero) {
        r.vainqueurs.identifiant2 = r.vainqueurs.identifiant1;
        r.perdants.identifiant2 = r.perdants.identifiant1;
    } else {
        std::tie(r.vainqueurs.identifiant2, r.perdants.identifiant2) = checkMatch(m2, *iJournee, regle);
    }
    return r;
}

// Fills the two sides of one match from the matches that feed it, which must be up to date
// already. For "10 P5/G8" in the 8-place double draw, side 1 gets the loser of 5 and side 2 the
// winner of 8.
void TRgRaquetteTableau_Base::propagate(const recTableauCablage &c, const TInscriptionsExpertJournee *iJournee)
{
    // The member is overwritten at each call, so after a level is filled it holds the results used
    // for that level's last match only.
    current_resultats = getResultats(FMatchs.at(size_t(c.s1.numero)), FMatchs.at(size_t(c.s2.numero)), iJournee);
    recRaquetteTableauMatch &m = FMatchs.at(size_t(c.numero));
    m.numero = c.numero;
    m.niveau = c.niveau;
    m.description = QLatin1Char(c.s1.type) + QString::number(c.s1.numero) + QLatin1Char('/') + QLatin1Char(c.s2.type) +
                    QString::number(c.s2.numero);
    const auto &r = current_resultats;
    // Anything other than G is taken as a loser. A J source must therefore never come here: its
    // number would be read as a match number.
    m.p1.identifiant = c.s1.type == 'G' ? r.vainqueurs.identifiant1 : r.perdants.identifiant1;
    m.p2.identifiant = c.s2.type == 'G' ? r.vainqueurs.identifiant2 : r.perdants.identifiant2;
}

// Recomputes one level from those before it and does not refresh them; after a score changes in an
// early round, the levels in between must be filled first, in table order.
void TRgRaquetteTableau_Base::fillNext(int nNiveau, const TInscriptionsExpertJournee *iJournee)
{
    const TTableauDefinition::Niveau *n = FDefinition.niveau(nNiveau);
    // The entry level comes from fill, not from results, so it is left untouched, as is a level
    // the draw does not have.
    if (!n || n == &FDefinition.niveaux.first())
        return;
    for (int numero : n->matchs)
        propagate(FDefinition.matchs.at(numero), iJournee);
}

QString TRgRaquetteTableau_Base::getNiveauxToStr(int nNiveau) const
{
    const TTableauDefinition::Niveau *n = FDefinition.niveau(nNiveau);
    return n ? n->titre : QString();
}

int TRgRaquetteTableau_Base::getNbMatchs(int nNiveau) const
{
    const TTableauDefinition::Niveau *n = FDefinition.niveau(nNiveau);
    return n ? int(n->matchs.size()) : 0;
}

// nNumero is the rank within the level, counted from 1, not the match number: in the direct draw
// of 8, level 3 with nNumero 2 gives match 6. A value below 1 gives the first match. An unknown
// level returns a default match.
recRaquetteTableauMatch TRgRaquetteTableau_Base::getMatch(int nNiveau, int nNumero,
                                                          const TInscriptionsExpertJournee *iJournee)
{
    const TTableauDefinition::Niveau *n = FDefinition.niveau(nNiveau);
    if (!n)
        return {};
    // Only the requested level is refreshed, so the result is as recent as the levels that feed
    // it.
    fillNext(nNiveau, iJournee);
    // a number past the level gives its last match
    return FMatchs.at(size_t(n->matchs.at(std::clamp(nNumero, 1, int(n->matchs.size())) - 1)));
}

recAcceptNiveau TRgRaquetteTableau_Base::acceptNiveau(int nNiveau) const
{
    return {getNbMatchs(nNiveau) > 0, getNiveauxToStr(nNiveau)};
}

QString TRgRaquetteTableau_Base::getTableauName() const
{
    return FDefinition.nom;
}

int TRgRaquetteTableau_Base::getNombreParticipants() const
{
    return FDefinition.participants;
}

int TRgRaquetteTableau_Base::getNbMatchsTotal() const
{
    return FDefinition.total();
}

// Finds where a list position enters the draw. In the direct draw of 8, position 6 is side 2 of
// match 3. A position outside the draw returns the default record.
recPreTourMatchTableau TRgRaquetteTableau_Base::getPreTourMatchTableau(int nJoueur) const
{
    for (int numero : FDefinition.niveaux.first().matchs) {
        const recTableauCablage &c = FDefinition.matchs.at(numero);
        if (c.s1.numero == nJoueur)
            return {numero, 1};
        if (c.s2.numero == nJoueur)
            return {numero, 2};
    }
    return {};
}

void TRgRaquetteTableau_Base::completeNiveau(int nCurrentNiveau, const TInscriptionsExpertJournee *iJournee)
{
    // EMPTY_INT_ID stands for the whole draw; with a specific level the call does nothing. The
    // loop follows the table order, which is what lets results travel from the entry level to the
    // last match in one pass.
    if (nCurrentNiveau != EMPTY_INT_ID)
        return;
    // every level, the 64-place draw's extra levels too: the places they give are read by the ranking
    for (const TTableauDefinition::Niveau &n : FDefinition.niveaux)
        fillNext(n.niveau, iJournee);
}

bool TRgRaquetteTableau_Base::canCalculateClassement_tableau(const TInscriptionsExpertJournee *iJournee)
{
    // a draw of nobody ranks nobody: before its positions are computed, or once they were cleared
    bool place = false;
    for (int n : FDefinition.niveaux.first().matchs)
        for (const recRaquetteTableauMatchParticipantData *cote :
             {&FMatchs.at(size_t(n)).p1, &FMatchs.at(size_t(n)).p2})
            place = place || (!isAucunIdentifiant(cote->identifiant) && !isNoneIdentifiant(cote->identifiant));
    // The levels are recomputed only when a real entrant was found, since matchsRestants refills
    // the draw as a side effect.
    return place && matchsRestants(iJournee).isEmpty();
}

// Lists the matches still without a winner, by ascending match number. With 3 entrants in the
// direct draw of 4, match 1 is a bye, so its loser is a bye and match 3 drops out as well; only 2
// and 4 can remain.
QVector<int> TRgRaquetteTableau_Base::matchsRestants(const TInscriptionsExpertJournee *iJournee)
{
    completeNiveau(EMPTY_INT_ID, iJournee);
    QVector<int> restants;
    for (int n = 1; n <= FDefinition.total(); ++n) {
        const recRaquetteTableauMatch &m = FMatchs.at(size_t(n));
        // a bye is no match to play: its side goes on once it is known
        if (isNoneIdentifiant(m.p1.identifiant) || isNoneIdentifiant(m.p2.identifiant))
            continue;
        // The test is on the winner, not on the sides: a match that is still waiting for its
        // participants counts as remaining too.
        if (isAucunIdentifiant(getVainqueur(m, iJournee)))
            restants << n;
    }
    return restants;
}

// The nom callback is called only for a real identifier. Otherwise the text says where the side
// comes from: in the direct draw of 8, side 2 of match 11 reads "vainqueur du M6" until match 6 is
// decided. A bye gets the same wiring text.
QString TRgRaquetteTableau_Base::coteTexte(int nNumero, int nCote,
                                           const std::function<QString(const QString &)> &nom) const
{
    const recRaquetteTableauMatch &m = FMatchs.at(size_t(nNumero));
    const QString &id = nCote == 1 ? m.p1.identifiant : m.p2.identifiant;
    if (!isAucunIdentifiant(id) && !isNoneIdentifiant(id))
        return nom(id);
    const recTableauCablage &c = FDefinition.matchs.at(size_t(nNumero));
    const recTableauSource &s = nCote == 1 ? c.s1 : c.s2;
    switch (s.type) {
    case 'G':
        return QStringLiteral("vainqueur du M%1").arg(s.numero);
    case 'P':
        return QStringLiteral("perdant du M%1").arg(s.numero);
    default:
        return QStringLiteral("position %1 du tableau").arg(s.numero);
    }
}

// Walks the groups in order, giving the winner and then the loser of each match the next place. In
// the direct draw of 8, "11,12 10,9" gives 1 and 2 from match 11, 3 and 4 from 12, 5 and 6 from
// 10, 7 and 8 from 9.
void TRgRaquetteTableau_Base::addPlaces(const TInscriptionsExpertRaquettes &tree,
                                        const TInscriptionsExpertJournee &journee)
{
    int place = 0;
    for (const QVector<int> &groupe : FDefinition.places) {
        const recRaquetteTableauMatch &a = FMatchs.at(size_t(groupe.first()));
        const recRaquetteTableauMatch &b = FMatchs.at(size_t(groupe.last()));
        const recRaquetteTableauMatchResultat r = getResultats(a, b, &journee);
        // The place advances even when addClassementFinal refuses the identifier, for instance a
        // bye, so the places after it do not shift.
        addClassementFinal_Tableau(tree, journee, ++place, r.vainqueurs.identifiant1);
        addClassementFinal_Tableau(tree, journee, ++place, r.perdants.identifiant1);
        // In a group of one match the second half repeats the first. Without this stop it would
        // use up two more places, and match 13 of the 8-place double draw would give 5th and 6th
        // instead of 3rd and 4th.
        if (groupe.size() < 2)
            continue;
        addClassementFinal_Tableau(tree, journee, ++place, r.vainqueurs.identifiant2);
        addClassementFinal_Tableau(tree, journee, ++place, r.perdants.identifiant2);
    }
}

void TRgRaquetteTableau_Base::calculateClassement_tableau(const TInscriptionsExpertRaquettes &tree,
                                                          const TInscriptionsExpertJournee &journee, QStringList &)
{
    addPlaces(tree, journee);
}

void TRgRaquetteTableau_Base::calculateClassement(const TInscriptionsExpertRaquettes &tree,
                                                  const TInscriptionsExpertJournee &journee, QStringList &feedbacks)
{
    // The caller's list is emptied first. If matches remain to be decided, it comes back with the
    // heading line alone and nothing is added to the ranking.
    feedbacks.clear();
    feedbacks << QStringLiteral("calculateClassement : ") + getTableauName();
    // the ranking reads the results stored now, through every level
    completeNiveau(EMPTY_INT_ID, &journee);
    if (!canCalculateClassement_tableau(&journee))
        return;
    // The order of the three passes matters because addClassementFinal keeps the first entry of an
    // entrant: a place won in the draw takes precedence over a pre_tour rank, and that over a pool
    // rank.
    calculateClassement_tableau(tree, journee, feedbacks);
    for (TInscription *i : journee.inscriptions)
        if (raquettesOf(i->data).pre_tour.indice > 0)
            addClassementFinal(tree, journee, RAQUETTE_CLASSEMENT_ORIGINE_PRE_TOUR,
                               raquettesOf(i->data).pre_tour.indice, i->data.eleve.numec_eleve);
    // This pass offers everybody, including those already ranked, who are simply refused. It
    // catches entrants who never reached the draw or left it without a place.
    for (TInscription *i : journee.inscriptions)
        addClassementFinal(tree, journee, RAQUETTE_CLASSEMENT_ORIGINE_POULE,
                           raquettesOf(i->data).tableau.indice.calcule, i->data.eleve.numec_eleve);
    int place = 0;
    // The final rank is the position in key order, not the order of insertion. Ranks start at 1,
    // while the number shown in the feedback line starts at 0.
    for (const auto &[key, c] : classement_final.classement) {
        c->classement = ++place;
        feedbacks << QString::number(place - 1) + QStringLiteral(" : ") + key;
    }
}

void TRgRaquetteTableau_Base::addClassementFinal_Tableau(const TInscriptionsExpertRaquettes &tree,
                                                         const TInscriptionsExpertJournee &journee, int nClassement,
                                                         const QString &sIdentifiant)
{
    addClassementFinal(tree, journee, RAQUETTE_CLASSEMENT_ORIGINE_TABLEAU, nClassement, sIdentifiant);
}

namespace {

// Keys are compared as text, so numbers need a fixed width: unpadded, 10 would sort before 2.
QString nombre3(int n)
{
    return leadPrefixeIntChar(n, 3);
}

// A zero means no value was set; 999 makes it sort after the set values instead of before them.
int ou999(int n)
{
    return n == 0 ? 999 : n;
}

} // namespace

// Builds the sort key, most significant field first: origin, consolante, rank, priority,
// identifier. For a draw place, consolante and priority are fixed at 999 so that the rank alone
// decides; for the other origins consolante outweighs the rank. The identifier at the end
// separates equal entries, which would otherwise collide in the map.
QString TRgRaquetteTableau_Base::classementKey(int nOrigine, int nConsolante, int nRang, int nPriorite,
                                               const QString &sIdentifiant)
{
    const bool tableau = nOrigine == RAQUETTE_CLASSEMENT_ORIGINE_TABLEAU;
    return QLatin1Char('O') + nombre3(nOrigine) + QLatin1Char('C') + nombre3(tableau ? 999 : ou999(nConsolante)) +
           QLatin1Char('R') + nombre3(ou999(nRang)) + QLatin1Char('P') + nombre3(tableau ? 999 : ou999(nPriorite)) +
           QLatin1Char('I') + sIdentifiant;
}

// Adds an entrant once at most. Byes, unknown sides and identifiers missing from the journee are
// dropped silently, so callers can pass the outcome of a match without checking it.
void TRgRaquetteTableau_Base::addClassementFinal(const TInscriptionsExpertRaquettes &tree,
                                                 const TInscriptionsExpertJournee &journee, int nOrigine, int nRang,
                                                 const QString &sIdentifiant)
{
    if (classement_final.identifiants.contains(sIdentifiant))
        return;
    TInscription *i = isCorrectIdentifiant(sIdentifiant) ? journee.getInscription(sIdentifiant) : nullptr;
    if (!i)
        return;
    const bool equipe = tree.isChampionnatEquipe();
    // In a team championship the first member to arrive represents the team, and later members are
    // refused. As draw places are added in ascending order, the best placed member is the one
    // kept.
    if (equipe && classement_final.equipes.contains(i->data.equipe.id))
        return;
    auto c = std::make_unique<TRgRaquetteTableauClassement>();
    c->valeurs.origine = nOrigine;
    c->valeurs.rang = nRang;
    c->valeurs.priorite = raquettesOf(i->data).poule.classement.priorite;
    c->valeurs.consolante = raquettesOf(i->data).consolante;
    // The entry only points to the inscription, so the ranking must not be used after that
    // inscription is gone.
    c->inscription = i;
    // The key is computed from the values before the entry is moved into the map, as c is empty
    // afterwards.
    const QString key = classementKey(nOrigine, c->valeurs.consolante, nRang, c->valeurs.priorite, sIdentifiant);
    classement_final.classement.emplace(key, std::move(c));
    classement_final.identifiants.insert(sIdentifiant);
    if (equipe)
        classement_final.equipes.insert(i->data.equipe.id);
}

// ---------------------------------------------------------------- the nine draws

TRgRaquetteTableauDirect_4p::TRgRaquetteTableauDirect_4p() : TRgRaquetteTableau_Base(definitionDe(kDirect4)) {}
// Each constructor only ties a class to its table. A new size needs a table, a class and a case in
// createTableau.
TRgRaquetteTableauDirect_8p::TRgRaquetteTableauDirect_8p() : TRgRaquetteTableauDirect_Base(definitionDe(kDirect8)) {}
TRgRaquetteTableauDirect_16p::TRgRaquetteTableauDirect_16p() : TRgRaquetteTableauDirect_Base(definitionDe(kDirect16)) {}
TRgRaquetteTableauDirect_32p::TRgRaquetteTableauDirect_32p() : TRgRaquetteTableauDirect_Base(definitionDe(kDirect32)) {}
TRgRaquetteTableauDirect_64p::TRgRaquetteTableauDirect_64p() : TRgRaquetteTableauDirect_Base(definitionDe(kDirect64)) {}
TRgRaquetteTableauDouble_4p::TRgRaquetteTableauDouble_4p() : TRgRaquetteTableauDouble_Base(definitionDe(kDouble4)) {}
TRgRaquetteTableauDouble_8p::TRgRaquetteTableauDouble_8p() : TRgRaquetteTableauDouble_Base(definitionDe(kDouble8)) {}
TRgRaquetteTableauDouble_16p::TRgRaquetteTableauDouble_16p() : TRgRaquetteTableauDouble_Base(definitionDe(kDouble16)) {}
TRgRaquetteTableauDouble_32p::TRgRaquetteTableauDouble_32p() : TRgRaquetteTableauDouble_Base(definitionDe(kDouble32)) {}

// Reports the first two places in the feedback before ranking as the other draws do. The final is
// passed twice because only one match is wanted, and a side that is a bye or unknown is shown as
// blank.
void TRgRaquetteTableauDouble_8p::calculateClassement_tableau(const TInscriptionsExpertRaquettes &tree,
                                                              const TInscriptionsExpertJournee &journee,
                                                              QStringList &feedbacks)
{
    const recRaquetteTableauMatch &finale = match(definition().finale);
    const recRaquetteTableauMatchResultat r = getResultats(finale, finale, &journee);
    const auto texte = [](const QString &s) { return isCorrectIdentifiant(s) ? s : QString(); };
    feedbacks << QStringLiteral("1 : ") + texte(r.vainqueurs.identifiant1);
    feedbacks << QStringLiteral("2 : ") + texte(r.perdants.identifiant1);
    addPlaces(tree, journee);
}

// ---------------------------------------------------------------- by mode and size

bool isModeTableauDirect(int nMode)
{
    return nMode == EPREUVE_PARAM_RAQUETTE_MODE_POULE_ET_ELIMINATOIRE_DIRECT ||
           nMode == EPREUVE_PARAM_RAQUETTE_MODE_ELIMINATOIRE_DIRECT;
}

namespace {

// Two separate returns are needed: a conditional expression cannot mix unique_ptr<D> and
// unique_ptr<E>, which have no common type.
template <class D, class E> std::unique_ptr<TRgRaquetteTableau_Base> tableau(bool bDirect)
{
    if (bDirect)
        return std::make_unique<D>();
    return std::make_unique<E>();
}

} // namespace

// Returns null for the pools-only mode, for an unknown size, and for 64 places in double
// elimination, so callers must test the result.
std::unique_ptr<TRgRaquetteTableau_Base> createTableau(int nMode, int nTypeTableau)
{
    if (nMode == EPREUVE_PARAM_RAQUETTE_MODE_POULE_UNIQUEMENT)
        return {};
    const bool direct = isModeTableauDirect(nMode);
    switch (nTypeTableau) {
    case EPREUVE_PARAM_RAQUETTE_TABLEAU_32_PARTICIPANTS:
        return tableau<TRgRaquetteTableauDirect_32p, TRgRaquetteTableauDouble_32p>(direct);
    case EPREUVE_PARAM_RAQUETTE_TABLEAU_16_PARTICIPANTS:
        return tableau<TRgRaquetteTableauDirect_16p, TRgRaquetteTableauDouble_16p>(direct);
    case EPREUVE_PARAM_RAQUETTE_TABLEAU_8_PARTICIPANTS:
        return tableau<TRgRaquetteTableauDirect_8p, TRgRaquetteTableauDouble_8p>(direct);
    case EPREUVE_PARAM_RAQUETTE_TABLEAU_4_PARTICIPANTS:
        return tableau<TRgRaquetteTableauDirect_4p, TRgRaquetteTableauDouble_4p>(direct);
    case EPREUVE_PARAM_RAQUETTE_TABLEAU_64_PARTICIPANTS:
        // no double-elimination draw of 64
        return direct ? std::make_unique<TRgRaquetteTableauDirect_64p>() : nullptr;
    default:
        return {};
    }
}

// Gives the draw slot that a preliminary match between two ranks plays for.
recPreTourMatchTableau getPreTourMatchTableau(int nMode, int nTypeTableau, int nClassementJoueur1,
                                              int nClassementJoueur2)
{
    if (nTypeTableau == EPREUVE_PARAM_RAQUETTE_TABLEAU_64_PARTICIPANTS)
        return {};
    // The mode is reduced to one of the two pure elimination modes first, so the pools-only mode,
    // for which createTableau returns null, is given the double-elimination wiring here.
    const std::unique_ptr<TRgRaquetteTableau_Base> t =
        createTableau(isModeTableauDirect(nMode) ? EPREUVE_PARAM_RAQUETTE_MODE_ELIMINATOIRE_DIRECT
                                                 : EPREUVE_PARAM_RAQUETTE_MODE_DOUBLE_ELIMINATION,
                      nTypeTableau);
    // The slot is that of the better rank, the smaller number. For ranks 8 and 9 before a direct
    // draw of 8, only 8 exists in the draw and leads to match 1, side 2.
    return t ? t->getPreTourMatchTableau(std::min(nClassementJoueur1, nClassementJoueur2)) : recPreTourMatchTableau{};
}

// Needs the draw only for its number of matches, so no participants are filled in. When there is
// no draw for the mode and size, EMPTY_INT_ID is passed as the count.
bool isCompletelyFilled(int nMode, int nTypeTableau, int nCompetition, int nEpreuve, int nJournee)
{
    const std::unique_ptr<TRgRaquetteTableau_Base> t =
        createTableau(isModeTableauDirect(nMode) ? EPREUVE_PARAM_RAQUETTE_MODE_ELIMINATOIRE_DIRECT
                                                 : EPREUVE_PARAM_RAQUETTE_MODE_DOUBLE_ELIMINATION,
                      nTypeTableau);
    return TRgRaquetteTableau_Base::isCompletelyFill(nCompetition, nEpreuve, nJournee,
                                                     t ? t->getNbMatchsTotal() : EMPTY_INT_ID);
}

// Compares the number of stored scores with the size of the draw, without looking at who won or
// which matches they belong to.
bool TRgRaquetteTableau_Base::isCompletelyFill(int nCompetition, int nEpreuve, int nJournee, int nbMatchs)
{
    if (nbMatchs <= 0)
        return false;
    const bool equipe = isChampionnatRaquetteEquipe(igCurrentChampionnat);
    int saisis = 0;
    for (const QString &texte : getTableauMatchsStockes(nCompetition, nEpreuve, nJournee)) {
        recInscriptionRaquetteMatch m;
        raquette_initRaquettesNumeroEtPointsParSets(m, 0, texte, equipe);
        // A set counts as entered when it has points or a positive etat, so a result recorded by
        // status alone is included.
        const auto entre = [](const recInscriptionRaquetteMatchSetsData &s) {
            return !(s.points == EMPTY_INT_ID && s.etat <= 0);
        };
        // One entered set among the first two is enough to count the record.
        if (entre(m.sets.s1) || entre(m.sets.s2))
            ++saisis;
    }
    // Each match is stored once per side, hence the halving: the 12 matches of the direct draw of
    // 8 need 24 entered records.
    return nbMatchs == saisis / 2;
}

// ---------------------------------------------------------------- crossing and level codes

QString TRgRaquetteTableau_Base::generateRepartitionTableauList(int nbPoules, int nbSorties)
{
    // Lists "exit rank,pool" pairs, rank by rank, with the pools reversed on even ranks. For 4
    // pools and 2 exits: 1,1;1,2;1,3;1,4;2,3;2,4;2,1;2,2.
    QStringList paires;
    for (int c = 1; c <= nbSorties; ++c) {
        const auto paire = [&](int p) { paires << QString::number(c) + QLatin1Char(',') + QString::number(p); };
        if (c % 2 == 1) {
            for (int p = 1; p <= nbPoules; ++p)
                paire(p);
        } else {
            for (int p = nbPoules; p >= 1; --p)
                paire(nbPoules % 2 == 0 ? (p % 2 == 0 ? p - 1 : p + 1) : p);
        }
    }
    return paires.join(QLatin1Char(';'));
}

// The three named levels get letter codes; any other level is written as N followed by its number.
QString TRgRaquetteTableau_Base::NiveauToStr(int nNiveau)
{
    switch (nNiveau) {
    case RAQUETTE_TABLEAU_NIVEAU_Na:
        return QStringLiteral("Na");
    case RAQUETTE_TABLEAU_NIVEAU_Nb:
        return QStringLiteral("Nb");
    case RAQUETTE_TABLEAU_NIVEAU_Nc:
        return QStringLiteral("Nc");
    default:
        return QLatin1Char('N') + QString::number(nNiveau);
    }
}
