#pragma once
// The age categories (judo categories left out).

#include "model/uBusinessClass.h"

struct rCategorie {
    int id = 0;
    QString libelle;      // 50: the short label
    QString libelle_long; // 250
    bool selected = false;
};

class TCategorie : public TBusinessItem {
public:
    rCategorie data;
    // Copies what the database gave; the destination keeps its `selected`.
    static void copyRecord(const rCategorie &source, rCategorie &destination);
    void assignedToRecord(rCategorie &destination) const { copyRecord(data, destination); }
    void assignedToNode(rCategorie &node) const { copyRecord(data, node); }
};

class TCategories : public TBusinessClass {
public:
    TCategorie *item(int i) const { return list.at<TCategorie>(i); }
    // The last item with that identifier, or none.
    TCategorie *getCategorie(int id) const;

protected:
    QString loadSql() override;
    void loading(const TBusinessDataset &row) override;
};
