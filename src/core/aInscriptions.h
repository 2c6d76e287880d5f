#pragma once
// INSCRIPTIONS and INSCRIPTIONS_JOURNEES: one entry of a licence, placed on
// days of events of competitions of a structure; and the team writer the
// platform import calls beside them.
//
// Writers find their row by the local identifier when it is valid, else by
// the platform's identifier when valid, else by a natural key, and answer
// the identifier of the row written (-9999 on error). Entry-day updates
// write only the links given: a value above 0 is written, -9998 clears it
// (NULL), -9999 leaves it.

#include <QHash>
#include <QString>
#include <QVector>

struct TSqlSelect;

class TSqlBatch;

// ---- Entries

// Upsert of the entry of a licence: matched on the entry ID when valid, else
// on the platform entry identifier when valid, else on the licence (a
// licence has one local entry however many events it is entered in).
// Answers the entry ID; -9999 after "Erreur insertOrUpdateInscription :",
// and -9999 without writing for a licence that is not a valid identifier.
int insertOrUpdateInscription(int nInscriptionId, int nTessorInscriptionId, int nLicenceId);
// The entry of a licence; 0 when none.
int getIdInscriptions(int nLicenceId);

// A new entry-day with both flags; an existing one gets only the links given
// (team, relay, relay position, sub-championship) and FLAG_LOCAL when the
// flag given is above 0. FLAG_ACTIF is never changed by an update. False
// after "Erreur insertOrUpdateInscriptionJournee :".
bool insertOrUpdateInscriptionJournee(const QString &sStructureNumec, int nInscriptionId, int nJourneeNumero,
                                      int nCompetitionId, int nEpreuveId, int nEquipeId, int nRelaisId,
                                      int nRelaisPosition, int nSousChampionnatId, int nFlagLocal, int nFlagActif);
// The same two writers through a bulk path's batch (the entries download):
// the entry matched on the platform identifier (on the licence when that is
// not valid), the entry-day with the same rules as above. Database errors
// reach the caller; a licence that is not valid writes nothing (-9999).
int insertOrUpdateInscription(TSqlBatch &batch, int nTessorInscriptionId, int nLicenceId);
void insertOrUpdateInscriptionJournee(TSqlBatch &batch, const QString &sStructureNumec, int nInscriptionId,
                                      int nJourneeNumero, int nCompetitionId, int nEpreuveId, int nEquipeId,
                                      int nRelaisId, int nRelaisPosition, int nSousChampionnatId, int nFlagLocal,
                                      int nFlagActif);
// The same for a row the caller's snapshot does not hold: inserted at once,
// updated as above only when another writer made it meanwhile.
void insertOrUpdateNouvelleInscriptionJournee(TSqlBatch &batch, const QString &sStructureNumec, int nInscriptionId,
                                              int nJourneeNumero, int nCompetitionId, int nEpreuveId, int nEquipeId,
                                              int nRelaisId, int nRelaisPosition, int nSousChampionnatId,
                                              int nFlagLocal, int nFlagActif);
// What a download finds already held, read once: the entries by platform
// identifier, and the links of the structure's entry-days by
// inscriptionJourneeKey. Database errors reach the caller.
struct recInscriptionTessor {
    int id = 0;
    int licence = 0;
};
QHash<int, recInscriptionTessor> readInscriptionsTessor();
struct recInscriptionJourneeLinks {
    int equipe = 0; // 0 for NULL
    int relais = 0;
    int relais_position = 0;
    int sous_championnat = 0;
};
QString inscriptionJourneeKey(int nInscriptionId, int nJourneeNumero, int nCompetitionId, int nEpreuveId);
QHash<QString, recInscriptionJourneeLinks> readInscriptionsJourneesLinks(const QString &sStructureNumec);
// False on error, without a message.
bool removeInscriptionJournee(const QString &sStructureNumec, int nInscriptionId, int nJourneeNumero,
                              int nCompetitionId, int nEpreuveId);
// Database errors reach the caller.
void removeEquipeFromInscriptionJournee(const QString &sStructureNumec, int nInscriptionId, int nJourneeNumero,
                                        int nCompetitionId, int nEpreuveId);
// The entry-day leaves its team and its relay (team, relay and position NULL; the flags and the
// sub-championship stay). It reads nothing, so it keeps a caller's transaction whole. Database errors
// reach the caller.
void removeEquipeEtRelaisFromInscriptionJournee(const QString &sStructureNumec, int nInscriptionId, int nJourneeNumero,
                                                int nCompetitionId, int nEpreuveId);
// The three links as given, an invalid identifier writing NULL. Database errors reach the caller.
void updateInscriptionEquipeRelaisSousChampionnat(const QString &sStructureNumec, int nInscriptionId,
                                                  int nCompetitionId, int nEpreuveId, int nJourneeNumero, int nEquipeId,
                                                  int nRelaisId, int nSsChampionnatId);

// The changed-flag value that leaves FLAG_ACTIF_UPDATED as it is.
constexpr int INSCRIPTION_FLAG_ACTIF_UPDATED_INCHANGE = 99;

// Sets FLAG_ACTIF (and FLAG_ACTIF_UPDATED unless 99); a switched-off entry
// also leaves its team, relay and sub-championship. Database errors reach the caller.
void enableOrDiseableInscription(const QString &sStructureNumec, int nInscriptionId, int nJourneeNumero,
                                 int nCompetitionId, int nEpreuveId, int nFlagActif, int nFlagActifUpdated);
void enableInscription(const QString &sStructureNumec, int nInscriptionId, int nJourneeNumero, int nCompetitionId,
                       int nEpreuveId, int nFlagActifUpdated);
void diseableInscription(const QString &sStructureNumec, int nInscriptionId, int nJourneeNumero, int nCompetitionId,
                         int nEpreuveId, int nFlagActifUpdated);

// Entries the platform sent twice under different platform identifiers: for
// each licence, day, structure, competition and event the entry-day of the
// highest platform identifier stays; each other one is deleted, and its
// entry too once it has no entry-day left. One transaction; database errors
// reach the caller and nothing is deleted. Answers the entry-days deleted.
int purgeDuplicateInscriptions();

// One repair of a relay member: its entry-day takes the relay's team and
// sub-championship (each only when above 0), and its reference performance
// is written under the given result code (when the code is above 0).
struct recRelaisMembreRepair {
    QString structure_numec;
    int inscription_id = 0;
    int journee_numero = 0;
    int competition_id = 0;
    int epreuve_id = 0;
    int equipe_id = 0;
    int sous_championnat_id = 0;
    QString eleve_numec;
    int reference_type_resultat = 0;
    int reference_epreuve_id = 0; // -9999 in the kinds that keep no event with their values
    int reference = 0;
};
// Every repair in one transaction: all written or none. Database errors reach the caller.
void applyRelaisMembresRepairs(const QVector<recRelaisMembreRepair> &repairs);

// ---- Teams (the other team functions are in aEquipes)

// Upsert of a team: matched on the ID when above 0, else on the platform
// identifier (with the structure and championship) when valid, else on the
// name, structure, championship and, when above 0, competition. A bonus of
// -9999 keeps the flag of an existing team (0 for a new platform team, 1 for
// a new local one). Answers the team ID; -9999 after "Erreur insertOrUpdateEquipe :".
int insertOrUpdateEquipe(int nEquipeId, int nTessorEquipeId, const QString &sNom, const QString &sStructureNumec,
                         int nChampionnatId, int nCompetitionId, int nBonus);
// A platform team through a bulk path's batch, with the same matching (an
// existing team keeps its bonus flag, a new one gets 0). Answers the team
// ID; database errors reach the caller.
int insertOrUpdateEquipe(TSqlBatch &batch, int nTessorEquipeId, const QString &sNom, const QString &sStructureNumec,
                         int nChampionnatId, int nCompetitionId);

// The entries of the championship (above 0), structure (when given), day,
// competition, event and entry (above 0) in that state (unless
// INSCRIPTION_ETAT_NONE), with the labels of their links, by competition,
// event, day and entry.
TSqlSelect inscriptionsListSelect(const QString &sStructureNumec, int nChampionnatId, int nJourneeNumero,
                                  int nCompetitionId, int nEpreuveId, int nInscriptionId, int nFlagActif);
