#pragma once
// The indoor triathlon result prints: individual results per triathlon type
// with the points of every discipline, team results with their members and
// jury bonus, for one computed competition or four, globally or grouped by
// sports association.

#include "printing/dmTools.h"

#include <QString>

#include <vector>

class TEpreuvesParametres;
class TInscriptions;
class TRgAthleIndoorTriathlonTableResultat;

inline const QString ATHLE_INDOOR_TRIATHLON_RESULTATS_PRINT_FILENAME =
    QStringLiteral("athle_indoor_triathlon_resultats.fr3");
inline const QString ATHLE_INDOOR_TRIATHLON_RESULTATS_EQUIPES_PRINT_FILENAME =
    QStringLiteral("athle_indoor_triathlon_resultats_equipes.fr3");
inline const QString ATHLE_INDOOR_TRIATHLON_PERFORMANCES_PRINT_FILENAME =
    QStringLiteral("athle_indoor_triathlon_performances.fr3");
// Every competition, in the performances print.
constexpr int ATHLE_INDOOR_TRIATHLON_TOUTES_COMPETITIONS = -9999;

// "Série" for a group run in heats and lanes, else "Groupe".
QString athleIndoorTriathlonLibelleSerieOrGroupe(const QString &sGroupe);

// The hurdles column's label of a competition: "50 m 4H" (MF, MG) or "50 m H"
// (any other) for the first race, "50 m 5H" for the second; none for a second
// race of BF or BG.
QString athleIndoorTriathlonEpreuveHaiesForCompetition(const QString &sCompetition, int nIndex);
// The individual print's field of an event's points; empty for the events it
// has no column for (60 m, 60 m hurdles, 200 m, unknown names).
QString athleIndoorTriathlonPointField(const QString &sEpreuve);

class TDataModulePrintAthleIndoorTriaResultats : public TReportDataModule {
public:
    TDataModulePrintAthleIndoorTriaResultats();

    TMemDataset ClientDataSetData; // "frxDBDatasetData"

    // Individual then team results of one computed competition.
    void printResultats(const TInscriptions &inscriptions, const TRgAthleIndoorTriathlonTableResultat &calcul,
                        bool bGroupByAssociation);
    // The same for four computed competitions, in that order.
    void printAllResultats(const TInscriptions &inscriptions, const TRgAthleIndoorTriathlonTableResultat &calcul1,
                           const TRgAthleIndoorTriathlonTableResultat &calcul2,
                           const TRgAthleIndoorTriathlonTableResultat &calcul3,
                           const TRgAthleIndoorTriathlonTableResultat &calcul4, bool bGroupByAssociation);
    // The pages of those prints, without the preview.
    void prepareResultats(const TInscriptions &inscriptions,
                          const std::vector<const TRgAthleIndoorTriathlonTableResultat *> &calculs,
                          bool bGroupByAssociation);

    // The performances entered for an event (every entry with
    // ATHLE_INDOOR_TRIATHLON_TOUTES_COMPETITIONS); the day does not filter.
    void printPerformanceEpreuve(const TInscriptions &inscriptions, int nCompetitionId, bool bGroupByAssociation,
                                 TEpreuvesParametres &parametres, int nJournee, int nEpreuveId);
    // Its template and rows, without the preview; false when the template is missing.
    bool preparePerformanceEpreuve(const TInscriptions &inscriptions, int nCompetitionId, bool bGroupByAssociation,
                                   TEpreuvesParametres &parametres, int nEpreuveId);

    // Template and rows, EMPTY_VALUE filtering nothing; true when a row was added.
    bool printResultatsIndividuel(const TRgAthleIndoorTriathlonTableResultat &calcul, const QString &sAssociation);
    bool printResultatsEquipes(const TRgAthleIndoorTriathlonTableResultat &calcul, const QString &sAssociation);

protected:
    void reportBeforePrint(TReportComponent &component) override;

private:
    bool FClear = true;
    bool FIndividuelCharge = false; // the individual template of the last call was read
    void appendPart(bool bWhateverRows, bool bRows);
};

// The program's one module.
TDataModulePrintAthleIndoorTriaResultats &DataModulePrintAthleIndoorTriaResultats();
