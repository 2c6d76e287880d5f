#pragma once
// A stored racket match: the side of a match number, how its sets and
// points count and who wins, how many set rows a match has, and the result
// codes each racket stage clears or must find empty.

#include "model/uInscriptionRecord.h"
#include "sports/racket/rules/uRaquettesInscription.h"

struct recRaquettesParametres;

constexpr int RAQUETTE_POULE_MATCH_PARTICIPANT_1 = 1000;
constexpr int RAQUETTE_POULE_MATCH_PARTICIPANT_2 = 2000;

// Result codes, both ends included.
struct recIntervalleResultats {
    int min = 0;
    int max = 0;
};

struct recPouleMatchClassement {
    struct {
        int gagnes = 0;
        int perdus = 0;
    } points;
    struct {
        int gagnes = 0;
        int perdus = 0;
    } sets;
    int etat = 0; // the state that decided the match against this side
    int priorite = 0;
    int classement = 0;
    int victoires = 0;
};

struct recGetPouleMatchPoints {
    recPouleMatchClassement p1;
    recPouleMatchClassement p2;
    int vainqueur = 0; // 1 or 2 once the match is decided
    int decisif = 0;   // the set (from 1) that decided it; 0 while undecided
};

bool isSameMatchNumero(int nMatch1, int nMatch2);
// The same match, or nMatch1 (a stored number) is free.
bool isSameOrEmptyMatchNumero(int nMatch1, int nMatch2);
// Whether a stored draw match is match nMatch as the side nCote (1 upper, 2 lower) holds it: its number
// recorded for that side, or for no side (a match number alone). A match recorded for the other side was
// entered against somebody else and decides nothing between these two.
bool isTableauMatchDuCote(const recInscriptionRaquetteMatch &match, int nMatch, int nCote);

// How a set (a team's meeting) of an event is won.
struct recRaquetteRegleSet {
    bool rencontre = false; // a team meeting: any score with a winner
    bool badminton = false;
    int points = 0;  // the points that win a set, two ahead
    int plafond = 0; // the score that wins however close (0: none)
};
// How a match of an event is won: its sets by the rule above, the match by more than half of its set rows.
// By default (a rule read from no event): any set with a winner, the match by more sets won than lost.
struct recRaquetteRegleMatch {
    recRaquetteRegleSet set{.rencontre = true};
    int sets = 0; // the set rows of a match; 0: more sets won than lost decides
};

// The sets and points of both sides of one match as they count: a set counts once both sides hold a score and
// it has a winner by the rule (raquetteSetGagnant), in order, until one side has won more than half of the set
// rows; a state (A, F, D) ends the match for the other side, what came before no longer counting. A match not
// decided counts nothing: no set, no point, no win (a state of both sides is kept, deciding nothing).
recGetPouleMatchPoints getPouleMatchPoints(const recInscriptionRaquetteMatchSets &a,
                                           const recInscriptionRaquetteMatchSets &b,
                                           const recRaquetteRegleMatch &regle);
// 1 when the side won more sets than it lost: the winner of a decided match.
int recPouleMatchClassement_isVictoire(const recPouleMatchClassement &r);
// The side that wins a match as its two sides' sets stand: 1 or 2; 0 while undecided (no side has won more than
// half of the sets, or both withdrew or were disqualified: nobody goes on until it is corrected).
int vainqueurMatch(const recInscriptionRaquetteMatchSets &a, const recInscriptionRaquetteMatchSets &b,
                   const recRaquetteRegleMatch &regle);
// The current championship's rule for an event of those parameters: the points of a set the event gives (else 21)
// in badminton, nine points past them at most (30-29 for 21); 11 in table tennis, or fewer when the event gives
// fewer; two points ahead.
recRaquetteRegleSet raquetteRegleSet(const recRaquettesParametres &params);
// The rule of an event of those parameters as the match windows show it above their matches: "2 sets gagnants, sets
// de 21 points"; in a team championship "1 rencontre de 75 points".
QString raquetteRegleTexte(const recRaquettesParametres &params);
// Why a match is undecided when every set typed has a winner by the rule: the sets each side won, how many win the
// match, and the event's rule (sRegle, raquetteRegleTexte). Empty when it is decided, when nothing is typed, or when a
// set is typed on one side only or gives no winner (the grid waits for it or refuses it).
QString raquetteMatchSansVainqueur(const recInscriptionRaquetteMatchSets &a, const recInscriptionRaquetteMatchSets &b,
                                   const recRaquetteRegleMatch &regle, const QString &sRegle);
// Why one set typed a to b (the first side's, then the second's) is no set won as the rule counts it; empty when
// it is one, and while a side holds no points yet or a state.
QString raquetteSetRefus(const recInscriptionRaquetteMatchSetsData &a, const recInscriptionRaquetteMatchSetsData &b,
                         const recRaquetteRegleSet &regle);
// The side that wins the set a to b: 1 or 2; 0 when it is no set won (a side without points, a state, a score
// without a winner by the rule).
int raquetteSetGagnant(const recInscriptionRaquetteMatchSetsData &a, const recInscriptionRaquetteMatchSetsData &b,
                       const recRaquetteRegleSet &regle);
// Whether the match is decided (vainqueurMatch gives a side).
bool raquetteMatchDecide(const recInscriptionRaquetteMatch &p1, const recInscriptionRaquetteMatch &p2,
                         const recRaquetteRegleMatch &regle);
// Why a value typed in set nSet (from 1) of a decided match is refused: the match was decided by an earlier set,
// so nSet would be a set more. The message names the winner (sNom1, sNom2: the sides) and the score. Empty when
// the set may be typed: the match undecided, or nSet one of the sets that decided it (a correction).
QString raquetteRefusSetApresDecision(const recInscriptionRaquetteMatchSets &a,
                                      const recInscriptionRaquetteMatchSets &b, int nSet,
                                      const recRaquetteRegleMatch &regle, const QString &sNom1, const QString &sNom2);
// Whether some set of the match holds points or a state.
bool isMatchSaisi(const recInscriptionRaquetteMatch &match);
// The progress of a match once its score is typed: "Terminé" once it is decided (raquetteMatchDecide), never
// before; a match no longer decided goes back to "En cours", or to "Non joué" once nothing is typed; "En cours"
// when a score is typed in a match not played yet, otherwise the progress as it was.
int raquetteAvancementApresSaisie(int nAvancement, const recInscriptionRaquetteMatch &p1,
                                  const recInscriptionRaquetteMatch &p2, const recRaquetteRegleMatch &regle);
// One side's set as the grid and the prints show it: its state in short form, its points, or empty.
QString raquetteSetTexte(const recInscriptionRaquetteMatchSetsData &d);
// A match's progress as the grid shows it.
QString raquetteAvancementToStr(int nAvancement);
// 0, 1, 2, then 0 again; any other value gives 0.
int raquetteIncAvancement(int nAvancement);

// The last racket code: the draw matches 11 to 15 end at 244.
constexpr int RAQUETTES_INTERVALLE_FIN = 244;

recIntervalleResultats cleanIntervalleResultats_PouleDispatch();
recIntervalleResultats cleanIntervalleResultats_PouleInput();
recIntervalleResultats cleanIntervalleResultats_PouleClassement();
recIntervalleResultats cleanIntervalleResultats_PreTourDispatch();
recIntervalleResultats cleanIntervalleResultats_PreTourInput();
recIntervalleResultats cleanIntervalleResultats_TableauDispatch();
recIntervalleResultats cleanIntervalleResultats_TableauInput();
recIntervalleResultats cleanIntervalleResultats_TableauClassement(); // the hand-set places and priorities

// The match slot of an entry that a result code stores (pool, pre-round or
// draw match); nullptr for another code.
recInscriptionRaquetteMatch *raquetteMatchSlot(rInscription &inscription, int nTypeResultat);
// The result code of draw-match slot n (1 to 15): 225 to 234, then 240 to 244.
int raquetteTableauSlotCode(int nSlot);

// What a clearing of that interval takes from a day: each stage it holds values of, in stage order, and how many
// values it holds. bTableau: the day plays a draw (else its codes 220 and 221 are the pools' final places).
struct recRaquettesEffacement {
    QString etape;
    int valeurs = 0;
};
QVector<recRaquettesEffacement> raquettesEffacement(int nCompetition, int nEpreuve, int nJournee,
                                                    const recIntervalleResultats &intervalle, bool bTableau);

// The refusal of an edit that the day's later values forbid: sRefus (what is refused), each later stage
// holding values from code nCodeMin on, and the window whose "Effacer les données..." clears them all (for
// that day only). bTableau: the day plays a draw (else its codes 220 and 221 are the pools' final places).
QString raquettesRefusEdition(const QString &sRefus, int nCompetition, int nEpreuve, int nJournee, int nCodeMin,
                              bool bTableau);
