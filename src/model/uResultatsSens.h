#pragma once
// What a number stored under a result code stands for, as the entry grids
// write it: a mark within its event's range, a place from 1, a state the
// sport's grids set. A value that arrives from a file (the satellite results
// file) is checked against it as strictly as a typed one. Each sport registers
// its codes with its kind tables; a code without one is checked by its form
// alone (core's resultatValeurRefus).

#include "core/uChampionnatSports.h"
#include "model/uSaisieMarque.h"

#include <QString>

#include <functional>
#include <vector>

struct rInscription;
struct TCodesTour;

enum eResultatSens { rs_Performance, rs_Place, rs_Etat };

struct TResultatSens {
    int premier = 0;
    int dernier = 0;
    eResultatSens sens = rs_Performance;
    std::vector<int> etats; // rs_Etat: the states the sport's grids set (0, no state, always)
    // rs_Performance: the mark's range for the entry; empty: the kind's (saisieMarque)
    std::function<TSaisieMarque(eChampionnatSports, const rInscription &)> marque;
};

// Registers these codes, replacing what was registered for any of them.
void registerResultatSens(const std::vector<TResultatSens> &sens);
// The meaning of the codes of the rounds 1 to 3 of a kind's reading (ISportLecture::codesTour): its
// marks (the reference and second attempt's too), its places and its states.
std::vector<TResultatSens> resultatSensTours(const std::function<TCodesTour(int nTour)> &codesTour,
                                             const std::vector<int> &etats);
// nullptr when nothing is registered for the code (a day's code reads as its first day's).
const TResultatSens *resultatSens(int nCode);

// The largest place a file may bring: far above any event's entries.
constexpr int RESULTAT_PLACE_MAX = 99999;

// Why the value stored under that code for that entry is not one its grid would write ("n'est pas
// une place : ..."); empty when it is, or when the code has no registered meaning. No value (empty, 0
// or -9999, as the grids clear a cell) is always taken.
QString resultatSensRefus(eChampionnatSports kind, const rInscription &r, int nCode, const QString &sValeur);
// The value stored under that code for that entry as its grid writes it: a mark as its cell shows it
// (42"00), a place as "place 3", a state by its name; as stored when the code has no registered meaning
// or the value is none its grid writes.
QString resultatSensTexte(eChampionnatSports kind, const rInscription &r, int nCode, const QString &sValeur);
