#pragma once
// The provisional timetable printed: the other moments of the days and, for
// every competition, event and day, its rounds with their heats, starts,
// call-room times, juries and, on request, the participants of each heat.

#include "printing/dmTools.h"

class TProgrammePrevisionnel;
class TProgrammePrevisionnelCompetitionSeries;
struct recPPCompetition;

inline const QString PROGRAMME_PREVISIONNEL_PRINT_FILENAME = QStringLiteral("cc_programme_previsionnel.fr3");

class TDataModulePrintProgrammePrevisionnel : public TReportDataModule {
public:
    TDataModulePrintProgrammePrevisionnel();

    TMemDataset ClientDataSetData; // "frxDBDatasetData"

    // Template, header and rows; false (the message naming the template shown) when it is missing.
    bool prepare(TProgrammePrevisionnel &programme, bool bDisplayParticipants);
    void print(TProgrammePrevisionnel &programme, bool bDisplayParticipants);

protected:
    void reportBeforePrint(TReportComponent &component) override;

private:
    int FChambreAppelCourses = 20;
    int FChambreAppelConcours = 35;
    void addTour(TProgrammePrevisionnel &programme, const TProgrammePrevisionnelCompetitionSeries &tour,
                 int nChambreAppel, bool bDisplayParticipants);
};
