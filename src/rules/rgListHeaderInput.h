#pragma once
// The performance entry of one round (competition, event, day, round),
// without its window: which entries a round lists, which edits are refused,
// how a value goes to the entry and to the results store, the participant
// states, the places, and the dropping of later-round results.
//
// A sport answers the virtual operations (which entries qualify, which
// result codes to write, points); the window TFormListHeaderInputBase shows
// the rows and calls this class. Rows are the window's node records, given
// in tree order.
//
// The writes of one place computation and of one state change go to the
// store in one transaction: all or none. When the store refuses, the rows
// and entries are put back as they were and the error is shown.

#include "core/aJournees.h"
#include "core/aResultats.h"
#include "core/uConstantes.h"
#include "model/uInscriptionInput.h"
#include "model/uInscriptionRecord.h"
#include "model/uInscriptionsLecture.h"
#include "model/uSaisieMarque.h"

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>
#include <QVector>

#include <functional>
#include <memory>
#include <optional>
#include <unordered_map>
#include <vector>

class TInscription;
class TInscriptions;
class TSqlBatch;
class TTourManagerBase;

// Rounds: series, final, semi-final (the tags of the round menu).
constexpr int TOUR_SERIE = 1;
constexpr int TOUR_FINALE = 2;
constexpr int TOUR_DEMI = 3;

// Participant states of a row.
constexpr int ETAT_AUCUN = 0;
constexpr int ETAT_ABANDON = 1;
constexpr int ETAT_DISQUALIFIE = 2;
constexpr int ETAT_NON_PARTANT = 3;
constexpr int ETAT_NON_CLASSE = 99;

// The columns of the list.
enum enumListHeaderInputColumn {
    lhc_Place = 0,
    lhc_Dossard = 1,
    lhc_Eleve = 2,
    lhc_Equipe = 3,
    lhc_Genre = 4,
    lhc_Association = 5,
    lhc_Reference = 6,
    lhc_Serie = 7,
    lhc_Qualifie = 8,
    lhc_Performance = 9,
    lhc_Count = 10
};

// Told when the removal of later rounds is refused: the change asked for is not stored.
inline const QString LATER_ROUNDS_KEPT_MESSAGE =
    QStringLiteral("Rien n'a été enregistré : les résultats des tours suivants sont conservés.");

class TRgListHeaderInput {
public:
    using TRows = QVector<rInscriptionInput *>;

    TRgListHeaderInput();
    virtual ~TRgListHeaderInput();
    TRgListHeaderInput(const TRgListHeaderInput &) = delete;
    TRgListHeaderInput &operator=(const TRgListHeaderInput &) = delete;

    std::unique_ptr<TInscriptions> iInscriptions;          // loaded at the first need
    std::unique_ptr<TTourManagerBase> fillDataTourManager; // for the time of one fill
    bool bInputValueAvailable = false;
    QString sTypeMesure;
    QString sTypeEquipe;
    rInscriptionIdentifiants selectHeaderIdentifiants;

    // The championship's settings, qualifiers and opening round; the competition, event, day and round
    // last chosen in an entry window while the same championship is current, else nothing selected.
    void create();
    // The round chosen in the window, which the next one opened takes.
    void setTour(int nTour);

    // ---- Virtual operations (the sport's answers)
    virtual void fillData_CreateTourManager() {}
    virtual void FormCreate_ParamNbQualifies();
    virtual void FormCreate_CurrentTour() { selectHeaderIdentifiants.tour.current = EMPTY_INT_ID; }
    virtual bool isGroupeSerieEtCouloir() { return false; }
    virtual void fillData_DonneesTour(rInscriptionInput &, const TInscription &) {}
    virtual bool fillData_QualifiePourLeTour(const TInscription &inscription, TTourManagerBase *manager)
    {
        return isQualifie(inscription, selectHeaderIdentifiants.tour.current, manager);
    }
    virtual bool isQualifie(const TInscription &, int /*nTour*/, TTourManagerBase *) { return false; }
    // After a new competition or round: the qualifying marks of the event.
    virtual void CompetitionHaveChanged();
    virtual bool CompetitionIsChrono() { return true; }
    virtual bool CompetitionHaveMinima() { return false; }
    virtual void initInscriptions();
    virtual bool getInscriptionModeEpreuve() { return false; }
    virtual TInscription *getInscription(const rInscriptionInput &row);
    virtual void vstListeEditing_RemoveResultatsOthersTours() { removeResultatsOthersTours(nullptr); }
    virtual void vstListeEditing_RemoveResultatsOthersToursForInscription(TInscription &, int /*nTour*/) {}
    virtual bool vstListeBeforeCellPaint_QualifieProchainTour(const rInscriptionInput &, int /*nTour*/,
                                                              int /*nModeTour*/)
    {
        return false;
    }
    virtual bool vstListeEditing_AuthorizedUpdatePerfWithOtherTourPerf() { return false; }
    virtual bool vstListeEditing_Authorized() { return true; }
    virtual bool vstListeEditing_AuthorizedColumn(int) { return true; }
    virtual bool vstListeEditing_ExistFinalPerfs(const rInscriptionInput &) { return false; }
    // Said after the refusal of a correction that final results block: how to unblock it, where it is not obvious.
    virtual QString conseilResultatsFinales() { return {}; }
    virtual bool vstListeEditing_ExistDemiFinalPerfs(const rInscriptionInput &) { return false; }
    virtual QString vstListeGetText_SerieCouloir(const rInscriptionInput &row);
    // Writes the value into the entry; answers its result code, -9999 to store nothing.
    virtual int vstListeEdited_UpdateValueInscription(enumInputUpdateType, int, TInscription &) { return EMPTY_INT_ID; }
    virtual int vstListeEdited_CalculatePerformancePoints(const rInscriptionInput &, const QString & /*sTypeMesure*/)
    {
        return 0;
    }
    virtual QString vstListeGetText_formated(int /*column*/, int nValue) { return QString::number(nValue); }
    virtual QString vstListeGetText_Performance(const rInscriptionInput &row);
    virtual QString vstListeGetText_Qualifie(const rInscriptionInput &row);
    virtual void ViderSerieCouloirOrdrePassageNode(rInscriptionInput &row, TInscription &inscription);
    virtual int MenuEtatActionWithNode_getCotation(int /*nEtat*/) { return 0; }
    virtual bool MenuEtatActionWithNode_clearAffectation(int /*nEtat*/) { return true; }
    virtual bool recalculatePlaceByPointsAndPerformances_SortCotation(const rInscriptionInput &) { return false; }
    virtual int getSortIdentifiantNbCotation() { return 45; }
    // The digits of the tie priority in the place key.
    virtual int getSortIdentifiantNbPriorite() { return 2; }
    // A hand time of a race, shown and compared once brought to electric timing (the
    // sport's correction); neutral: no performance is corrected.
    virtual bool isPerformanceElectriqueConvertie(const rInscriptionInput &) { return false; }
    virtual int performanceElectrique(const rInscriptionInput &, int nPerformance) { return nPerformance; }
    virtual QString getSortIdentifiant(const rInscriptionInput &row, int nPoints, int nPerf, int nPriorite);
    virtual bool recalculatePlaceByPerformancesOnly() { return false; }
    virtual bool AutoResizeVstListeColumnsRatios_UseEquipe() { return false; }

    // ---- A sport's own columns (five judges' marks, a difficulty), after the common ones: column
    // lhc_Count + i is own column i. The window asks for them once, when it is built.
    struct TColonneSport {
        QString titre;
        int ratio = 8; // its share of the width, beside the common columns' (columnRatios)
    };
    virtual QVector<TColonneSport> colonnesSport() { return {}; }
    virtual QString getTextColonneSport(const rInscriptionInput &, int /*nColonne*/) { return {}; }
    // The mark the own column types (one of the kind's marks, saisieMarque(kind, r, name)); none: not typed.
    virtual std::optional<TSaisieMarque> saisieColonneSport(const rInscriptionInput &, int /*nColonne*/)
    {
        return std::nullopt;
    }
    // The value typed in the own column (EMPTY_INT_ID or 0 when cleared, as the mark says): the sport keeps it
    // in its records and writes it, with what it changes (the total, the places), in one TWriteGroup; false
    // when refused or not stored, the row then as it was.
    virtual bool editColonneSport(rInscriptionInput &, int /*nColonne*/, int /*nValeur*/, const TRows &)
    {
        return false;
    }

    // ---- The selection
    // The competition chooser's answer: the round, counts and qualifiers carried over,
    // the event's only day (or the one of the same date) chosen; false when nothing changed.
    bool applyCompetitionChoice(const rInscriptionIdentifiants &answer);
    // The day chooser's answer (-9999: none).
    void applyJourneeChoice(const recJourneeData &journee);
    // The texts of the competition and day buttons.
    QString competitionCaption() const;
    QString journeeCaption() const;

    // ---- The list
    // A row's entry, student, association and event from the entry's record.
    static void fillRowFromInscription(rInscriptionInput &row, const rInscription &d);
    // The rows of the selection in the order of the entry list; empty
    // without competition or day, and for a round the competition does not
    // run (with its message when bFilterData is set).
    std::vector<rInscriptionInput> fillData(bool bFilterData);
    static bool correctTourForModeTour(int nTour, int nModeTour);
    bool correctTourForModeTour(int nTour) const;
    // Whether the entry is of the competition, event and day the grid shows.
    bool estAffichee(const rInscription &d) const;
    int getNbQualifiesPourTour(int nTour) const;
    // Trimmed text empty or longer than one character: the filter applies.
    static bool isFilterText(const QString &sText);
    static bool filterMatches(const rInscriptionInput &row, const QString &sText);
    // The column percentages: place, bib, student, team, genre, association,
    // reference, heat, qualified, performance.
    static QList<int> columnRatios(bool bUseDossard, bool bUseEquipe);
    // < 0, 0, > 0 as row a sorts before, with or after row b in that direction.
    static int compareRows(const rInscriptionInput &a, const rInscriptionInput &b, int column, bool bDescending);
    QString getText(const rInscriptionInput &row, int column);
    // The entries dropped; the next need reloads them.
    void resetInscriptions();
    // The entries the grid works on from now (a part of the championship's: the competitions of the rounds
    // an import ranks again).
    void prendInscriptions(std::unique_ptr<TInscriptions> inscriptions);

    // ---- Editing
    // What the marks of a row are typed in: the kind's reading of the row's
    // event (model/uSaisieMarque); without a row, the selected event's.
    TSaisieMarque marqueSaisie(const rInscriptionInput *row = nullptr);
    // Whether a cell may be edited (an own column as the performance, when it types a mark); a refusal
    // shows its message.
    bool canEdit(const rInscriptionInput &row, int column);
    // Stores one of the five row values (reference, performance, order, heat, lane).
    void vstListeEdited_UpdateNodeValue(const rInscriptionInput &row, enumInputUpdateType updateType);
    // Writes into the entry and, under the sport's code, into the store; false when the store refused.
    bool vstListeEdited_UpdateValueResultat(enumInputUpdateType updateType, int nValue, TInscription &inscription);
    static int vstListeEdited_UpdateValueInscriptionType(enumInputUpdateType updateType, recInscriptionTourValues &rec,
                                                         int nTypeRef, int nTypePerf, int nTypePlace, int nTypeEtat,
                                                         int nTypeSerie, int nTypeCouloir, int nTypeOrdrePassage,
                                                         int nPriorite, int nQualifie, int nValue);
    // The same under the kind's codes of the round.
    static int vstListeEdited_UpdateValueInscriptionType(enumInputUpdateType updateType, recInscriptionTourValues &rec,
                                                         const TCodesTour &codes, int nValue);
    void vstListeEdited_UpdatePerfReference(const rInscriptionInput &row);
    // The performance, its points, the places of every row, then the later rounds.
    virtual void vstListeEdited_UpdatePerformance(rInscriptionInput &row, const TRows &rows);
    void vstListeEdited_UpdateOrdreDePassage(const rInscriptionInput &row);
    void vstListeEdited_UpdateSerie(const rInscriptionInput &row);
    void vstListeEdited_CalculateAndUpdatePerformancePoints(rInscriptionInput &row);
    void recalculatePlaceByPointsAndPerformances(const TRows &rows);
    // A later round of the row holds results (with the round mode); the message when refused.
    bool ExistPerfs(const rInscriptionInput &row);
    // The state of the row (0 cancels it); false when refused or not stored.
    virtual bool MenuEtatAction(rInscriptionInput &row, int nEtat, const TRows &rows);
    void viderSerieCouloirOrdrePassage(const TRows &rows);
    void vstListeToogleQualifies(rInscriptionInput &row);
    void removeResultatsOthersTours(TTourManagerBase *manager);
    // The entry's values of the round into the row; a later round shows the
    // performance of the round before as its reference.
    static void copyRoundValues(rInscriptionInput &row, const TInscription &inscription, int nTour, int nModeTour);
    // The question before later-round values are dropped.
    static QString laterRoundsQuestion(const QStringList &lines);
    // The places of a round of the entry's event and day computed again on the entries, as an edit in the grid
    // computes them, for an import that changed its marks (the selection left on that round): written in the
    // transaction the caller holds, whose errors reach the caller rather than a message. False when the event
    // does not run the round.
    bool reclasseTour(const rInscription &inscription, int nTour);

protected:
    // Gathers the store writes of one action and sends them in one transaction.
    // Until then the rows and the round values of the entries they touch (the shared record's and the
    // sport's own records on the entry's extension slot) are remembered, to be put
    // back when the store refuses or the action is given up. Nested groups join
    // the outer one.
    class TWriteGroup {
    public:
        TWriteGroup(TRgListHeaderInput &owner, const TRows &rows);
        ~TWriteGroup();
        TWriteGroup(const TWriteGroup &) = delete;
        TWriteGroup &operator=(const TWriteGroup &) = delete;

        void remember(TInscription &inscription);
        void add(recResultatValeur w) { FWrites.append(std::move(w)); }
        // A statement of the same transaction, run after the writes (a deletion).
        void addStep(std::function<void(TSqlBatch &)> step) { FSteps.push_back(std::move(step)); }
        // the championship's kind, read once for every write of the group
        int epreuveField(int nEpreuveId) const { return FWithEpreuve ? nEpreuveId : EMPTY_INT_ID; }
        // False when the store refused: nothing written, rows and entries as before.
        bool commit();
        // Nothing written; rows and entries as before.
        void cancel();

    private:
        TRgListHeaderInput &FOwner;
        bool FActive = false;
        bool FWithEpreuve = true;
        TRows FRows;
        QVector<recInscriptionTourValues> FTours;
        // the round values of the entries as they were before the group's first change, with the
        // sport's own records (a sport may keep its values there): an action writes nothing else of an entry
        struct TEntree {
            decltype(rInscription::tours) tours;
            TInscriptionExtension extension;
        };
        std::unordered_map<TInscription *, TEntree> FEntries;
        QVector<recResultatValeur> FWrites;
        std::vector<std::function<void(TSqlBatch &)>> FSteps;
        void putBack();
    };

    // Inside the group: the later-round values that the values in memory no
    // longer qualify for, one line each; once the user agreed, cleared in the
    // entries and deleted in the group's transaction, where the places of the
    // rounds they leave are computed again. False when the user said no (the
    // group given up).
    bool removeLaterRounds(TWriteGroup &group, QStringList &lines);
    // Commits the group, then logs the lines; false when refused.
    bool commitAction(TWriteGroup &group, const QStringList &lines);
    // The round manager of the selected event and day, computed now (none: the places decide).
    virtual std::unique_ptr<TTourManagerBase> createEpreuveTourManager();
    // The deletion of one entry's semi-final or final values, as a step of the batch.
    virtual void clearLaterRound(TSqlBatch &, const rInscription &, bool /*bFinale*/) {}
    // The places of another round of the selected event, computed again on the entries in memory and
    // written in the current group (the selection shown is kept).
    void recalculateTourPlaces(int nTour);
    // The rows of the selected round as the window lists them, and their places computed again.
    virtual std::vector<rInscriptionInput> tourRows();
    virtual void recalculateRowsPlaces(const TRows &rows);

private:
    bool FErreursAuxAppelants = false; // reclasseTour: a refused write raises
    void rememberChoix() const;
    void restoreDernierChoix();
    int modeTourChoisi() const;
    TWriteGroup *FGroup = nullptr;
    // by competition, event (-9999 when the championship's results have none), day and entry
    struct TInscriptionKey {
        int competition, epreuve, journee, inscription;
        bool operator==(const TInscriptionKey &) const = default;
        friend size_t qHash(const TInscriptionKey &k, size_t seed = 0)
        {
            return qHashMulti(seed, k.competition, k.epreuve, k.journee, k.inscription);
        }
    };
    QHash<TInscriptionKey, TInscription *> FInscriptionIndex;
    bool FIndexWithEpreuve = true; // the championship's answer when the index was built
    TInscriptionKey inscriptionKey(const rInscriptionInput &row) const;
    void indexInscriptions();
    bool isRelais() const { return selectHeaderIdentifiants.competition.is_relais; }
};
