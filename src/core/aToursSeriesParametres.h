#pragma once
// TOURS_SERIES_PARAMETRES: free key/value parameters of one heat of one
// round of an event on one day (the wind of an outdoor heat). The six
// numbers are written NULL for an invalid identifier (0, -9999, -9998) and
// read back as 0.

#include <QString>
#include <QVector>

struct recTourSerieParametreRow {
    int competition_id = 0;
    int epreuve_id = 0;
    int journee_numero = 0;
    int tour = 0;
    int serie = 0;
    QString cle;
    QString valeur;
};

// Every row of the structure and championship, in the order stored.
// Database errors reach the caller.
QVector<recTourSerieParametreRow> getToursSeriesParametresRows(const QString &sStructureNumec, int nChampionnatId);
// One row written (matched on every column but the value). Database errors reach the caller.
void insertOrUpdateTourSerieParametre(const QString &sStructureNumec, int nChampionnatId, int nCompetitionId,
                                      int nEpreuveId, int nJourneeNumero, int nTour, int nSerie, const QString &sCle,
                                      const QString &sValeur);
// The row of that key; a number written NULL matches a NULL column. Database errors reach the caller.
void deleteTourSerieParametre(const QString &sStructureNumec, int nChampionnatId, int nCompetitionId, int nEpreuveId,
                              int nJourneeNumero, int nTour, int nSerie, const QString &sCle);
