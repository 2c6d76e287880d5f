#pragma once
// The outdoor athletics points tables: per category, the performance that
// earns each number of points from 50 down to 2 in each event. The rows come
// from a text file (rules/uTablesFichier, Ressources/AthlePleinAir); the
// points-table store may replace a table's column. The common rules reach
// them through TRgAthlePleinAirCotations (rules/rgAthlePleinAir), which this
// sport installs at registration.

#include "rules/aCotations.h"
#include "sports/athletics/rules/rgAthlePleinAir.h"
#include "rules/rgBaseCotations.h"
#include "sports/athletics/rules/rgAthleCotations.h"

#include <QString>

#include <array>
#include <memory>
#include <vector>

class TInscriptions;

// The columns of a row, in store order.
enum enumAthlePleinAirColonne {
    apac_50M = 0,
    apac_80M,
    apac_100M,
    apac_120M,
    apac_200M,
    apac_400M,
    apac_800M,
    apac_1000M,
    apac_2000M,
    apac_3000M,
    apac_50M_Haies,
    apac_80M_Haies,
    apac_100M_Haies,
    apac_110M_Haies,
    apac_200M_Haies,
    apac_400M_Haies,
    apac_Relai,
    apac_Relai_mixte,
    apac_Poids,
    apac_Javelot,
    apac_Disque,
    apac_Marteau,
    apac_Hauteur,
    apac_Perche,
    apac_Longueur,
    apac_TripleSaut,
    APAC_COUNT
};

// Rows per table: 50 points down to 2.
constexpr int ATHLE_PLEIN_AIR_LIGNES = 49;

struct recAthlePleinAirExistCotation {
    bool exist = false;
    int top = 0;    // the 50-point performance
    int bottom = 0; // the 6-point performance
};

class TRgAthlePleinAirCotationPoint {
public:
    int point = 0;
    std::array<int, APAC_COUNT> performances{}; // 0 where the table has no value

    // The row's value for the event; 999 for the 200 m and the 400 m hurdles, which no table scores.
    int getCotationPerformanceEx(enumAthlePleinAirEpreuve epreuve) const;
    static QString getCotationPerformanceTitle(const QString &sCotationIdentifiant, enumAthlePleinAirEpreuve epreuve);
};

class TRgAthlePleinAirCotation {
public:
    struct {
        QString values; // the categories scored, "," between
        QString libelle;
        QString identifiant;
        int print_order = 0;
    } category;
    std::vector<TRgAthlePleinAirCotationPoint> points; // 49 rows, 50 points first

    bool containCategory(const QString &sCategories) const;
    // The columns the table fills, in file order; none for an unknown identifier.
    static std::vector<enumAthlePleinAirColonne> colonnes(const QString &sIdentifiant);
};

// The column of an event; none (-1) for the 200 m and the 400 m hurdles.
int athlePleinAirColonneOf(enumAthlePleinAirEpreuve epreuve);
// The store's key of a column ("50M", "110M_H", "RELAI_MIXTE"...).
QString athlePleinAirCleOf(enumAthlePleinAirColonne colonne);

class TRgAthlePleinAirTables {
public:
    bool isCotationAthlePleinAirCJ = false;
    std::vector<std::unique_ptr<TRgAthlePleinAirCotation>> list; // BF, BG, MF, MG, then CJF, CJG in CJ

    // The tables of the file (the built-in one unless given); the two CJ
    // tables only for a CJ championship. A refused file leaves no table.
    static std::unique_ptr<TRgAthlePleinAirTables> createSourceOnly(bool bCJ, const QString &sFichier = QString());
    // The same, then the store's tables over their columns.
    static std::unique_ptr<TRgAthlePleinAirTables> create(bool bCJ, const TCotationsManager &store,
                                                          const QString &sFichier = QString());

    // The points the tables give (0 when no row is reached or no table
    // takes the category); raises on an unknown event label.
    int getPoints(const QString &sCategorie, const QString &sCompetition, const QString &sEpreuve,
                  const QString &sTypeMesure, int nPerformance) const;
    recAthlePleinAirExistCotation existCotation(const QString &sCategorie, const QString &sCompetition,
                                                const QString &sEpreuve) const;
    // Built for the current championship's kind (BM or CJ).
    bool isSameChampionnat() const;
    // Replaces columns by the store's tables "ATHLE_PLEIN_AIR_<table>_<event>";
    // a store table that is not 49 integers is left aside with a French log line.
    void setTablesFromManager(const TCotationsManager &store);

private:
    void initTables(bool bCJ, const QString &sFichier);
};

// What the common rules and the points-table store ask of the outdoor
// tables: the tables of the current championship, built at first use and
// again when it changes between BM and CJ or the store changes.
class TRgAthlePleinAirCotationsTables : public TAthleCotationsTables {
public:
    std::optional<int> getPoints(const QString &sCategorie, const QString &sCompetition, const QString &sEpreuve,
                                 const QString &sTypeMesure, int nPerformance) const override;
    std::optional<eSortCotations> getSortCotation(const QString &sEpreuve) const override;
    QVector<TCotationLigne> getLignes(const QString &sEpreuve) const override;
    void freeCache() const override;

    // The tables of the current championship.
    static const TRgAthlePleinAirTables &tables();
    static recAthlePleinAirExistCotation existCotation(const QString &sCategorie, const QString &sCompetition,
                                                       const QString &sEpreuve);
    // The category a relay is scored under ("JG" down to "BF": any boy makes
    // it a boys' relay, the oldest member its age); empty without a member.
    static QString getCategoryRelais(const TInscriptions &inscriptions, int nCompetId, int nEpreuveId,
                                     int nJourneeNumero, int nEquipeId, int nRelaisId);
};

// The file of the built-in tables (a resource of the program); tests and a
// federation's own file may point elsewhere.
QString &athlePleinAirTablesFichier();
void resetAthlePleinAirTablesFichier();
// The tables as acf_PleinAir, and the points of a round of the outdoor kinds from them.
void registerAthlePleinAirCotationsTables(TSportHooks &hooks);
