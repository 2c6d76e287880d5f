#pragma once
// The cross-country result texts for the platform, race by race: the
// individual arrivals (or, in a relay race, one block per relay with its
// members) and the team blocks with their members. Every value is a JSON
// string; nothing is written to the database.

#include "exchange/uExportResultats.h"

#include <QString>

class TFinisher;
class TFinishers;
class TInscriptions;

// The two texts of that race of the current championship, from its own
// entries and results only; during an upload (TExportResultatsEnvoi), from the
// championship's entries and results read once for all its races. "[]" when
// there is nothing; a relay race with arrivals gives an empty team text.
void prepareResultatsCross(int nCompetitionId, QString &sIndividuel, QString &sEquipe);
// The same on finishers already loaded (they may hold other races).
void prepareResultatsCross(TFinishers &finishers, int nCompetitionId, QString &sIndividuel, QString &sEquipe);
// The composition verdict of the finisher's relay, within the relay rules' own bounds.
bool isCorrectRelaisCross(const TInscriptions &inscriptions, const TFinisher &finisher);

// The upload's builder: the race asked, as one text.
QVector<recEnvoiResultats> buildResultatsCross(const recEnvoiDemande &demande);
// Its shape: race by race, the individual and team texts each in a request of
// its own, a race with nothing to send left out (in debug mode both texts are
// also written to the debug folder).
TEnvoiForme envoiResultatsCross();
