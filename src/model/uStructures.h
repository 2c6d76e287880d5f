#pragma once
// The organising structures.

#include "model/uBusinessClass.h"

struct rStructure {
    QString numec;          // 50
    QString nom;            // 250
    QString type_structure; // 50
    QString adresse;        // 250
    QString code_postal;    // 50
    QString ville;          // 50
    int nb_eleves = 0;
    TDateTime date_heure_dernier_import_eleves;
    int nb_championnats = 0;
    TDateTime date_heure_dernier_import_championnats;
};

class TStructure : public TBusinessItem {
public:
    rStructure data;
    void assignedToNode(rStructure &node) const { node = data; }
};

// Every structure, with its active students and championships counted.
class TStructures : public TBusinessClass {
public:
    TStructure *item(int i) const { return list.at<TStructure>(i); }

protected:
    QString loadSql() override;
    void loading(const TBusinessDataset &row) override;
};

// The first structure with that numec; when none, only `numec` is set, to the no-text marker.
rStructure getStructure(const QString &numec);
