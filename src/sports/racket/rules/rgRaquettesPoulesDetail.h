#pragma once
// How a pool distribution spreads clubs, departments and territories: per
// pool, the participants counted by association, department and territory,
// written as text lines for the memo viewer.

#include <QString>
#include <QStringList>

#include <memory>
#include <vector>

class TRaquettesPoulesDetails_Poule_Data {
public:
    QString sigle; // the key
    QString libelle;
    int nombre = 0;

    void add() { ++nombre; }
    void fillFeedbacks(QStringList &sl) const;
};

class TRaquettesPoulesDetails_Poule {
public:
    int numero = 0;
    // each in order of first appearance, one item per key
    std::vector<std::unique_ptr<TRaquettesPoulesDetails_Poule_Data>> associations;
    std::vector<std::unique_ptr<TRaquettesPoulesDetails_Poule_Data>> departements;
    std::vector<std::unique_ptr<TRaquettesPoulesDetails_Poule_Data>> territoires;

    void add(const QString &sAssociationSigle, const QString &sAssociationLib, const QString &sTerritoireSigle,
             const QString &sTerritoireLib);
    void fillFeedbacks(QStringList &sl) const;
};

class TRaquettesPoulesDetails {
public:
    // in order of first appearance
    std::vector<std::unique_ptr<TRaquettesPoulesDetails_Poule>> poules;

    void add(int nPoule, const QString &sAssociationSigle, const QString &sAssociationLib,
             const QString &sTerritoireSigle, const QString &sTerritoireLib);
    void fillFeedbacks(QStringList &sl) const;
};
