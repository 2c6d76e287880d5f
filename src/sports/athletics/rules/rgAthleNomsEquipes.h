#pragma once
// What the athletics results prints call their teams, so that a reader tells
// each apart: an automatic team is its association's "équipe auto" with its
// number among that association's automatic teams ("AS CHB - équipe auto 2",
// not the calculation's "AS CHB_A1003"), and two teams bearing one name are
// each followed by what sets them apart ("AS EZ - Salle (Salle filles)").
// The calculations keep their own names: the uploads send those.

#include <QHash>
#include <QString>
#include <QVector>

class TAthleNomsEquipes {
public:
    // Each team once, in the order the print lists them: its identity (its
    // object), its name, whether automatic, its association's sigle, and what
    // sets it apart from a namesake (its competition).
    void add(const void *equipe, const QString &sNom, bool bAuto, const QString &sSigle,
             const QString &sDistinction = QString());
    // The name printed; a team never added keeps the name given.
    QString nom(const void *equipe, const QString &sNom) const;
    // The same by the calculation's name, for a print that holds only names:
    // unchanged when several teams bear it.
    QString nomDe(const QString &sNom) const;

private:
    struct TEquipe {
        QString nom, distinction, imprime;
    };
    QHash<const void *, TEquipe> FEquipes;
    QHash<QString, QVector<const void *>> FParNom; // the named (not automatic) teams of each name
    QHash<QString, int> FAutos;                    // by sigle: the automatic teams numbered so far
    // The printed names of the teams of that name, once another bears it.
    void nommer(const QString &sNom);
};
