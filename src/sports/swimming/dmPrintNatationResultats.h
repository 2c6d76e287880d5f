#pragma once
// The prints of plain swimming: the results of every round, swimmers then
// relays, with the non-starters after them, in one preview; and the
// performances of one round.

#include "printing/dmTools.h"

inline const QString NATATION_RESULTATS_PRINT_FILENAME = QStringLiteral("natation_resultats.fr3");
inline const QString NATATION_RESULTATS_RELAIS_PRINT_FILENAME = QStringLiteral("natation_resultats_relais.fr3");
inline const QString NATATION_PERFORMANCES_PRINT_FILENAME = QStringLiteral("natation_performances.fr3");

class QPrintPreviewDialog;
class TEpreuvesParametres;
class TInscriptions;

class TdatamodPrintNatationResultats : public TReportDataModule {
public:
    TdatamodPrintNatationResultats();

    TMemDataset ClientDataSetsData;   // "frxDBDatasetData": swimmers, or performances
    TMemDataset ClientDataSetEquipes; // "frxDBDatasetEquipes": relay members

    QString sPrintStructureNumec;
    int nPrintChampionnatId = -9999;
    bool bGroupDataByAssociation = false;

    // The rows of one part of the results (competition and day -9999: all);
    // answers how many.
    int fillResultats(TMemDataset &ds, const TInscriptions &inscriptions, int nCompetitionId, int nJourneeId,
                      TEpreuvesParametres &parametres, bool bNonPartants, bool bRelais) const;
    // The four parts laid out one after the other; false when none has a row.
    bool prepareResultats(const QString &sStructureNumec, int nChampionnatId, const TInscriptions &inscriptions,
                          int nCompetitionId, int nJourneeId, TEpreuvesParametres &parametres,
                          bool bGroupByAssociation);
    QPrintPreviewDialog *printResultatsNageIndividuelEtRelais(const QString &sStructureNumec, int nChampionnatId,
                                                              const TInscriptions &inscriptions, int nCompetitionId,
                                                              int nJourneeId, TEpreuvesParametres &parametres,
                                                              bool bGroupByAssociation);

    // The rows of one round (nTour 1, 2, else final B) of a competition and
    // event, or of every entry for competition -9999.
    int fillPerformances(const TInscriptions &inscriptions, int nCompetitionId, int nEpreuveId, int nTour,
                         TEpreuvesParametres &parametres);
    bool preparePerformances(const TInscriptions &inscriptions, int nCompetitionId, int nEpreuveId, int nTour,
                             TEpreuvesParametres &parametres, bool bGroupByAssos);
    QPrintPreviewDialog *printPerformances(const TInscriptions &inscriptions, int nCompetitionId, int nEpreuveId,
                                           int nTour, TEpreuvesParametres &parametres, bool bGroupByAssos);

protected:
    void reportBeforePrint(TReportComponent &component) override;

private:
    bool preparePart(const TInscriptions &inscriptions, int nCompetitionId, int nJourneeId,
                     TEpreuvesParametres &parametres, bool bNonPartants, bool bRelais);
};

TdatamodPrintNatationResultats &datamodPrintNatationResultats();
