#pragma once
// The participants of a swimming championship by day and competition,
// grouped by sports association when asked.

#include "printing/dmTools.h"

#include <QString>

class TInscriptions;

class TDataModuleNatationInscription : public TReportDataModule {
public:
    TDataModuleNatationInscription();

    TMemDataset ClientDataSetData;

    // The header is the current championship's. False when the template is missing.
    bool printInscriptions(const QString &sStructureNumec, int nChampionnatId, const TInscriptions &iInscriptions,
                           bool bGroupByEtb);
};

TDataModuleNatationInscription &DataModuleNatationInscription();
