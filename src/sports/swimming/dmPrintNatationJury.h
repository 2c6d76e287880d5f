#pragma once
// The swimming jury sheet of a date: the jury's roles on one row, then the
// stopwatch trials in key order.

#include "core/uDateTime.h"
#include "printing/dmTools.h"

inline const QString NATATION_JURY_PRINT_FILENAME = QStringLiteral("natation_jury_chrono.fr3");

class TDataModulePrintNatationJury : public TReportDataModule {
public:
    TDataModulePrintNatationJury();

    TMemDataset ClientDataSetData;
    TMemDataset ClientDataSetChrono;

    // False, with the missing-template message, when nothing was shown.
    bool printJuryEtChronometres(const QString &sStructureNumec, int nChampionnatId, TDateTime dtReference);
    // The two row sets, without the template.
    void fillData(const QString &sStructureNumec, int nChampionnatId, TDateTime dtReference);
};

TDataModulePrintNatationJury &DataModulePrintNatationJury();
