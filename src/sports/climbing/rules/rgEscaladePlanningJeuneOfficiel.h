#pragma once
// The young officials dealt into juries of a fixed size, and the juries dealt
// in turn over judging slots of fixed length that cover the planned span of
// every boulder, route and speed run. Nothing is written to the database.

#include "sports/climbing/rules/aEscaladeJeunesOfficiels.h"
#include "sports/climbing/rules/uEscaladeJournees.h"

#include <QStringList>

#include <map>
#include <memory>
#include <vector>

class TEpreuvesParametres;
class TRgEscaladePassagesPrevisionnels;

class TEscaladePlanningJeuneOfficiel_Membre {
public:
    rEscaladeJeuneOfficiel data;
};

class TEscaladePlanningJeuneOfficiel_Groupe {
public:
    int index = 0;
    std::vector<std::unique_ptr<TEscaladePlanningJeuneOfficiel_Membre>> membres;
};

class TEscaladePlanningJeuneOfficiel_Creneau {
public:
    QString identifiant;
    struct {
        QString start, finish;
    } horaire;
    struct {
        int id = 0;
        QString libelle;
    } competition, epreuve;
    struct {
        int numero = 0;
        QString libelle;
    } journee;
    int index_discipline = 0;
    enumModeCordee mode = mcp_Bloc;
    int groupe = -9999;
};

class TEscaladePlanningJeuneOfficiel {
public:
    // Reads the slot length and the jury size of the current championship.
    TEscaladePlanningJeuneOfficiel();

    QStringList feedbacks;
    std::vector<std::unique_ptr<TEscaladePlanningJeuneOfficiel_Groupe>> groupes;
    struct {
        int temps_rotation = 90;
        int nb_par_jury = 2;
    } parametres;
    std::map<QString, std::unique_ptr<TEscaladePlanningJeuneOfficiel_Creneau>> creneaux;

    void calculate(bool bShowFeedbacks);
    void createGroupes(const std::vector<rEscaladeJeuneOfficiel> &jeunesOfficiels);
    void createDisciplines(const TRgEscaladePassagesPrevisionnels &passages, TEpreuvesParametres &parametresEpreuves);
    QString getMembresGroupes(int nGroupe) const;
};
