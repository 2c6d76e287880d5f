#pragma once
// The indoor triathlon entry grid without its window: the rows of one
// competition, event and day (round 1 only), their texts and sort order,
// places by points, states, marks, heats and lanes, and each user action
// written in one transaction (the value and the places it moves). When the
// store refuses, rows and entries are put back and the action answers false
// (the window then reloads the entries).

#include "rules/rgListHeaderInput.h"
#include "rules/uEpreuvesParametres.h"

#include <QHash>

#include <functional>

class TRgAthleIndoorTriathlonSaisie : public TRgListHeaderInput {
public:
    using TRgListHeaderInput::getText;

    TEpreuvesParametres parametres_epreuves;

    // The championship's settings and event parameters; nothing selected.
    void createTriathlon();
    // The competition chooser's answer; false when nothing changed.
    bool applyCompetition(const rInscriptionIdentifiants &answer);
    // Record, assignment settings and performance type of the selected event.
    void CompetitionHaveChanged() override;
    // The rows of the selection; counts the heat-and-lane pairs once.
    std::vector<rInscriptionInput> fillRows();
    void countSerieCouloir(const TRows &rows);
    // Two or more rows hold the row's heat and lane (never for 0 / 0).
    bool isSerieCouloirMultiple(const rInscriptionInput &row) const;

    // ---- Texts and order
    QString getText(const rInscriptionInput &row, int column);
    QString formatted(const rInscriptionInput &row, int nValue) const;
    // Hand-timed runs are compared with the record after their correction.
    bool isRecord(const rInscriptionInput &row) const;
    bool isHandTimed(const rInscriptionInput &row) const;
    int compareRows(const rInscriptionInput &a, const rInscriptionInput &b, int column, bool bDescending) const;
    // The speciality label ("Course A", "Course B") of a competition; empty without.
    QString specialite(int nCompetitionId) const;
    // The information strip.
    QString recordCaption() const;
    QString affectationCaption() const;
    QString cotationsCaption() const;

    // ---- Actions; false when the store refused (nothing changed then)
    bool editPerformance(const TRows &rows, rInscriptionInput &row, int nPerformance);
    bool editReference(rInscriptionInput &row, int nPerfEpreuve);
    bool editSerieCouloir(const TRows &rows, rInscriptionInput &row, int nSerie, int nCouloir);
    bool toggleQualifie(rInscriptionInput &row);
    bool setEtat(const TRows &rows, rInscriptionInput &row, int nEtat);
    // Place double click: clears a state, or sets "Non partant" on a row without
    // performance; false when the row has a performance (its editor opens).
    bool editPlace(const TRows &rows, rInscriptionInput &row, bool &bStored);
    bool viderSeriesCouloirs(const TRows &rows);
    // Places by points: rows without state and with a performance are ranked
    // (more points first, equal points share); every other row has place 0.
    // Only the places that change are written.
    bool recalculatePlaces(const TRows &rows);
    // Debug filler: random points (1 to 48) and the performance worth them, asked
    // first; the rows of a category without points table keep their values.
    bool performancesAutomatiques(const TRows &rows, const std::function<int()> &random);
    // The entries without state or performance among the rows (focused row only
    // for the current scope), asked first with their count and the hidden ones.
    bool supprimerInscriptionsSansPerformance(const TRows &rows, const TRows &hidden, const rInscriptionInput *focused);
    // The student's triathlon type, for the benjamins-minimes kind only; else empty.
    QString typeTriathlon(const rInscriptionInput &row);

    int vstListeEdited_UpdateValueInscription(enumInputUpdateType updateType, int nValue,
                                              TInscription &inscription) override;
    bool fillData_QualifiePourLeTour(const TInscription &, TTourManagerBase *) override { return true; }
    void fillData_DonneesTour(rInscriptionInput &row, const TInscription &inscription) override;
    void FormCreate_CurrentTour() override { selectHeaderIdentifiants.tour.current = TOUR_SERIE; }

protected:
    // A round ranked again (an import's): its rows and places as the grid's.
    std::vector<rInscriptionInput> tourRows() override { return fillRows(); }
    void recalculateRowsPlaces(const TRows &rows) override { recalculatePlaces(rows); }

private:
    QHash<int, int> FSpecialites; // by competition id
    QHash<qint64, int> FSerieCouloirCount;
    static qint64 serieCouloirKey(const rInscriptionInput &row)
    {
        return (qint64(row.tour.serie) << 32) | quint32(row.tour.couloir);
    }
    void store(const rInscriptionInput &row, enumInputUpdateType updateType, int nValue);
    void placesInGroup(const TRows &rows);
};
