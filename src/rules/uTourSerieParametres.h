#pragma once
// Free key/value parameters of one heat of one round of an event on one day
// (in practice a heat's wind reading), as a tree loaded
// from TOURS_SERIES_PARAMETRES: competition, event and day; round; heat;
// key. Every change is written through at once.
//
// Lookups are linear in insertion order and create the missing levels, so
// reading a value that was never set leaves empty nodes behind (never written).

#include <QString>

#include <memory>
#include <vector>

inline const QString TSP_KEY_VENT = QStringLiteral("VENT"); // the wind as typed

class TTourSerieParametresCompetitionTourSerieValue {
public:
    QString key;
    QString value;
    bool isSame(const QString &sKey) const { return key == sKey; }
};

class TTourSerieParametresCompetitionTourSerie {
public:
    int serie = 0;
    std::vector<std::unique_ptr<TTourSerieParametresCompetitionTourSerieValue>> values;

    bool isSame(int nSerie) const { return serie == nSerie; }
    TTourSerieParametresCompetitionTourSerieValue *getKeyValue(const QString &sKey);
    void initialise(const QString &sKey, const QString &sValue) { getKeyValue(sKey)->value = sValue; }
    void remove(const QString &sKey);
};

class TTourSerieParametresCompetitionTour {
public:
    int tour = 0; // 1 heats, 2 final, 3 semi-final
    std::vector<std::unique_ptr<TTourSerieParametresCompetitionTourSerie>> series;

    bool isSame(int nTour) const { return tour == nTour; }
    TTourSerieParametresCompetitionTourSerie *getSerie(int nSerie);
    QString getSerieKeyValue(int nSerie, const QString &sKey);
};

class TTourSerieParametresCompetition {
public:
    int competition_id = 0;
    int epreuve_id = 0;
    int journee_numero = 0;
    std::vector<std::unique_ptr<TTourSerieParametresCompetitionTour>> tours;

    bool isSame(int nCompetitionId, int nEpreuveId, int nJourneeNumero) const
    {
        return competition_id == nCompetitionId && epreuve_id == nEpreuveId && journee_numero == nJourneeNumero;
    }
    TTourSerieParametresCompetitionTour *getTour(int nTour);
};

class TTourSerieParametres {
public:
    struct {
        QString structure_numec;
        int championnat_id = -9999;
    } request;
    std::vector<std::unique_ptr<TTourSerieParametresCompetition>> competitions;

    void initialiseCurrentChampionnat();
    // Adds the stored rows of that structure and championship to the tree
    // (not emptied first: one object per use). Database errors reach the caller.
    void initialise(const QString &sStructureNumec, int nChampionnatId);

    TTourSerieParametresCompetition *getCompetition(int nCompetitionId, int nEpreuveId, int nJourneeNumero);
    // The heat nodes of that round (created empty when absent).
    const std::vector<std::unique_ptr<TTourSerieParametresCompetitionTourSerie>> &
    getKeysValues(int nCompetitionId, int nEpreuveId, int nJourneeNumero, int nTour);
    // Empty when never set.
    QString getValue(int nCompetitionId, int nEpreuveId, int nJourneeNumero, int nTour, int nSerie,
                     const QString &sKey);
    // Set in the tree and written for the request's structure and championship.
    void insertOrUpdate(int nCompetitionId, int nEpreuveId, int nJourneeNumero, int nTour, int nSerie,
                        const QString &sKey, const QString &sValue);
    // Removed from the tree and from the table, for the request's structure
    // and championship (a heat 0, stored NULL, included). Database errors reach the caller.
    void remove(int nCompetitionId, int nEpreuveId, int nJourneeNumero, int nTour, int nSerie, const QString &sKey);

    static void insertOrUpdateSql(const QString &sStructureNumec, int nChampionnatId, int nCompetitionId,
                                  int nEpreuveId, int nJourneeNumero, int nTour, int nSerie, const QString &sKey,
                                  const QString &sValue);
};
