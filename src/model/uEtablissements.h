/*
 * Holds the schools as a list of items, each wrapping a plain record that can be copied out.
 * loadSql gives the query and loading receives its rows one by one.
 */
#pragma once
// The schools.

#include "model/uBusinessClass.h"

struct rEtablissement {
    QString numec;    // 50
    QString nom;      // 250
    QString ville;    // 250
    QString code_rne; // 50: the national school code
    int nb_eleves = 0;
};

class TEtablissement : public TBusinessItem {
public:
    rEtablissement data;
    static void copyRecord(const rEtablissement &source, rEtablissement &destination) { destination = source; }
    void assignedToRecord(rEtablissement &destination) const { copyRecord(data, destination); }
    void assignedToNode(rEtablissement &node) const { copyRecord(data, node); }
};

// Every school, with its number of students.
class TEtablissements : public TBusinessClass {
public:
    // The list owns the item, so the pointer must not be deleted or kept beyond it.
    TEtablissement *item(int i) const { return list.at<TEtablissement>(i); }

protected:
    QString loadSql() override;
    void loading(const TBusinessDataset &row) override;
};
