#pragma once
// The platform's sports.

#include "model/uBusinessClass.h"

struct rSport {
    int identifiant = 0; // the platform's sport identifier
    QString nom;         // 50
    QString image;       // 50
    int imageIndex = 0;
    int nb_championnats = 0;
};

class TSport : public TBusinessItem {
public:
    rSport data;
    // The node keeps its own imageIndex.
    void assignedToNode(rSport &node) const;
};

// Every sport, with its number of championships.
class TSports : public TBusinessClass {
public:
    TSport *item(int i) const { return list.at<TSport>(i); }

protected:
    QString loadSql() override;
    void loading(const TBusinessDataset &row) override;
};
