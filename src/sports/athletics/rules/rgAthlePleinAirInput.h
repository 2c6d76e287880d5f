#pragma once
// The outdoor entry window's rules: the outdoor result codes, editing never
// refused because a later round holds results (those values are dropped
// instead), and the list commands of the window, each written in one
// transaction, the rows and entries changed with the store.

#include "sports/athletics/rules/rgAthlePleinAirListHeaderInput.h"

class TRgAthlePleinAirInput : public TRgAthlePleinAirListHeaderInput {
public:
    void initIdentifiantsResultats() override;
    bool existResultatsFinale() override;
    bool existResultatsDemi() override;
    bool existResultatsProchainTour() override { return false; }

    // The attempt of a command in round 1 of a relay: 1 or 2, 0 when
    // cancelled; 1 without asking elsewhere.
    int choisirEssai() const;

    // "Supprimer séries, couloirs et groupes...": after the attempt choice and
    // the confirmation, the heats, lanes and orders of the rows of the round
    // shown become 0. False when cancelled or refused.
    bool supprimerSeriesCouloirs(const TRows &rows);
    // Round 1 of a two-attempt relay: the second attempt of every relay
    // qualified for the next round is emptied. False when nothing was written.
    bool viderSecondEssaiQualifies(const TRows &rows);
    // Removes the entries without state or performance in either attempt,
    // the focused row's or every row's, after the scope question (round 1
    // only). True when something was removed.
    bool supprimerInscriptionsSansPerformance(const TRows &rows, const rInscriptionInput *focused);
    // A relay's members with their performances and points in each round, one line each.
    QString performancesRelais(const rInscriptionInput &row);
    // The relay check of the row's relay; empty for an individual row.
    QStringList verifierRelais(const rInscriptionInput &row);
};
