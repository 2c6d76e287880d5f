#pragma once
// The prints of a Criterium swimming championship: the points tables
// (individual then relays, in one preview), the heats performances of an
// event, and the results by level (each ranked team with the ten swims of its
// score) followed by the non-starters. Each print fills its data set in
// `fill*`, lays it out in `prepare*` (what the tests read) and shows it in
// `print*`.

#include "printing/dmTools.h"

#include <QColor>

inline const QString NATATION_CRITERIUM_COTATIONS_PRINT_FILENAME = QStringLiteral("natation_criterium_cotations.fr3");
inline const QString NATATION_CRITERIUM_COTATIONS_RELAIS_PRINT_FILENAME =
    QStringLiteral("natation_criterium_cotations_relais.fr3");
inline const QString NATATION_CRITERIUM_PERFORMANCES_PRINT_FILENAME =
    QStringLiteral("natation_criterium_performances.fr3");
inline const QString NATATION_CRITERIUM_RESULTATS_PRINT_FILENAME = QStringLiteral("natation_criterium_resultats.fr3");
inline const QString NATATION_CRITERIUM_NON_PARTANTS_PRINT_FILENAME =
    QStringLiteral("natation_criterium_non_partants.fr3");

class QPrintPreviewDialog;
class TEpreuvesParametres;
class TInscriptions;
class TRgNatationCriteriumResultats;

// Pale grey on a non-zero multiple of 5 points, white otherwise.
QColor natationCriteriumCotationLineColor(int nPoints);

class TDataModuleNatationCriterium : public TReportDataModule {
public:
    TDataModuleNatationCriterium();

    TMemDataset ClientDataSetData; // "frxDBDatasetData"
    bool bGroupByAssociation = false;

    // ---- Points tables
    // The rows of the individual tables (order up to 100) or of the relay
    // tables (order 100 and more); answers how many.
    int fillCotations(bool bRelais);
    // Both parts, each only when its template exists; false when neither does.
    bool prepareCotations();
    QPrintPreviewDialog *printCotations();

    // ---- Heats performances of a competition and event (-9999: every entry)
    int fillPerformances(const TInscriptions &inscriptions, int nCompetitionId, int nEpreuveId,
                         TEpreuvesParametres &parametres);
    bool preparePerformances(const TInscriptions &inscriptions, int nCompetitionId, int nEpreuveId,
                             TEpreuvesParametres &parametres, bool bGroupByAssos);
    QPrintPreviewDialog *printPerformances(const TInscriptions &inscriptions, int nCompetitionId, int nEpreuveId,
                                           TEpreuvesParametres &parametres, bool bGroupByAssos);

    // ---- Results by level, then the non-starters
    int fillResultats(const TRgNatationCriteriumResultats &resultats);
    bool prepareResultats(const TInscriptions &inscriptions, const TRgNatationCriteriumResultats &resultats,
                          bool bGroupByAssos);
    QPrintPreviewDialog *printResultats(const TInscriptions &inscriptions,
                                        const TRgNatationCriteriumResultats &resultats, bool bGroupByAssos);
    int fillNonPartants(const TInscriptions &inscriptions, bool bGroupDataByAssociation);
    // Appends the non-starters part to the pages prepared; false when it has
    // no row or its template is missing (then nothing is appended).
    bool printNonPartantsInscriptions(const TInscriptions &inscriptions, bool bGroupDataByAssociation);

protected:
    void reportBeforePrint(TReportComponent &component) override;

private:
    enum class eBeforePrint { Performances, Cotations, Resultats };
    eBeforePrint FBeforePrint = eBeforePrint::Performances;
    bool prepareCotationsPart(const QString &sFileName, bool bRelais);
};

// The program's one module.
TDataModuleNatationCriterium &DataModuleNatationCriterium();
