#pragma once
// The list of terms-of-use acceptances, as the terms window shows it.

#include "core/aCguUtilisateurs.h"
#include "model/uBusinessClass.h"

class TCguUtilisateur : public TBusinessItem {
public:
    rCguUtilisateur data;
};

class TCguUtilisateurList : public TBusinessClass {
public:
    TCguUtilisateur *item(int i) const { return list.at<TCguUtilisateur>(i); }

protected:
    QString loadSql() override;
    void loading(const TBusinessDataset &row) override;
};
