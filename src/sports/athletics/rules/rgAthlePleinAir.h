#pragma once
// Outdoor athletics events known by their platform labels: the competition
// label carries the category ("BF", "CJG", "BF BG"...), the event label the
// discipline ("100M", "LONGUEUR", "4X60M"...), the group label the family
// ("SAUTS", "VITESSE"...). Labels are compared by token (accents removed,
// upper case); a label that does not classify raises std::runtime_error
// whose text begins "Message d'erreur : ".

#include "core/uChampionnatSports.h"
#include "core/uConstantes.h"
#include "model/uInscriptionTourValues.h"
#include "model/uMarque.h"
#include "rules/rgBaseCotations.h"

#include <QString>

#include <initializer_list>
#include <optional>

class TSqlBatch;

enum enumAthlePleinAirGroupe {
    apag_Sauts = 0,
    apag_Lancers = 1,
    apag_Vitesse = 2,
    apag_Haies = 3,
    apag_Distance = 4,
    apag_Relais = 5
};

// Runs and relays 0 to 15, 24 and 25; field events 16 to 23.
enum enumAthlePleinAirEpreuve {
    apae_50m = 0,
    apae_80m = 1,
    apae_100m = 2,
    apae_120m = 3,
    apae_200m = 4,
    apae_400m = 5,
    apae_800m = 6,
    apae_1000m = 7,
    apae_2000m = 8,
    apae_3000m = 9,
    apae_50mh = 10,
    apae_80mh = 11,
    apae_100mh = 12,
    apae_110mh = 13,
    apae_200mh = 14,
    apae_400mh = 15,
    apae_longueur = 16,
    apae_hauteur = 17,
    apae_triplesaut = 18,
    apae_perche = 19,
    apae_poids = 20,
    apae_javelot = 21,
    apae_disque = 22,
    apae_marteau = 23,
    apae_relai = 24,
    apae_relai_mixte = 25
};

// ---- Shared by the athletics kinds

// The 8-digit performance part of a sort key: the performance, or
// 99999999 minus it when greater is better; no performance counts as 0.
QString athleSortPerformance(int nPerformance, eSortCotations sortOrder);
// A round's wind reading as shown: empty for none (blank, the no-value number
// or the no-text marker), so that the heat's wind applies in its place.
QString athleVentLu(const QString &sAnemometrie);
// The wind of a round: its own reading, else the heat's (asked only then).
template <class F> QString athleVentDuTour(const QString &sAnemometrie, F ventDeLaSerie)
{
    const QString vent = athleVentLu(sAnemometrie);
    return vent.isEmpty() ? athleVentLu(ventDeLaSerie()) : vent;
}
// Zero-padded to the width; negative values (no value) count as 0.
QString athleSortInt(int n, int nWidth);
// The same appended to `key`, without a text of its own: for keys made by the thousand.
void athleAppendSortInt(QString &key, int n, int nWidth);
// Deletes one student's values (every student's with the no-text marker) of
// the structure's event with a code in [nTypeMin, nTypeMax] or among the
// flags, in one statement (in the batch's transaction when one is given). Database errors reach the caller.
void athleDeleteResultats(const QString &sEleveNumec, const QString &sStructureNumec, int nCompetitionId,
                          int nEpreuveId, int nTypeMin, int nTypeMax, std::initializer_list<int> flags,
                          TSqlBatch *batch = nullptr);
// Whether an entry with these series and semi-final values takes part in the
// round (1 heats, 3 semi-final, 2 final) of that rounds mode.
bool athleEstQualifiePourTour(const recInscriptionTourValues &serie, const recInscriptionTourValues &demi,
                              int nNbQualifiesDemi, int nModeTour, int nTour, int nNbQualifiesFinale);

// ---- Outdoor athletics

class TRgAthlePleinAir {
public:
    TRgAthlePleinAir() = delete;

    // Classification
    static enumAthlePleinAirGroupe getGroupe(const QString &sGroupe);
    // The same, none for a label that names no group.
    static std::optional<enumAthlePleinAirGroupe> findGroupe(const QString &sGroupe);
    // What the user is told of an event group label the program cannot read: the label and the names expected.
    static QString groupeInconnu(const QString &sGroupe);
    static enumAthlePleinAirEpreuve getEpreuve(const QString &sCompetition, const QString &sEpreuve);
    // The same, none for a label that does not classify.
    static std::optional<enumAthlePleinAirEpreuve> findEpreuve(const QString &sCompetition, const QString &sEpreuve);
    static enumModePlacement getModePlacement(const QString &sGroupe);
    static enumTypePerformance getTypePerformance(const QString &sGroupe);
    static bool isGroupeCourse(enumAthlePleinAirGroupe groupe);
    static bool isGroupeStrCourseOrRelais(const QString &sGroupe);
    static bool isEpreuveConcours(enumAthlePleinAirEpreuve epreuve); // field events 16 to 23
    static bool isRelaisWithSecondePerformance(const QString &sCompetition, const QString &sEpreuve);
    // What the event's mark is: a time (runs and relays), a distance or a height;
    // hand times take the correction but over the 200 m and the 400 m hurdles,
    // whose tables are read as typed.
    static TMarque marque(const QString &sCompetition, const QString &sEpreuve);
    static TMarque marqueEnum(int epreuve);
    static bool isEpreuveWithPerformanceElectrique(const QString &sCompetition, const QString &sEpreuve);
    static bool isEpreuveWithPerformanceElectriqueEnum(int epreuve);

    // Display and correction of performances
    static QString convertIntegerToDisplay(int nValue, const QString &sCompetition, const QString &sEpreuve);
    static QString convertIntegerToDisplayWithEnum(int nValue, int epreuve);
    // +0.20 s on a set time of an event that takes the correction (marque) when the method is not electric.
    static int adjustToPerformanceElectrique(int nValue, const QString &sCompetition, const QString &sTypeMesure,
                                             const QString &sEpreuve);

    // Rounds
    // Whether the round may open in the event's rounds mode (current championship).
    static bool canOpenTour(int nTour, const QString &sStructureNumec, int nEpreuveId, int nCompetitionId);
    static bool estQualifiePourTour(const recInscriptionTourValues &serie, const recInscriptionTourValues &demi,
                                    int nNbQualifiesDemi, int nModeTour, int nTour, int nNbQualifiesFinale);
    // Active, and no state in that round (round 1: level 1 the first attempt, any other level the second).
    static bool isCorrectInscription(bool bActif, const recInscriptionTourValues &serie,
                                     const recInscriptionTourValues &demi, const recInscriptionTourValues &finale,
                                     int nTour, int nNiveau);
    static bool existResultatsPourLaFinale(const QString &sStructureNumec, int nCompetitionId, int nEpreuveId);
    static bool existResultatsPourLaDemiFinale(const QString &sStructureNumec, int nCompetitionId, int nEpreuveId);

    // Deletion of a later round in RESULTATS: one student, or every student
    // of the structure's event with the no-text marker. Note the order:
    // event before competition. Database errors reach the caller.
    static void clearFullResultats_Demi(const QString &sEleveNumec, const QString &sStructureNumec, int nEpreuveId,
                                        int nCompetitionId, TSqlBatch *batch = nullptr);
    static void clearFullResultats_Finale(const QString &sEleveNumec, const QString &sStructureNumec, int nEpreuveId,
                                          int nCompetitionId, TSqlBatch *batch = nullptr);
    // The first-round values of one student (the second-attempt state, heat and lane stay).
    static void clearFullResultats_Qualification(const QString &sEleveNumec, const QString &sStructureNumec,
                                                 int nEpreuveId, int nCompetitionId);

    // Sorting and timetable
    // "0"/"1" prefix flag, "0"/"1" performance set, 8 digits of performance,
    // 4 of priority, 2 of points, 2 of state.
    static QString getIdentifiantSort(int nPerformance, int nPriorite, bool bPrefixe, eSortCotations sortOrder,
                                      int nPoints, int nEtat);
    static QString getIdentifiantSortEpreuve(int nPerformance, int nPriorite, const QString &sEpreuve,
                                             const QString &sCompetition, int nPoints, int nEtat);
    // The order of the event's marks: true (descending, greater is better) for the field events.
    static bool isSortDescendant(const QString &sCompetition, const QString &sEpreuve);
    // The name is searched as it is (case counts).
    static bool isGenreCorrectSousChampionnat(const QString &sSousChampionnat, int nNbFilles, int nNbGarcons);

    // Teams: whether a sub-championship takes part in the team challenge (in CJ only one whose name
    // holds the token CRITERIUM, in BM any set one), and whether a competition label is a medley relay's.
    static bool isChallengePourEquipe(eChampionnatSports kind, int nSousChampionnatId,
                                      const QString &sSousChampionnatNom);
    static bool isRelaisMedley(const QString &sCompetition);
};

// Field events: their heats are called groups.
bool athlePleinAir_getLibelleSerieIsGroupe(const QString &sCompetition, const QString &sEpreuve);
// The points of state 0; 1 for an abandon, a disqualification or not ranked (1, 2, 99); 0 otherwise.
int athlePleinAir_getPoints(int nEtat, int nPoints);
