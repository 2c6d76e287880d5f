#pragma once
// What the set-up windows ask of each kind, registered by its sport with its
// kinds (rg<Sport>KindTables, like the menus): which commands the
// participants hub offers, how its teams and sub-championships are picked,
// a row's sport values, how lanes and finals are named, the competitions
// list's columns. A kind no sport registered gets the neutral answers below:
// the common rounds and every common command, nothing of any sport's own.

#include "core/uChampionnatSports.h"
#include "model/uMarque.h"

#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>
#include <QVector>

struct rInscription;

// One row of the per-round values viewer: its label and its value in each round.
struct TValeursTourLigne {
    QString description;
    QString qualification;
    QString demi;
    QString finale;
};
// A row of numbers or of texts ("-" for an empty value).
void valeursTourNombres(QVector<TValeursTourLigne> &rows, const QString &sLabel, int a, int b, int c);
void valeursTourTextes(QVector<TValeursTourLigne> &rows, const QString &sLabel, const QString &a, const QString &b,
                       const QString &c);
// One round's line of the performances cell: its label with the state's short
// text, or with its performance written as the kind's mark; none without either.
void performancesTourLigne(QStringList &lines, const QString &sLabel, int nPerf, int nEtat, const TMarque &marque);

// What "Générer équipes automatiques..." does for a kind.
enum eEquipesAuto {
    eqa_Aucune,             // not offered
    eqa_Equipes,            // the sport's automatic teams (participants hook equipesAuto), in its lines
    eqa_Resultats,          // the association's results with its teams: successes and errors
    eqa_ResultatsChallenges // the same, the Critérium and the challenges apart
};

struct TKindParticipants {
    bool equipes = true;                   // teams at all: the teams column, button and menu
    bool imprimerRelais = true;            // "Imprimer les relais..."
    bool verifierIndividuelRelais = false; // "Vérifier Individuel et Relais..."
    bool outilsEnDebugSeulement = false;   // regeneration and duplicates in debug mode only
    bool equipesVerifiees = false;         // "Vérifier équipes...", "Supprimer de l'équipe..."
    eEquipesAuto equipesAuto = eqa_Aucune;
    bool typeInscription = false;              // the entry's type (its level): the teams cell, a new entry's
    bool ajoutSurCompetitionEtJournee = false; // adding needs a competition and a day chosen first
    bool ajoutMultiCompetition = false;        // a student is added to several competitions at once

    // The teams' member picker.
    bool equipeSansRelayeur = false; // an entrant of a relay competition joins no team
    bool equipeReferent = false;     // a new member's entries take the team's referent's
    bool equipeCocherTout = true;    // "check all" and "uncheck all"
    // Sub-championships.
    bool sousChampionnatsParCompetition = false;      // each competition has its own
    QList<QPair<int, QString>> sousChampionnatsFixes; // offered when the choice is not a competition's
    bool sousChampionnatSuitEquipe = true;            // a member's other entries follow the team's
    // The sub-championship an entry of that event belongs to before any team
    // (an id of 0 or less: none). None: the team's.
    QPair<int, QString> (*sousChampionnatEpreuve)(const QString &sEpreuve) = nullptr;

    // A row's sport values: the performances cell and the per-round viewer's
    // rows after the bib and level. None: the common rounds.
    QString (*performances)(const rInscription &) = nullptr;
    void (*valeursTours)(const rInscription &, QVector<TValeursTourLigne> &) = nullptr;
};

// How the rounds' set-up names lanes and finals.
struct TKindCouloirs {
    bool bassin = false;      // a pool: "lignes", up to ten from line 0, the lane simulator
    bool finalesAetB = false; // the qualified go to finals B and A (not a semi-final and a final)
    bool repartition = true;  // the assignment report gives the distribution
};

// The competitions list.
struct TKindCompetitions {
    bool groupes = true;       // the groups column
    bool relaisEnGras = false; // a relay competition's label in bold
    // The development menu's deletion of every result of a competition's
    // final or semi-final. None: the command does nothing.
    void (*supprimerResultatsTour)(const QString &sStructureNumec, int nEpreuveId, int nCompetitionId,
                                   bool bFinale) = nullptr;
};

struct TKindSetup {
    TKindParticipants participants;
    TKindCouloirs couloirs;
    TKindCompetitions competitions;
};

void registerKindSetup(eChampionnatSports kind, const TKindSetup &setup);
// What the kind's sport registered; the neutral answers for a kind no sport registered.
const TKindSetup &kindSetup(eChampionnatSports kind);
// The current championship's.
const TKindSetup &currentKindSetup();
