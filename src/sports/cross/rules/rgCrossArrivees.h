#pragma once
// The finish line of one competition, without widgets: the rows shown (a
// runner, a whole relay, or a waiting member of an inclusive relay), the
// next places, recording an arrival, cancelling it, renumbering, moving a
// row and the place checks. The frame shows the rows and asks; this decides.
//
// Every operation writes in one transaction and changes the rows, the
// finishers and their entries only once it has committed. The rows stay in
// list order: placed rows by place, then the others by state.

#include "sports/cross/rules/uFinishers.h"

#include <QSet>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <vector>

class TSqlBatch;

enum eAddFinisherStatus { afs_Added = 0, afs_None = 1, afs_EleveExist = 2, afs_RelaisExist = 3 };

class TRgCrossArrivees {
public:
    TRgCrossArrivees(TFinishers &finishers, bool bAllowDragAndDrop);

    // What the frame does with its rows: follow an added row (at that index of
    // the list order), forget a removed one, repaint and re-sort.
    std::function<void(rFinisher *, size_t)> onRowAdded;
    std::function<void(rFinisher *)> onRowRemoving;
    std::function<void()> onRowsChanged;

    void initWith(const QString &sStructureNumec, int nChampionnatId, TDateTime dtStart, int nEpreuveId,
                  const QString &sCompetitionLib, int nCompetitionId);
    void setFinishers(TFinishers &finishers) { FFinishers = &finishers; }
    // Empties the rows; the next places stay.
    void clear();

    int competitionId() const { return FCompetitionId; }
    int championnatId() const { return FChampionnatId; }
    int epreuveId() const { return FEpreuveId; }
    const QString &competitionLib() const { return FCompetitionLib; }
    TDateTime startDateTime() const { return FStart; }
    bool isRelais() const { return FRelais; }
    bool isInclusif() const { return FInclusif; }
    bool withRangSecondaire() const { return FRangSecondaire; }
    int currentRank() const { return FRank; }
    int currentRankCadet() const { return FRankCadet; }
    int currentRankJunior() const { return FRankJunior; }

    // ---- Rows
    const std::vector<std::unique_ptr<rFinisher>> &rows() const { return FRows; }
    // A finisher of this competition, shown as the window asks; false for another competition.
    bool fillFinisher(const TFinisher &finisher);
    int getNbParticipants() const;
    // "Prochain classement : 4" (", Cadet : 3, Junior : 2" in a combined race).
    QString labelText() const;

    // ---- Arrivals
    eAddFinisherStatus canAddFinisher(const rInscription &inscription) const;
    // afs_Added when a row was added (the arrival is now); afs_None otherwise.
    eAddFinisherStatus addFinisher(const rInscription &inscription);
    // "Supprimer l'arrivée...", after its question.
    bool annulerArrivee(const rFinisher *row);
    // "Modifier la durée...": the arrival becomes the start plus that many
    // seconds, then the places follow the times. Refused before the start.
    bool setDuree(const rFinisher *row, int nSecondes);
    // The whole seconds from the start to the row's arrival (0 before the start).
    int dureeSecondes(const rFinisher *row) const;
    // The longest duration an arrival can be given: the whole seconds from the start to now, an
    // arrival being typed once it happened; -1 without a start or before it.
    qint64 dureeMaximum() const;
    // The qualified mark's next value, for the student or every relay member.
    bool toggleQualifies(const rFinisher *row);

    // ---- Places
    // "Recalculer les rangs de la compétition": 1, 2, 3... in list order.
    bool fillRankCorrectly();
    // "Consolider les rangs par temps d'arrivé de la compétition".
    bool fillRankCorrectlyByTime();
    // From the row's place to nDestination, the rows between shifted by one, then renumbered.
    bool moveRank(const rFinisher *row, int nDestination);
    // A drop on a row: the dragged row takes its place. A drop on no row moves nothing.
    bool dropOn(const rFinisher *dragged, const rFinisher *target);
    bool canDrag(const rFinisher *row) const;
    bool rankIsCorrectlyFilled() const;
    bool rankContainsEmpty() const;
    // The lines of the place check: "<race> :  Les rangs ne sont pas consécutifs..." and
    // "<race> :  Les rangs ne sont pas tous renseignés !"; none when the places are sound.
    QStringList incoherences() const;

    // ---- Cell texts
    bool isRelaisRow(const rFinisher &row) const { return row.relais.id > 0 && !row.temporaire; }
    bool isCadet(const rFinisher &row) const;
    bool isRelaisIncorrect(const rFinisher &row) const;
    QString placeText(const rFinisher &row, bool bDebug = false) const;
    QString tempsText(const rFinisher &row) const;
    QString dossardText(const rFinisher &row) const;
    QString eleveText(const rFinisher &row) const;
    // The time key of consolidation: arrivals after the start first, by time; then the rest by state.
    QString identifiantTemps(const rFinisher &row) const;

    // List order: placed rows by place, then the others by state.
    static bool lessThan(const rFinisher &a, const rFinisher &b);

private:
    struct TPlace {
        rFinisher *row;
        int rang;
        int rangSecondaire;
    };

    rFinisher *appendRow(const TFinisher &finisher, bool bTemporaire, bool bRelais);
    void insertSorted(std::unique_ptr<rFinisher> row);
    void removeRow(const rFinisher *row);
    void sortRows();
    void noteCounters(const rFinisher &row);
    // The finishers the row stands for: the relay's members, or the runner.
    QVector<TFinisher *> rowFinishers(const rFinisher &row) const;
    rFinisher *mutableRow(const rFinisher *row) const;
    // The places of a renumbering walking `order`.
    std::vector<TPlace> renumber(const std::vector<rFinisher *> &order, bool bCompositionCompte) const;
    // Writes what changes in one transaction (with `extra` first), then sets it in memory.
    bool commitPlaces(const QString &sWhere, const std::vector<TPlace> &places,
                      const std::function<void(TSqlBatch &)> &extra = {},
                      const std::function<void()> &afterCommit = {});
    std::vector<rFinisher *> rowsInOrder() const;

    TFinishers *FFinishers;
    bool FAllowDragAndDrop;
    QString FStructure;
    int FChampionnatId = 0;
    TDateTime FStart;
    int FEpreuveId = EMPTY_INT_ID;
    QString FCompetitionLib;
    int FCompetitionId = 0;
    bool FRelais = false;
    bool FInclusif = false;
    bool FRangSecondaire = false;
    int FRank = 1, FRankCadet = 1, FRankJunior = 1;
    std::vector<std::unique_ptr<rFinisher>> FRows;
    QSet<QString> FRelaisShown; // relay id on 8 digits + name
};
