#pragma once
// Rope teams ("cordées") of two climbers: the entries of one team in one
// competition, event and day, gathered from an entries list for one use.
// Nothing here reads the database.

#include "core/uDateTime.h"
#include "sports/climbing/rules/uEscaladeJournees.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <map>
#include <memory>
#include <vector>

class TInscription;
class TInscriptions;

// "Blocs", "Difficultés" or "Vitesse"; raises for any other mode.
QString enumModeCordeeToStr(enumModeCordee mode, bool bUpperCase);

struct recEscaladeCordeeAssociation {
    QString sigle, nom, ville;
};
struct recEscaladeCordeeEtablissement {
    QString numec, nom, ville;
};

struct recEscaladeCordeeGrimpeur {
    QString nom, prenom, numec;
    bool feminine = false;
    recEscaladeCordeeAssociation association;
    recEscaladeCordeeEtablissement etablissement;
    struct {
        int compet = -9999, epreuve = -9999, journee = -9999, id = -9999, dossard = -9999;
    } inscription;
};

// One value and its points in a ranking line (the performance record of the
// entries is another type).
struct recEscaladeRangPerformance {
    int value = 0, points = 0;
};

struct recEscaladeIdentifiantRang {
    QString identifiant;
    int points = 0, rang = 0;
    recEscaladeRangPerformance p1, p2, p3, p4, p5;
    // p1 to p5 by number
    recEscaladeRangPerformance &p(int n);
    const recEscaladeRangPerformance &p(int n) const;
};

struct recEscaladeIdentifiantRangs {
    recEscaladeIdentifiantRang blocs, vitesse, difficultes;
};

class TEscaladeCordee {
public:
    int id = 0;
    int tessor_id = 0;
    QString nom;
    struct {
        recEscaladeCordeeGrimpeur g1, g2;
    } grimpeurs;
    int etat = 0;
    int qualifie = 0;
    struct {
        int difficulte = 0, bloc = 0, vitesse = 0;
    } passages;
    struct {
        recEscaladeIdentifiantRangs g1, g2;
        struct {
            struct {
                QString identifiant;
                int rang = 0, points = 0;
                recEscaladeIdentifiantRang b1, b2, b3, b4, b5;
            } blocs;
            struct {
                QString identifiant;
                int rang = 0, points = 0;
                recEscaladeIdentifiantRang v1, v2, v3, v4, v5;
            } voies;
            struct {
                QString identifiant;
                int points = 0, rang = 0;
                struct {
                    int value = 0, coefficiente = 0;
                } total;
                int vitesse_voies = 0;
                recEscaladeIdentifiantRang t1, t2;
            } vitesse;
        } cordee;
        int rang = 0;
        double coeficient = 0;
        int points = 0;
        QString identifiant;
        struct {
            int globale = 0, difficulte = 0;
        } exaequo_priorite;
    } rangs;

    // False when the rope team already holds two climbers: the entry is not added.
    bool addGrimpeur(const TInscription &inscription);
    static bool isCorrectGrimpeur(const recEscaladeCordeeGrimpeur &grimpeur);
    static QString getGrimpeurStr(const recEscaladeCordeeGrimpeur &grimpeur, bool bWithDossard);
    recEscaladeCordeeAssociation getAssociation() const;
    QString getSortIdentifiant() const { return nom; }
    // Alphabetical mode (1): name and climbers; any other: a draw of the
    // generator on 4 digits. The rope team's id ends both, so that each
    // rope team keeps a key of its own.
    QString getAffectationIdentifiant(int nMode, const std::function<int()> &tirage) const;
    recEscaladeIdentifiantRang getRang(enumModeCordee mode, int nIndex, recEscaladeIdentifiantRang result = {}) const;
    bool isFeminine() const;

    // The team's line of a boulder, route (1 to 5) or speed run (1, 2); null outside.
    recEscaladeIdentifiantRang *rangLigne(enumModeCordee mode, int nIndex);
};

class TEscaladeCordees {
public:
    struct {
        int id = -9999;
        QString libelle;
    } competition;
    struct {
        int id = -9999;
        QString libelle;
    } epreuve;
    struct {
        int numero = 0;
        TDateTime debut;
    } journee;
    // keyed by name, then id: two rope teams of one name are both kept
    std::map<std::pair<QString, int>, std::unique_ptr<TEscaladeCordee>> cordees;

    TEscaladeCordee &getCordee(const TInscription &inscription);
    TEscaladeCordee *getCordeeEx(int nCordeeId) const;
    QString getJourneeIdentifiant() const;
    QString getEpreuveIdentifiant() const;
    bool isSame(int nCompetitionId, int nEpreuveId, int nJourneeNumero) const;
};

class TEscaladeCordeesCompetitions {
public:
    QStringList feedbacks;
    // keyed by competition label, event label and day, then the ids, so
    // that two pairs of one label stay apart
    std::map<QString, std::unique_ptr<TEscaladeCordees>> competitions;

    void initWith(const TInscriptions &inscriptions);
    TEscaladeCordees &getCompetition(const TInscription &inscription);
    TEscaladeCordees *getCompetitionEx(int nCompetitionId, int nEpreuveId, int nJourneeNumero) const;
    TEscaladeCordee *getCordeeEx(int nCompetitionId, int nEpreuveId, int nJourneeNumero, int nCordeeId) const;
};
