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

// What the grids call the value of a code ("performance", "état", "série"...), and its round (1 heats, 2 final,
// 3 semi-final or final B; 0 for none).
struct TResultatNom {
    int code = 0;
    int tour = 0;
    QString nom;
};
// Registers these names, replacing what was registered for any of their codes.
void registerResultatNoms(const std::vector<TResultatNom> &noms);
// The names of every code of the rounds 1 to 3 of a kind's reading, as its grids name their columns.
std::vector<TResultatNom> resultatNomsTours(const std::function<TCodesTour(int nTour)> &codesTour);
// The code's name and round as registered; else, without round, its meaning's ("performance", "place", "état");
// else an empty name.
TResultatNom resultatNom(int nCode);
// Whether the value stored under that code is none, as a grid leaves a cleared cell: empty, -9999, or 0 for
// a code the grids name, unless 0 is a mark of the kind.
bool resultatSansValeur(eChampionnatSports kind, int nCode, const QString &sValeur);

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
