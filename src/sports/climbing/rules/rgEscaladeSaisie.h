#pragma once
// What is typed in a climber's cell of the performance grid, how the cell
// reads, and the saving of the climbers' performance texts.

#include "model/uSaisieMarque.h"
#include "sports/climbing/rules/uEscaladeJournees.h"

#include <QString>

#include <array>
#include <optional>
#include <vector>

class TInscription;
struct recEscaladePerformances;

constexpr int ESCALADE_AUCUNE_VALEUR = -9999;
// The largest values typed: a route's score and a boulder's count of attempts.
constexpr int ESCALADE_VOIE_MAX = 99999;
constexpr int ESCALADE_ESSAIS_MAX = 999;
// The longest speed time typed, in the time coding: 16' 39" 98, one hundredth
// below the ranks' no-time mark.
constexpr int ESCALADE_VITESSE_MAX = 163998;

// One row of the grid: a boulder or route (1 to 5) or a speed run (1, 2),
// the values of each climber (section 1, section 2, top; a route or run in
// the first). -9999 for none.
struct recEscaladeSaisieLigne {
    enumModeCordee mode = mcp_Bloc;
    int index = 0;
    std::array<int, 3> g1{ESCALADE_AUCUNE_VALEUR, ESCALADE_AUCUNE_VALEUR, ESCALADE_AUCUNE_VALEUR};
    std::array<int, 3> g2{ESCALADE_AUCUNE_VALEUR, ESCALADE_AUCUNE_VALEUR, ESCALADE_AUCUNE_VALEUR};
};

// The typed text read as the row's values: " ; , . : -" separate the counts of
// a boulder; three digits alone are its three counts, two the sections, one
// the first section. A route's score and a speed time go through the shared
// reading of marks (escaladeSaisieMarque): a time in the time coding (1234) or
// written (12"34, 12.34, 12,34, 1'02"34), a colon before the hundredths as the
// sport writes speed times (12:34 is 12"34). A part left empty is -9999.
// Nothing (the cell kept, with sError in French) for letters, a negative
// number, a time that does not read as one or a value beyond the field's largest.
std::optional<std::array<int, 3>> parseEscaladeSaisie(enumModeCordee mode, const QString &sTexte,
                                                      QString *sError = nullptr);
// What a cell of a row of that kind is typed in: a route's score, a speed
// time, a boulder's count of attempts (each of its three).
TSaisieMarque escaladeSaisieMarque(enumModeCordee mode);
// The hint of a row of that kind: "Voie : ...", "Vitesse : ...", "Bloc : ...".
QString escaladeSaisieIndication(enumModeCordee mode);
// The text put in the editor: the three counts joined by "/", a missing one
// empty; a speed time as written (9"13).
QString escaladeSaisieEditText(enumModeCordee mode, const std::array<int, 3> &valeurs);
// The cell's text ("Aucune" when nothing is entered); speed as a time.
QString escaladeSaisieCellText(enumModeCordee mode, const std::array<int, 3> &valeurs);
bool escaladeSaisieHasValue(enumModeCordee mode, const std::array<int, 3> &valeurs);

// The row's values read again from the climbers' entries (-9999 without one).
void escaladeSaisieLire(recEscaladeSaisieLigne &ligne, const recEscaladePerformances *g1,
                        const recEscaladePerformances *g2);
// The rows of an event: routes, speed runs, then boulders, as it has them,
// each filled from the climbers' entries when given.
std::vector<recEscaladeSaisieLigne> escaladeSaisieLignes(bool bDifficulte, int nVoies, bool bVitesse, int nBlocs,
                                                         const recEscaladePerformances *g1,
                                                         const recEscaladePerformances *g2);

// Both climbers' texts (result 130) written in one transaction with the rows' values, over what each entry holds:
// its other values (a boulder or route the event does not count included) are kept, and a text that comes out as it
// was is not written. The entries take what was stored only once it is committed. False, nothing changed, when the
// write was refused (its message shown).
bool saveEscaladeSaisie(const std::vector<recEscaladeSaisieLigne> &lignes, TInscription *g1, TInscription *g2);
// One climber's value of a row (nGrimpeur 1 or 2, the row's g1 or g2), as typed in its cell: written alone.
bool saveEscaladeValeur(const recEscaladeSaisieLigne &ligne, int nGrimpeur, TInscription *inscription);

// "G1 : S1 : 30, S2 : 50, TOP : 0 => 50", then "\r\n" and the same for G2: a
// boulder row's points per climber.
QString escaladeSaisiePointsText(const recEscaladeSaisieLigne &ligne);
