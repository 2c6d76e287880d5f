#pragma once
// How a mark typed in an entry grid is read: one reading per kind of value (a
// time, a distance or height, a score in hundredths, points, a whole number),
// which every sport's editor uses. What is typed is read in any form the
// cell's own text takes (38"52, 38.52, 38,52, 3852; 4,26, 4.26, 4m26, 426),
// as people write times (1:05 and 1'05 a minute and 5 s, 1:05.30 with its
// hundredths, 1:05:30 an hour, 5 min and 30 s), or refused with a message
// that says what was typed, why, and what to type: a typo never clears nor
// invents a value. Digits alone are the stored coding (a time HHMMSSCC, a
// distance in centimetres, a score in hundredths); a time's seconds group,
// or minutes group under an hours group, of 60 or more is refused, never
// carried over (37599 is no 4'15"99).
//
// The range of each event is its sport's: registerKindSaisie, from the
// sport's own folder, for the kind's entries (with its step, whether 0 is a
// mark, and any other marks its own cells type); a kind without one reads its
// mark's nature (ISportRules::marque) over the widest range.

#include "core/uChampionnatSports.h"

#include <QString>

#include <functional>
#include <map>
#include <utility>

struct rInscription;

enum eNatureSaisie {
    ns_Nombre,   // a whole number (a count, an order)
    ns_Points,   // a whole number of points
    ns_Note,     // a score in hundredths of a point, written 15.50
    ns_Temps,    // a time
    ns_Distance, // centimetres, written 4,26 (m)
    ns_Hauteur   // read and written as a distance
};

// How a time is stored.
enum eCodageTemps {
    ct_Chrono,           // HHMMSSCC
    ct_MinutesCentiemes, // minutes * 10000 + seconds * 100 + hundredths, the minutes unbounded
    ct_MinutesSecondes   // minutes * 100 + seconds: a time to the second
};

// What the colons of a time written with colons alone separate.
enum eLectureDeuxPoints {
    dp_MinutesSecondes,  // 1:05 a minute and 5 s, 1:05:30 an hour, 5 min and 30 s
    dp_SecondesCentiemes // 9:13 9 s 13, 1:05:20 a minute, 5 s and 20: a sport that writes its times so
};

struct TSaisieMarque {
    eNatureSaisie nature = ns_Nombre;
    eCodageTemps codage = ct_Chrono;
    eLectureDeuxPoints deuxPoints = dp_MinutesSecondes;
    int minimum = 0; // the smallest and largest values, in the stored coding
    int maximum = 999999999;
    // 0 is no mark (times, distances, scores): "0" clears the cell as nothing typed does
    bool zeroVide = false;
    // 0 is a performance like any other (a judged total): no mark is then EMPTY_INT_ID, in the grid and the store
    bool zeroMarque = false;
    int pas = 1;           // the marks' step in the stored coding (50: halves of a point of a score; 10: tenths)
    bool effacable = true; // nothing typed clears the cell
    QString epreuve;       // what the range is of, in the messages ("50m NL", "Longueur")
};

// A time, a distance, a height or a score from its smallest unit up to nMaximum (stored coding).
TSaisieMarque saisieTemps(int nMaximum, const QString &sEpreuve = {}, eCodageTemps codage = ct_Chrono);
TSaisieMarque saisieDistance(int nMaximum, const QString &sEpreuve = {});
TSaisieMarque saisieHauteur(int nMaximum, const QString &sEpreuve = {});
TSaisieMarque saisieNote(int nMaximum, const QString &sEpreuve = {});
TSaisieMarque saisiePoints(int nMinimum, int nMaximum, const QString &sEpreuve = {});
TSaisieMarque saisieNombre(int nMinimum, int nMaximum, const QString &sEpreuve = {});
// A mark of that nature over its widest range: a time under a day, a distance or height under 1000 m, a score or
// points from 0 on.
TSaisieMarque saisieLaPlusLarge(eNatureSaisie nature);

// A time in hundredths of a second in a coding, and back.
int tempsCode(qint64 nCentiemes, eCodageTemps codage = ct_Chrono);
qint64 tempsCentiemes(int nValeur, eCodageTemps codage = ct_Chrono);

// What a typed text gives.
struct TMarqueLue {
    bool refusee = false;
    bool vide = false; // nothing typed (or 0 where 0 is no mark): the value is cleared
    int valeur = 0;    // the value in the stored coding, when neither
    QString message;   // why it is refused and what to type, in French
    QString pourquoi;  // why alone ("n'est pas un nombre entier"), for a message naming a part of a cell
};
TMarqueLue lireSaisieMarque(const TSaisieMarque &saisie, const QString &sTexte);

// The value as the cell writes it, without its spaces and unit: what the
// editor opens with (38"52, 1'05"30, 4,26, 15.50); empty for no value.
QString texteSaisieMarque(const TSaisieMarque &saisie, int nValeur);
// The short hint of the expected form and range ("Temps : 38"52, 38.52 ou 3852 ...").
QString indicationSaisieMarque(const TSaisieMarque &saisie);

// The metres of an event's label: "50m NL" 50, "4x25m 4 nages" 100, "4 x 60 m" 240; 0 without one.
int metresLibelle(const QString &sLibelle);

// What a kind's entries are typed in, registered by its sport with its kinds.
struct TKindSaisie {
    TKindSaisie() = default;
    // a kind whose one mark is its performance's
    TKindSaisie(std::function<TSaisieMarque(const rInscription &)> f) : marque(std::move(f)) {}

    // the performance, the mark the shared grid types
    std::function<TSaisieMarque(const rInscription &)> marque;
    // the kind's other marks, by a name of its own ("difficulte", "juge"), for its own cells and columns
    std::map<QString, std::function<TSaisieMarque(const rInscription &)>> autres;
    int pas = 1;             // the performance's step, when its function gives none
    bool zeroMarque = false; // a performance of 0 is a mark (TSaisieMarque::zeroMarque)
};
void registerKindSaisie(eChampionnatSports kind, const TKindSaisie &saisie);
// The mark typed for the entry's performance in its kind.
TSaisieMarque saisieMarque(eChampionnatSports kind, const rInscription &r);
// One of the kind's other marks, by its name; the neutral whole number when the kind has none of that name.
TSaisieMarque saisieMarque(eChampionnatSports kind, const rInscription &r, const QString &sNom);
// Whether a performance of 0 is a mark of the kind; without one, 0 is no performance.
bool zeroEstUneMarque(eChampionnatSports kind);
// Whether the value is a performance in the kind: above 0, or 0 where 0 is a mark.
bool estUnePerformance(eChampionnatSports kind, int nValeur);
