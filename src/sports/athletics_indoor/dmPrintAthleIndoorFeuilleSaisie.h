#pragma once
// The indoor athletics juries' paper for one round: entry sheets (one list
// per competition, event and heat, with lanes, bibs, reference marks, the
// planned time, the call-room time and the jury) and two-up performance
// sheets (one small sheet per athlete or relay). Rounds: 1 qualification,
// 3 semi-final, 2 final. The prepare* functions fill and lay out without the
// preview, which the print* ones then show.

#include "core/uDateTime.h"
#include "printing/dmTools.h"

#include <QString>

class TEpreuvesParametres;
class TInscription;
class TInscriptions;
class TTourManagerBase;

inline const QString ATHLE_INDOOR_FEUILLE_SAISIES_COURSES_PRINT_FILENAME =
    QStringLiteral("athle_indoor_feuille_saisies_courses.fr3");
inline const QString ATHLE_INDOOR_FEUILLE_SAISIES_PRINT_FILENAME = QStringLiteral("athle_indoor_feuille_saisies.fr3");
inline const QString ATHLE_INDOOR_FEUILLE_SAISIES_SAUT_LANCER_BM_PRINT_FILENAME =
    QStringLiteral("athle_indoor_feuille_saisies_saut_lancer_bm.fr3");
inline const QString ATHLE_INDOOR_FEUILLE_SAISIES_SAUT_LANCER_CJ_PRINT_FILENAME =
    QStringLiteral("athle_indoor_feuille_saisies_saut_lancer_cj.fr3");
inline const QString ATHLE_INDOOR_FEUILLE_PERFORMANCES_PRINT_FILENAME =
    QStringLiteral("athle_indoor_feuille_performances.fr3");

class TDataModulePrintAthleIndoorFeuilleSaisie : public TReportDataModule {
public:
    static constexpr int TOUS = -9999;

    TDataModulePrintAthleIndoorFeuilleSaisie();

    TMemDataset ClientDataSetData;
    TMemDataset ClientDataSetChallenges;
    struct {
        int courses = 0;
        int concours = 0;
        int epreuve = 0;
    } nChambreAppelPP; // minutes

    // A competition of -9999 prints every competition and event of the day
    // (every day for a date of 0).
    void printFeuillesSaisie(TInscriptions &inscriptions, TEpreuvesParametres &parametres, int nCompetitionId,
                             int nEpreuveId, TDateTime dtJournee, int nTour);
    // The same without the preview; true when a sheet was laid out.
    bool prepareFeuillesSaisie(TInscriptions &inscriptions, TEpreuvesParametres &parametres, int nCompetitionId,
                               int nEpreuveId, TDateTime dtJournee, int nTour);
    void printFeuillesPerformances(TInscriptions &inscriptions, int nCompetitionId, int nEpreuveId, TDateTime dtJournee,
                                   int nTour);
    // The same without the preview; false when its template is missing.
    bool prepareFeuillesPerformances(TInscriptions &inscriptions, int nCompetitionId, int nEpreuveId,
                                     TDateTime dtJournee, int nTour);

    void initChambreAppel();
    // Fill the planned-heat and jury fields of the row being written.
    void setHoraireSerie(const QString &sEpreuve, int nCompetitionId, int nEpreuveId, int nTour, int nSerie,
                         const QString &sGroupe);
    void setJury(int nCompetitionId, int nEpreuveId, int nTour, int nSerie);
    static QString getLibelleSerieOrGroupe(const QString &sGroupe);

protected:
    void reportBeforePrint(TReportComponent &component) override;

private:
    bool FClear = true; // the next preparation starts the pages afresh

    bool prepareEpreuve(TInscriptions &inscriptions, TEpreuvesParametres &parametres, TTourManagerBase &manager,
                        int nCompetitionId, int nEpreuveId, TDateTime dtJournee, int nTour);
    void prepare();
};

// The program's one module.
TDataModulePrintAthleIndoorFeuilleSaisie &DataModulePrintAthleIndoorFeuilleSaisie();
