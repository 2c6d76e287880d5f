#pragma once
// The entry record: one student in one event of one competition on one day
// of a championship, with what the common layers know about it and, in its
// extension, what only its sport knows. Texts are cut to the capacities given
// in the comments when read from the database.

#include "core/uDateTime.h"
#include "model/uEleves.h"
#include "model/uInscriptionExtension.h"
#include "model/uInscriptionTourValues.h"

#include <QString>

// Points a table gives a mark, and the table's category.
struct recInscriptionCotation {
    int points = 0;
    QString categorie; // 40
};

struct recInscriptionEquipe {
    int id = 0;
    int tessor_id = 0;
    QString nom;   // 250
    int bonus = 0; // the team bonus flag
    struct {
        int id = 0;
        QString nom; // 250
    } sous_championnat;
};

struct rInscription {
    int identifiant = 0;        // INSCRIPTIONS.ID
    int tessor_identifiant = 0; // the platform's entry identifier
    struct {
        QString numec; // 30
    } structure;
    struct {
        int numero = 0;
        TDateTime debut;
        TDateTime fin;
        QString ville; // 50: the town of the day's place
    } journee;
    QString groupes; // 250: the event's group in the championship's sport (empty in cross-country)
    struct {
        int id = 0;
        QString libelle;   // 200
        QString categorie; // 200: the genre-category labels of the competition's event
        bool is_relais = false;
        int specialite = 0; // 0 none, 1 course A, 2 course B
    } competition;
    struct {
        int id = 0;
        QString libelle; // 250
    } epreuve;
    recInscriptionEquipe equipe;
    struct {
        int id = 0;
        int tessor_id = 0;
        QString nom;               // 250
        int rang = 0;              // the running position in the relay
        QString membres;           // 250
        int is_correct_relais = 0; // RELAIS_INDEFINI, RELAIS_INCORRECT or RELAIS_CORRECT
    } relais;
    struct {
        int id = 0;
        QString nom; // 250
        struct {
            int id = 0;
            QString nom; // 250
        } original;      // the entry's own sub-championship
    } sous_championnat;
    rEleve eleve;
    struct {
        int dossard = 0; // the bib
        QString niveau;  // the entry's level
    } common;
    struct {
        recInscriptionTourValues serie;
        recInscriptionTourValues demi;
        recInscriptionTourValues finale;
    } tours;
    struct {
        int performance = 0;
        int points = 0;
        int etat = 0;
    } challenge;
    int flag_local = 0; // INSCRIPTION_LOCALE or INSCRIPTION_TESSOR
    int flag_actif = 0; // INSCRIPTION_ETAT_ACTIVE or INSCRIPTION_ETAT_DESACTIVE
    // The values only its sport knows, in the sport's own records (see uInscriptionExtension):
    // a sport adds no field here.
    TInscriptionExtension extension;
};

struct recInscriptionBestValues {
    int place = 0;
    int performance = 0;
    int points = 0;
    int etat = 0;
    QString niveau; // 250
};

// The identification of an entry to add or remove, filled by the entry windows.
struct rInscriptionIdentifiants {
    QString structure_numec; // 250
    int inscriptionId = 0;
    struct {
        int id = 0;
        QString nom; // 250
        bool is_relais = false;
        QString groupes;  // 250
        QString category; // 250
        int sous_championnat = 0;
        struct {
            bool have_tableau = false;
        } raquette;
    } competition;
    struct {
        int id = 0;
        QString nom; // 250
        int eModePlacement = 0;
        int eTypePerformance = 0;
    } epreuve;
    QString genre_categorie_id_list; // 250
    struct {
        int numero = 0;
        TDateTime date_debut;
        TDateTime date_fin;
    } journee;
    struct {
        int current = 0;
        int mode_tour = 0;
    } tour;
    int nbParticipants = 0;
    struct {
        int serie = 0;
        int demi = 0;
        int finale = 0;
    } nbQualifieParTour;
    struct {
        int value = 0;
    } records;
    struct {
        int teritoire = 0;
        int susceptible_national = 0;
        int national = 0;
    } minima;
    struct {
        int mode = 0;
        bool decroissant = false;
        int repartition = 0;
    } affectations;
};

struct rCanActionResult {
    bool status = false;
    QString message;
};

// Points an entry window's selection at the entry's competition, event and day, as its choosers would; the
// structure, the round and the rest are left as they are.
inline void selectionneInscription(rInscriptionIdentifiants &sel, const rInscription &d)
{
    sel.competition.id = d.competition.id;
    sel.competition.nom = d.competition.libelle;
    sel.competition.groupes = d.groupes;
    sel.competition.category = d.competition.categorie;
    sel.competition.is_relais = d.competition.is_relais;
    sel.epreuve.id = d.epreuve.id;
    sel.epreuve.nom = d.epreuve.libelle;
    sel.journee.numero = d.journee.numero;
    sel.journee.date_debut = d.journee.debut;
}
