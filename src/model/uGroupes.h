/*
 * Holds a list of identifier and name pairs, loaded row by row from a query without parameters of
 * its own. Callers read an item in place or copy its record out to keep it.
 */
#pragma once
// The groups of events.

#include "model/uBusinessClass.h"

struct rGroupe {
    int id = 0;
    QString nom; // 250
};

class TGroupe : public TBusinessItem {
public:
    rGroupe data;
    static void copyRecord(const rGroupe &source, rGroupe &destination) { destination = source; }
    void assignedToRecord(rGroupe &destination) const { copyRecord(data, destination); }
    void assignedToNode(rGroupe &node) const { copyRecord(data, node); }
};

class TGroupes : public TBusinessClass {
public:
    TGroupe *item(int i) const { return list.at<TGroupe>(i); }

protected:
    QString loadSql() override;
    void loading(const TBusinessDataset &row) override;
};
