#pragma once
// A finisher is one cross-country entry seen from the finish line: its entry
// (pointed to, in the list of entries) and the values the finish line records
// for it (arrival, place, secondary place, state, qualified mark). Cross-country keeps its values per
// competition, under event -9999.
//
// The list holds one finisher per entry of its scope, in entry order, with
// hash indexes for the finish line's lookups (student, relay, bib). Its
// writers give the values to store; the caller writes them in one
// transaction and then tells the list what was committed (setArrivee,
// setPlaces...), so memory never runs ahead of the database.

#include "core/aResultats.h"
#include "core/uConstantes.h"
#include "core/uDateTime.h"
#include "model/uInscriptionRecord.h"

#include <QHash>
#include <QString>
#include <QStringList>
#include <QVector>

#include <memory>
#include <vector>

class TInscription;
class TInscriptions;

struct rFinisherCross {
    TDateTime date_heure_arrivee; // 0: not arrived
    int rang = 0;                 // 0 or less: none
    int rang_secondaire = 0;      // among cadets or juniors of a combined race; 0 or less: none
    int etat = 0;                 // participant state; 0: none
    int qualifie = 0;             // 0 none, 1 "Q", 2 "SQ"
};

// One row of the finish line: a runner, a whole relay, or a waiting member of an inclusive relay.
struct rFinisher {
    // the entry, in the list of entries in use (not owned): a finisher and its
    // rows read it there, never a copy
    const rInscription *inscription = nullptr;
    rFinisherCross cross;
    // the team it runs for: its entry's, or the one the team ranking gave it
    struct {
        int id = 0;
        QString nom;
    } equipe;
    struct {
        int id = 0;
        QString nom;
        QString numecs; // the members, ";" between
        QString membres;
        QString genres; // "G", "F" or "GF"
    } relais;
    int nb_finishers = 0; // the people the row stands for
    bool is_membre_equipe_finale = false;
    bool temporaire = false; // an inclusive-relay member waiting for the fourth
};

class TFinisher {
public:
    rFinisher data;
    TInscription *inscription = nullptr; // the entry of the list in use (not owned)

    // The entry, the five values, the relay fields and the waiting flag; the
    // row's own relay name and head count stay.
    void assignedToRecord(rFinisher &r) const;
};

struct recFinishersRequest {
    QString sStructureNumec;
    int nCompetitionId = EMPTY_INT_ID;
    int nEpreuveId = EMPTY_INT_ID;
    int nJourneeNumero = EMPTY_INT_ID;
};

class TFinishers {
public:
    recFinishersRequest request;
    std::vector<std::unique_ptr<TFinisher>> list;

    // pInscriptions (borrowed) may be null: the active entries of the scope
    // are then loaded for the current championship.
    static std::unique_ptr<TFinishers> createWithParams(const QString &sStructureNumec, TInscriptions *pInscriptions,
                                                        int nEpreuveId, int nCompetitionId, int nJourneeNumero);
    ~TFinishers();

    void reloadWithParams(const QString &sStructureNumec, int nJourneeNumero, int nEpreuveId, int nCompetitionId);
    // The entries in use.
    TInscriptions &inscriptions() const;

    // Changes at each reload: rows made before may point to entries that are gone.
    int generation() const { return FGeneration; }

    int count() const { return int(list.size()); }
    TFinisher *item(int i) const { return list.at(size_t(i)).get(); }

    // ---- Lookups
    TFinisher *getItem(const QString &sNumecEleve, const QString &sStructureNumec, int nCompetitionId) const;
    // Such a finisher with an arrival.
    bool existItem(const QString &sNumecEleve, const QString &sStructureNumec, int nCompetitionId) const;
    bool existItemRelais(int nRelaisId, const QString &sStructureNumec, int nCompetitionId) const;
    // That member of the relay has an arrival.
    bool existItemRelaisInclusif(int nRelaisId, const QString &sStructureNumec, const QString &sNumecEleve,
                                 int nCompetitionId) const;
    // Members of the relay with an arrival, in every structure.
    int countItemInclusif(int nCompetitionId, int nRelaisId) const;
    // Members of the relay with an arrival, in one structure.
    int countArrivesRelais(int nRelaisId, const QString &sStructureNumec, int nCompetitionId) const;
    // The latest entry arrival of the relay's members of its structure when
    // exactly four have one; else 0 (and 0 outside a relay).
    TDateTime getDateHeureArriveInclusif(const TFinisher &finisher) const;
    // The finishers of the relay's members in the structure and competition, in entry order.
    QVector<TFinisher *> relaisMembres(int nRelaisId, const QString &sStructureNumec, int nCompetitionId) const;
    // The first active entry with that bib, of any student.
    TInscription *inscriptionByDossard(int nDossard) const;

    // ---- Values to store: the student's or, with a relay, every member's
    // (event -9999). Nothing is written here.
    QVector<recResultatValeur> valeurs(const QString &sNumecEleve, const QString &sStructureNumec, int nRelais,
                                       int nCompetitionId, int nTypeResultat, const QString &sValeur) const;
    // The same written at once in one transaction; false (and nothing
    // written) when the store refuses. The finishers are left as they are.
    bool setRang(const QString &sNumecEleve, const QString &sStructureNumec, int nRang, int nRelais,
                 int nCompetitionId) const;
    bool setRangSecondaire(const QString &sNumecEleve, const QString &sStructureNumec, int nRang, int nRelais,
                           int nCompetitionId) const;
    bool setEtat(const QString &sNumecEleve, const QString &sStructureNumec, int nEtat, int nRelais,
                 int nCompetitionId) const;
    bool setQualifies(const QString &sNumecEleve, const QString &sStructureNumec, int nQualifie, int nRelais,
                      int nCompetitionId) const;

    // ---- What a committed write changed, in memory (the finisher and its entry)
    void setArrivee(TFinisher &f, const rFinisherCross &values);
    // Back to not arrived: state, arrival, places 0.
    void clearArrivee(TFinisher &f);

    // Removes that student's finisher (relay or not: by student).
    void remove(const QString &sNumecEleve, const QString &sStructureNumec, int nRelais, int nCompetitionId);

private:
    TFinishers() = default;
    void load();
    void index();
    bool writeValeurs(const QVector<recResultatValeur> &valeurs) const;

    int FGeneration = 0;
    TInscriptions *FInscriptionsAlreadyLoaded = nullptr;
    std::unique_ptr<TInscriptions> FInscriptionsLocal;
    QHash<QString, TFinisher *> FByEleve;                 // student|structure|competition: the first
    QHash<QString, QVector<TFinisher *>> FByRelais;       // relay|structure|competition
    QHash<QString, QVector<TFinisher *>> FByRelaisToutes; // relay|competition, every structure
    QHash<int, TInscription *> FByDossard;
};
