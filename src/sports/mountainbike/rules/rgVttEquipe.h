#pragma once
// Team mountain bike: one time per team, reduced by 5 % per girl of the team
// when the event says so, and the teams of a competition and event ranked on
// that reduced time. Also the press rows of both mountain-bike kinds.

#include <QString>
#include <QVector>

class TEpreuvesParametres;
class TInscription;
class TInscriptions;
class TPresse;

// mmsscc as "2 min 15 sec 23 ct"; an empty value gives "" when bEmptyWhenNone, else "Aucune performance".
QString vttEquipe_GetDisplayPerformance(int nValue, bool bEmptyWhenNone);
// mmsscc with its seconds carried; an empty value unchanged.
int vttEquipe_ValidatePerformance(int nValue);

// The time in hundredths less 5 % per girl (never below nothing) when
// bBonifiable, given back as a normalised mmsscc; an empty time unchanged.
int vttEquipe_Bonifie(int nTemps, int nFilles, bool bBonifiable);
// The girls of a team among its members of that competition and event, each student once.
int vttEquipe_NbFilles(const QVector<TInscription *> &membres);
// The team's time reduced for its girls of that competition and event, as the event's parameters say.
int vttEquipe_BonifiePerformance(int nTemps, int nEquipeId, int nCompetitionId, int nEpreuveId,
                                 const TInscriptions &inscriptions, TEpreuvesParametres &parametres);

// The team places of the entries given (one competition and event, all days):
// the shortest reduced time first, equal times by the smaller tie priority.
void vttEquipe_CalculatePlacesAndPoints(const QVector<TInscription *> &inscriptions);
void vttEquipe_CalculatePlacesAndPoints(int nCompetitionId, int nEpreuveId, TInscriptions &inscriptions);

// The press rows: the riders, then the teams, placed up to the collector's limits.
void vttIndividuel_PreparePrintPresse(const TInscriptions &inscriptions, TPresse &presse);
void vttEquipe_PreparePrintPresse(const TInscriptions &inscriptions, TPresse &presse);
