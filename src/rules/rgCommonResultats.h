#pragma once
// The records the result exports share (competition, participant with its
// association and team) and two accumulators that list each association
// and each team once.

#include "core/uDateTime.h"
#include "model/uEleves.h"

#include <QString>

#include <memory>
#include <vector>

struct recCommonResultatCompetition {
    int id = 0;
    QString libelle;
    struct {
        int id = 0;
        QString libelle;
        int dossard = 0;
    } epreuve;
    int journee_numero = 0;
    QString categories;
    QString groupes;
};

struct recCommonResultatParticipantAssociation {
    QString numec;
    QString sigle;
    QString ville;
    QString nom;
};

struct recCommonResultatParticipantEquipe {
    int id = 0;
    QString nom;
    int tessor_id = 0; // the platform's team identifier
    bool automatique = false;
    int bonus = 0;
};

struct recCommonResultatParticipant {
    QString numec;
    QString nom;
    QString prenom;
    QString licence_numero;
    QString genre_libelle_court;
    TDateTime date_naissance;
    rEleveCategories categories;
    QString tessor_eleve_numec;
    int flag_edit_eleve = 0;
    recCommonResultatParticipantAssociation association;
    struct {
        QString numec2;
        QString ville;
    } etablissement;
    recCommonResultatParticipantEquipe equipe;
    struct {
        int identifiant = 0;
        int tessor_identifiant = 0;
        int flag_local = 0;
        struct {
            int id = 0;
            QString nom;
        } sous_championnat;
    } inscription;
};

class TRgCommonResultatAssociation {
public:
    QString sigle;
    QString nom;
    QString numec;
    QString ville;
};

class TRgCommonResultatAssociations {
public:
    std::vector<std::unique_ptr<TRgCommonResultatAssociation>> list;
    // Nothing when an association of that numec is listed.
    void addAssociation(const recCommonResultatParticipantAssociation &association);
};

class TRgCommonResultatEquipe {
public:
    int id = 0;
    QString nom;
    int TessorId = 0;
    int bonus = 0;
};

class TRgCommonResultatEquipes {
public:
    std::vector<std::unique_ptr<TRgCommonResultatEquipe>> list;
    void addEquipe(const recCommonResultatParticipantEquipe &equipe);
    // Nothing for no team (0 or less) or one already listed.
    void addEquipeValues(int nId, const QString &sNom, int nBonus, int nTessorId);
};
