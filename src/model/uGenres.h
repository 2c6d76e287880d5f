/*
 * Holds a short reference list of identifiers with a long and a short label, filled row by row
 * from one query and searched by identifier.
 */
#pragma once
// The sexes.

#include "model/uBusinessClass.h"

struct rGenre {
    int id = 0;
    QString libelle;       // 250
    QString libelle_court; // 50: "G" or "F"
};

class TGenre : public TBusinessItem {
public:
    // The copy methods below hand out this record by value, so changing a copy leaves the list
    // untouched.
    rGenre data;
    static void copyRecord(const rGenre &source, rGenre &destination) { destination = source; }
    void assignedToRecord(rGenre &destination) const { copyRecord(data, destination); }
    void assignedToNode(rGenre &node) const { copyRecord(data, node); }
};

class TGenres : public TBusinessClass {
public:
    TGenre *item(int i) const { return list.at<TGenre>(i); }
    // The last item with that identifier, or none.
    TGenre *getCategorie(int id) const;

protected:
    QString loadSql() override;
    void loading(const TBusinessDataset &row) override;
};
