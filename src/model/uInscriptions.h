#pragma once
// The entries of a championship in memory: the list TInscriptions loaded
// from the entry tables and the results store, each item a TInscription
// holding one rInscription with the values of its championship kind; the
// lookups, counts and texts of the list; the relays seen from their
// members; the checks shown to the user; and the rule that decides whether
// a student may be entered in a competition.
//
// A list is a snapshot of one moment: windows and rules change its records
// in memory and write through the SQL functions (aInscriptions, aResultats).
// Loading never writes to the database.

#include "core/uConstantes.h"
#include "model/uBusinessClass.h"
#include "model/uChampionnats.h"
#include "model/uInscriptionRecord.h"
#include "model/uInscriptionsHooks.h"
#include "model/uInscriptionsPerfsFilled.h"

#include <QHash>
#include <QString>
#include <QStringList>
#include <QVector>

#include <memory>
#include <vector>

class TCompetition;
class TCompetitions;
class TCompetitionsEpreuvesGenres;
class TEleve;
class TElevesInscrits;
class TEpreuvesGroupes;
class TResultats;
class TAssociation;
struct rResultat;

// ---- The item

class TInscription : public TBusinessItem {
public:
    rInscription data;
    struct {
        bool resultat_individuel = false; // a mark kept for the result exporters
    } export_json;

    static void copyRecord(const rInscription &source, rInscription &destination) { destination = source; }
    void assignedToRecord(rInscription &destination) const { copyRecord(data, destination); }
    void assignedToNode(rInscription &node) const { copyRecord(data, node); }

    // Zero from place to tie priority, qualified 0, wind empty; the round label stays.
    static void setDefault(recInscriptionTourValues &values);
    // The same, the round label emptied too.
    static void clearTourValues(recInscriptionTourValues &values);
    // Same competition and event, and same day start unless the date given is 0.
    bool isSameInscription(int nCompetitionId, int nEpreuveId, TDateTime dtJournee) const;
    bool isSameInscriptionWith(const TInscription &other) const;
    bool isSameEpreuve(int nEpreuveId) const;
    bool isSameInscriptionParticipant(int nCompetitionId, int nEpreuveId, TDateTime dtJournee,
                                      const QString &sEleveNumec) const;
    bool isSameInscriptionParticipantWith(const TInscription &other) const;
    static bool haveTourValues(const recInscriptionTourValues &values);

    // Competition and event on 5 digits each, then the student numec.
    QString getSortIdentifiant() const;
    // Competition, event and relay on 5 digits each.
    QString getIdentifiantRelais() const;
    bool isFeminine() const;
    QString getEleveDescription() const; // surname, " ", first name
    // "numec : surname first name : competition/event", and ", pts : " with the series points when asked.
    QString getEleveDescriptionAndCompetition(bool bShowPoints) const;
    bool isCompetitionRelais() const { return data.competition.is_relais; }
    // True outside a relay competition; else whether the relay was found
    // correct. A relay never verified raises "NOTE DEVELOPPEUR : ...".
    bool isCorrectRelais() const;
    // The fingerprint of the entry's results for the current championship's kind.
    QString getValeursTours() const;
};

// ---- What the list knows about relays, checks and teams

struct recRelaisInfos {
    QString nom;
    struct {
        int filles = 0;
        int garcons = 0;
        QString description;
        QString numecs;
        QString genres; // "G", "F", "GF" or empty
    } membres;
    struct {
        int nb = 0;
    } associations;
    struct {
        int bf2 = 0, bg2 = 0, mf2 = 0, mg2 = 0;
    } categories;
};

struct recInscriptionCategories {
    int P = 0, B = 0, M = 0, C = 0, J = 0;
};

class TRepartitionEquipeMembre {
public:
    QString numec;
    int nb_competitions_epreuves = 0;
};

class TRepartitionEquipe {
public:
    int max_participations = 0;
    std::vector<std::unique_ptr<TRepartitionEquipeMembre>> membres;
};

// The last relay check made by TInscriptions::isCorrectRelaisWith.
extern recRelaisCorrect igRecRelaisCorrect;

// ---- The competitions, events and days met while loading

class TInscriptionCompetitionEpreuveJournee {
public:
    int numero = 0;
    struct {
        TDateTime debut;
        TDateTime fin;
    } dates;
};

class TInscriptionCompetitionEpreuve {
public:
    struct {
        int id = 0;
        QString nom;
    } competition;
    struct {
        int id = 0;
        QString nom;
    } epreuve;
    // By day number, in the order met.
    std::vector<std::unique_ptr<TInscriptionCompetitionEpreuveJournee>> journees;
    TInscriptionCompetitionEpreuveJournee *getJournee(int nNumero) const;
};

// ---- The list

struct recInscriptionsRequest {
    QString sStructureNumec;
    int nChampionnatId = EMPTY_INT_ID;
    int nCompetitionId = EMPTY_INT_ID;
    int nEpreuveId = EMPTY_INT_ID;
    int nJourneeNumero = EMPTY_INT_ID;
    int nInscriptionId = EMPTY_INT_ID;
    int nFlagActif = INSCRIPTION_ETAT_ACTIVE;
};

class TInscriptions : public TBusinessClass {
public:
    recInscriptionsRequest request;
    // The requested structure's championship; its kind decides what is read.
    TChampionnat iChampionnat;
    QString sAtheTypeMesure; // the measuring method, read once per load of an athletics championship
    // The members found by the last getInscriptionsRelaisMembres (not owned).
    QVector<TInscription *> lMembresRelais;
    // The relay conflicts found by the last load (nothing was changed).
    QStringList relaisConflits;
    // The entries whose points the last load could not compute (a label the
    // kind's tables do not decode): they hold 0 points; one French line each.
    QStringList cotationsErreurs;

    TInscriptions();
    ~TInscriptions() override;

    // A filter of -9999 (0 or less for identifiers) does not restrict;
    // nFlagActif 99 takes active and disabled entries alike, -9999 raises
    // "Message d'erreur : La valeur du flag ACTIF n'est pas correcte !!!".
    static std::unique_ptr<TInscriptions> createWithParams(const QString &sStructureNumec, int nChampionnatId,
                                                           int nCompetitionId, int nEpreuveId, int nJourneeNumero,
                                                           int nFlagActif, int nInscriptionId);
    // The active entries of the current championship.
    static std::unique_ptr<TInscriptions> createForCurrentChampionnat();

    int count() const { return list.count(); }
    TInscription *item(int i) const { return list.at<TInscription>(i); }

    // ---- The competitions, events and days met while loading, in the order met
    int competitionsEpreuvesCount() const { return int(FCompetitionsEpreuves.size()); }
    TInscriptionCompetitionEpreuve *competitionEpreuve(int i) const
    {
        return FCompetitionsEpreuves.at(size_t(i)).get();
    }
    // By its key: the event then the competition, each on 8 digits.
    TInscriptionCompetitionEpreuve *getCompetitionEpreuve(int nCompetitionId, int nEpreuveId) const;
    // The entries of each of those competitions and events (all days), in list
    // order: one walk of the list for all of them.
    std::vector<QVector<TInscription *>> inscriptionsParCompetitionEpreuve() const;

    // ---- Lookups: scans in list order; the first entry is the one of lowest index.
    // Active, that student (the no-text marker: any) and that bib (-9999: any).
    rInscription *getInscriptionDataByDossard(const QString &sEleveNumec, int nDossard) const;
    rInscription *getInscriptionDataByNumec(const QString &sEleveNumec, int nCompetitionId) const;
    TInscription *getInscriptionByIdentifiant(const QString &sSortIdentifiant) const;
    TInscription *getInscription(int nCompetitionId, int nJourneeNumero, int nInscriptionId) const;
    // With the event when the current championship keeps its values per event (day -9999: any).
    TInscription *getInscriptionEpreuve(int nCompetitionId, int nEpreuveId, int nInscriptionId,
                                        int nJourneeNumero) const;
    TInscription *getInscriptionWithOrWithoutEpreuve(int nCompetitionId, int nEpreuveId, int nJourneeNumero,
                                                     int nInscriptionId) const;
    // The LAST matching entry (day -9999: any).
    rInscription *getInscriptionDataWithParams(const QString &sEleveNumec, int nCompetitionId, int nEpreuveId,
                                               int nJourneeNumero) const;
    // The entry identifier of the student's first entry in the competition
    // (and event); 0 when none. The day is not compared.
    int existItemIdentifiant(const QString &sEleveNumec, int nCompetitionId, int nJourneeNumero) const;
    int existItemEpreuveIdentifiant(const QString &sEleveNumec, int nCompetitionId, int nEpreuveId,
                                    int nJourneeNumero) const;
    bool existItem(const QString &sEleveNumec, int nCompetitionId, int nJourneeNumero) const;
    bool existItemEpreuve(const QString &sEleveNumec, int nCompetitionId, int nEpreuveId, int nJourneeNumero) const;
    // Appends every entry of that relay, team, competition, day and event (event -9999: any).
    void fillRelaisInscriptions(QVector<TInscription *> &target, int nCompetitionId, int nRelaisId, int nEquipeId,
                                int nJourneeNumero, int nEpreuveId) const;
    void fillAssociationSigle(QStringList &list) const;
    // One new association per numec met first; the caller owns them.
    void fillAssociationList(std::vector<std::unique_ptr<TAssociation>> &list) const;
    int countInscriptionsNumecs(int nCompetitionId, int nEpreuveId, const QString &sEleveNumec) const;
    int countInscriptions(int nCompetitionId, int nEpreuveId) const;
    // A competition and event (competition -9999: every one) held on more than one day.
    bool isMultiJournee(int nCompetitionId, int nEpreuveId) const;
    // Removes the student's first entry in the competition (any day).
    bool deleteItem(const QString &sEleveNumec, int nCompetitionId, int nJourneeNumero);

    // ---- Changes
    // The level of every entry of the student in the competition, in memory and in the results store.
    void updateCompetitionNiveauEleve(const QString &sEleveNumec, int nCompetitionId, const QString &sNiveau);
    rCanActionResult canAdd(TEleve *eleve, const QString &sEleveNumec, const rInscriptionIdentifiants &identifiants,
                            TCompetition *competition) const;
    rCanActionResult canRemove(const QString &sEleveNumec, const rInscriptionIdentifiants &identifiants) const;
    rCanActionResult remove(const QString &sEleveNumec, const rInscriptionIdentifiants &identifiants);

    // ---- Relays: the members are the entries with that relay, competition
    // and event, whatever their day and active flag.
    recRelaisInfos getRelaisInformations(int nRelaisId, int nCompetitionId, int nEpreuveId) const;
    QString getRelaisFormatedCategory(int nRelaisId, int nCompetitionId, int nEpreuveId) const; // "2F1G"
    QString getRelaisMembres(int nRelaisId, int nCompetitionId, int nEpreuveId) const;
    QString getRelaisNumecMembres(int nRelaisId, int nCompetitionId, int nEpreuveId) const;
    // Only the girls and boys, each capped at the maximum.
    recRelaisInfos getRelaisNbMembres(int nRelaisId, int nCompetitionId, int nEpreuveId, int nMaximum) const;
    QString getRelaisCategories(int nRelaisId, int nCompetitionId, int nEpreuveId) const; // e.g. "BMM"
    void getInscriptionsRelaisMembres(int nRelaisId, int nCompetitionId, int nEpreuveId);
    // The best performance of the members for seeding that round; -9999 when none.
    int getRelaisBestPerf(int nCompetitionId, int nEpreuveId, bool bSecondEssai, int nTour, int nNbTours, int nRelaisId,
                          TDateTime dtJournee) const;
    int getRelaisBestPerfPriorite(int nCompetitionId, int nEpreuveId, int nTour, int nNbTours, int nRelaisId,
                                  TDateTime dtJournee) const;
    // With an entry, its own verdict; without, the relay composition check
    // (the result copied into igRecRelaisCorrect).
    bool isCorrectRelaisWith(const TInscription *inscription, int nRelaisId, int nCompetitionId, int nEpreuveId,
                             const QString &sCompetition, const QString &sEpreuve) const;
    int countRelais(int nCompetitionId, int nEpreuveId) const;
    // "ABD=2, DSQ=1": the participant states of the competition and event.
    QString getEtatSerieStr(int nCompetitionId, int nEpreuveId) const;

    // ---- Checks: French lines appended to the feedback list
    void checkInscriptionsIndividuellesEtRelais(QStringList *feedback) const;
    void checkInscriptionsIncompletes(bool bRemove, QStringList *feedback) const;

    // ---- Completeness of performances (the check of the list's kind;
    // nothing is computed without a championship). The lines go to the memo
    // viewer when asked and some enabled round is incomplete, and to feedbackOut.
    recCompletelyPerformanceFilled isCompletelyPerformanceFilled(int nCompetitionId, int nEpreuveId,
                                                                 bool bDisplayErrors,
                                                                 QStringList *feedbackOut = nullptr);

    // The kind of the list's championship.
    eChampionnatSports kind() const { return iChampionnat.getChampionnatSport(); }

protected:
    QString loadSql() override;
    SqlParams loadSqlParams() override;
    bool canLoad() override { return request.nChampionnatId > 0; }
    int loadCounterProcessMessage() override { return 50; }
    void loadExternalDataForLoading() override;
    void destroyExternalDataForLoading() override;
    void load_sql() override;
    void load_start() override;
    void loading(const TBusinessDataset &row) override;
    void load_finish() override;
    void afterLoadingData() override;

private:
    struct TLoading;
    std::unique_ptr<TLoading> FLoading; // what lives during one load only
    std::vector<std::unique_ptr<TInscriptionCompetitionEpreuve>> FCompetitionsEpreuves;
    QHash<QString, int> FCompetitionsEpreuvesIndex;

    QVector<TInscription *> relaisMembres(int nRelaisId, int nCompetitionId, int nEpreuveId) const;
    void registerCompetitionEpreuve(const rInscription &r);
    void verifyRelais();
};

// ---- Free functions

// Whether the student may be entered in the competition: its genre-category
// pairs ("category|genre" joined by ",") against the student's categories.
// Without a competition object the pairs come from the competitions list
// (the current championship's when none is given).
rCanActionResult canAddEleveToCompetition(TEleve *eleve, const QString &sEleveNumec, TCompetition *competition,
                                          const rInscriptionIdentifiants &identifiants, TCompetitions *competitions);
// 0 "Aucune", 1 "Course A", 2 "Course B"; any other value gives `sDefault`.
QString inscriptionSpecialiteToStr(int nValue, const QString &sDefault = QString());
recInscriptionBestValues copyTourValuesToBest(const recInscriptionTourValues &values, bool bSecondEssai);
// Whether no member of the team takes part in more competitions than the maximum.
bool repartitionListInscriptionsEquipe(const QVector<TInscription *> &inscriptions, int nMaximum,
                                       QStringList *feedback);
// Why the teams made of those entries came to nothing, and what to do: no performance typed yet, or
// too few to complete a team. `qui` names whose entries they are ("l'association ...", "2 associations"),
// `ensuite` what to do once mended ("générez les équipes à nouveau"). Once performances are typed, the sport's own
// reasons (`raisons`, one line each) are told when it gives them.
QString aucuneEquipeFormeeMessage(const QVector<const TInscription *> &entries, const QString &qui,
                                  const QString &ensuite, const QStringList &raisons = {});
// "l'association <name>" of that entry, or the count of associations of those entries.
QString associationsText(const QVector<const TInscription *> &entries, const rInscription *one = nullptr);
