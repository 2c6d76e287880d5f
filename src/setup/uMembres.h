#pragma once
// The pickers of teams and relays without their windows: the entries of the
// hub that can join a team or a relay (fMembres), the students of a relay's
// association (fElevesFiltered), and the sub-championships of the current
// championship (fSousChampionnat).

#include "model/uEleves.h"
#include "setup/uParticipantsEquipes.h"

#include <QSet>
#include <QString>
#include <QStringList>
#include <QVector>

class TInscriptions;
class TParticipantsHub;

// ---- Sub-championships

struct rSousChampionnat {
    int identifiant = 0;
    QString nom;
};

// The rows of the picker for that competition (-9999 the championship, -9998 the fixed choices its sport offers);
// empty when the database cannot be read.
QVector<rSousChampionnat> sousChampionnatsListe(int nCompetitionId);
// The answer of the picker closed with that modal result, the focused row given when there is one.
recSousChampionnatResult sousChampionnatReponse(int nModal, const rSousChampionnat *focused, bool bObligatoire);

// ---- Member picker

enum enumModeMembre { mm_Equipe = 0, mm_Relais = 1 };

struct rMembre {
    QString numec;
    QString nom_prenom;
    QString genre_libelle_court;
    struct {
        QString numec;
        QString sigle;
    } association;
    struct {
        int identifiant = 0;
        QString structure;
        int competition = 0;
        QString competitionLibelle;
        bool is_relais = false;
        struct {
            int id = 0;
            QString libelle;
        } epreuve;
        int journee = 0;
        QString nom;
        struct {
            int id = 0;
            QString nom;
        } sous_championnat;
    } inscription;
    int cross = 0; // the bib
};

constexpr int COL_MEMBRE_DOSSARD = 0;
constexpr int COL_MEMBRE_GENRE = 1;
constexpr int COL_MEMBRE_ELEVE = 2;
constexpr int COL_MEMBRE_ASSOCIATION = 3;
constexpr int COL_MEMBRE_COMPETITION = 4;
constexpr int COL_MEMBRE_SELECT = 5;

class TMembresPicker {
public:
    struct {
        enumModeMembre mode = mm_Equipe;
        struct {
            int id = -9999;
            QString nom;
            int tessor_id = -9999;
        } relais, equipe;
        struct {
            int id = -9999;
            QString nom;
        } sous_championnat;
    } request;
    int nFilterCompetitionId = 0;
    int nFilterEpreuveId = 0;
    QSet<QString> selectedIdentifiants;
    QVector<rMembre> rows;

    void fillData(const TInscriptions &inscriptions);
    QString identifiantNode(const rMembre &m) const;
    bool isSelected(const rMembre &m) const { return selectedIdentifiants.contains(identifiantNode(m)); }
    // A tick on that row, spreading to the student's other rows when asked.
    void toggle(const rMembre &m, bool bCocherTout, bool bDecocherTout);
    static QString cellText(const rMembre &m, int nColumn, bool bSousChampionnats);
    static int compare(const rMembre &a, const rMembre &b, int nColumn);
    static bool matchesFilter(const rMembre &m, const QString &sFilter);

    // Writes the ticked rows; the lines of a relay's batch go to feedback.
    void valider(TParticipantsHub &hub, QStringList *feedback);

private:
    void validerEquipe(TParticipantsHub &hub);
    void validerRelais(TParticipantsHub &hub, QStringList *feedback);
};

// ---- Student picker

struct recElevesFiltered {
    struct {
        struct {
            int id = 0;
            int tessor_id = -9999;
            QString nom;
        } relais;
        struct {
            struct {
                int id = 0;
                QString lib;
            } competition, epreuve;
        } inscription;
    } data;
    struct {
        struct {
            QString numec;
        } association;
        QString genre;
    } request;
};

struct rMembreEleve {
    QString numec;
    QString nom_prenom;
    QString genre_libelle_court;
    TDateTime date_naissance;
    rEleveCategories categories;
    struct {
        QString ville;
        QString nom;
    } etablissement;
    struct {
        QString numec;
        QString sigle;
        QString nom;
    } association;
    bool selected = false;
    int inscription = 0;
    struct {
        int inscription = 0;
        int journee = 0;
    } data_to_add;
};

constexpr int COL_ELEVEF_ELEVE = 0;
constexpr int COL_ELEVEF_GENRE = 1;
constexpr int COL_ELEVEF_DATE = 2;
constexpr int COL_ELEVEF_ETAB = 3;
constexpr int COL_ELEVEF_SELECT = 4;

class TElevesFilteredPicker {
public:
    recElevesFiltered rRequestAndFiltered;
    bool bDisplayDate = true;
    QStringList slSelectedElevesNumec;
    QVector<rMembreEleve> rows;

    void fillData(const TInscriptions *inscriptions);
    QString cellText(const rMembreEleve &m, int nColumn) const;
    static int compare(const rMembreEleve &a, const rMembreEleve &b, int nColumn);
    static bool matchesFilter(const rMembreEleve &m, const QString &sFilter);
    // Enters the ticked students through the hub, then puts them in the relay.
    void valider(TParticipantsHub &hub, QStringList *feedback);
};
