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
    int cordee = 0; // the rope team's id, 0 for none
    QString nom_cordee;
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
    int debut = 0; // its start in minutes from midnight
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
    int minutes_par_periode = 0;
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

// One rope team booked in two places at once: each place's start and its slot ("DIFFICULTÉS - VOIE 2").
struct recEscaladeConflitPassage {
    QString cordee, grimpeurs;
    QString debut1, lieu1, debut2, lieu2;
    const recEscaladePassagesPrevisionnelsPeriode *slot1 = nullptr, *slot2 = nullptr;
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

    // Every pair of slots of one rope team whose periods overlap (a period lasts its discipline's minutes, at
    // least one), on the same day, in the order of the first's start.
    std::vector<recEscaladeConflitPassage> conflits() const;
    // The end of a schedule's last period, in minutes from midnight; its start when it has none.
    static int fin(const TRgEscaladePassagesPrevisionnelsCompetitions &g, int nDebut);

private:
    void place(TRgEscaladePassagesPrevisionnelsCompetitions &g, const TEscaladeCordee &c, int nIndex, int nOriginal,
               int nDecalage, int nCount, const QString &sLigne);
};

// "BLOC 2" for a boulder, "VOIE 2" for a lead route or a speed lane: the slot's heading.
QString escaladePassageSlot(enumModeCordee mode, int k);
// The message that warns of those conflicts and says what to do; empty when there is none.
QString escaladeConflitsMessage(const std::vector<recEscaladeConflitPassage> &conflits);
