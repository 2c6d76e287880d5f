#pragma once
// The results of a cross-country championship: arrivals, relays with their
// place, and the team rankings with their members, for one race or all,
// globally or grouped by sports association ("cross_resultats_v2.fr3").

#include "printing/dmTools.h"

#include <memory>

inline const QString CROSS_RESULTATS_PRINT_FILENAME = QStringLiteral("cross_resultats_v2.fr3");

class TCompetitions;
class TFinisher;
class TFinisherEquipe;
class TFinisherEquipeParticipant;

class TdatamodPrintCrossResultats : public TReportDataModule {
public:
    TdatamodPrintCrossResultats();
    ~TdatamodPrintCrossResultats() override;

    TMemDataset ClientDataSetCrossCompetition; // "frxDBDatasetCrossCompetition"
    TMemDataset ClientDataSetEquipes;          // "frxDBDatasetCrossEquipes", left empty

    QString sPrintStructureNumec;
    int nPrintChampionnatId = -9999;
    QString sParametreTypeEquipe;
    int nParametreNbParEquipe = 5;
    int nParametreNbParEquipePourCalcul = 4;
    bool bGroupDataByAssociation = false;

    // Template, header and rows; false (the message shown) when there is no
    // championship or no template.
    bool prepare(const QString &sStructureNumec, int nChampionnatId, bool bGroupByAssociation, int nCompetitionId);
    void printResultats(const QString &sStructureNumec, int nChampionnatId, bool bGroupByAssociation,
                        int nCompetitionId);
    void configureReport(TReportComponent &component) const;

protected:
    void reportBeforePrint(TReportComponent &component) override;

private:
    void insertFinisher(const TFinisher &finisher, const QString &sCompetitionLib, const QString &sSuffixe, int nRang);
    void addParticipant(const TFinisherEquipe &equipe, const TFinisherEquipeParticipant &membre, bool bNonPartante);

    std::unique_ptr<TCompetitions> FCourses; // the races of the print, with their starts
};
