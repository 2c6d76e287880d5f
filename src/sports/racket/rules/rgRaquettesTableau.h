#pragma once
// The elimination draws of a racket day: each draw is a wiring table (match,
// level, display order, two sources: a draw position J, the winner G or the
// loser P of an earlier match) read by one machinery that fills the first
// round, hands winners and losers on from the stored match results, and
// ranks the day. A draw computes in memory and writes nothing.

#include "core/uConstantes.h"
#include "sports/racket/rules/rgRaquettesPoules.h"

#include <QSet>
#include <QString>
#include <QStringList>
#include <QVector>

#include <functional>
#include <map>
#include <memory>
#include <vector>

class TInscriptionsExpertJournee;
class TInscriptionsExpertRaquettes;

// Markers held where an identifier is expected; they never reach a text.
// EMPTY_VALUE (core/uConstantes): undecided
extern const QString RAQUETTE_TABLEAU_MATCH_PARTICIPANT_NONE; // nobody (a bye)

bool isCorrectIdentifiant(const QString &s);
bool isNoneIdentifiant(const QString &s);
bool isAucunIdentifiant(const QString &s);

constexpr int RAQUETTE_TABLEAU_NIVEAU_0 = 0;
constexpr int RAQUETTE_TABLEAU_NIVEAU_11 = 11;
constexpr int RAQUETTE_TABLEAU_NIVEAU_Na = -1;
constexpr int RAQUETTE_TABLEAU_NIVEAU_Nb = -2;
constexpr int RAQUETTE_TABLEAU_NIVEAU_Nc = -3;

constexpr int RAQUETTE_CLASSEMENT_ORIGINE_TABLEAU = 1;
constexpr int RAQUETTE_CLASSEMENT_ORIGINE_PRE_TOUR = 2;
constexpr int RAQUETTE_CLASSEMENT_ORIGINE_POULE = 3;

struct recRaquetteTableauMatchParticipantData {
    QString identifiant;
    int poule = 0;
    int classement = 0;
};

struct recRaquetteTableauMatch {
    int numero = 0;
    int niveau = 0;
    QString description;
    recRaquetteTableauMatchParticipantData p1;
    recRaquetteTableauMatchParticipantData p2;
};

struct recRaquetteTableauMatchResultat {
    struct {
        QString identifiant1, identifiant2;
    } vainqueurs, perdants;
};

struct recAcceptNiveau {
    bool accept = false;
    QString titre;
};

struct recPreTourMatchTableau {
    int numero = EMPTY_INT_ID;
    int joueur = EMPTY_INT_ID;
};

using TRgRaquetteTableauParticipant = recRaquetteTableauMatchParticipantData;

class TRgRaquetteTableauClassement {
public:
    int classement = 0;
    struct {
        int origine = 0;
        int rang = 0;
        int priorite = 0;
        int consolante = 0;
    } valeurs;
    TInscription *inscription = nullptr; // not owned
};

// The final ranking of a day by ranking key (classementKey).
using TRgRaquetteTableauClassementListe =
    std::map<QString, std::unique_ptr<TRgRaquetteTableauClassement>, TRaquettesKeyLess>;

// One source of a match side: a draw position ('J'), or the winner ('G') or the loser ('P') of a match.
struct recTableauSource {
    char type = 'J';
    int numero = 0;
};

struct recTableauCablage {
    int numero = 0;
    int niveau = 0;
    recTableauSource s1, s2;
};

// A draw's wiring, read once from its table.
struct TTableauDefinition {
    struct Niveau {
        int niveau = 0;
        QString titre;
        QVector<int> matchs; // in display order
    };
    QString nom;
    int participants = 0;
    int finale = 0;
    QVector<Niveau> niveaux;           // the first round first: the order in which levels are computed
    QVector<recTableauCablage> matchs; // by number, [0] unused
    QVector<QVector<int>> places;      // the placement matches in order: a pair gives four places, one match two
    int total() const { return int(matchs.size()) - 1; }
    const Niveau *niveau(int nNiveau) const;
};

class TRgRaquetteTableau_Base {
public:
    struct {
        TRgRaquetteTableauClassementListe classement;
        QSet<QString> identifiants;
        QSet<int> equipes;
    } classement_final;
    recRaquetteTableauMatchResultat current_resultats;
    // How its matches are won: the day's event's rule (nouveauTableau gives it).
    recRaquetteRegleMatch regle;

    explicit TRgRaquetteTableau_Base(const TTableauDefinition &definition);
    virtual ~TRgRaquetteTableau_Base() = default;
    TRgRaquetteTableau_Base(const TRgRaquetteTableau_Base &) = delete;
    TRgRaquetteTableau_Base &operator=(const TRgRaquetteTableau_Base &) = delete;

    // The participants in draw-position order (the first is position 1); a shorter
    // list leaves byes at the highest positions, a longer one is cut.
    virtual void fill(const QVector<TRgRaquetteTableauParticipant> &slListe);
    virtual void fillNext(int nNiveau, const TInscriptionsExpertJournee *iJournee);
    virtual QString getNiveauxToStr(int nNiveau) const;
    virtual int getNbMatchs(int nNiveau) const;
    // The nNumero-th match (from 1) of the level in display order, its level refreshed first.
    virtual recRaquetteTableauMatch getMatch(int nNiveau, int nNumero, const TInscriptionsExpertJournee *iJournee);
    virtual recAcceptNiveau acceptNiveau(int nNiveau) const;
    virtual QString getTableauName() const;
    virtual int getNombreParticipants() const;
    virtual void calculateClassement_tableau(const TInscriptionsExpertRaquettes &tree,
                                             const TInscriptionsExpertJournee &journee, QStringList &feedbacks);
    // The ranking is given once somebody holds a position and every match to play has its winner.
    virtual bool canCalculateClassement_tableau(const TInscriptionsExpertJournee *iJournee);
    // The matches to play (two sides, neither a bye) without a winner as the results stand, by number: each
    // level computed first.
    QVector<int> matchsRestants(const TInscriptionsExpertJournee *iJournee);
    // Who a side of match n is, in words: the side's name, or while undecided where it comes from ("vainqueur du
    // M3", "perdant du M3", "position 15"). nom names an identifier.
    QString coteTexte(int nNumero, int nCote, const std::function<QString(const QString &)> &nom) const;
    virtual recPreTourMatchTableau getPreTourMatchTableau(int nJoueur) const;
    virtual int getNbMatchsTotal() const;

    // The whole final ranking of the day: draw places, then pre-round, then pool entries.
    void calculateClassement(const TInscriptionsExpertRaquettes &tree, const TInscriptionsExpertJournee &journee,
                             QStringList &feedbacks);
    // -9999: every level recomputed in round order; any other value changes nothing.
    void completeNiveau(int nCurrentNiveau, const TInscriptionsExpertJournee *iJournee);
    // The winner of the match as its sides and results stand (a marker when undecided).
    QString getVainqueur(const recRaquetteTableauMatch &m, const TInscriptionsExpertJournee *iJournee) const
    {
        return getResultats(m, m, iJournee).vainqueurs.identifiant1;
    }
    // The match of that number as it stands in the object.
    const recRaquetteTableauMatch &match(int nNumero) const { return FMatchs.at(size_t(nNumero)); }
    const TTableauDefinition &definition() const { return FDefinition; }

    static QString generateRepartitionTableauList(int nbPoules, int nbSorties);
    static QString NiveauToStr(int nNiveau);
    static bool isCompletelyFill(int nCompetition, int nEpreuve, int nJournee, int nbMatchs);
    // The ranking key: "O" origin "C" consolation "R" rank "P" priority "I" identifier.
    static QString classementKey(int nOrigine, int nConsolante, int nRang, int nPriorite, const QString &sIdentifiant);

protected:
    void setParticipants(int nNumero, const QVector<TRgRaquetteTableauParticipant> &slListe, int nJoueur1, int nJoueur2,
                         int nNiveau);
    void propagate(const recTableauCablage &cablage, const TInscriptionsExpertJournee *iJournee);
    recRaquetteTableauMatchResultat getResultats(const recRaquetteTableauMatch &m1, const recRaquetteTableauMatch &m2,
                                                 const TInscriptionsExpertJournee *iJournee) const;
    void addClassementFinal_Tableau(const TInscriptionsExpertRaquettes &tree, const TInscriptionsExpertJournee &journee,
                                    int nClassement, const QString &sIdentifiant);
    void addClassementFinal(const TInscriptionsExpertRaquettes &tree, const TInscriptionsExpertJournee &journee,
                            int nOrigine, int nRang, const QString &sIdentifiant);
    // Decides the placement matches in order and ranks their sides.
    void addPlaces(const TInscriptionsExpertRaquettes &tree, const TInscriptionsExpertJournee &journee);

private:
    const TTableauDefinition &FDefinition;
    std::vector<recRaquetteTableauMatch> FMatchs;
};

class TRgRaquetteTableauDirect_Base : public TRgRaquetteTableau_Base {
public:
    using TRgRaquetteTableau_Base::TRgRaquetteTableau_Base;
};

class TRgRaquetteTableauDouble_Base : public TRgRaquetteTableau_Base {
public:
    using TRgRaquetteTableau_Base::TRgRaquetteTableau_Base;
};

class TRgRaquetteTableauDirect_4p : public TRgRaquetteTableau_Base {
public:
    TRgRaquetteTableauDirect_4p();
};
class TRgRaquetteTableauDirect_8p : public TRgRaquetteTableauDirect_Base {
public:
    TRgRaquetteTableauDirect_8p();
};
class TRgRaquetteTableauDirect_16p : public TRgRaquetteTableauDirect_Base {
public:
    TRgRaquetteTableauDirect_16p();
};
class TRgRaquetteTableauDirect_32p : public TRgRaquetteTableauDirect_Base {
public:
    TRgRaquetteTableauDirect_32p();
};
class TRgRaquetteTableauDirect_64p : public TRgRaquetteTableauDirect_Base {
public:
    TRgRaquetteTableauDirect_64p();
};
class TRgRaquetteTableauDouble_4p : public TRgRaquetteTableauDouble_Base {
public:
    TRgRaquetteTableauDouble_4p();
};
class TRgRaquetteTableauDouble_8p : public TRgRaquetteTableauDouble_Base {
public:
    TRgRaquetteTableauDouble_8p();
    // The final's two sides as feedback lines, beside its places.
    void calculateClassement_tableau(const TInscriptionsExpertRaquettes &tree,
                                     const TInscriptionsExpertJournee &journee, QStringList &feedbacks) override;
};
class TRgRaquetteTableauDouble_16p : public TRgRaquetteTableauDouble_Base {
public:
    TRgRaquetteTableauDouble_16p();
};
class TRgRaquetteTableauDouble_32p : public TRgRaquetteTableauDouble_Base {
public:
    TRgRaquetteTableauDouble_32p();
};

// The draw of a mode and a size parameter; null for the pools-only mode and a size without a draw.
std::unique_ptr<TRgRaquetteTableau_Base> createTableau(int nMode, int nTypeTableau);
// Whether the mode plays a direct-elimination draw (else a double one).
bool isModeTableauDirect(int nMode);
// The first-round slot the better of two pre-round ranks enters; none for the 64-place draw.
recPreTourMatchTableau getPreTourMatchTableau(int nMode, int nTypeTableau, int nClassementJoueur1,
                                              int nClassementJoueur2);
// Every match of the draw of that mode and size is entered for the competition, event and day.
bool isCompletelyFilled(int nMode, int nTypeTableau, int nCompetition, int nEpreuve, int nJournee);
