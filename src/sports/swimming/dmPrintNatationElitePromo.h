#pragma once
// The prints of Elite and Promotionnel swimming: the points tables, the
// individual results of every round, the team challenges of every
// sub-championship and the performances by heat and lane. The two kinds print
// alike; what differs (templates, points rule, table columns, the relay's
// second attempt) is the module's TNatationElitePromoPrintKind.

#include "printing/dmTools.h"

#include <QString>
#include <QStringList>

class QPrintPreviewDialog;
class TEpreuvesParametres;
class TInscription;
class TInscriptions;
class TNatationCotationsTables;
class TRgNatationElitePromoResultats;
class TRgNatationElitePromoResultats_Equipe;

inline const QString NATATION_ELITE_COTATIONS_PRINT_FILENAME = QStringLiteral("natation_elite_cotations.fr3");
inline const QString NATATION_ELITE_RESULTATS_PRINT_FILENAME = QStringLiteral("natation_elite_resultats.fr3");
inline const QString NATATION_ELITE_CHALLENGES_PRINT_FILENAME =
    QStringLiteral("natation_elite_resultats_challenges.fr3");
inline const QString NATATION_ELITE_PERFORMANCES_PRINT_FILENAME = QStringLiteral("natation_elite_performances.fr3");
inline const QString NATATION_PROMOTIONNEL_COTATIONS_PRINT_FILENAME =
    QStringLiteral("natation_promotionnel_cotations.fr3");
inline const QString NATATION_PROMOTIONNEL_RESULTATS_PRINT_FILENAME =
    QStringLiteral("natation_promotionnel_resultats.fr3");
inline const QString NATATION_PROMOTIONNEL_CHALLENGES_PRINT_FILENAME =
    QStringLiteral("natation_promotionnel_resultats_challenges.fr3");
inline const QString NATATION_PROMOTIONNEL_PERFORMANCES_PRINT_FILENAME =
    QStringLiteral("natation_promotionnel_performances.fr3");

// What the results print says when it holds no challenge: no team ranked (the individual results
// printed, or nothing), or a championship of individuals only; each with what to do.
QString natationAucuneEquipeClassee(bool bIndividuels);
QString natationSansChallenge();

// The columns of one points table: each a ";" item, "competition,event,
// category,genre" for a relay or the event alone; each title "title,subtitle"
// or the title alone.
struct TNatationCotationsLayout {
    QString identifiants; // the table keys, ";" separated
    QString colonnes;
    QString titres;
};

struct TNatationElitePromoPrintKind {
    bool elite = true;
    QString cotations, resultats, challenges, performances; // templates
    QString champsChallenges;
    QVector<TNatationCotationsLayout> layouts;
    bool sansLayoutImprimee = false; // a table whose key has no layout still prints its points
};

class TDataModulePrintNatationElitePromo : public TReportDataModule {
public:
    explicit TDataModulePrintNatationElitePromo(const TNatationElitePromoPrintKind &kind);

    TMemDataset ClientDataSetsData;   // "frxDBDatasetData"
    TMemDataset ClientDataSetEquipes; // "frxDBDatasetEquipes": no print fills it
    bool bGroupDataByAssociation = false;
    QString sReportFile; // the template loaded last

    const TNatationElitePromoPrintKind &kind() const { return FKind; }
    int getPoints(int nEtat, int nPoints) const;

    // ---- Points tables: 51 rows per table, 100 to 50 points left, 50 to 2 right.
    QPrintPreviewDialog *printCotations();
    void fillCotations(const TNatationCotationsTables &tables);

    // ---- Results: the individual part then the challenges, in one preview.
    QPrintPreviewDialog *printResultats(TRgNatationElitePromoResultats &iResultats, TInscriptions &iInscriptions,
                                        bool bGroupByAssos, TEpreuvesParametres &params_epreuves, bool bIndividuel,
                                        bool bChallenge);
    // The same, pages prepared and not shown; false when none was.
    bool prepareResultats(TRgNatationElitePromoResultats &iResultats, TInscriptions &iInscriptions, bool bGroupByAssos,
                          TEpreuvesParametres &params_epreuves, bool bIndividuel, bool bChallenge);
    // Prepares afresh; false when the template is missing.
    bool printResultats_Individuels(const TInscriptions &iInscriptions, TEpreuvesParametres &params_epreuves);
    void fillResultats_Individuels(const TInscriptions &iInscriptions, TEpreuvesParametres &params_epreuves);
    // Prepares afresh unless bAppend; false when the template is missing.
    bool printResultats_Challenges(TRgNatationElitePromoResultats &iResultats, const TInscriptions &iInscriptions,
                                   bool bAppend);
    void fillChallenges(TRgNatationElitePromoResultats &iResultats, const TInscriptions &iInscriptions);

    // ---- Performances of a competition and event (-9999: every competition; both -9999: all).
    QPrintPreviewDialog *printPerformances(const TInscriptions &iInscriptions, int nCompetitionId, int nEpreuveId,
                                           TEpreuvesParametres &params_epreuves, bool bGroupByAssos);
    void fillPerformances(const TInscriptions &iInscriptions, int nCompetitionId, int nEpreuveId,
                          TEpreuvesParametres &params_epreuves);

protected:
    void reportBeforePrint(TReportComponent &component) override;

private:
    TNatationElitePromoPrintKind FKind;

    bool loadTemplate(const QString &sFileName, bool bRefreshSponsors);
    // The rows of each round an entry swam (a relay once), heat and lane fields with bPerformances.
    void fillTours(const TInscriptions &iInscriptions, TEpreuvesParametres &params_epreuves, bool bPerformances,
                   const std::function<bool(const TInscription &)> &accept);
    void addTour(const TInscriptions &iInscriptions, const TInscription &e, int nTour,
                 TEpreuvesParametres &params_epreuves, bool bPerformances);
    void addMembre(TRgNatationElitePromoResultats &iResultats, const TInscriptions &iInscriptions,
                   const TRgNatationElitePromoResultats_Equipe &equipe, const QString &sChallenge,
                   const QString &sEquipeX, const TInscription &e, bool bCompte, int nPlace);
    void addBonus(const TRgNatationElitePromoResultats_Equipe &equipe, const QString &sChallenge,
                  const QString &sEquipeX, const TInscription &e);
    void setEquipeFields(const TRgNatationElitePromoResultats_Equipe &equipe, const QString &sChallenge,
                         const QString &sEquipeX, const TInscription &e);
    void setRelaisEssais(TRgNatationElitePromoResultats &iResultats, const TInscription &e, bool bCompte);
};

class TDataModulePrintNatationElite : public TDataModulePrintNatationElitePromo {
public:
    TDataModulePrintNatationElite();
};

class TDataModulePrintNatationPromotionnel : public TDataModulePrintNatationElitePromo {
public:
    TDataModulePrintNatationPromotionnel();
};

// The program's modules, made when first asked.
TDataModulePrintNatationElite &DataModulePrintNatationElite();
TDataModulePrintNatationPromotionnel &DataModulePrintNatationPromotionnel();
// The module of the current championship's kind.
TDataModulePrintNatationElitePromo &DataModulePrintNatationElitePromo(bool bElite);
