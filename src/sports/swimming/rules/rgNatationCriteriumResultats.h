#pragma once
// Criterium swimming results: the entries of a championship sorted into its
// four levels and eight events, each team's score composed of three groups
// of swims, the teams of each level ranked, and the team lines of the press.
// A swim that no ranked team holds (its entry has no team, or its team is
// incomplete) stays the swimmer's own result, sent as such. The points were
// stored in the entries by their load; nothing is written.

#include "core/uConstantes.h"
#include "core/uDateTime.h"
#include "core/uSortedStringList.h"
#include "sports/swimming/rules/rgNatationCriteriumCotations.h"

#include <QString>

#include <memory>
#include <vector>

class TInscriptions;
class TPresse;
struct rInscription;

// One swim in a level: a copy of the entry's values.
class TRgNatationCriteriumResultat {
public:
    struct TIdNom {
        int id = 0;
        QString nom;
        int tessor_id = 0;
    };
    TIdNom equipe;
    TIdNom relais; // id 0 or less: not a relay swim
    struct {
        QString nom, prenom, numec, licence_numero, tessor_eleve_numec, genre;
        TDateTime date_naissance;
        int flag_edit = 0;
        struct {
            QString numec, sigle, nom, ville;
            struct {
                QString numec, nom, ville;
            } etablissement;
        } association;
    } eleve;
    struct {
        int identifiant = 0;
        int tessor_identifiant = 0;
        int flag_local = 0;
        struct {
            int id = 0;
            QString lib;
        } competition, epreuve;
        struct {
            int numero = 0;
        } journee;
    } inscription;
    struct {
        int value = 0;           // the time
        int cotation_points = 0; // the points that count
        struct {
            int valeur = 0;
            int motif = 0;
        } etat;
        int rang = 0;
    } performance;
    eTypeResultat type_resultat = etr_Individuel;
};

class TRgNatationCriteriumResultatEquipe {
public:
    QString nom;
    int place = 0;
    int points = 0;
    int tessor_id = 0;
    struct {
        QString numec, sigle, nom, ville;
        struct {
            QString numec, nom, ville;
        } etablissement;
    } association;
    QString structure_numec;
    struct {
        int id = 0;
        struct {
            int numero = 0;
        } journee;
    } competition;
    struct {
        TRgNatationCriteriumResultat *g25m_pap = nullptr;
        TRgNatationCriteriumResultat *g50m_dos = nullptr;
        TRgNatationCriteriumResultat *g50m_brasse = nullptr;
        TRgNatationCriteriumResultat *g50m_ou_200m_nage_libre = nullptr;
    } groupe_1;
    struct {
        TRgNatationCriteriumResultat *gBest_1 = nullptr;
        TRgNatationCriteriumResultat *gBest_2 = nullptr;
        TRgNatationCriteriumResultat *gBest_3 = nullptr;
        TRgNatationCriteriumResultat *gBest_4 = nullptr;
    } groupe_2;
    struct TRelais {
        int points = 0;
        std::vector<TRgNatationCriteriumResultat *> list; // not owned
    };
    struct {
        TRelais gBest_relais_4x25m_4_nages;
        TRelais gBest_relais_4x25m_nage_libre;
    } groupe_3;

    // Most points first, then the medley relay, the freestyle relay, the name.
    QString getSortedIdentifiant() const;
    // The eight individual swims, group 1 then group 2 (none where unset).
    std::vector<TRgNatationCriteriumResultat *> individuels() const;
    // Every swim the team holds: the individual ones set, then the medley and the freestyle relays'.
    std::vector<TRgNatationCriteriumResultat *> nages() const;
};

class TRgNatationCriteriumResultatNiveauEpreuve {
public:
    std::vector<TRgNatationCriteriumResultat *> participants; // in the order added, not owned
};

struct TRgNatationCriteriumResultatNiveauEpreuves {
    TRgNatationCriteriumResultatNiveauEpreuve e25m_pap, e50m_dos, e50m_brasse, e50m_nage_libre, e200m_nage_libre,
        e100m_4_nages, eRelais_4x25m_4_nages, eRelais_4x25m_nage_libre;
    // The list of an event.
    TRgNatationCriteriumResultatNiveauEpreuve &of(eNatationCriteriumEpreuve epreuve);
};

class TRgNatationCriteriumResultatNiveau {
public:
    TRgNatationCriteriumResultatNiveauEpreuves epreuves;
    TSortedStringList<> equipe_identifiants;                                  // each once, in text order
    std::vector<std::unique_ptr<TRgNatationCriteriumResultatEquipe>> equipes; // the complete teams
    // The teams that miss a swim or a relay: not ranked (place 0), with their name, association and the
    // points of what they swam, so that the results still show them; their swims stay the swimmers' own
    // results (etr_Individuel), as do the swims of entries without a team.
    std::vector<std::unique_ptr<TRgNatationCriteriumResultatEquipe>> incompletes;
    // No team at all, ranked or not.
    bool sansEquipe() const;

    void addParticipant(const rInscription &inscription, recNatationCriteriumMode mode);

private:
    friend class TRgNatationCriteriumResultats;
    std::vector<std::unique_ptr<TRgNatationCriteriumResultat>> FResultats; // every swim of the level
};

class TRgNatationCriteriumResultats {
public:
    struct {
        TRgNatationCriteriumResultatNiveau college_elite, college_promotionnel, lycee_elite, lycee_promotionnel;
    } niveaux;

    TRgNatationCriteriumResultatNiveau &niveau(eNatationCriteriumNiveau n);
    // Fills the levels and ranks their teams; a label that does not decode
    // raises ENatationCotation (the computation stops).
    void calculateResultats(const TInscriptions &inscriptions);
    // No level holds a team; the swimmers (by student) whose swims have no team.
    bool sansEquipe() const;
    int nageursSansEquipe() const;
    void calculateEquipe(TRgNatationCriteriumResultatNiveau &niveau);
    // The best free swim of the team over the lists, in their order; it is taken.
    static TRgNatationCriteriumResultat *
    getBest(const QString &sEquipeIdentifiant,
            std::initializer_list<TRgNatationCriteriumResultatNiveauEpreuve *> lists);
    // Appends the best teams of each level, at most the press team limit.
    void preparePrintPresse(TPresse &presse);
};

// States 0, 1 and 2 (none, abandon, disqualified) count.
bool natationCriterium_correctEtat(int nEtat);
// The table points for state 0, 1 for states 1 and 2, else 0.
int natationCriterium_getPoints(int nEtat, int nPoints);
// The girls of the relay in that competition and event, at most 4.
int natationCriterium_getNbFilles(const TInscriptions &inscriptions, int nRelaisId, int nCompetitionId, int nEpreuveId);
// What an incomplete team lacks to be ranked, in French ("le 25m pap, 2 autres nages, le relais 4x25m NL");
// empty for a complete team.
QString natationCriteriumManques(const TRgNatationCriteriumResultatEquipe &equipe);
// Why the results hold no team to print, and how to give one (French); empty when a level holds a team.
QString natationCriteriumSansEquipe(const TRgNatationCriteriumResultats &resultats);
// id + "|" + team name.
QString getEquipeIndentifiant(const TRgNatationCriteriumResultat &resultat);
