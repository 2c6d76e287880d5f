#pragma once
// The ranking of a competition, event and round, for every kind that keeps
// places round by round: place, performance,
// state with qualification and marks, points, record flags, relays with their
// members, and the wind outdoors. Cross-country is refused.

#include "printing/dmTools.h"

class TEpreuvesParametres;
class TInscriptions;

inline const QString COMMON_CLASSEMENT_PRINT_FILENAME = QStringLiteral("cc_classement.fr3");

class TDataModuleClassement : public TReportDataModule {
public:
    TDataModuleClassement();

    TMemDataset ClientDataSetMain; // "frxDBDatasetData"

    // Competition and event -9999: every one; round -9999: every round
    // (1 heats, 2 final, 3 semi-final or final B). Gymnastics passes no parameters.
    void printClassement(const TInscriptions &inscriptions, int nCompetitionId, int nEpreuveId, int nTour,
                         TEpreuvesParametres *parametres);
    // Fills the rows without showing them; false when nothing may be printed.
    bool prepareClassement(const TInscriptions &inscriptions, int nCompetitionId, int nEpreuveId, int nTour,
                           TEpreuvesParametres *parametres);

    static bool displayPoints();

protected:
    void reportBeforePrint(TReportComponent &component) override;
};

TDataModuleClassement &dataModuleClassement();
