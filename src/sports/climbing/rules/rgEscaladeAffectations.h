#pragma once
// Passage orders of rope teams per discipline (lead 131, boulders 132,
// speed 133), drawn at random or alphabetical, rising or falling, as the
// event's assignment settings say. One command writes every order in one
// transaction; the rope teams and entries change only once it commits.

#include "sports/climbing/rules/rgEscaladeCordees.h"

#include <QStringList>

#include <functional>
#include <map>
#include <memory>
#include <vector>

class TEpreuvesParametres;
class TInscriptions;

// A number from 0 to 9998; the tests give their own.
using TEscaladeTirage = std::function<int()>;

class TRgEscaladeJourneesAffectations {
public:
    int competition = 0, epreuve = 0, journee = 0;
    struct {
        std::map<QString, TEscaladeCordee *> difficulte, bloc, vitesse;
    } cordees;
    bool isSame(int nCompetition, int nEpreuve, int nJournee) const
    {
        return competition == nCompetition && epreuve == nEpreuve && journee == nJournee;
    }
};

struct recEscaladeDisciplines {
    bool bloc = false, difficulte = false, vitesse = false;
};

class TRgEscaladeAffectations {
public:
    explicit TRgEscaladeAffectations(TEscaladeTirage tirage = {});

    QStringList feedbacks;
    std::vector<std::unique_ptr<TRgEscaladeJourneesAffectations>> journees;

    TRgEscaladeJourneesAffectations &getJournee(int nCompetition, int nEpreuve, int nJournee);
    // Competition -9999: every group. False, nothing changed, when the store refused a write.
    bool initialise(TInscriptions &inscriptions, TEscaladeCordeesCompetitions &cordees, int nCompetitionId,
                    int nEpreuveId, int nJournee, recEscaladeDisciplines demandees, TEpreuvesParametres &parametres);
    bool remove(TInscriptions &inscriptions, TEscaladeCordeesCompetitions &cordees, int nCompetitionId, int nEpreuveId,
                int nJournee, recEscaladeDisciplines demandees, TEpreuvesParametres &parametres);

private:
    struct TOrdre {
        TEscaladeCordee *cordee;
        enumModeCordee mode;
        int ordre;
    };
    TEscaladeTirage FTirage;
    std::vector<TOrdre> FOrdres;

    void entete(const TEscaladeCordees &g, int nMode, bool bDecroissant);
    void ordonne(const std::map<QString, TEscaladeCordee *> &liste, enumModeCordee mode, bool bDecroissant);
    bool ecrit(TInscriptions &inscriptions);
};
