#pragma once
// The sports associations, and those taking part in the current championship
// with their sub-championship type.

#include "model/uBusinessClass.h"

// Sub-championship type of an association in a championship (0 is "none" for both age classes).
constexpr int CHAMPIONNAT_ASSOCIATION_SOUS_CHAMPIONNAT_CJ_AUCUN = 0;
constexpr int CHAMPIONNAT_ASSOCIATION_SOUS_CHAMPIONNAT_CJ_CRITERIUM = 1;
constexpr int CHAMPIONNAT_ASSOCIATION_SOUS_CHAMPIONNAT_CJ_CHALLENGE = 2;
constexpr int CHAMPIONNAT_ASSOCIATION_SOUS_CHAMPIONNAT_BM_AUCUN = 0;
constexpr int CHAMPIONNAT_ASSOCIATION_SOUS_CHAMPIONNAT_BM_CRITERIUM = 3;
constexpr int CHAMPIONNAT_ASSOCIATION_SOUS_CHAMPIONNAT_BM_CHAMPIONNAT = 4;

struct rAssociation {
    QString numec; // 30
    QString nom;   // 50
    QString ville; // 100
    QString sigle; // 30: the acronym
    int nb_eleves = 0;
    int selected = 0;
};

struct rTerritoire {
    QString numec; // 30
    QString nom;   // 50
    QString sigle; // 10: the region acronym
};

struct rChampionnatAssociation {
    QString numec; // 30
    QString nom;   // 50
    QString ville; // 100
    QString sigle; // 30
    int type_sous_championnat = 0;
};

class TAssociation : public TBusinessItem {
public:
    rAssociation data;
    // The node keeps its own `selected`.
    void assignedToNode(rAssociation &node) const;
};

// Every association, with its number of students.
class TAssociations : public TBusinessClass {
public:
    TAssociation *item(int i) const { return list.at<TAssociation>(i); }

protected:
    QString loadSql() override;
    void loading(const TBusinessDataset &row) override;
};

class TChampionnatAssociation : public TBusinessItem {
public:
    rChampionnatAssociation data;
    void assignedToNode(rChampionnatAssociation &node) const { node = data; }
};

// The distinct associations of the students entered in the current
// championship, with their sub-championship type (0 when none is recorded).
class TChampionnatAssociations : public TBusinessClass {
public:
    TChampionnatAssociation *item(int i) const { return list.at<TChampionnatAssociation>(i); }
    // The type of the first item with that numec; 0 when none.
    int getTypeSousChampionnat(const QString &sAssosNumec) const;

protected:
    QString loadSql() override;
    SqlParams loadSqlParams() override;
    void loading(const TBusinessDataset &row) override;
};

// The first association with that numec; when none, only `numec` is set, to the no-text marker.
rAssociation getAssociation(const QString &numec);

// The sub-championship type of an association in the current championship.
// Database errors reach the caller.
void setChampionnatAssociation(const QString &sAssosNumec, int nTypeSsChp);
// The stored type, 0 without a row; when the query fails, 2 (challenge) in
// younger-class outdoor athletics and 4 (championship) otherwise.
int getChampionnatAssociation(const QString &sAssosNumec);
