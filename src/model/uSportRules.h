#pragma once
// What the common layers ask of the rules of one kind of championship, in one
// widget-free object per kind: sportHooks().rules, filled at start-up by the
// common rules and then by each sport for its kinds. A kind with nothing there
// gets the neutral answers below, so that the common code never switches on a
// kind.

#include "core/uChampionnatSports.h"
#include "model/uInscriptionsPerfsFilled.h"
#include "model/uMarque.h"

#include <QString>
#include <QStringList>
#include <QVector>

#include <optional>

struct rInscription;

// How teams are managed by a kind ("Liste des équipes...").
enum eEquipesGestion {
    eg_Aucune,
    eg_Toujours,
    eg_SelonParametre // when the championship's team type is not "NONE"
};

// How the main menu presents a kind.
struct TChampionnatKindMenus {
    bool feuillesVisible = false;
    QString feuillesCaption; // empty: the caption is left as it is
    bool equipesVisible = false;
    bool resultatsVisible = false;
    bool saisieArrivees = false; // "Saisie des arrivées..." rather than the performances
    bool jeunesOfficielsVisible = false;
    bool poulesEtTableaux = false;            // the pool and draw items
    bool calculAffectations = false;          // heats and lanes are dealt by the program
    bool programmePrevisionnelPropre = false; // the kind has its own programme window
    bool associationsSportives = false;       // "Liste des associations sportives..."
    // the sheets and results commands the kind's sport will open once it is built
    bool feuillesPrevues = false;
    bool resultatsPrevus = false;
    eEquipesGestion equipes = eg_Aucune;
};

// The menus of each kind as the championship's classification gives them (model/uKindMenus).
const TChampionnatKindMenus &kindMenus(eChampionnatSports kind);

// The values of one round of an entry (1 heats, 2 final, 3 semi-final or
// final B) as the ranking print reads them, whatever the kind.
struct TTourValues {
    int place = 0, priorite = 0, perf = 0, etat = 0, motif = 0, points = 0, qualifie = 0, serie = 0;
    int perf2 = 0, etat2 = 0, points2 = 0;
    QString vent;
};

// How the ranking print of a round treats a kind.
struct TClassementProfil {
    bool records = false;          // a performance may be a record (otherwise the print with records refuses the kind)
    bool qualifieEtMinima = false; // the state column shows qualification and minima
    bool listeSansPlace = false;   // an incorrect relay in the heats, or a second attempt's state, lists the entry
    bool vent = false;             // the wind of each heat
    bool rangParPerformance = false; // ranked by place and performance only, no second attempt
    QString refus;                   // not empty: the kind has no ranking print, this says so
};

// The names of one competition and one of its events, as a championship's download wrote them.
struct TContenuLibelle {
    QString competition;
    QString epreuve;
    QString groupe = {}; // the event's group, empty when the content gives none
};

class ISportRules {
public:
    virtual ~ISportRules() = default;

    // The completeness check of performances of one competition and event:
    // fills the record and appends the lines naming the incomplete entries.
    // False when the kind has no check.
    virtual bool perfsFilled(TInscriptions &, int nCompetitionId, int nEpreuveId, recCompletelyPerformanceFilled &,
                             QStringList &feedback) const;
    // The points a state (disqualified, absent...) leaves of a performance's points.
    virtual int pointsApresEtat(int nEtat, int nPoints) const;

    // The provisional timetable: whether an entry takes part in a round
    // (1 heats, 2 final, 3 semi-final) and level (2: second attempt), and the
    // event's record as shown there. Nothing: the common answer.
    virtual std::optional<bool> programmeIsCorrectInscription(const rInscription &, int nTour, int nNiveau) const;
    virtual std::optional<QString> programmeRecordToDisplay(int nRecord) const;

    // What the entry's mark is (time, distance, height or points; which is
    // better; whether a hand time is corrected): the one answer the views,
    // prints, uploads and seedings of the kind read. Neutral: points.
    virtual TMarque marque(const rInscription &) const;
    bool isChrono(const rInscription &r) const { return marque(r).isTemps(); }
    // The hand-timing correction of the entry's mark.
    int performanceElectrique(const rInscription &r, int nPerf, const QString &sTypeMesure) const
    {
        return marque(r).electrique(nPerf, sTypeMesure);
    }

    // The ranking print: how it treats the kind, one round's values of an
    // entry, its performance's text, and what a state adds to the state's text.
    virtual TClassementProfil classementProfil() const;
    virtual TTourValues tourValues(const rInscription &, int nTour) const;
    virtual QString performanceText(const rInscription &, int nPerf, const QString &sTypeMesure) const;
    virtual QString etatMotif(int nEtat, int nMotif) const;

    // How the main menu presents the kind: its classification's menus unless the sport says otherwise.
    virtual TChampionnatKindMenus menus(eChampionnatSports kind) const;

    // What the kind cannot read in the names of a championship's competitions and events (a level,
    // a stroke its points need), in French with the names it expects and what to do; empty when it
    // reads them all. Asked once a download has written them.
    virtual QString libellesIncompris(const QVector<TContenuLibelle> &libelles) const;
};

// The rules of that kind in sportHooks(), or the neutral ones.
const ISportRules &sportRules(eChampionnatSports kind);
