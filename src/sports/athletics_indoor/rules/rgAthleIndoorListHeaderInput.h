#pragma once
// The results grid of an indoor athletics round, without its window: the
// round's codes, who goes on (by the round manager, or by places), the texts,
// which columns each display mode edits, and each user action (a performance
// with its points and places, a state, a tie priority, a heat and lane)
// written in one transaction. An action that would drop later-round values
// names them and asks first.

#include "rules/rgListHeaderInput.h"

#include <QHash>
#include <QSet>

#include <functional>

// The three ways the main window opens the grid.
enum eDisplayAthleIndoor { dai_Input = 0, dai_FeuillesIndividuels = 1, dai_Resultats = 2 };

class TRgAthleIndoorListHeaderInput : public TRgListHeaderInput {
public:
    eDisplayAthleIndoor eDisplayMode = dai_Input;

    // ---- The sport's answers
    void fillData_CreateTourManager() override;
    bool isGroupeSerieEtCouloir() override;
    void fillData_DonneesTour(rInscriptionInput &row, const TInscription &inscription) override;
    bool isQualifie(const TInscription &inscription, int nTour, TTourManagerBase *manager) override;
    // The event's group checked, then its qualifiers and record.
    void CompetitionHaveChanged() override;
    bool CompetitionIsChrono() override;
    bool CompetitionHaveMinima() override { return true; }
    // Later rounds are dealt with inside each action's transaction.
    void vstListeEditing_RemoveResultatsOthersTours() override {}
    // Green for whoever the round manager sends on, the sprints included: the results print's rule.
    bool vstListeBeforeCellPaint_QualifieProchainTour(const rInscriptionInput &row, int nTour, int nModeTour) override;
    // The marks and minima, then the round the row goes on to.
    QString vstListeGetText_Qualifie(const rInscriptionInput &row) override;
    bool vstListeEditing_AuthorizedUpdatePerfWithOtherTourPerf() override { return true; }
    bool vstListeEditing_AuthorizedColumn(int column) override;
    bool vstListeEditing_ExistFinalPerfs(const rInscriptionInput &row) override;
    bool vstListeEditing_ExistDemiFinalPerfs(const rInscriptionInput &row) override;
    int vstListeEdited_UpdateValueInscription(enumInputUpdateType updateType, int nValue,
                                              TInscription &inscription) override;
    int vstListeEdited_CalculatePerformancePoints(const rInscriptionInput &row, const QString &sTypeMesure) override;
    QString vstListeGetText_formated(int column, int nValue) override;
    QString vstListeGetText_Performance(const rInscriptionInput &row) override;
    int MenuEtatActionWithNode_getCotation(int nEtat) override;
    bool MenuEtatActionWithNode_clearAffectation(int) override { return false; }
    bool recalculatePlaceByPointsAndPerformances_SortCotation(const rInscriptionInput &row) override;
    int getSortIdentifiantNbCotation() override { return 50; }
    // a priority of 100 is allowed
    int getSortIdentifiantNbPriorite() override { return 3; }
    bool isPerformanceElectriqueConvertie(const rInscriptionInput &row) override;
    int performanceElectrique(const rInscriptionInput &row, int nPerformance) override;
    bool AutoResizeVstListeColumnsRatios_UseEquipe() override { return true; }

    // ---- Actions, each in one transaction; false when nothing was written
    // The performance, its points, the places, then the later rounds.
    void vstListeEdited_UpdatePerformance(rInscriptionInput &row, const TRows &rows) override;
    // The state (0 cancels it): the heat and lane stay, the places follow.
    bool MenuEtatAction(rInscriptionInput &row, int nEtat, const TRows &rows) override;
    // The tie priority, 0 to 100.
    bool editPriorite(const TRows &rows, rInscriptionInput &row, int nPriorite);
    // A row without performance toggles "Non partant"; false when it has one.
    bool editNodePlace(const TRows &rows, rInscriptionInput &row);
    // The heat then the lane of the row.
    bool updateSerieCouloir(const rInscriptionInput &row);
    // Round 1: the entries without state nor performance, the focused one or
    // every row (hidden ones included), removed once the user agreed.
    bool supprimerInscriptionsSansPerformance(const TRows &rows, const rInscriptionInput *focused,
                                              const std::function<bool(const rInscriptionInput &)> &isHidden);

    // The information panel's texts, left to right: measuring method, rounds,
    // teams, points tables, assignment, record, sprint tables, minima (empty when none).
    QStringList informationPanel();

    // ---- Heats and lanes held twice
    // Counted once per fill; the edits keep the count.
    void countSerieCouloir(const TRows &rows);
    // Another row of the round holds the same heat and lane (lane 1 or more).
    bool isSerieCouloirDouble(const rInscriptionInput &row) const;
    // The row's performance, brought to electric timing for a hand-timed race,
    // equals or beats the event's record.
    bool isRecord(const rInscriptionInput &row);

protected:
    std::unique_ptr<TTourManagerBase> createEpreuveTourManager() override;
    void clearLaterRound(TSqlBatch &batch, const rInscription &d, bool bFinale) override;

private:
    // Who goes on from the round shown, computed again when the round's values change.
    QSet<const TInscription *> FTourSuivant;
    QString FTourSuivantEmpreinte;
    bool vaAuTourSuivant(const rInscriptionInput &row);
    QHash<qint64, int> FSerieCouloirCount;
    // by event label: whether the best performance is the highest
    QHash<QString, bool> FSortDesc;
    static qint64 serieCouloirKey(const rInscriptionInput &row);
    void countSerieCouloir(const rInscriptionInput &row, int nDelta);
    bool isCourse() const;
};
