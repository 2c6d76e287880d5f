#pragma once
// The data of the satellite results file: what the writer reads of one
// structure's championship, and the writes of the reader, all inside one
// batch so that a file is taken in whole or not at all.

#include "core/aProgrammesPrevisionnels.h"
#include "core/uDateTime.h"

#include <QPair>
#include <QString>
#include <QVector>

#include <functional>

class TSqlBatch;

// ---- Reading. Database errors reach the caller.

// CHAMPIONNATS_PARAMETRES of the structure and championship whose value is not empty, by key.
QVector<QPair<QString, QString>> getChampionnatParametresNonVides(const QString &sStructureNumec, int nChampionnatId);

struct recSatelliteResultat {
    QString numec_eleve;
    QString structure_numec;
    int competition_id = 0;
    int epreuve_id = 0;
    int type_resultat = 0;
    QString valeur;
    QString nom;
    QString prenom;
};
// The RESULTATS rows of the structure whose competition belongs to the
// championship, by student numec, streamed; rows without competition, event
// or type are left out.
void readSatelliteResultats(const QString &sStructureNumec, int nChampionnatId,
                            const std::function<void(const recSatelliteResultat &)> &row);

// The same rows' keys and values alone, in no set order: what a merge compares.
void readSatelliteValeurs(const QString &sStructureNumec, int nChampionnatId,
                          const std::function<void(const QString &sNumecEleve, int nCompetitionId, int nEpreuveId,
                                                   int nTypeResultat, const QString &sValeur)> &row);

struct recSatelliteInscriptionLocale {
    QString numec_eleve;
    QString tessor_eleve_numec;
    QString nom;
    QString prenom;
    TDateTime date_naissance;
    int genre_id = 0;
    QString etablissement_numec;
    QString association_numec;
    int licence_tessor_id = 0;
    QString licence_numero;
    int inscription_tessor_id = 0;
    QString structure_numec;
    int competition_id = 0;
    int journee_numero = 0;
    int epreuve_id = 0;
    int equipe_id = 0; // 0 when none
    int equipe_tessor_id = 0;
    QString equipe_nom;
    int equipe_bonus = 0;
    int equipe_sous_championnat_id = 0;
    int relais_id = 0; // 0 when none
    int relais_tessor_id = 0;
    QString relais_nom;
    int relais_position = 0;
    int sous_championnat_id = 0;
};
// The entry-day rows created on this workstation (FLAG_LOCAL 1) whose
// competition belongs to the championship, with student, licence, team and
// relay, by student numec.
QVector<recSatelliteInscriptionLocale> getSatelliteInscriptionsLocales(int nChampionnatId);

struct recSatelliteDesactivation {
    QString structure_numec;
    int inscription_id = 0;
    int competition_id = 0;
    int journee_numero = 0;
    int epreuve_id = 0;
    int flag_actif = 0;
};
// The entry-day rows of the structure whose active flag was changed here.
QVector<recSatelliteDesactivation> getSatelliteDesactivations(const QString &sStructureNumec);

// ---- Writing, inside the reader's batch. Each write matches on its keys,
// so that reading a file twice gives the same database.

// A heat's row, or without bWithSerie the round's own row (heat NULL).
void satelliteProgramme(TSqlBatch &batch, const QString &sStructureNumec, int nChampionnatId,
                        const recProgrammePrevisionnelRow &row, bool bWithSerie);
void satelliteMoment(TSqlBatch &batch, const recProgramePrevisionnelMoment &moment);
// A number of 0 or less is written NULL.
void satelliteTourSerie(TSqlBatch &batch, const QString &sStructureNumec, int nChampionnatId, int nCompetitionId,
                        int nEpreuveId, int nJourneeNumero, int nTour, int nSerie, const QString &sCle,
                        const QString &sValeur);
// A competition and event parameter; an event of 0 or less is written NULL.
void setCompetitionParametre(TSqlBatch &batch, const QString &sStructureNumec, int nCompetitionId, int nEpreuveId,
                             const QString &sCle, const QString &sValeur);
// The active flag, FLAG_ACTIF_UPDATED left as it is; disabling also clears team, relay and sub-championship.
void satelliteActivation(TSqlBatch &batch, const QString &sStructureNumec, int nInscriptionId, int nJourneeNumero,
                         int nCompetitionId, int nEpreuveId, int nFlagActif);
// The licence matched on its platform identifier, or on its number without one; its local identifier.
int satelliteLicence(TSqlBatch &batch, int nTessorLicenceId, const QString &sNumero);
void satelliteEleveCategorie(TSqlBatch &batch, const QString &sEleveNumec, int nCategorieId, int nSportId);
// The entry matched on its platform identifier, or on its licence without one; its local identifier.
int satelliteInscription(TSqlBatch &batch, int nTessorInscriptionId, int nLicenceId);
// A platform team (identifier above 0) of the structure's championship; its local identifier.
int satelliteEquipe(TSqlBatch &batch, int nTessorEquipeId, const QString &sNom, const QString &sStructureNumec,
                    int nChampionnatId, int nBonus);
void satelliteEquipeSousChampionnat(TSqlBatch &batch, int nEquipeId, int nSousChampionnatId);
// A platform relay (identifier above 0) of the competition and event; its local identifier.
int satelliteRelais(TSqlBatch &batch, int nTessorRelaisId, const QString &sNom, const QString &sStructureNumec,
                    int nChampionnatId, int nCompetitionId, int nEpreuveId);
// The local, active entry-day row; team, relay, position and sub-championship of 0 or less are written NULL.
void satelliteInscriptionJournee(TSqlBatch &batch, const QString &sStructureNumec, int nInscriptionId,
                                 int nJourneeNumero, int nCompetitionId, int nEpreuveId, int nEquipeId, int nRelaisId,
                                 int nRelaisPosition, int nSousChampionnatId);
