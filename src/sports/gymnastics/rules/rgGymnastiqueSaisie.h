#pragma once
// The qualification round of a gymnastics apparatus, without its window: the
// scores in hundredths, places from the score alone, group and order of
// passage (one group and one order per gymnast across the apparatus of a
// competition), the finalists, and the scores typed in the all-apparatus
// dialog applied list by list.
//
// Every user action reaches the store in one transaction: a refused write
// keeps nothing, rows and entries as before.

#include "core/uDateTime.h"
#include "rules/rgListHeaderInput.h"

#include <QSet>
#include <QString>

#include <vector>

class TInscriptions;

// The largest score typed on an apparatus: 20.00 points.
constexpr int GYMNASTIQUE_NOTE_MAX = 2000;
// What an apparatus's scores are typed in: a score from 0.01 to 20.00, written
// 15.50, 15,5 or 1550 (hundredths), as the grids write it.
TSaisieMarque gymnastiqueSaisieNote(const QString &sAgres);

// One entry of a gymnast in the all-apparatus dialog.
struct rInputAllEpreuves {
    struct {
        int id = 0;
        QString nom;
        QString groupes;
    } competition;
    struct {
        int id = 0;
        QString nom;
    } epreuve;
    struct {
        int numero = 0;
        TDateTime date;
    } journee;
    struct {
        int orgine = 0;  // when the dialog opened
        int updated = 0; // as edited
    } performances;
    int etat = 0; // of the qualification round
};

// The all-apparatus dialog without its window: one row per entry of the
// gymnast, the pairs that already hold semi-final or final scores, and the
// changed scores it hands back.
// No window types the final scores: what the organiser does when they keep a qualification from being corrected.
QString gymnastiqueConseilFinales();

class TRgInputAllEpreuves {
public:
    std::vector<rInputAllEpreuves> rows;
    QSet<QString> competitionEpreuveWithPerformancesEnDemiOuFinale;

    // Competition, event and day, each on ten digits.
    static QString getIdentifiantCompetEpreuveJournee(int nCompetitionId, int nEpreuveId, int nJourneeNumero);
    void fill(const TInscriptions &inscriptions, const QString &sEleveNumec);
    bool hasFinalePerformances(const rInputAllEpreuves &row) const;
    // Why the row's score cannot be typed (a state, or semi-final or final scores on its pair); empty when it can.
    QString refus(const rInputAllEpreuves &row) const;
    bool canEdit(const rInputAllEpreuves &row) const { return refus(row).isEmpty(); }
    // Column 0 the competition, event and day; column 1 the state or the score.
    static QString text(const rInputAllEpreuves &row, int column);
    // The rows whose score differs from the one they opened with, in order.
    std::vector<rInputAllEpreuves> changed() const;
};

class TRgGymnastiqueSaisie : public TRgListHeaderInput {
public:
    void FormCreate_CurrentTour() override { selectHeaderIdentifiants.tour.current = TOUR_SERIE; }
    bool isGroupeSerieEtCouloir() override { return true; }
    void fillData_DonneesTour(rInscriptionInput &row, const TInscription &inscription) override;
    bool isQualifie(const TInscription &inscription, int nTour, TTourManagerBase *) override;
    bool getInscriptionModeEpreuve() override { return true; }
    bool vstListeBeforeCellPaint_QualifieProchainTour(const rInscriptionInput &row, int nTour, int nModeTour) override;
    bool vstListeEditing_AuthorizedColumn(int column) override;
    bool vstListeEditing_ExistFinalPerfs(const rInscriptionInput &row) override;
    QString conseilResultatsFinales() override { return gymnastiqueConseilFinales(); }
    QString vstListeGetText_SerieCouloir(const rInscriptionInput &row) override;
    int vstListeEdited_UpdateValueInscription(enumInputUpdateType updateType, int nValue,
                                              TInscription &inscription) override;
    QString vstListeGetText_formated(int column, int nValue) override;
    QString vstListeGetText_Performance(const rInscriptionInput &row) override;
    void ViderSerieCouloirOrdrePassageNode(rInscriptionInput &row, TInscription &inscription) override;
    QString getSortIdentifiant(const rInscriptionInput &row, int nPoints, int nPerf, int nPriorite) override;
    bool recalculatePlaceByPerformancesOnly() override { return true; }

    // The row's group and order, and the same on the gymnast's entries of the
    // other apparatus of the competition; false when the store refused.
    bool updateGroupeEtOrdre(rInscriptionInput &row);
    // Another row of the list holds the same group and order (not both 0).
    static bool isGroupeOrdreDouble(const rInscriptionInput &row, const TRows &rows);
    // Orders 1, 2 ... in the rows' order, 0 for a row with a state; groups kept.
    bool affecterOrdresDePassage(const TRows &rows);
    // The changed scores of the all-apparatus dialog, each written and its
    // list's places computed as a typed score, all in one transaction; the
    // selection is put back afterwards.
    bool applyPerformances(const std::vector<rInputAllEpreuves> &changes, const QString &sEleveNumec);
    // Every final score, place, state and order of the selected competition and event, and its finalists' marks,
    // in one statement; the entries are read again. False when the store refused (the message shown).
    bool supprimerResultatsFinales();
};
