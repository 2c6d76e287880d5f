#pragma once
// The mountain-bike result texts for the platform: the riders of one
// competition (individual) and every team of the entries given (teams).

#include "exchange/uExportResultats.h"

#include <QString>

class TInscriptions;

// The riders of that competition, every event and day; empty for a
// competition of 0 or less, "[]" when it has no rider.
QString prepareResultatsVttIndividuels(const TInscriptions &inscriptions, int nCompetitionId);
// Every team of the entries, whatever its competition (the id only names the
// debug copy); empty when there is no team.
QString prepareResultatsVttEquipes(const TInscriptions &inscriptions, int nCompetitionId);

// The current championship's entries loaded once, one request per
// competition-event of the entries, in their order.
QVector<recEnvoiResultats> buildResultatsVttIndividuel(const recEnvoiDemande &demande);
QVector<recEnvoiResultats> buildResultatsVttEquipes(const recEnvoiDemande &demande);
// The shape of both: the whole championship on the generic service.
TEnvoiForme envoiResultatsVtt();
