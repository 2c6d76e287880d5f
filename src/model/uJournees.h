#pragma once
// The days of a structure, or the days of one competition event with their
// place and active entries.

#include "core/uDateTime.h"
#include "model/uBusinessClass.h"

#include <memory>

struct rJournee {
    int numero = 0;
    TDateTime date_debut;
    TDateTime date_fin;
    TDateTime horaire; // start of the event on that day
    struct {
        int id = -9999;
    } epreuve;
    struct {
        int id = -9999;
    } competition;
    struct {
        int id = -9999;      // -9999 when none
        QString adresse;     // 200
        QString code_postal; // 200
        QString ville;       // 200
    } localisation;
    int nb_inscrits = 0; // active entries of the event on that day
};

class TJournee : public TBusinessItem {
public:
    rJournee data;
    static void copyRecord(const rJournee &source, rJournee &destination) { destination = source; }
    void assignedToRecord(rJournee &destination) const { copyRecord(data, destination); }
    void assignedToNode(rJournee &node) const { copyRecord(data, node); }
};

class TJournees : public TBusinessClass {
public:
    int requestCompetitionId = -9999;
    int requestEpreuveid = -9999;
    QString requestStructureNumec;

    // With competition or event -9999: each day of the structure once, by
    // start date. Otherwise the days of that event, by number.
    static std::unique_ptr<TJournees> createWithParams(const QString &sStructureNumec, int nCompetitionId,
                                                       int nEpreuveId);
    // Sets the start time of the event on that day; database errors reach the caller.
    static void setDateDebutBdd(const QString &sStructureNumec, int nCompetitionId, int nEpreuveId, int nJourneeNumero,
                                TDateTime dtDebut);

    TJournee *item(int i) const { return list.at<TJournee>(i); }

protected:
    QString loadSql() override;
    SqlParams loadSqlParams() override;
    void loading(const TBusinessDataset &row) override;

private:
    bool isStructureDays() const { return requestCompetitionId == -9999 || requestEpreuveid == -9999; }
};
