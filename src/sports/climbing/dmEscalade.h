#pragma once
// The climbing prints: judges' sheets and passage orders of the rope teams,
// results per discipline and combined, performances per route, boulder and
// run, the planned passage schedule, the jury, the young officials and
// their juries' planning. One module for the program's life; each print
// redefines and refills its row set, so prints never overlap.

#include "printing/dmTools.h"
#include "sports/climbing/rules/aEscaladeJeunesOfficiels.h"
#include "sports/climbing/rules/uEscaladeJournees.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <vector>

class TEpreuvesParametres;
class TEscaladeCordeesCompetitions;
class TEscaladePlanningJeuneOfficiel;
class TInscriptions;
class TRgEscaladePassagesPrevisionnels;
struct recEscaladeCordeeGrimpeur;

// The row set's name in the templates.
inline const QString ESCALADE_DATASET_NAME = QStringLiteral("frxDBDatasetData");

class TDataModuleEscalade : public TReportDataModule {
public:
    TDataModuleEscalade();

    TMemDataset ClientDataSetData;

    // Difficulty "0", speed "1", boulders "2": their order wherever a key holds them.
    static QString mode_print_order(enumModeCordee mode);
    // The climber columns of the row being written; an empty slot is "Aucun grimpeur".
    static void fastFillGrimpeurs(const recEscaladeCordeeGrimpeur &g1, const recEscaladeCordeeGrimpeur &g2,
                                  bool bWithGenre, TMemDataset &ds);

    // Each print answers false when a missing template stopped it (the user
    // was told); competition -9999 prints every group.
    bool print_FeuilleJuge(int nCompetitionId, int nEpreuveId, int nJournee, bool bBlocs, bool bDifficultes,
                           bool bVitesses, const TEscaladeCordeesCompetitions &cordees,
                           TEpreuvesParametres &parametres);
    bool print_OrdreDePassage(int nCompetitionId, int nEpreuveId, int nJournee, bool bBlocs, bool bDifficultes,
                              bool bVitesses, const TEscaladeCordeesCompetitions &cordees,
                              TEpreuvesParametres &parametres);
    // A missing template skips its part only.
    void print_Resultats(int nCompetitionId, int nEpreuveId, bool bGroupByAssociation, bool bVitesses,
                         bool bDifficultes, bool bBlocs, const TEscaladeCordeesCompetitions &cordees,
                         const TInscriptions &inscriptions, TEpreuvesParametres &parametres);
    // The same pages, prepared without the preview.
    void prepare_Resultats(int nCompetitionId, int nEpreuveId, bool bGroupByAssociation, bool bVitesses,
                           bool bDifficultes, bool bBlocs, const TEscaladeCordeesCompetitions &cordees,
                           const TInscriptions &inscriptions, TEpreuvesParametres &parametres);
    // Index -9999: every boulder, route and run of the event; else that index of the mode.
    bool print_Performances(int nCompetitionId, int nEpreuveId, const TEscaladeCordeesCompetitions &cordees,
                            const TInscriptions &inscriptions, TEpreuvesParametres &parametres, int nIndex,
                            enumModeCordee mode);
    bool print_PassagePrevisionnel(const TRgEscaladePassagesPrevisionnels &passages, TEpreuvesParametres &parametres);
    // Items "label=value" in print order.
    bool print_Jury(const QStringList &jury);
    // Grouping: 0 one group, 1 by association, other values none.
    bool print_JeuneOfficiel(const std::vector<rEscaladeJeuneOfficiel> &jeunesOfficiels, int nGroupement);
    bool print_planning_jeunes_officiels(const TEscaladePlanningJeuneOfficiel &planning);

protected:
    void reportBeforePrint(TReportComponent &component) override;

private:
    // Resolves, loads and lays out one template after the parts before it.
    bool preparePart(const QString &sFileName);
    // The parts of the disciplines asked, difficulty, speed then boulders:
    // each filled by `fill`, laid out with its template when it has rows.
    bool prepareDisciplines(bool bDifficulte, bool bVitesse, bool bBloc,
                            const std::function<bool(enumModeCordee)> &fill, const QString &sDifficulte,
                            const QString &sVitesse, const QString &sBloc);
    void startComposite();
    void headerWithSponsors();
    bool FFirstPart = true;
    // the speed part being laid out shows weighted runs
    bool FPondere = false;
    bool FConflitsPassage = false; // the planned passage books a rope team twice at once
};

// The program's one module.
TDataModuleEscalade &DataModuleEscalade();
