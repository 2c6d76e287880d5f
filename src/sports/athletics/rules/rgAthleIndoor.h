#pragma once
// Indoor athletics and indoor triathlon events known by their labels.
// Tokens are the labels with accents removed and upper-cased. Indoor event
// groups are "GROUPE I" to "GROUPE V" (I to III runs, IV jumps, V throws).

#include "core/aSousChampionnats.h"
#include "core/uConstantes.h"
#include "model/uInscriptionTourValues.h"
#include "model/uMarque.h"
#include "rules/rgBaseCotations.h"

#include <QString>

#include <optional>

class TSqlBatch;

enum enumAthleIndoorEpreuve { aie_Perche = 0, aie_Hauteur = 1, aie_Autre = 2 };
enum enumAthleIndoorGroupe { aig_Groupe_1 = 0, aig_Groupe_2 = 1, aig_Groupe_3 = 2, aig_Groupe_4 = 3, aig_Groupe_5 = 4 };
enum enumAthleIndoorTriathlonGroupe {
    aitg_Groupe_1 = 0, // 50 m
    aitg_Groupe_2 = 1, // 50 m hurdles
    aitg_Groupe_3 = 2, // 200 m and 1000 m
    aitg_Groupe_4 = 3, // throws
    aitg_Groupe_5 = 4  // jumps
};

// The label upper-cased and trimmed, "GROUPE I" to "GROUPE V"; none for any other.
std::optional<enumAthleIndoorGroupe> findAthleIndoorGroupe(const QString &sGroupe);
// The same, where the label must be known: any other raises athleIndoorGroupeInconnu.
enumAthleIndoorGroupe athleIndoorGroupeStrToEnum(const QString &sGroupe);
// "Message d'erreur : athleIndoorGroupeStrToEnum Groupe inconnu " and the label in double quotes.
QString athleIndoorGroupeInconnu(const QString &sGroupe);

// The challenge family of an indoor event: runs (groups I to III), jumps (IV), throws (V).
enum eAthleIndoorChallenge { aic_Courses = 0, aic_Sauts = 1, aic_Lancers = 2 };
// Raises as athleIndoorGroupeStrToEnum for a label outside the five groups.
eAthleIndoorChallenge athleIndoorGroupeStrToChallengeEnum(const QString &sGroupe);
// "COURSES", "SAUTS", "LANCERS".
QString athleIndoorChallengeEnumToStr(eAthleIndoorChallenge eChallenge);

// The sort key of indoor athletics and indoor triathlon: "0"/"1" performance
// set, 8 digits of performance, 4 of priority.
QString athleIndoorIdentifiantSort(int nPerformance, int nPriorite, eSortCotations sortOrder);

class TRgAthleIndoor {
public:
    TRgAthleIndoor() = delete;

    static bool is_Epreuve(const QString &sEpreuve, const QString &sToken); // token equals
    static bool is_Hauteur(const QString &sEpreuve);
    static bool is_Perche(const QString &sEpreuve);
    static bool is_Poids(const QString &sEpreuve);
    static bool is_TripleSaut(const QString &sEpreuve);
    static bool is_Longueur(const QString &sEpreuve);
    static bool is_1000M(const QString &sEpreuve);
    static bool is_200M(const QString &sEpreuve);
    static bool is_50M_or_60M(const QString &sEpreuve);       // contains 50M or 60M
    static bool is_50M_or_60M_Haies(const QString &sEpreuve); // contains HAIES
    static bool isCJG(const QString &sCompetition);
    // False for the jumps and the shot; true for every other label.
    static bool isEpreuveSerieEtCouloir(const QString &sEpreuve);
    static bool isEpreuveCourses(const QString &sEpreuve);
    static enumAthleIndoorEpreuve getEpreuve(const QString &sEpreuve);
    static int getNombreTourDefault(const QString &sEpreuve);

    // By group label (raises for a label outside the five groups)
    static enumTypePerformance getTypePerformance(const QString &sGroupe);
    static QString formatPerformance(int nValue, const QString &sGroupe);
    static bool isGroupeSerieEtCouloir(const QString &sGroupe);
    // The same answers, none for a label outside the five groups
    static std::optional<enumTypePerformance> findTypePerformance(const QString &sGroupe);
    static std::optional<QString> findFormatPerformance(int nValue, const QString &sGroupe);
    static std::optional<bool> findGroupeSerieEtCouloir(const QString &sGroupe);
    static enumModePlacement getModePlacement(const QString &sGroupe);

    static QString getIdentifiantSort(int nPerformance, int nPriorite, eSortCotations sortOrder);
    // The only sub-championship of the current championship whose name holds
    // the event's family (COURSE, SAUT, LANCER); id -9999 unless exactly one does.
    static recSousChampionnat getSousChampionnat(const QString &sEpreuve);
    // An event id of 0 or less means every event of the competition.
    static bool existResultatsForDemiFinale(const QString &sStructureNumec, int nCompetitionId, int nEpreuveId);
    static bool existResultatsForFinale(const QString &sStructureNumec, int nCompetitionId, int nEpreuveId);
    static bool existChampionnatResultatsForDemiOrFinale(const QString &sStructureNumec, int nChampionnatId);
    // The semi-final or final values of one student (every student with the
    // no-text marker) and the round's tie priority, in the batch's transaction
    // when one is given. Database errors reach the caller.
    static void clearFullResultats_Demi(const QString &sEleveNumec, const QString &sStructureNumec, int nEpreuveId,
                                        int nCompetitionId, TSqlBatch *batch = nullptr);
    static void clearFullResultats_Finale(const QString &sEleveNumec, const QString &sStructureNumec, int nEpreuveId,
                                          int nCompetitionId, TSqlBatch *batch = nullptr);
    static bool estQualifiePourTour(const recInscriptionTourValues &serie, const recInscriptionTourValues &demi,
                                    int nNbQualifiesDemi, int nModeTour, int nTour, int nNbQualifiesFinale);
};

class TRgAthleIndoorTriathlon {
public:
    TRgAthleIndoorTriathlon() = delete;

    // Every event test is "the token contains".
    static bool is_1000M(const QString &sEpreuve);
    static bool is_200M(const QString &sEpreuve);
    static bool is_50M(const QString &sEpreuve);
    static bool is_50M_Haies(const QString &sEpreuve);
    static bool is_Longueur(const QString &sEpreuve);
    static bool is_TripleSaut(const QString &sEpreuve);
    static bool isLancer(const QString &sEpreuve);
    static bool is_Hauteur_ou_Perche(const QString &sEpreuve);
    static bool isSaut(const QString &sEpreuve);
    static bool isCourse(const QString &sEpreuve);
    static bool isGarcon(const QString &sCompetition);
    // The upper-cased group label equals "COURSES" or "COURSES SALLE".
    static bool isGroupeCourses(const QString &sGroupe);
    static bool isGroupeSerieEtCouloir(const QString &sGroupe);
    static enumTypePerformance getTypePerformance(const QString &sGroupe);
    static enumModePlacement getModePlacement(const QString &sGroupe);
    static QString formatPerformance(int nValue, const QString &sGroupe);
    // None for a race whose event is none of the 50 m, 50 m hurdles, 200 m and 1000 m.
    static std::optional<enumAthleIndoorTriathlonGroupe> findGroupe(const QString &sGroupe, const QString &sEpreuve);
    // The same, where the group must be known: raises groupeInconnu.
    static enumAthleIndoorTriathlonGroupe getGroupe(const QString &sGroupe, const QString &sEpreuve);
    // "TRgAthleIndoorTriathlon.getGroupe : impossible de déterminer le groupe !"
    static QString groupeInconnu();
    static QString getIdentifiantSort(int nPerformance, int nPriorite, eSortCotations sortOrder);
};

// The points of state 0; 1 for an abandon, a disqualification or not ranked; 0 otherwise (indoor and triathlon).
int athleIndoor_getPoints(int nEtat, int nPoints);
int athleIndoorTriathlon_getPoints(int nEtat, int nPoints);

// The mark of an indoor event: a height (high jump, pole vault), a distance
// (other jumps, the shot), else a time that takes the hand-timing correction.
TMarque athleIndoorTriathlonMarque(const QString &sEpreuve);
// True unless the event is a jump or the shot: a race or an unknown label.
bool athleIndoorTriathlonIsPerformanceElectrique(const QString &sEpreuve);
// +0.20 s (carried) on a set time of a race when the method is not electric.
int athleIndoorTriathlonPerformanceElectrique(int nPerfParticipant, const QString &sEpreuve,
                                              const QString &sTypeMesure);

// A competition of several categories ranks them in one list: "classement commun BG, MG" for the
// categories "BG,MG" of its event; empty for one category.
QString athleClassementCommun(const QString &sCategories);
