#pragma once
// The climbing result texts for the platform, per competition and event:
// every ranked rope team is one object holding its climbers' individual
// results and its team result, all carrying the rope team's overall rank.

#include "exchange/uExportResultats.h"

#include <QString>

class TEscaladeCordee;
class TEscaladeCordeesCompetitions;
class TInscriptions;

// The rope teams of that competition and event, every day, without state;
// the individual text always comes back empty.
void prepareResultatsEscalade(const TEscaladeCordeesCompetitions &cordees, const TInscriptions &inscriptions,
                              int nCompetitionId, int nEpreuveId, QString &sIndividuel, QString &sEquipe);
// One rope team's object; empty when it has no overall rank above 0.
QString prepareResultatsEscalade_Equipe(const TEscaladeCordee &cordee, const TInscriptions &inscriptions);

// The current championship's entries loaded, rope teams built and ranked once,
// one request per distinct competition-event label.
QVector<recEnvoiResultats> buildResultatsEscalade(const recEnvoiDemande &demande);
// Its shape: the whole championship on the generic service.
TEnvoiForme envoiResultatsEscalade();
// The same texts saved to files rather than sent (the entry window's
// "Export JSON..."); answers how many competition-events were saved.
int saveResultatsEscalade();
