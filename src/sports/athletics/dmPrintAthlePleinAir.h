#pragma once
// The outdoor athletics prints: one module for the program's life, its four
// row sets ("frxDBDatasetData", "frxDBDatasetHeader", "frxDBDatasetChallenge",
// "frxDBDatasetTrophe") redefined by each print, and one before-print handler
// that styles the objects of whichever template was loaded last.
//
// The results print is composite: individual results, team results per
// sub-championship, then in CJ the challenges and their trophy, each part
// laid out with its own template after the parts before it.

#include "core/uDateTime.h"
#include "printing/dmTools.h"

#include <QHash>
#include <QString>

#include <functional>
#include <memory>
#include <vector>

class TEpreuvesParametres;
class TInscription;
class TInscriptions;
class TRgAthlePleinAirResultatEquipe;
class TRgAthlePleinAirResultats;
class TRgAthlePleinAirResultatsFeedback;
class TRgRelaisEtMembres;
class TTourManager_AthlePleinAir;
class TTourSerieParametres;
class TRgAthlePleinAirResultatIndividuelCompetitionParticipant;
class TRgAthlePleinAirResultatIndividuelCompetitionRelais;
struct rAssociation;

inline const QString ATHLE_PLEIN_AIR_JURY_PRINT_FILENAME = QStringLiteral("athle_plein_air_jury.fr3");
inline const QString ATHLE_PLEIN_AIR_COTATIONS_PRINT_FILENAME = QStringLiteral("athle_plein_air_cotations.fr3");
inline const QString ATHLE_PLEIN_AIR_FEUILLE_INDIVIDUELLE_PRINT_FILENAME =
    QStringLiteral("athle_plein_feuille_individuelle.fr3");
inline const QString ATHLE_PLEIN_AIR_PERFORMANCES_PRINT_FILENAME = QStringLiteral("athle_plein_air_performances.fr3");
inline const QString ATHLE_PLEIN_AIR_RESULTATS_PRINT_FILENAME = QStringLiteral("athle_plein_resultats.fr3");
inline const QString ATHLE_PLEIN_AIR_RESULTATS_EQUIPES_PRINT_FILENAME =
    QStringLiteral("athle_plein_resultats_equipes.fr3");
inline const QString ATHLE_PLEIN_AIR_RESULTATS_CHALLENGES_PRINT_FILENAME =
    QStringLiteral("athle_plein_air_resultats_challenge.fr3");
inline const QString ATHLE_PLEIN_AIR_RESULTATS_CHALLENGES_TROPHE_PRINT_FILENAME =
    QStringLiteral("athle_plein_air_resultats_challenge_trophes.fr3");
inline const QString ATHLE_PLEIN_AIR_VERIFICATION_COTATION_PRINT_FILENAME =
    QStringLiteral("athle_verification_cotations.fr3");
inline const QString ATHLE_PLEIN_AIR_VERIFICATION_COTATION_CJ_PRINT_FILENAME =
    QStringLiteral("athle_verification_cotations_cj.fr3");

// The parts of the results print.
struct TAthlePleinAirPartiesResultats {
    bool individuel = true;
    bool equipe = true;
    bool challenge = true;
    bool trophe = true;
};

class TDataModulePrintAthlePleinAir : public TReportDataModule {
public:
    TDataModulePrintAthlePleinAir();
    ~TDataModulePrintAthlePleinAir() override;

    TMemDataset ClientDataSetData;
    TMemDataset ClientDataSetChallenge;
    TMemDataset ClientDataSetTrophe;
    QString sCurrentFileName;                 // the template loaded last
    bool bGroupByAssociationSportive = false; // of the print in progress

    // "Groupe" for the events whose heats are groups (jumps and throws), else "Série".
    static QString getLibelleSerieOrGroupe(const QString &sCompetition, const QString &sEpreuve);
    // "25 pts." when above 0 or forced (a non-starter), else empty.
    static QString formatPoint(int nPoints, bool bForce);

    void printResultats(TInscriptions &iInscriptions, TTourSerieParametres &params_serie,
                        TEpreuvesParametres &params_epreuve, bool bGroupByAssosciation);
    // Computes the results, shows the parts asked in one preview, then the calculation's feedback.
    void printResultatsEx(TInscriptions &iInscriptions, TTourSerieParametres &params_serie,
                          TEpreuvesParametres &params_epreuve, bool bGroupByAssosciation, bool bPrintindividuel,
                          bool bPrintEquipe, bool bPrintChallenge, bool bPrintTrophe);
    // The parts of a calculation made, laid out in the prepared pages without
    // the preview, in the order the championship's kind asks.
    void prepareResultats(const TRgAthlePleinAirResultats &calcul, TInscriptions &iInscriptions,
                          TTourSerieParametres &params_serie, TEpreuvesParametres &params_epreuve,
                          bool bGroupByAssosciation, const TAthlePleinAirPartiesResultats &parties);
    // After the preview: BM the errors maximised, CJ three tabs; nothing without a success or error line.
    static void displayFeedback(TRgAthlePleinAirResultatsFeedback &feedback, bool bBM);

    // The jury list of the current championship (59 lines, "_EXTRA" roles on grey sub-lines).
    bool printJury();
    // The points tables of the current championship's kind, one row per points value.
    bool printCotations();
    // The points verification of the formed teams (one team, or every one for -9999).
    bool printVerificationCotations(TInscriptions &iInscriptions, int nEquipeId);
    // The rows of those prints, without template.
    void fillJury();
    void fillCotations();
    void fillVerificationCotations(TInscriptions &iInscriptions, int nEquipeId);
    // The events of a points table's columns, by championship kind and the table's category list.
    static std::vector<int> cotationsColonnes(bool bCJ, const QString &sCategories);

    // The entry sheets of a round (1, 3 or 2), one per heat: every competition, event and day
    // for nCompetitionId -9999, otherwise that competition, event and day (0 any day).
    // A sheet without template is left out with its message; false when nothing was shown.
    bool printFeuillesSaisies(TInscriptions &iInscriptions, int nCompetitionId, int nEpreuveId, TDateTime dtJournee,
                              int nTour, TEpreuvesParametres &params_epreuve, bool bSecondEssai);
    // Every recorded performance of a competition and event (every one for -9999) in a round
    // (every round for -9999), a relay once per round; false when the template is missing.
    bool printPerformances(TInscriptions &iInscriptions, TTourSerieParametres &params_serie, int nCompetitionId,
                           int nEpreuveId, int nTour, TEpreuvesParametres &params_epreuve, bool bGroupByAssos);
    // The performance cards of the judges, two per row, by family (runs, relays, jumps, throws) of each
    // event: round 1 (its second attempt with bSecondEssai), 3 or 2; dtDate 0 for any day.
    bool printFeuillesPerformances(TInscriptions &iInscriptions, int nCompetitionId, int nEpreuveId, int nTour,
                                   TDateTime dtDate, bool bSecondEssai);

protected:
    void reportBeforePrint(TReportComponent &component) override;

private:
    struct TContexte;
    std::unique_ptr<TContexte> FContexte; // of the results print in progress
    bool FClear = true;

    bool loadPart(const QString &sFileName, bool bRefreshSponsors);
    void preparePart(const TMemDataset &ds);

    // The competitions a part prints, by their label.
    using TFiltreCompetition = std::function<bool(const QString &sLibelle)>;
    void printResultats_Individuel(const TFiltreCompetition &filtre);
    void addResultatsSecondEssai(const TFiltreCompetition &filtre);
    // The teams of the sub-championships whose name the filter takes.
    void printResultats_Equipe(const TFiltreCompetition &filtreSousChampionnat);
    void printResultats_Challenge();
    bool printTrophes();

    void addEquipeParticipant(const TRgAthlePleinAirResultatEquipe &e,
                              const TRgAthlePleinAirResultatIndividuelCompetitionParticipant &p, bool bNonClassee);
    void addEquipeRelais(const TRgAthlePleinAirResultatEquipe &e,
                         const TRgAthlePleinAirResultatIndividuelCompetitionRelais &r, bool bNonClassee);
    void addEquipeBonus(const TRgAthlePleinAirResultatEquipe &e, bool bNonClassee);
    void setEquipeFields(const TRgAthlePleinAirResultatEquipe &e, bool bNonClassee, bool bComplet);
    void setAssosFields(TMemDataset &ds, const QString &sSigle, const QString &sNumec, const QString &sNom,
                        const QString &sVille);
    QString texteVent(int nCompetitionId, int nEpreuveId, int nJournee, int nTour, int nSerie,
                      const QString &sAnemometrie) const;
    QString textePerformance(int nPerformance, const QString &sCompetition, const QString &sEpreuve) const;

    struct TFeuilles;
    void printFeuilleSaisie(TFeuilles &feuilles, int nCompetitionId, int nEpreuveId, TDateTime dtJournee);
};

// What the results' "(F)" means, after the states in their legend.
inline const QString ATHLE_PLEIN_AIR_LEGENDE_FINALE = QStringLiteral(" - (F) : performance de la finale");

// The category filter of a part: no category lets every label through;
// otherwise either category must be a word of the label.
bool athlePleinAirLibelleHasCategorie(const QString &sLibelle, const QString &sCategorie1, const QString &sCategorie2);
// The same of a team part: either category anywhere in the sub-championship's name.
bool athlePleinAirSousChampionnatHasCategorie(const QString &sNom, const QString &sCategorie1,
                                              const QString &sCategorie2);
// The order of sub-championships: a code from the name ("001" BF ... "006"
// MF and MG, "000" others), then the id on 8 digits.
QString athlePleinAirIdentifiantSousChampionnat(int nId, const QString &sNom);
// "0002": round 1, second attempt; the semi-final ("01") before the final ("02").
QString athlePleinAirTourX(int nTour, int nEssai);

// The program's one module.
TDataModulePrintAthlePleinAir &DataModulePrintAthlePleinAir();
