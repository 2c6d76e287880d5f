#pragma once
// The list of the championship's competitions and events, one row per day,
// with its place, start and entries.

#include "printing/dmTools.h"

class TInscriptions;
class TProgrammePrevisionnelHorairesCompetitionEpreuve;

inline const QString COMPETITIONS_PRINT_FILENAME = QStringLiteral("competitions.fr3");

class TdatamodPrintCompetititons : public TReportDataModule {
public:
    TdatamodPrintCompetititons();

    TMemDataset ClientDataSetCompetitions; // "frxDBDataset1"
    QString structureNumec;
    int championnatId = -9999;

    // Template, header and rows; false (the message shown) when the template is missing.
    bool prepare(const QString &sStructureNumec, int nChampionnatId, const TInscriptions *inscriptions,
                 const TProgrammePrevisionnelHorairesCompetitionEpreuve *horaires);
    void printCompetitions(const QString &sStructureNumec, int nChampionnatId, const TInscriptions *inscriptions,
                           const TProgrammePrevisionnelHorairesCompetitionEpreuve *horaires);
};
