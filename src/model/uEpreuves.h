#pragma once
// The events, and the group of each event within a sport.

#include "model/uBusinessClass.h"

struct rEpreuve {
    int identifiant = 0;
    QString nom; // 250
};

class TEpreuve : public TBusinessItem {
public:
    rEpreuve data;
    void assignedToNode(rEpreuve &node) const { node = data; }
};

class TEpreuves : public TBusinessClass {
public:
    TEpreuve *item(int i) const { return list.at<TEpreuve>(i); }
    // The last item with that identifier, or none.
    TEpreuve *getItem(int id) const;

protected:
    QString loadSql() override;
    void loading(const TBusinessDataset &row) override;
};

class TEpreuveGroupe : public TBusinessItem {
public:
    int sport = 0;
    int epreuve = 0;
    QString libelle; // the group name
};

class TEpreuvesGroupes : public TBusinessClass {
public:
    TEpreuveGroupe *item(int i) const { return list.at<TEpreuveGroupe>(i); }
    // The group name of the first item of that sport and event; empty when none.
    QString getLibelle(int sport, int epreuve) const;

protected:
    QString loadSql() override;
    void loading(const TBusinessDataset &row) override;
};
