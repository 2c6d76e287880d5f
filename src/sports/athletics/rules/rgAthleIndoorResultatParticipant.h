#pragma once
// One participant's results record of the indoor challenges, also the record
// of the outdoor challenge search. Its challenge key ranks the best points
// first; the indoor kinds extend it.

#include "core/uDateTime.h"
#include "model/uInscriptionTourValues.h"
#include "rules/rgBaseCotations.h"

#include <QString>

class TInscription;
struct recExportTessor;

// The events whose greater mark is better in the challenge key: high jump,
// long jump, triple jump, pole vault and shot (the indoor points tables sort
// them the same way).
bool athleChallengeEpreuveDescendante(const QString &sEpreuve);

struct recAthleIndoorResultatParticipantTourValues {
    int performance = 0;
    int points = 0;
    int place = 0;
    int etat = 0;
    int exaequo_priorite = 0;
    int qualifie = 0;
    QString niveau_performance;
    // goes on to the next round, by the round manager's lists (the window's green place)
    bool tour_suivant = false;
};

class TRgAthleIndoorResultatParticipant {
public:
    struct {
        QString numec, nom, prenom, licence_numero, genre_libelle_court, categories, tessor_eleve_numec;
        TDateTime date_naissance;
        int flag_edit_eleve = 0;
        struct {
            QString numec, sigle, ville, nom;
        } association;
        struct {
            QString numec2, ville;
        } etablissement;
        struct {
            int id = 0;
            QString nom;
            int tessor_id = 0;
            bool auto_ = false;
            int bonus = 0;
        } equipe;
        struct {
            int identifiant = 0;
            int tessor_identifiant = 0;
            int flag_local = 0;
            struct {
                int id = 0;
                QString nom;
            } sous_championnat;
        } inscription;
    } participant;
    int type_resultat = 0;
    struct {
        int id = 0;
        QString libelle, categories, groupes;
        int journee_numero = 0;
        struct {
            int id = 0;
            QString libelle;
            int dossard = 0;
        } epreuve;
    } competition;
    struct {
        recAthleIndoorResultatParticipantTourValues serie, demi, finale, challenge;
    } tours;
    struct {
        bool saut = false, lancer = false, course = false;
    } challenge;

    TRgAthleIndoorResultatParticipant() = default;
    virtual ~TRgAthleIndoorResultatParticipant() = default;

    // Points first (best first), association, event, a performance on 8 digits
    // ("99999999" without one), surname and numec.
    QString getIdentifiantChallenge() const;
    // The final's key: the better mark first (8 digits, the event's order in the
    // points tables), the lower priority, the fewer points, then association,
    // event, surname and numec, so no two entries share it (the list's order; the
    // place is the first part's).
    QString getIdentifiantFinale() const;
    // The same keys appended to `key`, with the event's order given: one
    // event's order serves all its entries. bMarqueAvantEtat: at equal points an entry with a mark before one
    // without (the indoor challenges; the outdoor search keeps its order).
    void appendIdentifiantChallenge(QString &key, bool bDescendante, bool bMarqueAvantEtat = false) const;
    void appendIdentifiantFinale(QString &key, eSortCotations sortOrder) const;
    // Its first part, what ranks: the mark, the tie-break priority and the points. Equal ones share a place.
    void appendIdentifiantRangFinale(QString &key, eSortCotations sortOrder) const;
    // One round's values as the upload sends them, with the level given.
    static recExportTessor convertTourToExport(const recAthleIndoorResultatParticipantTourValues &tour,
                                               const QString &sNiveau);
    // One trace line, 70 characters at least.
    QString getText() const;
};

// The jury bonus of a challenge team of the current championship: the
// team's stored bonus or the championship's, for a formed team whose flag
// is set; 0 otherwise.
int athleChallengeBonus(int nEquipeId, int nBonusFlag, bool bAuto);

// Pads on the right, never cutting a longer text.
QString athleChallengePadRight(const QString &s, int nWidth, QChar c);
