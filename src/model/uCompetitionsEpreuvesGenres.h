#pragma once
// The sex-and-category pairs of each competition event.

#include "model/uBusinessClass.h"

class TCompetitionEpreuveGenre : public TBusinessItem {
public:
    int competition = 0;
    int epreuve = 0;
    QString libelle; // the pair label
};

class TCompetitionsEpreuvesGenres : public TBusinessClass {
public:
    TCompetitionEpreuveGenre *item(int i) const { return list.at<TCompetitionEpreuveGenre>(i); }
    // Every label of that competition and event, in list order, joined by ","; empty when none.
    QString getLibelle(int competition, int epreuve) const;

protected:
    QString loadSql() override;
    void loading(const TBusinessDataset &row) override;
};
