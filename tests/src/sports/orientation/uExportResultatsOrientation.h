#pragma once
// The orienteering result texts for the platform: per competition and event, one object per placed
// runner with its place and time.

#include "exchange/uExportResultats.h"

class TInscriptions;

// The individual text of that competition and event ("[]" when no runner has a place).
QString prepareResultatsOrientation(const TInscriptions &inscriptions, int nCompetitionId, int nEpreuveId);
// The current championship's entries loaded once, one request per competition and event.
QVector<recEnvoiResultats> buildResultatsOrientation(const recEnvoiDemande &demande);
// Its shape: the whole championship on the generic service.
TEnvoiForme envoiResultatsOrientation();
