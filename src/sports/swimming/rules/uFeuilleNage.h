#pragma once
// The row record of the swimming lists: one entry (a swimmer or a relay) with
// its values in the shown round. Times are HHMMSSCC, 0 or less for none.

#include "model/uAssociations.h"
#include "model/uInscriptions.h"

#include <QString>

struct rFeuilleNage {
    QString description;     // surname and first name, or the relay's name
    QString sub_description; // the student's NUMEC; empty for a relay
    struct {
        QString categories;
        QString numec;
    } eleve;
    struct {
        int id = 0;
        QString libelle_court; // "G", "F", "GF"
    } genre;
    struct {
        int id = -9999;
        QString libelle_court;
    } categorie;
    struct {
        QString nom;
        QString ville;
    } etablissement;
    rAssociation association;
    struct {
        int performance = 0;
        int place = 0;
    } reference;
    struct {
        int performance = 0;
        int serie = 0;
        int ligne = 0;
        int place = 0;
        int etat = 0;
        int motif = 0;
        int qualifie = 0;
        struct {
            int points = 0;
            QString categorie;
        } cotation;
        // the relay's second attempt in the series
        struct {
            int performance = 0;
            int serie = 0;
            int ligne = 0;
            int etat = 0;
            int motif = 0;
            struct {
                int points = 0;
                QString categorie;
            } cotation;
        } second_essai;
    } tour;
    bool est_qualifie_dans_la_categorie = false;
    QString ordre_pour_affectation;
    struct {
        int identifiant = 0;
        struct {
            int id = 0;
            QString lib;
        } competition;
        struct {
            int id = 0;
            QString lib;
        } epreuve;
        int journee = 0;
        struct {
            int id = 0;
            QString nom;
            bool flag_bonus = false;
        } equipe;
        struct {
            int id = 0;
            int tessor_id = 0;
            QString nom;
            recRelaisInfos informations;
            bool is_correct = false;
        } relais;
    } inscription;

    bool isRelais() const { return inscription.relais.id > 0; }
};
