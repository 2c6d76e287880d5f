#pragma once
// The young officials of a championship (ESCALADE_JEUNES_OFFICIELS).

#include <QString>

#include <vector>

struct rEscaladeJeuneOfficiel {
    struct {
        QString numec, nom, prenom;
    } eleve;
    struct {
        QString sigle, nom, ville;
    } association;
    struct {
        int pratique = 0, theorique = 0, validation = 0;
    } evaluations;
};

// By surname, first name and numec, so that juries come out the same every
// time. Database errors reach the caller.
std::vector<rEscaladeJeuneOfficiel> getEscaladeJeunesOfficiels(const QString &sStructureNumec, int nChampionnatId);
// Writes the rows (MATCHING structure, championship, student) in one
// transaction: all or none. Database errors reach the caller.
void updateOrInsertEscaladeJeunesOfficiels(const QString &sStructureNumec, int nChampionnatId,
                                           const std::vector<rEscaladeJeuneOfficiel> &jeunesOfficiels);
// Database errors reach the caller.
void deleteEscaladeJeuneOfficiel(const QString &sStructureNumec, int nChampionnatId, const QString &sEleveNumec);
