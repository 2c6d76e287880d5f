#pragma once
// JOURNEES_PARAMETRES: one text value per structure, competition, event, day
// number, kind of round (MODE) and key; the climbing and mountain-bike day
// settings.

#include <QPair>
#include <QString>
#include <QVector>

struct recJourneeParametreRow {
    int competition_id = 0;
    int epreuve_id = 0;
    int journee_numero = 0;
    int mode = 0;
    QString cle;
    QString valeur;
};

// The rows of the structure for the competitions of that championship, in
// the order stored. Database errors reach the caller.
QVector<recJourneeParametreRow> getJourneesParametresRows(const QString &sStructureNumec, int nChampionnatId);
// One row written. Database errors reach the caller.
void insertOrUpdateJourneeParametre(const QString &sStructureNumec, int nCompetitionId, int nEpreuveId,
                                    int nJourneeNumero, int nMode, const QString &sCle, const QString &sValeur);
// The rows of those keys, in one transaction. Database errors reach the caller.
void deleteJourneeParametres(const QString &sStructureNumec, int nCompetitionId, int nEpreuveId, int nJourneeNumero,
                             int nMode, const QStringList &keys);
// Deletes the stored keys of that day and mode starting with sDeletedPrefix,
// then writes the rows, in one transaction: all or none. Database errors
// reach the caller.
void replaceJourneeParametres(const QString &sStructureNumec, int nCompetitionId, int nEpreuveId, int nJourneeNumero,
                              int nMode, const QString &sDeletedPrefix, const QVector<QPair<QString, QString>> &rows);
