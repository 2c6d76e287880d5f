#pragma once
// Removing an entry: a platform entry is disabled (and can be re-enabled),
// never deleted here; a local entry is deleted. The rule applies that to the
// database and to a loaded entry list, and a small collector removes in one
// go the entries without performance of one competition, event and day, with
// the relays that become empty.
//
// Each write is checked: an entry that could not be changed keeps its
// results and stays in the list as it was.

#include "core/uDialogService.h"

#include <QString>
#include <QStringList>
#include <QVector>

class TInscription;
class TInscriptions;

// Results of diseableOrRemoveOrActivateInscription.
constexpr int INSCRIPTION_RESULTAT_REACTIVEE = 1;
constexpr int INSCRIPTION_RESULTAT_DESACTIVEE = 0;
constexpr int INSCRIPTION_RESULTAT_SUPPRIMEE = 99;
// Nothing changed: the user said No, the flags call for nothing, or the database refused.
constexpr int INSCRIPTION_RESULTAT_INCHANGEE = -1;

// The value given for FLAG_ACTIF_UPDATED: 1 on a satellite, else 99 (left as it is).
int inscriptionFlagActifUpdated();

// The first entry of that student, competition and event on that day (-9999: any day).
TInscription *getInscriptionInList(const TInscriptions &inscriptions, const QString &sEleveNumec, int nCompetitionId,
                                   int nEpreuveId, int nJourneeNumero);
// The same with that local flag.
TInscription *getInscriptionWithFlagInList(const TInscriptions &inscriptions, const QString &sEleveNumec,
                                           int nFlagLocal, int nCompetitionId, int nEpreuveId, int nJourneeNumero);

// Re-enables a disabled platform entry, disables an active one (after the
// warning when asked, and with its results when asked), deletes an active
// local entry (with its results and entry marker when asked). Answers one of
// the INSCRIPTION_RESULTAT_ values.
int diseableOrRemoveOrActivateInscription(int nFlagLocal, int nFlagActif, const QString &sEleveNumec,
                                          const QString &sEleveDescription, const QString &sStructureNumec,
                                          int nInscriptionId, int nCompetitionId, int nEpreuveId, int nJourneeNumero,
                                          bool bRemoveResultats, bool bShowMessage);
// The writes of that change without its question nor message, inside the
// caller's transaction; INSCRIPTION_RESULTAT_INCHANGEE when the flags call
// for nothing. Database errors reach the caller.
int writeInscriptionChange(int nFlagLocal, int nFlagActif, const QString &sEleveNumec, const QString &sStructureNumec,
                           int nInscriptionId, int nCompetitionId, int nEpreuveId, int nJourneeNumero,
                           bool bRemoveResultats);
// The rule on the student's entry of that local flag; the list follows what
// was done. Answers one of the INSCRIPTION_RESULTAT_ values (unchanged when
// the list holds no such entry).
int supprimeInscriptionWithFlag(TInscriptions &inscriptions, const QString &sEleveNumec, int nFlagLocal,
                                int nCompetitionId, int nEpreuveId, int nJourneeNumero, bool bShowMessage);
// One entry of a batch: the student, its local flag, competition, event and day.
struct recInscriptionCle {
    QString numec;
    int flagLocal = 0;
    int competition = 0;
    int epreuve = 0;
    int journee = 0;
};
// Each active entry given as supprimeInscriptionWithFlag without the
// warning, in one transaction: all or none. False, after the error message,
// when nothing was written; the list may then hold some of the changes and
// is to be loaded again.
bool supprimeInscriptionsWithFlag(TInscriptions &inscriptions, const QVector<recInscriptionCle> &cles);
// The same whatever the local flag, results always removed.
void supprimeInscription(TInscriptions &inscriptions, const QString &sEleveNumec, int nCompetitionId, int nEpreuveId,
                         int nJourneeNumero, bool bShowMessage);

class TSuppressionsInscriptions {
public:
    QStringList inscriptions; // student numecs
    QStringList relais;       // relay identifiers
    struct {
        int competition = 0;
        int epreuve = 0;
        int journee = 0;
    } informations;
    enumPerimetreAction perimetre = pi_courante;

    TSuppressionsInscriptions(int nCompetitionId, int nEpreuveId, int nJourneeNumero);

    // The scope question; false when cancelled.
    bool demandePerimetre();
    void ajouteRelais(int nRelaisId);
    // Each numec of the ";"-separated list, as ajouteInscription.
    void ajouteInscriptions(const QString &sNumecs, int nEtat1, int nPerformance1, int nEtat2, int nPerformance2);
    // Collected only without state and without performance on both tries.
    void ajouteInscription(const QString &sNumec, int nEtat1, int nPerformance1, int nEtat2, int nPerformance2);
    // False when no student was collected (relays are then kept too).
    bool supprimeInscriptions(TInscriptions &inscriptions);
};
