#pragma once
// Plain swimming results for the press (no Criterium, Promotionnel or Elite
// rules): per competition, event and day the ranking of the last round swum
// (finals A and B where they exist, the heats
// otherwise), individuals and relays. Built from the entries in memory;
// nothing is written.

#include "core/uSortedStringList.h"

#include <QString>

#include <memory>
#include <vector>

class TInscription;
class TInscriptions;
class TPresse;
struct rInscriptionSerie;

class TRgNatationResultatsCompetitionRelais {
public:
    struct {
        int id = 0;
        QString nom;
        int place = 0;
        int priorite = 0;
        int performance = 0;
        struct {
            int id = 0;
            QString libelle;
        } competition, epreuve;
        struct {
            QString nom, ville;
        } association;
    } relais;
    std::vector<const TInscription *> membres; // in the order met, not owned
};

// An item of a round: the entry of an individual competition or the relay of a relay competition.
struct TRgNatationResultatsItem {
    const TInscription *inscription = nullptr;
    TRgNatationResultatsCompetitionRelais *relais = nullptr;
};

class TRgNatationResultatsCompetition {
public:
    struct {
        int id = -9999;
        QString libelle;
        bool is_relais = false;
    } competition;
    struct {
        int id = 0;
        QString libelle;
    } epreuve;
    struct {
        int numero = 0;
    } journee;
    struct {
        TSortedStringList<TRgNatationResultatsItem> serie, finale_A, finale_B;
    } tour;

    // The relay of the entry in that list, created under its ranking key when missing.
    TRgNatationResultatsCompetitionRelais *getCompetitionRelais(const TInscription &inscription,
                                                                TSortedStringList<TRgNatationResultatsItem> &list,
                                                                const rInscriptionSerie &valeurs);

private:
    std::vector<std::unique_ptr<TRgNatationResultatsCompetitionRelais>> FRelais;
};

class TRgNatationResultats {
public:
    std::vector<std::unique_ptr<TRgNatationResultatsCompetition>> competitions; // in the order first met

    void calculateResultats(const TInscriptions &inscriptions);
    void preparePrintPresse(TPresse &presse) const;
    TRgNatationResultatsCompetition *getCompetition(const TInscription &inscription);

    // "0" without a state ("1" with one), the place and the priority on 4
    // digits, then the tie-break (the entry or relay id) so that items tied
    // on everything are all kept.
    static QString rankingKey(const rInscriptionSerie &valeurs, int nTieBreak);
};
