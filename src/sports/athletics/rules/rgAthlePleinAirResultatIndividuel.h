#pragma once
// The outdoor individual and relay results: one ranking per competition,
// event and round, its participants and relays with their round values,
// identity, team, school, association and the values sent to the platform,
// and the sort keys that order them everywhere in the sport.

#include "core/uDateTime.h"
#include "core/uSortedStringList.h"
#include "rules/rgBaseCotations.h"
#include "rules/rgCommonResultats.h"

#include <QString>

#include <map>
#include <memory>
#include <tuple>
#include <vector>

class TInscription;
class TInscriptions;
struct recInscriptionTourValues;

// The values sent to the platform.
struct recExportTessor {
    int performance = 0;
    int rang = 0;
    int points = 0;
    QString niveau; // how they were chosen, for the trace
    int etat = 0;
    int performance_rang = 0; // the mark of the round that gave the rank (the press prints them together)
};

struct recAthlePleinAirEquipe {
    int id = 0;
    int tessor_id = 0;
    QString nom;
    int position = 0;
    int flag_bonus = 0;
    struct {
        bool etat = false;
        QString debug;
    } is_correcte;
    recCommonResultatParticipantAssociation association;
    bool is_auto = false;
};

class TRgAthlePleinAirResultatIndividuelCompetitionParticipant;

class TRgAthlePleinAirResultatIndividuelCompetitionParticipantOrRelais {
public:
    recExportTessor export_tessor;
    struct {
        int tour = 0; // 1 series, 3 semi-final, 2 final
        int value = 0;
        int priorite = 0;
        eSortCotations sort = esc_Asc;
        int points = 0;
        bool finale = false;
        struct {
            int id = 0;
            QString nom;
        } competition, epreuve;
        struct {
            int numero = 0;
        } journee;
        QString groupe;
        int serie = 0;
        int qualifie = 0;
        QString tentative; // "P1", "P2", "½F", "F", "N.C" or empty
        QString anemometrie;
    } performance;
    int etat = 0;
    int place = -9999;
    recAthlePleinAirEquipe equipe;
    struct {
        int id = 0;
        int tessor_id = 0;
        QString nom;
        int position = 0;
        bool is_correct = false;
    } relais;
    struct {
        QString numec, nom, ville;
    } etablissement;
    recCommonResultatParticipantAssociation association;
    struct {
        int id = 0;
        QString nom;
        struct {
            int id = 0;
            QString nom;
            bool sous_championnat_association = false;
        } calcul_equipe;
    } sous_championnat_p;
    bool disponible_pour_equipe = true;
    bool resultat_individuel = true;

    virtual ~TRgAthlePleinAirResultatIndividuelCompetitionParticipantOrRelais() = default;
    virtual QString getIdentifiant() const = 0;
    // 9 digits; 999999999 minus the value when greater is better.
    QString performanceBySort() const;
    // 50 minus the points, 9 digits.
    QString pointsBySort() const;
    // The key of the places: performance, tie priority, points and state.
    QString getIdentifiantPlace() const;

    // The entry's best values and what is sent of them; bCorrect becomes
    // false when no round counts ("AUCUNE SERIE CORRECTE"). nModeTour is the
    // event's rounds mode (a relay's points may come from its final or semi-final).
    static void getExportTessorWithInscription(const TInscription &inscription, bool &bCorrect,
                                               recExportTessor &exportTessor,
                                               TRgAthlePleinAirResultatIndividuelCompetitionParticipant *participant,
                                               int nModeTour);

    // Where the entry was run and for whom: competition, event, day, group, school, association, team,
    // relay and sub-championship.
    void fillFromInscription(const TInscription &inscription, bool bRelaisCorrect);
};

class TRgAthlePleinAirResultatIndividuelCompetitionParticipant
    : public TRgAthlePleinAirResultatIndividuelCompetitionParticipantOrRelais {
public:
    struct {
        int tessor_identifiant = 0;
        int flag_local = 0;
    } inscription;
    struct {
        QString nom, prenom, genre_libelle_court, numec, tessor_numec;
        TDateTime date_naissance;
        int flag_edit_eleve = 0;
    } eleve;
    int dossard = 0;
    bool used_to_calcul_equipe = false;
    bool cotation_obligatoire = false;

    // Finale, state, points, group, performance, tie priority, event, student.
    QString getIdentifiant() const override;
    QString getEleveDescriptionAndCompetition() const;
    bool isSame(const TRgAthlePleinAirResultatIndividuelCompetitionParticipant &other) const;
    int groupe_ordre = 0; // the group's digit of the key, set at creation
};

class TRgAthlePleinAirResultatIndividuelCompetitionRelais
    : public TRgAthlePleinAirResultatIndividuelCompetitionParticipantOrRelais {
public:
    // Participant key to member, in insertion order.
    std::vector<std::pair<QString, std::unique_ptr<TRgAthlePleinAirResultatIndividuelCompetitionParticipant>>> membres;
    int tessor_id = 0;
    bool is_correct = false;

    // Finale, state, points, performance, tie priority, team, relay.
    QString getIdentifiant() const override;
    // "NAME First, NAME First..."
    QString getMembres() const;
    bool isSame(int nEquipeId, int nRelaisId) const { return equipe.id == nEquipeId && relais.id == nRelaisId; }
};

// What one calculation shares with the creation of its participants.
struct TAthlePleinAirCalculContexte {
    const TInscriptions &inscriptions;
    bool bCJ = false;
    bool calculate_equipe = false;
};

class TRgAthlePleinAirResultatIndividuelCompetition {
public:
    struct {
        struct {
            int id = 0;
            QString nom;
            QString categories;
            bool is_relais = false;
        } competition;
        struct {
            int id = 0;
            QString nom;
        } epreuve;
        QString groupe;
        struct {
            int numero = 0;
            TDateTime date;
        } journee;
        struct {
            int tour = 0;
            int mode = 0;
        } tours;
    } request;
    TSortedStringList<std::unique_ptr<TRgAthlePleinAirResultatIndividuelCompetitionParticipant>> participants{
        TDuplicates::Accept};
    TSortedStringList<std::unique_ptr<TRgAthlePleinAirResultatIndividuelCompetitionRelais>> relais{TDuplicates::Ignore};

    // The participant of the entry in these round values, nullptr when no round counts.
    static std::unique_ptr<TRgAthlePleinAirResultatIndividuelCompetitionParticipant>
    createParticipant(const TAthlePleinAirCalculContexte &contexte, const TInscription &inscription,
                      const recInscriptionTourValues &values, bool bFinale, int nModeTour);

    void addParticipant(const TAthlePleinAirCalculContexte &contexte, const TInscription &inscription,
                        const recInscriptionTourValues &values, bool bFinale);
    void addRelais(const TAthlePleinAirCalculContexte &contexte, const TInscription &inscription,
                   const recInscriptionTourValues &values, bool bFinale);
    TRgAthlePleinAirResultatIndividuelCompetitionRelais *getRelais(const TAthlePleinAirCalculContexte &contexte,
                                                                   const TInscription &inscription,
                                                                   const recInscriptionTourValues &values,
                                                                   bool bFinale);
    // Every result of that student (the relay members in a relay ranking) is no longer sent as individual.
    void checkSameParticipantNumec(const QString &sNumec);
    // Equal keys share a place; the next place is skipped.
    void calculatePlaces();
};

class TRgAthlePleinAirResultatIndividuel {
public:
    std::vector<std::unique_ptr<TRgAthlePleinAirResultatIndividuelCompetition>> competitions; // in creation order

    // The ranking of the entry's competition and event for the round, made from the entry when missing.
    TRgAthlePleinAirResultatIndividuelCompetition *getCompetition(const TInscription &inscription, int nTour);
    TRgAthlePleinAirResultatIndividuelCompetition *getCompetitionEx(int nCompetitionId, int nEpreuveId,
                                                                    int nTour) const;

private:
    std::map<std::tuple<int, int, int>, TRgAthlePleinAirResultatIndividuelCompetition *> FIndex;
};

// Whether the relay of the entry is correct; a relay never checked is checked now.
bool athlePleinAirIsCorrectRelais(const TInscriptions &inscriptions, const TInscription &inscription);
