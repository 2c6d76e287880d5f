#pragma once
// The prints of an individual mountain-bike championship: the input sheets
// of the trial, speciality and cross, the results, the ranking per event
// kind, the intermediate ranking, the performances, the planned programme
// and the jury. One module for the program's life; each print redefines and
// refills its row set.

#include "printing/dmTools.h"
#include "sports/mountainbike/rules/uVttJournees.h"

#include <QString>
#include <QStringList>

class TEpreuvesParametres;
class TInscription;
class TInscriptions;
class TVttIndividuelProgrammePrevisionnel;

// The row set's name in the templates.
inline const QString VTT_DATASET_NAME = QStringLiteral("frxDBDatasetData");

// What the individual and team modules share: the row set, the template
// being printed, the programme's rows and the objects shown by name.
class TDataModuleVtt : public TReportDataModule {
public:
    TDataModuleVtt();

    TMemDataset ClientDataSetData;
    // Set by the results, ranking and performances prints; kept by the others.
    bool bGroupByAssosSportive = false;

protected:
    void reportBeforePrint(TReportComponent &component) override;
    bool startPrint(const QString &sFileName);
    void prepareAndShow();
    // One row per item (its kind in EPREUVE when bEpreuve), then one per moment.
    void printProgramme(const QString &sFileName, const TVttIndividuelProgrammePrevisionnel &programme, bool bEpreuve);
    QString FModele;
};

class TDataModuleVttIndividuel : public TDataModuleVtt {
public:
    // Competition or day -9999: all of them; te_All: every kind of the programme.
    void printVttIndividuelSaisie(const TInscriptions &inscriptions, int nCompetitionId, int nEpreuveId, int nJournee,
                                  enumVttIndividuelTypeEpreuve type, TEpreuvesParametres &parametres);
    void printVttIndividuelResultats(const TInscriptions &inscriptions, int nCompetitionId, bool bGroupByAssos,
                                     TEpreuvesParametres &parametres, int nEpreuveId);
    void printVttIndividuelClassement(const TInscriptions &inscriptions, int nCompetitionId, bool bGroupByAssos,
                                      TEpreuvesParametres &parametres, int nEpreuveId);
    void printVttIndividuelClassementIntermediaire(const TInscriptions &inscriptions, int nCompetitionId,
                                                   TEpreuvesParametres &parametres, int nEpreuveId);
    void printVttIndividuelPerformances(const TInscriptions &inscriptions, int nCompetitionId, bool bGroupByAssos,
                                        TEpreuvesParametres &parametres, int nEpreuveId);
    void printVttIndividuelProgrammePrevisionnel();
    // Lines "label=value" in print order.
    void printVttIndividuelJury(const QStringList &jury);

protected:
    void reportBeforePrint(TReportComponent &component) override;

private:
    void classementOuPerformances(const TInscriptions &inscriptions, int nCompetitionId, bool bGroupByAssos,
                                  TEpreuvesParametres &parametres, int nEpreuveId, bool bClassement);
};

// The program's one module.
TDataModuleVttIndividuel &DataModuleVttIndividuel();
