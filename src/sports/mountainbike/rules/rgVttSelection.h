#pragma once
// What every mountain-bike computation starts from: the entries of one
// competition and event, and the event parameters of the list's championship.

#include <QVector>

class TEpreuvesParametres;
class TInscription;
class TInscriptions;

// The entries of that competition and event (all days), in list order.
QVector<TInscription *> vttInscriptionsOf(const TInscriptions &inscriptions, int nCompetitionId, int nEpreuveId);
// The parameters of the list's championship (the current one for a list made in memory).
void vttParametresInitialise(TEpreuvesParametres &parametres, const TInscriptions &inscriptions);
