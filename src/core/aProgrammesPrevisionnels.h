#pragma once
// PROGRAMMES_PREVISIONNELS (the rank, start, comment and jury of each round
// or heat of the provisional timetable) and PPREVISIONNELS_MOMENTS (its
// other moments). Starts are "YYYYMMDDHHmmss" texts; "18991230000000" is no time.

#include <QString>
#include <QVector>

inline const QString PP_DATE_HEURE_VIDE = QStringLiteral("18991230000000");

struct recProgrammePrevisionnelRow {
    int competition_id = 0;
    int epreuve_id = 0;
    int journee_numero = 0;
    int tour = 0; // the round number, plus 20 for the second attempt
    int serie = 0;
    QString date_heure_debut;
    int rang = 0;
    QString commentaire;
    QString jury;
};

struct recProgramePrevisionnelMoment {
    QString id; // "YYYYMMDDHHmmss" of its creation; the no-text marker for a new one
    int championnatId = -9999;
    QString structureNumec;
    QString description;
    QString detail;
    QString date_heure_debut;
    int rang = 0;
    int ordre = 0;
};

// Every row of the structure and championship. Database errors reach the caller.
QVector<recProgrammePrevisionnelRow> getProgrammesPrevisionnelsRows(const QString &sStructureNumec, int nChampionnatId);
// One row, matched with its heat when bWithSerie, else on the round. Database errors reach the caller.
void insertOrUpdateProgrammePrevisionnel(const QString &sStructureNumec, int nChampionnatId,
                                         const recProgrammePrevisionnelRow &row, bool bWithSerie);

enum eProgrammePrevisionnelColonne { ppc_DateHeureDebut, ppc_Jury };
// That column of the row of the competition, event, TOUR and SERIE (any day); empty when absent or on error.
QString getProgrammePrevisionnelValue(const QString &sStructureNumec, int nChampionnatId, int nCompetitionId,
                                      int nEpreuveId, int nTour, int nSerie, eProgrammePrevisionnelColonne colonne);

struct recProgrammePrevisionnelHoraireMin {
    int competition_id = 0;
    int epreuve_id = 0;
    QString date_heure_debut_min; // "YYYYMMDDHHmmss"
};
// The earliest start of each competition and event, rows without time left out.
// Database errors reach the caller.
QVector<recProgrammePrevisionnelHoraireMin> getProgrammesPrevisionnelsHorairesMin(const QString &sStructureNumec,
                                                                                  int nChampionnatId);

// The moments of the structure and championship, in the order stored. Database errors reach the caller.
QVector<recProgramePrevisionnelMoment> getPPrevisionnelsMoments(const QString &sStructureNumec, int nChampionnatId);
bool existPPrevisionnelMoment(const QString &sStructureNumec, int nChampionnatId, const QString &sId);
// Database errors reach the caller.
void insertOrUpdatePPrevisionnelMoment(const recProgramePrevisionnelMoment &moment);
void deletePPrevisionnelMoment(const QString &sStructureNumec, int nChampionnatId, const QString &sId);
