#pragma once
// Constants shared by every subsystem.

#include "core/uChampionnatSports.h"

#include <QString>

#include <array>
#include <functional>

// Markers and nulls
constexpr int EMPTY_INT_ID = -9999; // no value
constexpr int CLEAR_INT_ID = -9998; // explicitly none (written as NULL)
constexpr int ID_NULL = 0;
constexpr double DATE_NULLE = 0;
constexpr int INDEX_OF_NOT_FOUND = -1;
// No text: written as SQL NULL.
inline const QString EMPTY_VALUE = QStringLiteral("\u0001\u0002\u0003");

// Participant states
constexpr int PARTICIPANT_ETAT_NONE = 0;
constexpr int PARTICIPANT_ETAT_ABANDON = 1;
constexpr int PARTICIPANT_ETAT_DISQUALIFIE = 2;
constexpr int PARTICIPANT_ETAT_NON_PARTANT = 3;
constexpr int PARTICIPANT_ETAT_HORS_CONCOURS = 4;
constexpr int PARTICIPANT_ETAT_ABSENT = 5;
constexpr int PARTICIPANT_ETAT_DISQUALIFIE_TENUE = 6;
constexpr int PARTICIPANT_ETAT_FORFAIT = 7;
constexpr int PARTICIPANT_ETAT_FORFAIT_SANS_REPECHAGE = 8;
constexpr int PARTICIPANT_ETAT_NON_CLASSE = 99;
constexpr int PARTICIPANT_AUCUNE_PERF = 99;

// The reasons of a disqualification (swimming's), which the shared prints give beside the state
constexpr int NATATION_ETAT_MOTIF_AUCUN = 0;
constexpr int NATATION_ETAT_MOTIF_VIRAGE_INCORRECT = 1;
constexpr int NATATION_ETAT_MOTIF_DEPART_ANTICIPE = 2;
constexpr int NATATION_ETAT_MOTIF_NAGE_INCORRECTE = 3;
constexpr int NATATION_ETAT_MOTIF_AUTRE = 4;

// Rounds
constexpr int COMMON_TOUR_SERIE = 1;
constexpr int COMMON_TOUR_FINALE = 2;
constexpr int COMMON_TOUR_DEMI = 3;

// Entries
constexpr int INSCRIPTION_LOCALE = 1;
constexpr int INSCRIPTION_TESSOR = 0;
constexpr int INSCRIPTION_ETAT_ACTIVE = 1;
constexpr int INSCRIPTION_ETAT_DESACTIVE = 0;
constexpr int INSCRIPTION_ETAT_NONE = 99;

// Sex letters
constexpr int ELEVE_HOMME = 71; // 'G'
constexpr int ELEVE_FEMME = 70; // 'F'

// Relays and teams
constexpr int RELAIS_CORRECT = 1;
constexpr int RELAIS_INCORRECT = 0;
constexpr int RELAIS_INDEFINI = -1;
constexpr int JURY_EQUIPE_VALIDE = 1;
constexpr int JURY_EQUIPE_NON_VALIDE = 0;

// Points tables
constexpr int COTATIONS_MAX_DEFAUT = 45;

// The badge of a championship whose kind no sport registered.
constexpr int SPORTS_ERREUR_IMAGE_INDEX = 10;

enum enumModePlacement {
    mp_None = 0,
    mp_Serie = 1,
    mp_SerieEtPassage = 2,
    mp_SerieEtCouloir = 3,
    mp_OrdreDePassage = 4
};
enum enumTypePerformance { tp_Chrono = 0, tp_Lancer = 1, tp_Saut = 2 };
enum eTypeResultat { etr_Individuel = 0, etr_Equipe = 1 };
enum enumInputUpdateType {
    iut_Reference = 0,
    iut_Performance = 1,
    iut_Performance_2 = 2,
    iut_Etat = 3,
    iut_Etat_2 = 4,
    iut_Place = 5,
    iut_Serie = 6,
    iut_Couloir = 7,
    iut_Serie_2 = 8,
    iut_Couloir_2 = 9,
    iut_Points = 10,
    iut_Points_2 = 11,
    iut_OrdrePassage = 12,
    iut_ExaequoPriorite = 13,
    iut_Qualifie = 14,
    iut_Anemometrie = 15
};

// The application-wide last-error text of web-service calls ("Succès" on success).
extern QString FGlobalErrorText;

// ---- Texts of states, rounds and team bonus. The kind is the current championship's.

// How the shared texts and checks treat a kind's rounds, states, marks and teams, as its
// sport registers it (from its kind tables); a kind with nothing registered gets
// the common answers (the default values below).
struct TKindResultats {
    // The rounds' names (1, 2 and 3), and round 1's when the event runs in groups
    // (empty: as the others). None: "Qualification", "Finale", "Demi-finale".
    std::array<QString, 3> tours;
    QString serieEnGroupes;
    bool nonPartant = false;      // "Forfait sans repêchage" reads "Non partant" (NP)
    bool recordEgale = false;     // a mark equal to the record is a record
    bool qualifieFinales = false; // the qualification marks name the finals (QFA, QFB)
    bool bonusJury = false;       // a formed team whose jury is validated has its bonus
    bool sansEpreuve = false;     // its values are stored under the competition alone (event -9999)
    QString equipe;               // what a team is called in the checks' lines ("cordée"); empty: "équipe"
};
void registerKindResultats(eChampionnatSports kind, const TKindResultats &resultats);
const TKindResultats &kindResultats(eChampionnatSports kind);

// Participant states: the long text, or the short one ("ABD", "DSQ", ...).
QString getParticipantEtatWithDefault(int code, const QString &defaultText, bool bShort, eChampionnatSports kind);
QString getParticipantEtat(int code, bool bShort, eChampionnatSports kind);
// The legend line of the states, e.g. "ABD : Abandon - ABS : Absent - ...".
QString getParticipantEtats(eChampionnatSports kind);
QString getNatationEtatMotif(int code, bool bShort);
// The name of a round as the kind registers it; round 1 may be named apart when
// the event runs in groups (the caller asks the event classification).
QString getChampionnatTourWithEpreuve(int tour, eChampionnatSports kind, bool bEpreuveEnGroupes);
QString getChampionnatTour(int tour, eChampionnatSports kind);
// The position of a round in running order: heats, semi-final, final, others.
int TourToTourX(int tour);
// Bonus points of a formed team whose jury is validated (flag 1), for a kind that has them:
// the team's stored bonus, or the championship's jury bonus when that is 0.
// The look-ups are called only when needed.
int getBonusValue(eChampionnatSports kind, int nBonusFlag, bool bAuto, const std::function<int()> &equipeBonus,
                  const std::function<int()> &juryBonus);
QString getBonusValueStr(eChampionnatSports kind, int nBonusFlag, bool bAuto, const std::function<int()> &equipeBonus,
                         const std::function<int()> &juryBonus);
