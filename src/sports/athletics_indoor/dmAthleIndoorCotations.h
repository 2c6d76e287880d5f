#pragma once
// The points tables in force, printed: one line per points level of every
// indoor athletics table (cadets, juniors) or indoor triathlon table
// (benjamins, minimes), each event's threshold as it reads on screen, every
// fifth line coloured.

#include "printing/dmTools.h"
#include "sports/athletics/rules/rgAthleCotations.h"

#include <QColor>
#include <QString>

inline const QString ATHLE_INDOOR_COTATIONS_PRINT_FILENAME = QStringLiteral("athle_indoor_cotations.fr3");
inline const QString ATHLE_INDOOR_TRIATHLON_COTATIONS_PRINT_FILENAME =
    QStringLiteral("athle_indoor_triathlon_cotations.fr3");

// Light yellow for a non-zero multiple of 10 points, light orange for the other multiples of 5, white otherwise.
QColor athleIndoorCotationLineColor(int nPoints);

class TDataModuleAthleIndoorCotationsBase : public TReportDataModule {
public:
    TMemDataset ClientDataSetData;

    // The template, the header and the lines, without the preview; false
    // (after the message) when the template is missing, the lines untouched.
    bool prepareCotations();
    // The structure and championship are accepted for the callers' sake: the
    // tables printed are those of the current championship.
    void printCotations(const QString &sStructureNumec, int nChampionnatId);

protected:
    TDataModuleAthleIndoorCotationsBase(eAthleCotationsFamille famille, const QString &sFileName);
    void reportBeforePrint(TReportComponent &component) override;

private:
    eAthleCotationsFamille FFamille;
    QString FFileName;
};

class TDataModuleAthleIndoorCotations : public TDataModuleAthleIndoorCotationsBase {
public:
    TDataModuleAthleIndoorCotations();
};

class TDataModuleAthleIndoorTriaCotations : public TDataModuleAthleIndoorCotationsBase {
public:
    TDataModuleAthleIndoorTriaCotations();
};

// The program's one module of each.
TDataModuleAthleIndoorCotations &DataModuleAthleIndoorCotations();
TDataModuleAthleIndoorTriaCotations &DataModuleAthleIndoorTriaCotations();
