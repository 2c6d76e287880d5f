#pragma once
// The results grid of an outdoor round, without its window: which rows a
// round lists (an entry, or a relay), their texts, which edits are refused,
// and each user action (a performance with its points and places, a state, a
// tie priority, a heat, a wind reading, a mark) written in one transaction.
// An action that would drop later-round values names them and asks first.
//
// The result codes of each round come from the concrete window's
// initIdentifiantsResultats; a code of -9999 is not stored.

#include "rules/rgListHeaderInput.h"
#include "rules/uTourSerieParametres.h"

#include <QHash>
#include <QSet>
#include <QStringList>

#include <functional>

struct recIdentifiantsTour {
    int etat = 0, etat_2 = 0, performance = 0, performance_2 = 0, reference = 0, serie = 0, couloir = 0, serie_2 = 0,
        couloir_2 = 0, ordre_de_passage = 0, points = 0, points_2 = 0, place = 0, exeaquo_priorite = 0, qualifie = 0,
        anemometrie = 0;
};

struct recIdentifiantsResultats {
    recIdentifiantsTour serie; // round 1
    recIdentifiantsTour demi;  // round 3
    recIdentifiantsTour finale;
};

enum enumAthlePleinAirColumn {
    apc_Place = 0,
    apc_Dossard = 1,
    apc_Eleve = 2,
    apc_Equipe = 3,
    apc_Genre = 4,
    apc_Association = 5,
    apc_Reference = 6,
    apc_Qualifie = 7,
    apc_Emplacement = 8,
    apc_Performance = 9,
    apc_Emplacement2 = 10,
    apc_Performance2 = 11,
    apc_Anemometrie = 12,
    apc_Count = 13
};

class TRgAthlePleinAirListHeaderInput : public TRgListHeaderInput {
public:
    using TRgListHeaderInput::compareRows;
    using TRgListHeaderInput::getText;

    recIdentifiantsResultats rIdentifiantsResultats;
    TTourSerieParametres parametres_tours_series;
    // Asks the new tie priority (caption, value in and out); false when cancelled.
    std::function<bool(const QString &sCaption, int &nValue)> inputPriorite;

    // The championship's settings, its heat parameters and the result codes.
    void createPleinAir();
    virtual void initIdentifiantsResultats() {}
    virtual bool existResultatsFinale() { return false; }
    virtual bool existResultatsDemi() { return false; }
    virtual bool existResultatsProchainTour();

    // ---- The selection
    // The entry's competition, event and day, in that round (the window then shows them).
    void selectInscription(const rInscription &inscription, int nTour);
    // The rounds mode, qualifiers, record, marks, placement mode and performance type of the event.
    void CompetitionHaveChanged() override;
    // Round 1 of a relay that runs a second attempt (every relay but the medley).
    bool isDeuxEssais() const;
    bool isQualifie(const TInscription &inscription, int nTour, TTourManagerBase *manager) override;
    bool fillData_QualifiePourLeTour(const TInscription &inscription, TTourManagerBase *manager) override;
    void fillData_DonneesTour(rInscriptionInput &row, const TInscription &inscription) override;
    // The rows of the round, one per relay in a relay competition; writes nothing.
    std::vector<rInscriptionInput> fillRows();
    QStringList headers() const;
    QString getText(const rInscriptionInput &row, int column);
    static int compareRows(const rInscriptionInput &a, const rInscriptionInput &b, int column);
    static bool filterMatches(const rInscriptionInput &row, const QString &sText);

    // ---- Editing; each action is one transaction, false when nothing changed
    bool canEdit(const rInscriptionInput &row, int column);
    bool editPerformance(const TRows &rows, rInscriptionInput &row, int nValue, bool bSecond);
    bool editReference(rInscriptionInput &row, int nValue);
    bool editPlacement(rInscriptionInput &row, int nSerie, int nCouloirOuOrdre, bool bSecond);
    bool editAnemometrie(rInscriptionInput &row, const QString &sValue);
    bool toggleQualifie(rInscriptionInput &row);
    // The state of one attempt of the row (0 clears it).
    bool setEtat(const TRows &rows, rInscriptionInput &row, int nEtat, bool bSecond);
    // The state menu: the attempt asked in round 1 of a relay, "Non partant..." for one row or all.
    bool menuEtat(const TRows &rows, rInscriptionInput *focused, int nEtat);
    bool editPriorite(const TRows &rows, rInscriptionInput &row);
    // A row without performance toggles "Non partant"; false when it has one.
    bool editNodePlace(const TRows &rows, rInscriptionInput &row);
    void recalculatePlaces(const TRows &rows);
    // Who runs the next round (the "Qualif." cell says so, a two-attempt round keeps its second attempt from them),
    // after a change.
    void updateNodesEstQualifiePourTourSuivant(const TRows &rows);

    int vstListeEdited_UpdateValueInscription(enumInputUpdateType updateType, int nValue,
                                              TInscription &inscription) override;

protected:
    const recIdentifiantsTour &codesTour() const;
    recInscriptionTourValues &valuesOf(TInscription &inscription) const;
    // The entries a row stands for: its relay's members, or its entry.
    QVector<TInscription *> inscriptionsOf(const rInscriptionInput &row);
    void store(const rInscriptionInput &row, enumInputUpdateType updateType, int nValue);
    // The points of a performance or a state, under the relay's category for an incorrect relay.
    int points(const rInscriptionInput &row, int nPerformance, int nEtat);
    virtual int getCotation(const QString &sCategorie, const rInscriptionInput &row, int nPerformance, int nEtat);
    std::unique_ptr<TTourManagerBase> createEpreuveTourManager() override;
    void clearLaterRound(TSqlBatch &batch, const rInscription &d, bool bFinale) override;
    std::vector<rInscriptionInput> tourRows() override { return fillRows(); }
    void recalculateRowsPlaces(const TRows &rows) override { recalculatePlaces(rows); }
    QString textePerformance(const rInscriptionInput &row, bool bSecond);

private:
    // The members of each relay (competition, event, day, team, relay), built once per fill.
    QHash<QString, QVector<TInscription *>> FRelaisIndex;
    const TInscriptions *FRelaisIndexListe = nullptr; // the list the index was built on
    static QString relaisKey(int nCompetitionId, int nEpreuveId, int nJourneeNumero, int nEquipeId, int nRelaisId);
};

// The outdoor result codes of each round (the points are not stored).
recIdentifiantsResultats athlePleinAirIdentifiantsResultats();
