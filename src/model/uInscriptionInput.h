#pragma once
// The row record of the performance-entry lists: one entry of a round with
// what the list shows of its student, association and values.

#include "core/uDateTime.h"
#include "model/uAssociations.h"
#include "model/uInscriptionTourValues.h"

#include <QString>

struct rInscriptionInput {
    QString ordre_aleatoire; // a random-order key, free for the sport windows
    struct {
        struct {
            QString numec;
        } structure;
        struct {
            int id = 0;
            QString libelle;
            QString category;
        } competition;
        struct {
            int id = 0;
            QString libelle;
        } epreuve;
        struct {
            int numero = 0;
            TDateTime debut;
        } journee;
        struct {
            int dossard = 0;
        } common;
        int identifiant = 0;
        QString groupes;
        struct {
            int id = 0;
            QString nom;
        } equipe;
        struct {
            int id = 0;
            QString nom;
            bool correct = false;
        } relais;
    } inscription;
    struct {
        QString nom;
        QString prenom;
        QString numec;
        QString licence;
        struct {
            QString libelle_court;
        } genre;
    } eleve;
    rAssociation association;
    struct {
        QString numec;
        QString nom;
        QString ville;
    } etablissement;
    recInscriptionTourValues tour; // the entry's values in the displayed round
};
