#pragma once
// The indoor athletics result prints: the results of every round of every
// event, followed, when every competition is printed, by the team challenges
// and their trophy; and the performance list by competition, event, round
// and heat. The data sets are filled without a preview by the prepare*
// functions, which the print* ones follow with the preview.

#include "core/uDateTime.h"
#include "printing/dmTools.h"

#include <QString>

class TEpreuvesParametres;
class TInscriptions;
class TRgAthleIndoorResultat;

inline const QString ATHLE_INDOOR_RESULTATS_PRINT_FILENAME = QStringLiteral("athle_indoor_resultats.fr3");
inline const QString ATHLE_INDOOR_RESULTATS_CHALLENGES_PRINT_FILENAME =
    QStringLiteral("athle_indoor_resultats_challenge.fr3");
inline const QString ATHLE_INDOOR_RESULTATS_TROPHES_PRINT_FILENAME =
    QStringLiteral("athle_indoor_resultats_trophes.fr3");
inline const QString ATHLE_INDOOR_PERFORMANCES_PRINT_FILENAME = QStringLiteral("athle_indoor_performances.fr3");

class TDataModulePrintAthleIndoorResultats : public TReportDataModule {
public:
    static constexpr int TOUS = -9999;

    TDataModulePrintAthleIndoorResultats();

    TMemDataset ClientDataSetData;
    TMemDataset ClientDataSetChallenges;
    TMemDataset ClientDataSetTrophes;
    bool printChallenge = false;
    bool printGroupByAssociation = false;

    // The results already calculated; a competition of 0 or less prints every
    // competition, then the challenges and the trophy.
    void printResultatsAndChallenges(const TRgAthleIndoorResultat &resultats, TEpreuvesParametres &parametres,
                                     int nCompetitionId, bool bGroupByAssociation);
    // The same without the preview; false when the results template is missing (nothing prepared).
    bool prepareResultatsAndChallenges(const TRgAthleIndoorResultat &resultats, TEpreuvesParametres &parametres,
                                       int nCompetitionId, bool bGroupByAssociation);
    // -9999 for every competition and event, every round.
    void printPerformances(TInscriptions &inscriptions, int nCompetitionId, int nEpreuveId, int nTour,
                           TEpreuvesParametres &parametres, bool bGroupByAssociation);
    // The same without the preview; false when its template is missing.
    bool preparePerformances(TInscriptions &inscriptions, int nCompetitionId, int nEpreuveId, int nTour,
                             TEpreuvesParametres &parametres, bool bGroupByAssociation);

    // Each step loads its template and fills its data set; true when it added a row.
    bool printResultats(const TRgAthleIndoorResultat &resultats, TEpreuvesParametres &parametres, int nCompetitionId,
                        bool bGroupByAssociation);
    bool printChallenges(const TRgAthleIndoorResultat &resultats, bool bGroupByAssociation);
    bool printTrophes(const TRgAthleIndoorResultat &resultats, bool bGroupByAssociation);

    static QString formatPerformance(const QString &sGroupe, int nPerformance);
    // "Groupe" for the jumps and throws, "Série" otherwise.
    static QString getLibelleSerieOrGroupe(const QString &sGroupe);

protected:
    void reportBeforePrint(TReportComponent &component) override;

private:
    QString FTypeMesure; // of the print in progress
};

// "J2 : 14/05/2025", the date left empty when the day has none.
QString athleIndoorJourneeTexte(int nNumero, const TDateTime &debut);

// The program's one module.
TDataModulePrintAthleIndoorResultats &DataModulePrintAthleIndoorResultats();
