#pragma once
// The (competition, event) pairs of a structure in a championship, one item
// per pair with its sex-and-category pairs, counts, rounds and relay flag.

#include "core/aCompetitionsParametres.h"
#include "core/uDateTime.h"
#include "model/uBusinessClass.h"

#include <QHash>

#include <memory>

struct recPerformancesFilledTour {
    bool enable = false;   // the round exists
    bool complete = false; // every performance of the round is entered
};

// Filled by the windows that show it, never by the list.
struct recCompletelyPerformanceFilled {
    bool calculated = false;
    recPerformancesFilledTour serie;
    recPerformancesFilledTour demi;
    recPerformancesFilledTour finale;
};

struct rCompetition {
    int identifiant = 0;
    QString libelle; // 250
    struct {
        int id = 0;
        QString libelle; // 50
    } sous_championnat;
    QString groupes;            // 250: the event's group names in the sport, ", " between (empty in cross-country)
    TDateTime date_heure_debut; // from the parameter "DATE_DEBUT"
    int championnatIdentifiant = 0;
    rIdValue epreuve;        // id and value (the name)
    int nombre_tour = 0;     // rounds mode ("NOMBRE_TOURS")
    QString structure_numec; // 50
    struct {
        int nombre = 0;
        QString libelle; // 50, left empty
    } categories;
    QString genre_categorie_ids; // 250: "category|genre" joined by ","
    QString genres_lib;          // 20: each sex short label once, e.g. "FG"
    int nb_journees = 0;
    int nb_inscrits = 0; // active entries
    int nb_relais = 0;
    bool is_relais = false;
    recCompletelyPerformanceFilled is_completelyPerformancesFilled;
};

class TCompetition : public TBusinessItem {
public:
    rCompetition data;
    // Every field but is_completelyPerformancesFilled: a tree node keeps its own.
    void assignedToRecord(rCompetition &destination) const;
    void assignedToNode(rCompetition &node) const { assignedToRecord(node); }
};

class TCompetitions : public TBusinessClass {
public:
    int requestChampionnatId = 0;
    QString requestStructureNumec;
    int requestCompetitionId = -9999; // -9999: every active competition of the championship

    static std::unique_ptr<TCompetitions> CreateWithParams(const QString &sStructureNumec, int nChampionnatId,
                                                           int nCompetitionId);
    // Every competition of the current championship.
    static std::unique_ptr<TCompetitions> CreateForChampionnat();

    TCompetition *item(int i) const { return list.at<TCompetition>(i); }
    // The last item of that pair, or none.
    TCompetition *getItem(int nCompetitionId, int nEpreuveId) const;
    // The competition name, or "<competition>/<event>" when the pair is not listed.
    QString getDescription(int nCompetitionId, int nEpreuveId) const;
    // The zero date when the pair is not listed.
    TDateTime getDateDebut(int nCompetitionId, int nEpreuveId) const;
    // Sets the listed item (when there is one) and stores the parameter for the list's structure.
    void setDateDebut(int nCompetitionId, int nEpreuveId, TDateTime dt);
    // Stores the parameter "DATE_DEBUT" as "YYYYMMDDHHmmss"; database errors reach the caller.
    static void setDateDebutBdd(const QString &sStructureNumec, int nCompetitionId, int nEpreuveId, TDateTime dt);

protected:
    QString loadSql() override;
    SqlParams loadSqlParams() override;
    void loadExternalDataForLoading() override;
    void destroyExternalDataForLoading() override;
    void loading(const TBusinessDataset &row) override;

private:
    QString groupesOf(int nSportId, int nEpreuveId);
    // Read once per load: the starts (the list's structure), the rounds
    // modes (the current championship's structure), the group names by sport.
    TCompetitionParametresIndex FDates;
    TCompetitionParametresIndex FTours;
    QHash<int, QHash<int, QString>> FGroupes;
};

// In a cross-country current championship, whether the competition name holds
// "RELAIS"; otherwise whether the event's group names do. The identifier is not used.
bool isCompetitionRelais(int nCompetitionId, const QString &sCompetitionLib, const QString &sGroupes);
