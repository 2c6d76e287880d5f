#pragma once
// The workstation settings as a list, as the settings viewer shows them.

#include "model/uBusinessClass.h"

struct rParametre {
    QString cle;    // 250
    QString valeur; // 250
};

class TParametre : public TBusinessItem {
public:
    rParametre data;
};

class TParametres : public TBusinessClass {
public:
    TParametre *item(int i) const { return list.at<TParametre>(i); }

protected:
    QString loadSql() override;
    void loading(const TBusinessDataset &row) override;
};
