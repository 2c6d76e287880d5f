#pragma once
// The results of the orienteering races, on the sport's own template (Reports/ of its folder): each race's
// runners by place, with their times; a runner without a time has no line.

#include "printing/dmTools.h"

class TInscriptions;

inline const QString ORIENTATION_CLASSEMENT_PRINT_FILENAME = QStringLiteral("orientation_classement.fr3");

class TDataModuleOrientationClassement : public TReportDataModule {
public:
    TDataModuleOrientationClassement();

    TMemDataset ClientDataSetData; // "frxDBDatasetOrientation"

    // The race given (competition and event -9999: every race); false when nothing may be printed.
    bool prepare(const TInscriptions &inscriptions, int nCompetitionId, int nEpreuveId);
    void print(const TInscriptions &inscriptions, int nCompetitionId, int nEpreuveId);
};

TDataModuleOrientationClassement &dataModuleOrientationClassement();
