#pragma once
// RELAIS: the relays of a structure's championship, and the relay link and
// running position of an entry-day.

#include <QString>

struct TSqlSelect;

class TSqlBatch;

// Upsert of a relay: matched on the ID when above 0, else on the platform
// identifier (with structure, championship, competition and event) when
// valid, else on the name, structure, championship and, when above 0,
// competition then event. Answers the relay ID; -9999 after
// "Erreur insertOrUpdateRelais :".
int insertOrUpdateRelais(int nRelaisId, const QString &sRelaisNom, int nTessorRelaisId, const QString &sStructureNumec,
                         int nChampionnatId, int nCompetitionId, int nEpreuveId);
// A platform relay through a bulk path's batch, with the same matching.
// Answers the relay ID; database errors reach the caller.
int insertOrUpdateRelais(TSqlBatch &batch, const QString &sRelaisNom, int nTessorRelaisId,
                         const QString &sStructureNumec, int nChampionnatId, int nCompetitionId, int nEpreuveId);
// False on error, without a message.
bool supprimerRelais(int nRelaisId);
// The relay of one entry-day; an invalid identifier clears the relay and
// its position. False after showing the database message.
bool updateInscriptionRelais(const QString &sStructure, int nCompetitionId, int nEpreuveId, int nJourneeId,
                             int nInscriptionId, int nRelaiId);
// The running position (from 1); 0 or a marker clears it. False after showing the database message.
bool updateInscriptionRelaisRang(const QString &sStructure, int nCompetitionId, int nEpreuveId, int nJourneeId,
                                 int nInscriptionId, int nRang);

// The relays with their competition, event and number of members, of the
// structure when given and of the championship, competition and event when above 0.
TSqlSelect relaisListSelect(const QString &sStructureNumec, int nChampionnatId, int nCompetitionId, int nEpreuveId);
