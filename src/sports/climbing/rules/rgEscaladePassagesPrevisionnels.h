#pragma once
// The planned passage schedule: from the rope teams' passage orders, the
// periods (time slots) of every route, boulder and speed run of each group,
// the organisers' special moments slotted in between, and the clock time of
// each period. Nothing is written to the database.

#include "sports/climbing/rules/rgEscaladeCordees.h"

#include <QStringList>

#include <map>
#include <memory>
#include <vector>

class TEpreuvesParametres;
class TJourneeParametres;
class TJourneesParametres;

struct recEscaladePassagesPrevisionnelsPeriode {
    int numero = 0;
    int index = 0;
    struct {
        int original = 0, calcule = 0;
    } passage;
    QString d1, e1, d2, e2;
    struct {
        bool state = false;
        QString texte;
    } special;
};

class TRgEscaladePassagesPrevisionnelsPeriodes {
public:
    explicit TRgEscaladePassagesPrevisionnelsPeriodes(int nOrdre);

    int ordre_passage = 0;
    struct {
        QString start = QStringLiteral("xx:xx"), finish = QStringLiteral("xx:xx");
    } horaire;
    recEscaladePassagesPrevisionnelsPeriode p1, p2, p3, p4, p5;

    // p1 to p5 by slot number
    recEscaladePassagesPrevisionnelsPeriode &p(int k);
    const recEscaladePassagesPrevisionnelsPeriode &p(int k) const;
    bool isValid(int k) const;
};

class TRgEscaladePassagesPrevisionnelsCompetitions {
public:
    int competition = -9999, epreuve = -9999, journee = -9999;
    QString sCompetition, sEpreuve, sJournee;
    enumModeCordee mode = mcp_Bloc;
    // by order number, ascending
    std::map<int, std::unique_ptr<TRgEscaladePassagesPrevisionnelsPeriodes>> periodes;

    TRgEscaladePassagesPrevisionnelsPeriodes &getPeriodes(int nOrdre);
    int getNbSpecials(int nIndex, int k) const;
    void ajouterMomentsSpeciaux(const TJourneeParametres &journee, int nDecalage, int nCount);
    void calculateHoraire(int nHeure, int nMinute, int nMinutesParPeriode);
    // The no-text marker when no period has that slot occupied.
    QString startHoraire(int k) const;
    QString endHoraire(int k) const;
};

class TRgEscaladePassagesPrevisionnels {
public:
    QStringList feedbacks;
    std::vector<std::unique_ptr<TRgEscaladePassagesPrevisionnelsCompetitions>> competitions;

    TRgEscaladePassagesPrevisionnelsCompetitions &getCompetitions(const TEscaladeCordees &cordees, enumModeCordee mode);
    // Competition -9999: every group. The day parameters are the current
    // championship's unless given.
    void initWith(const TEscaladeCordeesCompetitions &iAllCordees, int nCompet, int nEpreuve, int nJournee,
                  bool bDisplayFeedbacks, TEpreuvesParametres &iParametresEpreuves, bool bBlocs, bool bDifficultes,
                  bool bVitesses, TJourneesParametres *journees = nullptr);

private:
    void place(TRgEscaladePassagesPrevisionnelsCompetitions &g, const TEscaladeCordee &c, int nIndex, int nOriginal,
               int nDecalage, int nCount, const QString &sLigne);
};
