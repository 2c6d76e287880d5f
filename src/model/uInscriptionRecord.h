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

#include <array>

// ---- Swimming

struct recInscriptionCotation {
    int points = 0;
    QString categorie; // 40
};

struct rInscriptionSerie {
    int place = 0;
    int priorite = 0;
    int perf = 0;
    int serie = 0;
    int ligne = 0; // lane
    int etat = 0;
    int motif = 0;  // reason of the state
    QString niveau; // 20
    recInscriptionCotation cotation;
    struct {
        int perf = 0;
        int serie = 0;
        int ligne = 0;
        int etat = 0;
        int motif = 0;
        recInscriptionCotation cotation;
    } second_essai;
    int qualifie = 0;
};

// ---- Climbing

struct recEscaladeBloc {
    int section1 = 0, section2 = 0, top = 0, value = 0, rang = 0;
    bool operator==(const recEscaladeBloc &) const = default;
};
struct recEscaladeVoie {
    int valeur = 0, rang = 0;
    bool operator==(const recEscaladeVoie &) const = default;
};
struct recEscaladeVitesse {
    int performance = 0, rang = 0;
    bool operator==(const recEscaladeVitesse &) const = default;
};

struct recEscaladePerformances {
    int etat = 0;
    int qualifie = 0;
    struct TExaequoPriorite {
        int globale = 0;
        int difficulte = 0;
        bool operator==(const TExaequoPriorite &) const = default;
    } exaequo_priorite;
    recEscaladeBloc bloc_1, bloc_2, bloc_3, bloc_4, bloc_5;
    recEscaladeVoie voie_1, voie_2, voie_3, voie_4, voie_5;
    recEscaladeVitesse vitesse_1, vitesse_2;
    struct TPassages {
        int difficulte = 0;
        int bloc = 0;
        int vitesse = 0;
        bool operator==(const TPassages &) const = default;
    } passages; // orders of passage
    bool operator==(const recEscaladePerformances &) const = default;
};

// ---- Racket sports

struct recInscriptionRaquetteMatchSetsData {
    int points = 0;
    int etat = 0;
    bool operator==(const recInscriptionRaquetteMatchSetsData &) const = default;
};

struct recInscriptionRaquetteMatchSets {
    recInscriptionRaquetteMatchSetsData s1, s2, s3, s4, s5, s6, s7, s8, s9;
    static constexpr int COUNT = 9;
    // s1 to s9 by number (1 to 9)
    recInscriptionRaquetteMatchSetsData &at(int n);
    const recInscriptionRaquetteMatchSetsData &at(int n) const;
    bool operator==(const recInscriptionRaquetteMatchSets &) const = default;
};

struct recInscriptionRaquetteMatch {
    int numero = 0;
    int type_resultat = 0; // the result code the match was read from
    int points = 0;
    int avancement = 0; // match progress
    recInscriptionRaquetteMatchSets sets;
    bool operator==(const recInscriptionRaquetteMatch &) const = default;
};

struct recInscriptionRaquettePouleMatchs {
    recInscriptionRaquetteMatch m1, m2, m3, m4, m5, m6;
    static constexpr int COUNT = 6;
    recInscriptionRaquetteMatch &at(int n); // m1 to m6 by number (1 to 6)
    const recInscriptionRaquetteMatch &at(int n) const;
};

struct recInscriptionRaquetteTableauMatchs {
    recInscriptionRaquetteMatch m1, m2, m3, m4, m5, m6, m7, m8, m9, m10, m11, m12, m13, m14, m15;
    static constexpr int COUNT = 15;
    recInscriptionRaquetteMatch &at(int n); // m1 to m15 by number (1 to 15)
    const recInscriptionRaquetteMatch &at(int n) const;
};

struct recInscriptionRaquetteData {
    struct {
        int numero = 0;
        int ordre = 0;
        recInscriptionRaquettePouleMatchs matchs;
        struct {
            int priorite = 0;
        } classement;
    } poule;
    struct {
        int indice = 0;
        recInscriptionRaquetteMatch match;
    } pre_tour;
    struct {
        struct {
            int calcule = 0;
            int manuel = 0;
        } indice;
        recInscriptionRaquetteTableauMatchs matchs;
    } tableau;
    int performance = 0;
    int consolante = 0;
    struct {
        int manuel = 0;
        int priorite = 0;
    } rang_classement_final;
};

// ---- The entry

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
        int etat = 0;
        TDateTime date_heure_arrivee;
        TDateTime date_debut_competition;
        int rang = 0;
        int rang_classement_secondaire = 0;
        int qualifie = 0;
    } cross;
    struct {
        struct {
            int perfs = 0;
        } currentEditValues;
        struct {
            int perf = 0;
            int place = 0;
        } reference;
        rInscriptionSerie serie;
        rInscriptionSerie finale_A;
        rInscriptionSerie finale_B;
    } natation;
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
    recEscaladePerformances escalade;
    recInscriptionTourValues vtt_equipe;
    int flag_local = 0; // INSCRIPTION_LOCALE or INSCRIPTION_TESSOR
    int flag_actif = 0; // INSCRIPTION_ETAT_ACTIVE or INSCRIPTION_ETAT_DESACTIVE
    recInscriptionRaquetteData raquettes;
    // The values only its sport knows, in the sport's own record (see uInscriptionExtension):
    // a new sport adds no field here.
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
