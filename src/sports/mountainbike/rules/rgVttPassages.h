#pragma once
// Passage orders of mountain-bike riders (per competition, event, day and
// event kind) and teams (per competition, event and day): random,
// alphabetical, balanced or by bib, equal keys sharing an order. One command
// stores every order it sets in one transaction; the entries change only once
// it is committed.

#include "sports/mountainbike/rules/uVttJournees.h"

#include <QStringList>

#include <functional>

class TEpreuvesParametres;
class TInscriptions;

// The modes of the passage-order dialog.
constexpr int VTT_PASSAGE_ALEATOIRE = 0;
constexpr int VTT_PASSAGE_ALPHABETIQUE = 1;
constexpr int VTT_PASSAGE_EQUILIBRE = 2;
constexpr int VTT_PASSAGE_DOSSARD = 3;

// A number from 0 to 9998 for the random mode; the tests give their own.
using TVttTirage = std::function<int()>;

// The results code of a kind's order (157, 163, 173); -9999 for te_None and te_All.
int enumTypeEpreuveToTypeResultatPassage(enumVttIndividuelTypeEpreuve type);

// Competition or day -9999: all of them; the event takes no part (every event
// of a chosen competition). te_All: the kinds the event parameters enable.
// False, after a French message and with nothing changed, when the store refused.
bool vttIndividuel_CalculatePassageOrder(int nCompetitionId, int nEpreuveId, int nJournee, TInscriptions &inscriptions,
                                         enumVttIndividuelTypeEpreuve type, int nMode, TEpreuvesParametres &parametres,
                                         QStringList *feedback, const TVttTirage &tirage = {});
bool vttIndividuel_AnnulerPassageOrder(int nCompetitionId, int nEpreuveId, int nJournee, TInscriptions &inscriptions,
                                       enumVttIndividuelTypeEpreuve type, TEpreuvesParametres &parametres,
                                       QStringList *feedback);
// A team's order is held by its first member met; the others get 0.
bool vttEquipe_CalculatePassageOrder(int nCompetitionId, int nEpreuveId, int nJournee, TInscriptions &inscriptions,
                                     int nMode, const TVttTirage &tirage = {});
bool vttEquipe_AnnulationPassageOrder(int nCompetitionId, int nEpreuveId, int nJournee, TInscriptions &inscriptions);
